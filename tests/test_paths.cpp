// SPDX-License-Identifier: GPL-3.0-or-later
// The paths: locators, great circles, the hops' take-off angles and the
// antenna's gain where a path needs it.

#include "hand_deck.h"
#include "nec/engine.h"
#include "paths/geo.h"
#include "paths/hops.h"
#include "paths/path_gain.h"
#include "paths/regions.h"
#include "project/project_file.h"
#include "run_quor.h"
#include "station/station_settings.h"
#include "toolkit/errors.h"
#include "wait.h"
#include "window_fixture.h"

#include <QLabel>
#include <QLineEdit>
#include <QList>
#include <QTest>
#include <cmath>
#include <gtest/gtest.h>
#include <numbers>

namespace {

// Checks the path calculations against figures worked out independently: closed forms for hop
// angles, haversine and cosine-rule versions of distance and bearing, and a hand-written NEC-2
// deck run through the engine for the gain. The helpers below supply the expected values, and the
// tests climb from pure geometry through antenna patterns to the command's CSV and the station
// window. R has to equal the radius used by the tested functions, since distances are compared to
// within 1e-6 km. The tests share no state, but within the station window test each case starts
// from the file left by the one before.
constexpr double R = 6371;
// Degrees times Deg give radians; radians divided by Deg give degrees.
constexpr double Deg = std::numbers::pi / 180;

// Haversine distance and the bearing from the pole triangle's cosine rule,
// worked here apart from the program's atan2 forms.
double haversineKm(GeoPoint a, GeoPoint b)
{
    // The longitude difference needs no wrapping: adding 360 degrees only flips the sign of the
    // half-angle's sine, and the square removes it.
    const double h = std::pow(std::sin((b.latDeg - a.latDeg) * Deg / 2), 2)
        + std::cos(a.latDeg * Deg) * std::cos(b.latDeg * Deg) * std::pow(std::sin((b.lonDeg - a.lonDeg) * Deg / 2), 2);
    // asin gives at most pi / 2 here, so the result is the shorter arc, at most pi * R, about
    // 20015 km.
    return 2 * R * std::asin(std::sqrt(h));
}

double cosineRuleBearing(GeoPoint a, GeoPoint b)
{
    // c is the arc between the points as an angle at the Earth's centre. Below, it is divided by
    // sin(c) and by the cosine of a's latitude, so the two points must differ and a must not be a
    // pole.
    const double c = haversineKm(a, b) / R;
    const double cosB = (std::sin(b.latDeg * Deg) - std::sin(a.latDeg * Deg) * std::cos(c))
        / (std::cos(a.latDeg * Deg) * std::sin(c));
    // Rounding can push the cosine just past 1 for a target due north or south, and acos would
    // then return NaN; the clamp prevents that.
    const double angle = std::acos(std::clamp(cosB, -1.0, 1.0)) / Deg;
    // acos gives only 0 to 180 degrees, so the side comes from the longitude difference, wrapped
    // first. From 170 to -170 the raw difference is -340, which wraps to 20: the target lies east
    // and the angle stands. For a western target it is mirrored to 360 - angle.
    const double east = std::remainder(b.lonDeg - a.lonDeg, 360.0);
    return east >= 0 ? angle : 360 - angle;
}

// The total gain of a one-point RP card's report.
double onePointGain(const QByteArray& report)
{
    const QList<QByteArray> lines = report.split('\n');
    bool inBlock = false;
    for (const QByteArray& line : lines) {
        // Other tables in the report also have rows starting with a number, so nothing is read
        // before this heading.
        if (line.contains("RADIATION PATTERNS")) {
            inBlock = true;
            continue;
        }
        // simplified() collapses runs of spaces, without which split would yield empty fields and
        // shift the column numbers. The column titles under the heading are skipped because their
        // first word is not a number; the first numeric row is the single point asked for, with
        // the total gain as its fifth field.
        const QList<QByteArray> f = line.simplified().split(' ');
        bool ok = false;
        if (inBlock && f.size() >= 5) {
            f[0].toDouble(&ok);
            if (ok)
                return f[4].toDouble();
        }
    }
    // The failure is recorded without stopping the caller, and the NAN makes the caller's
    // comparisons fail as well.
    ADD_FAILURE() << "no pattern in the report";
    return NAN;
}

} // namespace

