// SPDX-License-Identifier: GPL-3.0-or-later
// The doublet as it hangs: inverted V, sloping, bent seen from above, with
// tails. Its impedances and pattern against nec2c decks written out here by
// hand at 200 segments a wavelength, the shapes it refuses, and the flat
// doublet unchanged.

#include "app/command_line.h"
#include "nec/antenna_settings.h"
#include "nec/deck.h"
#include "nec/engine.h"
#include "nec/patterns.h"
#include "nec/shape.h"
#include "station/shape_picture.h"

#include "hand_deck.h"
#include "run_quor.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTextStream>
#include <cmath>
#include <gtest/gtest.h>
#include <map>
#include <numbers>

namespace {

Antenna freeSpace(double branch, double height)
{
    Antenna a;
    a.branchM = branch;
    a.heightM = height;
    a.ground.kind = GroundKind::FreeSpace;
    return a;
}

} // namespace

TEST(Shape, BentDoubletsAgreeWithHandWrittenDecks)
{
    ASSERT_TRUE(engineAvailable()) << "nec2c is installed by scripts/setup.sh";
    // By hand: a feed wire of lambda / 200 across the bisector of the legs,
    // moved along it until it and the legs from its ends to the ends of the
    // branches are as long as the two branches, cut in three, the source on
    // the middle one; the first 2 x lambda / 200 of each leg in six segments,
    // the rest of every wire in segments of about lambda / 200; 2 mm copper,
    // the load on every wire.
    Antenna v30 = freeSpace(19.2, 10);
    v30.endHeightM[0] = v30.endHeightM[1] = 10 - 19.2 / 2; // legs 30 degrees down
    Antenna v45 = freeSpace(19.2, 15);
    v45.endHeightM[0] = v45.endHeightM[1] = 15 - 19.2 * std::sqrt(0.5);
    Antenna sloping;
    sloping.branchM = 5.1;
    sloping.heightM = 8;
    sloping.endHeightM[0] = 10;
    sloping.endHeightM[1] = 5;
    Antenna plan = freeSpace(5.1, 10);
    plan.planAngleDeg = 120;
    Antenna tails = freeSpace(5.6, 10);
    tails.tailM = 1;
    const struct {
        const char* what;
        Antenna antenna;
        double mhz;
        const char* deck;
    } cases[] = {
        { "inverted V, legs 30 degrees down, free space, 80 m", v30, 3.75,
            "CM hand\nCE\nGW 1 3 -0.19986 0 -0.0537 0.19986 0 -0.0537 0.001\n"
            "GW 2 6 -0.19986 0 -0.0537 -0.89108 0 -0.45537 0.001\nGW 3 46 -0.89108 0 -0.45537 -16.62769 0 -9.6 0.001\n"
            "GW 4 6 0.19986 0 -0.0537 0.89108 0 -0.45537 0.001\nGW 5 46 0.89108 0 -0.45537 16.62769 0 -9.6 0.001\n"
            "GE 0\nLD 5 0 0 0 5.8E7\nEX 0 1 2 0 1 0\nFR 0 1 0 0 3.75 0\nXQ\nEN\n" },
        { "inverted V, legs 45 degrees down, free space, 80 m", v45, 3.75,
            "CM hand\nCE\nGW 1 3 -0.19986 0 -0.08304 0.19986 0 -0.08304 0.001\n"
            "GW 2 6 -0.19986 0 -0.08304 -0.76269 0 -0.65079 0.001\n"
            "GW 3 46 -0.76269 0 -0.65079 -13.57645 0 -13.57645 0.001\n"
            "GW 4 6 0.19986 0 -0.08304 0.76269 0 -0.65079 0.001\n"
            "GW 5 46 0.76269 0 -0.65079 13.57645 0 -13.57645 0.001\n"
            "GE 0\nLD 5 0 0 0 5.8E7\nEX 0 1 2 0 1 0\nFR 0 1 0 0 3.75 0\nXQ\nEN\n" },
        { "sloping doublet, ends at 10 and 5 m, average ground, 20 m", sloping, 14.15,
            "CM hand\nCE\nGW 1 3 -0.04755 0 8.02352 0.04459 0 7.97126 0.001\n"
            "GW 2 6 -0.04755 0 8.02352 -0.2425 0 8.10649 0.001\nGW 3 46 -0.2425 0 8.10649 -4.69148 0 10 0.001\n"
            "GW 4 6 0.04459 0 7.97126 0.21585 0 7.84653 0.001\nGW 5 46 0.21585 0 7.84653 4.12432 0 5 0.001\n"
            "GE 1\nGN 2 0 0 0 13 0.005\nLD 5 0 0 0 5.8E7\nEX 0 1 2 0 1 0\nFR 0 1 0 0 14.15 0\nXQ\nEN\n" },
        { "legs 120 degrees apart seen from above, free space, 20 m", plan, 14.15,
            "CM hand\nCE\nGW 1 3 -0.05297 0.01423 0 0.05297 0.01423 0 0.001\n"
            "GW 2 6 -0.05297 0.01423 0 -0.23615 0.12068 0 0.001\nGW 3 46 -0.23615 0.12068 0 -4.41673 2.55 0 0.001\n"
            "GW 4 6 0.05297 0.01423 0 0.23615 0.12068 0 0.001\nGW 5 46 0.23615 0.12068 0 4.41673 2.55 0 0.001\n"
            "GE 0\nLD 5 0 0 0 5.8E7\nEX 0 1 2 0 1 0\nFR 0 1 0 0 14.15 0\nXQ\nEN\n" },
        { "1 m tails hanging down, free space, 20 m", tails, 14.15,
            "CM hand\nCE\nGW 1 3 -0.05297 0 0 0.05297 0 0 0.001\nGW 2 6 -0.05297 0 0 -0.26483 0 0 0.001\n"
            "GW 3 41 -0.26483 0 0 -4.6 0 0 0.001\nGW 4 6 0.05297 0 0 0.26483 0 0 0.001\n"
            "GW 5 41 0.26483 0 0 4.6 0 0 0.001\nGW 6 10 -4.6 0 0 -4.6 0 -1 0.001\n"
            "GW 7 10 4.6 0 0 4.6 0 -1 0.001\nGE 0\nLD 5 0 0 0 5.8E7\nEX 0 1 2 0 1 0\n"
            "FR 0 1 0 0 14.15 0\nXQ\nEN\n" },
    };
    std::complex<double> flat80;
    {
        const Antenna flat = freeSpace(19.2, 10);
        flat80 = feedImpedances(flat, { 3.75 }).at(0).z;
    }
    std::vector<double> resistances, handResistances;
    for (const auto& c : cases) {
        const std::vector<FeedPoint> ref = parseNecReport(handDeckReport(c.deck)).points;
        ASSERT_EQ(ref.size(), 1u) << c.what;
        handResistances.push_back(ref[0].z.real());
        EXPECT_LT(std::abs(ref[0].z), 300) << c.what << ": a low-impedance point";
        const std::complex<double> z = feedImpedances(c.antenna, { c.mhz }).at(0).z;
        EXPECT_LE(std::abs(z - ref[0].z), 0.02 * std::abs(ref[0].z))
            << c.what << ": " << z.real() << " " << z.imag() << " against " << ref[0].z.real() << " "
            << ref[0].z.imag();
        resistances.push_back(z.real());
    }
    // The drooping legs lower the resistance (about 74, 56 and 40 ohms): by
    // the engine on the same branches flat, one wire of 97 segments by hand,
    // then at 30 and 45 degrees down; and by the program the same way.
    const char* flatDeck = "CM hand\nCE\nGW 1 97 -19.2 0 0 19.2 0 0 0.001\nGE 0\nLD 5 1 0 0 5.8E7\n"
                           "EX 0 1 49 0 1 0\nFR 0 1 0 0 3.75 0\nXQ\nEN\n";
    const std::vector<FeedPoint> flatRef = parseNecReport(handDeckReport(flatDeck)).points;
    ASSERT_EQ(flatRef.size(), 1u);
    EXPECT_LE(std::abs(flat80 - flatRef[0].z), 0.02 * std::abs(flatRef[0].z))
        << flat80.real() << " " << flat80.imag() << " against " << flatRef[0].z.real() << " " << flatRef[0].z.imag();
    ASSERT_EQ(handResistances.size(), 5u);
    EXPECT_LT(handResistances[0], flatRef[0].z.real() - 10);
    EXPECT_LT(handResistances[1], handResistances[0] - 10);
    EXPECT_LT(resistances[0], flat80.real() - 10);
    EXPECT_LT(resistances[1], resistances[0] - 10);
}

