// SPDX-License-Identifier: GPL-3.0-or-later
#include "charts.h"
#include "toolkit/language.h"

#include "plot/curves.h"

#include <QPainter>
#include <QtCharts/QLegendMarker>
#include <QtCharts/QLineSeries>
#include <QtCharts/QLogValueAxis>
#include <QtCharts/QValueAxis>
#include <algorithm>
#include <cmath>

// Holds the impedance window's two widgets. SmithView keeps the impedance and traces it was last
// given and hands them to drawSmithChart on every paint. LengthChart keeps its two axes and the
// mark series for life, while setCurves removes the other series and builds them again from a
// sweep over line lengths. The sweep sets the vertical range, and the mark is placed last because
// it spans that range. The cleared flag links the rest: clearCurves sets it, setCurves resets it,
// and while it is set a new current length is stored but not drawn.
SmithView::SmithView(QWidget* parent)
    : QWidget(parent)
{
    setMinimumSize(240, 240);
}

void SmithView::setTraces(double impedance, std::vector<SmithTrace> t)
{
    z0 = impedance;
    shownTraces = std::move(t);
    update();
}

void SmithView::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    drawSmithChart(p, QRectF(rect()), z0, shownTraces);
}

namespace {

// Bounds for what goes on the logarithmic axis: a value at or below zero has no logarithm, so
// curves are clamped here and thresholds outside are left out.
constexpr double MinOhms = 1, MaxOhms = 100000;

QLineSeries* series(QChart* chart, QAbstractAxis* x, QAbstractAxis* y, const QString& name, const QPen& pen)
{
    auto* s = new QLineSeries(chart);
    s->setName(name);
    s->setPen(pen);
    // The series must belong to the chart before an axis can be attached, and the axes must have
    // been added already. The chart owns the series from here on.
    chart->addSeries(s);
    s->attachAxis(x);
    s->attachAxis(y);
    return s;
}

} // namespace

LengthChart::LengthChart(QWidget* parent)
    : QChartView(parent)
{
    auto* c = new QChart();
    c->setLocalizeNumbers(true);
    c->setLocale(readersLocale());
    c->setTitle(Quor::tr("|Z_C| selon la longueur de ligne"));
    // A smaller type in the legend: "moyenne ≤ 1234 Ω" whole beside the curves.
    QFont legendFont = c->legend()->font();
    legendFont.setPointSizeF(legendFont.pointSizeF() * 0.8);
    c->legend()->setFont(legendFont);
    c->legend()->setAlignment(Qt::AlignRight);
    xAxis = new QValueAxis(c);
    xAxis->setTitleText(Quor::tr("ligne (m)")); // the title says which length
    xAxis->setLabelFormat(QStringLiteral("%.0f"));
    yAxis = new QLogValueAxis(c);
    yAxis->setTitleText(QStringLiteral("|Z_C| (Ω)"));
    yAxis->setBase(10);
    yAxis->setLabelFormat(QStringLiteral("%.0f")); // whole decades: "10 000" in French
    yAxis->setRange(10, 10000);
    c->addAxis(xAxis, Qt::AlignBottom);
    c->addAxis(yAxis, Qt::AlignLeft);
    xAxis->setRange(firstM, lastM);
    mark = series(c, xAxis, yAxis, Quor::tr("longueur actuelle"), QPen(Qt::black, 1, Qt::DashLine));
    // The view made a chart of its own; it is released, not deleted, by setChart.
    QChart* own = chart();
    setChart(c);
    delete own;
    setRenderHint(QPainter::Antialiasing);
    setMinimumSize(390, 240); // the legend takes at most a third of it
}