TEST(Paths, HopAnglesMatchTheClosedForm)
{
    // Worked for 1000 km off 300 km: half the hop spans 1000 / 12742 = 0.0785 rad, and atan(cot
    // 0.0785 - 6371 / 6671 / sin 0.0785) = atan(0.534), or 28.1 degrees.
    const struct {
        double heightKm, hopKm, degrees;
    } cases[] = { { 300, 1000, 28.1 }, { 300, 2000, 11.8 }, { 300, 3000, 4.3 } };
    for (const auto& c : cases)
        EXPECT_NEAR(hopElevationDeg(c.hopKm, c.heightKm), c.degrees, 0.05) << c.hopKm << " km";
    // Elevation 0: the ray grazes the Earth, cos(d / 2R) = R / (R + h).
    for (double h : { 110.0, 250.0, 320.0, 400.0 }) {
        // For example 110 km gives about 2351 km, 250 km about 3513 km and 400 km about 4402 km.
        // These limits decide which modes exist in the tests that follow.
        const double longest = 2 * R * std::acos(R / (R + h));
        EXPECT_NEAR(longestHopKm(h), longest, 1e-6) << h;
        EXPECT_NEAR(hopElevationDeg(longest, h), 0, 1e-6) << h;
    }
    EXPECT_NEAR(longestHopKm(320), 3954, 0.001 * 3954);
}

TEST(Paths, ModesOfAPath)
{
    // 1500 km: one E hop and F hops 1 to 3; 3800 km: too long for E, and too
    // long for one hop off 250 km (its low angle clamps to 0).
    const std::vector<HopMode> near = hopModes(1500, 250, 400);
    // An ASSERT, because the lines below index the vector up to 3.
    ASSERT_EQ(near.size(), 4u);
    EXPECT_EQ(near[0].layer, 'E');
    EXPECT_NEAR(near[0].lowDeg, hopElevationDeg(1500, 110), 1e-9);
    for (int n = 1; n <= 3; ++n) {
        EXPECT_EQ(near[size_t(n)].layer, 'F');
        EXPECT_EQ(near[size_t(n)].hops, n);
        // The path is shared equally between the hops. The low angle comes from the lower layer
        // height and the high angle from the upper one, since a higher layer needs a steeper ray
        // for the same hop.
        EXPECT_NEAR(near[size_t(n)].lowDeg, hopElevationDeg(1500.0 / n, 250), 1e-9);
        EXPECT_NEAR(near[size_t(n)].highDeg, hopElevationDeg(1500.0 / n, 400), 1e-9);
    }
    const std::vector<HopMode> far = hopModes(3800, 250, 400);
    ASSERT_EQ(far.size(), 3u);
    // 3800 km exceeds the 3513 km reach of 250 km but not the 4402 km of 400 km, so one hop stays
    // in the list with a range that starts at the horizon.
    EXPECT_EQ(far[0].hops, 1);
    EXPECT_EQ(far[0].lowDeg, 0);
    EXPECT_GT(far[0].highDeg, 0);
    // Half the circle: the fewest hops off 400 km that reach it.
    const double half = std::numbers::pi * R;
    const std::vector<HopMode> antipode = hopModes(half, 250, 400);
    // In numbers, 20015 / 4402 = 4.55, so 5 hops.
    EXPECT_EQ(antipode.front().hops, int(std::ceil(half / (2 * R * std::acos(R / (R + 400))))));
    // Refused in turn for a lower layer at 100 km, an upper one at 700 km, and a lower layer above
    // the upper one.
    for (const auto& [low, high] : { std::pair { 100.0, 400.0 }, { 250.0, 700.0 }, { 400.0, 250.0 } })
        EXPECT_THROW(hopModes(1000, low, high), QuorError) << low << " " << high;
}

