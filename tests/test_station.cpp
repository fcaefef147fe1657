// SPDX-License-Identifier: GPL-3.0-or-later
// The station from the transceiver to the sky: the chain's coax, tuner,
// balun and ladder line against the textbook line, the antenna's own losses
// against NEC-2 run directly on decks written here, and the ledger adding up.

#include "commonmode/route.h"
#include "nec/engine.h"
#include "nec/patterns.h"
#include "station/feeders.h"
#include "station/ledger.h"
#include "station/station.h"
#include "station/station_settings.h"
#include "station/tuner_table.h"
#include "stationwindow/route_view.h"
#include "stationwindow/station_picture.h"
#include "toolkit/language.h"

#include "csv_rows.h"
#include "hand_deck.h"
#include "run_quor.h"
#include "textbook_line.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QLineF>
#include <QPainter>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <cmath>
#include <functional>
#include <gtest/gtest.h>
#include <numbers>

namespace {

using Z = std::complex<double>;

double rg213MatchedDb(double lengthM, double mhz) { return 2.0 * std::sqrt(mhz / 10) * lengthM / 100; }

double sumDb(const LedgerPoint& p)
{
    double s = 0;
    for (double d : p.db)
        s += d;
    return s;
}
double sumW(const LedgerPoint& p)
{
    double s = 0;
    for (double w : p.watts)
        s += w;
    return s;
}

StationChain station(TunerPlace place, int balun, double coaxM)
{
    StationChain c;
    c.ladder = { 450, 0.92, 18, 0.55 };
    c.place = place;
    c.balun = balun;
    c.balunLossDb = 0.2;
    Line coax;
    EXPECT_TRUE(coaxOfKey(QStringLiteral("rg213"), coax));
    coax.lengthM = coaxM;
    c.coax = coax;
    c.tuner = tunerPreset(QStringLiteral("t"))->parts;
    c.powerW = 100;
    return c;
}

AntennaLosses someAntenna()
{
    AntennaLosses a;
    a.known = true;
    a.wireShare = 0.03;
    a.radiatedShare = 0.58;
    a.groundShare = 0.39;
    a.gainDbi = 6.1;
    a.takeoffDeg = 90;
    return a;
}

} // namespace

// Ladder line, 4:1 balun, 20 m of RG-213, tuner in the shack: the coax is
// loaded by the line's end through the balun, and loses what the textbook says.
TEST(Station, CoaxBetweenBalunAndShackTunerIsTheTextbookLine)
{
    const Z zb { 60, 250 };
    const double mhz = 7.1;
    const StationChain c = station(TunerPlace::Transmitter, 4, 20);
    const LedgerPoint p = stationPoint(c, zb, mhz, someAntenna());
    ASSERT_TRUE(p.matched) << p.reason.toStdString();
    const Z zc = textbookInput(zb, 450, 0.92, 18, 0.55, mhz * 1e6);
    EXPECT_NEAR(p.loss(Stage::Coax), textbookMismatchedLossDb(rg213MatchedDb(20, mhz), zc / 4.0, 50), 1e-9);
    EXPECT_NEAR(p.loss(Stage::Balun), 0.2, 1e-12);
    // The tuner is tuned for what the coax brings to the shack.
    const Z atShack = textbookInput(zc / 4.0, 50, 0.66, 20, 2.0, mhz * 1e6);
    const TunerMatch m = matchLoad(atShack, mhz, c.tuner);
    EXPECT_NEAR(p.loss(Stage::Tuner), m.lossDb(), 1e-9);
    EXPECT_NEAR(p.txSwr, swrAgainst50(m.setting.inputZ), 1e-9);
}

