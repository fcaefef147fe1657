// SPDX-License-Identifier: GPL-3.0-or-later
#include "smith_chart.h"

#include <QPainter>
#include <QPainterPath>
#include <cmath>

std::complex<double> reflection(std::complex<double> z, double z0)
{
    return (z - z0) / (z + z0);
}

void drawSmithChart(QPainter& p, const QRectF& area, double z0, const std::vector<SmithTrace>& traces)
{
    const double side = std::min(area.width(), area.height()) - 24;
    if (side <= 10)
        return;
    const double R = side / 2;
    const QPointF c = area.center();
    auto at = [&](std::complex<double> g) { return QPointF(c.x() + R * g.real(), c.y() - R * g.imag()); };

    p.save();
    p.setRenderHint(QPainter::Antialiasing, true);
    p.fillRect(area, Qt::white);
    QPainterPath disc;
    disc.addEllipse(c, R, R);

    // Grid: constant resistance circles and constant reactance arcs, inside the disc.
    p.setClipPath(disc);
    p.setPen(QPen(QColor(0xC8, 0xC8, 0xC8), 1));
    for (double r : {0.2, 0.5, 1.0, 2.0, 5.0}) {
        const double cr = 1 / (1 + r); // circle centre (r/(1+r), 0), radius 1/(1+r)
        p.drawEllipse(at({r / (1 + r), 0}), R * cr, R * cr);
    }
    for (double x : {0.2, 0.5, 1.0, 2.0, 5.0}) {
        for (double sign : {1.0, -1.0}) {
            const double rad = 1 / x; // centre (1, sign/x), radius 1/x
            p.drawEllipse(at({1, sign / x}), R * rad, R * rad);
        }
    }
    p.drawLine(at({-1, 0}), at({1, 0}));
    p.setClipping(false);
    p.setPen(QPen(Qt::black, 1));
    p.drawEllipse(c, R, R);

    QFont f = p.font();
    f.setPixelSize(9);
    p.setFont(f);
    for (double r : {0.2, 0.5, 1.0, 2.0, 5.0}) {
        const QPointF q = at({(r - 1) / (r + 1), 0});
        p.drawText(QPointF(q.x() + 2, q.y() - 2), QString::number(r * z0, 'g', 4));
    }

    for (const SmithTrace& t : traces) {
        if (t.z.empty())
            continue;
        QPolygonF line;
        for (auto z : t.z)
            line << at(reflection(z, z0));
        p.setPen(QPen(t.colour, 2));
        p.drawPolyline(line);
        if (t.reference >= 0 && size_t(t.reference) < t.z.size()) {
            const QPointF dot = at(reflection(t.z[size_t(t.reference)], z0));
            p.setBrush(t.colour);
            p.drawEllipse(dot, 4, 4);
            p.setBrush(Qt::NoBrush);
            p.drawText(dot + QPointF(6, -4), t.label);
        }
    }
    p.restore();
}
