// SPDX-License-Identifier: GPL-3.0-or-later
// The NEC-2 engine, its deck and report, the line math, the zone verdict, the
// band edges and the antenna settings file.

#include "bands/delivered_bands.h"
#include "nec/antenna_settings.h"
#include "nec/band_edges.h"
#include "nec/deck.h"
#include "nec/disk_cache.h"
#include "nec/engine.h"
#include "nec/line_math.h"
#include "nec/nec_report.h"
#include "nec/patterns.h"
#include "nec/verdict.h"
#include "toolkit/language.h"

#include "engine_path.h"
#include "file_bytes.h"
#include "hand_deck.h"
#include "textbook_line.h"
#include "wait.h"

#include <QCryptographicHash>
#include <QDateTime>
#include <QDirIterator>
#include <QFile>
#include <QTemporaryDir>
#include <QtConcurrent/QtConcurrentMap>
#include <cmath>
#include <gtest/gtest.h>
#include <map>
#include <numbers>
#include <numeric>
#include <optional>
#include <set>
#include <thread>

namespace {

// Reports recorded from nec2c; the heading of their structure listing, which
// the parser never reads, is left out.
QByteArray recorded(const char* name)
{
    QFile f(QStringLiteral(QUOR_SOURCE_DIR "/tests/data/nec/") + QLatin1String(name));
    EXPECT_TRUE(f.open(QIODevice::ReadOnly)) << name;
    return f.readAll();
}

// The default doublet: 2 x 20.60 m of 2 mm copper, 10 m up.
Antenna defaultAntenna(GroundKind kind)
{
    Antenna a;
    a.ground.kind = kind;
    return a;
}

const std::vector<double> ReferenceMHz = { 3.65, 7.05, 10.12, 14.15, 18.1, 21.2, 24.94, 28.5 };

// The default doublet written out by hand: 2 x 20.6 m of 2 mm copper, 10 m
// up, in 99 segments, fed in the middle, with the ground cards given and the
// request after each reference frequency of the delivered band file.
QByteArray defaultDoubletDeck(const char* groundCards, const char* request)
{
    QByteArray deck = "CM hand\nCE\nGW 1 99 -20.6 0 10 20.6 0 10 0.001\n" + QByteArray(groundCards)
        + "LD 5 1 0 0 5.8E7\nEX 0 1 50 0 1 0\n";
    for (double mhz : ReferenceMHz)
        deck += "FR 0 1 0 0 " + QByteArray::number(mhz) + " 0\n" + request;
    return deck + "EN\n";
}

// nec2c's report of that deck in free space (impedances alone) and over
// average ground (with the pattern on a 2-degree grid over one quadrant),
// run once for every test that reads it.
const QByteArray& freeSpaceReport()
{
    static const QByteArray report = handDeckReport(defaultDoubletDeck("GE 0\n", "XQ\n").constData());
    return report;
}
const QByteArray& averageGroundReport()
{
    static const QByteArray report
        = handDeckReport(defaultDoubletDeck("GE 1\nGN 2 0 0 0 13 0.005\n", "RP 0 46 46 1000 0 0 2 2\n").constData());
    return report;
}

// The feed impedances a report lists, one per ANTENNA INPUT PARAMETERS
// block, read here from the columns of its table (not by the program's reader).
std::vector<std::complex<double>> listedImpedances(const QByteArray& report)
{
    std::vector<std::complex<double>> z;
    const QList<QByteArray> lines = report.split('\n');
    for (qsizetype i = 0; i < lines.size(); ++i) {
        if (!lines[i].contains("ANTENNA INPUT PARAMETERS") || i + 3 >= lines.size())
            continue;
        const QList<QByteArray> cells = lines[i + 3].simplified().split(' ');
        EXPECT_EQ(cells.size(), 11) << lines[i + 3].toStdString();
        if (cells.size() == 11)
            z.emplace_back(cells[6].toDouble(), cells[7].toDouble());
    }
    return z;
}

void expectWithin(std::complex<double> got, std::complex<double> want, double fraction, const std::string& what)
{
    EXPECT_LE(std::abs(got - want), fraction * std::abs(want))
        << what << ": got " << got.real() << (got.imag() < 0 ? " - j" : " + j") << std::abs(got.imag()) << ", want "
        << want.real() << (want.imag() < 0 ? " - j" : " + j") << std::abs(want.imag());
}

QString fakeEngine(const QTemporaryDir& dir, const QByteArray& body) { return standInEngine(dir, body); }

} // namespace

TEST(LineMath, ClosedForms)
{
    const double f = 14.0;
    const double vf = 0.92;
    const double wavelength = LightSpeed * vf / (f * 1e6);
    const std::complex<double> zb(60, -250);
    const double z0 = 450;

    Line half { z0, vf, wavelength / 2, 0 };
    expectWithin(lineEnd(half, zb, f).zc, zb, 1e-9, "half wave repeats Z_B");
    EXPECT_NEAR(lineEnd(half, zb, f).lossDb, 0, 1e-9);

    Line quarter { z0, vf, wavelength / 4, 0 };
    expectWithin(lineEnd(quarter, zb, f).zc, z0 * z0 / zb, 1e-9, "quarter wave gives Z0^2/Z_B");

    // A matched load: Z0 at C whatever the length, the matched loss itself.
    Line lossy { z0, vf, 37.3, 0.55 };
    const LineEnd matched = lineEnd(lossy, z0, f);
    expectWithin(matched.zc, z0, 1e-9, "matched");
    const double ml = 0.55 * std::sqrt(f / 10) * 37.3 / 100;
    EXPECT_NEAR(matched.lossDb, ml, 1e-9);
    EXPECT_NEAR(matched.swr, 1, 1e-12);

    // Mismatched: loss = 10 log10((a^2 - |G|^2) / (a (1 - |G|^2))), a the
    // matched loss as a power ratio and G the reflection at the load.
    const struct {
        std::complex<double> zb;
        double length, lossDb100m, freq;
    } cases[] = { { { 60, -250 }, 18, 0.55, 14 }, { { 4400, -2300 }, 25, 1.2, 7.05 }, { { 12, 30 }, 60, 3, 28.5 } };
    for (const auto& c : cases) {
        const Line l { z0, vf, c.length, c.lossDb100m };
        const LineEnd e = lineEnd(l, c.zb, c.freq);
        const double matched = textbookMatchedLossDb(c.lossDb100m, c.length, c.freq * 1e6);
        EXPECT_NEAR(e.lossDb, textbookMismatchedLossDb(matched, c.zb, z0), 1e-9) << c.zb.real();
        const double g = std::abs((c.zb - z0) / (c.zb + z0));
        EXPECT_NEAR(e.swr, (1 + g) / (1 - g), 1e-9);
    }
}