// An automatic tuner at the line end, 30 m of coax back to the shack: the coax
// sees the tuner's input, whose SWR the tuner leaves (up to 1.5).
TEST(Station, CoaxAfterLineEndTunerSeesTheTunersInputSwr)
{
    const Z zb { 2400, -900 };
    const double mhz = 14.2;
    StationChain c = station(TunerPlace::LineEnd, 1, 30);
    c.tuner = tunerPreset(QStringLiteral("l"))->parts;
    const LedgerPoint p = stationPoint(c, zb, mhz, someAntenna());
    ASSERT_TRUE(p.matched) << p.reason.toStdString();
    ASSERT_TRUE(p.match.hasSetting);
    const Z zin = p.match.setting.inputZ;
    EXPECT_NEAR(p.loss(Stage::Coax), textbookMismatchedLossDb(rg213MatchedDb(30, mhz), zin, 50), 1e-9);
    const Z zTx = textbookInput(zin, 50, 0.66, 30, 2.0, mhz * 1e6);
    EXPECT_NEAR(p.txSwr, swrAgainst50(zTx), 1e-9);
    // Without coax the tuner's loss is the tuner window's.
    c.coax.lengthM = 0;
    const Z zc = textbookInput(zb, 450, 0.92, 18, 0.55, mhz * 1e6);
    const TunerRow row = tunerRow(c.ladder, zb, mhz, { c.tuner, 1, 100 });
    const LedgerPoint bare = stationPoint(c, zb, mhz, someAntenna());
    EXPECT_NEAR(bare.loss(Stage::Tuner), row.tunerLossDb(), 1e-9);
    EXPECT_NEAR(bare.loss(Stage::Ladder), row.lineLossDb, 1e-12);
    EXPECT_NEAR(std::abs(row.zc - zc), 0, 1e-6);
}

// Every place of the tuner: the stages add up to the whole, in dB and in W.
TEST(Station, PartsAddUpInDbAndWatts)
{
    const struct {
        TunerPlace place;
        int balun;
        Z zb;
    } cases[] = {
        { TunerPlace::LineEnd, 4, { 80, 120 } }, { TunerPlace::Transmitter, 4, { 80, 120 } },
        { TunerPlace::None, 1, { 450, 0 } }, // matched to the ladder line: SWR 9 at the balun
        { TunerPlace::None, 1, { 52, -5 } }, // through a few centimetres of line
    };
    for (const auto& k : cases) {
        StationChain c = station(k.place, k.balun, 25);
        if (k.place == TunerPlace::None)
            c.ladder.lengthM = 0.05;
        const LedgerPoint p = stationPoint(c, k.zb, 3.7, someAntenna());
        SCOPED_TRACE(tunerPlaceKey(k.place));
        if (k.place == TunerPlace::None && k.zb.real() > 100) {
            EXPECT_FALSE(p.matched);
            continue;
        }
        ASSERT_TRUE(p.matched) << p.reason.toStdString();
        ASSERT_TRUE(p.radiates());
        EXPECT_NEAR(sumDb(p), p.totalDb(), 1e-9);
        EXPECT_NEAR(sumW(p) + p.radiatedW, 100, 1e-9);
        EXPECT_NEAR(p.radiatedPct(), 100 * std::pow(10, -p.totalDb() / 10), 1e-9);
        EXPECT_LT(p.radiatedW, 58);
    }
}

// A tuner that cannot match leaves no radiated figure, and says why.
TEST(Station, NoMatchLeavesNoRadiatedPower)
{
    StationChain c = station(TunerPlace::LineEnd, 1, 10);
    c.tuner = tunerPreset(QStringLiteral("ros3"))->parts;
    const LedgerPoint p = stationPoint(c, { 3000, 2000 }, 7.1, someAntenna());
    EXPECT_FALSE(p.matched);
    EXPECT_FALSE(p.reason.isEmpty());
    EXPECT_FALSE(p.radiates());
    EXPECT_TRUE(std::isnan(p.totalDb()));
    EXPECT_TRUE(std::isnan(p.loss(Stage::Coax))); // the coax's SWR is the tuner's, unknown
    EXPECT_FALSE(std::isnan(p.loss(Stage::Ladder)));
    // No tuner: the transceiver's own takes up to 3.
    c.place = TunerPlace::None;
    const LedgerPoint none = stationPoint(c, { 3000, 2000 }, 7.1, someAntenna());
    EXPECT_FALSE(none.matched);
    EXPECT_TRUE(none.reason.contains(QStringLiteral("3,0")) || none.reason.contains(QStringLiteral("3.0")))
        << none.reason.toStdString();
}

TEST(Station, ChainFieldsAreChecked)
{
    const struct {
        const char* what;
        void (*edit)(StationChain&);
        const char* message;
    } cases[] = {
        { "balun 2", [](StationChain& c) { c.balun = 2; }, "Balun" },
        { "balun loss", [](StationChain& c) { c.balunLossDb = 5; }, "Pertes du balun" },
        { "coax length", [](StationChain& c) { c.coax.lengthM = -1; }, "Longueur du coaxial" },
        { "coax factor", [](StationChain& c) { c.coax.vf = 1.2; }, "Coefficient de vélocité du coaxial" },
        { "power", [](StationChain& c) { c.powerW = 0; }, "La puissance" },
    };
    for (const auto& k : cases) {
        StationChain c = station(TunerPlace::LineEnd, 1, 10);
        k.edit(c);
        try {
            checkStationChain(c);
            ADD_FAILURE() << k.what;
        } catch (const QuorError& e) {
            EXPECT_TRUE(e.text.contains(QString::fromUtf8(k.message))) << k.what << ": " << e.text.toStdString();
        }
    }
}