TEST(Shape, InvertedVPatternAgreesWithAHandWrittenDeck)
{
    // 2 x 10.1 m, apex at 12 m, ends at 5 m, over average ground, 7.1 MHz;
    // by hand as above, the pattern on a 1-degree grid over one quadrant.
    Antenna v;
    v.branchM = 10.1;
    v.heightM = 12;
    v.endHeightM[0] = v.endHeightM[1] = 5;
    const QByteArray report
        = handDeckReport("CM hand\nCE\nGW 1 3 -0.10556 0 11.95736 0.10556 0 11.95736 0.001\n"
                         "GW 2 6 -0.10556 0 11.95736 -0.4087 0 11.66342 0.001\n"
                         "GW 3 46 -0.4087 0 11.66342 -7.2808 0 5 0.001\n"
                         "GW 4 6 0.10556 0 11.95736 0.4087 0 11.66342 0.001\n"
                         "GW 5 46 0.4087 0 11.66342 7.2808 0 5 0.001\nGE 1\nGN 2 0 0 0 13 0.005\n"
                         "LD 5 0 0 0 5.8E7\nEX 0 1 2 0 1 0\nFR 0 1 0 0 7.1 0\nRP 0 91 91 1000 0 0 1 1\nEN\n");
    const std::vector<PatternGrid> hand = parsePatterns(report, 1, false);
    ASSERT_EQ(hand.size(), 1u);
    const PatternPeak want = patternPeak(hand[0]);
    const std::vector<PatternGrid> got = radiationPatterns(v, { 7.1 }, 2);
    ASSERT_EQ(got.size(), 1u);
    EXPECT_FALSE(got[0].fullCircle) << "symmetric both ways: one quadrant";
    const PatternPeak peak = patternPeak(got[0]);
    EXPECT_NEAR(peak.gainDbi, want.gainDbi, 0.2);
    EXPECT_NEAR(peak.elevationDeg, want.elevationDeg, 2);

    // The same wire flat at 12 m radiates lower than the V (the V's legs come down to 5 m).
    Antenna flat = v;
    flat.endHeightM[0] = flat.endHeightM[1] = NAN;
    const PatternPeak flatPeak = patternPeak(radiationPatterns(flat, { 7.1 }, 2).at(0));
    EXPECT_GT(flatPeak.gainDbi, peak.gainDbi);
}

