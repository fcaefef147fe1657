// SPDX-License-Identifier: GPL-3.0-or-later
// The doublet without a tuner: the feed chain against nec2c on decks written
// here and the textbook line formulas, the optimiser's designs recomputed the
// same way, bad input, the settings file and the window.

#include "app/command_line.h"
#include "nec/nec_report.h"
#include "notuner/feed_chain.h"
#include "notuner/notuner_settings.h"
#include "notuner/optimiser.h"
#include "toolkit/errors.h"

#include "notuner/notuner_window.h"
#include "notuner/swr_chart.h"
#include "stationwindow/chain_editor.h"

#include "csv_rows.h"
#include "file_bytes.h"
#include "hand_deck.h"
#include "run_quor.h"
#include "textbook_line.h"
#include "window_fixture.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>
#include <cmath>
#include <gtest/gtest.h>
#include <map>
#include <numbers>

namespace {

using Z = std::complex<double>;

double swr50(Z z)
{
    const double g = std::abs((z - 50.0) / (z + 50.0));
    return (1 + g) / (1 - g);
}

// A flat copper doublet of 2 mm wire in free space, one frequency, written
// out here: 75 segments a wavelength (or perWavelength), odd, fed in the middle.
Z handDoublet(double branchM, double mhz, int perWavelength = 75)
{
    const double lambda = 299.792458 / mhz;
    int segments = std::max(3, int(std::ceil(2 * branchM * perWavelength / lambda - 1e-9)));
    segments += segments % 2 == 0;
    const QByteArray deck = QStringLiteral("CM hand\nCE\nGW 1 %1 %2 0 10 %3 0 10 0.001\nGE 0\nLD 5 1 0 0 5.8E7\n"
                                           "EX 0 1 %4 0 1 0\nFR 0 1 0 0 %5 0\nXQ\nEN\n")
                                .arg(segments)
                                .arg(-branchM, 0, 'g', 10)
                                .arg(branchM, 0, 'g', 10)
                                .arg(segments / 2 + 1)
                                .arg(mhz, 0, 'g', 10)
                                .toLatin1();
    const std::vector<FeedPoint> p = parseNecReport(handDeckReport(deck.constData())).points;
    EXPECT_EQ(p.size(), 1u);
    return p.empty() ? Z() : p[0].z;
}

QuorRun quor(const QStringList& args) { return runQuorInEmptyFolder(args); }

QStringList args(std::initializer_list<const char*> list)
{
    QStringList out;
    for (const char* a : list)
        out << QString::fromUtf8(a);
    return out;
}

} // namespace

