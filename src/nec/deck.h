// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The NEC-2 input deck of the antenna: a straight wire along x fed at its
// centre segment, or, bent, a short feed wire fed at its middle segment with
// the legs and tails joined to its ends, at its heights over the ground, with the wire's
// conductivity. Each frequency is a structure of its own, segmented for that
// frequency alone (structures are chained with NX), so that a frequency's
// result never depends on the other frequencies of the run. Numbers are
// written in the C locale; the deck ends with EN.

#include "nec/antenna.h"
#include "nec/line_math.h"
#include "nec/shape.h"

#include <QString>
#include <QStringList>
#include <vector>

// Segments per wavelength at the frequency computed. Measured against runs
// at 200 per wavelength (EX 0 source, equal segments) on 27 random doublets
// (branch 5-45 m, 3-30 m up, 0.5-4 mm, every ground), at the edges and
// reference of every band from 80 to 10 m (648 points): at 75 every impedance
// is within 2 % when |Z| < 300 ohms and within 10 % (or 0.03 in reflection
// coefficient against 450 ohms) above, the worst using 76 % of that
// tolerance; at 50, 31 points of 360 are outside it, at 25, 194 of 360 (up to
// 61 % off near antiresonance).
// The impedance near antiresonance keeps moving slowly with finer segments
// (the feed gap's capacitance follows the segment length), so "converged"
// means converged to the 200-per-wavelength reference.
constexpr int DefaultSegmentsPerWavelength = 75;
// The reference that figures near a limit are checked against.
constexpr int ConvergedSegmentsPerWavelength = 200;

// The odd segment count that makes every segment at most one
// segmentsPerWavelength-th of the wavelength at freqMHz (at least 3), so that
// the feed segment is as long as its neighbours.
// NEC-2's thin-wire kernel is accurate to about 1 % while each segment is at
// least this many wire radii long.
constexpr double ThinWireRatio = 8;

// Throws a QuorError, saying why and what to change, when the doublet at
// freqMHz needs more than MaxSegments or its segments are too short for the
// thickness of its wire. Every deck writer calls it; the windows call it
// before they start the engine.
void checkSegments(const Antenna& a, double freqMHz, int segments);
// The same for any shape, with its shortest segment.
void checkSegments(const Antenna& a, double freqMHz, int segments, double shortestM);

// A bent wire is cut this many times finer than a straight one. Against
// decks at 400 segments a wavelength (inverted V with legs 30 to 60 degrees
// down, V of 90 and 120 degrees seen from above, 40 to 20 m, low-impedance
// points), 75 a wavelength errs by up to 11 %, 150 by at most 5.4 % (at
// legs 60 degrees down) and 2.5 % up to 45 degrees; within 2 % of decks
// at 200 in every case measured up to 60 degrees.
constexpr int BentSegmentFactor = 2;
// Bent, the feed wire is cut in this many segments, the source on the middle
// one, and each leg's first ApexLegSegments segments are as short. With the
// source segment alone across the apex, between two legs bent away from it,
// NEC-2's average gain in free space falls below its own power budget by up
// to 1.7 points (legs 90 degrees apart) and 0.2-0.8 (120-150 degrees),
// whatever the segment; with the source between two segments in line with
// it, and the legs cut as finely near the apex, the two agree within 0.1
// point (2 x 20 m, 90 to 150 degrees, 1.85 to 28.5 MHz), while the
// impedances stay within 0.6 of the tolerance above of decks at 200 a
// wavelength.
constexpr int ApexSegments = 3;
constexpr int ApexLegSegments = 6;
// The legs of a bent doublet keep at least this angle between them.
constexpr double MinLegAngleDeg = 10;

// One GW card: a straight wire cut into equal segments.
struct DeckWire {
    Point3 from, to;
    int segments = 1;
};
// The wires of the antenna at a frequency, the feed wire first (the whole
// antenna when it is one straight wire). Throws a QuorError as checkAntenna
// and checkSegments do.
std::vector<DeckWire> deckWires(
    const Antenna& a, double freqMHz, int segmentsPerWavelength = DefaultSegmentsPerWavelength);

int segmentCount(const Antenna& a, double freqMHz, int segmentsPerWavelength = DefaultSegmentsPerWavelength);

// How a real ground is modelled: the exact Sommerfeld-Norton solution, or the
// reflection-coefficient approximation (quicker, less exact close to the ground).
enum class GroundModel { Sommerfeld, ReflectionCoefficient };

// One structure and one impedance computation per frequency. Throws a
// QuorError when a frequency would need more than MaxSegments.
QString impedanceDeck(const Antenna& a, const std::vector<double>& freqsMHz,
    int segmentsPerWavelength = DefaultSegmentsPerWavelength, GroundModel ground = GroundModel::Sommerfeld);

// The same antenna asking, per frequency, for the radiation pattern on a grid
// of stepDeg: theta from the zenith to the horizon (to the nadir in free
// space), phi from the axis through the wire's ends (x) over one quadrant,
// or the whole circle for a shape without both mirror planes.
QString patternDeck(const Antenna& a, const std::vector<double>& freqsMHz, double stepDeg,
    int segmentsPerWavelength = DefaultSegmentsPerWavelength, GroundModel ground = GroundModel::Sommerfeld);

// The antenna in words, for the comment of a deck a person reads: "doublet
// alimenté au centre, branches de 20,6 m, fil de cuivre de 2 mm, à 10 m au-dessus
// du sol moyen (εr 13, σ 0,005)" and its shape.
QString antennaInWords(const Antenna& a);

// The impedance deck as Quor runs it (over the exact ground), its comment
// card naming the antenna in words, in characters every engine reads.
QString readableImpedanceDeck(const Antenna& a, const std::vector<double>& freqsMHz);

// The comment of a model's Touchstone file: the antenna in words and where
// the sweep is (at C, with the line).
QStringList modelSweepComment(const Antenna& a, const Line& line, bool atLineEnd);
