// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// How much of the antenna's gain goes where a path needs it: from a NEC-2
// pattern, at the path's bearing turned into the pattern's azimuth by the
// doublet's orientation, over each mode's range of take-off angles.

#include "nec/patterns.h"
#include "paths/geo.h"
#include "paths/hops.h"

#include <QString>
#include <vector>

// The pattern's azimuth (phi, from the wire's +x axis towards +y, as NEC-2
// counts it) of a bearing from north, for a doublet whose branch 1 (the left
// one, -x) ends towards orientationDeg from north; a V opens towards
// orientationDeg + 90.
double patternAzimuthDeg(double orientationDeg, double bearingDeg);

// The gain at an azimuth phi and an elevation, dBi, interpolated between the
// four grid points around it (in dB); NoGain where one of them has no field.
double gainAt(const PatternGrid& g, double phiDeg, double elevationDeg);

struct RangeGain {
    double minDbi = NoGain, maxDbi = NoGain;
    double meanDbi = NoGain; // of the power gain, evenly over the angles
};
// The gain over elevations lowDeg..highDeg at phi, sampled every SampleDeg.
RangeGain rangeGain(const PatternGrid& g, double phiDeg, double lowDeg, double highDeg);
constexpr double SampleDeg = 0.1;

struct BestElevation {
    double elevationDeg = 0, gainDbi = NoGain;
};
// The pattern's best elevation at phi, between 0 and 90 degrees.
BestElevation bestElevation(const PatternGrid& g, double phiDeg);

struct PathTarget {
    QString name;
    GeoPoint place;
};

// The path's inputs beside the patterns.
struct PathInputs {
    GeoPoint station;
    double orientationDeg = 0;
    double lowKm = DefaultLowLayerKm, highKm = DefaultHighLayerKm;
    bool longPath = false;
};

struct ModeRow {
    HopMode mode;
    RangeGain gain;
};

// One band's answer for one target.
struct PathBand {
    QString target;
    qint32 metres = 0;
    double freqKHz = 0;
    GreatCircle path;
    double phiDeg = 0;
    std::vector<ModeRow> modes;
    BestElevation best;
    ResultStatus status = ResultStatus::Exact;
    bool possible() const { return status == ResultStatus::Exact || status == ResultStatus::ApproximateGround; }
    // The mean gain of the mode whose mean is best; NoGain without a mode.
    double figureDbi() const;
    // Its index in modes, -1 without one.
    int bestMode() const;
};

struct BandGrid {
    qint32 metres = 0;
    PatternGrid grid;
};

// Every target on every band, targets first; throws a QuorError for a target
// too near the station or heights out of range.
std::vector<PathBand> pathBands(
    const PathInputs& in, const std::vector<PathTarget>& targets, const std::vector<BandGrid>& bands);

// cible,bande,frequence_khz,distance_km,azimut_deg,mode,sauts,angle_min_deg,
// angle_max_deg,gain_min_dbi,gain_max_dbi,gain_moyen_dbi,meilleur_angle_deg,
// gain_meilleur_dbi,nec: one row per mode, one row marked impossible for a
// band without a possible pattern.
QString pathCsv(const std::vector<PathBand>& rows);