TEST(FeedChain, AgreesWithHandWrittenDecksAndTheTextbookLine)
{
    // 13.6 m branches in free space, 12.2 m of 450-ohm line at 0.9, 20 m of
    // RG-213 to the transceiver: every point of three bands.
    const QuorRun r = quor(args({ "sans-boite", "--sol", "libre", "--branche", "1360", "--section", "1220",
        "--z0-section", "450", "--coef-section", "0.9", "--pertes-section", "0.55", "--coax", "rg213",
        "--longueur-coax", "20", "--bandes", "40,20,10" }));
    ASSERT_EQ(r.code, ExitOk) << r.err.toStdString();
    const auto rows = csvRows(r.out);
    ASSERT_EQ(rows.size(), 9u) << r.out.toStdString();
    for (const auto& row : rows) {
        const double hz = cell(row, "frequence_khz") * 1e3;
        const Z zb = handDoublet(13.6, hz / 1e6);
        const Z zj = textbookInput(zb, 450, 0.9, 12.2, 0.55, hz);
        const Z ztx = textbookInput(zj, 50, 0.66, 20, 2.0, hz);
        const std::string at = row.at(QStringLiteral("frequence_khz")).toStdString();
        EXPECT_NEAR(cell(row, "zb_r"), zb.real(), 0.01 + 1e-4 * std::abs(zb)) << at;
        EXPECT_NEAR(cell(row, "zb_x"), zb.imag(), 0.01 + 1e-4 * std::abs(zb)) << at;
        EXPECT_NEAR(cell(row, "ros"), swr50(ztx), 0.01 * swr50(ztx)) << at;
        EXPECT_NEAR(cell(row, "z_emetteur_r"), ztx.real(), 0.01 + 0.005 * std::abs(ztx)) << at;
        EXPECT_NEAR(cell(row, "z_emetteur_x"), ztx.imag(), 0.01 + 0.005 * std::abs(ztx)) << at;
        const double loss = textbookMismatchedLossDb(textbookMatchedLossDb(0.55, 12.2, hz), zb, 450)
            + textbookMismatchedLossDb(textbookMatchedLossDb(2.0, 20, hz), zj, 50);
        EXPECT_NEAR(cell(row, "pertes_db"), loss, 0.002 + 0.01 * loss) << at;
    }

    // No coax: the SWR is the junction's against 50 ohms.
    const QuorRun bare = quor(args({ "sans-boite", "--sol", "libre", "--branche", "1360", "--section", "1220",
        "--coef-section", "0.9", "--bandes", "20" }));
    ASSERT_EQ(bare.code, ExitOk) << bare.err.toStdString();
    const auto bareRows = csvRows(bare.out);
    ASSERT_EQ(bareRows.size(), 3u) << bare.out.toStdString();
    for (const auto& row : bareRows) {
        const double hz = cell(row, "frequence_khz") * 1e3;
        const Z zj = textbookInput(Z(cell(row, "zb_r"), cell(row, "zb_x")), 450, 0.9, 12.2, 0.55, hz);
        EXPECT_NEAR(cell(row, "ros"), swr50(zj), 0.01 * swr50(zj));
    }
}

TEST(FeedChain, WholeBandsAddPointsBetweenTheEdges)
{
    BandRows bands {};
    bands[1] = { 0, 28500, 10 };
    bands[2] = { 0, 7050, 40 };
    std::array<bool, 9> selected {};
    selected[1] = selected[2] = true;
    // 2 x 25 m of wire turns by 0.28 wavelength over 10 m: 10 steps of at
    // most 0.03, and the reference; by 0.033 over 40 m: two steps, and the
    // reference.
    const std::vector<ChainSample> nec = necSamples(bands, selected, deliveredBandEdges(), true, 25);
    ASSERT_EQ(nec.size(), 12u + 4u);
    const std::vector<ChainSample> scan = scanSamples(nec, deliveredBandEdges(), bands, true, 60);
    // 1.7 MHz over 60 m of line turns by a third of a wavelength: at least 14 points.
    int tenMetre = 0;
    for (const ChainSample& s : scan)
        tenMetre += s.band == 1;
    EXPECT_GE(tenMetre, 14);
    // Every NEC-2 point is a scan point.
    for (const ChainSample& n : nec)
        EXPECT_TRUE(std::any_of(scan.begin(), scan.end(), [&](const ChainSample& s) { return s.kHz == n.kHz; }));

    // Between the NEC-2 points, a quadratic impedance comes back exactly.
    auto quadratic = [](double kHz) { return Z(100 + 0.001 * (kHz - 7000) * (kHz - 7000), 3 * (kHz - 7100)); };
    std::vector<std::pair<double, Z>> points;
    for (double f : { 7000.0, 7050.0, 7100.0, 7150.0, 7200.0 })
        points.push_back({ f, quadratic(f) });
    for (double f : { 7010.0, 7075.0, 7125.0, 7199.0 })
        EXPECT_LE(std::abs(feedBetween(points, f) - quadratic(f)), 1e-9) << f;
    EXPECT_EQ(feedBetween(points, 6900), quadratic(7000)) << "never extrapolated";
}

