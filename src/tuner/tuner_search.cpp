// SPDX-License-Identifier: GPL-3.0-or-later
// The closest setting of a tuner within its parts' limits, and the decimals that print it.
#include "tuner.h"
#include "tuner/network.h"
#include "toolkit/language.h"
#include "toolkit/errors.h"
#include "tuner/network.h"
#include <algorithm>
#include <cmath>
#include <functional>
#include <limits>
#include <numbers>

using namespace tunernet;

namespace {

// Where a part's value lies in its range, as u from 0 to 1: logarithmic from
// a positive minimum, cubic from 0 (fine near 0, where small values matter).
double valueAt(double lo, double hi, double u)
{
    // Halfway along 20 to 250 pF is 70.7 pF, the geometric mean; halfway along 0 to 2500 pF is
    // 312.5 pF. The logarithmic form cannot start from 0, hence the cubic.
    u = std::clamp(u, 0.0, 1.0);
    return lo > 0 ? lo * std::pow(hi / lo, u) : hi * u * u * u;
}

// The lowest |Gamma| at the input near u by a compass search over the box,
// the step halved until it is below finest.
double descend(const std::function<double(const double*)>& gammaAt, double* u, int dims, double step, double finest)
{
    // u is changed in place and ends at the point whose value is returned.
    double best = gammaAt(u);
    while (step > finest) {
        bool moved = false;
        for (int d = 0; d < dims; ++d) {
            for (const double sign : { 1.0, -1.0 }) {
                const double before = u[d];
                u[d] = std::clamp(before + sign * step, 0.0, 1.0);
                // At a wall of the box the clamp leaves the coordinate unchanged, so the known
                // value is reused and the move is not counted as progress.
                const double g = u[d] == before ? best : gammaAt(u);
                if (g < best) {
                    best = g;
                    moved = true;
                    // The improved coordinate is kept and the opposite direction is skipped for
                    // this round.
                    break;
                }
                u[d] = before;
            }
        }
        // The step shrinks only after a round in which no direction helped. From 0.5 / 12 down to
        // 1e-7 takes 19 halvings.
        if (!moved)
            step /= 2;
    }
    return best;
}

} // namespace

// Computes forward from given values, with no solving: inputZ is whatever the network presents,
// matched or not. A T needs both capacitors above 0, since their reactances divide by them.
TunerSetting settingAt(
    std::complex<double> load, double freqMHz, double c1Pf, double lUh, double c2Pf, bool side, const TunerParts& p)
{
    const double w = omega(freqMHz);
    TunerSetting s;
    s.c1Pf = c1Pf;
    s.lUh = lUh;
    s.c2Pf = p.kind == TunerKind::T ? c2Pf : 0;
    s.capOnLoadSide = side;
    const Z zl = coil(w * lUh * 1e-6, p.coilQ);
    double intoLoad = 0; // per ampere rms at the input
    if (p.kind == TunerKind::T) {
        const Z zc2 = capacitor(1 / (w * c2Pf * 1e-12), p.capQ) + load;
        const Z node = zl * zc2 / (zl + zc2);
        s.inputZ = capacitor(1 / (w * c1Pf * 1e-12), p.capQ) + node;
        const Z i2 = node / zc2, il = node / zl;
        intoLoad = std::norm(i2) * load.real();
        s.c1Amps = 1;
        s.c2Amps = std::abs(i2);
        s.coilAmps = std::abs(il);
    } else {
        // In an L, 0 pF is an open circuit, so its admittance is set to 0 directly.
        const Z yc = c1Pf > 0 ? 1.0 / capacitor(1 / (w * c1Pf * 1e-12), p.capQ) : Z {};
        if (side) {
            const Z z1 = 1.0 / (1.0 / load + yc);
            s.inputZ = zl + z1;
            intoLoad = std::norm(z1 / load) * load.real();
            s.coilAmps = 1;
            s.c1Amps = std::abs(z1 * yc);
        } else {
            s.inputZ = 1.0 / (1.0 / (load + zl) + yc);
            const Z icoil = s.inputZ / (load + zl);
            intoLoad = std::norm(icoil) * load.real();
            s.coilAmps = std::abs(icoil);
            s.c1Amps = std::abs(s.inputZ * yc);
        }
    }
    const double g = reflection(s.inputZ);
    // Of the offered power, 1 - g^2 enters the network. If 90 % of that reaches the load at an SWR
    // of 1.5 (g = 0.2), the efficiency is 0.9 x 0.96 = 0.864.
    s.efficiency = s.inputZ.real() > 0 ? intoLoad / s.inputZ.real() * (1 - g * g) : 0;
    return s;
}

