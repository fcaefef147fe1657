// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The whole station seen from the side, to scale: the ground, the doublet as
// it hangs, the ladder line from the feed point straight down to the height
// of the shack's bench and then level, the balun and the tuner where they
// are, the coax and the transceiver, and the earth under the tuner.

#include "nec/shape.h"
#include "station/station.h"

#include <QRectF>

class QPainter;

struct StationPicture {
    DoubletShape shape; // drawn when known
    bool shapeKnown = false;
    double lineM = 18; // the ladder line's physical length
    double coaxM = 0; // 0: none
    int balun = 1;
    TunerPlace place = TunerPlace::LineEnd;
};

// The height of the bench where the line ends, m.
constexpr double BenchHeightM = 1.5;

void drawStationPicture(QPainter& p, const QRectF& area, const StationPicture& s);
