// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Where the doublet's wire runs: two straight legs of the branch length from
// the feed point, each towards its end support, then an optional tail
// hanging straight down. x runs from the left end towards the right one
// (the line between the ends, seen from above, is along x), y is
// horizontal, z up from the ground; the feed point is at x = y = 0.

#include "nec/antenna.h"

struct Point3 {
    double x = 0, y = 0, z = 0;
};

struct DoubletShape {
    Point3 feed;
    Point3 bend[2]; // where each leg's sloping part ends: the end support
    Point3 end[2]; // each end of the wire (the foot of its tail)
    double slopeDeg[2] = { 0, 0 }; // each leg below the horizontal (negative: rising)
    double spanM = 0; // between the end supports, seen from above
    double lowestM = 0; // the lowest point of the wire
    // The two legs in one straight line without tails: one straight wire.
    bool straight = true;
    // Symmetric both about the vertical plane through the wire's ends and
    // about the one across it: a quarter of the pattern tells the rest.
    bool quarterSymmetric = true;
};

// The shape of a doublet whose fields are in range (checkAntenna); throws a
// QuorError naming the field when it cannot hang: an end beyond the reach of
// its leg, a tail longer than the leg, a point of the wire too near the
// ground.
DoubletShape doubletShape(const Antenna& a);

// How it hangs, for a sentence after the height: "" when flat, else
// ", bouts à 4 m", ", bouts à 4 et 6 m", ", branches à 120° vues de dessus",
// ", retombées de 1 m", joined.
QString shapeDescription(const Antenna& a);