TEST(Verdict, ThresholdsInOhms)
{
    EXPECT_NEAR(thresholdOhms(450, 0.8), 337.5, 1e-9);
    EXPECT_NEAR(thresholdOhms(450, 0.6), 600, 1e-9);
    EXPECT_EQ(thresholdOhms(450, 1), 0);
    const ZoneLimits limits;
    const struct {
        double absZ;
        Zone zone;
    } cases[] = { { 0, Zone::Low }, { 337.4, Zone::Low }, { 337.6, Zone::Medium }, { 599.9, Zone::Medium },
        { 600.1, Zone::High } };
    for (const auto& c : cases)
        EXPECT_EQ(zoneOfImpedance(c.absZ, 450, limits), c.zone) << c.absZ;

    // The plot's zone and the impedance zone agree on a lossless line at a
    // current antinode: |Y| = |sin|, |Z| = Z0 |cot| there.
    for (double y : { 0.95, 0.81, 0.79, 0.61, 0.59, 0.2 }) {
        const double absZ = 450 * std::sqrt(1 - y * y) / y;
        EXPECT_EQ(zoneOfImpedance(absZ, 450, limits), zoneOfCurve(y, limits)) << y;
    }

    const Tuning bas { true, false, false }, moy { false, true, false }, para { false, false, true };
    EXPECT_TRUE(tuningSuits(300, 450, limits, bas));
    EXPECT_FALSE(tuningSuits(400, 450, limits, bas));
    EXPECT_TRUE(tuningSuits(400, 450, limits, moy));
    EXPECT_TRUE(tuningSuits(1, 450, limits, para)) << "Lim_Haut 1: every impedance";
    const ZoneLimits high { 0.8, 0.6, 0.3 };
    EXPECT_FALSE(tuningSuits(1000, 450, high, para));
    EXPECT_TRUE(tuningSuits(1500, 450, high, para));
}

TEST(NecReport, ReadsRecordedReports)
{
    // The recorded report is nec2c's of the default doublet over average
    // ground, impedances alone: what the deck gives when run now.
    const std::vector<std::complex<double>> listed = listedImpedances(averageGroundReport());
    ASSERT_EQ(listed.size(), 8u);
    EXPECT_EQ(listedImpedances(recorded("default_average_ground.out")), listed);
    const NecReport ok = parseNecReport(recorded("default_average_ground.out"));
    ASSERT_EQ(ok.points.size(), 8u);
    EXPECT_TRUE(ok.error.isEmpty());
    for (size_t i = 0; i < 8; ++i) {
        EXPECT_NEAR(ok.points[i].freqMHz, ReferenceMHz[i], 1e-9);
        expectWithin(ok.points[i].z, listed[i], 1e-6, "recorded row");
    }
    const struct {
        const char* file;
        const char* error;
    } failures[] = { { "geometry_error.out", "GEOMETRY DATA CARD ERROR" },
        { "no_segment_error.out", "NO SEGMENT HAS AN ITAG OF 1" } };
    for (const auto& c : failures) {
        const NecReport r = parseNecReport(recorded(c.file));
        EXPECT_TRUE(r.points.empty()) << c.file;
        EXPECT_TRUE(r.error.contains(QLatin1String(c.error))) << c.file << ": " << r.error.toStdString();
    }
    // A report cut inside a block, or no report at all.
    QByteArray cut = recorded("default_average_ground.out");
    cut.truncate(cut.indexOf("ANTENNA INPUT PARAMETERS") + 30);
    EXPECT_TRUE(parseNecReport(cut).points.empty());
    EXPECT_TRUE(parseNecReport("garbage\nFREQUENCY : x MHz\n").points.empty());
}

TEST(Deck, CLocaleNumbersOddSegmentsAndEnd)
{
    Antenna a = defaultAntenna(GroundKind::Real);
    a.diameterMm = 2.5;
    const QString deck = impedanceDeck(a, { 3.65, 28.5 });
    EXPECT_TRUE(deck.endsWith(QLatin1String("EN\n")));
    // One structure per frequency, each segmented for its own wavelength:
    // 41.2 m is 0.50 wavelength at 3.65 MHz (38 segments of 75 a wavelength,
    // 39 to be odd) and 3.92 at 28.5 MHz (294, 295).
    EXPECT_TRUE(deck.contains(QLatin1String("GW 1 39 -20.6 0 10 20.6 0 10 0.00125\n"))) << deck.toStdString();
    EXPECT_TRUE(deck.contains(QLatin1String("EX 0 1 20 0 1 0\nFR 0 1 0 0 3.65 0\nXQ\nNX\n")));
    EXPECT_TRUE(deck.contains(QLatin1String("GW 1 295 -20.6 0 10 20.6 0 10 0.00125\n")));
    EXPECT_TRUE(deck.contains(QLatin1String("EX 0 1 148 0 1 0\nFR 0 1 0 0 28.5 0\nXQ\nEN\n")));
    EXPECT_TRUE(deck.contains(QLatin1String("GN 2 0 0 0 13 0.005\n")));
    EXPECT_TRUE(impedanceDeck(a, { 3.65 }, DefaultSegmentsPerWavelength, GroundModel::ReflectionCoefficient)
                    .contains(QLatin1String("GN 0 0 0 0 13 0.005\n")));
    EXPECT_FALSE(deck.contains(QLatin1Char(','))) << "no decimal commas whatever the locale";
    // A frequency's structure is the same whatever else the deck holds.
    const QString alone = impedanceDeck(a, { 28.5 });
    EXPECT_TRUE(deck.endsWith(alone.mid(alone.indexOf(QLatin1String("GW"))))) << alone.toStdString();

    // lambda / 75 at the frequency or finer, odd.
    for (double f : { 1.8, 7.0, 29.7, 52.0 }) {
        const int n = segmentCount(a, f);
        EXPECT_EQ(n % 2, 1) << f;
        EXPECT_LE(2 * a.branchM / n, LightSpeed / (f * 1e6) / 75 + 1e-12) << f;
        EXPECT_GT(2 * a.branchM / (n - 2), LightSpeed / (f * 1e6) / 75) << f << ": not needlessly fine";
    }
    a.branchM = 500;
    EXPECT_NO_THROW(impedanceDeck(a, { 7.0 }));
    try {
        impedanceDeck(a, { 7.0, 29.7 });
        ADD_FAILURE() << "more than 2000 segments at 29.7 MHz";
    } catch (const QuorError& e) {
        EXPECT_TRUE(e.text.contains(QStringLiteral("29,700 MHz")) || e.text.contains(QStringLiteral("29.700 MHz")))
            << e.text.toStdString();
    }
}

TEST(Antenna, FieldsOutOfRangeAreNamed)
{
    const struct {
        const char* what;
        Antenna antenna;
        Line line;
        const char* word;
    } cases[] = {
        { "height 0", { 20.6, 0, 2, WireMaterial::Copper, {} }, {}, "hauteur" },
        { "height 301", { 20.6, 301, 2, WireMaterial::Copper, {} }, {}, "hauteur" },
        { "diameter 0", { 20.6, 10, 0, WireMaterial::Copper, {} }, {}, "diamètre" },
        { "diameter of the branch", { 0.002, 10, 2, WireMaterial::Copper, {} }, {}, "diamètre" },
        { "z0 40", {}, { 40, 0.92, 18, 0.55 }, "Z0" },
        { "z0 1300", {}, { 1300, 0.92, 18, 0.55 }, "Z0" },
        { "loss -1", {}, { 450, 0.92, 18, -1 }, "pertes" },
        { "loss 21", {}, { 450, 0.92, 18, 21 }, "pertes" },
        { "factor 0", {}, { 450, 0, 18, 0.55 }, "vélocité" },
        { "ground epsr 0", { 20.6, 10, 2, WireMaterial::Copper, { GroundKind::Real, 0, 0.005 } }, {}, "permittivité" },
    };
    for (const auto& c : cases) {
        try {
            checkAntenna(c.antenna);
            checkLine(c.line);
            ADD_FAILURE() << c.what << " was accepted";
        } catch (const QuorError& e) {
            EXPECT_TRUE(e.text.contains(QString::fromUtf8(c.word), Qt::CaseInsensitive))
                << c.what << ": " << e.text.toStdString();
        }
    }
}

