// SPDX-License-Identifier: GPL-3.0-or-later
#include "shape_picture.h"

#include "toolkit/language.h"

#include <QFontMetricsF>
#include <QPainter>
#include <algorithm>
#include <cmath>

namespace {

// Describes a hanging doublet in one sentence and draws it to scale from the side and from above.
// shapeLayout alone chooses the scale and the two origins, and drawShapePicture places each point
// of the wire through the layout's onSide and onTop, so whoever needs a position in the picture
// can ask for the same layout. Both views share one scale and one horizontal centre, which keeps
// the feed point and the bends aligned vertically between them.
QString metres(double v) { return numberText(std::round(v * 10) / 10, 6) + QStringLiteral(" m"); }

constexpr double Margin = 6, LabelRoom = 14;

} // namespace

QString shapeSummary(const DoubletShape& s)
{
    // Each leg as it goes: down, up or level.
    auto leg = [](double deg) {
        // Rounding comes before the sign test, so that a slope of 0.4 or -0.4 reads as level and
        // not as 0° below or above. A positive slope goes down.
        const double rounded = std::round(deg);
        const QString angle = numberText(std::fabs(rounded), 4) + QStringLiteral("°");
        if (rounded > 0)
            return Quor::tr("%1 sous l'horizontale").arg(angle);
        if (rounded < 0)
            return Quor::tr("%1 au-dessus de l'horizontale").arg(angle);
        return Quor::tr("horizontale");
    };
    return Quor::tr("Branches : %1 et %2 ; %3 entre les bouts, vus de dessus.")
        .arg(leg(s.slopeDeg[0]), leg(s.slopeDeg[1]), metres(s.spanM));
}

ShapeLayout shapeLayout(const QRectF& area, const DoubletShape& s)
{
    ShapeLayout l;
    // The side view takes three fifths of the height, the top view the rest.
    const QRectF inner = area.adjusted(Margin, Margin, -Margin, -Margin);
    l.side = QRectF(inner.left(), inner.top(), inner.width(), inner.height() * 0.6);
    l.top = QRectF(inner.left(), l.side.bottom(), inner.width(), inner.height() - l.side.height());
    // Starting left and right from 0 keeps the feed point, at x = 0, inside the extent even if
    // both legs lean to one side. The depth grows only towards positive y, which onTop draws
    // downwards.
    double left = 0, right = 0, high = s.feed.z, depth = 0;
    for (const Point3& p : { s.bend[0], s.bend[1], s.end[0], s.end[1] }) {
        left = std::min(left, p.x);
        right = std::max(right, p.x);
        high = std::max(high, p.z);
        depth = std::max(depth, p.y);
    }
    // At least one metre across, so that a wire hanging straight down does not divide by zero.
    const double across = std::max(right - left, 1.0);
    // Room for the height labels above the wire and beside its ends.
    const double scaleX = (inner.width() - 2 * 34) / across;
    const double scaleSide = (l.side.height() - 2 * LabelRoom) / std::max(high, 1.0);
    const double scaleTop = depth > 0 ? (l.top.height() - 2 * LabelRoom) / depth : scaleX;
    // The tightest of the three limits wins, so that neither view overflows. In an area 400 by
    // 312, a wire 40 m across, 10 m high and 10 m deep allows 8, 15.2 and 9.2 pixels per metre, so
    // 8 is used. The tiny floor keeps the scale positive when the area is smaller than its
    // margins; a negative one would mirror the drawing.
    l.scale = std::max(1e-6, std::min({ scaleX, scaleSide, scaleTop }));
    // Width left over by the scale is split evenly on both sides, then the shift by left finds x =
    // 0. In the example, with left at -20 m and the area starting at 0, this gives 6 + 34 + 0 +
    // 160 = 200, the middle.
    const double centreX = inner.left() + 34 + (inner.width() - 2 * 34 - across * l.scale) / 2 - left * l.scale;
    // The ground line stands above the bottom of the side view by the room of a label, and heights
    // are measured up from it.
    l.origin = QPointF(centreX, l.side.bottom() - LabelRoom);
    l.topOrigin = QPointF(centreX, l.top.top() + LabelRoom);
    return l;
}

