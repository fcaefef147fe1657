// SPDX-License-Identifier: GPL-3.0-or-later
// The power budget window: opened from the menu, the same figures as the
// ledger, a chain field redrawn from what NEC-2 gave, the second station, the
// main window followed, bad input, the export.

#include "budget/budget_bars_view.h"
#include "budget/budget_window.h"
#include "impedance/impedance_window.h"
#include "nec/antenna_settings.h"
#include "nec/engine.h"
#include "station/ledger.h"
#include "stationwindow/antenna_fields.h"
#include "stationwindow/chain_editor.h"
#include "stationwindow/station_header.h"
#include "stationwindow/station_window.h"
#include "tunerwindow/tuner_window.h"

#include "contrast.h"
#include "engine_path.h"
#include "file_bytes.h"
#include "station/ledger_picture.h"
#include "text_recorder.h"
#include "toolkit/widgets.h"
#include "window_fixture.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QPrinter>
#include <QPushButton>
#include <QSettings>
#include <QTableWidget>
#include <QTest>
#include <algorithm>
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
    // Station A is "Ma station": typed there, written, and the budget told.
    void typeInStation(QLineEdit* ChainEditor::*field, const QString& text)
    {
        form->stationAction->trigger();
        StationWindow* s = form->stationWindow;
        ASSERT_NE(s, nullptr);
        typeText(s->chain->*field, text);
        QTRY_VERIFY_WITH_TIMEOUT(!s->savePending(), 5000);
        QCoreApplication::processEvents();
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
    typeInStation(&ChainEditor::coaxLengthEdit, QStringLiteral("30"));
    EXPECT_EQ(b.first->coaxLengthEdit->text(), QStringLiteral("30")) << "station A is the station";
    EXPECT_FALSE(b.first->coaxLengthEdit->isEnabled()) << "edited in Ma station only";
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

    // A letter in station B's balun loss: said, nothing shown, nothing to
    // export; corrected, the rows come back from what NEC-2 gave, without it.
    b.compareBox->setChecked(true);
    settle(b);
    {
        NoEngineOnPath noEngine;
        typeText(b.second->balunLossEdit, QStringLiteral("x"));
        settle(b);
        EXPECT_TRUE(b.rows().empty());
        EXPECT_FALSE(b.exportButton->isEnabled());
        EXPECT_EQ(b.table->rowCount(), 0);
        EXPECT_TRUE(b.bars->shownBars().empty());
        typeText(b.second->balunLossEdit, QStringLiteral("0.5"));
        settle(b);
        ASSERT_EQ(b.comparedRows().size(), 6u) << b.findChild<QLabel*>()->text().toStdString();
        EXPECT_NEAR(b.comparedRows()[0].at.loss(Stage::Balun), 0.5, 1e-12);
        EXPECT_TRUE(b.exportButton->isEnabled());
        // A letter in Ma station is refused there, named, and never written.
        const QByteArray savedBefore = fileBytes(QStringLiteral("Quor-station.ini"));
        typeInStation(&ChainEditor::balunLossEdit, QStringLiteral("x"));
        EXPECT_TRUE(form->stationWindow->errorLabel->text().contains(QStringLiteral("balun"), Qt::CaseInsensitive))
            << form->stationWindow->errorLabel->text().toStdString();
        EXPECT_FALSE(stationSavePending(*form)) << "nothing to save";
        settle(b);
        EXPECT_EQ(fileBytes(QStringLiteral("Quor-station.ini")), savedBefore);
        QString notice;
        loadStationSettings(QStringLiteral("Quor-station.ini"), notice);
        EXPECT_TRUE(notice.isEmpty()) << notice.toStdString();
        EXPECT_EQ(b.rows().size(), 6u);
    }
    b.compareBox->setChecked(false);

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
    typeText(t->coilQEdit, QStringLiteral("20"));
    QTRY_VERIFY_WITH_TIMEOUT(!t->savePending(), 5000);
    QTRY_VERIFY_WITH_TIMEOUT(!b.busy() && b.rows().size() == 6 && b.rows()[0].at.loss(Stage::Tuner) > before, 5000);
}

// The keyboard: Tab moves on from the table instead of through its cells; Alt
// and a row's letter put the cursor in the second station's field (the first
// is the station, edited in its own window).
TEST_F(BudgetWindowTest, TabLeavesTheTableAndAltReachesAField)
{
    BudgetWindow& b = openWindow();
    b.compareBox->setChecked(true);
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
        if (l->buddy() == b.second->powerEdit)
            power = l;
    ASSERT_NE(power, nullptr);
    const qsizetype at = power->text().indexOf(QLatin1Char('&'));
    ASSERT_GE(at, 0) << power->text().toStdString();
    b.table->setFocus();
    QTest::keyClick(b.table, power->text()[at + 1].toLower().toLatin1(), Qt::AltModifier);
    EXPECT_EQ(QApplication::focusWidget(), b.second->powerEdit);
}

