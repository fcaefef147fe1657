// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What the tuner sees on every selected band: the main window's inputs and
// the antenna settings turned into the real antenna and line, the NEC-2
// feedpoint impedances carried along the line to C, the zone there, and the
// plot's idealised zone beside it.

#include "core/run_model.h"
#include "core/state.h"
#include "nec/antenna_settings.h"
#include "nec/band_edges.h"
#include "nec/line_math.h"
#include "nec/nec_report.h"
#include "nec/verdict.h"
#include "station/station.h"
#include "station/station_settings.h"
#include "tuner/tuner_settings.h"

#include <QString>
#include <vector>

// Everything a table is computed from.
struct ImpedanceSetup {
    RunInputs inputs; // branch and line in cm, their velocity factors, as typed
    AntennaSettings settings;
    // The rest of the station: the chain from the line to the transceiver
    // (its line type replaces the settings' Z0 and loss) and the user's tuner.
    ChainChoice chain;
    TunerSettings mine;
    BandRows Val_Freq {};
    std::array<bool, 9> selected {};
    ZoneLimits limits;
    Tuning tuning;
    std::vector<BandEdges> edges = deliveredBandEdges();
    // B is being dragged: impedances for neighbouring branch lengths will follow.
    bool branchDragged = false;
};

// The antenna and line of a setup, and the run's electrical lengths for the
// idealised verdict. Throws a QuorError naming the field that is wrong.
struct ImpedanceModel {
    Antenna antenna;
    Line line;
    RunLengths lengths;
    std::vector<BandSample> samples; // the frequencies to compute
    BandRows Val_Freq {};
};
ImpedanceModel impedanceModel(const ImpedanceSetup& s);
// The station's chain on the model's line. Throws a QuorError naming the
// field that is wrong.
StationChain stationChainOf(const ImpedanceSetup& s, const ImpedanceModel& m);
// The inputs with the line's velocity factor the station gives it (a
// measured type's when one is chosen).
RunInputs stationInputs(const ImpedanceSetup& s);

// The frequencies of a model in MHz, in the order of its samples.
std::vector<double> samplesMHz(const ImpedanceModel& m);

struct ImpedancePoint {
    BandSample sample;
    qint32 metres = 0;
    Complex zb; // at the feedpoint B, from NEC-2
    LineEnd end; // at the tuner C
    Zone zone; // of |Z_C|
    Zone ideal; // the plot's zone at C
    bool suits; // the chosen tuning suits |Z_C|
    // An impossible engine result has no Z_C, zone or verdict.
    ResultStatus status = ResultStatus::Exact;
    bool possible() const { return status == ResultStatus::Exact || status == ResultStatus::ApproximateGround; }
};

// The line-only part: from the feedpoint impedances (one per sample) to the
// table. Cheap; run again when only the line, Z0, loss or thresholds change.
std::vector<ImpedancePoint> impedancePoints(
    const ImpedanceModel& m, const std::vector<FeedPoint>& zb, const ZoneLimits& limits, Tuning tuning);

// Over a whole band (its edges and reference): the |Z_C| range and the zone
// furthest from what the tuning wants.
struct BandSummary {
    int band = 0;
    double minAbsZc = 0, maxAbsZc = 0;
    Zone worst = Zone::Low;
    bool suits = true; // at every point
    int impossible = 0; // points without a result, left out of the rest
};
std::vector<BandSummary> bandSummaries(const std::vector<ImpedancePoint>& points, Tuning tuning);

// The machine-readable table, one row per point, with a header line. A point
// without a result has empty numbers and the verdict "impossible"; the last
// column says how NEC-2's ground was computed (exact, sol_approche, impossible).
QString impedanceCsv(const std::vector<ImpedancePoint>& points);
// The same for a person, in French, with the whole-band lines.
QString impedanceText(const std::vector<ImpedancePoint>& points, Tuning tuning, const Line& line);

// "R ± jX" with the ohm sign.
QString complexText(Complex z);

// |Z_C| at count line lengths from firstM in steps of stepM, for one band's
// feedpoint impedance: the physical counterpart of the zone bars.
std::vector<double> lengthSweep(const Line& line, Complex zb, double freqMHz, double firstM, double stepM, int count);
