// SPDX-License-Identifier: GPL-3.0-or-later
// The common-mode window: opened from the menu, the same figures as
// quor mode-commun, a new choke computed without NEC-2, bad fields named and
// neither computed nor written, and the route typed in "Ma station".

#include "commonmodewindow/along_chart.h"
#include "commonmodewindow/common_mode_window.h"
#include "stationwindow/route_fields.h"
#include "stationwindow/route_view.h"
#include "stationwindow/station_header.h"
#include "stationwindow/station_window.h"

#include "stationwindow/chain_editor.h"
#include "toolkit/number_text.h"

#include "engine_path.h"
#include "file_bytes.h"
#include "run_quor.h"
#include "window_fixture.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>
#include <cmath>
#include <gtest/gtest.h>

namespace {

class CommonModeWindowTest : public WindowTest {
protected:
    // 80 m alone: three points, NEC-2 answers in a few seconds.
    CommonModeWindow& openWindow(const QByteArray& antenna, const QByteArray& station = {})
    {
        writeFile(QStringLiteral("Quor-antenne.ini"), antenna);
        if (!station.isEmpty())
            writeFile(QStringLiteral("Quor-station.ini"), station);
        TForm1& w = open();
        for (int k = 2; k <= BandCount; ++k)
            if (w.bandBoxes[k]->isChecked())
                w.bandBoxes[k]->click();
        w.commonModeAction->trigger();
        CommonModeWindow* c = w.commonModeWindow;
        EXPECT_NE(c, nullptr);
        settle(*c);
        return *c;
    }
    static void settle(CommonModeWindow& c) { QTRY_VERIFY_WITH_TIMEOUT(!c.busy(), 120000); }
    // quor mode-commun in the same folder, for the 80 m band.
    static QuorRun command(QStringList options)
    {
        QuorRun r;
        r.code = runQuor(
            QStringList { QStringLiteral("mode-commun"), QStringLiteral("--bandes"), QStringLiteral("80") } + options,
            r.out, r.err);
        r.rows = csvRows(r.out);
        return r;
    }
};

} // namespace

