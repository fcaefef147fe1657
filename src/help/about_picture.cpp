// SPDX-License-Identifier: GPL-3.0-or-later
#include "about_picture.h"

#include <QLinearGradient>
#include <QPainter>

// Paints a fixed 121 by 168 pixel scene in code, so no image file is needed. Later shapes cover
// earlier ones: the gradient first, then masts, wires and line, then the shack over the foot of
// the line.
QImage aboutPicture()
{
    QImage img(121, 168, QImage::Format_RGB32);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    QLinearGradient sky(0, 0, 0, 168);
    sky.setColorAt(0.0, QColor(0x3A, 0x6E, 0xB5));
    // These stops fall at y = 126 and about 127.7, so blue turns to green within two pixels and
    // reads as a horizon.
    sky.setColorAt(0.75, QColor(0xC9, 0xDD, 0xF2));
    sky.setColorAt(0.76, QColor(0x5C, 0x8A, 0x3C));
    sky.setColorAt(1.0, QColor(0x3E, 0x63, 0x25));
    p.fillRect(img.rect(), sky);
    // Two masts, the doublet sagging a little between them, the ladder line down to the shack.
    p.setPen(QPen(QColor(0x40, 0x40, 0x40), 2));
    p.drawLine(8, 40, 8, 128);
    p.drawLine(113, 40, 113, 128);
    p.setPen(QPen(Qt::black, 1.5));
    p.drawLine(8, 42, 58, 48);
    p.drawLine(63, 48, 113, 42);
    p.setPen(QPen(Qt::black, 1));
    p.drawLine(58, 48, 58, 140);
    p.drawLine(63, 48, 63, 140);
    for (int y = 54; y < 140; y += 8)
        p.drawLine(58, y, 63, y);
    p.fillRect(QRect(48, 138, 26, 16), QColor(0xE8, 0xD8, 0xB0));
    p.setPen(Qt::black);
    p.drawRect(QRect(48, 138, 25, 15));
    // A few radiated waves.
    p.setPen(QPen(QColor(0xFF, 0xE0, 0x40), 1.5));
    // Radii 12, 24 and 36 around (60, 46). Qt counts arc angles in sixteenths of a degree, hence
    // the factor 16: each arc runs from 30 to 150 degrees.
    for (int r = 12; r <= 36; r += 12) {
        p.drawArc(QRect(60 - r, 46 - r, 2 * r, 2 * r), 30 * 16, 120 * 16);
    }
    return img;
}