TEST(Optimiser, SectionScanAgreesWithTheChain)
{
    // Made-up feedpoint impedances: the fast scan over section lengths must
    // give, for each design, the worst SWR the chain gives over its band.
    OptimiserInput in;
    in.Val_Freq[1] = { 0, 14150, 20 };
    in.Val_Freq[2] = { 0, 28500, 10 };
    in.selected[1] = in.selected[2] = true;
    in.sectionZ0s = { 300, 450 };
    in.coax = { 75, 0.8, 13.5, 3.0 };
    in.sectionFromCm = 500;
    in.sectionToCm = 1500;
    const std::vector<ChainSample> nec = optimiserSamples(in);
    std::vector<FeedPoint> zb;
    for (const ChainSample& s : nec)
        zb.push_back({ s.kHz / 1000, Z(60 + s.kHz / 400, (s.kHz - 20000) / 20), NAN, ResultStatus::Exact });
    const std::vector<Design> designs = bestSections(in, 1400, zb);
    ASSERT_FALSE(designs.empty());
    for (const Design& d : designs) {
        const FeedChain chain = designChain(in, d.sectionCm, d.z0);
        const std::vector<ChainBand> bands = chainBands(chainRows(chain, in.Val_Freq, nec, zb,
            scanSamples(nec, in.edges, in.Val_Freq, true, in.sectionToCm / 100.0 / in.sectionVf + 13.5 / 0.8)));
        ASSERT_EQ(bands.size(), d.bandSwr.size());
        int ok = 0;
        for (size_t b = 0; b < bands.size(); ++b) {
            EXPECT_NEAR(d.bandSwr[b].second, bands[b].worstSwr, 1e-6 * bands[b].worstSwr) << d.sectionCm;
            ok += bands[b].meetsTarget(in.targetSwr);
        }
        EXPECT_EQ(d.bandsOk, ok);
    }
    // Best first, and no two neighbours listed.
    for (size_t i = 1; i < designs.size(); ++i)
        EXPECT_FALSE(betterDesign(designs[i], designs[i - 1]));
    for (size_t i = 0; i < designs.size(); ++i)
        for (size_t j = i + 1; j < designs.size(); ++j)
            EXPECT_FALSE(designs[i].z0 == designs[j].z0
                && std::abs(designs[i].sectionCm - designs[j].sectionCm) < MinDistinctSectionCm);
}

