// SPDX-License-Identifier: GPL-3.0-or-later
#include "loss_chart.h"
#include "toolkit/language.h"

#include "plot/curves.h"

#include <QtCharts/QLegendMarker>
#include <QtCharts/QLineSeries>
#include <QtCharts/QValueAxis>
#include <algorithm>
#include <cmath>

namespace {

// Draws loss against line length as line series on two shared axes, plus a dashed vertical mark at
// the current length. setCurves drops the earlier curves, splits each band at its NaN values into
// separate series, then fits both axes and stretches the mark to the new height. The mark's series
// outlives the curves: clearCurves passes over it and seriesCount leaves it out.
QLineSeries* series(QChart* chart, QAbstractAxis* x, QAbstractAxis* y, const QString& name, const QPen& pen)
{
    auto* s = new QLineSeries(chart);
    s->setName(name);
    s->setPen(pen);
    chart->addSeries(s);
    s->attachAxis(x);
    s->attachAxis(y);
    return s;
}

} // namespace

LossChart::LossChart(QWidget* parent)
    : QChartView(parent)
{
    auto* c = new QChart;
    c->setLocalizeNumbers(true);
    c->setLocale(readersLocale());
    c->setTitle(Quor::tr("Pertes totales (boîte et ligne) selon la longueur de ligne"));
    c->legend()->setAlignment(Qt::AlignRight);
    xAxis = new QValueAxis(c);
    xAxis->setTitleText(Quor::tr("longueur de ligne (m)"));
    xAxis->setLabelFormat(QStringLiteral("%.0f")); // localised labels need the %.Nf form
    xAxis->setTickType(QValueAxis::TicksDynamic);
    xAxis->setTickAnchor(0);
    xAxis->setTickInterval(5);
    yAxis = new QValueAxis(c);
    yAxis->setTitleText(Quor::tr("pertes (dB)"));
    yAxis->setLabelFormat(QStringLiteral("%.1f"));
    yAxis->setRange(0, 3);
    // The axes must be in the chart before series() runs, since attachAxis accepts only an axis
    // the chart already holds.
    c->addAxis(xAxis, Qt::AlignBottom);
    c->addAxis(yAxis, Qt::AlignLeft);
    xAxis->setRange(5, 30);
    mark = series(c, xAxis, yAxis, Quor::tr("longueur actuelle"), QPen(Qt::black, 1, Qt::DashLine));
    // The view made a chart of its own; it is released, not deleted, by setChart.
    QChart* own = chart();
    setChart(c);
    delete own;
    setRenderHint(QPainter::Antialiasing);
    setMinimumSize(420, 260);
}

void LossChart::clearCurves()
{
    QChart* c = chart();
    for (QAbstractSeries* s : c->series())
        if (s != mark) {
            // removeSeries hands the series back to the caller, so it is deleted here. The loop
            // walks the list that series() returned, a copy which the removal does not change.
            c->removeSeries(s);
            delete s;
        }
}

void LossChart::setCurves(double firstM, double stepM, const std::vector<LossCurve>& curves)
{
    clearCurves();
    QChart* c = chart();
    double high = 0.5, lastM = firstM;
    for (const LossCurve& curve : curves) {
        const QPen pen(bandColour(curve.band), 1.5);
        QList<QPointF> run;
        bool named = false;
        auto flush = [&] {
            if (run.isEmpty())
                return;
            QLineSeries* s = series(c, xAxis, yAxis, QStringLiteral("%1 m").arg(curve.metres), pen);
            s->replace(run);
            // One legend entry a band, however many runs.
            c->legend()->markers(s).value(0)->setVisible(!named);
            named = true;
            run.clear();
        };
        // At most about MaxPoints drawn a band: every n-th point, and each
        // run's last, so that the gaps stay where they are.
        constexpr size_t MaxPoints = 800;
        // Rounded up: 2501 values give 3300 / 800 = 4, so about 626 points are drawn; 501 values
        // give 1 and all are kept.
        const size_t every = std::max<size_t>(1, (curve.lossDb.size() + MaxPoints - 1) / MaxPoints);
        for (size_t i = 0; i < curve.lossDb.size(); ++i) {
            const double x = firstM + stepM * double(i);
            // Counted before the NaN test, so the x axis covers the whole sweep even where its end
            // has no match.
            lastM = std::max(lastM, x);
            const double v = curve.lossDb[i];
            if (std::isnan(v)) {
                flush();
                continue;
            }
            high = std::max(high, std::min(v, 20.0));
            const bool lastOfRun = i + 1 == curve.lossDb.size() || std::isnan(curve.lossDb[i + 1]);
            if (run.isEmpty() || i % every == 0 || lastOfRun)
                run << QPointF(x, std::min(v, 20.0));
        }
        flush();
        if (!named) // never matched: still in the legend, with nothing drawn
            series(c, xAxis, yAxis, Quor::tr("%1 m : aucun accord").arg(curve.metres), pen);
    }
    xAxis->setRange(firstM, lastM);
    // Rounded up to the next half decibel: 1.3 gives 2.6, then 3, then 1.5. As high starts at 0.5
    // and values are capped at 20, the top stays between those two.
    yAxis->setRange(0, std::ceil(high * 2) / 2);
    placeMark();
}

// A band with no match counts for one, through its empty legend series.
int LossChart::seriesCount() const { return int(chart()->series().size()) - 1; }

void LossChart::setCurrentLength(double metres)
{
    currentM = metres;
    placeMark();
}

void LossChart::placeMark() { mark->replace({ QPointF(currentM, yAxis->min()), QPointF(currentM, yAxis->max()) }); }
