// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What a measured sweep says about the line and the antenna: the impedance
// carried from one end of the line to the other through the line model, and
// the line itself fitted from two sweeps of it alone, far end open and far
// end shorted.

#include "nec/touchstone.h"
#include "nec/line_math.h"

// The impedance at the feed point B behind an impedance measured at the
// tuner end C, and the other way round (the exact lossy line, both ways).
Complex atFeedPoint(const Line& line, Complex zc, double freqMHz);
Complex atTunerEnd(const Line& line, Complex zb, double freqMHz);

// The line at one frequency of the two sweeps.
struct LineFitPoint {
    double hz = 0;
    Complex z0; // ohms
    double velocityFactor = 0;
    double lossDb = 0; // matched loss of the whole line
};

struct LineFit {
    std::vector<LineFitPoint> points;
    double z0 = 0; // mean real part, ohms
    double velocityFactor = 0; // mean
    // k of a matched loss of k sqrt(f / 10 MHz) dB per 100 m, fitted by least
    // squares: the line setting "pertes".
    double lossDb100m = 0;
};

// Z0 = sqrt(Z_open Z_short) and gamma l = atanh sqrt(Z_short / Z_open), the
// branch of atanh chosen so that the electrical length grows with the
// frequency (from below a quarter wave at the first frequency when it can
// be, else the velocity factor nearest 0.9 there). Throws a QuorError when
// the sweeps do not cover the same frequencies or the length is not positive.
LineFit fitLine(const Sweep& open, const Sweep& shorted, double lengthM);

// The velocity factor of the line that brings a sweep measured at C closest
// to the model: the model's feed impedances carried through the line with
// that factor, against the measurement, in reflection coefficient on the
// line's Z0 (only the electrical length, length over factor, turns the
// phase: the physical length is kept, and the length that gives the same at
// the factor as set is said too). The residual is the root mean square of
// that difference over the points: near 0 the line explains the mismatch,
// 0.1 and more says the antenna differs from its model.
struct WholeFit {
    double velocityFactor = 0;
    double lengthM = 0; // at the line's own factor, the same electrical length
    double residual = 0; // with the fitted factor
    double residualBefore = 0; // with the line as given
};
// measuredAtC and modelAtB at the frequencies mhz. Throws a QuorError when
// there is no point to compare.
WholeFit fitWholeLine(const Line& line, const std::vector<double>& mhz, const std::vector<Complex>& measuredAtC,
    const std::vector<Complex>& modelAtB);
