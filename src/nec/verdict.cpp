// SPDX-License-Identifier: GPL-3.0-or-later
#include "verdict.h"
#include "toolkit/language.h"

#include <cmath>
#include <limits>

// Sorts an impedance or a curve value into three zones, names the zones, and tells whether an
// impedance suits a tuning. Limits are given on the curve's scale, so those applied to an
// impedance are first converted to ohms. A higher limit gives a lower threshold, which is why the
// two zone functions compare in opposite directions.
const char* zoneKey(Zone z)
{
    switch (z) {
    case Zone::Low:
        return QT_TRANSLATE_NOOP("Quor", "basse"); // also the CSV key
    case Zone::Medium:
        return QT_TRANSLATE_NOOP("Quor", "moyenne"); // also the CSV key
    case Zone::High:
        return QT_TRANSLATE_NOOP("Quor", "haute");
    }
    return "haute";
}

QString zoneLabel(Zone z)
{
    switch (z) {
    case Zone::Low:
        return Quor::tr("basse impédance");
    case Zone::Medium:
        return Quor::tr("moyenne impédance");
    case Zone::High:
        break;
    }
    return Quor::tr("haute impédance");
}

double thresholdOhms(double z0, double limit)
{
    if (limit >= 1)
        return 0;
    if (limit <= 0)
        return std::numeric_limits<double>::infinity();
    // Solves limit = z0 / sqrt(z0² + Z²) for Z. With z0 = 450 and a limit of 0.6, that is 450 ×
    // 0.8 / 0.6 = 600 ohms.
    return z0 * std::sqrt(1 - limit * limit) / limit;
}

Zone zoneOfImpedance(double absZ, double z0, const ZoneLimits& limits)
{
    if (absZ <= thresholdOhms(z0, limits.Lim_Bas))
        return Zone::Low;
    if (absZ <= thresholdOhms(z0, limits.Lim_Moy))
        return Zone::Medium;
    return Zone::High;
}

Zone zoneOfCurve(double absY, const ZoneLimits& limits)
{
    if (absY >= limits.Lim_Bas)
        return Zone::Low;
    if (absY >= limits.Lim_Moy)
        return Zone::Medium;
    return Zone::High;
}

bool tuningSuits(double absZ, double z0, const ZoneLimits& limits, Tuning t)
{
    if (t.para)
        return limits.Lim_Haut >= 1 || absZ >= thresholdOhms(z0, limits.Lim_Haut);
    return absZ <= thresholdOhms(z0, barLimit(limits, t));
}
