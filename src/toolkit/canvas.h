// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Raster drawing on a QImage with exact pixel rules, so that every plot is the
// same pixel for pixel on every desktop:
// - rectangle() and fillRect() accept their corners in any order and exclude
//   the right column and the bottom row;
// - lineTo() draws from the pen position up to, not including, its end point;
//   a zero-length line draws nothing, whatever the pen width;
// - a pen wider than 1 thickens a line across its direction only
//   (rows for a mostly horizontal line, columns otherwise), starting width/2
//   before the line, so its length stays exact;
// - pen mode Black draws every pen pixel black, Copy in the pen colour;
// - textOut() draws opaque text: a box of the text's width and the font's
//   height filled with the brush colour, the glyphs in the font colour, no
//   antialiasing, top-left corner at the given point.
// Pixels outside the image are clipped. The state (colours, mode, width, font,
// pen position) persists between calls, as on a drawing surface that lives
// as long as its image.

#include <QColor>
#include <QFont>
#include <QImage>
#include <QPoint>
#include <QString>

enum class PenMode { Copy, Black };

class Canvas {
public:
    explicit Canvas(QImage* image);

    QImage& image() { return *img; }
    const QImage& image() const { return *img; }

    QColor brushColor = Qt::white;
    QColor penColor = Qt::black;
    QColor fontColor = Qt::black;
    PenMode penMode = PenMode::Copy;
    int penWidth = 1;
    QFont font;
    QPoint penPos;

    void rectangle(int x1, int y1, int x2, int y2);
    void fillRect(int x1, int y1, int x2, int y2);
    void moveTo(int x, int y);
    void lineTo(int x, int y);
    void moveTo(QPoint p) { moveTo(p.x(), p.y()); }
    void lineTo(QPoint p) { lineTo(p.x(), p.y()); }
    void textOut(int x, int y, const QString& text);
    int textWidth(const QString& text) const;
    int textHeight() const;

private:
    QImage* img;
    void fillSpan(int x1, int y1, int x2, int y2, QRgb colour);
    QRgb penRgb() const;
};

// The font the plot draws its labels with.
QFont plotFont();
