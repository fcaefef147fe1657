// SPDX-License-Identifier: GPL-3.0-or-later
#include "smith_chart.h"

#include <QPainter>
#include <QPainterPath>
#include <cmath>
#include <vector>

// Turns impedances into points of a Smith chart and paints them with their grid and labels. An
// impedance becomes a reflection coefficient, which Disc maps to pixels; label placement and
// drawing share this mapping and the same small font, so the boxes computed fit what is painted.
// Label placement is separate from painting and needs no painter.
std::complex<double> reflection(std::complex<double> z, double z0) { return (z - z0) / (z + z0); }

namespace {

// Maps the unit disc to pixels: 0 is the centre and magnitude 1 the rim. The imaginary part is
// subtracted because y grows downwards in Qt, which puts inductive impedances in the upper half.
struct Disc {
    QPointF c;
    double R = 0;
    QPointF at(std::complex<double> g) const { return QPointF(c.x() + R * g.real(), c.y() - R * g.imag()); }
};

Disc discOf(const QRectF& area)
{
    // Leaves 12 pixels on each side of the shorter dimension: an area of 200 by 300 gives a radius
    // of 88. A very small area gives a negative radius, which drawSmithChart() rejects.
    const double side = std::min(area.width(), area.height()) - 24;
    return { area.center(), side / 2 };
}

QFont labelFont(const QFont& base)
{
    QFont f = base;
    f.setPixelSize(9);
    return f;
}

} // namespace

std::vector<SmithLabel> smithLabels(
    const QRectF& area, double z0, const std::vector<SmithTrace>& traces, const QFont& font)
{
    const Disc d = discOf(area);
    const QFontMetricsF fm(labelFont(font));
    std::vector<SmithLabel> out;
    // Every label keeps clear of those already placed and of the dots: the
    // resistances along the axis first, each band's beside its dot where
    // there is room.
    std::vector<QRectF> placed;
    auto clear = [&](const QRectF& r) {
        for (const QRectF& o : placed)
            if (o.intersects(r))
                return false;
        return true;
    };
    std::vector<std::pair<QPointF, const SmithTrace*>> dots;
    for (const SmithTrace& t : traces) {
        // A trace whose reference is -1 or past the end of z gets neither dot nor label.
        if (t.reference >= 0 && size_t(t.reference) < t.z.size()) {
            const QPointF dot = d.at(reflection(t.z[size_t(t.reference)], z0));
            dots.emplace_back(dot, &t);
            // The same 8 by 8 square that the dot of radius 4 fills when drawn. All dots are
            // entered before any label is placed.
            placed.push_back(QRectF(dot - QPointF(4, 4), QSizeF(8, 8)));
        }
    }
    for (double r : { 0.2, 0.5, 1.0, 2.0, 5.0 }) {
        // On the real axis the reflection of r times Z0 is (r - 1) / (r + 1): r = 2 lies a third
        // of the way from centre to rim, and is labelled 100 for a Z0 of 50.
        const QPointF q = d.at({ (r - 1) / (r + 1), 0 });
        const QString t = QString::number(r * z0, 'g', 4);
        const QRectF box(q.x() + 2, q.y() + 1, fm.horizontalAdvance(t), fm.height());
        if (!clear(box) || box.right() > d.c.x() + d.R)
            continue;
        out.push_back({ t, box, Qt::black });
        placed.push_back(box);
    }
    for (const auto& [dot, t] : dots) {
        const QSizeF size(fm.horizontalAdvance(t->label) + 2, fm.height());
        // Right, left, above, below, then the corners, at gaps growing from
        // the dot until one is clear; crowded dots push labels further out.
        const double w = size.width(), h = size.height();
        QRectF box(dot + QPointF(6, -h / 2), size);
        bool found = false;
        // Seven gaps from 6 to 66 pixels with eight positions each make 56 tries. If none fits,
        // the box keeps its starting place just right of the dot.
        for (double gap = 6; gap <= 66 && !found; gap += 10) {
            const QPointF offsets[] = { { gap, -h / 2 }, { -gap - w, -h / 2 }, { -w / 2, -gap - h }, { -w / 2, gap },
                { gap, -gap - h }, { -gap - w, -gap - h }, { gap, gap }, { -gap - w, gap } };
            for (const QPointF& o : offsets) {
                const QRectF candidate(dot + o, size);
                if (clear(candidate) && area.contains(candidate)) {
                    box = candidate;
                    found = true;
                    break;
                }
            }
        }
        out.push_back({ t->label, box, t->colour });
        placed.push_back(box);
    }
    return out;
}

void drawSmithChart(QPainter& p, const QRectF& area, double z0, const std::vector<SmithTrace>& traces)
{
    const Disc d = discOf(area);
    // Nothing is drawn when the shorter side is 34 pixels or less; the painter's state is still
    // untouched here.
    if (2 * d.R <= 10)
        return;
    const double R = d.R;
    const QPointF c = d.c;
    auto at = [&](std::complex<double> g) { return d.at(g); };

    p.save();
    p.setRenderHint(QPainter::Antialiasing, true);
    p.fillRect(area, Qt::white);
    QPainterPath disc;
    disc.addEllipse(c, R, R);

    // Grid: constant resistance circles and constant reactance arcs, inside the disc.
    p.setClipPath(disc);
    p.setPen(QPen(QColor(0xC8, 0xC8, 0xC8), 1));
    for (double r : { 0.2, 0.5, 1.0, 2.0, 5.0 }) {
        const double cr = 1 / (1 + r); // circle centre (r/(1+r), 0), radius 1/(1+r)
        p.drawEllipse(at({ r / (1 + r), 0 }), R * cr, R * cr);
    }
    for (double x : { 0.2, 0.5, 1.0, 2.0, 5.0 }) {
        for (double sign : { 1.0, -1.0 }) {
            // For x = 1 the circles have radius 1 around (1, 1) and (1, -1), so much of each lies
            // outside the chart; the clip path leaves only the arcs.
            const double rad = 1 / x; // centre (1, sign/x), radius 1/x
            p.drawEllipse(at({ 1, sign / x }), R * rad, R * rad);
        }
    }
    p.drawLine(at({ -1, 0 }), at({ 1, 0 }));
    // The clip must end here, or the rim's line and any dot or label reaching past it would be
    // cut.
    p.setClipping(false);
    p.setPen(QPen(Qt::black, 1));
    p.drawEllipse(c, R, R);

    for (const SmithTrace& t : traces) {
        if (t.z.empty())
            continue;
        QPolygonF line;
        for (auto z : t.z)
            line << at(reflection(z, z0));
        p.setPen(QPen(t.colour, 2));
        p.drawPolyline(line);
        if (t.reference >= 0 && size_t(t.reference) < t.z.size()) {
            p.setBrush(t.colour);
            p.drawEllipse(at(reflection(t.z[size_t(t.reference)], z0)), 4, 4);
            p.setBrush(Qt::NoBrush);
        }
    }
    p.setFont(labelFont(p.font()));
    for (const SmithLabel& l : smithLabels(area, z0, traces, p.font())) {
        p.setPen(l.colour);
        p.drawText(l.box, Qt::AlignLeft | Qt::AlignVCenter, l.text);
    }
    p.restore();
}