// Minimises |Gamma|, which rises and falls with the SWR but stays bounded, unlike the SWR itself.
// An L is searched once for each side of its capacitor.
TunerSetting closestSetting(std::complex<double> load, double freqMHz, const TunerParts& p, bool quick)
{
    const bool isT = p.kind == TunerKind::T;
    const int dims = isT ? 3 : 2;
    TunerSetting best;
    // Above the largest value reflection() returns, so the first descent always supplies a
    // setting, even when nothing is usable.
    double bestGamma = 2;
    for (const bool side : isT ? std::vector<bool> { false } : std::vector<bool> { false, true }) {
        auto at = [&](const double* u) {
            return settingAt(load, freqMHz, valueAt(p.cMinPf, p.cMaxPf, u[0]), valueAt(p.lMinUh, p.lMaxUh, u[1]),
                isT ? valueAt(p.cMinPf, p.cMaxPf, u[2]) : 0, side, p);
        };
        auto gammaAt = [&](const double* u) { return reflection(at(u).inputZ); };
        // A coarse grid over the box, then a descent from its three best points.
        const int N = quick ? 8 : 12;
        struct Start {
            double g;
            double u[3];
        };
        std::vector<Start> starts;
        const int count = isT ? N * N * N : N * N;
        for (int i = 0; i < count; ++i) {
            // Decodes i into cell centres, u[0] varying fastest. For an L the third index stays 0
            // and at() ignores that coordinate.
            Start st { 0, { (i % N + 0.5) / N, (i / N % N + 0.5) / N, (i / (N * N) + 0.5) / N } };
            st.g = gammaAt(st.u);
            starts.push_back(st);
        }
        const int tries = quick ? 1 : 3;
        // Only the starts to be used need sorting; a T's full grid has 1728 points.
        std::partial_sort(starts.begin(), starts.begin() + tries, starts.end(),
            [](const Start& a, const Start& b) { return a.g < b.g; });
        for (int k = 0; k < tries; ++k) {
            double u[3] = { starts[size_t(k)].u[0], starts[size_t(k)].u[1], starts[size_t(k)].u[2] };
            // The first step is half a cell, which reaches from the cell's centre to its edge.
            const double g = descend(gammaAt, u, dims, 0.5 / N, quick ? 1e-4 : 1e-7);
            if (g < bestGamma) {
                bestGamma = g;
                best = at(u);
            }
        }
    }
    return best;
}

SettingDigits settingDigits(
    const TunerSetting& s, std::complex<double> load, double freqMHz, const TunerParts& p, SettingDigits atLeast)
{
    const double own = swrAgainst50(s.inputZ);
    // An exact setting may drift to 1.05 when rounded; one at 1.4 may drift to 1.414.
    const double allowed = std::max(1.05, own * 1.01);
    auto rounded = [](double v, int decimals) {
        const double scale = std::pow(10.0, decimals);
        return std::round(v * scale) / scale;
    };
    SettingDigits d = atLeast;
    // Tries up to five precisions, adding a decimal to both units each time. A small T capacitor
    // rounded to 0 pF gives an infinite SWR, which forces more decimals. If all five fail, the
    // digits returned are one step finer than the last tried.
    for (int extra = 0; extra <= 4; ++extra) {
        const TunerSetting typed = settingAt(load, freqMHz, rounded(s.c1Pf, d.pf), rounded(s.lUh, d.uh),
            rounded(s.c2Pf, d.pf), s.capOnLoadSide, p);
        if (swrAgainst50(typed.inputZ) <= allowed)
            return d;
        ++d.pf;
        ++d.uh;
    }
    return d;
}
