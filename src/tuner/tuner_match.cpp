// SPDX-License-Identifier: GPL-3.0-or-later
// Whether a tuner matches a load, with which setting or why not, and its voltages.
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

// Why a setting is out of the parts' limits: its worst component, kept as
// numbers and worded once at the end.
struct Shortfall {
    // Infinity means that no shortfall has been recorded yet: the first finite one replaces it,
    // and text() returns an empty string until then.
    double ratio = std::numeric_limits<double>::infinity();
    double value = 0, lo = 0, hi = 0;
    bool coil = false;
    const char* name = "";
    QString text() const
    {
        if (!std::isfinite(ratio))
            return {};
        if (coil)
            return Quor::tr("il faudrait %1 µH, la bobine va de %2 à %3 µH")
                .arg(decimalText(value, 2), decimalText(lo, 2), decimalText(hi, 2));
        return Quor::tr("il faudrait %1 pF pour %2, le condensateur va de %3 à %4 pF")
            .arg(decimalText(value, 0), QLatin1String(name), decimalText(lo, 0), decimalText(hi, 0));
    }
};


// How far outside [lo, hi] a value is, as a ratio (1 inside).
double excess(double v, double lo, double hi)
{
    // 10 pF against 20 to 250 pF gives 2, and so does 500 pF. A value of 0 or less cannot be
    // scaled up to the minimum, so it counts as infinitely far.
    if (v < lo)
        return v > 0 ? lo / v : std::numeric_limits<double>::infinity();
    if (v > hi)
        return v / hi;
    return 1;
}

// A setting is judged by its worst part, and among settings the one whose worst part is least far
// out is kept. If one needs a part 3 times too large and another 1.5 times, the second is
// reported.
void consider(Shortfall& worstOfBest, const TunerSetting& s, const TunerParts& p, bool hasC2)
{
    struct Part {
        double value, lo, hi;
        bool coil;
        const char* name;
    };
    // Without a C2 its slot takes the range's own minimum, whose excess is 1, so it can never be
    // the culprit.
    const Part parts[] = { { s.lUh, p.lMinUh, p.lMaxUh, true, "L" },
        { s.c1Pf, p.cMinPf, p.cMaxPf, false, p.kind == TunerKind::L ? "C" : "C1" },
        { hasC2 ? s.c2Pf : p.cMinPf, p.cMinPf, p.cMaxPf, false, "C2" } };
    double worst = 1;
    const Part* culprit = nullptr;
    for (const Part& part : parts) {
        const double e = excess(part.value, part.lo, part.hi);
        if (e > worst) {
            worst = e;
            culprit = &part;
        }
    }
    if (!culprit || worst >= worstOfBest.ratio)
        return;
    // The name is a string literal, so keeping its pointer is valid after the local array is gone.
    worstOfBest = { worst, culprit->value, culprit->lo, culprit->hi, culprit->coil, culprit->name };
}

} // namespace

