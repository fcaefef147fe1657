// SPDX-License-Identifier: GPL-3.0-or-later
#include "route_view.h"
#include "toolkit/language.h"
#include "toolkit/number_text.h"

#include "core/colours.h"

#include <QPainter>
#include <QPainterPath>
#include <algorithm>
#include <cmath>
#include <functional>

namespace {

// Leaves z out: the side view uses this for its horizontal axis and plots the height on the other.
double dot2(const Point3& a, const Point3& b) { return a.x * b.x + a.y * b.y; }

// Draws polylines of plane points in area, one scale for both axes, y up.
struct Panel {
    QRectF area;
    // left and top are where the plane's origin falls in the painter's coordinates, which may lie
    // outside area.
    double scale = 1, left = 0, top = 0;
    Panel(const QRectF& a, const std::vector<QPointF>& all)
        : area(a)
    {
        // The infinities give way to the first point, so all must hold at least one; paintTo()
        // always passes the doublet's five.
        double x0 = INFINITY, x1 = -INFINITY, y0 = INFINITY, y1 = -INFINITY;
        for (const QPointF& p : all) {
            x0 = std::min(x0, p.x());
            x1 = std::max(x1, p.x());
            y0 = std::min(y0, p.y());
            y1 = std::max(y1, p.y());
        }
        // At least one unit each way, so that points in a straight line, such as a doublet and
        // line with no spread in y seen from above, do not lead to a division by zero.
        const double w = std::max(x1 - x0, 1.0), h = std::max(y1 - y0, 1.0);
        scale = std::min(a.width() / w, a.height() / h);
        // Centres the drawing. With an area of 200 by 100 at the origin, x from -10 to 10 and y
        // from 0 to 5, scale is min(10, 20) = 10, left is 100 and top is 25 + 50 = 75: y = 5 lands
        // at 25 and y = 0 at 75.
        left = a.left() + (a.width() - w * scale) / 2 - x0 * scale;
        top = a.top() + (a.height() - h * scale) / 2 + y1 * scale;
        // A drawing narrower than one unit was placed at the left of the widened span; half the
        // missing width brings it back to the middle.
        if (x1 - x0 < 1)
            left += (1 - (x1 - x0)) * scale / 2;
    }
    QPointF at(const QPointF& p) const { return { left + p.x() * scale, top - p.y() * scale }; }
};

} // namespace

RouteView::RouteView(QWidget* parent)
    : QWidget(parent)
{
    setMinimumSize(260, 150);
    setToolTip(Quor::tr("À gauche, la station vue de côté le long de la ligne ; à droite, vue de dessus : le "
                        "doublet (bleu), la ligne (rouge), la boîte d'accord, le fil de terre et les radiaux (vert)."));
}

// Takes copies, so the pointers need not outlive the call. Both must be given for anything to be
// drawn; otherwise the old copies stay but shown keeps them from being painted.
void RouteView::setRoute(const DoubletShape* shape, const LineRoute* route, const CommonModeSettings& s)
{
    shown = shape && route;
    if (shown) {
        doublet = *shape;
        line = *route;
        settings = s;
    }
    update();
}

void RouteView::setEndName(const QString& name)
{
    end = name;
    update();
}

void RouteView::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    paintTo(p, QRectF(rect()));
}

