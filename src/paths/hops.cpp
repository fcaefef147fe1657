// SPDX-License-Identifier: GPL-3.0-or-later
#include "hops.h"
#include "toolkit/language.h"

#include "paths/geo.h"
#include "toolkit/errors.h"

#include <algorithm>
#include <cmath>
#include <numbers>

// Turns a path length into the hop counts and take-off angles that can cover it. hopModes() checks
// the heights, uses longestHopKm() to find which hops clear the horizon, then asks
// hopElevationDeg() for each angle.
double hopElevationDeg(double hopKm, double heightKm)
{
    const double half = hopKm / (2 * EarthRadiusKm);
    const double e = std::atan(1 / std::tan(half) - EarthRadiusKm / (EarthRadiusKm + heightKm) / std::sin(half));
    return e * 180 / std::numbers::pi;
}

double longestHopKm(double heightKm)
{
    return 2 * EarthRadiusKm * std::acos(EarthRadiusKm / (EarthRadiusKm + heightKm));
}

std::vector<HopMode> hopModes(double pathKm, double lowKm, double highKm)
{
    // Written as negated ranges so that a NaN height is refused too.
    if (!(lowKm >= MinLayerKm && lowKm <= MaxLayerKm) || !(highKm >= MinLayerKm && highKm <= MaxLayerKm))
        throw QuorError(Quor::tr("La hauteur de la couche F doit être comprise entre %1 et %2 km.")
                            .arg(MinLayerKm)
                            .arg(MaxLayerKm));
    if (lowKm > highKm)
        throw QuorError(Quor::tr("La hauteur basse de la couche F (%1 km) dépasse la haute (%2 km).")
                            .arg(numberText(lowKm), numberText(highKm)));
    std::vector<HopMode> modes;
    if (!(pathKm > 0))
        return modes;
    if (pathKm <= longestHopKm(ELayerKm)) {
        const double e = hopElevationDeg(pathKm, ELayerKm);
        modes.push_back({ 'E', 1, e, e });
    }
    // At 400 km the longest hop is about 4402 km, so 9000 km needs ceil(2.04) = 3 hops and lists
    // 3, 4 and 5. The 1e-12 keeps rounding from adding a hop at an exact multiple.
    const int fewest = std::max(1, int(std::ceil(pathKm / longestHopKm(highKm) - 1e-12)));
    for (int n = fewest; n <= fewest + MoreFHops; ++n) {
        const double hop = pathKm / n;
        modes.push_back(
            { 'F', n, std::max(0.0, hopElevationDeg(hop, lowKm)), std::max(0.0, hopElevationDeg(hop, highKm)) });
    }
    return modes;
}
