// SPDX-License-Identifier: GPL-3.0-or-later
#include "result_checks.h"

#include "nec/deck.h"

#include <algorithm>
#include <cmath>

namespace enginedetail {

namespace {

bool possibleFeed(std::complex<double> z, double efficiencyPct)
{
    // The efficiency tests are negated so that NaN passes, whereas a non-finite impedance is
    // refused outright.
    return std::isfinite(z.real()) && std::isfinite(z.imag()) && z.real() > 0 && std::abs(z) < MaxFeedOhms
        && !(efficiencyPct > 100) && !(efficiencyPct < 0); // NaN: no power budget
}

} // namespace

bool isPossible(const FeedPoint& p) { return possibleFeed(p.z, p.efficiencyPct); }

bool isPossible(const PatternGrid& g)
{
    // A status already set to Unreliable or Impossible is final here. A missing average gain is
    // NaN and passes.
    if (!g.possible() || !possibleFeed(feedOf(g), g.budgetEfficiencyPct) || g.averageGain < 0)
        return false;
    if (radiatesMoreThanFed(g))
        return false;
    // At least one direction must have a field; an empty grid is impossible too.
    return std::any_of(g.gain.begin(), g.gain.end(), [](double v) { return v > NoGain; });
}

std::complex<double> feedOf(const FeedPoint& p) { return p.z; }
// A missing reactance counts as zero, so the grid is then judged on its resistance alone.
std::complex<double> feedOf(const PatternGrid& g) { return { g.feedR, std::isnan(g.feedX) ? 0.0 : g.feedX }; }

bool groundsDisagree(std::complex<double> exact, std::complex<double> approximate)
{
    // Written as a negated <= so that a NaN on either side counts as disagreement.
    return !(std::abs(exact - approximate) <= GroundAgreement * std::abs(approximate));
}

} // namespace enginedetail

bool radiatesMoreThanFed(const PatternGrid& g)
{
    // False when the average gain or the efficiency is NaN: without both there is nothing to
    // compare.
    return 100 * radiatedShare(g) > g.budgetEfficiencyPct + AverageGainTolerancePct;
}

namespace {

// The ends of the antenna's wires at freqMHz, as the deck places them.
std::vector<Point3> wireEnds(const Antenna& a, double freqMHz)
{
    std::vector<Point3> points;
    for (const DeckWire& w : deckWires(a, freqMHz)) {
        points.push_back(w.from);
        points.push_back(w.to);
    }
    return points;
}

double lowestOf(const std::vector<Point3>& points)
{
    // Without points the result stays infinite, which passes any minimum height.
    double lowest = INFINITY;
    for (const Point3& p : points)
        lowest = std::min(lowest, p.z);
    return lowest;
}

} // namespace

bool groundWaveNearSurface(const Antenna& a, double freqMHz)
{
    if (a.ground.kind != GroundKind::Real)
        return false;
    const double lambda = LightSpeed / (freqMHz * 1e6);
    const std::vector<Point3> points = wireEnds(a, freqMHz);
    // From a point to the image of another, as the engine measures it.
    double span = 0;
    // The image of q lies at -q.z, so heights add. Two ends 40 m apart and 10 m up give hypot(40,
    // 20), about 44.7 m. Pairing a point with itself gives twice its height.
    for (const Point3& p : points)
        for (const Point3& q : points)
            span = std::max(span, std::hypot(p.x - q.x, p.y - q.y, p.z + q.z));
    // Both must hold: a path long in wavelengths, and a lowest point that is low relative to that
    // path.
    return span > NortonWavelengths * lambda && lowestOf(points) < NortonLowShare * span;
}

bool approximateGroundHolds(const Antenna& a, double freqMHz)
{
    // The ground's kind is not looked at; only the lowest wire end counts, against a minimum that
    // shrinks as the frequency rises.
    return lowestOf(wireEnds(a, freqMHz)) >= ApproximateGroundWavelengths * LightSpeed / (freqMHz * 1e6);
}
