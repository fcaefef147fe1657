// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A polar radiation pattern on the ARRL log-periodic scale: the radius of a
// level d dB under the maximum is 0.89^(d / 2) of the outer ring, rings at
// 0, -3, -10, -20 and -30 dB, spokes every 30 degrees, labelled.

#include <QColor>
#include <QRectF>
#include <QString>
#include <vector>

class QPainter;

struct PolarPlot {
    enum class Kind { Azimuth, Elevation, FullCircle };
    Kind kind = Kind::Azimuth;
    // Gains in dBi at 0, step, 2 step... degrees: azimuth from the wire's
    // axis, counter-clockwise, or elevation from the horizon (half a circle,
    // or all of it). The azimuth plot draws the wire across and labels its
    // angles as bearings: 0° perpendicular to the wire at the top, clockwise.
    std::vector<double> gainsDbi;
    double stepDeg = 2;
    double maxDbi = 0; // the outer ring
    QColor colour = Qt::blue;
    QString title;
    // Another pattern on the same grid and scale, dashed in grey beside it
    // (none when empty).
    std::vector<double> referenceDbi;
};

// The bearing of an azimuth from the wire's axis: 0 perpendicular to the
// wire, clockwise, as the idealised view reads its angles.
inline double bearingOfAzimuth(double azimuthDeg)
{
    const double b = 90 - azimuthDeg;
    return b < 0 ? b + 360 : b;
}

// Radius of a gain as a fraction of the outer ring; 0 below -40 dB or for
// no field.
double polarRadius(double gainDbi, double maxDbi);

// Draws the plot into the largest area of the right shape centred in area.
void drawPolarPlot(QPainter& p, const QRectF& area, const PolarPlot& plot);
