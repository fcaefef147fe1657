// SPDX-License-Identifier: GPL-3.0-or-later
#include "canvas.h"

#include "fonts.h"

#include <QFontMetrics>
#include <QPainter>
#include <algorithm>
#include <cstdlib>

namespace {

// Qt's text rendering may leave the upper halves of the AVX registers in use;
// until they are cleared, the SSE code of the plot drawing (and the maths
// library's sine) pays a transition penalty on many processors, which made a
// whole drawing about three times slower.
void clearUpperVectorState()
{
#if defined(__x86_64__) && defined(__GNUC__)
    if (__builtin_cpu_supports("avx"))
        asm volatile("vzeroupper" ::: "memory");
#endif
}

} // namespace

QFont plotFont()
{
    return uiFont(13);
}

Canvas::Canvas(QImage* image)
    : font(plotFont()), img(image)
{
}

QRgb Canvas::penRgb() const
{
    return penMode == PenMode::Black ? qRgb(0, 0, 0) : penColor.rgb();
}

void Canvas::fillSpan(int x1, int y1, int x2, int y2, QRgb colour)
{
    // [x1, x2) x [y1, y2), clipped.
    x1 = std::max(x1, 0);
    y1 = std::max(y1, 0);
    x2 = std::min(x2, img->width());
    y2 = std::min(y2, img->height());
    if (x1 >= x2 || y1 >= y2)
        return;
    uchar* bits = img->bits();
    const qsizetype stride = img->bytesPerLine();
    for (int y = y1; y < y2; ++y) {
        auto* line = reinterpret_cast<QRgb*>(bits + y * stride);
        std::fill(line + x1, line + x2, colour);
    }
}

void Canvas::rectangle(int x1, int y1, int x2, int y2)
{
    if (x1 > x2)
        std::swap(x1, x2);
    if (y1 > y2)
        std::swap(y1, y2);
    if (x1 == x2 || y1 == y2)
        return;
    fillSpan(x1, y1, x2, y2, brushColor.rgb());
    const QRgb pen = penRgb();
    fillSpan(x1, y1, x2, y1 + 1, pen);
    fillSpan(x1, y2 - 1, x2, y2, pen);
    fillSpan(x1, y1, x1 + 1, y2, pen);
    fillSpan(x2 - 1, y1, x2, y2, pen);
}

void Canvas::fillRect(int x1, int y1, int x2, int y2)
{
    if (x1 > x2)
        std::swap(x1, x2);
    if (y1 > y2)
        std::swap(y1, y2);
    fillSpan(x1, y1, x2, y2, brushColor.rgb());
}

void Canvas::moveTo(int x, int y)
{
    penPos = QPoint(x, y);
}

void Canvas::lineTo(int x, int y)
{
    qint64 x0 = penPos.x(), y0 = penPos.y();
    const qint64 x1 = x, y1 = y;
    penPos = QPoint(x, y);
    const qint64 dx = std::llabs(x1 - x0), dy = -std::llabs(y1 - y0);
    const int sx = x0 < x1 ? 1 : -1, sy = y0 < y1 ? 1 : -1;
    const bool horizontal = dx >= -dy;
    const int w = std::max(penWidth, 1);
    const int before = w / 2;
    const QRgb pen = penRgb();
    const int width = img->width(), height = img->height();

    // A line that never meets the image draws nothing; skip walking it.
    if (std::max(x0, x1) + w < 0 || std::min(x0, x1) - w >= width || std::max(y0, y1) + w < 0
        || std::min(y0, y1) - w >= height)
        return;

    // Straight lines in one go: the same pixels as the walk below.
    if (dy == 0 && dx != 0) {
        const qint64 from = sx > 0 ? x0 : x1 + 1, to = sx > 0 ? x1 : x0 + 1;
        fillSpan(int(std::max<qint64>(from, -1)), int(y0) - before, int(std::min<qint64>(to, width)),
                 int(y0) - before + w, pen);
        return;
    }
    if (dx == 0 && dy != 0) {
        const int from = int(std::max<qint64>(sy > 0 ? y0 : y1 + 1, 0));
        const int to = int(std::min<qint64>(sy > 0 ? y1 : y0 + 1, height));
        if (w == 1) {
            // The plot's hot path: one pixel per row, stepping down the column.
            if (x0 < 0 || x0 >= width || from >= to)
                return;
            const qsizetype stride = img->bytesPerLine() / qsizetype(sizeof(QRgb));
            QRgb* p = reinterpret_cast<QRgb*>(img->bits()) + from * stride + x0;
            for (int row = from; row < to; ++row, p += stride)
                *p = pen;
            return;
        }
        fillSpan(int(x0) - before, from, int(x0) - before + w, to, pen);
        return;
    }

    // Bresenham's walk from the pen position, its end point left out.
    auto walk = [&](auto&& plot) {
        qint64 err = dx + dy;
        while (x0 != x1 || y0 != y1) {
            plot(x0, y0);
            const qint64 e2 = 2 * err;
            if (e2 >= dy) {
                err += dy;
                x0 += sx;
            }
            if (e2 <= dx) {
                err += dx;
                y0 += sy;
            }
        }
    };
    if (w == 1) {
        QRgb* bits = reinterpret_cast<QRgb*>(img->bits());
        const qsizetype stride = img->bytesPerLine() / qsizetype(sizeof(QRgb));
        walk([&](qint64 px, qint64 py) {
            if (px >= 0 && px < width && py >= 0 && py < height)
                bits[py * stride + px] = pen;
        });
    } else if (horizontal) {
        walk([&](qint64 px, qint64 py) { fillSpan(int(px), int(py) - before, int(px) + 1, int(py) - before + w, pen); });
    } else {
        walk([&](qint64 px, qint64 py) { fillSpan(int(px) - before, int(py), int(px) - before + w, int(py) + 1, pen); });
    }
}

int Canvas::textWidth(const QString& text) const
{
    return QFontMetrics(font).horizontalAdvance(text);
}

int Canvas::textHeight() const
{
    return QFontMetrics(font).height();
}

void Canvas::textOut(int x, int y, const QString& text)
{
    QFont f = font;
    f.setStyleStrategy(QFont::NoAntialias);
    const QFontMetrics fm(f);
    QPainter p(img);
    p.setRenderHint(QPainter::Antialiasing, false);
    p.setRenderHint(QPainter::TextAntialiasing, false);
    p.fillRect(QRect(x, y, fm.horizontalAdvance(text), fm.height()), brushColor);
    p.setFont(f);
    p.setPen(fontColor);
    p.drawText(QPoint(x, y + fm.ascent()), text);
    p.end();
    penPos = QPoint(x + fm.horizontalAdvance(text), y);
    clearUpperVectorState();
}