TEST(Shape, TheApexLosesNoPowerThatIsNotThere)
{
    ASSERT_TRUE(engineAvailable());
    // In free space nothing is lost but in the copper: NEC-2's average gain
    // over the sphere must radiate what its power budget leaves. Legs of
    // 8.95 m, 2.17 mm, 3.9 m down (128 degrees apart), 14.35 MHz, by hand:
    // the source alone on a feed wire of lambda / 150 across the apex, legs
    // in segments as long, falls 0.5 point short of the budget.
    const char* lone = "CM hand\nCE\nGW 1 1 -0.06964 0 -0.016 0.06964 0 -0.016 0.001085\n"
                       "GW 2 64 -0.06964 0 -0.016 -8.05559 0 -3.9 0.001085\n"
                       "GW 3 64 0.06964 0 -0.016 8.05559 0 -3.9 0.001085\nGE 0\nLD 5 0 0 0 5.8E7\n"
                       "EX 0 1 1 0 1 0\nFR 0 1 0 0 14.35 0\nRP 0 61 31 1001 0 0 3 3\nEN\n";
    const QByteArray loneReport = handDeckReport(lone);
    const std::vector<PatternGrid> loneGrid = parsePatterns(loneReport, 3, true);
    const std::vector<FeedPoint> loneFeed = parseNecReport(loneReport).points;
    ASSERT_EQ(loneGrid.size(), 1u);
    ASSERT_EQ(loneFeed.size(), 1u);
    EXPECT_LT(100 * loneGrid[0].averageGain - loneFeed[0].efficiencyPct, -0.4) << "the fault this test is about";

    // The same V as Quor models it, by hand at lambda / 200: the feed wire
    // in three, the source on the middle one, the legs' first 2 x lambda /
    // 200 in six segments.
    const std::vector<FeedPoint> ref
        = parseNecReport(handDeckReport("CM hand\nCE\nGW 1 3 -0.05223 0 -0.012 0.05223 0 -0.012 0.001085\n"
                                        "GW 2 6 -0.05223 0 -0.012 -0.24014 0 -0.10328 0.001085\n"
                                        "GW 3 84 -0.24014 0 -0.10328 -8.05559 0 -3.9 0.001085\n"
                                        "GW 4 6 0.05223 0 -0.012 0.24014 0 -0.10328 0.001085\n"
                                        "GW 5 84 0.24014 0 -0.10328 8.05559 0 -3.9 0.001085\nGE 0\nLD 5 0 0 0 5.8E7\n"
                                        "EX 0 1 2 0 1 0\nFR 0 1 0 0 14.35 0\nXQ\nEN\n"))
              .points;
    ASSERT_EQ(ref.size(), 1u);
    auto v = [](double degrees) {
        Antenna a = freeSpace(8.95, 15.41);
        a.diameterMm = 2.17;
        a.endHeightM[0] = a.endHeightM[1] = 15.41 - 8.95 * std::cos(degrees / 2 * std::numbers::pi / 180);
        return a;
    };
    const std::vector<PatternGrid> issue = radiationPatterns(v(128.3334), { 14.35 }, 3);
    ASSERT_EQ(issue.size(), 1u);
    // Near antiresonance: within 10 % (the tolerance above 300 ohms).
    const std::complex<double> z(issue[0].feedR, issue[0].feedX);
    EXPECT_LE(std::abs(z - ref[0].z), 0.1 * std::abs(ref[0].z)) << z.real() << " " << z.imag();
    EXPECT_NEAR(100 * issue[0].averageGain, issue[0].budgetEfficiencyPct, 0.2);

    // Legs 90 and 150 degrees apart, on 80, 40, 20, 15 and 10 m.
    for (double degrees : { 90.0, 150.0 }) {
        const std::vector<PatternGrid> grids = radiationPatterns(v(degrees), { 3.65, 7.1, 14.175, 21.2, 28.5 }, 3);
        for (const PatternGrid& g : grids) {
            EXPECT_TRUE(g.possible()) << degrees << " degrees, " << g.freqMHz << " MHz";
            EXPECT_NEAR(100 * g.averageGain, g.budgetEfficiencyPct, 0.2)
                << degrees << " degrees, " << g.freqMHz << " MHz";
        }
    }
}