TEST(Paths, LocatorsAndCoordinates)
{
    // Each cell is given by its south-west corner and its size in degrees. In JN18, J is the tenth
    // letter, 9 * 20 - 180 = 0, plus 1 * 2 gives 2 east; N gives 13 * 10 - 90 = 40, plus 8 gives
    // 48 north. A further letter pair splits the square into 24 by 24.
    const struct {
        const char* text;
        double south, west, height, width;
    } cells[] = {
        { "JN18", 48, 2, 1, 2 },
        { "jn18du", 48 + 20.0 / 24, 2 + 3.0 / 12, 1.0 / 24, 1.0 / 12 },
        { "AA00", -90, -180, 1, 2 },
        { "RR99xx", 90 - 1.0 / 24, 180 - 1.0 / 12, 1.0 / 24, 1.0 / 12 },
        { "FN31pr", 41 + 17.0 / 24, -74 + 15.0 / 12, 1.0 / 24, 1.0 / 12 },
    };
    for (const auto& c : cells) {
        LocatorCell cell;
        ASSERT_TRUE(locatorCell(QString::fromLatin1(c.text), cell)) << c.text;
        EXPECT_NEAR(cell.southDeg, c.south, 1e-9) << c.text;
        EXPECT_NEAR(cell.westDeg, c.west, 1e-9) << c.text;
        EXPECT_NEAR(cell.heightDeg, c.height, 1e-9) << c.text;
        EXPECT_NEAR(cell.widthDeg, c.width, 1e-9) << c.text;
        // The round trip starts from the centre, since rounding at a corner could land in the
        // neighbouring cell. The result is cut to the length of the input, so that locators of
        // four and six characters both compare.
        EXPECT_EQ(locatorOf(cell.centre()).left(QString::fromLatin1(c.text).size()).toUpper(),
            QString::fromLatin1(c.text).toUpper());
    }
    // Among these are incomplete pairs, a field letter past R, a subsquare letter past X, letters
    // where digits belong, a third number, and a latitude or longitude out of range.
    for (const char* bad : { "", "JN1", "JN18d", "SN18", "JN18dy", "JNAB", "48.8,2.3,1", "91,0", "0,181", "abc" }) {
        EXPECT_THROW(placeOf(QString::fromLatin1(bad)), QuorError) << bad;
    }
    // A comma may separate the two numbers or serve as the decimal mark; in the second form the
    // semicolon tells the two uses apart.
    for (const char* good : { "48.85,2.35", "48,85;2,35", "48.85 2.35", " 48.85 ; 2.35 " }) {
        const GeoPoint p = placeOf(QString::fromLatin1(good));
        EXPECT_DOUBLE_EQ(p.latDeg, 48.85) << good;
        EXPECT_DOUBLE_EQ(p.lonDeg, 2.35) << good;
    }
}