// The ribbon's loss grows with frequency as its two published figures say:
// its wires' skin-effect loss, 0.94 dB per 100 m at 10 MHz, grows with
// sqrt(f); the catalogue's 1.1 dB per 100 ft at 100 MHz (3.609 dB per 100 m)
// leaves 3.609 - 0.94 sqrt(10) = 0.636 dB there to the dielectric, which
// grows with f: 0.0636 dB at 10 MHz.
TEST(Station, LadderPresetLossGrowth)
{
    const LadderPreset* ribbon = ladderPreset(QStringLiteral("ruban300"));
    ASSERT_TRUE(ribbon);
    const Line line = withLadder({ 450, 0.92, 100, 0.55 }, *ribbon);
    EXPECT_EQ(line.lengthM, 100);
    const double wires = 0.94, catalogue = 1.1 / 30.48 * 100;
    const double dielectric = (catalogue - wires * std::sqrt(10.0)) / 10;
    for (double mhz : { 1.8, 3.65, 10.0, 14.15, 28.5, 50.0, 100.0, 144.0 }) {
        const double published = wires * std::sqrt(mhz / 10) + dielectric * mhz / 10;
        EXPECT_NEAR(matchedLossDb(line, mhz), published, 0.02 * published) << mhz;
    }
}

// Radiation efficiency by the average gain of a flat doublet (2 x 20.6 m of
// 2 mm copper, 10 m up) against nec2c on a 1-degree grid, and its wire loss
// against the power budget of the same deck.
TEST(Station, EfficiencyAgainstNec2OnAFineGrid)
{
    ASSERT_TRUE(engineAvailable());
    const struct {
        const char* what;
        double mhz;
        int segments;
        GroundKind kind;
        double epsr, sigma;
        const char* groundCards;
    } cases[] = {
        { "free space, 80 m", 3.6, 37, GroundKind::FreeSpace, 0, 0, "GE 0\n" },
        { "average ground, 40 m", 7.1, 73, GroundKind::Real, 13, 0.005, "GE 1\nGN 2 0 0 0 13 0.005\n" },
        { "poor ground, 20 m", 14.15, 147, GroundKind::Real, 5, 0.001, "GE 1\nGN 2 0 0 0 5 0.001\n" },
    };
    for (const auto& k : cases) {
        SCOPED_TRACE(k.what);
        const bool free = k.kind == GroundKind::FreeSpace;
        const QByteArray deck = QStringLiteral("CM flat doublet\nCE\nGW 1 %1 -20.6 0 10 20.6 0 10 0.001\n%2"
                                               "LD 5 1 0 0 5.8e7\nEX 0 1 %3 0 1 0\nFR 0 1 0 0 %4 0\n"
                                               "RP 0 %5 91 1001 0 0 1 1\nEN\n")
                                    .arg(k.segments)
                                    .arg(QLatin1String(k.groundCards))
                                    .arg(k.segments / 2 + 1)
                                    .arg(k.mhz)
                                    .arg(free ? 181 : 91)
                                    .toLatin1();
        const QString report = QString::fromLatin1(handDeckReport(deck.constData()));
        const auto average = QRegularExpression(QStringLiteral("AVERAGE POWER GAIN:\\s*(\\S+)")).match(report);
        const double input = inputPowerOf(report.toLatin1());
        const auto structure = QRegularExpression(QStringLiteral("STRUCTURE LOSS\\s*=\\s*(\\S+)")).match(report);
        ASSERT_TRUE(average.hasMatch() && input > 0 && structure.hasMatch());
        // The quadrant stands for the sphere in free space, the half-space over ground.
        const double fineRadiated = average.captured(1).toDouble() * (free ? 1 : 0.5);
        const double wire = structure.captured(1).toDouble() / input;

        Antenna a;
        a.ground.kind = k.kind;
        a.ground.epsr = k.epsr;
        a.ground.sigma = k.sigma;
        const std::vector<PatternGrid> g = radiationPatterns(a, { k.mhz }, LedgerStepDeg);
        ASSERT_EQ(g.size(), 1u);
        const AntennaLosses losses = antennaLosses(g[0], k.kind);
        ASSERT_TRUE(losses.known);
        EXPECT_NEAR(losses.wireShare, wire, 0.001);
        if (free) {
            EXPECT_EQ(losses.groundShare, 0);
            EXPECT_NEAR(losses.radiatedShare, 1 - wire, 0.001);
            EXPECT_NEAR(radiatedShare(g[0]), fineRadiated, 0.005);
        } else {
            EXPECT_NEAR(losses.radiatedShare, fineRadiated, 0.005);
            EXPECT_NEAR(losses.groundShare, 1 - wire - fineRadiated, 0.005);
            EXPECT_GT(losses.groundShare, 0.1);
        }
    }
}

