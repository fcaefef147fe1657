// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The NEC-2 input deck of the antenna: one straight horizontal wire along x,
// fed at its centre segment, at a height over the ground, with the wire's
// conductivity. Each frequency is a structure of its own, segmented for that
// frequency alone (structures are chained with NX), so that a frequency's
// result never depends on the other frequencies of the run. Numbers are
// written in the C locale; the deck ends with EN.

#include "nec/antenna.h"

#include <QString>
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
// space), phi over one quadrant from the wire's axis.
QString patternDeck(const Antenna& a, const std::vector<double>& freqsMHz, double stepDeg,
    int segmentsPerWavelength = DefaultSegmentsPerWavelength, GroundModel ground = GroundModel::Sommerfeld);
