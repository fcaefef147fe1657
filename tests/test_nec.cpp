// SPDX-License-Identifier: GPL-3.0-or-later
// The NEC-2 engine, its deck and report, the line math, the zone verdict, the
// band edges and the antenna settings file.

#include "nec/antenna_settings.h"
#include "nec/band_edges.h"
#include "nec/deck.h"
#include "nec/engine.h"
#include "nec/line_math.h"
#include "nec/nec_report.h"
#include "nec/patterns.h"
#include "nec/verdict.h"
#include "bands/delivered_bands.h"

#include <QFile>
#include <QTemporaryDir>
#include <cmath>
#include <gtest/gtest.h>
#include <numbers>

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

const std::vector<double> ReferenceMHz = {3.65, 7.05, 10.12, 14.15, 18.1, 21.2, 24.94, 28.5};

// Recorded from nec2c by hand-written decks: GW 1 99 -20.6 0 10 20.6 0 10 0.001,
// LD 5 1 0 0 5.8E7, EX 0 1 50 0 1 0, one FR and XQ per reference frequency of
// the delivered band file; GE 0 for free space, GE 1 and GN 2 0 0 0 13 0.005
// for average ground.
const std::complex<double> FreeSpace[] = {{80.754, 52.029}, {5415.8, -1555.2}, {91.552, -306.88},
                                          {3915.2, 96.368}, {127.53, 15.698},  {2833.4, 882.01},
                                          {126.09, -161.25}, {2559.3, 682.41}};
const std::complex<double> AverageGround[] = {{60.176, 78.381}, {4399.7, -2306.5}, {106.96, -298.46},
                                              {3449.7, 380.33}, {128.35, 10.190},  {2875.7, 1021.4},
                                              {128.14, -160.39}, {2559.9, 758.33}};

void expectWithin(std::complex<double> got, std::complex<double> want, double fraction, const std::string& what)
{
    EXPECT_LE(std::abs(got - want), fraction * std::abs(want))
        << what << ": got " << got.real() << (got.imag() < 0 ? " - j" : " + j") << std::abs(got.imag()) << ", want "
        << want.real() << (want.imag() < 0 ? " - j" : " + j") << std::abs(want.imag());
}

// A stand-in engine: a shell script in a temporary folder.
QString fakeEngine(const QTemporaryDir& dir, const QByteArray& body)
{
    const QString path = dir.filePath(QStringLiteral("fake-nec2c"));
    QFile f(path);
    EXPECT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("#!/bin/sh\n" + body);
    f.close();
    f.setPermissions(f.permissions() | QFileDevice::ExeOwner);
    return path;
}

} // namespace

TEST(LineMath, ClosedForms)
{
    const double f = 14.0;
    const double vf = 0.92;
    const double wavelength = LightSpeed * vf / (f * 1e6);
    const std::complex<double> zb(60, -250);
    const double z0 = 450;

    Line half{z0, vf, wavelength / 2, 0};
    expectWithin(lineEnd(half, zb, f).zc, zb, 1e-9, "half wave repeats Z_B");
    EXPECT_NEAR(lineEnd(half, zb, f).lossDb, 0, 1e-9);

    Line quarter{z0, vf, wavelength / 4, 0};
    expectWithin(lineEnd(quarter, zb, f).zc, z0 * z0 / zb, 1e-9, "quarter wave gives Z0^2/Z_B");

    // A matched load: Z0 at C whatever the length, the matched loss itself.
    Line lossy{z0, vf, 37.3, 0.55};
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
    } cases[] = {{{60, -250}, 18, 0.55, 14}, {{4400, -2300}, 25, 1.2, 7.05}, {{12, 30}, 60, 3, 28.5}};
    for (const auto& c : cases) {
        const Line l{z0, vf, c.length, c.lossDb100m};
        const LineEnd e = lineEnd(l, c.zb, c.freq);
        const double a = std::pow(10, c.lossDb100m * std::sqrt(c.freq / 10) * c.length / 100 / 10);
        const double g = std::abs((c.zb - z0) / (c.zb + z0));
        EXPECT_NEAR(e.lossDb, 10 * std::log10((a * a - g * g) / (a * (1 - g * g))), 1e-9) << c.zb.real();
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
    } cases[] = {{0, Zone::Low}, {337.4, Zone::Low}, {337.6, Zone::Medium}, {599.9, Zone::Medium}, {600.1, Zone::High}};
    for (const auto& c : cases)
        EXPECT_EQ(zoneOfImpedance(c.absZ, 450, limits), c.zone) << c.absZ;

    // The plot's zone and the impedance zone agree on a lossless line at a
    // current antinode: |Y| = |sin|, |Z| = Z0 |cot| there.
    for (double y : {0.95, 0.81, 0.79, 0.61, 0.59, 0.2}) {
        const double absZ = 450 * std::sqrt(1 - y * y) / y;
        EXPECT_EQ(zoneOfImpedance(absZ, 450, limits), zoneOfCurve(y, limits)) << y;
    }

    const Tuning bas{true, false, false}, moy{false, true, false}, para{false, false, true};
    EXPECT_TRUE(tuningSuits(300, 450, limits, bas));
    EXPECT_FALSE(tuningSuits(400, 450, limits, bas));
    EXPECT_TRUE(tuningSuits(400, 450, limits, moy));
    EXPECT_TRUE(tuningSuits(1, 450, limits, para)) << "Lim_Haut 1: every impedance";
    const ZoneLimits high{0.8, 0.6, 0.3};
    EXPECT_FALSE(tuningSuits(1000, 450, high, para));
    EXPECT_TRUE(tuningSuits(1500, 450, high, para));
}

