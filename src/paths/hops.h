// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The take-off angles of a path's hops off a mirror at a given height over a
// sphere of EarthRadiusKm (the geometry of ITU-R P.533 §5.1): for a hop of
// d km off a layer h km up, the elevation
//     atan(cot(d / 2R) - R / (R + h) cosec(d / 2R)).
// A mirror height, not a forecast: the real ionosphere moves the angles.

#include <vector>

constexpr double ELayerKm = 110;
constexpr double DefaultLowLayerKm = 250, DefaultHighLayerKm = 400;
// The heights a user may give the F layer's mirror.
constexpr double MinLayerKm = 150, MaxLayerKm = 600;
// F modes listed past the one of fewest hops.
constexpr int MoreFHops = 2;

// The elevation of one hop of hopKm off a mirror heightKm up, degrees;
// negative when the hop is longer than the horizon allows.
double hopElevationDeg(double hopKm, double heightKm);
// The longest hop leaving at elevation 0 off a mirror heightKm up.
double longestHopKm(double heightKm);

struct HopMode {
    char layer = 'F'; // 'E' or 'F'
    int hops = 1;
    // The elevations at the mirror's lowest and highest height (E: both at
    // ELayerKm); the low one is 0 where that height's hop is too long.
    double lowDeg = 0, highDeg = 0;
};

// The modes of a path of pathKm with the F mirror between lowKm and highKm:
// one E hop where the path allows it, then the F modes of fewest hops and
// MoreFHops more; a mode exists when its elevation at highKm is 0 or more.
// Throws a QuorError when the heights are out of range or low above high.
std::vector<HopMode> hopModes(double pathKm, double lowKm, double highKm);
