// SPDX-License-Identifier: GPL-3.0-or-later
#include "finder_picture.h"
#include "toolkit/language.h"

#include "plot/curves.h"

#include <QPainter>
#include <cmath>

namespace {

// Draws the suitability bars over the searched range and maps a column back to a length and its
// interval. pictureBars() is the shared geometry: drawing and lengthAt() both start from it, so a
// click finds the length drawn there as long as both get the same area. Within the bars, the left
// edge stands for the range's first length and the right edge for its last.
constexpr double LabelWidth = 46, ScaleHeight = 16;

} // namespace

QRectF pictureBars(const QRectF& area) { return area.adjusted(LabelWidth, 2, -4, -ScaleHeight); }

qint32 lengthAt(const FinderPicture& pic, const QRectF& area, double x)
{
    const QRectF bars = pictureBars(area);
    // A width of 0 is refused here, before the division below.
    if (x < bars.left() || x > bars.right() || bars.width() <= 0 || pic.to < pic.from)
        return -1;
    // Over a range of 500 to 1500 cm, a quarter of the width gives 500 + 250 = 750 cm.
    return pic.from + qint32(std::lround((x - bars.left()) / bars.width() * (pic.to - pic.from)));
}

int intervalAt(const FinderPicture& pic, qint32 length)
{
    // Both ends belong to the interval, and the first match wins if two overlap.
    for (size_t i = 0; i < pic.listed.size(); ++i)
        if (length >= pic.listed[i].from && length <= pic.listed[i].to)
            return int(i);
    return -1;
}

void drawFinderPicture(QPainter& p, const QRectF& area, const FinderPicture& pic)
{
    p.save();
    p.fillRect(area, Qt::white);
    // Without rows or a valid range the area stays white; the row height below divides by the
    // number of rows.
    if (!pic.result || pic.result->suits.empty() || pic.to < pic.from) {
        p.restore();
        return;
    }
    const QRectF bars = pictureBars(area);
    const auto& rows = pic.result->suits;
    const double rowHeight = bars.height() / double(rows.size());
    // At least 1, so that a range of a single length does not divide by 0.
    const double span = std::max(1, pic.to - pic.from);
    auto xOf = [&](double length) { return bars.left() + (length - pic.from) / span * bars.width(); };

    QFont f = p.font();
    f.setPixelSize(10);
    p.setFont(f);
    for (size_t r = 0; r < rows.size(); ++r) {
        const int band = rows[r].first;
        const std::vector<char>& suits = rows[r].second;
        const QRectF row(bars.left(), bars.top() + r * rowHeight, bars.width(), rowHeight - 1);
        p.fillRect(row, QColor(0xF2, 0xF2, 0xF2));
        const QColor colour = bandColour(band);
        // One column at a time: filled where the length under its centre suits.
        for (int x = 0; x < int(bars.width()); ++x) {
            const double length = pic.from + (x + 0.5) / bars.width() * span;
            // Entry 0 of suits is the length pic.from. The clamp keeps the rounded length inside
            // the row at both ends.
            const size_t i = size_t(std::clamp<qint64>(std::llround(length) - pic.from, 0, qint64(suits.size()) - 1));
            if (suits[i])
                p.fillRect(QRectF(bars.left() + x, row.top(), 1, row.height()), colour);
        }
        p.setPen(colour.darker(130));
        p.drawText(QRectF(area.left(), row.top(), LabelWidth - 4, row.height()), Qt::AlignRight | Qt::AlignVCenter,
            QStringLiteral("%1 m").arg((*pic.Val_Freq)[band][BandMetres]));
    }

    // The listed intervals across all rows.
    for (size_t i = 0; i < pic.listed.size(); ++i) {
        const LineInterval& in = pic.listed[i];
        const bool chosen = int(i) == pic.selected;
        // Half a centimetre more on each side, so that an interval of one length keeps a width:
        // 500 to 500 is marked from 499.5 to 500.5.
        const QRectF mark(QPointF(xOf(in.from - 0.5), bars.top()), QPointF(xOf(in.to + 0.5), bars.bottom()));
        p.setPen(
            QPen(chosen ? Qt::black : QColor(0x60, 0x60, 0x60), chosen ? 2 : 1, chosen ? Qt::SolidLine : Qt::DashLine));
        p.setBrush(chosen ? QColor(0, 0, 0, 40) : QColor(0, 0, 0, 16));
        // A mark under 2 pixels wide gains one on each side, to stay visible on a long range.
        p.drawRect(mark.width() < 2 ? mark.adjusted(-1, 0, 1, 0) : mark);
    }
    p.setBrush(Qt::NoBrush);

    // The current length, and the scale.
    if (pic.current >= pic.from && pic.current <= pic.to) {
        p.setPen(QPen(Qt::red, 2));
        p.drawLine(QPointF(xOf(pic.current), bars.top()), QPointF(xOf(pic.current), bars.bottom()));
    }
    p.setPen(Qt::black);
    const QRectF scale(bars.left(), bars.bottom() + 2, bars.width(), ScaleHeight - 2);
    // Filled by drawText with the rectangles the two end labels take, for the overlap test below.
    QRectF first, last;
    p.drawText(scale, Qt::AlignLeft | Qt::AlignTop, QStringLiteral("%1 cm").arg(pic.from), &first);
    p.drawText(scale, Qt::AlignRight | Qt::AlignTop, QStringLiteral("%1 cm").arg(pic.to), &last);
    if (pic.current >= pic.from && pic.current <= pic.to) {
        // The current length's label, unless it would run into an end's.
        const QString text = QStringLiteral("%1 cm").arg(pic.current);
        const double width = p.fontMetrics().horizontalAdvance(text) + 4;
        const QRectF at(xOf(pic.current) - width / 2, scale.top(), width, scale.height());
        if (!at.intersects(first) && !at.intersects(last))
            p.drawText(at, Qt::AlignHCenter | Qt::AlignTop, text);
    }
    p.restore();
}
