// SPDX-License-Identifier: GPL-3.0-or-later
// The common-mode model: the line's route and its refusals, and the ladder
// line as two wires in NEC-2 against the transmission-line formula.

#include "commonmode/common_mode_rows.h"
#include "commonmode/line_deck.h"
#include "commonmode/ports.h"
#include "commonmode/route.h"
#include "commonmode/station_deck.h"
#include "commonmode/tuner_point.h"
#include "toolkit/errors.h"

#include "hand_deck.h"
#include "station_hand_deck.h"
#include "textbook_line.h"

#include <algorithm>
#include <cmath>
#include <gtest/gtest.h>
#include <numbers>

namespace {

using Z = std::complex<double>;

double length(Point3 a, Point3 b) { return std::hypot(b.x - a.x, b.y - a.y, b.z - a.z); }

QString refusal(const Antenna& a, double lineM, const CommonModeSettings& s)
{
    try {
        lineRoute(a, lineM, s);
    } catch (const FieldError& e) {
        return e.keys.join(QLatin1Char(',')) + QStringLiteral(": ") + e.text;
    }
    return {};
}

} // namespace

TEST(Route, DefaultStationRunsDownSlopesAndLevels)
{
    const Antenna a;
    const CommonModeSettings s;
    const LineRoute r = lineRoute(a, 16, s);
    ASSERT_EQ(r.points.size(), 4u);
    // 4 m down from 10 m, then 4.5 m down at 45 degrees, then level to 16 m in all.
    EXPECT_NEAR(r.points[1].z, 6, 1e-12);
    EXPECT_NEAR(r.points[2].z, 1.5, 1e-12);
    EXPECT_NEAR(length(r.points[1], r.points[2]), 4.5 * std::sqrt(2.0), 1e-9);
    EXPECT_NEAR(r.points[3].z, 1.5, 1e-12);
    double total = 0;
    for (size_t i = 1; i < r.points.size(); ++i)
        total += length(r.points[i - 1], r.points[i]);
    EXPECT_NEAR(total, 16, 1e-9);
    // At right angles to the doublet (along x), away from where a V opens.
    EXPECT_NEAR(r.points[3].x, 0, 1e-12);
    EXPECT_LT(r.points[3].y, -10);
    // Towards the end of branch 1 (the left one), the ribbon then across y.
    CommonModeSettings toEnd;
    toEnd.azimuthDeg = 90;
    const LineRoute e = lineRoute(a, 16, toEnd);
    EXPECT_LT(e.points[3].x, -10);
    EXPECT_NEAR(e.points[3].y, 0, 1e-9);
    EXPECT_NEAR(std::abs(e.across.y), 1, 1e-12);
}

