// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The paths window's two charts: the pattern in azimuth at one elevation,
// north up, with the targets' bearings marked and named; and the gain against
// the elevation towards one target, the modes' ranges of angles shaded.

#include "nec/patterns.h"
#include "paths/path_gain.h"

#include <QColor>
#include <QRectF>
#include <QString>
#include <vector>

class QPainter;

struct AzimuthChart {
    // dBi at bearings 0, step, 2 step… from north, clockwise.
    std::vector<double> gainsDbi;
    double stepDeg = 2;
    double maxDbi = 0; // the outer ring
    double orientationDeg = 0; // the doublet's axis, drawn across
    QColor colour = Qt::blue;
    QString title;
    struct Mark {
        QString name;
        double bearingDeg = 0;
        bool chosen = false;
    };
    std::vector<Mark> marks;
};

struct ElevationChart {
    // dBi at elevations 0, step… up to 90.
    std::vector<double> gainsDbi;
    double stepDeg = 0.5;
    struct Range {
        QString name; // "F2"
        double lowDeg = 0, highDeg = 0;
        bool best = false;
    };
    std::vector<Range> ranges;
    double bestDeg = 0;
    QColor colour = Qt::blue;
    QString title;
};

// The pattern at elevationDeg all round the horizon, by bearing, for a doublet
// whose branch 1 ends towards orientationDeg.
AzimuthChart azimuthChartOf(const PatternGrid& g, double orientationDeg, double elevationDeg);
// The gain from 0 to 90 degrees along the row's path, its modes' ranges.
ElevationChart elevationChartOf(const PatternGrid& g, const PathBand& row);

void drawAzimuthChart(QPainter& p, const QRectF& area, const AzimuthChart& chart);
void drawElevationChart(QPainter& p, const QRectF& area, const ElevationChart& chart);