TEST(Optimiser, BestDesignHoldsWhenRecomputedByHand)
{
    // Two bands in free space, a short range of branches; the first design,
    // checked at the converged reference, is recomputed with decks written
    // here at 200 segments a wavelength and the textbook line at each band's
    // edges and reference; its figures, and those of the first unchecked
    // design, are those of the design computed alone.
    const QuorRun r = quor(args({ "sans-boite", "--optimiser", "--sol", "libre", "--bandes", "20,17", "--branche-de",
        "1300", "--branche-a", "1450", "--section-de", "500", "--section-a", "1500", "--z0-sections", "300,450",
        "--coef-section", "0.9", "--coax", "rg58", "--longueur-coax", "10", "--ros-cible", "1.8" }));
    ASSERT_EQ(r.code, ExitOk) << r.err.toStdString();
    const auto designs = csvRows(r.out);
    ASSERT_FALSE(designs.empty()) << r.out.toStdString();
    ASSERT_LE(designs.size(), 20u);
    const auto& best = designs.front();
    const double branch = cell(best, "branche_cm") / 100, section = cell(best, "section_cm") / 100;
    const double z0 = cell(best, "z0_section");
    EXPECT_TRUE(z0 == 300 || z0 == 450);
    EXPECT_GE(branch, 13.0);
    EXPECT_LE(branch, 14.5);
    EXPECT_EQ(cell(best, "bandes_total"), 2);
    EXPECT_EQ(best.at(QStringLiteral("reference_convergee")), QStringLiteral("oui"));
    const std::map<int, std::vector<double>> points
        = { { 20, { 14000, 14150, 14350 } }, { 17, { 18068, 18100, 18168 } } };
    int ok = 0;
    double worst = 0;
    for (const QString& band : best.at(QStringLiteral("ros_par_bande")).split(QLatin1Char(';'))) {
        const int metres = band.section(QLatin1Char(':'), 0, 0).toInt();
        const double listed = band.section(QLatin1Char(':'), 1).toDouble();
        double bandWorst = 0;
        for (double kHz : points.at(metres)) {
            const Z zj = textbookInput(handDoublet(branch, kHz / 1000, 200), z0, 0.9, section, 0.55, kHz * 1e3);
            bandWorst = std::max(bandWorst, swr50(textbookInput(zj, 50, 0.66, 10, 4.6, kHz * 1e3)));
        }
        // The list's worst is over the whole band, at 75 segments a
        // wavelength: at least the worst of these points, within that
        // segmentation's few per cent of the converged reference.
        EXPECT_LE(bandWorst, listed * 1.05 + 0.005) << metres;
        EXPECT_GE(bandWorst, listed * 0.8) << metres << ": the band's points are near its worst";
        ok += listed <= 1.8;
        if (listed <= 1.8)
            EXPECT_LE(bandWorst, 1.8 * 1.05) << metres;
        worst = std::max(worst, listed);
    }
    EXPECT_EQ(cell(best, "bandes_ok"), ok);
    EXPECT_NEAR(cell(best, "ros_pire"), worst, 0.006);
    // Each band's SWR listed is the one the design computed alone gives
    // (quor sans-boite --toute-la-bande), for a checked design and the first
    // of the others.
    const auto other = std::find_if(designs.begin(), designs.end(),
        [](const auto& d) { return d.at(QStringLiteral("reference_convergee")) == QStringLiteral("non"); });
    for (const auto* d : { &best, other == designs.end() ? &best : &*other }) {
        const QuorRun alone
            = quor(args({ "sans-boite", "--sol", "libre", "--bandes", "20,17", "--toute-la-bande", "--coef-section",
                       "0.9", "--coax", "rg58", "--longueur-coax", "10", "--ros-cible", "1.8" })
                + QStringList { QStringLiteral("--branche"), d->at(QStringLiteral("branche_cm")),
                    QStringLiteral("--section"), d->at(QStringLiteral("section_cm")), QStringLiteral("--z0-section"),
                    d->at(QStringLiteral("z0_section")) });
        ASSERT_EQ(alone.code, ExitOk) << alone.err.toStdString();
        std::map<int, double> bandWorst;
        for (const auto& row : csvRows(alone.out)) {
            double& w = bandWorst[row.at(QStringLiteral("bande")).toInt()];
            w = std::max(w, row.at(QStringLiteral("ros")).toDouble());
        }
        for (const QString& band : d->at(QStringLiteral("ros_par_bande")).split(QLatin1Char(';'))) {
            const int metres = band.section(QLatin1Char(':'), 0, 0).toInt();
            EXPECT_NEAR(band.section(QLatin1Char(':'), 1).toDouble(), bandWorst.at(metres), 0.05)
                << d->at(QStringLiteral("branche_cm")).toStdString() << " + "
                << d->at(QStringLiteral("section_cm")).toStdString() << ", " << metres << " m";
        }
    }
    // The checked designs first, in the order of the check, then the others, best first.
    for (size_t i = 1; i < designs.size(); ++i) {
        const QString before = designs[i - 1].at(QStringLiteral("reference_convergee")),
                      now = designs[i].at(QStringLiteral("reference_convergee"));
        EXPECT_FALSE(before == QStringLiteral("non") && now == QStringLiteral("oui")) << i;
        if (before == now && now == QStringLiteral("non"))
            EXPECT_TRUE(cell(designs[i], "bandes_ok") < cell(designs[i - 1], "bandes_ok")
                || cell(designs[i], "ros_pire") >= cell(designs[i - 1], "ros_pire"))
                << i;
    }
}

