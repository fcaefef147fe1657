// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The NEC-2 input deck of the antenna: one straight horizontal wire along x,
// fed at its centre segment, at a height over the ground, with the wire's
// conductivity, and one frequency card per frequency asking for the input
// impedance. Numbers are written in the C locale; the deck ends with EN.

#include "nec/antenna.h"

#include <QString>
#include <vector>

// Segments per wavelength at the highest frequency.
constexpr int DefaultSegmentsPerWavelength = 25;

// The odd segment count that makes every segment at most one
// segmentsPerWavelength-th of the shortest wavelength (at least 3).
int segmentCount(const Antenna& a, double maxFreqMHz, int segmentsPerWavelength = DefaultSegmentsPerWavelength);

// Throws a QuorError when segments exceed MaxSegments or is even.
QString impedanceDeck(const Antenna& a, const std::vector<double>& freqsMHz, int segments);

// The same antenna asking, per frequency, for the radiation pattern on a grid
// of stepDeg: theta from the zenith to the horizon (to the nadir in free
// space), phi over one quadrant from the wire's axis.
QString patternDeck(const Antenna& a, const std::vector<double>& freqsMHz, int segments, double stepDeg);
