#include "canvas.h"

#include "fonts.h"

#include <QFontMetrics>
#include <QPainter>
#include <algorithm>
#include <cstdlib>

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
    for (int y = y1; y < y2; ++y) {
        auto* line = reinterpret_cast<QRgb*>(img->scanLine(y));
        std::fill(line + x1, line + std::max(x1, x2), colour);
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

    qint64 err = dx + dy;
    while (x0 != x1 || y0 != y1) {
        if (horizontal)
            fillSpan(int(x0), int(y0) - before, int(x0) + 1, int(y0) - before + w, pen);
        else
            fillSpan(int(x0) - before, int(y0), int(x0) - before + w, int(y0) + 1, pen);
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
    penPos = QPoint(x + fm.horizontalAdvance(text), y);
}