// The ledger over the bands of a real run: one row a point, its CSV columns.
TEST(Station, LedgerCsvFromEngine)
{
    ASSERT_TRUE(engineAvailable());
    Antenna a;
    const std::vector<ChainSample> samples
        = { { 1, BandPoint::Reference, false, 3650 }, { 4, BandPoint::Reference, false, 14175 } };
    BandRows bands {};
    bands[1] = { 0, 3650, 80 };
    bands[4] = { 0, 14175, 20 };
    StationChain c = station(TunerPlace::LineEnd, 1, 0);
    const std::vector<LedgerRow> rows = ledgerRows(c, bands, a.ground.kind, samples, ledgerPatterns(a, samples));
    ASSERT_EQ(rows.size(), 2u);
    const QStringList lines = ledgerCsv(rows).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    ASSERT_EQ(lines.size(), 3);
    EXPECT_EQ(lines[0],
        QStringLiteral("bande,point,frequence_khz,puissance_w,ros_emetteur,accorde,raison,pertes_coax_db,"
                       "pertes_boite_db,pertes_balun_db,pertes_ligne_db,pertes_fil_db,pertes_sol_db,"
                       "pertes_totales_db,puissance_rayonnee_w,rendement_pct,gain_dbi,angle_depart_deg,nec"));
    EXPECT_TRUE(lines[1].startsWith(QStringLiteral("80,ref,3650,100.0,"))) << lines[1].toStdString();
    for (const LedgerRow& r : rows) {
        ASSERT_TRUE(r.at.radiates());
        EXPECT_NEAR(sumDb(r.at), r.at.totalDb(), 1e-9);
        // Over average ground on 80 m at 10 m, a good part goes into the ground.
        if (r.metres == 80)
            EXPECT_GT(r.at.loss(Stage::Ground), 1.5);
        EXPECT_GT(r.at.gainDbi, 0);
    }
}

namespace {

// quor bilan in an empty folder.
using Budget = QuorRun;
Budget bilan(const QStringList& args) { return runQuorInEmptyFolder(QStringList { QStringLiteral("bilan") } + args); }

} // namespace

// The two stations of the guide on 40 and 20 m: a 4:1 balun, 20 m of RG-58 and
// the tuner in the shack against the tuner at the line end.
TEST(BudgetCommand, ShackTunerAgainstLineEndTuner)
{
    const QStringList common = { QStringLiteral("--bandes"), QStringLiteral("40,20") };
    const Budget shack = bilan(common
        + QStringList { QStringLiteral("--position-boite"), QStringLiteral("emetteur"), QStringLiteral("--balun"),
            QStringLiteral("4"), QStringLiteral("--coax"), QStringLiteral("rg58"), QStringLiteral("--longueur-coax"),
            QStringLiteral("20") });
    const Budget lineEnd = bilan(common);
    ASSERT_EQ(shack.code, 0) << shack.err.toStdString();
    ASSERT_EQ(lineEnd.code, 0) << lineEnd.err.toStdString();
    ASSERT_EQ(shack.rows.size(), 6u);
    ASSERT_EQ(lineEnd.rows.size(), 6u);
    for (size_t i = 0; i < shack.rows.size(); ++i) {
        const auto& s = shack.rows[i];
        const auto& l = lineEnd.rows[i];
        ASSERT_EQ(s.at(QStringLiteral("accorde")), QStringLiteral("oui"));
        double sum = 0;
        for (const char* c : { "pertes_coax_db", "pertes_boite_db", "pertes_balun_db", "pertes_ligne_db",
                 "pertes_fil_db", "pertes_sol_db" })
            sum += cell(s, c);
        EXPECT_NEAR(sum, cell(s, "pertes_totales_db"), 0.004);
        EXPECT_NEAR(cell(s, "puissance_rayonnee_w"), 100 * std::pow(10, -cell(s, "pertes_totales_db") / 10), 0.02);
        // The same antenna either way; the shack's coax costs.
        EXPECT_EQ(s.at(QStringLiteral("pertes_sol_db")), l.at(QStringLiteral("pertes_sol_db")));
        EXPECT_GT(cell(s, "pertes_coax_db"), 0.3);
        EXPECT_EQ(cell(l, "pertes_coax_db"), 0);
        EXPECT_LT(cell(s, "puissance_rayonnee_w"), cell(l, "puissance_rayonnee_w"));
    }
}