TEST(Route, RefusalsNameTheField)
{
    Antenna sloping; // the legs 80 degrees apart below the feed point
    sloping.endHeightM[0] = sloping.endHeightM[1] = 10 - 20.6 * std::cos(40 * std::numbers::pi / 180);
    sloping.ground.kind = GroundKind::FreeSpace;
    Antenna hanging; // its ends hang 8.5 m, down to 1.5 m, 12.1 m out
    hanging.tailM = 8.5;
    const struct {
        const char* what;
        double lineM;
        Antenna a;
        CommonModeSettings s;
        const char* field;
    } cases[] = {
        { "too short to reach the tuner", 9, {}, {}, "ligne," },
        { "tuner above the feed point", 16, {}, { .tunerHeightM = 11 }, "hauteur_boite:" },
        { "tuner under 0.2 m", 16, {}, { .tunerHeightM = 0.1 }, "hauteur_boite" },
        { "descent under the tuner", 16, {}, { .descentM = 9 }, "descente" },
        { "no slope", 16, {}, { .slopeDeg = 0 }, "pente" },
        { "azimuth", 16, {}, { .azimuthDeg = 200 }, "azimut" },
        { "line conductor", 16, {}, { .lineDiameterMm = 0 }, "diametre_ligne" },
        { "earth lead", 16, {}, { .earthLeadM = 1 }, "fil_terre" },
        { "earth resistance", 16, {}, { .earthOhms = -1 }, "r_terre" },
        // Along branch 1, 5 degrees under it: 9 cm below the wire 1 m out.
        { "along the wire", 100, {}, { .descentM = 0, .slopeDeg = 5, .azimuthDeg = 90 }, "azimut" },
        // Straight down between legs 40 degrees off the vertical: clear.
        { "between the legs", 16, sloping, {}, nullptr },
        // The same legs, the line leaving at 10 degrees along one of them.
        { "along a leg", 16, sloping, { .descentM = 0, .slopeDeg = 45, .azimuthDeg = 90 }, "pente" },
        // Towards a hanging end: the earth lead's level run, at 1.5 m, ends
        // 0.41 m short of it; 0.9 m more line and it runs into it.
        { "earth lead short of a hanging end", 16, hanging, { .azimuthDeg = 90 }, nullptr },
        { "earth lead into a hanging end", 16.9, hanging, { .azimuthDeg = 90 }, "fil_terre" },
        { "no earth lead to run into it", 16.9, hanging, { .azimuthDeg = 90, .earth = StationEarth::Floating },
            nullptr },
    };
    for (const auto& c : cases) {
        const QString text = refusal(c.a, c.lineM, c.s);
        if (c.field)
            EXPECT_TRUE(text.contains(QLatin1String(c.field))) << c.what << ": " << text.toStdString();
        else
            EXPECT_TRUE(text.isEmpty()) << c.what << ": " << text.toStdString();
    }
    // Floating, the earth lead's fields are not read.
    EXPECT_TRUE(refusal({}, 16, { .earth = StationEarth::Floating, .earthLeadM = -1 }).isEmpty());
}

TEST(Ladder, SpacingAndSegmentsFaceEachOther)
{
    // 120 acosh(s/d): 450 ohms of 1.6 mm wire are 34 mm apart, 300 ohms 9.8 mm.
    EXPECT_NEAR(ladderSpacingM(450, 1.6), 0.0340, 0.0002);
    EXPECT_NEAR(ladderSpacingM(300, 1.6), 0.0098, 0.0001);
    const double cap = 299.792458 / 14.2 / LineSegmentsPerWavelength;
    const Ladder l = ladder(lineRoute({}, 16, {}), 450, 1.6, 14.2);
    double total = 0, previous = 0;
    for (size_t k = 0; k < l.pieces.size(); ++k) {
        const LadderPiece& p = l.pieces[k];
        EXPECT_NEAR(length(p.from[0], p.to[0]), length(p.from[1], p.to[1]), 1e-12) << k;
        EXPECT_NEAR(length(p.from[0], p.from[1]), l.spacingM, 1e-12) << k;
        EXPECT_NEAR(length(p.to[0], p.to[1]), l.spacingM, 1e-12) << k;
        if (k > 0)
            EXPECT_NEAR(length(l.pieces[k - 1].to[0], p.from[0]), 0, 1e-12) << k;
        // Graded: no segment more than twice its neighbour, none longer than the wavelength's share.
        const double s = p.segmentM();
        EXPECT_LE(s, cap + 1e-9) << k;
        if (k > 0)
            EXPECT_TRUE(s <= 2 * previous + 1e-9 && previous <= 2 * s + 1e-9) << k;
        previous = s;
        total += length(p.from[0], p.to[0]);
    }
    EXPECT_NEAR(total, 16, 1e-9);
    // Short equal segments at both ends: at the tuner's, the bridge's length
    // or as short as the thin-wire rule allows.
    EXPECT_GE(l.pieces.front().segments, MinEndSegments);
    EXPECT_NEAR(l.pieces.front().segmentM(), EndSegmentM, 1e-9);
    EXPECT_GE(l.pieces.back().segments, MinEndSegments);
    EXPECT_NEAR(l.pieces.back().segmentM(), std::max(0.034 / 4, 8 * 0.0008), 2e-4);
    EXPECT_GT(l.pieces.size(), 6u);
}