TEST(Shape, LopsidedShapesAreComputedAllRound)
{
    // A sloping doublet is no longer symmetric about the plane across the
    // wire: the whole circle of azimuth is computed, and each direction is
    // what a hand-written deck gives there.
    Antenna sloping;
    sloping.branchM = 5.1;
    sloping.heightM = 8;
    sloping.endHeightM[0] = 10;
    sloping.endHeightM[1] = 5;
    const QByteArray report = handDeckReport("CM hand\nCE\nGW 1 3 -0.04755 0 8.02352 0.04459 0 7.97126 0.001\n"
                                             "GW 2 6 -0.04755 0 8.02352 -0.2425 0 8.10649 0.001\n"
                                             "GW 3 46 -0.2425 0 8.10649 -4.69148 0 10 0.001\n"
                                             "GW 4 6 0.04459 0 7.97126 0.21585 0 7.84653 0.001\n"
                                             "GW 5 46 0.21585 0 7.84653 4.12432 0 5 0.001\nGE 1\nGN 2 0 0 0 13 0.005\n"
                                             "LD 5 0 0 0 5.8E7\nEX 0 1 2 0 1 0\nFR 0 1 0 0 14.15 0\n"
                                             "RP 0 46 180 1000 0 0 2 2\nEN\n");
    const std::vector<PatternGrid> hand = parsePatterns(report, 2, false, true);
    ASSERT_EQ(hand.size(), 1u);
    const PatternGrid got = radiationPatterns(sloping, { 14.15 }, 2).at(0);
    ASSERT_TRUE(got.fullCircle);
    ASSERT_EQ(got.phiCount, 180);
    // At 30 degrees up: towards the low end and towards the high end differ.
    const int theta = 30;
    EXPECT_GT(std::abs(got.atAzimuth(theta, 0) - got.atAzimuth(theta, 180)), 0.5);
    for (double az : { 0.0, 40.0, 90.0, 140.0, 180.0, 220.0, 270.0, 320.0 })
        EXPECT_NEAR(got.atAzimuth(theta, az), hand[0].atAzimuth(theta, az), 0.3) << az;
    const PatternPeak peak = patternPeak(got), want = patternPeak(hand[0]);
    EXPECT_NEAR(peak.gainDbi, want.gainDbi, 0.2);
    EXPECT_NEAR(peak.elevationDeg, want.elevationDeg, 2);
}

