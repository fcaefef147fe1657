// SPDX-License-Identifier: GPL-3.0-or-later
#include "branch_grid.h"

#include <algorithm>
#include <cmath>

// Keeps feed impedances for branch lengths on an even grid in whole centimetres and interpolates
// between them. A caller checks fits, takes lengths from pending, computes modelAt for each,
// stores the result with add and reads with at. A 10.20 m branch gives centre 1020 and step 20.
// The step is at least 1, since pending and at divide by it, and it is computed from centre, so
// centre must stay declared before it.
BranchGrid::BranchGrid(const ImpedanceModel& m)
    : model(m)
    , centre(qint32(std::lround(m.antenna.branchM * 100)))
    , step(std::max<qint32>(1, qint32(std::lround(centre * GridStepFraction))))
{
}

bool BranchGrid::fits(const ImpedanceModel& m) const
{
    const Antenna& a = m.antenna;
    const Antenna& b = model.antenna;
    if (a.heightM != b.heightM || a.diameterMm != b.diameterMm || a.material != b.material
        || a.ground.kind != b.ground.kind || a.ground.epsr != b.ground.epsr || a.ground.sigma != b.ground.sigma
        || a.planAngleDeg != b.planAngleDeg || a.tailM != b.tailM)
        return false;
    for (int side = 0; side < 2; ++side)
        if (endHeight(a, side) != endHeight(b, side))
            return false;
    // Frequencies must match in order as well as in value, because at pairs stored points by
    // position.
    if (m.samples.size() != model.samples.size())
        return false;
    for (size_t i = 0; i < m.samples.size(); ++i)
        if (m.samples[i].kHz != model.samples[i].kHz)
            return false;
    return true;
}

std::vector<qint32> BranchGrid::pending(qint32 cm) const
{
    // With centre 1000, step 20 and cm 1130, k is 6 and the span runs from -5 to 8, that is 900 to
    // 1160 cm.
    const qint64 k = (qint64(cm) - centre) / step;
    const qint64 low = std::min<qint64>(-GridHalfWidth, k - 2), high = std::max<qint64>(GridHalfWidth, k + 2);
    std::vector<qint32> out;
    for (qint64 i = low; i <= high; ++i) {
        const qint64 length = centre + i * step;
        if (length > 0 && !computed.count(qint32(length)))
            out.push_back(qint32(length));
    }
    // Of two lengths equally far from cm the shorter comes first, which keeps the order fixed.
    std::sort(out.begin(), out.end(), [cm](qint32 a, qint32 b) {
        return std::abs(qint64(a) - cm) < std::abs(qint64(b) - cm)
            || (std::abs(qint64(a) - cm) == std::abs(qint64(b) - cm) && a < b);
    });
    // The nearest first; never more than the grid may hold.
    out.resize(std::min<size_t>(out.size(), size_t(std::max(0, MaxGridLengths - computedCount()))));
    return out;
}

ImpedanceModel BranchGrid::modelAt(qint32 cm) const
{
    ImpedanceModel m = model;
    m.antenna.branchM = cm / 100.0;
    return m;
}

// An empty result is stored too: it counts towards MaxGridLengths and stops pending from offering
// that length again.
void BranchGrid::add(qint32 cm, std::vector<FeedPoint> zb) { computed[cm] = std::move(zb); }

std::optional<std::vector<FeedPoint>> BranchGrid::at(qint32 cm) const
{
    if (const auto it = computed.find(cm); it != computed.end() && !it->second.empty())
        return it->second;
    // The grid interval holding cm, then four computed neighbours around it.
    const qint64 k = qint64(std::floor(double(qint64(cm) - centre) / step));
    auto lengthOf = [&](qint64 i) { return qint32(centre + i * step); };
    // The centred group is tried first, then those shifted up and down. For cm 1030 on a grid of
    // 20 around 1000 they start at 1000, 1020 and 980.
    for (const qint64 first : { k - 1, k, k - 2 }) {
        std::vector<const std::vector<FeedPoint>*> around;
        std::vector<double> xs;
        for (qint64 i = first; i < first + 4; ++i) {
            const auto it = computed.find(lengthOf(i));
            if (it == computed.end() || it->second.empty()) // not yet, or no result there
                break;
            around.push_back(&it->second);
            xs.push_back(lengthOf(i));
        }
        if (around.size() < 4)
            continue;
        // Supplies the fields that are not interpolated. Every stored list must hold as many
        // points as this one.
        std::vector<FeedPoint> out = *around[0];
        for (size_t s = 0; s < out.size(); ++s) {
            std::complex<double> z = 0;
            for (size_t j = 0; j < 4; ++j) {
                const FeedPoint& p = (*around[j])[s];
                if (!p.possible())
                    return std::nullopt;
                // Lagrange weights, which add up to 1. Halfway between the two middle lengths they
                // are -0.0625, 0.5625, 0.5625 and -0.0625.
                double weight = 1;
                for (size_t m = 0; m < 4; ++m)
                    if (m != j)
                        weight *= (cm - xs[m]) / (xs[j] - xs[m]);
                z += weight * p.z;
                if (p.status == ResultStatus::ApproximateGround)
                    out[s].status = ResultStatus::ApproximateGround;
            }
            out[s].z = z;
            // Efficiency is not interpolated, so only a length found in the grid itself returns
            // its stored value.
            out[s].efficiencyPct = NAN;
        }
        return out;
    }
    return std::nullopt;
}
