// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Reading the NEC-2 report: the input impedance of each frequency, in the
// order the frequencies were computed.

#include <QByteArray>
#include <QString>
#include <cmath>
#include <complex>
#include <vector>

// What became of one frequency's engine result.
enum class ResultStatus {
    Exact, // as computed
    ApproximateGround, // the exact ground gave an impossible result; the reflection-coefficient one did not
    Impossible, // impossible (R <= 0, |Z| of a megohm, efficiency outside 0 to 100 %, no finite gain, more
                // radiated than fed) whatever was tried
    Unreliable, // possible, but where the engine's two grounds disagree and neither can be trusted
};

struct FeedPoint {
    double freqMHz = 0;
    std::complex<double> z; // ohms
    double efficiencyPct = NAN; // from the power budget, when the report has one
    ResultStatus status = ResultStatus::Exact;
    bool possible() const { return status == ResultStatus::Exact || status == ResultStatus::ApproximateGround; }
};

// The nec column of every CSV: exact, sol_approche, impossible or peu_fiable.
const char* necStatusKey(ResultStatus status);

struct NecReport {
    std::vector<FeedPoint> points;
    // The engine's own error text when the report ends on one, else empty.
    QString error;
};

// Never throws: text that is not a report gives no points.
NecReport parseNecReport(const QByteArray& text);