TEST(NoTunerCommand, BadInputIsNamedAndNothingIsWritten)
{
    const struct {
        QStringList args;
        const char* word;
    } cases[] = {
        { args({ "--optimiser", "--section-de", "2500", "--section-a", "300" }), "Section" },
        { args({ "--optimiser", "--branche-de", "2000", "--branche-a", "1000" }), "Branche" },
        { args({ "--ros-cible", "1" }), "--ros-cible" },
        { args({ "--ros-cible", "0.5" }), "--ros-cible" },
        { args({ "--coax", "rg999" }), "--coax" },
        { args({ "--bandes", "" }), "--bandes" },
        { args({ "--bandes", "11" }), "--bandes" },
        { args({ "--optimiser", "--z0-sections", "300,abc" }), "--z0-sections" },
        { args({ "--section", "12.5" }), "--section" },
        { args({ "--longueur-coax", "-3" }), "--longueur-coax" },
        { args({ "--section-de", "300" }), "--optimiser" },
        { args({ "--optimiser", "--branche-de", "1000", "--branche-a", "80000" }), "segments" },
    };
    for (const auto& c : cases) {
        const QuorRun r = quor(
            QStringList { QStringLiteral("sans-boite"), QStringLiteral("--sol"), QStringLiteral("libre") } + c.args);
        EXPECT_EQ(r.code, ExitBadInput) << c.args.join(' ').toStdString();
        EXPECT_TRUE(r.err.contains(QString::fromUtf8(c.word))) << c.word << ": " << r.err.toStdString();
        EXPECT_TRUE(r.out.isEmpty()) << c.word;
        EXPECT_TRUE(r.folderEmpty) << c.word;
    }
}

TEST(NoTunerSettings, RoundTripDamageAndRange)
{
    NoTunerSettings s;
    s.sectionZ0 = 300;
    s.coaxKey = QStringLiteral("perso");
    s.coax = { 75, 0.8, 12.5, 3.1 };
    s.choke = false;
    s.wholeBand = false;
    s.targetSwr = 1.5;
    s.sectionZ0s = { 300, 450, 600 };
    s.branchFromCm = 1200;
    QString notice;
    const NoTunerSettings back = readNoTunerSettings(formatNoTunerSettings(s), notice);
    EXPECT_TRUE(notice.isEmpty()) << notice.toStdString();
    EXPECT_EQ(formatNoTunerSettings(back), formatNoTunerSettings(s));

    const struct {
        const char* line;
        const char* named;
    } damaged[] = {
        { "ros_cible=1", "ros_cible" },
        { "z0_section=abc", "z0_section" },
        { "coax=rg999", "coax" },
        { "z0_sections=300,5000", "z0_sections" },
        { "self=oui", "self" },
        { "section_a=-4", "section_a" },
        { "\x01\x02garbage", "\xEF\xBF\xBD" },
    };
    for (const auto& d : damaged) {
        QString n;
        const NoTunerSettings r = readNoTunerSettings(QByteArray(d.line) + "\ncoef_coax=0.7\n", n);
        EXPECT_TRUE(n.contains(QString::fromUtf8(d.named))) << d.line << ": " << n.toStdString();
        EXPECT_EQ(r.coax.vf, 0.7) << "the rest is read";
        EXPECT_EQ(r.targetSwr, DefaultTargetSwr);
    }
}

namespace {

class NoTunerWindowTest : public WindowTest {
protected:
    // Free space: NEC-2 answers in a moment.
    NoTunerWindow& openWindow()
    {
        QFile antenna(QStringLiteral("Quor-antenne.ini"));
        EXPECT_TRUE(antenna.open(QIODevice::WriteOnly));
        antenna.write("sol=libre\n");
        antenna.close();
        // The station's coax: 20 m of RG-213 to the transceiver.
        QFile station(QStringLiteral("Quor-station.ini"));
        EXPECT_TRUE(station.open(QIODevice::WriteOnly));
        station.write("coax=rg213\nlongueur_coax=20\n");
        station.close();
        TForm1& w = open();
        w.noTunerAction->trigger();
        NoTunerWindow* n = w.noTunerWindow;
        EXPECT_NE(n, nullptr);
        settle(*n);
        return *n;
    }
    void settle(NoTunerWindow& w)
    {
        QTRY_VERIFY_WITH_TIMEOUT(!stationSavePending(*form), 60000);
        QCoreApplication::processEvents();
        QTRY_VERIFY_WITH_TIMEOUT(!w.busy() && !w.savePending(), 60000);
    }
};

} // namespace

