// SPDX-License-Identifier: GPL-3.0-or-later
#include "swr_chart.h"
#include "toolkit/language.h"

#include "plot/curves.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QPainterPath>
#include <cmath>

namespace {

// Each colour serves both the dashed line in the panels and its legend, which is how the reader
// links the two.
const QColor TargetColour(0x00, 0x80, 0x00);
const QColor TunerColour(0xC0, 0x70, 0x00);

} // namespace

SwrChart::SwrChart(QWidget* parent)
    : QWidget(parent)
{
    setMinimumSize(420, 240);
    // paint() fills its whole area in white itself.
    setAutoFillBackground(false);
}

// Starts a new panel whenever the band changes, so the rows of a band must be consecutive; a band
// that came back later would get a second panel.
void SwrChart::setRows(const std::vector<ChainRow>& rows, double targetSwr)
{
    bands.clear();
    target = targetSwr;
    for (const ChainRow& r : rows) {
        if (bands.empty() || bands.back().band != r.sample.band) {
            bands.push_back({});
            bands.back().band = r.sample.band;
            bands.back().metres = r.metres;
            // Both limits start from the first row, so the minimum and maximum below never meet a
            // made-up frequency.
            bands.back().lowKHz = bands.back().highKHz = r.sample.kHz;
        }
        Curve& c = bands.back();
        c.lowKHz = std::min(c.lowKHz, r.sample.kHz);
        c.highKHz = std::max(c.highKHz, r.sample.kHz);
        // An impossible row is kept as NAN instead of being skipped, so that paint() can break the
        // curve there.
        c.points.push_back({ r.sample.kHz, r.possible ? r.at.swr : NAN });
    }
    update();
}

// The target is kept; with no bands, paint() shows its message instead of a chart.
void SwrChart::clear()
{
    bands.clear();
    update();
}

void SwrChart::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    paint(p, QRectF(rect()));
}

