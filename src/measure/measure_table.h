// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A measured sweep beside the model, point by point: what was measured, the
// antenna behind the line (the line model carried back to the feed point),
// NEC-2's model of the antenna where it was computed, and the SWR against
// the file's reference.

#include "measure/line_fit.h"
#include "nec/nec_report.h"

#include <QString>
#include <optional>
#include <vector>

struct MeasureRow {
    double hz = 0;
    Complex measured; // where it was measured
    Complex atFeed; // the antenna behind the line (the measurement itself when taken at B); passive rows only
    std::optional<Complex> model; // NEC-2 at the feed point, where computed and possible
    std::optional<ResultStatus> nec; // of NEC-2's result, where it was computed at this frequency
    double swr = 0; // of the measurement against the file's reference; infinite for |S11| >= 1
    double reflection = 0; // |S11|
    bool passive = true; // false: |S11| > 1, a fault of the file or the calibration, no antenna value
};

// The frequencies at which the model is computed: every one of the sweep up
// to maxCount, else every n-th; never 0 Hz.
std::vector<double> modelFrequenciesMHz(const Sweep& sweep, size_t maxCount);

// measuredAtTuner: the sweep was taken at C, the end of the line.
std::vector<MeasureRow> measureRows(
    const Sweep& sweep, bool measuredAtTuner, const Line& line, const std::vector<FeedPoint>& model);

// frequence_khz,mesure_r,mesure_x,antenne_r,antenne_x,modele_r,modele_x,ros_mesure,s11_module,passive,nec
QString measureCsv(const std::vector<MeasureRow>& rows);

// The antenna behind the line at a frequency inside the sweep, by linear
// interpolation between its two nearest passive points; none outside them.
std::optional<Complex> feedAt(const std::vector<MeasureRow>& rows, double hz);