TEST(BudgetCommand, BadInputNamesTheOptionAndWritesNothing)
{
    const struct {
        QStringList args;
        const char* option;
    } cases[] = {
        { { QStringLiteral("--position-boite"), QStringLiteral("cave") }, "--position-boite" },
        { { QStringLiteral("--boite"), QStringLiteral("aucune"), QStringLiteral("--position-boite"),
              QStringLiteral("ligne") },
            "--position-boite" },
        { { QStringLiteral("--boite"), QStringLiteral("x") }, "--boite" },
        { { QStringLiteral("--balun"), QStringLiteral("2") }, "--balun" },
        { { QStringLiteral("--pertes-balun"), QStringLiteral("-1") }, "--pertes-balun" },
        { { QStringLiteral("--coax"), QStringLiteral("rg1") }, "--coax" },
        { { QStringLiteral("--longueur-coax"), QStringLiteral("-3") }, "--longueur-coax" },
        { { QStringLiteral("--coef-coax"), QStringLiteral("2") }, "--coef-coax" },
        { { QStringLiteral("--pertes-coax"), QStringLiteral("abc") }, "--pertes-coax" },
        { { QStringLiteral("--puissance"), QStringLiteral("0") }, "La puissance" },
        { { QStringLiteral("--type-ligne"), QStringLiteral("coax") }, "--type-ligne" },
    };
    for (const auto& k : cases) {
        const Budget b = bilan(k.args);
        EXPECT_EQ(b.code, 2) << k.args.join(' ').toStdString();
        EXPECT_TRUE(b.out.isEmpty()) << k.args.join(' ').toStdString();
        EXPECT_TRUE(b.err.contains(QLatin1String(k.option))) << b.err.toStdString();
    }
}

// No tuner and a line that brings no band near 50 ohms: no radiated figure.
TEST(BudgetCommand, NoTunerSaysWhyAndLeavesRadiatedEmpty)
{
    const Budget b = bilan({ QStringLiteral("--boite"), QStringLiteral("aucune"), QStringLiteral("--bandes"),
        QStringLiteral("80"), QStringLiteral("--format"), QStringLiteral("csv") });
    ASSERT_EQ(b.code, 0) << b.err.toStdString();
    ASSERT_FALSE(b.rows.empty());
    int refused = 0;
    for (const auto& r : b.rows) {
        if (r.at(QStringLiteral("accorde")) == QLatin1String("oui"))
            continue;
        ++refused;
        EXPECT_TRUE(r.at(QStringLiteral("puissance_rayonnee_w")).isEmpty());
        EXPECT_TRUE(r.at(QStringLiteral("pertes_totales_db")).isEmpty());
        EXPECT_FALSE(r.at(QStringLiteral("raison")).isEmpty());
    }
    EXPECT_GT(refused, 0);
}

// A wire 0.71 m over good ground on 12 m: NEC-2 radiates more than the wire
// leaves (see the engine's tests, against hand-written decks). No ground loss
// of 0 dB, no radiated watts: the reason, and the run says it is incomplete.
TEST(BudgetCommand, AWireOnTheGroundGetsNoRadiatedFigure)
{
    const Budget b = bilan(
        { QStringLiteral("--branche"), QStringLiteral("930"), QStringLiteral("--hauteur"), QStringLiteral("0.71"),
            QStringLiteral("--diametre"), QStringLiteral("1.3"), QStringLiteral("--sol"), QStringLiteral("bon"),
            QStringLiteral("--bandes"), QStringLiteral("12"), QStringLiteral("--boite"), QStringLiteral("l") });
    EXPECT_EQ(b.code, ExitEngineFailed) << b.err.toStdString();
    ASSERT_EQ(b.rows.size(), 3u) << b.out.toStdString();
    for (const auto& r : b.rows) {
        EXPECT_EQ(r.at(QStringLiteral("nec")), QStringLiteral("impossible"));
        // Refused by NEC-2, never offered to the tuner: neither matched nor not.
        EXPECT_TRUE(r.at(QStringLiteral("accorde")).isEmpty());
        EXPECT_TRUE(r.at(QStringLiteral("puissance_rayonnee_w")).isEmpty());
        EXPECT_TRUE(r.at(QStringLiteral("pertes_sol_db")).isEmpty());
        EXPECT_TRUE(r.at(QStringLiteral("raison")).contains(QStringLiteral("que laisse le fil")))
            << r.at(QStringLiteral("raison")).toStdString();
    }
    EXPECT_TRUE(b.err.contains(QStringLiteral("890 MHz"))) << b.err.toStdString();
}

