// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Which ladder-line lengths put the line end C where the chosen tuning wants
// it on every selected band: the lengths at which a run would draw no zone bar
// at C, found with the run's own electrical lengths and rounding.

#include "core/run_model.h"
#include "core/state.h"
#include "plot/geometry.h"

#include <QString>
#include <vector>

struct FinderInput {
    QString branch;    // physical length of one branch in cm, as typed
    double K_Dip = 0;
    double K_Ech = 0;
    BandRows Val_Freq{};
    std::array<bool, 9> Tab_Freq{};
    Tuning tuning;
    ZoneLimits limits;
    qint32 from = 500, to = 3000; // physical line lengths scanned, cm
};

// A run of consecutive physical line lengths that all suit every selected band.
struct LineInterval {
    qint32 from = 0, to = 0; // cm, both included
    qint32 middle = 0;       // the length to cut: the middle of the interval
    double margin = 0;       // how far the closest band stays from its limit at the middle
    int worstBand = 0;       // that band (1..8)
};

struct FinderResult {
    // Parallel tuning with a limit of 1 or more: no length ever shows a bar.
    bool everyLengthPasses = false;
    std::vector<LineInterval> intervals; // best margin first
};

constexpr qint32 MaxFinderRange = 100000;

// Throws a QuorError with a message for the user on bad input: a branch that
// is not a whole number, a branch or factor that gives no positive electrical length, no band selected, an empty,
// inverted or too wide range.
FinderResult findLineLengths(const FinderInput& in);

// Margin of band i for an electrical length A->C: |Y| - limit in series
// tuning, Lim_Haut - |Y| in parallel; C suits the band when it is >= 0.
double endMargin(const FinderInput& in, int band, qint64 ligne);
