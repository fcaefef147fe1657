// SPDX-License-Identifier: GPL-3.0-or-later
#include "vna/scan_plan.h"

#include <algorithm>

// Cuts a sweep too long for one scan into pieces on one integer grid, and joins the readings again
// without their shared frequencies.
qulonglong gridHz(const VnaRequest& r, int i)
{
    if (r.points < 2)
        return r.startHz;
    const qulonglong span = r.stopHz - r.startHz, steps = qulonglong(r.points - 1);
    return r.startHz + (span * qulonglong(i) + steps / 2) / steps;
}

std::vector<VnaRequest> scanPieces(const VnaRequest& r, int maxPoints)
{
    // A limit of 1 would make the loop's stride zero, and it would never end.
    maxPoints = std::max(maxPoints, 2);
    if (r.points <= maxPoints)
        return { r };
    std::vector<VnaRequest> pieces;
    // Pieces overlap by one index: 11 points by 5 give 0-4, 4-8 and 8-10.
    for (int first = 0; first < r.points - 1; first += maxPoints - 1) {
        const int last = std::min(first + maxPoints - 1, r.points - 1);
        pieces.push_back({ gridHz(r, first), gridHz(r, last), last - first + 1 });
    }
    return pieces;
}

int joinPiece(std::vector<VnaPoint>& sweep, const std::vector<VnaPoint>& piece, const VnaRequest& r)
{
    // Half a step absorbs a device's own rounding of the shared frequency.
    const double halfStep = r.points > 1 ? double(r.stopHz - r.startHz) / (r.points - 1) / 2 : 0;
    int kept = 0;
    for (const VnaPoint& p : piece) {
        if (!sweep.empty() && double(p.hz) <= double(sweep.back().hz) + halfStep)
            continue;
        sweep.push_back(p);
        ++kept;
    }
    return kept;
}
