// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The whole station seen from the side, to scale: the ground, the doublet as
// it hangs, the ladder line along its route, then in the chain's order the
// balun, the tuner where it is, the coax and the transceiver, and the earth
// under the tuner.

#include "nec/shape.h"
#include "station/station.h"

#include <QRectF>
#include <QString>
#include <utility>
#include <vector>

class QPainter;

struct StationPicture {
    DoubletShape shape; // drawn when known
    bool shapeKnown = false;
    double lineM = 18; // the ladder line's physical length
    double coaxM = 0; // 0: none
    int balun = 1;
    TunerPlace place = TunerPlace::LineEnd;
    // The line's route seen from its side: the horizontal run from the feed
    // point and the height, m, from the feed point to the line's end; empty:
    // straight down to the bench, then level.
    std::vector<std::pair<double, double>> route;
};

// The height of the bench where the line ends, m.
constexpr double BenchHeightM = 1.5;

// What stands at the ladder line's end, in a few words: "boîte", or the
// balun when the tuner is in the shack or absent.
QString lineEndName(TunerPlace place, int balun);

// What the picture placed: each box and label with its text, in the order
// drawn (the boxes in the chain's order).
struct PlacedText {
    QString text;
    QRectF rect;
    bool box = false;
};
std::vector<PlacedText> drawStationPicture(QPainter& p, const QRectF& area, const StationPicture& s);