TEST(Engine, DefaultAntennaMatchesAHandWrittenDeck)
{
    // The low-impedance bands: within 2 % of the hand-written deck's 99
    // segments, which are fine there; the second time from the cache.
    ASSERT_TRUE(engineAvailable()) << "nec2c is installed by scripts/setup.sh";
    clearEngineCache();
    const std::vector<double> low = { 3.65, 18.1, 24.94 };
    const std::vector<std::complex<double>> hand = listedImpedances(freeSpaceReport());
    ASSERT_EQ(hand.size(), 8u);
    const std::complex<double> freeSpace[] = { hand[0], hand[4], hand[6] };
    const auto z = feedImpedances(defaultAntenna(GroundKind::FreeSpace), low);
    ASSERT_EQ(z.size(), low.size());
    for (size_t i = 0; i < z.size(); ++i) {
        EXPECT_EQ(z[i].status, ResultStatus::Exact);
        EXPECT_EQ(z[i].freqMHz, low[i]);
        expectWithin(z[i].z, freeSpace[i], 0.02, std::to_string(low[i]));
    }
    EngineOptions none;
    none.program = QStringLiteral("/nonexistent/nec2c");
    const auto again = feedImpedances(defaultAntenna(GroundKind::FreeSpace), low, none);
    for (size_t i = 0; i < z.size(); ++i)
        EXPECT_EQ(again[i].z, z[i].z);
}

namespace {

// The impedances of a deck written here by hand, run through nec2c directly.
std::vector<std::complex<double>> byHand(const char* deck)
{
    std::vector<std::complex<double>> z;
    for (const FeedPoint& f : parseNecReport(handDeckReport(deck)).points)
        z.push_back(f.z);
    return z;
}

// Within 2 % below 300 ohms; above, within 10 % or 0.03 in reflection
// coefficient against 450 ohms.
bool closeToConverged(std::complex<double> z, std::complex<double> ref)
{
    if (std::abs(ref) < 300)
        return std::abs(z - ref) <= 0.02 * std::abs(ref);
    const auto gamma = [](std::complex<double> v) { return (v - 450.0) / (v + 450.0); };
    return std::abs(z - ref) <= 0.10 * std::abs(ref) || std::abs(gamma(z) - gamma(ref)) <= 0.03;
}

} // namespace

TEST(Engine, AntiresonantBandsAgreeWithFineHandWrittenDecks)
{
    // Decks at 200 segments a wavelength, one structure each, written out here.
    ASSERT_TRUE(engineAvailable());
    const struct {
        const char* what;
        Antenna antenna;
        double mhz;
        const char* deck;
    } cases[] = {
        { "default doublet over average ground, 40 m", { 20.6, 10, 2, WireMaterial::Copper, {} }, 7.05,
            "CM hand\nCE\nGW 1 195 -20.6 0 10 20.6 0 10 0.001\nGE 1\nGN 2 0 0 0 13 0.005\nLD 5 1 0 0 5.8E7\n"
            "EX 0 1 98 0 1 0\nFR 0 1 0 0 7.05 0\nXQ\nEN\n" },
        { "long doublet over poor ground, top of 80 m",
            { 38.15, 8.8, 3.0, WireMaterial::Copper, { GroundKind::Real, 5, 0.001 } }, 3.8,
            "CM hand\nCE\nGW 1 195 -38.15 0 8.8 38.15 0 8.8 0.0015\nGE 1\nGN 2 0 0 0 5 0.001\nLD 5 1 0 0 5.8E7\n"
            "EX 0 1 98 0 1 0\nFR 0 1 0 0 3.8 0\nXQ\nEN\n" },
        { "short doublet in free space, top of 12 m",
            { 12.41, 19.1, 3.9, WireMaterial::Copper, { GroundKind::FreeSpace, 1, 0 } }, 24.99,
            "CM hand\nCE\nGW 1 415 -12.41 0 0 12.41 0 0 0.00195\nGE 0\nLD 5 1 0 0 5.8E7\n"
            "EX 0 1 208 0 1 0\nFR 0 1 0 0 24.99 0\nXQ\nEN\n" },
    };
    for (const auto& c : cases) {
        const std::vector<std::complex<double>> ref = byHand(c.deck);
        ASSERT_EQ(ref.size(), 1u) << c.what;
        EXPECT_GT(std::abs(ref[0]), 1000) << c.what << ": chosen near antiresonance";
        const std::complex<double> z = feedImpedances(c.antenna, { c.mhz }).at(0).z;
        EXPECT_TRUE(closeToConverged(z, ref[0]))
            << c.what << ": " << z.real() << " " << z.imag() << " against " << ref[0].real() << " " << ref[0].imag();
    }
}

TEST(Engine, SameAnswerWhateverTheOtherFrequencies)
{
    ASSERT_TRUE(engineAvailable());
    const Antenna a { 38.15, 8.8, 3.0, WireMaterial::Copper, { GroundKind::Real, 5, 0.001 } };
    clearEngineCache();
    const std::complex<double> alone = feedImpedances(a, { 3.8 }).at(0).z;
    clearEngineCache();
    const std::vector<double> all = { 3.5, 3.65, 3.8, 7.0, 14.0, 21.45, 29.7 };
    const std::complex<double> among = feedImpedances(a, all).at(2).z;
    EXPECT_EQ(alone, among);
}