void drawShapePicture(QPainter& p, const QRectF& area, const DoubletShape& s)
{
    p.save();
    p.setRenderHint(QPainter::Antialiasing, true);
    p.fillRect(area, Qt::white);
    const ShapeLayout l = shapeLayout(area, s);
    QFont f = p.font();
    f.setPixelSize(10);
    p.setFont(f);
    const QFontMetricsF fm(f);
    const QColor wire(0x8B, 0x45, 0x13);

    // Side view: the ground, the wire, the heights.
    p.setPen(QPen(QColor(0x60, 0x60, 0x60), 1));
    p.drawLine(QPointF(l.side.left(), l.origin.y()), QPointF(l.side.right(), l.origin.y()));
    p.setPen(QPen(wire, 2));
    // The points run from one end through the feed to the other, because a polyline joins them in
    // the order given.
    const QPointF sidePath[]
        = { l.onSide(s.end[0]), l.onSide(s.bend[0]), l.onSide(s.feed), l.onSide(s.bend[1]), l.onSide(s.end[1]) };
    p.drawPolyline(sidePath, 5);
    p.setPen(Qt::black);
    p.drawEllipse(l.onSide(s.feed), 2.5, 2.5);
    // The alignment names the side of the point where the text goes, not its alignment within the
    // box: left puts the box's right edge 4 before the point, right its left edge 4 after, and
    // anything else centres it above.
    auto label = [&](const QPointF& at, const QString& text, int align) {
        const double w = fm.horizontalAdvance(text) + 2, h = fm.height();
        QRectF r(at.x() - w / 2, at.y() - h - 3, w, h);
        if (align == Qt::AlignLeft)
            r.moveRight(at.x() - 4);
        else if (align == Qt::AlignRight)
            r.moveLeft(at.x() + 4);
        // The clamps come last, since either placement may have pushed the box over the edge. The
        // lower limit is the ground line, so the label of a low end does not cross it.
        r.moveLeft(std::clamp(r.left(), area.left() + 1, area.right() - 1 - r.width()));
        r.moveTop(std::clamp(r.top(), area.top() + 1, l.origin.y() - r.height()));
        p.drawText(r, Qt::AlignCenter, text);
    };
    label(l.onSide(s.feed), metres(s.feed.z), Qt::AlignHCenter);
    label(l.onSide(s.end[0]), metres(s.end[0].z), Qt::AlignLeft);
    label(l.onSide(s.end[1]), metres(s.end[1].z), Qt::AlignRight);

    // Top view: the wire from above and the span between its ends.
    p.setPen(QPen(wire, 2));
    // The view from above stops at the bends, and the dashed line below joins the same two points.
    const QPointF topPath[] = { l.onTop(s.bend[0]), l.onTop(s.feed), l.onTop(s.bend[1]) };
    p.drawPolyline(topPath, 3);
    p.setPen(QPen(QColor(0x60, 0x60, 0x60), 1, Qt::DashLine));
    const QPointF a = l.onTop(s.bend[0]), b = l.onTop(s.bend[1]);
    p.drawLine(a, b);
    p.setPen(Qt::black);
    p.drawEllipse(l.onTop(s.feed), 2.5, 2.5);
    const QString span = metres(s.spanM);
    const double w = fm.horizontalAdvance(span) + 2;
    // The span is written under whichever bend is drawn lower, then pulled up if it would leave
    // the area.
    QRectF r((a.x() + b.x()) / 2 - w / 2, std::max(a.y(), b.y()) + 2, w, fm.height());
    r.moveBottom(std::min(r.bottom(), area.bottom() - 1));
    p.drawText(r, Qt::AlignCenter, span);
    p.restore();
}