TEST(Paths, GreatCircles)
{
    // Along the equator and a meridian, by hand; then locators and regions
    // against the haversine and the cosine rule.
    const GreatCircle east = greatCircle({ 0, 0 }, { 0, 90 });
    EXPECT_NEAR(east.distanceKm, std::numbers::pi * R / 2, 1e-6);
    EXPECT_NEAR(east.bearingDeg, 90, 1e-9);
    const GreatCircle north = greatCircle({ 0, 10 }, { 45, 10 });
    EXPECT_NEAR(north.distanceKm, std::numbers::pi * R / 4, 1e-6);
    EXPECT_NEAR(north.bearingDeg, 0, 1e-9);
    const GeoPoint paris = placeOf(QStringLiteral("JN18du"));
    // The targets mix locators, typed coordinates and region keys, one key in capitals to show
    // that the lookup ignores case.
    const GeoPoint targets[] = { placeOf(QStringLiteral("FN31pr")), placeOf(QStringLiteral("PM95")),
        regionOfKey(QStringLiteral("afrique-sud"))->centre(), regionOfKey(QStringLiteral("NOUVELLE-ZELANDE"))->centre(),
        placeOf(QStringLiteral("-33.9,151.2")) };
    for (const GeoPoint& t : targets) {
        const GreatCircle s = greatCircle(paris, t);
        EXPECT_NEAR(s.distanceKm, haversineKm(paris, t), 1e-6) << t.latDeg << " " << t.lonDeg;
        EXPECT_NEAR(s.bearingDeg, cosineRuleBearing(paris, t), 1e-6) << t.latDeg << " " << t.lonDeg;
        // The third argument asks for the long way round: the full circle, about 40030 km, less
        // the short distance, leaving in the opposite direction. The remainder may come out as 180
        // or -180, hence the abs below.
        const GreatCircle l = greatCircle(paris, t, true);
        EXPECT_NEAR(l.distanceKm, 2 * std::numbers::pi * R - haversineKm(paris, t), 1e-6);
        EXPECT_NEAR(std::abs(std::remainder(l.bearingDeg - s.bearingDeg, 360.0)), 180, 1e-9);
    }
    // Two identical points have no bearing, so this is an error rather than a distance of 0.
    EXPECT_THROW(greatCircle(paris, paris), QuorError);
    EXPECT_GE(regions().size(), 35u);
    for (const Region& r : regions()) {
        // Comparing addresses also proves the keys distinct: of two entries sharing a key, the
        // lookup could return only one.
        EXPECT_EQ(regionOfKey(QString::fromLatin1(r.key)), &r);
        EXPECT_TRUE(std::abs(r.latDeg) <= 90 && std::abs(r.lonDeg) <= 180) << r.key;
    }
    EXPECT_EQ(regionOfKey(QStringLiteral("atlantide")), nullptr);
}

TEST(Paths, GainAlongAPathAgreesWithAHandWrittenDeck)
{
    // The default doublet, 2 x 20.6 m of 2 mm copper 10 m over average ground,
    // on 7.1 MHz, its branch 1 (the -x end) towards 30 degrees. By hand: the
    // wire along x, 75 segments, and one RP card at the path's elevation and
    // at the azimuth phi = 30 + 180 - bearing (NEC-2 counts phi from +x
    // towards +y, +y lying 90 degrees clockwise of branch 1 seen from above).
    const double orientation = 30;
    const GeoPoint from = placeOf(QStringLiteral("JN18du"));
    const struct {
        const char* what;
        GeoPoint to;
    } cases[] = { { "1500 km to the south-east, its E hop", { 38.5, 20.0 } },
        { "Japan, the angle of its fewest hops off 400 km", regionOfKey(QStringLiteral("japon"))->centre() } };
    const std::vector<PatternGrid> grids = radiationPatterns(Antenna {}, { 7.1 }, 2);
    ASSERT_EQ(grids.size(), 1u);
    ASSERT_TRUE(grids[0].possible());
    int checked = 0;
    for (const auto& c : cases) {
        const double bearing = cosineRuleBearing(from, c.to), km = haversineKm(from, c.to);
        // fmod keeps the sign of its argument, so 720 is added to keep the result from 0 to 360. A
        // bearing of 30 gives 180, the -x end where branch 1 lies; a bearing of 120 gives 90,
        // broadside.
        const double phi = std::fmod(orientation + 180 - bearing + 720, 360.0);
        const bool eHop = km < 2 * R * std::acos(R / (R + 110));
        // The E layer serves a single hop within its reach of about 2351 km. Otherwise the hops
        // are the fewest that 400 km allows: 9700 km would take ceil(9700 / 4402) = 3.
        const int hops = eHop ? 1 : int(std::ceil(km / (2 * R * std::acos(R / (R + 400)))));
        const double half = km / hops / (2 * R), h = eHop ? 110 : 400;
        // For 1500 km off 110 km, half is 0.1177 rad and the elevation about 4.9 degrees.
        const double elevation = std::atan(1 / std::tan(half) - R / (R + h) / std::sin(half)) / Deg;
        // RP takes theta from the zenith, hence 90 - elevation. The source sits on segment 38, the
        // middle one of 75 with 37 on either side, and GW takes the wire's radius, 0.001 m for 2
        // mm wire.
        const QByteArray deck = QStringLiteral("CM hand\nCE\nGW 1 75 -20.6 0 10 20.6 0 10 0.001\nGE 1\n"
                                               "GN 2 0 0 0 13 0.005\nLD 5 1 0 0 5.8E7\nEX 0 1 38 0 1 0\n"
                                               "FR 0 1 0 0 7.1 0\nRP 0 1 1 1000 %1 %2 0 0\nEN\n")
                                    .arg(90 - elevation, 0, 'f', 4)
                                    .arg(phi, 0, 'f', 4)
                                    .toLatin1();
        const double want = onePointGain(handDeckReport(deck.constData()));
        PathInputs in;
        in.station = from;
        in.orientationDeg = orientation;
        const std::vector<PathBand> rows = pathBands(in, { { QStringLiteral("x"), c.to } }, { { 40, grids[0] } });
        ASSERT_EQ(rows.size(), 1u);
        const PathBand& r = rows[0];
        EXPECT_NEAR(r.phiDeg, phi, 1e-6) << c.what;
        const ModeRow& m = r.modes[0]; // the E hop, else the F mode of fewest hops
        EXPECT_EQ(m.mode.layer, eHop ? 'E' : 'F') << c.what;
        EXPECT_NEAR(m.mode.highDeg, elevation, 1e-6) << c.what;
        // An F mode covers the angles between its two layer heights, so its maximum may exceed the
        // gain at the top angle but not fall short of it, apart from the tolerance.
        EXPECT_GE(m.gain.maxDbi, want - 0.1) << c.what << ": the range holds its top angle";
        EXPECT_NEAR(gainAt(grids[0], r.phiDeg, elevation), want, 0.1) << c.what;
        // The E hop has one layer height, so its range shrinks to one angle and the mean must
        // equal the deck's gain. An F mode's mean runs over other angles too, and is not compared.
        if (eHop)
            EXPECT_NEAR(m.gain.meanDbi, want, 0.1) << c.what;
        ++checked;
    }
    EXPECT_EQ(checked, 2);
}