TEST(Engine, ImpossibleResultsAreRetriedOrMarked)
{
    ASSERT_TRUE(engineAvailable());
    clearEngineCache();
    // A low wire over good ground: the Sommerfeld ground gives R < 0 on 20 m
    // (-218 ohms), whatever the segments; the reflection-coefficient ground,
    // as a hand-written deck computes it, does not.
    const Antenna low { 37, 5.4, 1.1, WireMaterial::Copper, { GroundKind::Real, 20, 0.03 } };
    const std::vector<std::complex<double>> exact
        = byHand("CM hand\nCE\nGW 1 259 -37 0 5.4 37 0 5.4 0.00055\nGE 1\nGN 2 0 0 0 20 0.03\nLD 5 1 0 0 5.8E7\n"
                 "EX 0 1 130 0 1 0\nFR 0 1 0 0 14 0\nXQ\nEN\n");
    ASSERT_EQ(exact.size(), 1u);
    EXPECT_LT(exact[0].real(), 0) << "the engine's fault this test is about";
    const std::vector<std::complex<double>> approx
        = byHand("CM hand\nCE\nGW 1 259 -37 0 5.4 37 0 5.4 0.00055\nGE 1\nGN 0 0 0 0 20 0.03\nLD 5 1 0 0 5.8E7\n"
                 "EX 0 1 130 0 1 0\nFR 0 1 0 0 14 0\nXQ\nEN\n");
    ASSERT_EQ(approx.size(), 1u);
    const FeedPoint p = feedImpedances(low, { 14.0 }).at(0);
    EXPECT_EQ(p.status, ResultStatus::ApproximateGround);
    EXPECT_TRUE(p.possible());
    expectWithin(p.z, approx[0], 0.02, "reflection-coefficient ground");
    EXPECT_THROW(possibleImpedances({ { 14.0, { -218, 35 }, NAN, ResultStatus::Impossible } }), QuorError);

    // The patterns of the same: a finite maximum from the same retry.
    const std::vector<PatternGrid> grids = radiationPatterns(low, { 14.0 }, 6);
    ASSERT_EQ(grids.size(), 1u);
    EXPECT_EQ(grids[0].status, ResultStatus::ApproximateGround);
    EXPECT_GT(patternPeak(grids[0]).gainDbi, 0);

    // An engine whose every answer is impossible: marked, with its message.
    QTemporaryDir dir;
    EngineOptions o;
    o.program = fakeEngine(dir,
        "printf '  FREQUENCY : 1.4E+01 MHz\\n ANTENNA INPUT PARAMETERS\\n h\\n h\\n"
        "    1    50  1.0 0.0 1.0 0.0 -2.1800E+02 3.5000E+01 0 0 0\\n"
        " EFFICIENCY    =  100.62 Percent\\n' > \"$4\"\n");
    for (GroundKind kind : { GroundKind::FreeSpace, GroundKind::Real }) {
        clearEngineCache();
        const FeedPoint bad = feedImpedances(defaultAntenna(kind), { 14.15 }, o).at(0);
        EXPECT_EQ(bad.status, ResultStatus::Impossible);
        EXPECT_DOUBLE_EQ(bad.z.real(), -218);
    }
    EXPECT_EQ(impossibleResultText(14.15, -218),
        QStringLiteral("NEC-2 donne un résultat impossible à 14,150 MHz (R = −218 Ω) : fil trop près du sol ?"));
    clearEngineCache();
}

TEST(Engine, MoreRadiatedThanFedIsImpossible)
{
    ASSERT_TRUE(engineAvailable());
    clearEngineCache();
    // 2 x 9.30 m of 1.3 mm copper 0.71 m over good ground, 24.89 MHz, by
    // hand: the exact ground radiates a negative power, the approximate one
    // an average gain of 2.114 over the half-space, 105.7 % of the power fed
    // where the wire leaves 82.4 %.
    const char* deck = "CM hand\nCE\nGW 1 117 -9.3 0 0.71 9.3 0 0.71 0.00065\nGE 1\nGN %1 0 0 0 20 0.03\n"
                       "LD 5 1 0 0 5.8E7\nEX 0 1 59 0 1 0\nFR 0 1 0 0 24.89 0\nRP 0 31 31 1001 0 0 3 3\nEN\n";
    double share[2] = { 0, 0 }, left[2] = { 0, 0 };
    for (int ground : { 2, 0 }) {
        const QByteArray report = handDeckReport(QString::fromLatin1(deck).arg(ground).toLatin1().constData());
        const std::vector<PatternGrid> g = parsePatterns(report, 3, false);
        const std::vector<FeedPoint> f = parseNecReport(report).points;
        ASSERT_EQ(g.size(), 1u);
        ASSERT_EQ(f.size(), 1u);
        share[ground / 2] = 100 * g[0].averageGain / 2;
        left[ground / 2] = f[0].efficiencyPct;
    }
    EXPECT_LT(left[1], 0) << "the exact ground's fault";
    EXPECT_GT(share[0], left[0] + 20) << "the approximate ground's fault";
    const Antenna a { 9.3, 0.71, 1.3, WireMaterial::Copper, { GroundKind::Real, 20, 0.03 } };
    const std::vector<PatternGrid> got = radiationPatterns(a, { 24.89 }, 3);
    ASSERT_EQ(got.size(), 1u);
    EXPECT_EQ(got[0].status, ResultStatus::Impossible);
    EXPECT_FALSE(got[0].possible());
    const QString why = impossibleResultText(got[0]);
    EXPECT_TRUE(why.contains(decimalText(share[0], 1) + QStringLiteral(" %"))) << why.toStdString();
    EXPECT_TRUE(why.contains(decimalText(left[0], 1) + QStringLiteral(" %"))) << why.toStdString();

    // The rule itself, on grids made here: half the average gain over a
    // ground, the whole of it in free space, against the budget plus
    // AverageGainTolerancePct.
    PatternGrid g;
    g.budgetEfficiencyPct = 82.37;
    const struct {
        double average;
        bool freeSpace, beyond;
    } rule[] = { { 2.1143, false, true }, { 1.658, false, true }, { 1.657, false, false }, { 0.9, false, false },
        { 0.829, true, true }, { 0.8284, true, false } };
    for (const auto& [average, freeSpace, beyond] : rule) {
        g.averageGain = average;
        g.freeSpace = freeSpace;
        EXPECT_EQ(radiatesMoreThanFed(g), beyond) << average << (freeSpace ? " free space" : " over a ground");
    }
    clearEngineCache();
}

TEST(Engine, LongLowWiresAreCheckedAgainstBothGrounds)
{
    ASSERT_TRUE(engineAvailable());
    clearEngineCache();
    // 2 x 9.30 m, 1.3 mm, over good ground at 24.9 MHz: 1.55 wavelengths,
    // where the engine's exact ground turns to Norton's formulas between the
    // far segments. By hand, it jumps from height to height while the
    // approximate ground does not.
    auto deck = [](double height, int ground, double branch = 9.3, int segments = 117) {
        return QStringLiteral("CM hand\nCE\nGW 1 %1 -%2 0 %3 %2 0 %3 0.00065\nGE 1\nGN %4 0 0 0 20 0.03\n"
                              "LD 5 1 0 0 5.8E7\nEX 0 1 %5 0 1 0\nFR 0 1 0 0 24.9 0\nXQ\nEN\n")
            .arg(segments)
            .arg(branch)
            .arg(height)
            .arg(ground)
            .arg(segments / 2 + 1)
            .toLatin1();
    };
    const std::complex<double> exact15 = byHand(deck(1.5, 2).constData()).at(0);
    const std::complex<double> approx15 = byHand(deck(1.5, 0).constData()).at(0);
    const std::complex<double> approx19 = byHand(deck(1.9, 0).constData()).at(0);
    EXPECT_GT(exact15.real(), 10 * approx15.real()) << "the engine's fault this test is about";
    EXPECT_LT(approx15.real(), approx19.real()) << "smooth: rising with the height";
    Antenna a { 9.3, 1.5, 1.3, WireMaterial::Copper, { GroundKind::Real, 20, 0.03 } };
    EXPECT_TRUE(groundWaveNearSurface(a, 24.9));
    const FeedPoint at15 = feedImpedances(a, { 24.9 }).at(0);
    EXPECT_EQ(at15.status, ResultStatus::ApproximateGround);
    expectWithin(at15.z, approx15, 0.02, "1.5 m");
    a.heightM = 1.9;
    const FeedPoint at19 = feedImpedances(a, { 24.9 }).at(0);
    EXPECT_EQ(at19.status, ResultStatus::ApproximateGround);
    expectWithin(at19.z, approx19, 0.02, "1.9 m");
    // Below a tenth of a wavelength neither ground is to be trusted there.
    a.heightM = 0.9;
    const FeedPoint at09 = feedImpedances(a, { 24.9 }).at(0);
    EXPECT_EQ(at09.status, ResultStatus::Unreliable);
    EXPECT_FALSE(at09.possible());
    EXPECT_TRUE(impossibleResultText(at09).contains(QStringLiteral("fiable")))
        << impossibleResultText(at09).toStdString();
    // A half-wave at the same height spans no wavelength: the exact ground
    // as computed.
    a.branchM = 2.85;
    EXPECT_FALSE(groundWaveNearSurface(a, 24.9));
    const FeedPoint half = feedImpedances(a, { 24.9 }).at(0);
    EXPECT_EQ(half.status, ResultStatus::Exact);
    expectWithin(half.z, byHand(deck(0.9, 2, 2.85, 37).constData()).at(0), 0.02, "half-wave");
    clearEngineCache();
}