TEST(Shape, FlatDoubletDeckUnchanged)
{
    // The default doublet is still one straight wire: 2 x 20.6 m of 2 mm
    // copper 10 m up, in segments of at most a 75th of a wavelength (41.2 m
    // at 14.15 MHz is 145.8 of them: 147, odd so that one is in the middle),
    // fed in the middle, over average ground, at the one frequency asked.
    Antenna a;
    EXPECT_TRUE(isFlat(a));
    std::map<QString, std::vector<QStringList>> cards;
    for (const QString& line : impedanceDeck(a, { 14.15 }).split(QLatin1Char('\n'), Qt::SkipEmptyParts)) {
        QStringList f = line.split(QLatin1Char(' '), Qt::SkipEmptyParts);
        const QString name = f.takeFirst();
        cards[name].push_back(f);
    }
    auto numbers = [&](const char* name) {
        const auto& found = cards[QLatin1String(name)];
        EXPECT_EQ(found.size(), 1u) << name;
        std::vector<double> v;
        for (const QString& x : found.empty() ? QStringList() : found[0])
            v.push_back(x.toDouble());
        return v;
    };
    const std::vector<double> wire = numbers("GW");
    ASSERT_EQ(wire.size(), 9u);
    EXPECT_EQ(wire[1], 147) << "segments";
    const std::vector<double> ends(wire.begin() + 2, wire.end());
    EXPECT_EQ(ends, (std::vector<double> { -20.6, 0, 10, 20.6, 0, 10, 0.001 }));
    const std::vector<double> feed = numbers("EX");
    ASSERT_GE(feed.size(), 3u);
    EXPECT_EQ(feed[0], 0) << "a voltage source";
    EXPECT_EQ(feed[1], wire[0]) << "on the wire";
    EXPECT_EQ(feed[2], 74) << "its middle segment";
    EXPECT_EQ(numbers("GE"), (std::vector<double> { 1 }));
    const std::vector<double> ground = numbers("GN");
    ASSERT_EQ(ground.size(), 6u);
    EXPECT_EQ(ground[0], 2) << "Sommerfeld ground";
    EXPECT_EQ(ground[4], 13);
    EXPECT_EQ(ground[5], 0.005);
    const std::vector<double> load = numbers("LD");
    ASSERT_EQ(load.size(), 5u);
    EXPECT_EQ(load[0], 5) << "wire conductivity";
    EXPECT_EQ(load[4], 5.8e7) << "copper";
    const std::vector<double> freq = numbers("FR");
    ASSERT_EQ(freq.size(), 6u);
    EXPECT_EQ(freq[1], 1) << "one frequency";
    EXPECT_EQ(freq[4], 14.15);
    EXPECT_EQ(cards.count(QStringLiteral("XQ")), 1u) << "computed";
    // Ends set to the feed height are the same flat wire.
    a.endHeightM[0] = a.endHeightM[1] = 10;
    EXPECT_EQ(impedanceDeck(a, { 14.15 }), impedanceDeck(Antenna {}, { 14.15 }));
    // A straight sloping wire stays one wire, fed at its middle.
    a.endHeightM[0] = 12;
    a.endHeightM[1] = 8;
    const std::vector<DeckWire> wires = deckWires(a, 14.15);
    ASSERT_EQ(wires.size(), 1u);
    EXPECT_NEAR(wires[0].from.z, 12, 1e-12);
    EXPECT_NEAR(wires[0].to.z, 8, 1e-12);
}

