// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A Smith chart normalised to the line's Z0, with one trace per band: the
// impedance at C from the band's lower to its upper edge, a dot at the
// reference frequency.

#include <QColor>
#include <QFont>
#include <QPointF>
#include <QRectF>
#include <QString>
#include <complex>
#include <vector>

class QPainter;

struct SmithTrace {
    QColor colour;
    std::vector<std::complex<double>> z; // ohms, low edge to high edge
    int reference = -1; // index of the reference frequency in z
    QString label;
};

// The reflection coefficient of z on a line of impedance z0.
std::complex<double> reflection(std::complex<double> z, double z0);

// A label of the chart and where it is drawn: no two overlap, nor a dot.
struct SmithLabel {
    QString text;
    QRectF box;
    QColor colour;
};
std::vector<SmithLabel> smithLabels(
    const QRectF& area, double z0, const std::vector<SmithTrace>& traces, const QFont& font);

// Draws the chart into the largest square centred in area.
void drawSmithChart(QPainter& p, const QRectF& area, double z0, const std::vector<SmithTrace>& traces);
