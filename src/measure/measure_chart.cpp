// SPDX-License-Identifier: GPL-3.0-or-later
#include "measure/measure_chart.h"

#include "measure/line_fit.h"
#include "nec/line_math.h"
#include "toolkit/language.h"

#include <QtCharts/QAreaSeries>
#include <QtCharts/QChart>
#include <QtCharts/QLegendMarker>
#include <QtCharts/QLineSeries>
#include <QtCharts/QValueAxis>
#include <algorithm>
#include <cmath>
#include <functional>
#include <optional>

namespace {

// The chosen quantity of an impedance: R, X, |Z| or the SWR against r.
double quantity(MeasureQuantity which, Complex z, double r)
{
    // The first three ignore r. For the SWR, a reflection of 0.5 gives 1.5 / 0.5 = 3; values above
    // 99, and a reflection of 1 or more where the formula has no meaning, are held at 99 so that
    // the axis stays finite.
    switch (which) {
    case MeasureQuantity::Resistance:
        return z.real();
    case MeasureQuantity::Reactance:
        return z.imag();
    case MeasureQuantity::Magnitude:
        return std::abs(z);
    case MeasureQuantity::Swr:
        break;
    }
    const double g = std::abs(reflectionOf(z, r));
    return g < 1 ? std::min(99.0, (1 + g) / (1 - g)) : 99.0;
}

// An axis from low to high in about five steps of 1, 2 or 5 times a power of
// ten, its ends on whole steps (or at from, when given), its labels with the
// decimals the step needs.
void roundAxis(QValueAxis* axis, double low, double high, std::optional<double> from = std::nullopt)
{
    // A flat curve or a single frequency has no span, and the logarithm below needs one above
    // zero.
    if (!(high > low)) {
        low -= 1;
        high += 1;
    }
    // From 3 to 87 the raw step is 16.8 and the power 10, so 1 fails and 2 is taken: a step of 20
    // and an axis from 0 to 100. When even 5 is too small, the step stays at 10 times the power.
    const double raw = (high - low) / 5;
    const double power = std::pow(10, std::floor(std::log10(raw)));
    double step = 10 * power;
    for (const double m : { 1.0, 2.0, 5.0 })
        if (m * power >= raw) {
            step = m * power;
            break;
        }
    const double first = from ? *from : std::floor(low / step) * step;
    const double last = std::max(first + step, std::ceil(high / step) * step);
    axis->setTickType(QValueAxis::TicksDynamic);
    // With a given start, ticks still fall on whole steps: from 1 with a step of 2, the first tick
    // is at 2.
    axis->setTickAnchor(from ? std::ceil(first / step) * step : first);
    axis->setTickInterval(step);
    axis->setRange(first, last);
    // A step of 0.5 needs one decimal, 20 needs none. The small addition keeps a power of ten such
    // as 0.001 from landing just under its whole logarithm and gaining a decimal.
    const int decimals = std::max(0, -int(std::floor(std::log10(step) + 1e-9)));
    axis->setLabelFormat(QStringLiteral("%.%1f").arg(decimals));
}

} // namespace

