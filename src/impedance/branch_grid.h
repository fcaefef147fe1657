// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Feed impedances computed ahead for branch lengths around the one the user
// starts dragging, read back by interpolation while B moves: NEC-2 takes
// about a second per length for eight bands, the pointer moves many times a
// second.
//
// The lengths are spaced GridStepFraction of the starting branch apart and
// read by a cubic through the four nearest computed lengths. Measured on the
// default doublet over average ground, every 5 cm from -15 % to +15 % at the
// edges and references of the eight bands (2352 points): with 2 % steps the
// worst low-impedance point (|Z| < 300 ohms) is 1.42 % off a direct run and
// every point is within the tolerance of the segments (2 % below 300 ohms,
// else 10 % or 0.03 in reflection coefficient against 450 ohms); linear
// interpolation at 2 % misses 41 of them, 3 % steps miss 48 even with the
// cubic.

#include "impedance/impedance_table.h"

#include <map>
#include <optional>
#include <vector>

constexpr double GridStepFraction = 0.02;
// Lengths computed either side of the start before the pointer asks for more.
constexpr int GridHalfWidth = 5;
// At most this many lengths in a grid.
constexpr int MaxGridLengths = 60;

class BranchGrid {
public:
    BranchGrid() = default;
    // A grid for the model's antenna and frequencies, around its branch.
    explicit BranchGrid(const ImpedanceModel& m);

    // Whether the model differs from the grid's in its branch alone.
    bool fits(const ImpedanceModel& m) const;
    qint32 centreCm() const { return centre; }
    qint32 stepCm() const { return step; }
    int computedCount() const { return int(computed.size()); }

    // The lengths still to compute for a pointer at cm: the starting span
    // and two steps either side of cm, nearest to cm first.
    std::vector<qint32> pending(qint32 cm) const;
    // The model at a grid length, for the engine.
    ImpedanceModel modelAt(qint32 cm) const;
    // Empty zb: the length has no result (the shape cannot take it, or the
    // engine failed); the lengths either side are not read across it.
    void add(qint32 cm, std::vector<FeedPoint> zb);

    // The feed impedances at any branch length, when the grid holds the
    // lengths around it: computed where cm is one of them, else the cubic
    // through the four nearest (three or two at the grid's ends are not
    // enough: none). None where a neighbour has no possible result.
    std::optional<std::vector<FeedPoint>> at(qint32 cm) const;

private:
    ImpedanceModel model;
    qint32 centre = 0, step = 1;
    std::map<qint32, std::vector<FeedPoint>> computed;
};
