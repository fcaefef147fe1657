// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The measurement window's chart: one quantity of a sweep against frequency,
// beside the model, with the amateur bands shaded.

#include "measure/measure_table.h"
#include "nec/band_edges.h"

#include <QString>
#include <vector>

class QChart;

enum class MeasureQuantity { Resistance, Reactance, Magnitude, Swr };

struct MeasureChartInput {
    const std::vector<MeasureRow>* rows = nullptr;
    Line line; // the line between C and B, for the curves carried through it
    bool measuredAtTuner = true; // the sweep was taken at C
    MeasureQuantity quantity = MeasureQuantity::Resistance;
    QString quantityName; // as the window's list says it
    double referenceOhms = 50; // the sweep's, for the SWR
    std::vector<BandEdges> edges;
};

// A new chart, owned by the caller. Every curve is named by the point it is
// at, (B) or (C); the SWR axis starts at 1; the axes' labels fall on round
// values and are written as the reader writes numbers.
QChart* measureChart(const MeasureChartInput& in);