// The picture printed: the whole of it on the page and as large as the page
// allows, letters of a printed size, each bar's figures, and a title that
// says what stations A and B are; the saved SVG and PNG carry the title.
TEST_F(BudgetWindowTest, PrintedPictureFitsThePageWithItsFiguresAndTitle)
{
    BudgetWindow& b = openWindow();
    typeInStation(&ChainEditor::balunLossEdit, QStringLiteral("3")); // half of what reaches it: a wide segment
    b.compareBox->setChecked(true);
    QTRY_VERIFY_WITH_TIMEOUT(b.comparedRows().size() == 6, 5000);
    settle(b);
    ASSERT_EQ(b.bars->shownBars().size(), 4u);

    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(dir.filePath(QStringLiteral("bilan.pdf")));
    const QSize size = b.pictureSize();
    printer.setPageOrientation(size.width() > size.height() ? QPageLayout::Landscape : QPageLayout::Portrait);
    const QRect page = printer.pageLayout().paintRectPixels(printer.resolution());
    const ChartPainter paint = [&](QPainter& p, const QRectF& area) { b.drawPicture(p, area); };
    TextRecorder paper(page.size(), printer.resolution());
    printChartOn(paper, paint, size);
    printChartOn(printer, paint, size);
    EXPECT_GT(QFileInfo(dir.filePath(QStringLiteral("bilan.pdf"))).size(), 1000);

    ASSERT_FALSE(paper.texts.empty());
    const QRectF sheet(0, 0, page.width(), page.height());
    QRectF used;
    for (const QRectF& f : paper.fills)
        used |= f;
    EXPECT_TRUE(used.width() > 0.98 * sheet.width() || used.height() > 0.98 * sheet.height()) << "fitted to the page";
    QStringList words;
    for (const PrintedText& t : paper.texts) {
        EXPECT_TRUE(sheet.adjusted(-1, -1, 1, 1).contains(t.box)) << t.text.toStdString() << " off the page";
        const double points = t.box.height() * 72 / printer.resolution();
        EXPECT_GE(points, 6) << t.text.toStdString();
        EXPECT_LE(points, 16) << t.text.toStdString();
        words << t.text.split(QLatin1Char(' '));
    }
    const QString printed = words.join(QLatin1Char(' '));
    auto printedWatts = [&](double w) {
        return paper.texts.end() != std::find_if(paper.texts.begin(), paper.texts.end(), [&](const PrintedText& t) {
            return t.text.startsWith(decimalText(w, w < 10 ? 1 : 0) + QStringLiteral(" W"));
        });
    };
    for (int row = 0; row < b.table->rowCount(); ++row)
        EXPECT_GE(contrastOnWhite(b.table->item(row, 0)->foreground().color()), 4.5)
            << b.table->item(row, 0)->text().toStdString();
    for (const BudgetBar& bar : b.bars->shownBars()) {
        EXPECT_GE(contrastOnWhite(bar.labelColour), 4.5) << bar.label.toStdString();
        ASSERT_TRUE(bar.at.radiates()) << bar.label.toStdString();
        EXPECT_TRUE(printedWatts(bar.at.radiatedW)) << bar.label.toStdString() << " radiated";
        if (!bar.label.endsWith(QLatin1Char('B'))) {
            EXPECT_NEAR(bar.at.loss(Stage::Balun), 3, 1e-9);
            EXPECT_TRUE(printedWatts(bar.at.lossW(Stage::Balun))) << bar.label.toStdString() << " balun";
        }
    }
    // The title: A as typed, B as it starts (its tuner at the transceiver, 20 m of coax, a 4:1 balun).
    const QStringList title = b.pictureTitle();
    ASSERT_EQ(title.size(), 2);
    EXPECT_TRUE(title[0].startsWith(QStringLiteral("Station A")) && title[0].contains(QStringLiteral("100 W"))
        && title[0].contains(QStringLiteral("1:1 (3,00 dB)")))
        << title[0].toStdString();
    EXPECT_TRUE(title[1].startsWith(QStringLiteral("Station B")) && title[1].contains(QStringLiteral("4:1"))
        && title[1].contains(QStringLiteral("coaxial de 20 m")) && title[1].contains(QStringLiteral("à l'émetteur")))
        << title[1].toStdString();
    for (const QString& line : title)
        for (const QString& word : line.split(QLatin1Char(' ')))
            EXPECT_TRUE(words.contains(word)) << word.toStdString() << " missing from the printed title";

    // Saved as SVG: the same title in its texts.
    const QString svg = dir.filePath(QStringLiteral("bilan.svg"));
    saveChart(paint, size, svg, b.windowTitle());
    QFile f(svg);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QString saved = QString::fromUtf8(f.readAll());
    EXPECT_TRUE(saved.contains(QStringLiteral("Station A")) && saved.contains(QStringLiteral("Station B")));
}