TEST(Paths, TurningTheDoubletTurnsThePattern)
{
    // A V seen from above has no quadrant symmetry: turned by 90 degrees, every
    // bearing's gain is the one 90 degrees back before.
    Antenna v;
    v.planAngleDeg = 120;
    const std::vector<PatternGrid> grids = radiationPatterns(v, { 14.15 }, 2);
    ASSERT_EQ(grids.size(), 1u);
    // Without mirror symmetry a quarter of the pattern cannot stand for the rest, so the grid must
    // hold the whole circle.
    ASSERT_TRUE(grids[0].fullCircle);
    int checked = 0;
    for (double bearing = 0; bearing < 360; bearing += 15) {
        for (double elevation : { 5.0, 20.0, 45.0 }) {
            // Orientation and bearing both move by 90, so both sides read the same azimuth: 110 +
            // 180 - 90 and 20 + 180 - 0 are both 200. Bearings here run up to 435, which also
            // exercises the wrap past 360.
            const double turned = gainAt(grids[0], patternAzimuthDeg(110, bearing + 90), elevation);
            EXPECT_NEAR(turned, gainAt(grids[0], patternAzimuthDeg(20, bearing), elevation), 1e-9);
            ++checked;
        }
    }
    EXPECT_EQ(checked, 72);
    // Broadside beats the wire's ends: a flat doublet with branch 1 to the
    // north sends more east than north at low angles, and the other way turned.
    const std::vector<PatternGrid> flat = radiationPatterns(Antenna {}, { 7.1 }, 2);
    ASSERT_EQ(flat.size(), 1u);
    // With branch 1 north, east is broadside and north is along the wire; the margin of 3 dB keeps
    // small differences from passing.
    EXPECT_GT(gainAt(flat[0], patternAzimuthDeg(0, 90), 30), gainAt(flat[0], patternAzimuthDeg(0, 0), 30) + 3);
    EXPECT_GT(gainAt(flat[0], patternAzimuthDeg(90, 0), 30), gainAt(flat[0], patternAzimuthDeg(90, 90), 30) + 3);
}

