// SPDX-License-Identifier: GPL-3.0-or-later
// The power budget window: opened from the menu, the same figures as the
// ledger, a chain field redrawn from what NEC-2 gave, the second station, the
// main window followed, bad input, the export.

#include "budget/budget_bars_view.h"
#include "budget/budget_window.h"
#include "budget/chain_editor.h"
#include "nec/engine.h"
#include "station/ledger.h"
#include "tunerwindow/tuner_window.h"

#include "engine_path.h"
#include "window_fixture.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSettings>
#include <QTableWidget>
#include <QTest>
#include <cmath>
#include <gtest/gtest.h>

namespace {

class BudgetWindowTest : public WindowTest {
protected:
    // Each test starts from the window's first set-up, whatever the one before kept.
    void SetUp() override
    {
        WindowTest::SetUp();
        QSettings(QSettings::IniFormat, QSettings::UserScope, QStringLiteral("Quor"), QStringLiteral("Quor"))
            .remove(QStringLiteral("bilan"));
    }

    // Free space: NEC-2 answers in a moment; two bands.
    BudgetWindow& openWindow()
    {
        QFile antenna(QStringLiteral("Quor-antenne.ini"));
        EXPECT_TRUE(antenna.open(QIODevice::WriteOnly));
        antenna.write("sol=libre\n");
        antenna.close();
        TForm1& w = open();
        for (int k : { 3, 5, 6, 7, 8, 2 })
            w.bandBoxes[k]->click(); // 80 and 20 m stay
        w.budgetAction->trigger();
        BudgetWindow* b = w.budgetWindow;
        EXPECT_NE(b, nullptr);
        settle(*b);
        return *b;
    }
    static void settle(BudgetWindow& b) { QTRY_VERIFY_WITH_TIMEOUT(!b.busy(), 60000); }
    static void type(QLineEdit* e, const QString& text)
    {
        e->selectAll();
        QTest::keyClicks(e, text);
    }
};

} // namespace

TEST_F(BudgetWindowTest, SameFiguresAsTheLedgerAndAChainFieldRedrawnWithoutNec2)
{
    BudgetWindow& b = openWindow();
    ASSERT_EQ(b.rows().size(), 6u) << b.findChild<QLabel*>()->text().toStdString();
    EXPECT_EQ(b.bars->shownBars().size(), 2u);
    EXPECT_EQ(b.bars->actions().size(), 3) << "save, copy and print the picture";
    // The ledger of the same antenna, line and tuner.
    Antenna a;
    a.ground.kind = GroundKind::FreeSpace;
    const std::vector<ChainSample> samples = { { 1, BandPoint::Low, false, 3500 } };
    BandRows bands {};
    bands[1] = { 0, 3650, 80 };
    StationChain c;
    c.ladder.lengthM = form->LongEch->text().toDouble() / 100;
    c.ladder.vf = form->CbCoefEch->currentText().replace(QLatin1Char(','), QLatin1Char('.')).toDouble();
    a.branchM = form->LongDip->text().toDouble() / 100;
    const std::vector<LedgerRow> ledger = ledgerRows(c, bands, a.ground.kind, samples, ledgerPatterns(a, samples));
    ASSERT_TRUE(ledger[0].at.radiates());
    EXPECT_NEAR(b.rows()[0].at.radiatedW, ledger[0].at.radiatedW, 1e-9);
    EXPECT_EQ(b.table->item(0, 12)->text(), decimalText(ledger[0].at.radiatedW, 1));
    // In free space nothing goes into the ground.
    EXPECT_EQ(b.table->item(0, 10)->text(), decimalText(0, 2));

    // 30 m of coax after the tuner: computed again from what NEC-2 gave,
    // without it (a run started now finds no engine and clears the rows).
    NoEngineOnPath noEngine;
    type(b.first->coaxLengthEdit, QStringLiteral("30"));
    settle(b);
    ASSERT_EQ(b.rows().size(), 6u) << b.findChild<QLabel*>()->text().toStdString();
    EXPECT_GT(b.rows()[0].at.loss(Stage::Coax), 0);
    EXPECT_LT(b.rows()[0].at.radiatedW, ledger[0].at.radiatedW);

    // The second station: a column of its watts and the difference in dB.
    b.compareBox->setChecked(true);
    settle(b);
    ASSERT_EQ(b.comparedRows().size(), 6u) << b.findChild<QLabel*>()->text().toStdString();
    EXPECT_FALSE(b.table->isColumnHidden(17));
    EXPECT_EQ(b.bars->shownBars().size(), 4u);
    const LedgerPoint& first = b.rows()[1].at;
    const LedgerPoint& second = b.comparedRows()[1].at;
    ASSERT_TRUE(first.radiates() && second.radiates());
    EXPECT_EQ(b.table->item(1, 17)->text(), decimalText(10 * std::log10(second.radiatedW / first.radiatedW), 2));

    // Both exported, each in the ledger's columns.
    const QStringList written = b.exportCsv(dir.filePath(QStringLiteral("bilan.csv")));
    ASSERT_EQ(written.size(), 2);
    for (const QString& path : written) {
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        const QList<QByteArray> lines = f.readAll().trimmed().split('\n');
        EXPECT_EQ(lines.size(), 7);
        EXPECT_TRUE(lines[0].startsWith("bande,point,frequence_khz,puissance_w,ros_emetteur,accorde"));
    }
}

