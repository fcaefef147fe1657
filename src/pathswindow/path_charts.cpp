// SPDX-License-Identifier: GPL-3.0-or-later
#include "path_charts.h"

#include "radiation/polar_plot.h"
#include "toolkit/language.h"
#include "toolkit/number_text.h"

#include <QPainter>
#include <algorithm>
#include <cmath>
#include <numbers>

namespace {

// Samples a pattern into two chart descriptions and paints them: gain round the compass at one
// elevation, and gain against elevation at one path's azimuth. The azimuthChartOf() and
// elevationChartOf() functions do the sampling through gainAt(); the draw functions use only the
// chart they are given. Gains carry no angle of their own: sample i lies at i * stepDeg, so
// stepDeg must not change between sampling and drawing. Titles, colours and target marks are not
// set here. Each draw function saves the painter and restores it on every way out.
constexpr double Rad = std::numbers::pi / 180;
// The elevation chart's span under its top, dB.
constexpr double ElevationSpanDb = 40;

QFont smallFont(QPainter& p)
{
    // A pixel size follows the painter's own coordinates, so text keeps its proportion to the
    // drawing whatever the device's resolution.
    QFont f = p.font();
    f.setPixelSize(10);
    return f;
}

} // namespace

AzimuthChart azimuthChartOf(const PatternGrid& g, double orientationDeg, double elevationDeg)
{
    AzimuthChart c;
    c.orientationDeg = orientationDeg;
    c.maxDbi = NoGain;
    // Stops short of 360, which would repeat north; the 1e-9 absorbs the rounding of repeated
    // additions. drawAzimuthChart() closes the curve itself.
    for (double b = 0; b < 360 - 1e-9; b += c.stepDeg) {
        const double dbi = gainAt(g, patternAzimuthDeg(orientationDeg, b), elevationDeg);
        c.gainsDbi.push_back(dbi);
        c.maxDbi = std::max(c.maxDbi, dbi);
    }
    return c;
}

ElevationChart elevationChartOf(const PatternGrid& g, const PathBand& row)
{
    ElevationChart c;
    for (double e = 0; e <= 90 + 1e-9; e += c.stepDeg)
        c.gainsDbi.push_back(gainAt(g, row.phiDeg, e));
    // -1 when no mode has a gain; it equals no index, so no range is then marked best.
    const int best = row.bestMode();
    for (size_t k = 0; k < row.modes.size(); ++k) {
        const HopMode& m = row.modes[k].mode;
        c.ranges.push_back(
            { QStringLiteral("%1%2").arg(QLatin1Char(m.layer)).arg(m.hops), m.lowDeg, m.highDeg, int(k) == best });
    }
    c.bestDeg = row.best.elevationDeg;
    return c;
}