TEST(Engine, FailuresAreReportedAndEndTheProcess)
{
    QTemporaryDir dir;
    const Antenna a = defaultAntenna(GroundKind::FreeSpace);
    const struct {
        const char* what;
        QByteArray script; // empty: no program at all
        EngineError::Kind kind;
        const char* text;
    } cases[] = {
        { "missing", {}, EngineError::Kind::Missing, "apt-get install nec2c" },
        { "exit code", "echo 'SEGMENT DATA ERROR' >&2; exit 3\n", EngineError::Kind::Failed, "SEGMENT DATA ERROR" },
        { "error in the report", "printf '  GEOMETRY DATA CARD ERROR' > \"$4\"; exit 255\n", EngineError::Kind::Failed,
            "GEOMETRY DATA CARD ERROR" },
        { "unparsable", "echo nonsense > \"$4\"; exit 0\n", EngineError::Kind::Failed, "illisible" },
        { "no answer", "sleep 30\n", EngineError::Kind::Timeout, "n'a pas avancé" },
    };
    for (const auto& c : cases) {
        clearEngineCache();
        EngineOptions o;
        o.program = c.script.isEmpty() ? dir.filePath(QStringLiteral("absent")) : fakeEngine(dir, c.script);
        o.timeoutMs = 300;
        try {
            feedImpedances(a, { 7.05, 14.15 }, o);
            ADD_FAILURE() << c.what << " gave impedances";
        } catch (const EngineError& e) {
            EXPECT_EQ(e.kind, c.kind) << c.what << ": " << e.text.toStdString();
            EXPECT_TRUE(e.text.contains(QString::fromUtf8(c.text))) << c.what << ": " << e.text.toStdString();
        }
    }
    // A slow engine that keeps writing its report is still working: the
    // time-out counts from its last progress, not from the start. This one
    // writes a line every 10 ms for at least 1.5 s, with a time-out of 1 s:
    // only a pause of most of a second between two lines would stop it.
    clearEngineCache();
    EngineOptions busy;
    busy.timeoutMs = 1000;
    busy.program = fakeEngine(dir,
        "i=0; while [ $i -lt 150 ]; do echo \" working $i\" >> \"$4\"; sleep 0.01; i=$((i + 1)); done\n"
        "grep '^FR' \"$2\" | while read -r fr a b c d mhz rest; do\n"
        "  printf '  FREQUENCY : %s MHz\\n ANTENNA INPUT PARAMETERS\\n h\\n h\\n' \"$mhz\"\n"
        "  printf '    1    50  1.0 0.0 1.0 0.0 5.0000E+01 1.0000E+01 0 0 0\\n'\n"
        "done >> \"$4\"\n");
    const std::vector<FeedPoint> slowButSure = feedImpedances(a, { 7.05 }, busy);
    ASSERT_EQ(slowButSure.size(), 1u);
    EXPECT_EQ(slowButSure[0].z, std::complex<double>(50, 10));
    // A silent one is given up, and the windows are told it is worth running again.
    clearEngineCache();
    EngineOptions silent;
    silent.timeoutMs = 300;
    silent.program = fakeEngine(dir, "sleep 30\n");
    const EngineRun<std::vector<FeedPoint>> run
        = runEngine<std::vector<FeedPoint>>([&] { return feedImpedances(a, { 7.05 }, silent); });
    EXPECT_TRUE(run.timedOut);
    EXPECT_FALSE(run.cancelled);

    // Cancelled while it runs: the engine is stopped and the run says it was
    // cancelled, long before its time-out of a minute.
    clearEngineCache();
    QTemporaryDir slowDir;
    EngineOptions slow;
    slow.program = fakeEngine(slowDir, "exec sleep 60\n");
    slow.timeoutMs = 60000;
    std::atomic<bool> cancel = false;
    std::optional<EngineError::Kind> kind;
    std::thread running([&] {
        try {
            feedImpedances(a, { 7.05 }, slow, &cancel);
        } catch (const EngineError& e) {
            kind = e.kind;
        }
    });
    EXPECT_TRUE(cameWithin(10000, [&] { return !startedEngines(slowDir).isEmpty(); }));
    const QList<qint64> pids = startedEngines(slowDir);
    cancel = true;
    running.join();
    ASSERT_TRUE(kind.has_value()) << "a cancelled run throws";
    EXPECT_EQ(*kind, EngineError::Kind::Cancelled);
    ASSERT_FALSE(pids.isEmpty());
    for (const qint64 pid : pids)
        EXPECT_TRUE(cameWithin(5000, [pid] { return !processRuns(pid); })) << "engine " << pid << " still runs";
}