// The station's own file: what it reads and refuses, and, when it is not
// there yet, the station the power budget's file held before it.
TEST(StationFile, ReadsRefusesAndTakesOverTheBudgetsFirstStation)
{
    QString notice;
    const ChainChoice read = readStationSettings(
        "position=emetteur\nbalun=4\nlongueur_coax=20\ncoax=rg58\npuissance=abc\nboite=perso\n", notice);
    EXPECT_EQ(read.place, QStringLiteral("emetteur"));
    EXPECT_EQ(read.balun, 4);
    EXPECT_EQ(read.coaxM, QStringLiteral("20"));
    EXPECT_EQ(read.coax, QStringLiteral("rg58"));
    EXPECT_EQ(read.powerW, QStringLiteral("100")) << "refused: the default";
    EXPECT_EQ(read.tuner, QStringLiteral("mienne")) << "a tuner of no preset is the tuner window's";
    EXPECT_TRUE(notice.contains(QStringLiteral("puissance")) && notice.contains(QStringLiteral("boite")))
        << notice.toStdString();
    notice.clear();
    EXPECT_EQ(readStationSettings(formatStationSettings(read), notice), read);
    EXPECT_TRUE(notice.isEmpty());

    QTemporaryDir dir;
    const QString station = dir.filePath(QStringLiteral("Quor-station.ini"));
    QFile budget(dir.filePath(QStringLiteral("Quor-bilan.ini")));
    ASSERT_TRUE(budget.open(QIODevice::WriteOnly));
    budget.write("a_position=aucune\na_balun=4\na_puissance=400\nb_puissance=10\ncomparer=1\n");
    budget.close();
    const ChainChoice old = loadStationSettings(station, notice);
    EXPECT_EQ(old.place, QStringLiteral("aucune"));
    EXPECT_EQ(old.balun, 4);
    EXPECT_EQ(old.powerW, QStringLiteral("400")) << "station A's, not B's";
    EXPECT_TRUE(notice.isEmpty());
    // Once written, the station's own file is what counts.
    saveStationSettings(station, read);
    EXPECT_EQ(loadStationSettings(station, notice), read);
}

// quor station: the summary line and a group a line, from the working
// folder's files; the default station in the words a radio amateur uses.
TEST(StationCommand, SummaryAndGroupsFromTheFiles)
{
    const QuorRun first = runQuorInEmptyFolder({ QStringLiteral("station") });
    ASSERT_EQ(first.code, 0) << first.err.toStdString();
    const QStringList lines = first.out.trimmed().split(QLatin1Char('\n'));
    ASSERT_EQ(lines.size(), 6) << first.out.toStdString();
    EXPECT_EQ(lines[0],
        QStringLiteral("Doublet 2 × %1 m à 10 m, sol moyen ; ligne 450 Ω de 18 m ; balun 1:1 ; boîte T au bout de "
                       "la ligne ; 100 W")
            .arg(decimalText(20.6, 2)));
    EXPECT_TRUE(lines[4].startsWith(QStringLiteral("Coaxial : aucun")));

    const QuorRun bad
        = runQuorInEmptyFolder({ QStringLiteral("station"), QStringLiteral("--format"), QStringLiteral("csv") });
    EXPECT_EQ(bad.code, 2);
    EXPECT_TRUE(bad.out.isEmpty());
    EXPECT_TRUE(bad.err.contains(QStringLiteral("--format"))) << bad.err.toStdString();
}