TEST_F(CommonModeWindowTest, SameFiguresAsTheCommandAndANewChokeWithoutNec2)
{
    // The line towards the left end: a common mode worth a figure.
    CommonModeWindow& c = openWindow("azimut=90\n", "puissance=400\n");
    EXPECT_EQ(form->MenuOutils->actions().last(), form->commonModeAction) << "the last of the Outils menu";
    EXPECT_EQ(c.objectName(), QStringLiteral("commonModeWindow"));
    EXPECT_EQ(c.powerEdit->text(), QStringLiteral("400")) << "the station's transmitter";
    EXPECT_TRUE(c.stationHeader->summaryLabel->text().contains(QStringLiteral("400 W")))
        << c.stationHeader->summaryLabel->text().toStdString();
    EXPECT_TRUE(c.routeView->hasRoute());
    ASSERT_EQ(c.rows().size(), 3u) << c.errorLabel->text().toStdString();
    ASSERT_EQ(c.table->rowCount(), 3);

    const QuorRun plain = command(
        { QStringLiteral("--azimut"), QStringLiteral("90"), QStringLiteral("--puissance"), QStringLiteral("400") });
    ASSERT_EQ(plain.code, 0) << plain.err.toStdString();
    ASSERT_EQ(plain.rows.size(), 3u);
    const QString csv = dir.filePath(QStringLiteral("fenetre.csv"));
    c.exportCsv(csv);
    EXPECT_EQ(QString::fromUtf8(fileBytes(csv)), plain.out) << "the command's CSV";
    // What the table shows, column by column.
    const struct {
        int column;
        const char* key;
        double within;
    } columns[] = { { 3, "zd_r", 0.051 }, { 4, "zd_x", 0.051 }, { 5, "zc_ligne_r", 0.051 }, { 7, "idiff_ma", 0.51 },
        { 8, "icm_ma", 0.051 }, { 9, "icm_db", 0.051 },
        { 13, "courant_terre_ma", 0.051 } }; // half the last digit shown
    for (int row = 0; row < 3; ++row)
        for (const auto& col : columns)
            EXPECT_NEAR(
                shownNumber(c.table->item(row, col.column)->text()), cell(plain.rows[size_t(row)], col.key), col.within)
                << row << " " << col.key;
    ASSERT_GT(c.rows()[1].at.commonMa, 1) << "a common mode to lower";
    EXPECT_GT(c.chart->points(), 10) << "the current along the line of the row chosen";

    // A choke of 1000 ohms: the rows again from the matrices kept, as the
    // command (engine still there) gives them.
    const QuorRun choked = command({ QStringLiteral("--azimut"), QStringLiteral("90"), QStringLiteral("--puissance"),
        QStringLiteral("400"), QStringLiteral("--self"), QStringLiteral("1000+j200") });
    ASSERT_EQ(choked.code, 0) << choked.err.toStdString();
    const int starts = c.engineStarts();
    NoEngineOnPath noEngine;
    c.chokeBox->setCurrentIndex(int(ChokeKind::Ohms));
    typeText(c.chokeEdit, QStringLiteral("1000+j200"));
    EXPECT_FALSE(c.busy());
    EXPECT_EQ(c.engineStarts(), starts) << "no new NEC-2 run";
    ASSERT_EQ(c.rows().size(), 3u) << c.errorLabel->text().toStdString();
    for (size_t row = 0; row < 3; ++row)
        EXPECT_NEAR(c.rows()[row].at.commonMa, cell(choked.rows[row], "icm_ma"), 0.01);
    EXPECT_LT(c.rows()[1].at.commonMa, cell(plain.rows[1], "icm_ma"));
    EXPECT_TRUE(fileBytes(QStringLiteral("Quor-mode-commun.ini")).contains("self=1000+j200\n"));

    // The deck of the row chosen, as the command writes it for that point.
    c.table->selectRow(1);
    const QString mine = dir.filePath(QStringLiteral("window.nec"));
    c.saveDeck(mine, c.rows()[1].sample.kHz);
    qputenv("PATH", noEngine.old);
    const QByteArray base = dir.filePath(QStringLiteral("cli.nec")).toUtf8();
    const QuorRun decks = command({ QStringLiteral("--azimut"), QStringLiteral("90"), QStringLiteral("--self"),
        QStringLiteral("1000+j200"), QStringLiteral("--deck"), QString::fromUtf8(base) });
    ASSERT_EQ(decks.code, 0) << decks.err.toStdString();
    const QByteArray cli
        = fileBytes(QStringLiteral("cli-%1kHz.nec").arg(decks.rows[1].at(QStringLiteral("frequence_khz"))));
    EXPECT_FALSE(cli.isEmpty());
    EXPECT_EQ(fileBytes(QStringLiteral("window.nec")), cli);

    c.stationHeader->stationButton->click();
    ASSERT_NE(form->stationWindow, nullptr);
    EXPECT_TRUE(form->stationWindow->isVisible()) << "Station… opens Ma station";
}