TEST(NecReport, ReadsRecordedReports)
{
    const NecReport ok = parseNecReport(recorded("default_average_ground.out"));
    ASSERT_EQ(ok.points.size(), 8u);
    EXPECT_TRUE(ok.error.isEmpty());
    for (size_t i = 0; i < 8; ++i) {
        EXPECT_NEAR(ok.points[i].freqMHz, ReferenceMHz[i], 1e-9);
        expectWithin(ok.points[i].z, AverageGround[i], 1e-6, "recorded row");
    }
    const struct {
        const char* file;
        const char* error;
    } failures[] = {{"geometry_error.out", "GEOMETRY DATA CARD ERROR"},
                    {"no_segment_error.out", "NO SEGMENT HAS AN ITAG OF 1"}};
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
    const QString deck = impedanceDeck(a, {3.65, 28.5}, segmentCount(a, 28.5));
    EXPECT_TRUE(deck.endsWith(QLatin1String("EN\n")));
    EXPECT_TRUE(deck.contains(QLatin1String("GW 1 99 -20.6 0 10 20.6 0 10 0.00125\n"))) << deck.toStdString();
    EXPECT_TRUE(deck.contains(QLatin1String("GN 2 0 0 0 13 0.005\n")));
    EXPECT_TRUE(deck.contains(QLatin1String("EX 0 1 50 0 1 0\n")));
    EXPECT_TRUE(deck.contains(QLatin1String("FR 0 1 0 0 3.65 0\nXQ\n")));
    EXPECT_FALSE(deck.contains(QLatin1Char(','))) << "no decimal commas whatever the locale";

    // lambda / 25 at the highest frequency or finer, odd.
    for (double f : {1.8, 7.0, 29.7, 52.0}) {
        const int n = segmentCount(a, f);
        EXPECT_EQ(n % 2, 1) << f;
        EXPECT_LE(2 * a.branchM / n, LightSpeed / (f * 1e6) / 25 + 1e-12) << f;
        EXPECT_GT(2 * a.branchM / (n - 2), LightSpeed / (f * 1e6) / 25) << f << ": not needlessly fine";
    }
    a.branchM = 2000;
    EXPECT_THROW(impedanceDeck(a, {29.7}, segmentCount(a, 29.7)), QuorError) << "more than 5000 segments";
}