// The legs as they go: "sous l'horizontale" only for a leg that goes down.
TEST(Shape, SummarySaysWhichWayEachLegGoes)
{
    const struct {
        double left, right;
        const char* text;
    } cases[] = {
        { 12.2, 12.2, "Branches : 12° sous l'horizontale et 12° sous l'horizontale ;" },
        { 12, -8, "Branches : 12° sous l'horizontale et 8° au-dessus de l'horizontale ;" },
        { 0.2, -0.3, "Branches : horizontale et horizontale ;" },
    };
    for (const auto& c : cases) {
        DoubletShape shape;
        shape.slopeDeg[0] = c.left;
        shape.slopeDeg[1] = c.right;
        shape.spanM = 30;
        const QString text = shapeSummary(shape);
        EXPECT_TRUE(text.startsWith(QString::fromUtf8(c.text))) << text.toStdString();
    }
}

TEST(Shape, WhatCannotHangIsRefusedByName)
{
    auto with = [](auto change) {
        Antenna a;
        change(a);
        return a;
    };
    const struct {
        const char* what;
        Antenna antenna;
        const char* words;
    } cases[] = {
        { "end below the leg's reach", with([](Antenna& a) {
             a.endHeightM[0] = 0.5;
             a.heightM = 25;
         }),
            "bout gauche" },
        { "end above the leg's reach", with([](Antenna& a) { a.endHeightM[1] = 40; }), "bout droit" },
        { "end at 0 m", with([](Antenna& a) { a.endHeightM[1] = 0; }), "hauteur des bouts" },
        { "tail as long as the leg", with([](Antenna& a) { a.tailM = 20.6; }), "retombée" },
        { "negative tail", with([](Antenna& a) { a.tailM = -1; }), "retombée" },
        { "tail down to 0.1 m", with([](Antenna& a) { a.tailM = 9.9; }), "0,2 m" },
        { "ends down to 0.1 m", with([](Antenna& a) { a.endHeightM[0] = a.endHeightM[1] = 0.1; }), "0,2 m" },
        { "angle 50", with([](Antenna& a) { a.planAngleDeg = 50; }), "angle" },
        { "angle 190", with([](Antenna& a) { a.planAngleDeg = 190; }), "angle" },
    };
    for (const auto& c : cases) {
        try {
            checkAntenna(c.antenna);
            ADD_FAILURE() << c.what << " was accepted";
        } catch (const QuorError& e) {
            EXPECT_TRUE(e.text.contains(QString::fromUtf8(c.words), Qt::CaseInsensitive))
                << c.what << ": " << e.text.toStdString();
        }
    }
    // Over a perfect ground or in free space the 0.2 m rule does not apply.
    Antenna low = with([](Antenna& a) { a.endHeightM[0] = a.endHeightM[1] = 0.1; });
    low.ground.kind = GroundKind::Perfect;
    EXPECT_NO_THROW(checkAntenna(low));
    // Both legs hanging straight down against each other.
    Antenna folded = with([](Antenna& a) {
        a.branchM = 5;
        a.heightM = 8;
        a.endHeightM[0] = a.endHeightM[1] = 3.0001;
    });
    EXPECT_THROW(impedanceDeck(folded, { 14.15 }), QuorError);
}