TEST_F(CommonModeWindowTest, BadFieldsAreNamedNeitherComputedNorWritten)
{
    CommonModeWindow& c = openWindow("sol=libre\n");
    ASSERT_EQ(c.rows().size(), 3u) << c.errorLabel->text().toStdString();
    typeText(c.powerEdit, QStringLiteral("250"));
    ASSERT_TRUE(fileBytes(QStringLiteral("Quor-mode-commun.ini")).contains("puissance=250\n"));
    const struct {
        int choke;
        QLineEdit* CommonModeWindow::*field;
        const char* text;
        const char* named;
    } cases[] = {
        { int(ChokeKind::Ohms), &CommonModeWindow::chokeEdit, "1,5", "Self de mode commun" },
        { int(ChokeKind::Ohms), &CommonModeWindow::chokeEdit, "-20", "Self de mode commun" },
        { int(ChokeKind::None), &CommonModeWindow::targetEdit, "5", "cible_db" },
        { int(ChokeKind::None), &CommonModeWindow::targetEdit, "dix", "part visée" },
        { int(ChokeKind::None), &CommonModeWindow::powerEdit, "0", "puissance" },
        { int(ChokeKind::None), &CommonModeWindow::powerEdit, "200000", "puissance" },
    };
    for (const auto& k : cases) {
        c.chokeBox->setCurrentIndex(k.choke);
        const QString kept = QString::fromUtf8(fileBytes(QStringLiteral("Quor-mode-commun.ini")));
        // At once: typed a key at a time, "200000" passes through good values.
        (c.*k.field)->setText(QString::fromUtf8(k.text));
        EXPECT_TRUE(c.errorLabel->text().contains(QString::fromUtf8(k.named), Qt::CaseInsensitive))
            << k.text << ": " << c.errorLabel->text().toStdString();
        EXPECT_TRUE(c.rows().empty()) << k.text;
        EXPECT_EQ(c.table->rowCount(), 0) << k.text;
        EXPECT_FALSE(c.exportButton->isEnabled()) << k.text;
        EXPECT_EQ(fileBytes(QStringLiteral("Quor-mode-commun.ini")).toStdString(), kept.toStdString()) << k.text;
        // Back to a good value: the rows come back.
        typeText(c.*k.field,
            k.field == &CommonModeWindow::powerEdit        ? QStringLiteral("250")
                : k.field == &CommonModeWindow::targetEdit ? QStringLiteral("-20")
                                                           : QStringLiteral("0"));
        EXPECT_EQ(c.rows().size(), 3u) << k.text << ": " << c.errorLabel->text().toStdString();
    }
    // A measured choke that does not reach 80 m is refused as well.
    const QString s1p = dir.filePath(QStringLiteral("self.s1p"));
    writeFile(s1p, "# MHz Z RI R 50\n10 800 100\n20 800 200\n");
    c.setChokeFile(s1p);
    EXPECT_TRUE(c.errorLabel->text().contains(QStringLiteral("self.s1p"))) << c.errorLabel->text().toStdString();
    EXPECT_TRUE(c.rows().empty());

    // Opened again, the window shows what was written: the power typed, not the station's.
    CommonModeWindow again(nullptr, boxes, [this] { return form->impedanceSetup(); });
    EXPECT_EQ(again.powerEdit->text(), QStringLiteral("250"));
    EXPECT_EQ(again.chokeBox->currentIndex(), int(ChokeKind::None));
}

TEST_F(CommonModeWindowTest, TheRouteIsTypedInMaStation)
{
    CommonModeWindow& c = openWindow("sol=libre\n");
    ASSERT_EQ(c.rows().size(), 3u) << c.errorLabel->text().toStdString();
    const double before = c.rows()[1].at.commonMa;
    form->stationAction->trigger();
    StationWindow* s = form->stationWindow;
    ASSERT_NE(s, nullptr);
    const QString kept = QString::fromUtf8(fileBytes(QStringLiteral("Quor-antenne.ini")));
    const struct {
        QLineEdit* RouteFields::*field;
        const char* text;
        const char* named;
    } bad[] = {
        { &RouteFields::slopeEdit, "0", "Pente" },
        { &RouteFields::descentEdit, "abc", "descente" },
        { &RouteFields::azimuthEdit, "200", "Azimut" },
        { &RouteFields::tunerHeightEdit, "0.1", "Hauteur de la boîte" },
        { &RouteFields::descentEdit, "500", "descente" },
        { &RouteFields::earthOhmsEdit, "-1", "Résistance de terre" },
    };
    for (const auto& b : bad) {
        const QString was = (s->route->*b.field)->text();
        (s->route->*b.field)->setText(QString::fromUtf8(b.text));
        EXPECT_TRUE(s->errorLabel->text().contains(QString::fromUtf8(b.named), Qt::CaseInsensitive))
            << b.text << ": " << s->errorLabel->text().toStdString();
        EXPECT_FALSE(s->savePending()) << b.text;
        EXPECT_EQ(fileBytes(QStringLiteral("Quor-antenne.ini")).toStdString(), kept.toStdString()) << b.text;
        typeText(s->route->*b.field, was);
    }
    // The line towards the left end: written, and the window computes it.
    typeText(s->route->azimuthEdit, QStringLiteral("90"));
    QTRY_VERIFY_WITH_TIMEOUT(!s->savePending(), 5000);
    EXPECT_TRUE(fileBytes(QStringLiteral("Quor-antenne.ini")).contains("azimut=90\n"));
    QTRY_VERIFY_WITH_TIMEOUT(!c.busy() && c.rows().size() == 3 && c.rows()[1].at.commonMa > before + 1, 120000);

    // The tuner's output: the same matrices, without NEC-2.
    const double balanced = c.rows()[1].at.commonMa;
    const int starts = c.engineStarts();
    NoEngineOnPath noEngine;
    s->route->outputBox->setCurrentIndex(s->route->outputBox->findData(QStringLiteral("asymetrique")));
    QTRY_VERIFY_WITH_TIMEOUT(!s->savePending(), 5000);
    EXPECT_TRUE(fileBytes(QStringLiteral("Quor-antenne.ini")).contains("sortie=asymetrique\n"));
    QTRY_VERIFY_WITH_TIMEOUT(c.rows().size() == 3 && c.rows()[1].at.commonMa != balanced, 5000);
    EXPECT_EQ(c.engineStarts(), starts);
    EXPECT_FALSE(c.busy());
}