TEST_F(NoTunerWindowTest, TableAndChartAgreeWithTheCommandLine)
{
    NoTunerWindow& w = openWindow();
    ASSERT_EQ(w.table->rowCount(), 8) << w.statusLabel->text().toStdString();
    EXPECT_FALSE(w.chart->empty());
    EXPECT_EQ(w.chart->actions().size(), 3) << "save, copy and print the chart";
    // The 20 m row against quor sans-boite with the same settings, at the band's points.
    QString out, err;
    ASSERT_EQ(runQuor(args({ "sans-boite", "--sol", "libre", "--bandes", "20", "--coax", "rg213", "--longueur-coax",
                          "20", "--toute-la-bande" }),
                  out, err),
        ExitOk)
        << err.toStdString();
    double worst = 0, reference = 0;
    for (const auto& row : csvRows(out)) {
        worst = std::max(worst, cell(row, "ros"));
        if (row.at(QStringLiteral("point")) == QLatin1String("ref"))
            reference = cell(row, "ros");
    }
    ASSERT_EQ(w.table->item(3, 0)->text(), QStringLiteral("20 m"));
    EXPECT_EQ(w.table->item(3, 2)->text(), decimalText(reference, 2));
    EXPECT_EQ(w.table->item(3, 4)->text(), decimalText(worst, 2));
    // And at the reference against nec2c on a deck written here and the textbook lines.
    const double branch = form->LongDip->text().toDouble() / 100, line = form->LongEch->text().toDouble() / 100;
    const double vf = form->CbCoefEch->currentText().replace(QLatin1Char(','), QLatin1Char('.')).toDouble();
    const Z zj = textbookInput(handDoublet(branch, 14.15), 450, vf, line, 0.55, 14.15e6);
    const double swr = swr50(textbookInput(zj, 50, 0.66, 20, 2.0, 14.15e6));
    EXPECT_NEAR(w.table->item(3, 2)->text().replace(QLatin1Char(','), QLatin1Char('.')).toDouble(), swr, 0.01 * swr);

    // The export holds every point shown.
    const QString csv = dir.filePath(QStringLiteral("sans-boite.csv"));
    w.exportCsv(csv);
    QFile f(csv);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QList<QByteArray> lines = f.readAll().trimmed().split('\n');
    EXPECT_EQ(size_t(lines.size()), w.rows().size() + 1);
    EXPECT_EQ(lines[0], "bande,point,frequence_khz,zb_r,zb_x,z_emetteur_r,z_emetteur_x,ros,pertes_db,nec");

    // The main window's line is the section: it follows, without NEC-2.
    const QString before = w.table->item(3, 2)->text();
    form->LongEch->setText(QStringLiteral("1500"));
    QCoreApplication::processEvents();
    EXPECT_FALSE(w.busy());
    EXPECT_NE(w.table->item(3, 2)->text(), before);
    EXPECT_TRUE(w.sectionLabel->text().contains(decimalText(15, 2))) << w.sectionLabel->text().toStdString();
}