// Results kept on disk: a new process (the memory cache emptied) gets them
// without running the engine; a damaged one is computed again and said; an
// engine that changed starts afresh; writers at once leave whole files; the
// oldest go first when the folder is full.
TEST(DiskCache, KeptAcrossRunsDamageAndLimits)
{
    clearEngineCache();
    QTemporaryDir dir;
    const QString runs = dir.filePath(QStringLiteral("runs"));
    EngineOptions counting;
    counting.program = fakeEngine(dir, QStringLiteral("echo run >> %1\nexec nec2c \"$@\"\n").arg(runs).toUtf8());
    auto runCount = [&] {
        QFile f(runs);
        return f.open(QIODevice::ReadOnly) ? f.readAll().count('\n') : 0;
    };
    const Antenna a = defaultAntenna(GroundKind::FreeSpace);
    // A frequency the report prints rounded (14.005) is found again too.
    const std::vector<double> mhz = { 7.05, 14.00546875 };
    const std::vector<FeedPoint> first = feedImpedances(a, mhz, counting);
    const qsizetype afterFirst = runCount();
    ASSERT_GE(afterFirst, 1);
    const std::vector<PatternGrid> pattern = radiationPatterns(a, { 14.00546875 }, 10, counting);
    const qsizetype afterPattern = runCount();

    clearEngineMemoryCache(); // as a second start of the program
    const std::vector<FeedPoint> again = feedImpedances(a, mhz, counting);
    const std::vector<PatternGrid> patternAgain = radiationPatterns(a, { 14.00546875 }, 10, counting);
    EXPECT_EQ(runCount(), afterPattern) << "answered from the disk";
    for (size_t i = 0; i < mhz.size(); ++i) {
        EXPECT_EQ(again[i].z, first[i].z);
        EXPECT_EQ(again[i].status, first[i].status);
    }
    ASSERT_EQ(patternAgain.size(), 1u);
    EXPECT_EQ(patternAgain[0].gain, pattern[0].gain);
    EXPECT_EQ(patternAgain[0].power, pattern[0].power);
    EXPECT_EQ(patternAgain[0].phiCount, pattern[0].phiCount);
    EXPECT_TRUE(takeDiskCacheNotices().isEmpty());

    // Every entry damaged: each is recomputed, and said.
    QDirIterator it(diskCacheFolder(), { QStringLiteral("*.txt") }, QDir::Files, QDirIterator::Subdirectories);
    int damaged = 0;
    while (it.hasNext()) {
        QFile f(it.next());
        ASSERT_TRUE(f.open(QIODevice::ReadWrite));
        const QByteArray text = f.readAll();
        f.seek(text.size() / 2);
        f.write("#");
        ++damaged;
    }
    EXPECT_EQ(damaged, 3);
    clearEngineMemoryCache();
    const std::vector<FeedPoint> recomputed = feedImpedances(a, mhz, counting);
    EXPECT_GT(runCount(), afterPattern);
    EXPECT_EQ(recomputed[1].z, first[1].z);
    const QStringList notices = takeDiskCacheNotices();
    ASSERT_FALSE(notices.isEmpty());
    EXPECT_TRUE(notices.first().contains(QStringLiteral("abîmé"))) << notices.first().toStdString();

    // Another engine (here the same script, changed): its own results.
    QFile script(counting.program);
    ASSERT_TRUE(script.open(QIODevice::Append));
    script.write("# upgraded\n");
    script.close();
    clearEngineMemoryCache();
    const qsizetype beforeUpgrade = runCount();
    feedImpedances(a, mhz, counting);
    EXPECT_GT(runCount(), beforeUpgrade);

    // Writers at once, on the same keys: every entry read back whole.
    FeedPoint p { 14.15, { 73.1, 42.5 }, 98.7, ResultStatus::Exact };
    std::vector<int> keys(40);
    std::iota(keys.begin(), keys.end(), 0);
    QtConcurrent::blockingMap(keys, [&](int k) {
        for (int n = 0; n < 5; ++n)
            keepFeed(QStringLiteral("same key %1").arg(k % 4), p);
    });
    for (int k = 0; k < 4; ++k) {
        const std::optional<FeedPoint> back = cachedFeed(QStringLiteral("same key %1").arg(k), p.freqMHz);
        ASSERT_TRUE(back.has_value()) << k;
        EXPECT_EQ(back->z, p.z);
        EXPECT_EQ(back->efficiencyPct, p.efficiencyPct);
    }
    EXPECT_TRUE(takeDiskCacheNotices().isEmpty());

    // Full: the oldest go first.
    clearDiskCache();
    std::set<QString> seen;
    qint64 entryBytes = 0;
    const QDateTime start = QDateTime::currentDateTime().addDays(-1);
    for (int k = 0; k < 20; ++k) {
        keepFeed(QStringLiteral("entry %1").arg(k), p);
        QDirIterator files(diskCacheFolder(), { QStringLiteral("*.txt") }, QDir::Files, QDirIterator::Subdirectories);
        while (files.hasNext()) {
            const QString path = files.next();
            if (seen.insert(path).second) {
                QFile f(path);
                entryBytes = f.size();
                ASSERT_TRUE(f.open(QIODevice::ReadWrite));
                ASSERT_TRUE(f.setFileTime(start.addSecs(k), QFileDevice::FileModificationTime));
            }
        }
    }
    ASSERT_EQ(seen.size(), 20u);
    trimDiskCache(10 * entryBytes);
    EXPECT_FALSE(cachedFeed(QStringLiteral("entry 0"), p.freqMHz).has_value());
    EXPECT_FALSE(cachedFeed(QStringLiteral("entry 12"), p.freqMHz).has_value());
    EXPECT_TRUE(cachedFeed(QStringLiteral("entry 13"), p.freqMHz).has_value()) << "three quarters kept, the newest";
    EXPECT_TRUE(cachedFeed(QStringLiteral("entry 19"), p.freqMHz).has_value());
    clearEngineCache();
}

namespace {

// The kept entries by what their second line names.
std::map<QByteArray, QString> entriesByContent()
{
    std::map<QByteArray, QString> found;
    QDirIterator it(diskCacheFolder(), { QStringLiteral("*.txt") }, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        QFile f(path);
        EXPECT_TRUE(f.open(QIODevice::ReadOnly));
        const QList<QByteArray> lines = f.readAll().split('\n');
        const QList<QByteArray> fields = lines.value(1).split(' ');
        if (fields.size() > 1) // "feed 3.6499999999999999 …": the kind and the frequency to 10 digits
            found[fields[0] + ' ' + QByteArray::number(fields[1].toDouble(), 'g', 10)] = path;
    }
    return found;
}

} // namespace

// An entry is served only for what it names: two entries swapped are both
// computed again, and so is one whose checksum is right but whose result the
// engine's checks refuse or whose frequency is another. Checked against the
// hand-written deck run through nec2c at 3.65 and 18.1 MHz.
TEST(DiskCache, EntriesServedOnlyForWhatTheyHold)
{
    clearEngineCache();
    const Antenna a = defaultAntenna(GroundKind::FreeSpace);
    const std::vector<double> mhz = { 3.65, 18.1 };
    const std::vector<std::complex<double>> listed = listedImpedances(freeSpaceReport());
    ASSERT_GE(listed.size(), 5u);
    const std::complex<double> want[] = { listed[0], listed[4] };
    auto expectRight = [&](const std::string& what, int damaged) {
        clearEngineMemoryCache(); // as a second start of the program
        const std::vector<FeedPoint> z = feedImpedances(a, mhz);
        ASSERT_EQ(z.size(), 2u) << what;
        for (size_t i = 0; i < 2; ++i) {
            EXPECT_EQ(z[i].status, ResultStatus::Exact) << what;
            expectWithin(z[i].z, want[i], 0.02, what + " at " + std::to_string(mhz[i]));
        }
        const QStringList notices = takeDiskCacheNotices();
        EXPECT_EQ(notices.size(), damaged) << what;
        EXPECT_TRUE(notices.value(0).contains(QStringLiteral("abîmé"))) << what;
    };
    feedImpedances(a, mhz);
    std::map<QByteArray, QString> entries = entriesByContent();
    const QString low = entries["feed 3.65"], high = entries["feed 18.1"];
    ASSERT_FALSE(low.isEmpty());
    ASSERT_FALSE(high.isEmpty());
    const QByteArray lowBytes = fileBytes(low), highBytes = fileBytes(high);
    writeFile(low, highBytes);
    writeFile(high, lowBytes);
    expectRight("swapped", 2);

    // A result the engine's checks refuse, under a right checksum and key.
    const struct {
        const char* what;
        QByteArray body;
    } forged[] = {
        { "NaN", "feed 3.65 nan 52.0 nan exact\n" },
        { "R below 0", "feed 3.65 -80.7 52.0 nan exact\n" },
        { "a megohm", "feed 3.65 80.7 1e30 nan exact\n" },
        { "above 100 %", "feed 3.65 80.7 52.0 140 exact\n" },
        { "another frequency", "feed 18.1 127.53 15.698 nan exact\n" },
    };
    for (const auto& f : forged) {
        const QByteArray kept = fileBytes(entriesByContent()["feed 3.65"]);
        const QList<QByteArray> head = kept.left(kept.indexOf('\n')).split(' ');
        ASSERT_EQ(head.size(), 4) << "quor-nec 2 CHECKSUM KEY";
        const QByteArray sum = QCryptographicHash::hash(f.body, QCryptographicHash::Sha256).toHex();
        writeFile(entriesByContent()["feed 3.65"], head[0] + ' ' + head[1] + ' ' + sum + ' ' + head[3] + '\n' + f.body);
        expectRight(f.what, 1);
    }
    clearEngineCache();
}