// Two stations alike: no sign on a difference of nothing, and a true minus sign on a loss.
TEST(BudgetPicture, FiguresBesideTheBars)
{
    LedgerPoint p;
    p.powerW = 100;
    p.db.fill(0);
    p.watts.fill(0);
    p.db[size_t(Stage::Ladder)] = 3.0103;
    p.watts[size_t(Stage::Ladder)] = 50;
    p.radiatedW = 50;
    const std::vector<BudgetBar> bars
        = { { QStringLiteral("20 m A"), Qt::black, p, NAN }, { QStringLiteral("20 m B"), Qt::black, p, 0.0 } };
    TextRecorder paper(QSize(1000, 300), 96);
    {
        QPainter painter(&paper);
        drawBudgetBars(painter, QRectF(0, 0, 1000, 300), bars);
    }
    QStringList texts;
    for (const PrintedText& t : paper.texts)
        texts << t.text;
    const QString all = texts.join(QString());
    EXPECT_TRUE(all.contains(QStringLiteral("(\u22123,0 dB)"))) << all.toStdString();
    EXPECT_TRUE(all.contains(QStringLiteral("B − A 0,0 dB"))) << all.toStdString();
    EXPECT_FALSE(all.contains(QStringLiteral("+0,0"))) << all.toStdString();
}

// "Ma station": a field changed there is written and reaches every open
// window that reads the station; a damaged station file is named, and kept
// whole beside the new one.
TEST_F(BudgetWindowTest, MaStationIsReadByEveryOpenWindow)
{
    QFile damaged(QStringLiteral("Quor-station.ini"));
    ASSERT_TRUE(damaged.open(QIODevice::WriteOnly));
    const QByteArray bytes = "balun=4\npuissance=beaucoup\n\x01\x02\n";
    damaged.write(bytes);
    damaged.close();
    BudgetWindow& b = openWindow();
    EXPECT_EQ(b.first->balunBox->currentData().toInt(), 4) << "what the file could give";
    form->impedancesAction->trigger();
    ImpedanceWindow* imp = form->impedanceWindow;
    ASSERT_NE(imp, nullptr);
    form->tunerAction->trigger();
    // Each tool window's "Station…" opens the one window that describes it.
    b.stationHeader->stationButton->click();
    StationWindow* s = form->stationWindow;
    ASSERT_NE(s, nullptr);
    EXPECT_TRUE(s->isVisible());
    EXPECT_TRUE(s->noticeLabel->text().contains(QStringLiteral("puissance"))) << s->noticeLabel->text().toStdString();
    EXPECT_TRUE(s->summaryLabel->text().contains(QStringLiteral("balun 4:1"))) << s->summaryLabel->text().toStdString();

    typeText(s->antenna->heightEdit, QStringLiteral("12"));
    typeText(s->chain->powerEdit, QStringLiteral("400"));
    QTRY_VERIFY_WITH_TIMEOUT(!s->savePending(), 5000);
    QCoreApplication::processEvents();
    QString notice;
    EXPECT_EQ(loadAntennaSettings(QStringLiteral("Quor-antenne.ini"), notice).heightM, 12);
    EXPECT_EQ(loadStationSettings(QStringLiteral("Quor-station.ini"), notice).powerW, QStringLiteral("400"));
    QFile kept(QStringLiteral("Quor-station.ini.illisible"));
    ASSERT_TRUE(kept.open(QIODevice::ReadOnly)) << "the damaged file is kept";
    EXPECT_EQ(kept.readAll(), bytes);
    EXPECT_TRUE(s->noticeLabel->text().contains(QStringLiteral("illisible"))) << s->noticeLabel->text().toStdString();
    EXPECT_TRUE(s->summaryLabel->text().contains(QStringLiteral("400 W")));

    EXPECT_TRUE(imp->stationHeader->summaryLabel->text().contains(QStringLiteral(" à 12 m")))
        << "the impedance window reads the station";
    QTRY_VERIFY_WITH_TIMEOUT(!b.busy() && !b.rows().empty() && b.rows()[0].at.powerW == 400, 60000);
    EXPECT_EQ(b.first->powerEdit->text(), QStringLiteral("400"));
    // Station A is shown, never edited here: every field of it stays off.
    for (QWidget* f :
        std::initializer_list<QWidget*> { b.first->placeBox, b.first->tunerBox, b.first->balunBox,
            b.first->balunLossEdit, b.first->coaxBox, b.first->coaxLengthEdit, b.first->ladderBox, b.first->powerEdit })
        EXPECT_FALSE(f->isEnabled()) << f->objectName().toStdString();
    // Every tool window names the station it now computes.
    for (QWidget* w : std::initializer_list<QWidget*> { &b, imp, form->tunerWindow }) {
        auto* header = w->findChild<StationHeader*>();
        ASSERT_NE(header, nullptr) << w->objectName().toStdString();
        EXPECT_EQ(header->summaryLabel->text().toStdString(), s->summaryLabel->text().toStdString())
            << w->objectName().toStdString();
    }
}
