// SPDX-License-Identifier: GPL-3.0-or-later
// One station, one computation: a project whose tuner is in the shack behind
// a 4:1 balun and 20 m of RG-58, on a measured open-wire line, with a choke
// and 400 W, computed alike by every window and subcommand, each figure
// against the line's textbook formulas written out here.

#include "budget/budget_window.h"
#include "commonmodewindow/common_mode_window.h"
#include "impedance/impedance_window.h"
#include "project/project_file.h"
#include "run_quor.h"
#include "station/feeders.h"
#include "textbook_line.h"
#include "tunerwindow/tuner_window.h"
#include "window_fixture.h"

#include <QComboBox>
#include <QLabel>
#include <QTest>
#include <cmath>
#include <gtest/gtest.h>
#include <map>

namespace {

// The measured open-wire line: 600 ohms, velocity factor 0.97, 0.2 dB per
// 100 m at 10 MHz, all of it in the wires.
constexpr double LineZ0 = 600, LineVf = 0.97, LineLoss = 0.2, LineM = 18;
constexpr double CoaxM = 20, BalunLossDb = 0.2, PowerW = 400;

Project shackProject()
{
    Project p;
    p.window.selected[2] = p.window.selected[4] = true; // 40 and 20 m
    groundOfKey(QStringLiteral("libre"), p.antenna.ground); // NEC-2 answers in a moment
    p.station.place = QStringLiteral("emetteur");
    p.station.tuner = QStringLiteral("mienne");
    p.station.balun = 4;
    p.station.balunLossDb = QStringLiteral("0.2");
    p.station.coax = QStringLiteral("rg58");
    p.station.coaxM = QStringLiteral("20");
    p.station.ladder = QStringLiteral("ouverte600");
    p.station.powerW = QStringLiteral("400");
    // The tuner file's own balun and power, of before the station had them:
    // nothing may compute with them.
    presetSettings(QStringLiteral("t"), p.tuner);
    p.tuner.setup.balun = 1;
    p.tuner.setup.powerW = 100;
    p.commonMode.choke = ChokeKind::Ohms;
    p.commonMode.chokeText = QStringLiteral("1000");
    return p;
}

// What the station must give at one frequency, from NEC-2's feed point.
struct Expected {
    std::complex<double> zc; // at the line's bottom
    double lineDb, coaxDb;
};
Expected expectedAt(std::complex<double> zb, double kHz)
{
    const double hz = kHz * 1000;
    Expected e;
    e.zc = textbookInput(zb, LineZ0, LineVf, LineM, LineLoss, hz);
    e.lineDb = textbookMismatchedLossDb(textbookMatchedLossDb(LineLoss, LineM, hz), zb, LineZ0);
    // The coax runs from the balun (Z_C / 4) to the tuner in the shack.
    const CoaxPreset* rg58 = coaxPreset(QStringLiteral("rg58"));
    e.coaxDb = textbookMismatchedLossDb(textbookMatchedLossDb(rg58->lossDb100m, CoaxM, hz), e.zc / 4.0, rg58->z0);
    return e;
}

double cellOf(const std::map<QString, QString>& row, const char* column)
{
    bool ok = false;
    const double v = row.at(QString::fromLatin1(column)).toDouble(&ok);
    EXPECT_TRUE(ok) << column << " « " << row.at(QString::fromLatin1(column)).toStdString() << " »";
    return v;
}

class OneStationTest : public WindowTest {
protected:
    QString projectPath;
    std::map<double, std::complex<double>> feed; // NEC-2's Z_B by kHz

    void SetUp() override
    {
        WindowTest::SetUp();
        projectPath = dir.filePath(QStringLiteral("shack.quor"));
        saveProjectFile(projectPath, shackProject());
    }
    std::vector<std::map<QString, QString>> run(const QString& command, const QStringList& more = {})
    {
        QString out, err;
        const int code = runQuor(QStringList { command, QStringLiteral("--projet"), projectPath } + more, out, err);
        EXPECT_EQ(code, 0) << command.toStdString() << ": " << err.toStdString();
        return csvRows(out);
    }
    std::complex<double> zbAt(double kHz) const
    {
        const auto it = feed.find(kHz);
        return it == feed.end() ? std::complex<double>(NAN, NAN) : it->second;
    }
};

void expectNearZ(std::complex<double> got, std::complex<double> want, double tolerance, const std::string& what)
{
    EXPECT_LT(std::abs(got - want), tolerance + 1e-5 * std::abs(want))
        << what << ": " << got.real() << " " << got.imag() << " against " << want.real() << " " << want.imag();
}

} // namespace