// The line alone, a load on a bridge across its feed end, driven on the
// bridge at the tuner's end as the station is, against
// Z0 (ZL + j Z0 tan bl) / (Z0 + j ZL tan bl) for the line's whole length,
// the current's way through half of each bridge included. A 300-ohm line of
// 1.6 mm wires 9.8 mm apart reads 3 % low in NEC-2 even matched (290 ohms at
// 3.6 MHz): its wires are 12 radii apart.
TEST(Ladder, AloneMatchesTheTransmissionLine)
{
    const LineRoute route = lineRoute({}, 16, {});
    const struct {
        double z0;
        Z load;
        double mhz;
        double within;
    } cases[] = {
        { 450, 450, 3.6, 0.02 },
        { 450, { 150, -100 }, 3.6, 0.02 },
        { 450, { 1200, 300 }, 14.2, 0.02 },
        { 450, { 150, -100 }, 14.2, 0.03 },
        { 450, 2000, 28.5, 0.02 },
        { 450, { 100, -200 }, 28.5, 0.03 },
        { 300, 300, 3.6, 0.04 },
        { 300, { 1200, 300 }, 14.2, 0.04 },
        { 300, 2000, 28.5, 0.04 },
    };
    for (const auto& c : cases) {
        // Short segments at the load's bridge too, as at the tuner's.
        const Ladder l = ladder(
            route, c.z0, 1.6, c.mhz, LineSegmentsPerWavelength, tunerEndSegmentM(ladderSpacingM(c.z0, 1.6), 0.0008));
        const QByteArray report = handDeckReport(terminatedLineDeck(l, c.load, c.mhz).toLatin1().constData());
        const auto tables = sourceTables(report);
        ASSERT_EQ(tables.size(), 1u);
        ASSERT_EQ(tables[0].size(), 2u);
        const Z nec = tables[0][0].volts / tables[0][0].amps + tables[0][1].volts / tables[0][1].amps;
        const Z formula = textbookInput(c.load, c.z0, 1, route.lengthM + l.spacingM, 0, c.mhz * 1e6);
        EXPECT_LT(std::abs(nec - formula) / std::abs(formula), c.within)
            << c.z0 << " ohms, load " << c.load << ", " << c.mhz << " MHz: NEC " << nec << ", formula " << formula;
    }
}

namespace {

// The station's port matrix, its deck run through nec2c here.
PortMatrix matrixOf(const StationStructure& st, double mhz)
{
    return portMatrix(handDeckReport(portMatrixDeck(st, mhz).toLatin1().constData()), st, mhz);
}

} // namespace

// The symmetric station (flat doublet, line at right angles, free space,
// floating tuner): its line carries no common-mode current.
TEST(Station, SymmetricStationHasNoCommonMode)
{
    Antenna a;
    a.ground.kind = GroundKind::FreeSpace;
    const CommonModeSettings s { .earth = StationEarth::Floating };
    Complex v[2];
    outputVolts(TunerOutput::Symmetric, 1, v);
    int checked = 0;
    // Through the program's engine runner, the bands' decks side by side.
    const std::vector<double> bands { 3.6, 7.1, 14.2, 28.5 };
    for (const PortMatrix& m : stationPortMatrices(a, { 450, 1, 16, 0 }, s, bands)) {
        ASSERT_EQ(m.ports, 2);
        EXPECT_LT(tunerCurrents(m, v, 0).commonModeDb(), -60) << m.freqMHz;
        ++checked;
    }
    // A 300-ohm line, its wires 9.8 mm apart.
    const StationStructure st = stationStructure(a, { 300, 1, 16, 0 }, s, 14.2);
    const TunerCurrents t = tunerCurrents(matrixOf(st, 14.2), v, 0);
    EXPECT_LT(t.commonModeDb(), -60);
    EXPECT_GT(std::abs(t.differential()), 0);
    EXPECT_EQ(checked + 1, 5);
}

