// SPDX-License-Identifier: GPL-3.0-or-later
#include "polar_plot.h"

#include "nec/patterns.h"

#include <QPainter>
#include <QPainterPath>
#include <cmath>
#include <numbers>

double polarRadius(double gainDbi, double maxDbi)
{
    const double down = maxDbi - gainDbi;
    if (gainDbi <= NoGain || down > 40)
        return 0;
    return std::pow(0.89, std::max(0.0, down) / 2);
}

void drawPolarPlot(QPainter& p, const QRectF& area, const PolarPlot& plot)
{
    p.save();
    p.setRenderHint(QPainter::Antialiasing, true);
    p.fillRect(area, Qt::white);
    const bool half = plot.kind == PolarPlot::Kind::Elevation;
    QFont f = p.font();
    f.setPixelSize(10);
    p.setFont(f);
    const double titleHeight = 16, margin = 18;
    const QRectF room = area.adjusted(margin, titleHeight + margin, -margin, -margin / 2);
    const double R = half ? std::min(room.width() / 2, room.height() - 4) : std::min(room.width(), room.height()) / 2;
    if (R < 10) {
        p.restore();
        return;
    }
    const QPointF c = half ? QPointF(room.center().x(), room.top() + R) : room.center();
    // Angle a (degrees, counter-clockwise from the right) at a radius fraction.
    auto at = [&](double a, double r) {
        const double rad = a * std::numbers::pi / 180;
        return QPointF(c.x() + R * r * std::cos(rad), c.y() - R * r * std::sin(rad));
    };

    p.setPen(Qt::black);
    p.drawText(QRectF(area.left(), area.top() + 2, area.width(), titleHeight), Qt::AlignHCenter | Qt::AlignTop,
               plot.title);

    // Rings and their levels.
    const double span = half ? 180 : 360;
    for (double dB : {0.0, -3.0, -10.0, -20.0, -30.0}) {
        const double r = polarRadius(plot.maxDbi + dB, plot.maxDbi);
        p.setPen(QPen(dB == 0 ? Qt::black : QColor(0xB0, 0xB0, 0xB0), 1, dB == 0 ? Qt::SolidLine : Qt::DotLine));
        const QRectF box(c.x() - R * r, c.y() - R * r, 2 * R * r, 2 * R * r);
        if (half)
            p.drawArc(box, 0, 180 * 16);
        else
            p.drawEllipse(box);
        p.setPen(QColor(0x60, 0x60, 0x60));
        p.drawText(at(half ? 92 : 88, r) + QPointF(2, half ? -2 : 10), QStringLiteral("%1").arg(dB));
    }
    // Spokes and their angles.
    for (double a = 0; a < span + 0.1; a += 30) {
        if (!half && a >= 360)
            break;
        p.setPen(QPen(QColor(0xC8, 0xC8, 0xC8), 1, Qt::DotLine));
        p.drawLine(c, at(a, 1));
        p.setPen(QColor(0x40, 0x40, 0x40));
        const QPointF label = at(a, 1.0) + QPointF(std::cos(a * std::numbers::pi / 180) * 10 - 8,
                                                  -std::sin(a * std::numbers::pi / 180) * 9 + 4);
        p.drawText(label, QStringLiteral("%1°").arg(half || plot.kind == PolarPlot::Kind::FullCircle
                                                        ? (a <= 180 ? a : a - 360)
                                                        : a));
    }
    // The wire, or the ground.
    p.setPen(QPen(QColor(0x80, 0x50, 0x20), 3));
    if (plot.kind == PolarPlot::Kind::Azimuth)
        p.drawLine(at(180, 0.35), at(0, 0.35));
    else if (half)
        p.drawLine(at(180, 1.05), at(0, 1.05));

    // The pattern.
    QPolygonF line;
    for (size_t i = 0; i < plot.gainsDbi.size(); ++i)
        line << at(double(i) * plot.stepDeg, polarRadius(plot.gainsDbi[i], plot.maxDbi));
    if (!half && !line.isEmpty())
        line << line.first();
    p.setPen(QPen(plot.colour, 2));
    p.drawPolyline(line);
    p.restore();
}