// Ma station's side view: after the line, the boxes in the chain's order,
// the balun always drawn, no label under a box nor two boxes on each other.
TEST(StationPicture, ChainInOrderAndNoLabelUnderABox)
{
    const struct {
        TunerPlace place;
        double coaxM;
        const char* boxes;
    } cases[] = {
        { TunerPlace::LineEnd, 20, "balun 4:1,boîte,émetteur" },
        { TunerPlace::Transmitter, 20, "balun 4:1,boîte,émetteur" },
        { TunerPlace::Transmitter, 0, "balun 4:1,boîte,émetteur" },
        { TunerPlace::None, 35, "balun 4:1,émetteur" },
    };
    for (const auto& c : cases) {
        StationPicture s;
        s.shape = doubletShape(Antenna {});
        s.shapeKnown = true;
        s.balun = 4;
        s.place = c.place;
        s.coaxM = c.coaxM;
        // Down 4 m, then at 45° to a tuner at 1.5 m, then level.
        s.route = { { 0, 10 }, { 0, 6 }, { 4.5, 1.5 }, { 11.6, 1.5 } };
        QImage image(560, 230, QImage::Format_RGB32);
        QPainter p(&image);
        const std::vector<PlacedText> placed = drawStationPicture(p, QRectF(image.rect()), s);
        QStringList boxes;
        std::vector<QRectF> boxRects;
        for (const PlacedText& t : placed)
            if (t.box) {
                boxes << t.text;
                boxRects.push_back(t.rect);
            }
        EXPECT_EQ(boxes.join(QLatin1Char(',')), QString::fromUtf8(c.boxes)) << int(c.place);
        for (size_t k = 1; k < boxRects.size(); ++k)
            EXPECT_GT(boxRects[k].left(), boxRects[k - 1].right()) << "left to right, apart: " << int(c.place);
        int labels = 0;
        for (const PlacedText& t : placed) {
            if (t.box)
                continue;
            ++labels;
            for (const QRectF& b : boxRects)
                EXPECT_FALSE(t.rect.intersects(b)) << t.text.toStdString() << " under a box, " << int(c.place);
            EXPECT_TRUE(QRectF(image.rect()).contains(t.rect)) << t.text.toStdString();
        }
        EXPECT_EQ(labels, c.coaxM > 0 ? 3 : 2) << "the height, the line and the coax";
    }
}

// The route drawing's two views agree on left and right: whatever the line's
// azimuth, the tuner stands on the same side of the feed point from the side
// as from above (the doublet, drawn symmetric about the feed, marks it).
TEST(RouteDrawing, SideViewNotMirrored)
{
    for (double azimuth : { 90.0, -90.0, 45.0, 135.0, -135.0 }) {
        CommonModeSettings s;
        s.azimuthDeg = azimuth;
        s.descentM = 2;
        const Antenna a;
        const LineRoute r = lineRoute(a, 14, s);
        const DoubletShape shape = doubletShape(a);
        RouteView view(nullptr);
        view.setRoute(&shape, &r, s);
        QImage image(800, 300, QImage::Format_RGB32);
        QPainter p(&image);
        view.paintTo(p, QRectF(image.rect()));
        p.end();
        // In each half: the middle of the doublet's blue and of the tuner's grey box.
        for (int half = 0; half < 2; ++half) {
            double blueSum = 0, greySum = 0;
            int blue = 0, grey = 0;
            for (int y = 0; y < image.height(); ++y)
                for (int x = half * 400; x < half * 400 + 400; ++x) {
                    const QColor c = image.pixelColor(x, y);
                    if (c == QColor(0x10, 0x30, 0xC0)) {
                        blueSum += x;
                        ++blue;
                    } else if (c == QColor(0x60, 0x60, 0x60)) {
                        greySum += x;
                        ++grey;
                    }
                }
            ASSERT_GT(blue, 0) << azimuth;
            ASSERT_GT(grey, 0) << azimuth;
            // Branch 1 is at -x: an azimuth towards it (0 to 180°) puts the tuner left of the feed.
            const bool tunerLeft = greySum / grey < blueSum / blue;
            EXPECT_EQ(tunerLeft, azimuth > 0) << "azimuth " << azimuth << (half == 0 ? ", side view" : ", top view");
        }
    }
}