// The circuit of the port matrix against the whole deck with the choke as a
// load in it and the gaps driven: the line towards one end of the doublet,
// earthed by radials over average ground, where the common mode is strong.
TEST(Station, CircuitMatchesTheDeckWithItsChoke)
{
    const Antenna a;
    const Line line { 450, 1, 16, 0 };
    const CommonModeSettings s { .azimuthDeg = 90 };
    const double mhz = 3.6;
    const StationStructure st = stationStructure(a, line, s, mhz);
    ASSERT_EQ(st.ports, MaxPorts);
    const PortMatrix m = matrixOf(st, mhz);
    const Complex symmetric[2] = { 0.5, -0.5 }, asymmetric[2] = { 1, 0 };
    int checked = 0;
    std::vector<double> shares;
    // Down to -40 dB and beyond with a choke of 50 kilohms; the asymmetric
    // output, wire 1 on the case, with a choke of R + jX.
    const struct {
        const Complex* gapVolts;
        Complex choke;
    } cases[] = { { symmetric, 0 }, { symmetric, 1000 }, { symmetric, 50000 }, { asymmetric, { 300, 5000 } } };
    for (const auto& [v, choke] : cases) {
        const TunerCurrents t = tunerCurrents(m, v, choke);
        const auto currents
            = currentTables(handDeckReport(loadedStationDeck(st, v, choke, mhz).toLatin1().constData()));
        ASSERT_EQ(currents.size(), 1u);
        ASSERT_EQ(int(currents[0].size()), 2 * st.lineSegments);
        // The last segment of each wire of the line, at the tuner: the deck's
        // current and the circuit's.
        const int last[2] = { st.lineSegments - 1, 2 * st.lineSegments - 1 };
        ASSERT_EQ(currents[0][last[1]].segment, currents[0][last[0]].segment + st.lineSegments);
        Complex deck[2], circuit[2];
        for (int w = 0; w < 2; ++w) {
            deck[w] = currents[0][last[w]].amps;
            for (int j = 0; j < m.ports; ++j)
                circuit[w] += m.lineGain[size_t(last[w]) * m.ports + j] * t.volts[j];
            EXPECT_LT(std::abs(circuit[w] - deck[w]) / std::abs(deck[w]), 0.01) << choke << ", wire " << w;
        }
        const double deckDb = 20 * std::log10(std::abs(deck[0] + deck[1]) / std::abs((deck[0] - deck[1]) / 2.0));
        const double circuitDb
            = 20 * std::log10(std::abs(circuit[0] + circuit[1]) / std::abs((circuit[0] - circuit[1]) / 2.0));
        EXPECT_NEAR(circuitDb, deckDb, 0.1) << choke;
        // At the tuner the line's current is the gaps' (one segment on, down
        // at -45 dB, what leaks across that segment shows).
        EXPECT_NEAR(t.commonModeDb(), deckDb, deckDb > -40 ? 0.5 : 1) << choke;
        shares.push_back(deckDb);
        ++checked;
    }
    EXPECT_EQ(checked, 4);
    // Without a choke a share to act on; a choke of 1 kilohm lowers it.
    EXPECT_GT(shares[0], -20);
    EXPECT_LT(shares[1], shares[0] - 3);
    EXPECT_LT(shares[2], -40) << "50 kilohms at the case";
}

// The port matrices and their circuit against the whole station written
// card by card here (tests/support/station_hand_deck.h), on 20 m: the share
// within 1 dB, balanced (-38 dB) and unbalanced (-7 dB), without a choke and
// with 50 kilohms at the case, which takes either below -40 dB; on 80 m the
// choke the circuit asks for brings the hand deck to the target.
TEST(Station, AgreesWithAStationDeckWrittenHere)
{
    const Antenna a; // 2 x 20.6 m of 2 mm copper at 10 m over average ground
    const Line line { 450, 1, 18, 0 };
    CommonModeSettings s { .descentM = 8.5, .azimuthDeg = 60 };
    int checked = 0;
    for (const bool balanced : { true, false }) {
        s.output = balanced ? TunerOutput::Symmetric : TunerOutput::Asymmetric;
        const PortMatrix m = stationPortMatrices(a, line, s, { 14.15 }).at(0);
        Complex v[2];
        outputVolts(s.output, 1, v, m.hotWire);
        for (const double choke : { 0.0, 50000.0 }) {
            HandStation h;
            h.mhz = 14.15;
            h.choke = choke;
            h.balanced = balanced;
            const double hand = handStationCurrents(h).shareDb();
            const double mine = tunerCurrents(m, v, choke).commonModeDb();
            // Within 1 dB where a share is worth reading; both at the models'
            // own zero below -60 dB.
            if (hand > -60 || mine > -60)
                EXPECT_NEAR(mine, hand, 1) << (balanced ? "balanced, " : "unbalanced, ") << choke;
            else
                EXPECT_LT(std::max(mine, hand), -60);
            if (choke > 0) {
                EXPECT_LT(hand, -40);
                EXPECT_LT(mine, -40);
            }
            ++checked;
        }
    }
    EXPECT_EQ(checked, 4);

    s.output = TunerOutput::Symmetric;
    const PortMatrix m = stationPortMatrices(a, line, s, { 3.65 }).at(0);
    const double r = chokeNeededOhms(m, TunerOutput::Symmetric, -20);
    ASSERT_TRUE(r > 0 && r < MaxChokeOhms) << r;
    HandStation h;
    h.mhz = 3.65;
    h.choke = r;
    EXPECT_NEAR(handStationCurrents(h).shareDb(), -20, 1) << r << " ohms";
}