// Tries the exact solutions first and keeps the most efficient one within the limits. Only when
// there is none does it turn to closestSetting, whose result must pass the acceptance SWR.
TunerMatch matchLoad(std::complex<double> load, double freqMHz, const TunerParts& p, MatchDetail detail)
{
    const bool full = detail == MatchDetail::WithReason;
    TunerMatch m;
    m.inputSwr = swrAgainst50(load);
    if (p.kind == TunerKind::SwrLimit) {
        // hasSetting stays false on this path, so lossDb() and tunerStress() return zeros for such
        // a tuner.
        m.matched = m.inputSwr <= p.swrMax * (1 + 1e-12);
        if (!m.matched && full) {
            const auto [seen, limit] = swrTexts(m.inputSwr, p.swrMax);
            m.reason = Quor::tr("ROS %1 à l'entrée de la boîte, elle accorde jusqu'à %2").arg(seen, limit);
        }
        return m;
    }
    if (!(load.real() > 0) || !std::isfinite(load.real()) || !std::isfinite(load.imag())) {
        m.reason = Quor::tr("la charge n'a pas de résistance positive");
        return m;
    }
    Shortfall shortfall;
    bool found = false;
    // Both network kinds pass their candidates through here. It records the best setting in m as a
    // side effect and returns whether the candidate lay within the limits.
    auto keep = [&](const TunerSetting& s) {
        const bool inside = within(s.lUh, p.lMinUh, p.lMaxUh) && within(s.c1Pf, p.cMinPf, p.cMaxPf)
            && (p.kind != TunerKind::T || within(s.c2Pf, p.cMinPf, p.cMaxPf));
        if (!inside) {
            if (full)
                consider(shortfall, s, p, p.kind == TunerKind::T);
            return false;
        }
        if (!found || s.efficiency > m.setting.efficiency) {
            m.setting = s;
            found = true;
        }
        return true;
    };
    if (p.kind == TunerKind::L) {
        for (const TunerSetting& s : lSettings(load, freqMHz, p))
            keep(s);
    } else {
        // C2 over its range on a logarithmic grid, then a golden-section
        // search for the lowest loss between the best point's neighbours.
        constexpr int Coarse = 24, Refine = 14;
        const double w = omega(freqMHz);
        // The logarithm needs a minimum above 0, which checkTunerParts demands of a T.
        const double logLo = std::log(p.cMinPf), logHi = std::log(p.cMaxPf);
        auto at = [&](double x) { // x: log C2; the best efficiency kept there, -1 for none
            TunerSetting s[2];
            const int n = tSettingsInto(load, w, std::exp(x), p, s);
            double best = -1;
            for (int i = 0; i < n; ++i)
                if (keep(s[i]))
                    best = std::max(best, s[i].efficiency);
            return best;
        };
        int bestIndex = -1;
        double bestValue = -1;
        // The grid includes both ends of the range. From 20 to 250 pF each point is about 11.6 %
        // above the last. exp(log(cMax)) may round just past the limit, which the tolerance in
        // within() absorbs.
        for (int i = 0; i < Coarse; ++i) {
            const double v = at(logLo + (logHi - logLo) * i / (Coarse - 1));
            if (v > bestValue) {
                bestValue = v;
                bestIndex = i;
            }
        }
        // With no usable grid point there is no bracket to refine.
        if (bestIndex >= 0 && bestValue > 0) {
            const double step = (logHi - logLo) / (Coarse - 1);
            // The clamps keep the bracket inside the range when the best point is at one of its
            // ends.
            double a = logLo + step * std::max(0, bestIndex - 1),
                   b = logLo + step * std::min(Coarse - 1, bestIndex + 1);
            constexpr double Golden = 0.6180339887498949;
            double x1 = b - Golden * (b - a), x2 = a + Golden * (b - a);
            double f1 = at(x1), f2 = at(x2);
            // Each step reuses one inner point and evaluates one new one. Fourteen steps shrink
            // the bracket about 840 times, to roughly 0.03 % of C2 for 20 to 250 pF. Every probe
            // goes through keep(), so the result is the best setting seen, not the final midpoint.
            for (int i = 0; i < Refine; ++i) {
                if (f1 < f2) {
                    a = x1;
                    x1 = x2;
                    f1 = f2;
                    x2 = a + Golden * (b - a);
                    f2 = at(x2);
                } else {
                    b = x2;
                    x2 = x1;
                    f2 = f1;
                    x1 = b - Golden * (b - a);
                    f1 = at(x1);
                }
            }
        }
    }
    m.matched = found;
    m.hasSetting = found;
    // No exact setting within the limits: the closest one, taken when the
    // tuner accepts its SWR. One that must match exactly needs no search in a quick pass.
    if (!found && (full || p.acceptSwr > 1 + 1e-9)) {
        // Without a reason to give, the coarser quick search is enough.
        const TunerSetting closest = closestSetting(load, freqMHz, p, !full);
        const double swr = swrAgainst50(closest.inputZ);
        if (swr <= p.acceptSwr * (1 + 1e-9)) {
            m.matched = m.hasSetting = true;
            m.setting = closest;
            // Set only for an approximate match; an exact one keeps the default of 1.
            m.tunedSwr = swr;
        } else if (full) {
            m.digits = settingDigits(closest, load, freqMHz, p);
            const QString best = Quor::tr("au mieux ROS %1 (%2)")
                                     .arg(swrTexts(swr, p.acceptSwr, 2).first, settingText(closest, m.digits));
            // Empty when no exact solution with a finite shortfall came up; the message then says
            // only that nothing matches, with the closest setting.
            const QString why = shortfall.text();
            m.reason = why.isEmpty() ? Quor::tr("aucun réglage n'accorde cette charge ; %1").arg(best)
                                     : Quor::tr("%1 ; %2").arg(why, best);
        }
    }
    if (m.hasSetting && full)
        m.digits = settingDigits(m.setting, load, freqMHz, p);
    return m;
}

TunerStress tunerStress(const TunerMatch& m, double freqMHz, const TunerParts& p, double powerW)
{
    TunerStress st;
    if (!m.hasSetting)
        return st;
    const double w = omega(freqMHz);
    // rms amperes into the input: what it takes of the offered power, through its own resistance
    const double g = reflection(m.setting.inputZ);
    // From P (1 - g^2) = I^2 R: 100 W into a matched 50 ohms gives 1.41 A. The currents in the
    // setting are per input ampere, so this scales them all.
    const double in = std::sqrt(powerW * (1 - g * g) / m.setting.inputZ.real());
    // At 1.41 A rms, a reactance of 500 ohms gives 1.41 x 1.41 x 500 = 1000 V peak, or 1 kV. A
    // capacitor of 0 pF is absent and carries no voltage, and the test avoids dividing by 0.
    auto peakKv = [&](double amps, double pf) {
        return pf > 0 ? std::sqrt(2.0) * amps * in * std::abs(capacitor(1 / (w * pf * 1e-12), p.capQ)) / 1000 : 0;
    };
    st.c1PeakKv = peakKv(m.setting.c1Amps, m.setting.c1Pf);
    st.c2PeakKv = p.kind == TunerKind::T ? peakKv(m.setting.c2Amps, m.setting.c2Pf) : 0;
    st.coilAmps = m.setting.coilAmps * in;
    st.coilWatts = st.coilAmps * st.coilAmps * w * m.setting.lUh * 1e-6 / p.coilQ;
    // A rating of 0 turns the test off, and a voltage exactly at the rating passes.
    st.overRating = p.ratingKv > 0 && std::max(st.c1PeakKv, st.c2PeakKv) > p.ratingKv;
    return st;
}