// The line as the route drawing paints it: the route by hand (down, down the
// slope to the tuner's height, then level, all along the azimuth), and in
// each view its ends and bends where that geometry puts them, at one scale
// across and up, y up the page; red where it bends.
TEST(RouteDrawing, LineDrawnWhereItsRouteLies)
{
    const struct {
        const char* what;
        double azimuthDeg, descentM, slopeDeg, tunerM, lineM;
    } cases[] = {
        { "away from the doublet, 4 m down then at 45 degrees", 0, 4, 45, 1.5, 18 },
        { "towards branch 1 at 60 degrees, 2 m down then at 60 degrees", 60, 2, 60, 1, 14 },
    };
    int checked = 0;
    for (const auto& c : cases) {
        CommonModeSettings s;
        s.azimuthDeg = c.azimuthDeg;
        s.descentM = c.descentM;
        s.slopeDeg = c.slopeDeg;
        s.tunerHeightM = c.tunerM;
        const Antenna a; // flat, its feed point at 10 m above (0, 0)
        const LineRoute r = lineRoute(a, c.lineM, s);
        const double az = c.azimuthDeg * std::numbers::pi / 180, slope = c.slopeDeg * std::numbers::pi / 180;
        const double top = 10 - c.descentM, slopeM = (top - c.tunerM) / std::sin(slope);
        const double run = slopeM * std::cos(slope), level = c.lineM - c.descentM - slopeM;
        const double ax = -std::sin(az), ay = -std::cos(az); // the azimuth seen from above
        const Point3 want[] = { { 0, 0, 10 }, { 0, 0, top }, { ax * run, ay * run, c.tunerM },
            { ax * (run + level), ay * (run + level), c.tunerM } };
        ASSERT_EQ(r.points.size(), 4u) << c.what;
        for (size_t i = 0; i < 4; ++i) {
            EXPECT_NEAR(r.points[i].x, want[i].x, 1e-9) << c.what << ", point " << i;
            EXPECT_NEAR(r.points[i].y, want[i].y, 1e-9) << c.what << ", point " << i;
            EXPECT_NEAR(r.points[i].z, want[i].z, 1e-9) << c.what << ", point " << i;
        }

        const DoubletShape shape = doubletShape(a);
        RouteView view(nullptr);
        view.setRoute(&shape, &r, s);
        QImage image(800, 300, QImage::Format_RGB32);
        QPainter p(&image);
        view.paintTo(p, QRectF(image.rect()));
        p.end();
        // From the side: the distance along the azimuth, counted the way that
        // keeps branch 1 (at -x) on the left, and the height; from above: x and y.
        const double towards = ax < -1e-9 ? -1 : 1;
        const std::function<QPointF(const Point3&)> views[2] = {
            [&](const Point3& q) { return QPointF(towards * (q.x * ax + q.y * ay), q.z); },
            [](const Point3& q) { return QPointF(q.x, q.y); },
        };
        for (int v = 0; v < 2; ++v) {
            const QPolygonF& drawn = view.paintedLine()[size_t(v)];
            ASSERT_EQ(drawn.size(), 4) << c.what << ", view " << v;
            std::vector<QPointF> plane;
            for (const Point3& q : want)
                plane.push_back(views[v](q));
            const QPointF d = drawn.back() - drawn.front(), g = plane.back() - plane.front();
            const double scale = std::hypot(d.x(), d.y()) / std::hypot(g.x(), g.y());
            EXPECT_GT(scale, 5) << c.what << ", view " << v << ": pixels a metre";
            for (size_t i = 0; i < 4; ++i) {
                const QPointF at = drawn.front()
                    + scale * QPointF(plane[i].x() - plane.front().x(), plane.front().y() - plane[i].y());
                EXPECT_NEAR(drawn[qsizetype(i)].x(), at.x(), 0.01) << c.what << ", view " << v << ", point " << i;
                EXPECT_NEAR(drawn[qsizetype(i)].y(), at.y(), 0.01) << c.what << ", view " << v << ", point " << i;
                EXPECT_TRUE(QRectF(v * 400, 0, 400, 300).contains(drawn[qsizetype(i)])) << c.what << ", view " << v;
            }
            // The bends away from the ends (the feed's ring and the tuner's box lie there).
            for (qsizetype i = 1; i <= 2; ++i) {
                const QPointF b = drawn[i];
                if (QLineF(b, drawn.front()).length() < 6 || QLineF(b, drawn.back()).length() < 6)
                    continue;
                const QColor colour = image.pixelColor(int(std::floor(b.x())), int(std::floor(b.y())));
                EXPECT_TRUE(colour.red() > 140 && colour.green() < 110 && colour.blue() < 110)
                    << c.what << ", view " << v << ", bend " << i << ": " << colour.name().toStdString();
            }
            ++checked;
        }
    }
    EXPECT_EQ(checked, 4) << "two routes, two views";
}
