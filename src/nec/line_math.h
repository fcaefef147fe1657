// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The ladder line between the feedpoint B and the tuner C: the exact lossy
// transform with gamma = alpha + j beta, the SWR and the loss.

#include "nec/antenna.h"

#include <complex>

using Complex = std::complex<double>;

// Speed of light in vacuum, m/s.
constexpr double LightSpeed = 299792458.0;

// Matched loss of the line at a frequency, in dB: the loss per 100 m at
// 10 MHz scaled with the square root of the frequency.
double matchedLossDb(const Line& line, double freqMHz);

// What the tuner sees at C for a feedpoint impedance Z_B.
struct LineEnd {
    Complex zc;      // impedance at C, ohms
    double swr;      // standing-wave ratio on the line at B
    double lossDb;   // power in at C over power delivered at B, dB
};
LineEnd lineEnd(const Line& line, Complex zb, double freqMHz);

// The impedance at C alone (the tanh form), for the many lengths of a chart.
Complex lineTransform(double z0, Complex gammaLength, Complex zb);
// gamma * length of the line at a frequency.
Complex gammaLength(const Line& line, double freqMHz);
