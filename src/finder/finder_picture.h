// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The finder's picture: over the searched range, one row per selected band
// filled in the band's colour where the length suits it, the listed intervals
// marked across all rows, the selected one darker, and the current length.

#include "finder/line_finder.h"

#include <QRectF>

class QPainter;

struct FinderPicture {
    const FinderResult* result = nullptr;
    const BandRows* Val_Freq = nullptr;
    qint32 from = 0, to = 0;
    qint32 current = 0;                     // the line length in the main window, cm
    std::vector<LineInterval> listed;       // the intervals of the list
    int selected = -1;                      // index into listed
};

// The area of the bars (the rest holds the band names and the scale).
QRectF pictureBars(const QRectF& area);
// The length under a column of the bars, or -1 outside them.
qint32 lengthAt(const FinderPicture& picture, const QRectF& area, double x);
// The index of the listed interval holding a length, or -1.
int intervalAt(const FinderPicture& picture, qint32 length);

void drawFinderPicture(QPainter& p, const QRectF& area, const FinderPicture& picture);
