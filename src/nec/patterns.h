// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Radiation patterns from the NEC-2 report: total power gain in dBi on a
// grid of zenith angle theta and azimuth phi, phi measured from the axis
// through the wire's ends (+x), in one quadrant with the other three
// mirrored, or all round; cuts through them and their maximum.

#include "nec/nec_report.h"

#include <QByteArray>
#include <vector>

// What NEC-2 writes where there is no field.
constexpr double NoGain = -999.99;

struct PatternGrid {
    double freqMHz = 0;
    double stepDeg = 2;
    bool freeSpace = false; // theta 0..180, else 0..90 (above the ground)
    int thetaCount = 0; // theta = index * step from the zenith
    bool fullCircle = false; // phi 0..360 - step, else 0..90 mirrored
    int phiCount = 0; // phi = index * step
    std::vector<double> gain; // dBi, [theta index * phiCount + phi index]
    // |E_theta|^2 + |E_phi|^2 at the same points: four significant digits
    // where the gain has two decimals, to tell a broad maximum's top apart.
    std::vector<double> power;
    // The engine's feed impedance and whether the result can be shown.
    double feedR = NAN, feedX = NAN;
    // NEC-2's average power gain over the grid (the power radiated into it
    // over the power fed, per solid angle over 4 pi), and the efficiency of
    // its power budget (power fed less the wire's loss), percent; NaN when
    // the report lacks them.
    double averageGain = NAN;
    double budgetEfficiencyPct = NAN;
    ResultStatus status = ResultStatus::Exact;
    bool possible() const { return status == ResultStatus::Exact || status == ResultStatus::ApproximateGround; }

    double at(int theta, int phi) const { return gain[size_t(theta * phiCount + phi)]; }
    // The gain at any azimuth from the wire's axis (mirrored into the
    // computed quadrant) and a zenith angle index.
    double atAzimuth(int theta, double azimuthDeg) const;
};

// The share of the power fed that leaves as radiation, by the average-gain
// method: the average over the grid times its solid angle over 4 pi (the
// upper half-space over a ground, the whole sphere in free space; one
// quadrant stands for the four). NaN without an average.
double radiatedShare(const PatternGrid& g);

struct PatternPeak {
    double gainDbi = NoGain;
    double azimuthDeg = 0; // from the wire's axis, 0..90 (0..360 all round)
    double elevationDeg = 0; // above the horizon (the take-off angle)
    int theta = 0, phi = 0; // grid indices
};
PatternPeak patternPeak(const PatternGrid& g);

// The azimuth pattern at a zenith angle index: 0 to 360 - step degrees.
std::vector<double> azimuthCut(const PatternGrid& g, int theta);
// The elevation pattern in the vertical plane of an azimuth: from the horizon
// at that azimuth (0) over the zenith (90) to the horizon opposite (180);
// in free space on round, 0 to 360 - step (elevation 0 at the azimuth).
std::vector<double> elevationCut(const PatternGrid& g, double azimuthDeg);

// The grids of a report, one per RADIATION PATTERNS block, in order; a block
// without every point of the grid ends the list.
std::vector<PatternGrid> parsePatterns(
    const QByteArray& report, double stepDeg, bool freeSpace, bool fullCircle = false);
