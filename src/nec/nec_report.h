// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Reading the NEC-2 report: the input impedance of each frequency, in the
// order the frequencies were computed.

#include <QByteArray>
#include <QString>
#include <complex>
#include <vector>

struct FeedPoint {
    double freqMHz = 0;
    std::complex<double> z; // ohms
};

struct NecReport {
    std::vector<FeedPoint> points;
    // The engine's own error text when the report ends on one, else empty.
    QString error;
};

// Never throws: text that is not a report gives no points.
NecReport parseNecReport(const QByteArray& text);