// "Do I need a choke?" is answered above the table: the largest choke and
// where, or none; the rows above the target are marked.
// The last column: what the line and the earth take from the antenna at the
// band's reference, the line's power times the radiated shares' difference
// that quor diagrammes --avec-ligne gives for the same station and choke;
// computed again, and never shown stale, when the choke changes.
TEST_F(CommonModeWindowTest, WhatTheLineAndTheEarthTakeFollowsTheChoke)
{
    CommonModeWindow& c = openWindow("azimut=90\n", "puissance=400\n");
    ASSERT_EQ(c.rows().size(), 3u) << c.errorLabel->text().toStdString();
    auto taken = [&] { return c.table->item(1, 15)->text(); };
    auto expectTaken = [&](const QStringList& choke) {
        QuorRun r;
        r.code = runQuor(
            QStringList { QStringLiteral("diagrammes"), QStringLiteral("--avec-ligne"), QStringLiteral("--bandes"),
                QStringLiteral("80"), QStringLiteral("--azimut"), QStringLiteral("90") }
                + choke,
            r.out, r.err);
        r.rows = csvRows(r.out);
        ASSERT_EQ(r.code, 0) << r.err.toStdString();
        ASSERT_EQ(r.rows.size(), 1u);
        const double alone = cell(r.rows[0], "rayonne_antenne_pct");
        const double station = cell(r.rows[0], "rayonne_station_pct");
        const double lineW = c.rows()[1].at.powerW;
        ASSERT_GT(lineW, 100);
        QTRY_VERIFY_WITH_TIMEOUT(!c.radiatedBusy() && taken() != QStringLiteral("…"), 120000);
        // The shares are written to 0.1 %: half of that of the line's power.
        EXPECT_NEAR(shownNumber(taken()), lineW * (alone - station) / 100, lineW * 0.001) << taken().toStdString();
        EXPECT_TRUE(c.table->item(1, 15)->toolTip().contains(decimalText(alone, 1)));
    };
    expectTaken({});
    EXPECT_GT(shownNumber(taken()), 0);
    EXPECT_EQ(c.table->item(0, 15)->text(), QStringLiteral("—")) << "the band's edges have none";

    c.chokeBox->setCurrentIndex(int(ChokeKind::Ohms));
    typeText(c.chokeEdit, QStringLiteral("5000"));
    EXPECT_EQ(taken(), QStringLiteral("…")) << "never the figure of the choke before";
    expectTaken({ QStringLiteral("--self"), QStringLiteral("5000") });
}

