// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The ladder line between the feedpoint B and the tuner C: the exact lossy
// transform with gamma = alpha + j beta, the SWR and the loss.

#include "nec/antenna.h"

#include <cmath>
#include <complex>
#include <cstddef>
#include <utility>
#include <vector>

using Complex = std::complex<double>;

// Speed of light in vacuum, m/s.
constexpr double LightSpeed = 299792458.0;

// Matched loss of the line at a frequency, in dB: the loss per 100 m at
// 10 MHz, its conductor part scaled with the square root of the frequency,
// its dielectric part with the frequency.
double matchedLossDb(const Line& line, double freqMHz);

// What the tuner sees at C for a feedpoint impedance Z_B.
struct LineEnd {
    Complex zc; // impedance at C, ohms
    double swr; // standing-wave ratio on the line at B
    double lossDb; // power in at C over power delivered at B, dB
};
LineEnd lineEnd(const Line& line, Complex zb, double freqMHz);

// The impedance at C alone (the tanh form), for the many lengths of a chart.
Complex lineTransform(double z0, Complex gammaLength, Complex zb);
// gamma * length of the line at a frequency.
Complex gammaLength(const Line& line, double freqMHz);

// |Z_C| at count line lengths from firstM in steps of stepM (line.lengthM is
// not used), handed to sink(index, |Z_C|). e^(-2 g l) advances by one
// product per step and |Z_C| = Z0 |zb (1 + e) + Z0 (1 - e)| / |Z0 (1 + e) + zb (1 - e)|,
// in plain real arithmetic: no complex division in the loop.
template <class Sink>
void forEachLineLength(
    const Line& line, Complex zb, double freqMHz, double firstM, double stepM, size_t count, Sink sink)
{
    Line perMetre = line;
    perMetre.lengthM = 1;
    const Complex g = gammaLength(perMetre, freqMHz);
    const Complex e0 = std::exp(-2.0 * g * firstM);
    const Complex s = std::exp(-2.0 * g * stepM);
    double er = e0.real(), ei = e0.imag();
    const double sr = s.real(), si = s.imag(), zr = zb.real(), zi = zb.imag(), z0 = line.z0;
    for (size_t i = 0; i < count; ++i) {
        const double pr = 1 + er, pi = ei, mr = 1 - er, mi = -ei;
        const double ar = zr * pr - zi * pi + z0 * mr, ai = zr * pi + zi * pr + z0 * mi;
        const double br = z0 * pr + zr * mr - zi * mi, bi = z0 * pi + zr * mi + zi * mr;
        sink(i, z0 * std::sqrt((ar * ar + ai * ai) / (br * br + bi * bi)));
        const double nr = er * sr - ei * si;
        ei = er * si + ei * sr;
        er = nr;
    }
}

// The feedpoint impedance at kHz from NEC-2's points around it (kHz order):
// the point itself, the parabola through the three nearest (the line between
// two when there are only two), the nearest one outside them.
Complex feedBetween(const std::vector<std::pair<double, Complex>>& points, double kHz);