TEST_F(BudgetWindowTest, FollowsTheMainWindowAndRefusesBadInput)
{
    BudgetWindow& b = openWindow();
    ASSERT_EQ(b.rows().size(), 6u);
    const double lineLoss = b.rows()[0].at.loss(Stage::Ladder);
    form->LongEch->setText(QStringLiteral("3000"));
    QCoreApplication::processEvents();
    settle(b);
    ASSERT_EQ(b.rows().size(), 6u);
    EXPECT_NE(b.rows()[0].at.loss(Stage::Ladder), lineLoss);

    // A letter in the balun's loss: said, nothing shown, nothing to export;
    // corrected, the rows come back from what NEC-2 gave, without it.
    {
        NoEngineOnPath noEngine;
        type(b.first->balunLossEdit, QStringLiteral("x"));
        settle(b);
        EXPECT_TRUE(b.rows().empty());
        EXPECT_FALSE(b.exportButton->isEnabled());
        EXPECT_EQ(b.table->rowCount(), 0);
        EXPECT_TRUE(b.bars->shownBars().empty());
        type(b.first->balunLossEdit, QStringLiteral("0.5"));
        settle(b);
        ASSERT_EQ(b.rows().size(), 6u) << b.findChild<QLabel*>()->text().toStdString();
        EXPECT_NEAR(b.rows()[0].at.loss(Stage::Balun), 0.5, 1e-12);
        EXPECT_TRUE(b.exportButton->isEnabled());
    }

    // Whole bands: points between the edges too, the bars still one a band.
    b.wholeBandBox->setChecked(true);
    settle(b);
    EXPECT_EQ(b.rows().size(), 7u) << "a point between 20 m's edges";
    EXPECT_EQ(b.bars->shownBars().size(), 2u);
}

// "Mine" is the tuner window's tuner: a change there shows here.
TEST_F(BudgetWindowTest, FollowsTheTunerWindow)
{
    BudgetWindow& b = openWindow();
    ASSERT_EQ(b.rows().size(), 6u);
    const double before = b.rows()[0].at.loss(Stage::Tuner);
    form->tunerAction->trigger();
    TunerWindow* t = form->tunerWindow;
    ASSERT_NE(t, nullptr);
    QTRY_VERIFY_WITH_TIMEOUT(!t->busy(), 60000);
    type(t->coilQEdit, QStringLiteral("20"));
    QTRY_VERIFY_WITH_TIMEOUT(!t->savePending(), 5000);
    QTRY_VERIFY_WITH_TIMEOUT(!b.busy() && b.rows().size() == 6 && b.rows()[0].at.loss(Stage::Tuner) > before, 5000);
}

// The keyboard: Tab moves on from the table instead of through its cells; Alt
// and a row's letter put the cursor in the first station's field.
TEST_F(BudgetWindowTest, TabLeavesTheTableAndAltReachesAField)
{
    BudgetWindow& b = openWindow();
    b.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&b));
    ASSERT_GT(b.table->rowCount(), 0);
    for (const Qt::Key key : { Qt::Key_Tab, Qt::Key_Backtab }) {
        b.table->setFocus();
        b.table->setCurrentCell(0, 0);
        ASSERT_EQ(QApplication::focusWidget(), b.table);
        QTest::keyClick(b.table, key, key == Qt::Key_Backtab ? Qt::ShiftModifier : Qt::NoModifier);
        EXPECT_NE(QApplication::focusWidget(), b.table) << "from cell to cell";
        EXPECT_EQ(b.table->currentColumn(), 0);
    }

    QLabel* power = nullptr;
    for (QLabel* l : b.findChildren<QLabel*>())
        if (l->buddy() == b.first->powerEdit)
            power = l;
    ASSERT_NE(power, nullptr);
    const qsizetype at = power->text().indexOf(QLatin1Char('&'));
    ASSERT_GE(at, 0) << power->text().toStdString();
    b.table->setFocus();
    QTest::keyClick(b.table, power->text()[at + 1].toLower().toLatin1(), Qt::AltModifier);
    EXPECT_EQ(QApplication::focusWidget(), b.first->powerEdit);
}