TEST_F(OneStationTest, EveryCommandAndWindowComputesTheStationOfTheProject)
{
    writeBandFile(DeliveredBands);
    // NEC-2's feed point, and Z_C and the line's loss by the formulas.
    const auto impedances = run(QStringLiteral("impedances"));
    ASSERT_EQ(impedances.size(), 6u) << "40 and 20 m, each at its edges and reference";
    for (const auto& r : impedances) {
        const double kHz = cellOf(r, "frequence_khz");
        feed[kHz] = { cellOf(r, "zb_r"), cellOf(r, "zb_x") };
        const Expected e = expectedAt(feed[kHz], kHz);
        expectNearZ({ cellOf(r, "zc_r"), cellOf(r, "zc_x") }, e.zc, 0.01, "impedances");
        EXPECT_NEAR(cellOf(r, "pertes_db"), e.lineDb, 0.006);
    }

    const auto tuner = run(QStringLiteral("accord"));
    ASSERT_EQ(tuner.size(), impedances.size());
    for (const auto& r : tuner) {
        const double kHz = cellOf(r, "frequence_khz");
        expectNearZ({ cellOf(r, "zc_r"), cellOf(r, "zc_x") }, expectedAt(zbAt(kHz), kHz).zc, 0.01, "accord");
    }

    // Where the watts go: the coax behind the balun, the balun's loss, the
    // line's; what reaches the line's bottom after the tuner too.
    const auto budget = run(QStringLiteral("bilan"));
    ASSERT_EQ(budget.size(), impedances.size());
    std::map<double, double> lineW;
    for (const auto& r : budget) {
        const double kHz = cellOf(r, "frequence_khz");
        const Expected e = expectedAt(zbAt(kHz), kHz);
        EXPECT_EQ(cellOf(r, "puissance_w"), PowerW);
        EXPECT_NEAR(cellOf(r, "pertes_ligne_db"), e.lineDb, 0.006);
        EXPECT_NEAR(cellOf(r, "pertes_coax_db"), e.coaxDb, 0.006);
        EXPECT_NEAR(cellOf(r, "pertes_balun_db"), BalunLossDb, 1e-9);
        lineW[kHz] = PowerW * std::pow(10.0, -(e.coaxDb + cellOf(r, "pertes_boite_db") + BalunLossDb) / 10);
    }

    // The common-mode model drives the line with what the chain leaves.
    const auto common = run(QStringLiteral("mode-commun"), { QStringLiteral("--bandes"), QStringLiteral("20") });
    ASSERT_EQ(common.size(), 3u);
    for (const auto& r : common) {
        const double kHz = cellOf(r, "frequence_khz");
        expectNearZ(
            { cellOf(r, "zc_ligne_r"), cellOf(r, "zc_ligne_x") }, expectedAt(zbAt(kHz), kHz).zc, 0.01, "mode-commun");
        EXPECT_NEAR(cellOf(r, "puissance_ligne_w"), lineW[kHz], 0.005 * lineW[kHz]) << kHz;
    }

    // The patterns and the design without a tuner take the same options.
    run(QStringLiteral("diagrammes"), { QStringLiteral("--resume") });
    // It scans whole bands: the points the impedances gave are checked.
    const auto noTuner = run(QStringLiteral("sans-boite"));
    int scanned = 0;
    for (const auto& r : noTuner) {
        const double kHz = cellOf(r, "frequence_khz");
        if (!feed.count(kHz))
            continue;
        ++scanned;
        // The station's line as the section, then its coax, no tuner.
        const std::complex<double> zc = expectedAt(zbAt(kHz), kHz).zc;
        const CoaxPreset* rg58 = coaxPreset(QStringLiteral("rg58"));
        const std::complex<double> zTx = textbookInput(zc, rg58->z0, rg58->vf, CoaxM, rg58->lossDb100m, kHz * 1000);
        expectNearZ({ cellOf(r, "z_emetteur_r"), cellOf(r, "z_emetteur_x") }, zTx, 0.01, "sans-boite");
    }
    EXPECT_EQ(scanned, 6);

    // The windows, with the project open.
    TForm1& w = open();
    w.openProjectFrom(projectPath);
    EXPECT_EQ(w.CbCoefEch->currentText(), QStringLiteral("0.97")) << "the line's velocity factor is the type's";
    w.impedancesAction->trigger();
    w.tunerAction->trigger();
    w.budgetAction->trigger();
    w.commonModeAction->trigger();
    QTRY_VERIFY_WITH_TIMEOUT(!w.impedanceWindow->busy() && !w.impedanceWindow->points().empty()
            && !w.tunerWindow->busy() && !w.tunerWindow->rows().empty() && !w.budgetWindow->busy()
            && !w.budgetWindow->rows().empty() && !w.commonModeWindow->busy() && !w.commonModeWindow->rows().empty(),
        120000);
    int checked = 0;
    for (const ImpedancePoint& p : w.impedanceWindow->points()) {
        const Expected e = expectedAt(p.zb, p.sample.kHz);
        expectNearZ(p.end.zc, e.zc, 1e-6, "impedance window");
        expectNearZ(p.zb, zbAt(p.sample.kHz), 0.01, "the same NEC-2 feed point");
        ++checked;
    }
    for (const TunerRow& r : w.tunerWindow->rows()) {
        const Expected e = expectedAt(zbAt(r.kHz), r.kHz);
        expectNearZ(r.zc, e.zc, 0.01, "tuner window");
        EXPECT_NEAR(r.lineLossDb, e.lineDb, 1e-3);
        if (r.matched())
            EXPECT_NEAR(r.feedersDb, e.coaxDb + BalunLossDb, 1e-3) << r.kHz;
        ++checked;
    }
    EXPECT_TRUE(w.tunerWindow->placeLabel->text().contains(QStringLiteral("Boîte à l'émetteur")))
        << w.tunerWindow->placeLabel->text().toStdString();
    for (const LedgerRow& r : w.budgetWindow->rows()) {
        const Expected e = expectedAt(zbAt(r.sample.kHz), r.sample.kHz);
        EXPECT_EQ(r.at.powerW, PowerW);
        EXPECT_NEAR(r.at.loss(Stage::Ladder), e.lineDb, 1e-3);
        EXPECT_NEAR(r.at.loss(Stage::Coax), e.coaxDb, 1e-3);
        ++checked;
    }
    for (const CommonModeRow& r : w.commonModeWindow->rows()) {
        const double kHz = r.sample.kHz;
        expectNearZ(r.zc, expectedAt(zbAt(kHz), kHz).zc, 0.01, "common-mode window");
        if (lineW.count(kHz))
            EXPECT_NEAR(r.at.powerW, lineW[kHz], 0.005 * lineW[kHz]) << kHz;
        ++checked;
    }
    EXPECT_EQ(checked, 6 * 4);
}