TEST(Paths, CommandLine)
{
    // The French doublet to North America and Japan on 40 and 20 m: one row
    // per band, target and mode, the columns the guide names.
    const QuorRun run = runQuorInEmptyFolder({ QStringLiteral("trajets"), QStringLiteral("--de"),
        QStringLiteral("JN18du"), QStringLiteral("--vers"), QStringLiteral("usa-est,japon,35.7,139.7"),
        QStringLiteral("--bandes"), QStringLiteral("40,20"), QStringLiteral("--orientation"), QStringLiteral("20") });
    ASSERT_EQ(run.code, 0) << run.err.toStdString();
    EXPECT_TRUE(run.out.startsWith(QStringLiteral("cible,bande,frequence_khz,distance_km,azimut_deg,mode,sauts,"
                                                  "angle_min_deg,angle_max_deg,gain_min_dbi,gain_max_dbi,"
                                                  "gain_moyen_dbi,meilleur_angle_deg,gain_meilleur_dbi,nec\n")));
    const GeoPoint from = placeOf(QStringLiteral("JN18du"));
    // Expectations inside a loop pass unnoticed if no row arrives, so the rows are counted and the
    // total is checked afterwards.
    int checked = 0;
    for (const auto& row : run.rows) {
        const QString target = row.at(QStringLiteral("cible"));
        const GeoPoint to
            = target == QLatin1String("35.7,139.7") ? GeoPoint { 35.7, 139.7 } : regionOfKey(target)->centre();
        EXPECT_NEAR(row.at(QStringLiteral("distance_km")).toDouble(), haversineKm(from, to), 0.5);
        EXPECT_NEAR(row.at(QStringLiteral("azimut_deg")).toDouble(), cosineRuleBearing(from, to), 0.05);
        // The hop length follows from the row's own hop count, and the top angle must match the
        // default upper layer of 400 km.
        const double hop = haversineKm(from, to) / row.at(QStringLiteral("sauts")).toInt();
        EXPECT_NEAR(row.at(QStringLiteral("angle_max_deg")).toDouble(), hopElevationDeg(hop, 400), 0.05);
        EXPECT_LE(
            row.at(QStringLiteral("gain_min_dbi")).toDouble(), row.at(QStringLiteral("gain_moyen_dbi")).toDouble());
        EXPECT_LE(
            row.at(QStringLiteral("gain_moyen_dbi")).toDouble(), row.at(QStringLiteral("gain_max_dbi")).toDouble());
        EXPECT_EQ(row.at(QStringLiteral("nec")), QStringLiteral("exact"));
        ++checked;
    }
    EXPECT_EQ(checked, 3 * 2 * 3) << "three targets, two bands, three F modes each";

    const QuorRun list = runQuorInEmptyFolder({ QStringLiteral("trajets"), QStringLiteral("--regions") });
    EXPECT_EQ(list.code, 0);
    EXPECT_EQ(list.rows.size(), regions().size());

    // Each command line is wrong in one respect, and the message must name the option to blame. A
    // target equal to the station is charged to --vers, and a lower layer at 380 km over an upper
    // one at 300 km to --couche-basse.
    const struct {
        QStringList args;
        const char* option;
    } bad[] = {
        { { "--vers", "japon" }, "--de" },
        { { "--de", "JN18" }, "--vers" },
        { { "--de", "JN1", "--vers", "japon" }, "--de" },
        { { "--de", "95,2", "--vers", "japon" }, "--de" },
        { { "--de", "JN18", "--vers", "japon,atlantide" }, "--vers" },
        { { "--de", "JN18", "--vers", "JN18" }, "--vers" },
        { { "--de", "JN18", "--vers", "japon", "--orientation", "nord" }, "--orientation" },
        { { "--de", "JN18", "--vers", "japon", "--orientation", "400" }, "--orientation" },
        { { "--de", "JN18", "--vers", "japon", "--couche-basse", "50" }, "--couche-basse" },
        { { "--de", "JN18", "--vers", "japon", "--couche-haute", "2000" }, "--couche-haute" },
        { { "--de", "JN18", "--vers", "japon", "--couche-basse", "380", "--couche-haute", "300" }, "--couche-basse" },
    };
    for (const auto& c : bad) {
        const QuorRun r = runQuorInEmptyFolder(QStringList { QStringLiteral("trajets") } + c.args);
        EXPECT_EQ(r.code, 2) << c.args.join(' ').toStdString();
        EXPECT_TRUE(r.err.contains(QLatin1String(c.option))) << r.err.toStdString();
    }
}