void drawAzimuthChart(QPainter& p, const QRectF& area, const AzimuthChart& chart)
{
    p.save();
    p.setRenderHint(QPainter::Antialiasing, true);
    p.fillRect(area, Qt::white);
    const QFont f = smallFont(p);
    p.setFont(f);
    const QFontMetricsF fm(f);
    const double side = fm.horizontalAdvance(QStringLiteral("330°")) + 8;
    const double titleHeight = 2 * fm.height() + 4;
    // Leaves a margin for the degree labels, which are drawn outside the outer ring.
    const QRectF room = area.adjusted(side, titleHeight + fm.height() + 2, -side, -fm.height() - 4);
    const double R = std::min(room.width(), room.height()) / 2;
    p.setPen(Qt::black);
    p.drawText(QRectF(area.left() + 4, area.top() + 2, area.width() - 8, titleHeight),
        Qt::AlignHCenter | Qt::AlignTop | Qt::TextWordWrap, chart.title);
    // Too small for a ring: only the title is left on the white ground.
    if (R < 10) {
        p.restore();
        return;
    }
    const QPointF c = room.center();
    // A bearing from north, clockwise, at a fraction of the outer ring.
    auto at = [&](double bearing, double r) {
        // Screen y grows downwards, hence the minus: bearing 0 lands above the centre and 90 to
        // its right.
        return QPointF(c.x() + R * r * std::sin(bearing * Rad), c.y() - R * r * std::cos(bearing * Rad));
    };
    for (double dB : { 0.0, -3.0, -10.0, -20.0, -30.0 }) {
        // Rings and curve go through the same polarRadius() with the same maximum, so a curve
        // point on the -10 ring really is 10 dB under the peak.
        const double r = polarRadius(chart.maxDbi + dB, chart.maxDbi);
        p.setPen(QPen(dB == 0 ? Qt::black : QColor(0xB0, 0xB0, 0xB0), 1, dB == 0 ? Qt::SolidLine : Qt::DotLine));
        p.drawEllipse(c, R * r, R * r);
        p.setPen(QColor(0x60, 0x60, 0x60));
        p.drawText(at(2, r) + QPointF(2, 10), QStringLiteral("%1").arg(dB));
    }
    for (int a = 0; a < 360; a += 30) {
        p.setPen(QPen(QColor(0xC8, 0xC8, 0xC8), 1, Qt::DotLine));
        p.drawLine(c, at(a, 1));
        p.setPen(QColor(0x40, 0x40, 0x40));
        const QString t = a == 0 ? Quor::tr("N") : QStringLiteral("%1°").arg(a);
        const QSizeF size(fm.horizontalAdvance(t), fm.height());
        // The label's centre is pushed out by half its own width or height, so that it clears the
        // ring on every side.
        const QPointF centre = at(a, 1)
            + QPointF(std::sin(a * Rad) * (size.width() / 2 + 4), -std::cos(a * Rad) * (size.height() / 2 + 2));
        p.drawText(QRectF(centre - QPointF(size.width() / 2, size.height() / 2), size), Qt::AlignCenter, t);
    }
    // The doublet's axis: branch 1's end is marked 1.
    p.setPen(QPen(QColor(0x80, 0x50, 0x20), 3));
    p.drawLine(at(chart.orientationDeg, 0.3), at(chart.orientationDeg + 180, 0.3));
    p.drawText(at(chart.orientationDeg, 0.36) - QPointF(3, -4), QStringLiteral("1"));

    QPolygonF line;
    for (size_t i = 0; i < chart.gainsDbi.size(); ++i)
        line << at(double(i) * chart.stepDeg, polarRadius(chart.gainsDbi[i], chart.maxDbi));
    // Joins the last sample back to north.
    if (!line.isEmpty())
        line << line.first();
    p.setPen(QPen(chart.colour, 2));
    p.drawPolyline(line);

    // The targets: a spoke each, named inside the ring, a name that would
    // cover one already written moved inwards along its spoke.
    std::vector<QRectF> written;
    for (const AzimuthChart::Mark& m : chart.marks) {
        const QColor colour = m.chosen ? QColor(0xC0, 0x20, 0x20) : QColor(0x20, 0x70, 0x20);
        p.setPen(QPen(colour, m.chosen ? 2 : 1, Qt::DashLine));
        p.drawLine(c, at(m.bearingDeg, 1));
        const QSizeF size(fm.horizontalAdvance(m.name) + 4, fm.height());
        QRectF box;
        // Tries places from near the ring inwards, 4% of the radius at a time. If none is free the
        // last one tried is kept, so a crowded name may still overlap but is never dropped.
        for (double r = 0.92; r > 0.2; r -= 0.04) {
            box = QRectF(at(m.bearingDeg, r) - QPointF(size.width() / 2, size.height() / 2), size);
            if (std::none_of(written.begin(), written.end(), [&](const QRectF& w) { return w.intersects(box); }))
                break;
        }
        written.push_back(box);
        p.fillRect(box, QColor(255, 255, 255, 220));
        p.setPen(colour);
        p.drawText(box, Qt::AlignCenter, m.name);
    }
    p.restore();
}