TEST(BandEdges, TableFileAndFrequencies)
{
    const auto& table = deliveredBandEdges();
    ASSERT_EQ(table.size(), 11u);
    const auto m60 = edgesOf(table, 60);
    ASSERT_TRUE(m60);
    EXPECT_EQ(m60->lowKHz, 5351.5);
    EXPECT_EQ(m60->highKHz, 5366.5);

    for (const char* bad : { "20 14350 14000\n", "20 14000\n", "x 1 2\n", "20 0 10\n" }) {
        try {
            readBandEdges(QByteArray("# comment\n\n") + bad);
            ADD_FAILURE() << bad;
        } catch (const QuorError& e) {
            EXPECT_TRUE(e.text.contains(QLatin1String("ligne 3"))) << e.text.toStdString();
        }
    }

    BandRows rows = deliveredBands();
    rows[2][BandMetres] = 41; // a band the table lacks: its reference alone
    std::array<bool, 9> selected {};
    selected[1] = selected[2] = true;
    const auto f = bandFrequencies(rows, selected, table);
    ASSERT_EQ(f.size(), 4u);
    EXPECT_EQ(f[0].kHz, 3500);
    EXPECT_EQ(f[1].kHz, 3650);
    EXPECT_EQ(f[2].kHz, 3800);
    EXPECT_EQ(f[3].band, 2);
    EXPECT_EQ(f[3].point, BandPoint::Reference);
}

TEST(AntennaSettings, RoundTripDefaultsAndDamage)
{
    AntennaSettings s;
    s.heightM = 12.5;
    s.material = WireMaterial::Aluminium;
    s.ground = { GroundKind::Real, 7.5, 0.002 };
    s.z0 = 600;
    QString notice;
    const AntennaSettings back = readAntennaSettings(formatAntennaSettings(s), notice);
    EXPECT_TRUE(notice.isEmpty());
    EXPECT_EQ(back.heightM, 12.5);
    EXPECT_EQ(back.material, WireMaterial::Aluminium);
    EXPECT_EQ(back.ground.epsr, 7.5);
    EXPECT_EQ(back.z0, 600);
    EXPECT_EQ(groundKey(back.ground), QStringLiteral("7.5,0.002"));
    EXPECT_EQ(groundKey(Ground {}), QStringLiteral("moyen"));

    const AntennaSettings damaged = readAntennaSettings("hauteur=abc\nz0=300\nsol=boue\n", notice);
    EXPECT_EQ(damaged.heightM, 10);
    EXPECT_EQ(damaged.z0, 300);
    EXPECT_EQ(damaged.ground.epsr, 13);
    EXPECT_TRUE(notice.contains(QLatin1String("hauteur")) && notice.contains(QLatin1String("sol")))
        << notice.toStdString();

    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("Quor-antenne.ini"));
    notice.clear();
    loadAntennaSettings(path, notice);
    EXPECT_FALSE(notice.isEmpty()) << "missing file: defaults and a notice";
    saveAntennaSettings(path, s);
    notice.clear();
    EXPECT_EQ(loadAntennaSettings(path, notice).lossDb100m, s.lossDb100m);
    EXPECT_TRUE(notice.isEmpty());
}

// The common-mode model's route, earth and output are kept with the
// antenna: only what differs from the defaults in the working folder's file,
// every key in a project; a damaged value keeps its default, named; a file
// read and written back by the antenna settings' own path keeps them.
TEST(AntennaSettings, RouteKeysKeptWhereTheyDiffer)
{
    QString notice;
    AntennaSettings s;
    EXPECT_FALSE(formatAntennaSettings(s).contains("descente")) << "defaults: the file as it always was";
    const QByteArray all = formatAntennaSettings(s, AntennaKeys::All);
    for (const char* key : { "descente=4\n", "pente=45\n", "hauteur_boite=1.5\n", "azimut=0\n", "diametre_ligne=1.6\n",
             "terre=radiaux\n", "fil_terre=3\n", "r_terre=20\n", "sortie=symetrique\n" })
        EXPECT_TRUE(all.contains(key)) << key << all.toStdString();
    s.route.azimuthDeg = -90;
    s.route.earth = StationEarth::Floating;
    s.route.output = TunerOutput::Asymmetric;
    s.route.earthOhms = 35.5;
    const QByteArray text = formatAntennaSettings(s);
    EXPECT_TRUE(text.endsWith("azimut=-90\nterre=flottante\nr_terre=35.5\nsortie=asymetrique\n")) << text.toStdString();
    const AntennaSettings back = readAntennaSettings(text, notice);
    EXPECT_TRUE(notice.isEmpty()) << notice.toStdString();
    EXPECT_EQ(back.route.azimuthDeg, -90);
    EXPECT_EQ(back.route.earth, StationEarth::Floating);
    EXPECT_EQ(back.route.output, TunerOutput::Asymmetric);
    EXPECT_EQ(back.route.earthOhms, 35.5);
    EXPECT_EQ(formatAntennaSettings(back), text);

    // Damaged or out of range: the default, and the key named.
    const struct {
        const char* line;
        const char* key;
    } damaged[] = {
        { "descente=-1", "descente" },
        { "pente=0", "pente" },
        { "hauteur_boite=0.1", "hauteur_boite" },
        { "azimut=181", "azimut" },
        { "diametre_ligne=20", "diametre_ligne" },
        { "terre=piquet", "terre" },
        { "fil_terre=0", "fil_terre" },
        { "r_terre=-5", "r_terre" },
        { "sortie=coaxiale", "sortie" },
    };
    int checked = 0;
    for (const auto& d : damaged) {
        notice.clear();
        const AntennaSettings r = readAntennaSettings(QByteArray("z0=300\n") + d.line + "\n", notice);
        EXPECT_TRUE(notice.contains(QLatin1String(d.key))) << d.line << ": " << notice.toStdString();
        EXPECT_EQ(formatAntennaSettings(r, AntennaKeys::All),
            formatAntennaSettings(AntennaSettings { .z0 = 300 }, AntennaKeys::All))
            << d.line;
        ++checked;
    }
    EXPECT_EQ(checked, 9);

    // Loaded and saved by the path every window takes: nothing lost.
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("Quor-antenne.ini"));
    saveAntennaSettings(path, s);
    notice.clear();
    AntennaSettings loaded = loadAntennaSettings(path, notice);
    loaded.z0 = 600; // a window changes what it shows
    saveAntennaSettings(path, loaded);
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_TRUE(f.readAll().endsWith("azimut=-90\nterre=flottante\nr_terre=35.5\nsortie=asymetrique\n"));
}

