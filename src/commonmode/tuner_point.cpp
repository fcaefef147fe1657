// SPDX-License-Identifier: GPL-3.0-or-later
#include "tuner_point.h"

#include "toolkit/errors.h"
#include "toolkit/language.h"

#include <cmath>

namespace {

double shareDb(const PortMatrix& m, const Complex v[2], double chokeOhms)
{
    return tunerCurrents(m, v, chokeOhms).commonModeDb();
}

} // namespace

CommonModePoint commonModePoint(const PortMatrix& m, TunerOutput output, Complex chokeOhms, double powerW)
{
    Complex v[2];
    outputVolts(output, 1, v, m.hotWire); // peak volts, as NEC-2 counts them
    const TunerCurrents t = tunerCurrents(m, v, chokeOhms);
    const double fed = 0.5 * (v[0] * std::conj(t.gap[0]) + v[1] * std::conj(t.gap[1])).real();
    if (!(fed > 0) || !std::isfinite(fed))
        throw QuorError(
            Quor::tr("NEC-2 donne une station qui ne prend aucune puissance à %1 MHz.").arg(decimalText(m.freqMHz, 3)));
    // Peak amps at 1 V, to RMS at powerW.
    const double k = std::sqrt(powerW / fed) / std::sqrt(2.0);
    CommonModePoint p;
    p.zd = (v[0] - v[1]) / t.differential();
    p.powerW = powerW;
    p.differentialMa = 1000 * k * std::abs(t.differential());
    p.commonMa = 1000 * k * std::abs(t.commonMode());
    p.commonDb = t.commonModeDb();
    p.earthMa = 1000 * k * std::abs(t.earth);
    p.earthW = std::norm(k * std::abs(t.earth)) * m.earthOhms;
    const std::vector<Complex> along = lineCommonCurrents(m, t);
    for (size_t r = 0; r < along.size(); ++r) {
        const double ma = 1000 * k * std::abs(along[r]);
        p.alongM.push_back(m.lineSampleM[r]);
        p.alongMa.push_back(ma);
        if (ma > p.maxCommonMa) {
            p.maxCommonMa = ma;
            p.maxCommonAtM = m.lineSampleM[r];
        }
    }
    return p;
}

double chokeNeededOhms(const PortMatrix& m, TunerOutput output, double targetDb)
{
    Complex v[2];
    outputVolts(output, 1, v, m.hotWire);
    if (shareDb(m, v, 0) <= targetDb)
        return 0;
    if (m.ports < MaxPorts)
        return NAN; // floating: nothing for a choke to be in series with
    // Fifteen steps a decade from 1 ohm, then halving the first step that
    // reaches the target (the share need not fall steadily with R).
    constexpr int PerDecade = 15;
    double below = 0;
    for (int i = 0; i <= 7 * PerDecade; ++i) {
        const double r = std::pow(10.0, double(i) / PerDecade);
        if (shareDb(m, v, r) <= targetDb) {
            double lo = below, hi = r;
            for (int k = 0; k < 50; ++k) {
                const double mid = lo > 0 ? std::sqrt(lo * hi) : hi / 2;
                (shareDb(m, v, mid) <= targetDb ? hi : lo) = mid;
            }
            return hi;
        }
        below = r;
    }
    return NAN;
}