void drawElevationChart(QPainter& p, const QRectF& area, const ElevationChart& chart)
{
    p.save();
    p.setRenderHint(QPainter::Antialiasing, true);
    p.fillRect(area, Qt::white);
    const QFont f = smallFont(p);
    p.setFont(f);
    const QFontMetricsF fm(f);
    const double titleHeight = 2 * fm.height() + 4;
    p.setPen(Qt::black);
    p.drawText(QRectF(area.left() + 4, area.top() + 2, area.width() - 8, titleHeight),
        Qt::AlignHCenter | Qt::AlignTop | Qt::TextWordWrap, chart.title);
    const double left = fm.horizontalAdvance(QStringLiteral("−30 dBi")) + 8;
    const QRectF plot = area.adjusted(left, titleHeight + fm.height() + 4, -12, -2 * fm.height() - 6);
    // The empty test also guards the max_element() below, which would have nothing to point at.
    if (plot.width() < 20 || plot.height() < 20 || chart.gainsDbi.empty()) {
        p.restore();
        return;
    }
    const double maxDbi = *std::max_element(chart.gainsDbi.begin(), chart.gainsDbi.end());
    // The top is the maximum rounded up to a multiple of 10: 6.3 dBi gives a scale from 10 down to
    // -30. The floor of -90 keeps the scale bounded when no sample has a field.
    const double top = std::ceil(std::max(maxDbi, -90.0) / 10) * 10, bottom = top - ElevationSpanDb;
    auto x = [&](double deg) { return plot.left() + plot.width() * deg / 90; };
    auto y = [&](double dbi) {
        return plot.top() + plot.height() * (top - std::clamp(dbi, bottom, top)) / ElevationSpanDb;
    };
    // The modes' ranges under everything else, the best one darker.
    for (const ElevationChart::Range& r : chart.ranges) {
        // At least 0.3 degrees wide, since an E mode has equal ends and would otherwise be
        // invisible.
        const QRectF band(
            QPointF(x(r.lowDeg), plot.top()), QPointF(x(std::max(r.highDeg, r.lowDeg + 0.3)), plot.bottom()));
        p.fillRect(band, r.best ? QColor(0x40, 0xA0, 0x40, 90) : QColor(0x60, 0x80, 0xC0, 50));
    }
    // Names of ranges that overlap go on lines of their own.
    double lastRight = -1e9;
    int line = 0;
    for (const ElevationChart::Range& r : chart.ranges) {
        const double w = fm.horizontalAdvance(r.name);
        const double cx = (x(r.lowDeg) + x(r.highDeg)) / 2;
        // Each name is compared with the one before it only: if it starts less than 2 units past
        // that one's right edge it goes a line lower, else back to the first line.
        line = cx - w / 2 < lastRight + 2 ? line + 1 : 0;
        lastRight = cx + w / 2;
        p.setPen(r.best ? QColor(0x10, 0x60, 0x10) : QColor(0x30, 0x40, 0x80));
        // drawText() at a point sets the baseline, so the ascent is added to keep the first line
        // inside the plot.
        p.drawText(QPointF(cx - w / 2, plot.top() + fm.ascent() + 2 + line * fm.height()), r.name);
    }
    // With the 40 dB span this draws five lines; the 1e-9 keeps the top one.
    for (double dB = bottom; dB <= top + 1e-9; dB += 10) {
        p.setPen(QPen(QColor(0xC8, 0xC8, 0xC8), 1, Qt::DotLine));
        p.drawLine(QPointF(plot.left(), y(dB)), QPointF(plot.right(), y(dB)));
        p.setPen(QColor(0x40, 0x40, 0x40));
        p.drawText(QRectF(area.left(), y(dB) - fm.height() / 2, left - 4, fm.height()),
            Qt::AlignRight | Qt::AlignVCenter, signedText(dB, 0).remove(QLatin1Char('+')));
    }
    for (int deg = 0; deg <= 90; deg += 15) {
        p.setPen(QPen(QColor(0xC8, 0xC8, 0xC8), 1, Qt::DotLine));
        p.drawLine(QPointF(x(deg), plot.top()), QPointF(x(deg), plot.bottom()));
        p.setPen(QColor(0x40, 0x40, 0x40));
        const QString t = QStringLiteral("%1°").arg(deg);
        p.drawText(QRectF(x(deg) - 20, plot.bottom() + 2, 40, fm.height()), Qt::AlignCenter, t);
    }
    p.drawText(QRectF(plot.left(), plot.bottom() + fm.height() + 2, plot.width(), fm.height()), Qt::AlignCenter,
        Quor::tr("élévation ; gain en dBi"));
    p.setPen(Qt::black);
    p.drawRect(plot);
    p.setPen(QPen(QColor(0x80, 0x80, 0x80), 1, Qt::DashLine));
    p.drawLine(QPointF(x(chart.bestDeg), plot.top()), QPointF(x(chart.bestDeg), plot.bottom()));
    QPolygonF curve;
    // Samples without field are left out, so the line runs straight between the neighbours of a
    // gap.
    for (size_t i = 0; i < chart.gainsDbi.size(); ++i)
        if (chart.gainsDbi[i] > NoGain)
            curve << QPointF(x(double(i) * chart.stepDeg), y(chart.gainsDbi[i]));
    // Set only now, because the labels lie outside the plot and would be cut. It keeps the thick
    // curve inside the frame, and restore() lifts it.
    p.setClipRect(plot);
    p.setPen(QPen(chart.colour, 2));
    p.drawPolyline(curve);
    p.restore();
}