// Every segment halved moves the common-mode share by at most 0.5 dB: the
// line towards one end, earthed, over average ground, on 80 and 20 m.
TEST(Station, ConvergesWithTheSegments)
{
    const Antenna a;
    const Line line { 450, 1, 16, 0 };
    const CommonModeSettings s { .azimuthDeg = 90 };
    Complex v[2];
    outputVolts(TunerOutput::Symmetric, 1, v);
    int checked = 0;
    for (const double mhz : { 3.6, 14.2 }) {
        const StationStructure coarse = stationStructure(a, line, s, mhz, 1);
        const StationStructure fine = stationStructure(a, line, s, mhz, 2);
        // Finer indeed: about twice the segments (the bridge at the case stays),
        // the line's among them.
        EXPECT_GT(fine.segments, 1.7 * coarse.segments) << mhz;
        EXPECT_LT(fine.segments, 2.3 * coarse.segments) << mhz;
        EXPECT_GT(fine.lineSegments, 1.7 * coarse.lineSegments) << mhz;
        const double coarseDb = tunerCurrents(matrixOf(coarse, mhz), v, 0).commonModeDb();
        const double fineDb = tunerCurrents(matrixOf(fine, mhz), v, 0).commonModeDb();
        EXPECT_NEAR(coarseDb, fineDb, 0.5) << mhz;
        ++checked;
    }
    EXPECT_EQ(checked, 2);
}