TEST(Shape, DerivedAnglesAndSpan)
{
    Antenna v;
    v.branchM = 20;
    v.heightM = 15;
    v.endHeightM[0] = 5; // 10 m down over 20 m: 30 degrees
    v.endHeightM[1] = 15;
    v.planAngleDeg = 90;
    const DoubletShape s = doubletShape(v);
    EXPECT_NEAR(s.slopeDeg[0], 30, 1e-9);
    EXPECT_NEAR(s.slopeDeg[1], 0, 1e-9);
    // Seen from above: legs of 20 cos 30 and 20 m at 90 degrees.
    EXPECT_NEAR(s.spanM, std::hypot(20 * std::cos(std::numbers::pi / 6), 20.0), 1e-9);
    EXPECT_FALSE(s.quarterSymmetric);
    EXPECT_NEAR(s.lowestM, 5, 1e-12);
}

TEST(Shape, SettingsFileKeepsTheShapeAndOldFilesAreFlat)
{
    // A file written before the shape existed reads as a flat doublet and
    // writes back byte for byte.
    const QByteArray old = "hauteur=10\ndiametre=2\nmateriau=cuivre\nsol=moyen\nz0=450\npertes=0.55\n";
    QString notice;
    const AntennaSettings flat = readAntennaSettings(old, notice);
    EXPECT_TRUE(notice.isEmpty()) << notice.toStdString();
    EXPECT_TRUE(isFlat(antennaOf(20.6, flat)));
    EXPECT_EQ(formatAntennaSettings(flat), old);

    AntennaSettings s;
    s.heightM = 12;
    s.endHeightM[0] = 4;
    s.endHeightM[1] = 6.5;
    s.planAngleDeg = 120;
    s.tailM = 0.5;
    const QByteArray text = formatAntennaSettings(s);
    EXPECT_TRUE(text.contains("hauteur_bouts=4,6.5\nangle_plan=120\nretombee=0.5\n")) << text.toStdString();
    const AntennaSettings back = readAntennaSettings(text, notice);
    EXPECT_TRUE(notice.isEmpty());
    const Antenna a = antennaOf(10, back);
    EXPECT_EQ(a.endHeightM[0], 4);
    EXPECT_EQ(a.endHeightM[1], 6.5);
    EXPECT_EQ(a.planAngleDeg, 120);
    EXPECT_EQ(a.tailM, 0.5);
    double both[2];
    ASSERT_TRUE(endHeightsOfText(QStringLiteral(" 7 "), both));
    EXPECT_EQ(both[0], 7);
    EXPECT_EQ(both[1], 7);

    // Out of range or unreadable: the default (flat), named.
    const AntennaSettings bad = readAntennaSettings(old + "hauteur_bouts=4,abc\nangle_plan=20\nretombee=-1\n", notice);
    EXPECT_TRUE(isFlat(antennaOf(20.6, bad)));
    for (const char* key : { "hauteur_bouts", "angle_plan", "retombee" })
        EXPECT_TRUE(notice.contains(QLatin1String(key))) << key << ": " << notice.toStdString();
}

