// SPDX-License-Identifier: GPL-3.0-or-later
#include "polar_plot.h"

#include "nec/patterns.h"
#include "toolkit/language.h"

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
    const QFontMetricsF fm(f);
    // Room for the angle labels all round: the widest one and a line of text.
    const double side = fm.horizontalAdvance(QStringLiteral("270°")) + 8;
    // Two lines of title, so that a narrow plot wraps it rather than cuts it.
    const double titleHeight = 2 * fm.height() + 4, below = fm.height() + 6;
    const QRectF room = area.adjusted(side, titleHeight + fm.height() + 4, -side, -below);
    const double R = half ? std::min(room.width() / 2, room.height() - 2) : std::min(room.width(), room.height()) / 2;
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
    p.drawText(QRectF(area.left() + 4, area.top() + 2, area.width() - 8, titleHeight),
        Qt::AlignHCenter | Qt::AlignTop | Qt::TextWordWrap, plot.title);

    // Rings and their levels.
    const double span = half ? 180 : 360;
    for (double dB : { 0.0, -3.0, -10.0, -20.0, -30.0 }) {
        const double r = polarRadius(plot.maxDbi + dB, plot.maxDbi);
        p.setPen(QPen(dB == 0 ? Qt::black : QColor(0xB0, 0xB0, 0xB0), 1, dB == 0 ? Qt::SolidLine : Qt::DotLine));
        const QRectF box(c.x() - R * r, c.y() - R * r, 2 * R * r, 2 * R * r);
        if (half)
            p.drawArc(box, 0, 180 * 16);
        else
            p.drawEllipse(box);
        p.setPen(QColor(0x60, 0x60, 0x60));
        p.drawText(at(88, r) + QPointF(2, 10), QStringLiteral("%1").arg(dB));
    }
    // Spokes and their angles. The azimuth reads as the idealised view
    // beside it: 0° perpendicular to the wire at the top, clockwise; the
    // elevation from the horizon, over the zenith.
    for (double a = 0; a < span + 0.1; a += 30) {
        if (!half && a >= 360)
            break;
        p.setPen(QPen(QColor(0xC8, 0xC8, 0xC8), 1, Qt::DotLine));
        p.drawLine(c, at(a, 1));
        p.setPen(QColor(0x40, 0x40, 0x40));
        double shown = a;
        if (plot.kind == PolarPlot::Kind::Azimuth)
            shown = std::fmod(450 - a, 360);
        else if (half || plot.kind == PolarPlot::Kind::FullCircle)
            shown = a <= 180 ? a : a - 360;
        const QString t = QStringLiteral("%1°").arg(shown);
        const double rad = a * std::numbers::pi / 180;
        const QSizeF size(fm.horizontalAdvance(t), fm.height());
        // The label's box just outside the circle, in the spoke's direction;
        // on the ground line the two ends go under it.
        QPointF centre
            = at(a, 1) + QPointF(std::cos(rad) * (size.width() / 2 + 4), -std::sin(rad) * (size.height() / 2 + 2));
        if (half && (a == 0 || a >= 180))
            centre = at(a, 1) + QPointF(a == 0 ? -size.width() / 2 : size.width() / 2, size.height() / 2 + 4);
        p.drawText(QRectF(centre - QPointF(size.width() / 2, size.height() / 2), size), Qt::AlignCenter, t);
    }
    // The wire, or the ground.
    p.setPen(QPen(QColor(0x80, 0x50, 0x20), 3));
    if (plot.kind == PolarPlot::Kind::Azimuth) {
        p.drawLine(at(180, 0.35), at(0, 0.35));
        const QString wire = Quor::tr("fil");
        p.drawText(at(0, 0.35) + QPointF(-fm.horizontalAdvance(wire), -5), wire);
    } else if (half)
        p.drawLine(at(180, 1.0), at(0, 1.0));

    // The pattern, over the one it is compared with.
    auto curve = [&](const std::vector<double>& gains) {
        QPolygonF line;
        for (size_t i = 0; i < gains.size(); ++i)
            line << at(double(i) * plot.stepDeg, polarRadius(gains[i], plot.maxDbi));
        if (!half && !line.isEmpty())
            line << line.first();
        return line;
    };
    p.setPen(QPen(QColor(0x70, 0x70, 0x70), 1.5, Qt::DashLine));
    p.drawPolyline(curve(plot.referenceDbi));
    p.setPen(QPen(plot.colour, 2));
    p.drawPolyline(curve(plot.gainsDbi));
    p.restore();
}