// The choke the circuit asks for, put into the whole deck, brings the share
// to the target; the currents at 100 W scale with the power the engine
// reports fed.
TEST(Station, ChokeNeededReachesTheTargetAtThePower)
{
    const Antenna a;
    const Line line { 450, 1, 16, 0 };
    const CommonModeSettings s { .azimuthDeg = 90 };
    const double mhz = 3.6;
    const StationStructure st = stationStructure(a, line, s, mhz);
    const PortMatrix m = matrixOf(st, mhz);
    const double r = chokeNeededOhms(m, TunerOutput::Symmetric, -20);
    ASSERT_TRUE(r > 0 && r < MaxChokeOhms) << r;
    Complex v[2];
    outputVolts(TunerOutput::Symmetric, 1, v);
    const QByteArray report = handDeckReport(loadedStationDeck(st, v, r, mhz).toLatin1().constData());
    const auto tables = sourceTables(report);
    ASSERT_EQ(tables.size(), 1u);
    ASSERT_EQ(tables[0].size(), 2u);
    const Complex i1 = tables[0][0].amps, i2 = tables[0][1].amps;
    EXPECT_NEAR(20 * std::log10(std::abs(i1 + i2) / std::abs((i1 - i2) / 2.0)), -20, 0.05);
    // The engine's input power, at 1 V peak across the output.
    const double fed = inputPowerOf(report);
    ASSERT_GT(fed, 0);
    const double rms = std::sqrt(100 / fed / 2); // amps a peak amp stands for at 100 W, RMS
    const CommonModePoint p = commonModePoint(m, TunerOutput::Symmetric, r, 100);
    EXPECT_NEAR(p.commonDb, -20, 0.05);
    EXPECT_NEAR(p.commonMa, 1000 * rms * std::abs(i1 + i2), 0.01 * p.commonMa);
    EXPECT_NEAR(p.differentialMa, 1000 * rms * std::abs(i1 - i2) / 2, 0.01 * p.differentialMa);
    EXPECT_NEAR(std::abs(p.zd - 1.0 / ((i1 - i2) / 2.0)), 0, 0.01 * std::abs(p.zd));
    // The most common-mode current along the line, from the deck's own currents.
    const auto currents = currentTables(report);
    ASSERT_EQ(currents.size(), 1u);
    ASSERT_EQ(int(currents[0].size()), 2 * st.lineSegments);
    std::vector<double> deckMa;
    for (int k = 0; k < st.lineSegments; ++k)
        deckMa.push_back(1000 * rms * std::abs(currents[0][k].amps + currents[0][k + st.lineSegments].amps));
    const double most = *std::max_element(deckMa.begin(), deckMa.end());
    EXPECT_NEAR(p.maxCommonMa, most, 0.01 * most);
    // Where the circuit puts the most, the deck has it too (within 1 %: the
    // current is flat near its peak); and the whole of it along the line.
    const auto peak = std::find(st.lineSampleM.begin(), st.lineSampleM.end(), p.maxCommonAtM);
    ASSERT_NE(peak, st.lineSampleM.end());
    EXPECT_GT(deckMa[peak - st.lineSampleM.begin()], 0.99 * most);
    const std::vector<Complex> along = lineCommonCurrents(m, tunerCurrents(m, v, r));
    ASSERT_EQ(along.size(), deckMa.size());
    for (size_t k = 0; k < along.size(); ++k)
        EXPECT_NEAR(1000 * rms * std::abs(along[k]), deckMa[k], 0.01 * most) << st.lineSampleM[k];
    EXPECT_GT(p.maxCommonMa, p.commonMa);
    // Without a choke, more; one already below the target needs none.
    EXPECT_GT(commonModePoint(m, TunerOutput::Symmetric, 0, 100).commonDb, -20);
    EXPECT_EQ(chokeNeededOhms(m, TunerOutput::Symmetric, 0), 0);
}

// With an unbalanced output the hot wire is the one from the branch named,
// whichever side of the ribbon it lies: no jump as the line's azimuth
// passes 90° (where the ribbon turns over), and the two choices differ.
TEST(Station, HotWireByBranchHasNoJumpAtRightAngles)
{
    const Antenna a;
    const Line line { 450, 1, 18, 0 };
    const double mhz = 3.65;
    double db[2][2] = {};
    for (int hot : { 1, 2 })
        for (int side = 0; side < 2; ++side) {
            CommonModeSettings s { .azimuthDeg = side == 0 ? 89.9 : 90.1 };
            s.output = TunerOutput::Asymmetric;
            s.hotBranch = hot;
            const StationStructure st = stationStructure(a, line, s, mhz);
            EXPECT_EQ(st.hotWire, st.branchWire[hot - 1]);
            db[hot - 1][side] = commonModePoint(matrixOf(st, mhz), s.output, 5000, 100).commonDb;
        }
    for (int hot : { 0, 1 })
        EXPECT_NEAR(db[hot][0], db[hot][1], 0.3) << "hot wire from branch " << hot + 1;
    EXPECT_GT(std::abs(db[0][0] - db[1][0]), 0.3) << "the two wires give the same share";
}

// Any piece of the route from 1 cm up gets segments NEC-2 takes: a short
// descent, a short level run to the tuner (1 cm after the slope).
TEST(Station, ShortPiecesOfTheRouteAreModelled)
{
    const Antenna a;
    const struct {
        double descentM, lineM;
    } cases[] = { { 0.01, 18 }, { 0.02, 18 }, { 0.05, 18 }, { 0.14, 18 }, { 4, 10.374 } };
    for (const auto& c : cases)
        for (double mhz : { 3.65, 28.5 }) {
            CommonModeSettings s;
            s.descentM = c.descentM;
            try {
                const StationStructure st = stationStructure(a, { 450, 1, c.lineM, 0 }, s, mhz);
                EXPECT_GT(st.lineSegments, 0);
            } catch (const QuorError& e) {
                ADD_FAILURE() << "descent " << c.descentM << " m, line " << c.lineM << " m, " << mhz
                              << " MHz: " << e.text.toStdString();
            }
        }
}