TEST(Antenna, FieldsOutOfRangeAreNamed)
{
    const struct {
        const char* what;
        Antenna antenna;
        Line line;
        const char* word;
    } cases[] = {
        {"height 0", {20.6, 0, 2, WireMaterial::Copper, {}}, {}, "hauteur"},
        {"height 301", {20.6, 301, 2, WireMaterial::Copper, {}}, {}, "hauteur"},
        {"diameter 0", {20.6, 10, 0, WireMaterial::Copper, {}}, {}, "diamètre"},
        {"diameter of the branch", {0.002, 10, 2, WireMaterial::Copper, {}}, {}, "diamètre"},
        {"z0 40", {}, {40, 0.92, 18, 0.55}, "Z0"},
        {"z0 1300", {}, {1300, 0.92, 18, 0.55}, "Z0"},
        {"loss -1", {}, {450, 0.92, 18, -1}, "pertes"},
        {"loss 21", {}, {450, 0.92, 18, 21}, "pertes"},
        {"factor 0", {}, {450, 0, 18, 0.55}, "vélocité"},
        {"ground epsr 0", {20.6, 10, 2, WireMaterial::Copper, {GroundKind::Real, 0, 0.005}}, {}, "permittivité"},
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

TEST(Engine, DefaultAntennaMatchesRecordedImpedances)
{
    ASSERT_TRUE(engineAvailable()) << "nec2c is installed by scripts/setup.sh";
    clearEngineCache();
    const struct {
        GroundKind kind;
        const std::complex<double>* golden;
        const char* name;
    } grounds[] = {{GroundKind::FreeSpace, FreeSpace, "free space"}, {GroundKind::Real, AverageGround, "average"}};
    for (const auto& g : grounds) {
        const auto z = feedImpedances(defaultAntenna(g.kind), ReferenceMHz);
        ASSERT_EQ(z.size(), ReferenceMHz.size());
        for (size_t i = 0; i < z.size(); ++i)
            expectWithin(z[i], g.golden[i], 0.01, std::string(g.name) + " " + std::to_string(ReferenceMHz[i]));
        // The second time comes from the cache, with the engine gone.
        EngineOptions none;
        none.program = QStringLiteral("/nonexistent/nec2c");
        EXPECT_EQ(feedImpedances(defaultAntenna(g.kind), ReferenceMHz, none), z);
    }
}

TEST(Engine, SegmentationHasConverged)
{
    // The low-impedance bands move by less than 2 % with three times finer segments.
    ASSERT_TRUE(engineAvailable());
    const Antenna a = defaultAntenna(GroundKind::Real);
    EngineOptions fine;
    fine.segmentsPerWavelength = 75;
    const auto normal = feedImpedances(a, ReferenceMHz);
    const auto finer = feedImpedances(a, ReferenceMHz, fine);
    int lowBands = 0;
    for (size_t i = 0; i < normal.size(); ++i) {
        if (std::abs(normal[i]) > 1000)
            continue; // near an antiresonance the reactance converges slowly, as expected
        ++lowBands;
        expectWithin(normal[i], finer[i], 0.02, std::to_string(ReferenceMHz[i]) + " MHz");
    }
    EXPECT_EQ(lowBands, 4);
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
        {"missing", {}, EngineError::Kind::Missing, "apt-get install nec2c"},
        {"exit code", "echo 'SEGMENT DATA ERROR' >&2; exit 3\n", EngineError::Kind::Failed, "SEGMENT DATA ERROR"},
        {"error in the report", "printf '  GEOMETRY DATA CARD ERROR' > \"$4\"; exit 255\n", EngineError::Kind::Failed,
         "GEOMETRY DATA CARD ERROR"},
        {"unparsable", "echo nonsense > \"$4\"; exit 0\n", EngineError::Kind::Failed, "illisible"},
        {"no answer", "sleep 30\n", EngineError::Kind::Timeout, "n'a pas répondu"},
    };
    for (const auto& c : cases) {
        clearEngineCache();
        EngineOptions o;
        o.program = c.script.isEmpty() ? dir.filePath(QStringLiteral("absent")) : fakeEngine(dir, c.script);
        o.timeoutMs = 300;
        try {
            feedImpedances(a, {7.05, 14.15}, o);
            ADD_FAILURE() << c.what << " gave impedances";
        } catch (const EngineError& e) {
            EXPECT_EQ(e.kind, c.kind) << c.what << ": " << e.text.toStdString();
            EXPECT_TRUE(e.text.contains(QString::fromUtf8(c.text))) << c.what << ": " << e.text.toStdString();
        }
    }
    // Cancelled while it runs.
    clearEngineCache();
    EngineOptions slow;
    slow.program = fakeEngine(dir, "sleep 30\n");
    std::atomic<bool> cancel = true;
    EXPECT_THROW(feedImpedances(a, {7.05}, slow, &cancel), EngineError);
}

TEST(BandEdges, TableFileAndFrequencies)
{
    const auto& table = deliveredBandEdges();
    ASSERT_EQ(table.size(), 11u);
    const auto m60 = edgesOf(table, 60);
    ASSERT_TRUE(m60);
    EXPECT_EQ(m60->lowKHz, 5351.5);
    EXPECT_EQ(m60->highKHz, 5366.5);

    for (const char* bad : {"20 14350 14000\n", "20 14000\n", "x 1 2\n", "20 0 10\n"}) {
        try {
            readBandEdges(QByteArray("# comment\n\n") + bad);
            ADD_FAILURE() << bad;
        } catch (const QuorError& e) {
            EXPECT_TRUE(e.text.contains(QLatin1String("ligne 3"))) << e.text.toStdString();
        }
    }

    BandRows rows = deliveredBands();
    rows[2][BandMetres] = 41; // a band the table lacks: its reference alone
    std::array<bool, 9> selected{};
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
    s.ground = {GroundKind::Real, 7.5, 0.002};
    s.z0 = 600;
    QString notice;
    const AntennaSettings back = readAntennaSettings(formatAntennaSettings(s), notice);
    EXPECT_TRUE(notice.isEmpty());
    EXPECT_EQ(back.heightM, 12.5);
    EXPECT_EQ(back.material, WireMaterial::Aluminium);
    EXPECT_EQ(back.ground.epsr, 7.5);
    EXPECT_EQ(back.z0, 600);
    EXPECT_EQ(groundKey(back.ground), QStringLiteral("7.5,0.002"));
    EXPECT_EQ(groundKey(Ground{}), QStringLiteral("moyen"));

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

TEST(Patterns, DefaultAntennaOverAverageGround)
{
    // Recorded from nec2c on a 1-degree grid (hand-written deck as for the
    // impedances, RP 0 91 91 1000 0 0 1 1 per frequency): maximum gain in dBi,
    // its elevation and its azimuth from the wire's axis, the maximum taken by
    // |E_theta|^2 + |E_phi|^2 (the printed gains tie on broad lobes).
    const struct {
        double mhz, gain, elevation, azimuth;
    } golden[] = {{3.65, 5.87, 90, 0},   {7.05, 7.51, 68, 90},  {10.12, 7.45, 42, 90}, {14.15, 8.18, 29, 52},
                  {18.1, 8.79, 20, 28},  {21.2, 9.77, 19, 41},  {24.94, 8.97, 15, 23}, {28.5, 10.40, 14, 36}};
    ASSERT_TRUE(engineAvailable());
    const auto grids = radiationPatterns(defaultAntenna(GroundKind::Real), ReferenceMHz, 2);
    ASSERT_EQ(grids.size(), 8u);
    for (size_t i = 0; i < 8; ++i) {
        const PatternPeak peak = patternPeak(grids[i]);
        EXPECT_NEAR(peak.gainDbi, golden[i].gain, 0.2) << golden[i].mhz;
        EXPECT_NEAR(peak.elevationDeg, golden[i].elevation, 2) << golden[i].mhz;
        if (golden[i].elevation < 90) // straight up, every azimuth is the same
            EXPECT_NEAR(peak.azimuthDeg, golden[i].azimuth, 2) << golden[i].mhz;
    }
    // 20 m: four lobes off the wire's axis and a null broadside at the take-off angle.
    const PatternPeak twenty = patternPeak(grids[3]);
    const std::vector<double> cut = azimuthCut(grids[3], twenty.theta);
    ASSERT_EQ(cut.size(), 180u);
    for (double az : {51.0, 129.0, 231.0, 309.0})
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
    const auto grids = radiationPatterns(dipole, {14.15}, 2);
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
    for (double v : elevationCut(g, 90))
        EXPECT_NEAR(v, 2.1, 0.1);
}

TEST(Patterns, ReportsWithoutEveryPoint)
{
    EXPECT_TRUE(parsePatterns("junk\n", 2, false).empty());
    QByteArray cut = "  FREQUENCY : 7.0E+00 MHz\n RADIATION PATTERNS\n  0.00  0.00  1.0 2.0 3.0\n";
    EXPECT_TRUE(parsePatterns(cut, 2, false).empty());
    EXPECT_THROW(radiationPatterns(defaultAntenna(GroundKind::Real), {7.05}, 7), QuorError) << "7 does not divide 90";
}