// The station's place and orientation: typed in Ma station, refused there
// when they do not read, kept in the station file and in a project, which
// reads one written before them.
class StationPlaceTest : public WindowTest { };

TEST_F(StationPlaceTest, TypedKeptAndRefused)
{
    TForm1& w = open();
    StationWindow& s = stationWindowOf(w);
    // Real key strokes are sent because setText does not emit textEdited. The separate Delete
    // matters for the empty location: keyClicks with no text would leave the selected old text in
    // place.
    const auto type = [](QLineEdit* e, const QString& text) {
        e->selectAll();
        QTest::keyClick(e, Qt::Key_Delete);
        QTest::keyClicks(e, text);
    };
    // Reads the file afresh at each call, so the checks see what was written to disk and not what
    // the window shows.
    const auto station = [] {
        QString notice;
        return loadStationSettings(QStringLiteral("Quor-station.ini"), notice);
    };
    // The order counts: a refused case must leave the values of the last accepted one. After JN1
    // with 30, the file still holds 48.85;2.35 and 0, so the valid orientation is not saved on its
    // own either.
    const struct {
        const char* location;
        const char* orientation;
        const char* named; // in the message, empty when accepted
    } cases[] = {
        { "JN18du", "30", "" },
        { "48.85;2.35", "0", "" },
        { "JN1", "30", "JN1" },
        { "JN18du", "400", "360" },
        { "JN18du", "nord", "orientation" },
        { "", "12.5", "" },
    };
    for (const auto& c : cases) {
        const ChainChoice before = station();
        type(s.locationEdit, QString::fromLatin1(c.location));
        type(s.orientationEdit, QString::fromLatin1(c.orientation));
        // Saving happens some time after the typing, so neither the label nor the file can be
        // judged until no save is pending.
        EXPECT_TRUE(cameWithin(5000, [&] { return !s.savePending(); })) << c.location;
        if (*c.named) {
            EXPECT_TRUE(s.errorLabel->text().contains(QLatin1String(c.named), Qt::CaseInsensitive))
                << c.location << " " << c.orientation << ": " << s.errorLabel->text().toStdString();
            EXPECT_EQ(station(), before) << "nothing written";
        } else {
            EXPECT_TRUE(s.errorLabel->text().isEmpty()) << s.errorLabel->text().toStdString();
            EXPECT_EQ(station().location, QString::fromLatin1(c.location));
            EXPECT_DOUBLE_EQ(station().orientationDeg.toDouble(), QString::fromLatin1(c.orientation).toDouble());
        }
    }
    Project p;
    p.station.location = QStringLiteral("FN31pr");
    p.station.orientationDeg = QStringLiteral("45");
    const QByteArray text = formatProject(p);
    EXPECT_EQ(readProject(text).station, p.station);
    QByteArray old = text;
    // Dropping both lines imitates a project written without these fields. If the format changed
    // and the replacement found nothing, FN31pr would remain and the check for an empty location
    // would fail.
    old.replace("lieu=FN31pr\n", "").replace("orientation=45\n", "");
    const Project before = readProject(old);
    EXPECT_TRUE(before.station.location.isEmpty());
    EXPECT_EQ(before.station.orientationDeg, QStringLiteral("0"));
}