void LengthChart::setCurves(const Line& line, const std::vector<ImpedancePoint>& references, const ZoneLimits& limits)
{
    QChart* c = chart();
    // series() returns a list of its own, so removing while looping does not disturb it.
    // removeSeries hands ownership back, hence the delete; the mark is spared because the member
    // pointer outlives every rebuild.
    for (QAbstractSeries* s : c->series())
        if (s != mark) {
            c->removeSeries(s);
            delete s;
        }
    cleared = false;
    firstM = 5;
    // Twenty percent beyond the line, rounded up to a metre, and at least 30: a 20 m line gives
    // 24, so 30; a 40.3 m line gives 48.36, so 49. showTable repeats this formula in its key, and
    // the two must change together.
    lastM = std::max(30.0, std::ceil(line.lengthM * 1.2));
    xAxis->setRange(firstM, lastM);
    // Both ends are included: 5 to 30 m in steps of 0.01 gives 2501 lengths. Rounding guards
    // against a quotient that falls just under a whole number.
    const int count = int(std::lround((lastM - firstM) / StepM)) + 1;
    // Started at the opposite bounds so that the first clamped value replaces both.
    double low = MaxOhms, high = MinOhms;
    for (const ImpedancePoint& p : references) {
        const std::vector<double> z = lengthSweep(line, p.zb, p.sample.kHz / 1000, firstM, StepM, count);
        // Every length is computed; drawn are the lowest and highest value of
        // each run of Decimation lengths, in their order, so no peak is lost.
        constexpr int Decimation = 8;
        QList<QPointF> pts;
        pts.reserve(2 * count / Decimation + 2);
        for (int from = 0; from < count; from += Decimation) {
            // The last run may be shorter: of 2501 lengths it holds five, 2496 to 2500.
            const int to = std::min(count, from + Decimation);
            int lo = from, hi = from;
            for (int i = from; i < to; ++i) {
                if (z[size_t(i)] < z[size_t(lo)])
                    lo = i;
                if (z[size_t(i)] > z[size_t(hi)])
                    hi = i;
            }
            // In index order, so the curve runs left to right: a lowest value at 13 and a highest
            // at 9 are drawn 9, then 13. In a flat run both are the same index and the point is
            // added twice.
            for (int i : { std::min(lo, hi), std::max(lo, hi) }) {
                const double v = std::clamp(z[size_t(i)], MinOhms, MaxOhms);
                low = std::min(low, v);
                high = std::max(high, v);
                pts << QPointF(firstM + i * StepM, v);
            }
        }
        series(c, xAxis, yAxis, QStringLiteral("%1 m").arg(p.metres), QPen(bandColour(p.sample.band), 1.5))
            ->replace(pts);
    }
    // Widened to whole decades: values from 35 to 2400 Ω give an axis from 10 to 10000. The
    // thresholds below do not enter into low and high.
    yAxis->setRange(std::pow(10, std::floor(std::log10(low))), std::pow(10, std::ceil(std::log10(high))));
    // Each limit its own swatch, apart from the current length's dashed black:
    // dotted grey for low, dash-dotted brown for medium.
    const struct {
        double limit;
        const char* name;
        QPen pen;
    } thresholds[] = { { limits.Lim_Bas, QT_TRANSLATE_NOOP("Quor", "basse ≤"), QPen(Qt::darkGray, 1.2, Qt::DotLine) },
        { limits.Lim_Moy, QT_TRANSLATE_NOOP("Quor", "moyenne ≤"), QPen(QColor(140, 70, 0), 1.2, Qt::DashDotLine) } };
    for (const auto& t : thresholds) {
        const double ohms = thresholdOhms(line.z0, t.limit);
        // Written as a negation so that a NaN is skipped too.
        if (!(ohms > MinOhms && ohms < MaxOhms))
            continue;
        series(c, xAxis, yAxis, QStringLiteral("%1 %2 Ω").arg(Quor::tr(t.name)).arg(std::round(ohms)), t.pen)
            ->replace({ QPointF(firstM, ohms), QPointF(lastM, ohms) });
    }
    placeMark();
}

// The mark is emptied but stays in the chart, since setCurves and placeMark go on using the
// pointer.
void LengthChart::clearCurves()
{
    QChart* c = chart();
    for (QAbstractSeries* s : c->series())
        if (s != mark) {
            c->removeSeries(s);
            delete s;
        }
    yAxis->setRange(10, 10000);
    mark->clear();
    cleared = true;
}

// Threshold names are included along with the bands' names; after clearCurves the list is empty.
QStringList LengthChart::curveNames() const
{
    QStringList names;
    for (QAbstractSeries* s : chart()->series())
        if (s != mark)
            names << s->name();
    return names;
}

void LengthChart::setCurrentLength(double metres)
{
    // Stored even while the chart is cleared, so the next setCurves puts the mark at the latest
    // length.
    currentM = metres;
    placeMark();
}

void LengthChart::placeMark()
{
    if (!cleared)
        mark->replace({ QPointF(currentM, yAxis->min()), QPointF(currentM, yAxis->max()) });
}