TEST_F(CommonModeWindowTest, TheAnswerComesFirstAndRowsAboveTheTargetAreMarked)
{
    CommonModeWindow& c = openWindow("sol=libre\nazimut=90\nsortie=asymetrique\n");
    ASSERT_EQ(c.rows().size(), 3u) << c.errorLabel->text().toStdString();
    double largest = 0;
    int above = 0;
    for (const CommonModeRow& r : c.rows()) {
        if (r.need == ChokeNeed::Ohms)
            largest = std::max(largest, r.chokeOhms);
        above += r.possible && r.at.commonDb > -20; // the default target
    }
    ASSERT_GT(largest, 0) << "an unbalanced output towards one leg needs a choke";
    const QString verdict = c.verdictLabel->text();
    EXPECT_TRUE(verdict.startsWith(QStringLiteral("Self nécessaire : au moins "))) << verdict.toStdString();
    const qint64 ohms = qint64(std::ceil(largest));
    EXPECT_TRUE(verdict.contains((ohms >= 10000 ? groupedText(ohms) : QString::number(ohms)) + QStringLiteral(" Ω")))
        << verdict.toStdString();
    int marked = 0;
    for (int row = 0; row < c.table->rowCount(); ++row)
        marked += c.table->item(row, 9)->background().color() == QColor(0xFF, 0xD0, 0xD0);
    EXPECT_EQ(marked, above);

    // A choke of 10 MΩ brings every row under the target: no choke needed.
    c.chokeBox->setCurrentIndex(int(ChokeKind::Ohms));
    typeText(c.chokeEdit, QStringLiteral("10000000"));
    QTRY_VERIFY_WITH_TIMEOUT(c.verdictLabel->text().startsWith(QStringLiteral("Aucune self nécessaire")), 5000);
}

// Ma station refuses a station that cannot hang, names it where the fields
// do not move, writes nothing, and Escape puts the saved values back; a
// measured line type greys out Z0 and loss and gives the main window its
// velocity factor, and typing another there goes back to the fields' line.
TEST_F(CommonModeWindowTest, MaStationRefusesWhatCannotHangAndTheLineTypeRules)
{
    TForm1& w = open();
    StationWindow& s = stationWindowOf(w);
    typeText(s.antenna->heightEdit, QStringLiteral("12"));
    QTRY_VERIFY_WITH_TIMEOUT(!s.savePending(), 5000);
    const QByteArray kept = fileBytes(QStringLiteral("Quor-antenne.ini"));
    ASSERT_TRUE(kept.contains("hauteur=12\n"));
    const QPoint field = s.route->descentEdit->mapTo(&s, QPoint());
    typeText(s.route->descentEdit, QStringLiteral("13"));
    EXPECT_TRUE(s.errorLabel->text().contains(QStringLiteral("descente"), Qt::CaseInsensitive))
        << s.errorLabel->text().toStdString();
    EXPECT_FALSE(s.savePending());
    QCoreApplication::processEvents();
    EXPECT_EQ(s.route->descentEdit->mapTo(&s, QPoint()), field) << "the message moves no field";
    EXPECT_EQ(fileBytes(QStringLiteral("Quor-antenne.ini")), kept);
    QTest::keyClick(&s, Qt::Key_Escape);
    EXPECT_TRUE(s.isVisible());
    EXPECT_EQ(s.route->descentEdit->text(), QStringLiteral("4"));
    EXPECT_TRUE(s.errorLabel->text().isEmpty()) << s.errorLabel->text().toStdString();

    s.chain->ladderBox->setCurrentIndex(s.chain->ladderBox->findData(QStringLiteral("ouverte600")));
    QTRY_VERIFY_WITH_TIMEOUT(!s.savePending(), 5000);
    EXPECT_FALSE(s.antenna->z0Box->isEnabled());
    EXPECT_FALSE(s.antenna->lossEdit->isEnabled());
    EXPECT_TRUE(fileBytes(QStringLiteral("Quor-station.ini")).contains("ligne=ouverte600\n"));
    EXPECT_EQ(w.CbCoefEch->currentText(), QStringLiteral("0.97"));
    w.CbCoefEch->lineEdit()->selectAll();
    QTest::keyClicks(w.CbCoefEch->lineEdit(), QStringLiteral("0.95"));
    EXPECT_TRUE(fileBytes(QStringLiteral("Quor-station.ini")).contains("ligne=reglages\n"));
    EXPECT_EQ(w.CbCoefEch->currentText(), QStringLiteral("0.95"));
    QTRY_VERIFY(s.antenna->z0Box->isEnabled());
}
