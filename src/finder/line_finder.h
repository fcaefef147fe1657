// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Which ladder-line lengths put the line end C where the chosen tuning wants
// it on every selected band. Two models: the plot's idealised standing wave,
// with the run's own electrical lengths and rounding (the lengths at which a
// run would draw no zone bar at C), and the real antenna, from the NEC-2
// feedpoint impedances carried along the lossy line with the impedance
// window's verdict rule. At the reference frequencies, or over whole bands.
// When no length suits every band, the best compromises.

#include "core/run_model.h"
#include "core/state.h"
#include "nec/band_edges.h"
#include "nec/line_math.h"
#include "plot/geometry.h"
#include "station/tuner_table.h"

#include <QString>
#include <QStringList>
#include <utility>
#include <vector>

// Ideal: the plot's zones. Nec: the zone of |Z_C| on the real antenna.
// Tuner: the user's tuner matches every point with a total loss (tuner and
// line) of at most maxLossDb; margins and failures are then in dB.
enum class FinderModel { Ideal, Nec, Tuner };

struct FinderInput {
    QString branch;    // physical length of one branch in cm, as typed
    double K_Dip = 0;
    double K_Ech = 0;
    BandRows Val_Freq{};
    std::array<bool, 9> Tab_Freq{};
    Tuning tuning;
    ZoneLimits limits;
    qint32 from = 500, to = 3000; // physical line lengths scanned, cm

    FinderModel model = FinderModel::Ideal;
    bool wholeBand = false; // every frequency of each band, not only its reference
    std::vector<BandEdges> edges = deliveredBandEdges();
    // The real line (NEC model); its velocity factor is K_Ech.
    double z0 = 450, lossDb100m = 0.55;
    // The NEC model's feedpoint impedances, at least at necFrequenciesKHz().
    std::vector<std::pair<double, Complex>> feeds; // kHz, ohms
    // The tuner model: the user's tuner and the loss allowed.
    TunerSetup tuner;
    double maxLossDb = 1;
};

// A run of consecutive physical line lengths that suit the same bands.
struct LineInterval {
    qint32 from = 0, to = 0; // cm, both included
    qint32 middle = 0;       // the length to cut: the middle of the interval
    // How far the closest suited band stays from its limit at the middle: in
    // |Y| for the idealised model, in ohms for the NEC model.
    double margin = 0;
    int worstBand = 0; // that band (1..8)
    int bandsOk = 0, bandsTotal = 0;
    // The bands that fail at the middle and what they reach there: |Y| for the
    // idealised model, |Z_C| in ohms for the NEC model (the worst frequency).
    std::vector<std::pair<int, double>> failures;
};

struct FinderResult {
    // Parallel tuning with a limit of 1 or more: no length ever shows a bar.
    bool everyLengthPasses = false;
    std::vector<LineInterval> intervals;   // suiting every band, best margin first
    std::vector<LineInterval> compromises; // when there is none: most bands, then margin
    // Per selected band and length (index length - from): the length suits it.
    std::vector<std::pair<int, std::vector<char>>> suits;
    // Bands checked at their reference alone although whole bands were asked.
    QStringList notes;
    // Frequencies per band actually checked, for the window to say.
    int frequenciesPerBand = 1;
};

constexpr qint32 MaxFinderRange = 100000;
// At most this many compromises are listed.
constexpr int MaxCompromises = 20;

// The frequencies (kHz) checked for a band of the input: its reference, or
// over a whole band both edges, the reference and evenly spread points
// between them, at least five, close enough that the line turns by at most a
// fortieth of a wavelength from one to the next at the longest length.
std::vector<double> bandScanKHz(const FinderInput& in, int band);

// What NEC-2 must compute for the NEC model: per band the edges and three
// points between them (the feedpoint impedance moves slowly across a band, so
// the scan interpolates between them) and the reference.
std::vector<double> necFrequenciesKHz(const FinderInput& in);

// Throws a QuorError with a message for the user on bad input: a branch that
// is not a whole number, a branch or factor that gives no positive electrical
// length, no band selected, an empty, inverted or too wide range, the NEC
// model without feedpoint impedances.
FinderResult findLineLengths(const FinderInput& in);

// Margin of band i for an electrical length A->C at its reference frequency:
// |Y| - limit in series tuning, Lim_Haut - |Y| in parallel; C suits the band
// when it is >= 0.
double endMargin(const FinderInput& in, int band, qint64 ligne);