TEST(Shape, CommandLineTakesTheShape)
{
    QTemporaryDir dir;
    const QString before = QDir::currentPath();
    QDir::setCurrent(dir.path());
    QString out, err;
    // An inverted V in free space on 80 m: 19.2 m legs, 30 degrees down.
    ASSERT_EQ(runQuor({ QStringLiteral("impedances"), QStringLiteral("--bandes"), QStringLiteral("80"),
                          QStringLiteral("--branche"), QStringLiteral("1920"), QStringLiteral("--sol"),
                          QStringLiteral("libre"), QStringLiteral("--hauteur-bouts"), QStringLiteral("0.4") },
                  out, err),
        ExitOk)
        << err.toStdString();
    const QStringList rows = out.trimmed().split(QLatin1Char('\n'));
    ASSERT_EQ(rows.size(), 4);
    // At the reference of 80 m, 3.65 MHz: the first hand-written deck above
    // at that frequency.
    const std::vector<FeedPoint> hand = parseNecReport(
        handDeckReport(
            "CM hand\nCE\nGW 1 1 -0.19986 0 -0.0537 0.19986 0 -0.0537 0.001\n"
            "GW 2 48 -0.19986 0 -0.0537 -16.62769 0 -9.6 0.001\nGW 3 48 0.19986 0 -0.0537 16.62769 0 -9.6 0.001\n"
            "GE 0\nLD 5 0 0 0 5.8E7\nEX 0 1 1 0 1 0\nFR 0 1 0 0 3.65 0\nXQ\nEN\n"))
                                            .points;
    ASSERT_EQ(hand.size(), 1u);
    const QStringList ref = rows[2].split(QLatin1Char(','));
    ASSERT_EQ(ref[2], QStringLiteral("3650")) << rows[2].toStdString();
    const std::complex<double> z(ref[3].toDouble(), ref[4].toDouble());
    EXPECT_LE(std::abs(z - hand[0].z), 0.02 * std::abs(hand[0].z))
        << rows[2].toStdString() << " against " << hand[0].z.real() << " " << hand[0].z.imag();

    const struct {
        const char* option;
        const char* value;
        const char* words;
    } refused[] = {
        { "--hauteur-bouts", "4,x", "hauteur-bouts" },
        { "--hauteur-bouts", "1,2,3", "hauteur-bouts" },
        { "--angle-plan", "30", "180" },
        { "--retombee", "25", "retombée" },
        { "--branche", "530:500:10", "DEBUT:FIN:PAS" },
        { "--branche", "500:530:0", "DEBUT:FIN:PAS" },
        { "--branche", "1:100000:1", "500" },
    };
    for (const auto& r : refused) {
        EXPECT_EQ(runQuor({ QStringLiteral("impedances"), QString::fromUtf8(r.option), QString::fromUtf8(r.value) },
                      out, err),
            ExitBadInput)
            << r.option << ' ' << r.value;
        EXPECT_TRUE(err.contains(QString::fromUtf8(r.words))) << r.option << ": " << err.toStdString();
    }

    // A sweep of branch lengths: one CSV, the length first, each length's
    // rows those of a run at that length alone.
    const QStringList common = { QStringLiteral("impedances"), QStringLiteral("--bandes"), QStringLiteral("20"),
        QStringLiteral("--sol"), QStringLiteral("libre") };
    ASSERT_EQ(
        runQuor(common + QStringList { QStringLiteral("--branche"), QStringLiteral("500:525:10") }, out, err), ExitOk)
        << err.toStdString();
    const QStringList sweep = out.trimmed().split(QLatin1Char('\n'));
    ASSERT_EQ(sweep.size(), 1 + 3 * 3) << "500, 510 and 520 cm, three points each";
    EXPECT_TRUE(sweep[0].startsWith(QLatin1String("branche_cm,bande,point,")));
    ASSERT_EQ(runQuor(common + QStringList { QStringLiteral("--branche"), QStringLiteral("510") }, out, err), ExitOk);
    const QStringList alone = out.trimmed().split(QLatin1Char('\n'));
    for (int i = 1; i <= 3; ++i)
        EXPECT_EQ(sweep[3 + i], QStringLiteral("510,") + alone[i]);
    // A half-wave on 20 m: the resistance at the reference rises with the length.
    EXPECT_LT(sweep[2].split(QLatin1Char(','))[4].toDouble(), sweep[8].split(QLatin1Char(','))[4].toDouble());
    QDir::setCurrent(before);
}