void RouteView::paintTo(QPainter& p, const QRectF& area) const
{
    p.fillRect(area, Qt::white);
    // Cleared before the early return, so that paintedLine() does not go on giving a route that is
    // no longer shown.
    painted = {};
    if (!shown)
        return;
    p.setRenderHint(QPainter::Antialiasing);
    // From one end to the other through the feed point, so that a single polyline draws both
    // branches.
    const std::vector<Point3> wire = { doublet.end[0], doublet.bend[0], doublet.feed, doublet.bend[1], doublet.end[1] };
    std::vector<std::vector<Point3>> earth;
    // The lead starts at the line's last point, where the tuner is drawn; each radial is a
    // polyline of its own from the lead's foot.
    if (settings.earth == StationEarth::Radials) {
        const EarthLead e = earthLead(line.points.back(), line, settings);
        earth.push_back({ e.middle, e.corner, e.foot });
        for (const Point3& end : e.radialEnd)
            earth.push_back({ e.foot, end });
    }
    const double half = area.width() / 2;
    const QFontMetricsF fm(p.font());
    const double caption = fm.height() + 2;
    // Seen from the side: along the route's direction and up, looked at from
    // the side that keeps branch 1 on the left as from above; from above: x
    // to the right and the route's way down the page when the azimuth is 0.
    const Point3 side = line.along.x < -1e-9 ? Point3 { -line.along.x, -line.along.y, 0 } : line.along;
    // Index 0 is the side view and 1 the view from above, as in titles and painted. With a route
    // along x = -1, side becomes x = 1, so a point at x = -5 stays on the left in both views.
    const std::function<QPointF(const Point3&)> views[2] = {
        [side](const Point3& q) { return QPointF(dot2(q, side), q.z); },
        [](const Point3& q) { return QPointF(q.x, q.y); },
    };
    const QString titles[2] = { Quor::tr("de côté"), Quor::tr("de dessus") };
    for (int v = 0; v < 2; ++v) {
        const QRectF box(area.left() + v * half + 6, area.top() + caption + 4, half - 12, area.height() - caption - 10);
        std::vector<QPointF> all;
        auto collect = [&](const std::vector<Point3>& pts) {
            for (const Point3& q : pts)
                all.push_back(views[v](q));
        };
        collect(wire);
        collect(line.points);
        for (const auto& e : earth)
            collect(e);
        // Brings the ground, z = 0, into the side view's bounds; borrowing the x of an existing
        // point leaves the width as it was.
        if (v == 0)
            all.push_back({ all.front().x(), 0 });
        const Panel panel(box, all);
        // Returns the points as drawn, in the painter's coordinates; only the line's are kept, for
        // paintedLine().
        auto draw = [&](const std::vector<Point3>& pts, const QPen& pen) {
            QPainterPath path;
            QPolygonF drawn;
            for (size_t i = 0; i < pts.size(); ++i) {
                const QPointF s = panel.at(views[v](pts[i]));
                i == 0 ? path.moveTo(s) : path.lineTo(s);
                drawn << s;
            }
            p.setPen(pen);
            p.setBrush(Qt::NoBrush);
            p.drawPath(path);
            return drawn;
        };
        p.setPen(Qt::black);
        p.drawText(QRectF(area.left() + v * half, area.top() + 2, half, caption), Qt::AlignHCenter, titles[v]);
        if (v == 0) {
            p.setPen(QPen(QColor(0x80, 0x60, 0x30), 1));
            const double ground = panel.at({ 0, 0 }).y();
            p.drawLine(QPointF(box.left(), ground), QPointF(box.right(), ground));
        }
        // Later strokes cover earlier ones: the line lies over the doublet and the earth, and the
        // tuner's box and the feed point's circle come on top.
        draw(wire, QPen(QColor(0x10, 0x30, 0xC0), 2));
        for (const auto& e : earth)
            draw(e, QPen(QColor(0x10, 0x80, 0x10), 1.5));
        painted[size_t(v)] = draw(line.points, QPen(QColor(0xC0, 0x20, 0x20), 2));
        p.setPen(Qt::black);
        p.setBrush(QColor(0x60, 0x60, 0x60));
        const QPointF lineEnd = panel.at(views[v](line.points.back()));
        p.drawRect(QRectF(lineEnd - QPointF(4, 4), QSizeF(8, 8)));
        if (v == 0 && !end.isEmpty()) {
            // Inside the panel, left of the box when it stands at the right edge.
            const double w = fm.horizontalAdvance(end);
            // With the line's end at 170, a name 30 wide and the panel's right edge at 194, 170 +
            // 6 + 30 goes past the edge, so the text starts at 170 - 6 - 30 = 134.
            const double x = lineEnd.x() + 6 + w <= box.right() ? lineEnd.x() + 6 : lineEnd.x() - 6 - w;
            p.drawText(QPointF(x, lineEnd.y() - 6), end);
        }
        p.setBrush(Qt::white);
        p.drawEllipse(panel.at(views[v](doublet.feed)), 3, 3);
    }
    p.setPen(QColor(0xC0, 0xC0, 0xC0));
    p.drawLine(QPointF(area.left() + half, area.top() + 4), QPointF(area.left() + half, area.bottom() - 4));
}