QChart* measureChart(const MeasureChartInput& in)
{
    auto* c = new QChart();
    c->setLocalizeNumbers(true);
    c->setLocale(readersLocale());
    const bool swr = in.quantity == MeasureQuantity::Swr;
    c->setTitle(QStringLiteral("%1 %2").arg(in.quantityName, Quor::tr("selon la fréquence")));
    auto* x = new QValueAxis(c);
    x->setTitleText(Quor::tr("fréquence (MHz)"));
    auto* y = new QValueAxis(c);
    y->setTitleText(swr ? Quor::tr("ROS contre %1 Ω").arg(numberText(in.referenceOhms))
                        : QStringLiteral("%1 (Ω)").arg(in.quantityName));
    // The axes must belong to the chart before a series can be attached to them.
    c->addAxis(x, Qt::AlignBottom);
    c->addAxis(y, Qt::AlignLeft);
    // Beside the curves in a smaller type, each name whole.
    c->legend()->setAlignment(Qt::AlignRight);
    QFont legendFont = c->legend()->font();
    legendFont.setPointSizeF(legendFont.pointSizeF() * 0.8);
    c->legend()->setFont(legendFont);
    const std::vector<MeasureRow>& rows = *in.rows;
    // With no rows the chart keeps its title and bare axes; the first and last frequencies read
    // further down need at least one row.
    if (rows.empty())
        return c;
    // Shared by all the curves: each call of add widens them, so the vertical axis can only be set
    // once the last curve is in.
    double low = INFINITY, high = -INFINITY;
    auto add = [&](const QString& name, const QPen& pen,
                   const std::function<std::optional<Complex>(const MeasureRow&)>& of) {
        auto* s = new QLineSeries(c);
        s->setName(name);
        s->setPen(pen);
        QList<QPointF> all;
        all.reserve(qsizetype(rows.size()));
        for (const MeasureRow& r : rows)
            if (const std::optional<Complex> z = of(r)) {
                const double v = quantity(in.quantity, *z, in.referenceOhms);
                all << QPointF(r.hz / 1e6, v);
                low = std::min(low, v);
                high = std::max(high, v);
            }
        // A long sweep is drawn by the lowest and highest point of each run
        // of points, in their order: no peak is lost, the chart stays quick.
        constexpr qsizetype Runs = 800;
        // Two points for each of 800 runs is the limit, so up to 1600 points are drawn as they
        // are.
        if (all.size() <= 2 * Runs) {
            s->replace(all);
        } else {
            QList<QPointF> pts;
            pts.reserve(2 * Runs + 2);
            // Rounded up, so there are never more than 800 runs: 2000 points give runs of 3, that
            // is 667 runs and at most 1334 points drawn.
            const qsizetype per = (all.size() + Runs - 1) / Runs;
            for (qsizetype from = 0; from < all.size(); from += per) {
                const qsizetype to = std::min(all.size(), from + per);
                qsizetype lo = from, hi = from;
                for (qsizetype i = from; i < to; ++i) {
                    if (all[i].y() < all[lo].y())
                        lo = i;
                    if (all[i].y() > all[hi].y())
                        hi = i;
                }
                // The earlier of the two goes first, to keep the frequencies increasing along the
                // line. A run whose lowest and highest are the same point gives that point once.
                pts << all[std::min(lo, hi)];
                if (lo != hi)
                    pts << all[std::max(lo, hi)];
            }
            s->replace(pts);
        }
        // The series must be in the chart before it is attached to the axes. The extremes were
        // taken from all the points, before thinning.
        c->addSeries(s);
        s->attachAxis(x);
        s->attachAxis(y);
    };
    const Line line = in.line;
    add(in.measuredAtTuner ? Quor::tr("mesure (C)") : Quor::tr("mesure (B)"), QPen(Qt::blue, 1.5),
        [](const MeasureRow& r) { return std::optional(r.measured); });
    if (in.measuredAtTuner) {
        add(Quor::tr("modèle (C)"), QPen(Qt::darkRed, 1.5, Qt::DashLine),
            [line](const MeasureRow& r) -> std::optional<Complex> {
                if (!r.model)
                    return std::nullopt;
                // The model is computed at B, so it is carried through the line to be compared
                // with what was measured at C. The line functions take MHz, the rows hold Hz.
                return atTunerEnd(line, *r.model, r.hz / 1e6);
            });
        add(Quor::tr("antenne (B)"), QPen(QColor(0, 128, 0), 2),
            [](const MeasureRow& r) { return r.passive ? std::optional(r.atFeed) : std::nullopt; });
        // How much the antenna behind the line moves with the velocity factor
        // ± 1 %: a lighter dotted curve below, a darker dash-dotted one above.
        const struct {
            double k;
            QPen pen;
        } spread[] = { { 0.99, QPen(QColor(90, 190, 90), 1.2, Qt::DotLine) },
            { 1.01, QPen(QColor(0, 80, 0), 1.2, Qt::DashDotLine) } };
        for (const auto& [k, pen] : spread) {
            Line l = line;
            // Works on a copy, so the two factors do not build on each other: 0.66 gives 0.6534
            // and 0.6666. The lower factor makes the line electrically longer.
            l.vf *= k;
            add(Quor::tr("antenne (B), coef. × %1").arg(decimalText(k, 2)), pen, [l](const MeasureRow& r) {
                return r.passive ? std::optional(atFeedPoint(l, r.measured, r.hz / 1e6)) : std::nullopt;
            });
        }
    }
    add(Quor::tr("modèle NEC-2 (B)"), QPen(Qt::red, 1.5), [](const MeasureRow& r) { return r.model; });
    const double firstMHz = rows.front().hz / 1e6, lastMHz = rows.back().hz / 1e6;
    roundAxis(x, firstMHz, lastMHz);
    // Puts the exact ends of the sweep back in place of the rounded ones, while the ticks and
    // label format just set remain. The tiny minimum width keeps the range from being empty when
    // there is one frequency.
    x->setRange(firstMHz, std::max(lastMHz, firstMHz + 1e-6));
    // From 20 to 120 Ω the margin is 5, which asks for 15 to 125 and is then rounded out to 0 to
    // 150 in steps of 50.
    const double margin = 0.05 * (high - low);
    // The SWR has its floor at 1, so only its top follows the curves, and it is at least 1.5 so
    // that a good match does not fill the height.
    if (swr)
        roundAxis(y, 1, std::max(high + margin, 1.5), 1.0);
    else
        roundAxis(y, low - margin, high + margin);
    // The amateur bands within the sweep, shaded.
    for (const BandEdges& e : in.edges) {
        // The band is cut to the sweep: 3500–3800 kHz in a sweep from 3.6 to 4 MHz is shaded from
        // 3.6 to 3.8. A band wholly outside ends up with b at or below a and is skipped.
        const double a = std::max(e.lowKHz / 1e3, firstMHz);
        const double b = std::min(e.highKHz / 1e3, lastMHz);
        if (!(b > a))
            continue;
        // The borders run along the limits of the vertical axis, so its range must be final by
        // now. They are children of the chart and go with it.
        auto* upper = new QLineSeries(c);
        upper->replace({ QPointF(a, y->max()), QPointF(b, y->max()) });
        auto* lower = new QLineSeries(c);
        lower->replace({ QPointF(a, y->min()), QPointF(b, y->min()) });
        auto* area = new QAreaSeries(upper, lower);
        area->setName(QStringLiteral("%1 m").arg(e.metres));
        area->setBrush(QColor(0, 0, 0, 18));
        area->setPen(Qt::NoPen);
        c->addSeries(area);
        area->attachAxis(x);
        area->attachAxis(y);
        // The markers exist only once the area is in the chart; they are hidden so that the legend
        // names the curves alone.
        for (QLegendMarker* m : c->legend()->markers(area))
            m->setVisible(false);
    }
    return c;
}