// Draws into any painter and rectangle, not just the widget. From top to bottom: the title line
// with the legends, the band names, the panels, the edge frequencies and the worst SWR. The
// margins are measured from the font, so the layout follows its size.
void SwrChart::paint(QPainter& p, const QRectF& area) const
{
    p.save();
    p.fillRect(area, Qt::white);
    p.setRenderHint(QPainter::Antialiasing);
    const QFontMetricsF fm(p.font());
    const double line = fm.height();
    p.setPen(Qt::black);
    p.drawText(QRectF(area.left(), area.top() + 2, area.width(), line), Qt::AlignHCenter,
        Quor::tr("ROS à l'émetteur sur chaque bande"));
    // Must come before the panel width, which divides by the number of bands. The painter's state
    // is restored on this way out too.
    if (bands.empty()) {
        p.drawText(area, Qt::AlignCenter, Quor::tr("Rien à tracer."));
        p.restore();
        return;
    }
    const double left = area.left() + fm.horizontalAdvance(QStringLiteral("10,0")) + 10;
    const double top = area.top() + 2 * line + 6, bottom = area.bottom() - 2 * line - 6;
    const double width = area.right() - 6 - left;
    const double gap = 8;
    // The gaps lie between panels only: 500 wide with three bands gives (500 - 16) / 3, about 161
    // each.
    const double panel = (width - gap * double(bands.size() - 1)) / double(bands.size());
    // SWR 1 sits at the bottom and TopSwr at the top. Anything higher, infinity included, is held
    // at the top edge.
    auto y = [&](double swr) { return bottom - (std::min(swr, TopSwr) - 1) / (TopSwr - 1) * (bottom - top); };

    // The SWR scale, once at the left.
    for (int s = 1; s <= int(TopSwr); ++s) {
        p.setPen(Qt::black);
        p.drawText(QRectF(area.left(), y(s) - line / 2, left - area.left() - 4, line),
            Qt::AlignRight | Qt::AlignVCenter, QString::number(s));
    }
    for (size_t b = 0; b < bands.size(); ++b) {
        const Curve& c = bands[b];
        const double x0 = left + double(b) * (panel + gap);
        const QRectF box(x0, top, panel, bottom - top);
        p.setPen(QPen(QColor(0xC0, 0xC0, 0xC0), 1));
        // The lines for 1 and TopSwr are left out because the box's own edges stand there.
        for (int s = 2; s < int(TopSwr); ++s)
            p.drawLine(QPointF(box.left(), y(s)), QPointF(box.right(), y(s)));
        p.setPen(QPen(TunerColour, 1.2, Qt::DashLine));
        p.drawLine(QPointF(box.left(), y(BuiltInTunerSwr)), QPointF(box.right(), y(BuiltInTunerSwr)));
        p.setPen(QPen(TargetColour, 1.2, Qt::DashLine));
        p.drawLine(QPointF(box.left(), y(target)), QPointF(box.right(), y(target)));
        p.setPen(QPen(Qt::black, 1));
        p.setBrush(Qt::NoBrush);
        p.drawRect(box);

        // Never below 1 kHz, so a band with a single frequency does not divide by zero; its point
        // goes to the middle of the panel.
        const double span = std::max(c.highKHz - c.lowKHz, 1.0);
        auto x = [&](double kHz) {
            return c.highKHz > c.lowKHz ? box.left() + (kHz - c.lowKHz) / span * box.width() : box.center().x();
        };
        QPainterPath path;
        bool drawing = false;
        double worst = 0;
        for (const auto& [kHz, swr] : c.points) {
            // Lifting the pen makes the next valid point start a new stretch, so the gap is left
            // open and not bridged by a line that was never computed.
            if (std::isnan(swr)) {
                drawing = false;
                continue;
            }
            worst = std::max(worst, swr);
            const QPointF at(x(kHz), y(swr));
            if (drawing)
                path.lineTo(at);
            else
                path.moveTo(at);
            drawing = true;
        }
        p.setPen(QPen(bandColour(c.band), 2));
        p.drawPath(path);
        // A path with a single moveTo draws nothing, so a lone point is shown as a small circle.
        if (c.points.size() == 1 && !std::isnan(c.points[0].second))
            p.drawEllipse(QPointF(x(c.points[0].first), y(c.points[0].second)), 3, 3);

        p.setPen(bandColour(c.band));
        p.drawText(QRectF(box.left(), area.top() + line + 4, box.width(), line), Qt::AlignHCenter,
            QStringLiteral("%1 m").arg(c.metres));
        p.setPen(Qt::black);
        // Both edges, the upper one with its unit; a narrow panel writes them smaller.
        const QString lo = numberText(c.lowKHz / 1000, 6), hi = numberText(c.highKHz / 1000, 6) + QStringLiteral(" MHz");
        const QFont normal = p.font();
        if (c.highKHz > c.lowKHz) {
            QFont small = normal;
            // Shrinks by a tenth until both labels fit with 8 units to spare, or the size is down
            // to 5 points. A font set in pixels reports a size of -1 and is left as it is.
            while (QFontMetricsF(small).horizontalAdvance(lo + hi) + 8 >= box.width() && small.pointSizeF() > 5)
                small.setPointSizeF(small.pointSizeF() * 0.9);
            p.setFont(small);
            p.drawText(QRectF(box.left(), bottom + 2, box.width(), line), Qt::AlignLeft, lo);
            p.drawText(QRectF(box.left(), bottom + 2, box.width(), line), Qt::AlignRight, hi);
            // The worst SWR below and the next panels are laid out with the normal font's
            // measurements.
            p.setFont(normal);
        } else {
            p.drawText(QRectF(box.left(), bottom + 2, box.width(), line), Qt::AlignHCenter, hi);
        }
        // Above TopSwr the curve is flattened against the top, so the arrow and the figure tell
        // the real value.
        const QString worstText = worst > TopSwr ? Quor::tr("pire %1 ↑").arg(decimalText(worst, 1))
                                                 : Quor::tr("pire %1").arg(decimalText(worst, 2));
        // In a panel too narrow for the wording, the number alone is written, with one decimal.
        p.drawText(QRectF(box.left(), bottom + line + 2, box.width(), line), Qt::AlignHCenter,
            fm.horizontalAdvance(worstText) < box.width() ? worstText : decimalText(worst, 1));
    }
    // The legends share the title's line, each held to a third of the width at its own end.
    p.setPen(TargetColour);
    p.drawText(QRectF(area.left() + 2, area.top() + 2, area.width() / 3, line), Qt::AlignLeft,
        Quor::tr("- - visé %1").arg(decimalText(target, 1)));
    p.setPen(TunerColour);
    p.drawText(QRectF(area.right() - area.width() / 3 - 2, area.top() + 2, area.width() / 3, line), Qt::AlignRight,
        Quor::tr("- - boîte intégrée %1").arg(decimalText(BuiltInTunerSwr, 0)));
    p.restore();
}
