// SPDX-License-Identifier: GPL-3.0-or-later
#include "line_math.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>

namespace {

// Nepers in a decibel of voltage: ln(10) / 20.
constexpr double NepersPerDb = 0.11512925464970229;

} // namespace

double matchedLossDb(const Line& line, double freqMHz)
{
    // Both growth terms are 1 at 10 MHz. With a dielectric share of 0.1, 40 MHz gives 0.9 * 2 +
    // 0.1 * 4 = 2.2 times the loss.
    const double ratio = freqMHz / 10.0;
    const double growth = (1 - line.dielectricShare) * std::sqrt(ratio) + line.dielectricShare * ratio;
    return line.lossDb100m * growth * line.lengthM / 100.0;
}

Complex gammaLength(const Line& line, double freqMHz)
{
    const double alpha = matchedLossDb(line, freqMHz) * NepersPerDb; // nepers over the whole line
    const double beta = 2 * std::numbers::pi * freqMHz * 1e6 / (LightSpeed * line.vf) * line.lengthM;
    return { alpha, beta };
}

Complex lineTransform(double z0, Complex gl, Complex zb)
{
    // The cosh/sinh form with cosh(gl) divided out of both halves; a load equal to z0 comes back
    // as z0 at any length.
    const Complex t = std::tanh(gl);
    return z0 * (zb + z0 * t) / (z0 + zb * t);
}

LineEnd lineEnd(const Line& line, Complex zb, double freqMHz)
{
    const Complex gl = gammaLength(line, freqMHz);
    LineEnd end;
    end.zc = lineTransform(line.z0, gl, zb);

    const double gammaB = std::abs((zb - line.z0) / (zb + line.z0));
    // 50 ohms on a 450 ohm line reflects 0.8, an SWR of 1.8 / 0.2 = 9. Full reflection would
    // divide by zero, hence infinity.
    end.swr = gammaB < 1 ? (1 + gammaB) / (1 - gammaB) : std::numeric_limits<double>::infinity();

    // One ampere into B: the voltage and current at C, then the two powers.
    const Complex ib = 1, vb = zb;
    const Complex vc = vb * std::cosh(gl) + ib * line.z0 * std::sinh(gl);
    const Complex ic = ib * std::cosh(gl) + vb / line.z0 * std::sinh(gl);
    const double pb = zb.real();
    const double pc = (vc * std::conj(ic)).real();
    // The assumed ampere cancels in the ratio. A load that takes no real power has no finite loss.
    end.lossDb = pb > 0 ? 10 * std::log10(pc / pb) : std::numeric_limits<double>::infinity();
    return end;
}

Complex feedBetween(const std::vector<std::pair<double, Complex>>& points, double kHz)
{
    // The list must not be empty: front() and back() are read unchecked.
    const size_t n = points.size();
    // Outside the points: the nearest one, never an extrapolation.
    if (kHz <= points.front().first)
        return points.front().second;
    if (kHz >= points.back().first)
        return points.back().second;
    // After the two returns above, the first point not below kHz has an index from 1 to n - 1, so
    // above - 1 is valid.
    const size_t above
        = size_t(std::lower_bound(points.begin(), points.end(), kHz, [](const std::pair<double, Complex>& p, double f) {
              return p.first < f;
          }) - points.begin());
    if (points[above].first == kHz)
        return points[above].second;
    // The two points around kHz, and the nearer of their neighbours.
    size_t lo = above - 1, hi = above;
    // With points at 7000, 7100, 7300 and 7400, 7150 takes 7000 as its third: 150 away against
    // 250. A tie goes to the lower one.
    if (n >= 3) {
        if (lo == 0)
            ++hi;
        else if (hi == n - 1)
            --lo;
        else if (kHz - points[lo - 1].first <= points[hi + 1].first - kHz)
            --lo;
        else
            ++hi;
    }
    Complex z = 0;
    for (size_t i = lo; i <= hi; ++i) {
        // Lagrange weight: 1 at its own point, 0 at the others. Two points of equal frequency
        // would divide by zero, so frequencies must be distinct.
        double w = 1;
        for (size_t j = lo; j <= hi; ++j)
            if (j != i)
                w *= (kHz - points[j].first) / (points[i].first - points[j].first);
        z += w * points[i].second;
    }
    return z;
}
