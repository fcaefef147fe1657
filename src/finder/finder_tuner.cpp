// SPDX-License-Identifier: GPL-3.0-or-later
// The finder's tuner model: the worst tuner and line loss over a band at every length.
#include "finder_tuner.h"
#include "toolkit/language.h"
#include "nec/verdict.h"
#include "toolkit/checked.h"
#include <algorithm>
#include <bit>
#include <cmath>
#include <numbers>

#include <QtGlobal>

// The feedpoint impedance at f, interpolated between the nearest known ones.
Complex finderdetail::feedAt(const std::vector<std::pair<double, Complex>>& feeds, double kHz)
{
    auto above = std::lower_bound(
        feeds.begin(), feeds.end(), kHz, [](const std::pair<double, Complex>& p, double f) { return p.first < f; });
    if (above == feeds.end())
        return feeds.back().second;
    if (above->first == kHz || above == feeds.begin())
        return above->second;
    const auto below = above - 1;
    const double t = (kHz - below->first) / (above->first - below->first);
    return below->second + t * (above->second - below->second);
}

using finderdetail::feedAt;

namespace {

// The tuner's loss (dB, NaN where it cannot match) at C against the
// reflection coefficient there, on a grid of phase and magnitude, for one
// frequency: the load at C sweeps round the chart as the line lengthens, and
// the grid is computed once for all lengths. Between grid points the loss is
// interpolated; next to a point where the tuner cannot match it counts as
// not matched.
struct LossTable {
    static constexpr int Phases = 192, Levels = 4;
    double rhoLo = 0, rhoHi = 0;
    std::vector<double> loss; // [level * Phases + phase]

    LossTable(const FinderInput& in, double kHz, double lo, double hi)
        : rhoLo(lo)
        , rhoHi(std::max(hi, lo + 1e-6))
        , loss(size_t(Phases * Levels))
    {
        for (int m = 0; m < Levels; ++m) {
            const double rho = rhoLo + (rhoHi - rhoLo) * m / (Levels - 1);
            for (int k = 0; k < Phases; ++k) {
                const Complex g = std::polar(rho, 2 * std::numbers::pi * k / Phases);
                const Complex zc = in.z0 * (1.0 + g) / (1.0 - g);
                const TunerMatch t
                    = matchLoad(throughBalun(zc, in.tuner.balun), kHz / 1000, in.tuner.parts, MatchDetail::Fast);
                loss[size_t(m * Phases + k)] = t.matched ? t.lossDb() : NAN;
            }
        }
    }
    // At a reflection coefficient of magnitude rho and phase turns (in turns, any).
    double at(double rho, double turns) const
    {
        double phase = (turns - std::floor(turns)) * Phases;
        const double level = std::clamp((rho - rhoLo) / (rhoHi - rhoLo) * (Levels - 1), 0.0, Levels - 1.0);
        const int k0 = std::min(Phases - 1, int(phase)), m0 = std::min(Levels - 2, int(level));
        const int k1 = (k0 + 1) % Phases;
        const double tk = phase - k0, tm = level - m0;
        auto v = [&](int m, int k) { return loss[size_t(m * Phases + k)]; };
        const double a = v(m0, k0), b = v(m0, k1), c = v(m0 + 1, k0), d = v(m0 + 1, k1);
        return (1 - tm) * ((1 - tk) * a + tk * b) + tm * ((1 - tk) * c + tk * d); // NaN if any is
    }
};


} // namespace

// The tuner and line loss at one length and frequency, computed exactly.
double finderdetail::tunerLossAt(const FinderInput& in, double kHz, double lengthM)
{
    const Line l { in.z0, in.K_Ech, lengthM, in.lossDb100m };
    const TunerRow r = tunerRow(l, feedAt(in.feeds, kHz), kHz / 1000, in.tuner);
    return r.matched() ? r.totalLossDb() : HUGE_VAL;
}

// The highest tuner and line loss over a band's frequencies at every length
// (HUGE_VAL where the tuner cannot match). The grids of the tuner's loss are
// made at the band's edges and reference (its loss for a given load moves
// slowly across a band); each frequency uses the nearest, with its own line.
void finderdetail::foldTuner(const FinderInput& in, const std::vector<double>& freqs, std::vector<double>& worst)
{
    const Line perMetre { in.z0, in.K_Ech, 1, in.lossDb100m };
    const double fromM = in.from / 100.0, step = 0.01;
    const double lastM = fromM + step * double(worst.size() - 1);
    std::vector<double> gridKHz = { freqs.front(), freqs.back() };
    for (double f : freqs)
        if (f != freqs.front() && f != freqs.back() && gridKHz.size() < 3)
            gridKHz.push_back(f);
    std::sort(gridKHz.begin(), gridKHz.end());
    gridKHz.erase(std::unique(gridKHz.begin(), gridKHz.end()), gridKHz.end());
    // The magnitudes |G_C| the band reaches over the range.
    double lo = 1, hi = 0;
    for (double f : freqs) {
        const Complex zb = feedAt(in.feeds, f);
        const double gb = std::abs((zb - in.z0) / (zb + in.z0));
        const double alpha = gammaLength(perMetre, f / 1000).real();
        hi = std::max(hi, gb * std::exp(-2 * alpha * fromM));
        lo = std::min(lo, gb * std::exp(-2 * alpha * lastM));
    }
    std::vector<LossTable> tables;
    for (double f : gridKHz)
        tables.emplace_back(in, f, lo, hi);
    std::fill(worst.begin(), worst.end(), 0.0);
    for (double f : freqs) {
        size_t nearest = 0;
        for (size_t t = 1; t < gridKHz.size(); ++t)
            if (std::fabs(gridKHz[t] - f) < std::fabs(gridKHz[nearest] - f))
                nearest = t;
        const LossTable& table = tables[nearest];
        const Complex zb = feedAt(in.feeds, f);
        const Complex gb = (zb - in.z0) / (zb + in.z0);
        // G_C = G_B e^(-2 g l): its magnitude shrinks and its phase turns
        // linearly with the length, and the matched loss a = 10^(dB/10) grows
        // geometrically; nothing but products and one logarithm a length.
        const Complex g = gammaLength(perMetre, f / 1000);
        const double gbAbs = std::abs(gb), g2 = gbAbs * gbAbs;
        const double turns0 = std::arg(gb) / (2 * std::numbers::pi) - g.imag() * fromM / std::numbers::pi;
        const double turnStep = -g.imag() * step / std::numbers::pi;
        double rho = gbAbs * std::exp(-2 * g.real() * fromM);
        const double rhoStep = std::exp(-2 * g.real() * step);
        double a = std::exp(2 * g.real() * fromM);
        const double aStep = std::exp(2 * g.real() * step);
        for (size_t i = 0; i < worst.size(); ++i, rho *= rhoStep, a *= aStep) {
            if (worst[i] == HUGE_VAL)
                continue;
            const double t = table.at(rho, turns0 + turnStep * double(i));
            worst[i]
                = std::isnan(t) ? HUGE_VAL : std::max(worst[i], t + 10 * std::log10((a * a - g2) / (a * (1 - g2))));
        }
    }
}
