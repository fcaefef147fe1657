// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The ladder line's route from the feed point to the tuner and the station's
// earth, as the common-mode model sees them. Seen from above the route runs
// in one direction: azimuth 0 at right angles to the doublet (towards -y,
// away from where a V in plan opens), 90 towards the end of branch 1 (the
// left one, -x), -90 towards branch 2. From the feed point it goes straight
// down, then slopes down to the tuner's height, then runs level for the rest
// of the line's length.

#include "nec/antenna.h"
#include "nec/route_settings.h"
#include "nec/shape.h"

#include <vector>

// Away from the feed point, the route keeps this far from the antenna's wire.
constexpr double MinWireClearanceM = 0.3;
// The first metre of the route, where it leaves the feed point, is not held
// to that clearance: it starts on the wire.
constexpr double FeedLeaveM = 1;

// The route's centre line: the feed point, the foot of the descent, the end
// of the slope, the tuner. Pieces of no length are left out, so that
// consecutive points always differ.
struct LineRoute {
    std::vector<Point3> points;
    Point3 along; // the level direction seen from above, unit
    Point3 across; // horizontal, at right angles to along: where the ribbon's wires lie
    double lengthM = 0;
};

// The earth of a station with radials: from the middle of the tuner's case a
// lead runs level in the line's direction, then straight down to
// RadialHeightM, where RadialCount radials of RadialLengthM lie along and
// across the line's direction.
constexpr double RadialHeightM = 0.05;
constexpr double RadialLengthM = 2;
constexpr int RadialCount = 4;
struct EarthLead {
    Point3 middle, corner, foot; // corner == middle when the lead only goes down
    Point3 radialEnd[RadialCount];
    double levelM = 0, dropM = 0;
};
EarthLead earthLead(Point3 middle, const LineRoute& r, const CommonModeSettings& s);

// Throws a QuorError naming the field when one of the settings is out of
// range on its own, whatever the antenna (lineRoute checks this first).
void checkRouteFields(const CommonModeSettings& s);

// Throws a QuorError naming the field (descente, pente, hauteur_boite,
// azimut, diametre_ligne, fil_terre, r_terre) when a value is out of range,
// when the route cannot reach the tuner's height with lineLengthM, goes under
// MinRouteHeightM, or passes within MinWireClearanceM of the antenna's wire;
// the same when the earth lead or a radial comes that near the wire.
LineRoute lineRoute(const Antenna& a, double lineLengthM, const CommonModeSettings& s);

// The distance from p to the segment from a to b.
double distanceToSegment(Point3 p, Point3 a, Point3 b);