TEST(Patterns, DefaultAntennaOverAverageGround)
{
    // Against the hand-written deck on its 2-degree grid: the maximum gain in
    // dBi, its elevation and its azimuth from the wire's axis, the maximum
    // taken by |E_theta|^2 + |E_phi|^2 (the printed gains tie on broad lobes).
    ASSERT_TRUE(engineAvailable());
    const std::vector<PatternGrid> hand = parsePatterns(averageGroundReport(), 2, false);
    ASSERT_EQ(hand.size(), 8u);
    const auto grids = radiationPatterns(defaultAntenna(GroundKind::Real), ReferenceMHz, 2);
    ASSERT_EQ(grids.size(), 8u);
    double twentyAzimuth = 0;
    for (size_t i = 0; i < 8; ++i) {
        const PatternGrid& h = hand[i];
        ASSERT_EQ(h.power.size(), h.gain.size());
        const size_t top = size_t(std::max_element(h.power.begin(), h.power.end()) - h.power.begin());
        const double elevation = 90 - 2.0 * double(top / size_t(h.phiCount));
        const double azimuth = 2.0 * double(top % size_t(h.phiCount));
        const PatternPeak peak = patternPeak(grids[i]);
        EXPECT_NEAR(peak.gainDbi, h.gain[top], 0.2) << ReferenceMHz[i];
        EXPECT_NEAR(peak.elevationDeg, elevation, 2) << ReferenceMHz[i];
        if (elevation < 90) // straight up, every azimuth is the same
            EXPECT_NEAR(peak.azimuthDeg, azimuth, 2) << ReferenceMHz[i];
        if (i == 3)
            twentyAzimuth = azimuth;
    }
    // 20 m: four lobes off the wire's axis and a null broadside at the take-off angle.
    ASSERT_GT(twentyAzimuth, 20);
    ASSERT_LT(twentyAzimuth, 70);
    const PatternPeak twenty = patternPeak(grids[3]);
    const std::vector<double> cut = azimuthCut(grids[3], twenty.theta);
    ASSERT_EQ(cut.size(), 180u);
    for (double az : { twentyAzimuth, 180 - twentyAzimuth, 180 + twentyAzimuth, 360 - twentyAzimuth })
        EXPECT_NEAR(cut[size_t(std::lround(az / 2))], twenty.gainDbi, 0.3) << az;
    EXPECT_LT(cut[45], twenty.gainDbi - 6) << "broadside";
}

TEST(Patterns, HalfWaveDipoleInFreeSpace)
{
    // 2 x 5.1 m at 14.15 MHz, 1 mm radius, lossless: 2.1 dBi broadside, no field off the ends.
    Antenna dipole;
    dipole.branchM = 5.1;
    dipole.material = WireMaterial::Perfect;
    dipole.ground.kind = GroundKind::FreeSpace;
    const auto grids = radiationPatterns(dipole, { 14.15 }, 2);
    ASSERT_EQ(grids.size(), 1u);
    const PatternGrid& g = grids[0];
    EXPECT_EQ(g.thetaCount, 91) << "free space: zenith to nadir";
    const PatternPeak peak = patternPeak(g);
    EXPECT_NEAR(peak.gainDbi, 2.1, 0.1);
    EXPECT_NEAR(peak.azimuthDeg, 90, 1e-9);
    EXPECT_NEAR(peak.elevationDeg, 0, 1e-9) << "in the plane of the wire";
    const std::vector<double> plane = azimuthCut(g, 45);
    EXPECT_LT(plane[0], -30) << "off the end";
    EXPECT_LT(plane[90], -30) << "off the other end";
    EXPECT_NEAR(plane[45], 2.1, 0.1);
    // The vertical plane broadside is a circle: 2.1 dBi all round.
    const std::vector<double> broadside = elevationCut(g, 90);
    ASSERT_EQ(broadside.size(), 180u) << "all round, every 2 degrees";
    for (double v : broadside)
        EXPECT_NEAR(v, 2.1, 0.1);
}

TEST(Patterns, MaximumRefinedToAFineGrid)
{
    // The maximum read from the 2-degree grid is within 0.05 dB of the
    // highest gain nec2c prints on a 0.5-degree grid around the lobe, for the
    // same wire written out here: the default doublet in segments of a 75th
    // of a wavelength (73, 147 and 295, odd), each window 8 degrees square.
    ASSERT_TRUE(engineAvailable());
    const struct {
        double mhz;
        int segments;
        double theta, phi; // the window's first corner, degrees
    } cases[] = { { 7.05, 73, 18, 86 }, { 14.15, 147, 57, 48 }, { 28.5, 295, 72, 32 } };
    QByteArray deck;
    for (const auto& c : cases) {
        if (!deck.isEmpty())
            deck += "NX\n";
        deck += QStringLiteral(
            "CM hand\nCE\nGW 1 %1 -20.6 0 10 20.6 0 10 0.001\nGE 1\nGN 2 0 0 0 13 0.005\nLD 5 1 0 0 5.8E7\n"
            "EX 0 1 %2 0 1 0\nFR 0 1 0 0 %3 0\nRP 0 17 17 1000 %4 %5 0.5 0.5\n")
                    .arg(c.segments)
                    .arg(c.segments / 2 + 1)
                    .arg(c.mhz)
                    .arg(c.theta)
                    .arg(c.phi)
                    .toLatin1();
    }
    const QString report = QString::fromLatin1(handDeckReport((deck + "EN\n").constData()));
    // Each window's highest printed total gain, read from its rows.
    std::vector<double> best;
    for (const QString& block : report.split(QStringLiteral("RADIATION PATTERNS")).mid(1)) {
        double top = NoGain;
        int rows = 0;
        for (const QString& line : block.split(QLatin1Char('\n'))) {
            const QStringList f = line.simplified().split(QLatin1Char(' '));
            bool theta = false, phi = false, total = false;
            if (f.size() < 5)
                continue;
            f[0].toDouble(&theta);
            f[1].toDouble(&phi);
            const double g = f[4].toDouble(&total);
            if (theta && phi && total) {
                top = std::max(top, g);
                if (++rows == 17 * 17)
                    break;
            }
        }
        EXPECT_EQ(rows, 17 * 17);
        best.push_back(top);
    }
    ASSERT_EQ(best.size(), 3u) << report.left(2000).toStdString();
    const std::vector<double> mhz = { 7.05, 14.15, 28.5 };
    const auto coarse = radiationPatterns(defaultAntenna(GroundKind::Real), mhz, 2);
    ASSERT_EQ(coarse.size(), 3u);
    for (size_t i = 0; i < mhz.size(); ++i) {
        const PatternPeak peak = patternPeak(coarse[i]);
        EXPECT_NEAR(peak.gainDbi, best[i], 0.05) << mhz[i];
        // In the window: its lobe, not another.
        EXPECT_NEAR(90 - peak.elevationDeg, cases[i].theta + 4, 4) << mhz[i];
        EXPECT_NEAR(peak.azimuthDeg, cases[i].phi + 4, 4) << mhz[i];
        double onGrid = NoGain;
        for (double g : coarse[i].gain)
            onGrid = std::max(onGrid, g);
        EXPECT_GE(peak.gainDbi, onGrid) << mhz[i];
    }
}

TEST(Patterns, ReportsWithoutEveryPoint)
{
    EXPECT_TRUE(parsePatterns("junk\n", 2, false).empty());
    QByteArray cut = "  FREQUENCY : 7.0E+00 MHz\n RADIATION PATTERNS\n  0.00  0.00  1.0 2.0 3.0\n";
    EXPECT_TRUE(parsePatterns(cut, 2, false).empty());
    EXPECT_THROW(radiationPatterns(defaultAntenna(GroundKind::Real), { 7.05 }, 7), QuorError) << "7 does not divide 90";
}
