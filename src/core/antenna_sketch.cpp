// SPDX-License-Identifier: GPL-3.0-or-later
#include "antenna_sketch.h"

#include "toolkit/canvas.h"

#include <QPainter>
#include <cmath>

QImage antennaSketch()
{
    QImage img(250, 250, QImage::Format_RGB32);
    img.fill(Qt::white);
    Canvas c(&img);
    c.brushColor = Qt::black;
    // The wire, broken at the feed point.
    c.fillRect(28, 50, 120, 54);
    c.fillRect(137, 50, 228, 54);
    // The two conductors of the ladder line.
    c.fillRect(117, 50, 120, 242);
    c.fillRect(137, 50, 140, 242);
    // Eleven rungs from rows 54 to 224.
    for (int j = 0; j < 11; ++j) {
        const int top = 54 + int(std::lround(j * 167.0 / 10.0));
        c.fillRect(120, top, 137, top + (j % 2 ? 5 : 4));
    }

    QPainter p(&img);
    QFont f(QStringLiteral("Liberation Sans"));
    f.setPixelSize(20);
    f.setBold(true);
    f.setStyleStrategy(QFont::NoAntialias);
    p.setFont(f);
    p.setPen(Qt::black);
    // Baselines just below the letters' bottom rows.
    p.drawText(13, 45, QStringLiteral("A"));
    p.drawText(226, 45, QStringLiteral("F"));
    p.drawText(106, 45, QStringLiteral("B"));
    p.drawText(138, 45, QStringLiteral("E"));
    p.drawText(94, 246, QStringLiteral("C"));
    p.drawText(151, 246, QStringLiteral("D"));
    return img;
}
