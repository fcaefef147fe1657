// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The common-mode table of a station, one row per band point: at the tuner
// the differential impedance the whole station gives, beside it the
// transmission-line model's impedance at the line's end (the impedance
// window's Z_C), the differential and common-mode currents at the power, the
// most common-mode current along the line, the earth's current and loss, and
// the resistive choke that brings the share to the target. The engine runs
// once per point for the port matrices (kept on disk) and once for the
// antenna alone; the choke, the output, the target and the power are a
// circuit calculation on them.

#include "commonmode/tuner_point.h"
#include "nec/touchstone.h"
#include "station/band_samples.h"
#include "station/station.h"

#include <QString>
#include <optional>
#include <vector>

// A choke in the common return: fixed ohms, or a measured one-port sweep
// whose impedance is taken between its points.
struct Choke {
    Complex ohms = 0;
    Sweep sweep; // no points: ohms at every frequency
    QString file; // the sweep's file, for messages
};

// "R", "R+jX" or "R-jX" in ohms with a full stop, R from 0 to MaxChokeOhms;
// false, and out untouched, otherwise.
bool chokeOfText(const QString& text, Complex& out);
// The choke's impedance at kHz: between the sweep's two nearest points (R and
// X each on the straight line between them). Throws a QuorError naming the
// file and its range when kHz lies outside the sweep, or when it has a point
// of negative resistance (a choke cannot give power back).
Complex chokeAt(const Choke& c, double kHz);

// The most power the table is computed for, W.
constexpr double MaxCommonModePowerW = 100000;
// The lowest target, dB.
constexpr double MinTargetDb = -100;

struct CommonModeInput {
    Antenna antenna;
    Line line;
    CommonModeSettings settings;
    Choke choke;
    double targetDb = DefaultTargetDb;
    double powerW = 100; // the transmitter's, or what reaches the line when there is no chain
    // The station from the transmitter to the line: the line is then driven
    // with what the coax, the tuner and the balun leave of powerW.
    std::optional<StationChain> chain;
    std::vector<ChainSample> samples;
};

// Throws a QuorError naming the field (self, cible_db, puissance) when the
// choke, target or power are out of range; the route's own checks are
// lineRoute's.
void checkCommonModeInput(const CommonModeInput& in);

// Whether a choke can bring the share to the target, and which.
enum class ChokeNeed {
    None, // already at or below the target: 0 ohm
    Ohms, // this resistance
    TooMuch, // none up to MaxChokeOhms does
    NoEarth, // the tuner floats: no common return to put a choke in
};

struct CommonModeRow {
    ChainSample sample;
    qint32 metres = 0; // the band
    // The station's result, impossible when NEC-2 gives no power taken, R <= 0
    // at the tuner or a figure that is not finite; why then says it.
    bool possible = true;
    bool unsettled = false; // not possible because NEC-2 does not settle there
    QString why;
    CommonModePoint at;
    ChokeNeed need = ChokeNeed::None;
    double chokeOhms = 0; // with ChokeNeed::Ohms
    // The line model's impedance at the tuner, from the antenna alone's
    // feed point as the impedance window has it: no Z_C when that is not
    // possible.
    FeedPoint feed;
    Complex zc;
    bool hasZc() const { return feed.possible(); }
};

// The frequencies of the samples, MHz.
std::vector<double> samplesMHz(const std::vector<ChainSample>& samples);

// The rows from the port matrices and the antenna's feed impedances, one of
// each per sample in order. Pure circuit: no engine. Throws what chokeAt and
// checkCommonModeInput throw.
std::vector<CommonModeRow> commonModeRows(const CommonModeInput& in, const BandRows& Val_Freq,
    const std::vector<PortMatrix>& matrices, const std::vector<FeedPoint>& feeds);

// Over a whole band, the station's differential impedance is followed: where
// it moves by more than WholeBandStep (relative) from one point to the next,
// a point is added halfway, round after round, until it moves less, the
// points are MinSampleKHz apart, or the band has MaxBandSamples points.
constexpr double WholeBandStep = 0.01;
constexpr double MinSampleKHz = 0.5;
struct StationRuns {
    std::vector<ChainSample> samples;
    std::vector<PortMatrix> ports;
    std::vector<FeedPoint> feeds;
};
// The port matrices and the antenna alone's feed points at in.samples, and
// at the points added between them over a whole band (samples marked
// between). Throws what stationPortMatrices throws.
StationRuns stationRuns(
    const CommonModeInput& in, const EngineOptions& options = {}, const std::atomic<bool>* cancel = nullptr);

// The whole: the route checked, the engine run (or its results read back)
// for the station and the antenna alone, then the rows.
std::vector<CommonModeRow> commonModeTable(const CommonModeInput& in, const BandRows& Val_Freq,
    const EngineOptions& options = {}, const std::atomic<bool>* cancel = nullptr);