TEST_F(NoTunerWindowTest, BadInputIsNamedAndNeverSaved)
{
    NoTunerWindow& w = openWindow();
    typeText(w.targetEdit, QStringLiteral("1.5"));
    settle(w);
    EXPECT_TRUE(fileBytes(QStringLiteral("Quor-sans-boite.ini")).contains("ros_cible=1.5"));
    const QByteArray saved = fileBytes(QStringLiteral("Quor-sans-boite.ini"));

    const struct {
        QLineEdit* edit;
        const char* text;
        const char* named;
    } cases[] = {
        { w.targetEdit, "1", "ROS visé" },
        { w.targetEdit, "vingt", "ROS visé" },
    };
    for (const auto& c : cases) {
        typeText(c.edit, QString::fromUtf8(c.text));
        EXPECT_TRUE(w.statusLabel->text().contains(QString::fromUtf8(c.named)))
            << c.text << ": " << w.statusLabel->text().toStdString();
        EXPECT_EQ(w.table->rowCount(), 0) << c.text;
        EXPECT_TRUE(w.chart->empty()) << c.text;
        EXPECT_FALSE(w.exportButton->isEnabled()) << c.text;
        EXPECT_FALSE(w.savePending()) << c.text;
        EXPECT_EQ(fileBytes(QStringLiteral("Quor-sans-boite.ini")), saved) << c.text;
        typeText(c.edit, QStringLiteral("1.5"));
        settle(w);
        EXPECT_EQ(w.table->rowCount(), 8) << c.text;
    }

    // The coax is the station's: another one chosen in "Ma station" is
    // computed here, and the window's own file keeps its own keys.
    ChainEditor& chain = *stationWindowOf(*form).chain;
    chain.coaxBox->setCurrentIndex(chain.coaxBox->findData(QStringLiteral("rg58")));
    settle(w);
    EXPECT_TRUE(w.stationChainLabel->text().contains(QStringLiteral("RG-58")))
        << w.stationChainLabel->text().toStdString();
    ASSERT_FALSE(w.rows().empty());
    // 20 m of RG-58 (0.66, 4.6 dB/100 m at 10 MHz) after the junction, by the textbook line.
    size_t checked = 0;
    for (const ChainRow& r : w.rows()) {
        if (!r.possible)
            continue;
        const double swr = swr50(textbookInput(r.at.zj, 50, 0.66, 20, 4.6, r.sample.kHz * 1e3));
        EXPECT_NEAR(r.at.swr, swr, 0.01 * swr) << r.sample.kHz;
        ++checked;
    }
    EXPECT_GE(checked, w.rows().size() - 1) << "every row but one at most has figures to check";
    EXPECT_EQ(fileBytes(QStringLiteral("Quor-sans-boite.ini")), saved);

    // An inverted optimiser range: named, the search cannot start, not saved.
    const QByteArray before = fileBytes(QStringLiteral("Quor-sans-boite.ini"));
    typeText(w.sectionFromEdit, QStringLiteral("2600"));
    EXPECT_TRUE(w.optimiserLabel->text().contains(QStringLiteral("Section"))) << w.optimiserLabel->text().toStdString();
    EXPECT_FALSE(w.optimiseButton->isEnabled());
    // "260" on the way was valid: the save it started writes the ranges the
    // file had, never a half-typed one.
    QTRY_VERIFY_WITH_TIMEOUT(!w.savePending(), 30000);
    EXPECT_EQ(fileBytes(QStringLiteral("Quor-sans-boite.ini")), before);
    EXPECT_EQ(w.table->rowCount(), 8) << "the design shown stays";
}

// Values out of range in the settings file are named when the window opens,
// and the file is left as it is until the user changes something.
TEST_F(NoTunerWindowTest, OutOfRangeSettingsAreNamedAndTheFileKept)
{
    const QByteArray damaged = "ros_cible=500\nz0_coax=5\ncoax=perso\nbranche_de=0\ncoef_coax=0.7\n";
    QFile file(QStringLiteral("Quor-sans-boite.ini"));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(damaged);
    file.close();
    NoTunerWindow& w = openWindow();
    for (const char* key : { "ros_cible", "z0_coax", "branche_de" })
        EXPECT_TRUE(w.noticeLabel->text().contains(QLatin1String(key)))
            << key << ": " << w.noticeLabel->text().toStdString();
    EXPECT_FALSE(w.noticeLabel->text().contains(QLatin1String("coef_coax")));
    EXPECT_EQ(fileBytes(QStringLiteral("Quor-sans-boite.ini")), damaged)
        << "nothing written over the user's file by opening the window";
    w.close();
}

TEST_F(NoTunerWindowTest, OptimiserListsDesignsAndAppliesOne)
{
    NoTunerWindow& w = openWindow();
    // 20 and 17 m alone.
    for (int k : { 1, 2, 3, 6, 7, 8 })
        form->bandBoxes[k]->click();
    typeText(w.branchFromEdit, QStringLiteral("1300"));
    typeText(w.branchToEdit, QStringLiteral("1400"));
    typeText(w.sectionFromEdit, QStringLiteral("800"));
    typeText(w.sectionToEdit, QStringLiteral("1200"));
    typeText(w.z0ListEdit, QStringLiteral("300, 450"));
    settle(w);
    QTest::mouseClick(w.optimiseButton, Qt::LeftButton);
    EXPECT_TRUE(w.optimising());
    QTRY_VERIFY_WITH_TIMEOUT(!w.optimising(), 60000);
    ASSERT_FALSE(w.designs().empty()) << w.optimiserLabel->text().toStdString();
    EXPECT_EQ(w.designTable->rowCount(), int(w.designs().size()));
    for (const Design& d : w.designs()) {
        EXPECT_EQ(d.bandsTotal, 2);
        EXPECT_GE(d.branchCm, 1300);
        EXPECT_LE(d.branchCm, 1400);
    }
    // A click selects a design and changes nothing; a double click (or
    // "Appliquer") puts it in the main window and its Z0 in the section.
    const Design d = w.designs()[1];
    const QString branchBefore = form->LongDip->text(), lineBefore = form->LongEch->text();
    const QPoint second = w.designTable->visualRect(w.designTable->model()->index(1, 0)).center();
    QTest::mouseClick(w.designTable->viewport(), Qt::LeftButton, {}, second);
    EXPECT_EQ(w.designTable->currentRow(), 1);
    EXPECT_EQ(form->LongDip->text(), branchBefore);
    EXPECT_EQ(form->LongEch->text(), lineBefore);
    QTest::mouseDClick(w.designTable->viewport(), Qt::LeftButton, {}, second);
    EXPECT_EQ(form->LongDip->text(), QString::number(d.branchCm));
    EXPECT_EQ(form->LongEch->text(), QString::number(d.sectionCm));
    settle(w);
    // Its Z0 is the station's line from now on.
    QString notice;
    EXPECT_EQ(loadAntennaSettings(QStringLiteral("Quor-antenne.ini"), notice).z0, d.z0);
    EXPECT_TRUE(w.stationChainLabel->text().contains(QStringLiteral("%1 Ω").arg(numberText(d.z0))))
        << w.stationChainLabel->text().toStdString();
    ASSERT_EQ(w.table->rowCount(), 2);
    // The table then shows the design's worst SWR on each band: the same
    // figure, or within the engine's accuracy where the list's was checked at
    // the converged reference and the table's is at 75 segments a wavelength.
    for (int row = 0; row < 2; ++row)
        EXPECT_NEAR(w.table->item(row, 4)->text().replace(QLatin1Char(','), QLatin1Char('.')).toDouble(),
            d.bandSwr[size_t(row)].second, d.converged ? 0.05 * d.bandSwr[size_t(row)].second : 0.006);

    EXPECT_EQ(w.designs().size(), size_t(w.designTable->rowCount())) << "applying a design keeps the list";

    // Another coax in the station: the list no longer says what it would give.
    typeText(stationWindowOf(*form).chain->coaxLengthEdit, QStringLiteral("35"));
    settle(w);
    EXPECT_TRUE(w.designs().empty());
    EXPECT_EQ(w.designTable->rowCount(), 0);
    EXPECT_TRUE(w.optimiserLabel->text().contains(QStringLiteral("relancez")))
        << w.optimiserLabel->text().toStdString();

    // Stopped: nothing goes on, and it can start again.
    typeText(w.branchToEdit, QStringLiteral("2000"));
    QTest::mouseClick(w.optimiseButton, Qt::LeftButton);
    ASSERT_TRUE(w.optimising());
    QTest::mouseClick(w.stopButton, Qt::LeftButton);
    EXPECT_FALSE(w.optimising());
    EXPECT_TRUE(w.optimiseButton->isEnabled());
    EXPECT_TRUE(w.optimiserLabel->text().contains(QStringLiteral("arrêtée")));
}
