// SPDX-License-Identifier: GPL-3.0-or-later
#include "along_chart.h"
#include "toolkit/language.h"
#include "toolkit/number_text.h"

#include <QtCharts/QChart>
#include <QtCharts/QLineSeries>
#include <QtCharts/QValueAxis>
#include <algorithm>
#include <cmath>

namespace {

// From 0 to top or a little more, four or five ticks at round numbers, each
// label with the decimals its tick needs (and at least minDecimals).
void niceRange(QValueAxis* axis, double top, int minDecimals)
{
    // A top below 1, as for an all-zero curve, becomes 1, so the logarithm below gets a positive
    // number.
    top = std::max(top, 1.0);
    const double rough = top / 4, decade = std::pow(10.0, std::floor(std::log10(rough)));
    double step = 10 * decade;
    // The smallest round step that covers the range in at most four intervals. A top of 42 gives
    // rough 10.5 and decade 10: 10 is too small, so the step is 20 and the axis runs from 0 to 60
    // with four ticks.
    for (double m : { 1.0, 2.0, 2.5, 5.0 })
        if (m * decade >= rough) {
            step = m * decade;
            break;
        }
    // The tiny subtraction keeps rounding error from adding an interval when top is an exact
    // multiple of step.
    const int steps = int(std::ceil(top / step - 1e-9));
    axis->setRange(0, steps * step);
    axis->setTickCount(steps + 1);
    int decimals = minDecimals;
    // A step of 2.5 is not whole, but 25 is, so it needs one decimal. Three is the limit.
    while (
        decimals < 3 && std::abs(step * std::pow(10.0, decimals) - std::round(step * std::pow(10.0, decimals))) > 1e-6)
        ++decimals;
    axis->setLabelFormat(QStringLiteral("%.%1f").arg(decimals));
}

} // namespace

AlongChart::AlongChart(QWidget* parent)
    : QChartView(parent)
{
    auto* c = new QChart();
    c->setLocalizeNumbers(true);
    c->setLocale(readersLocale());
    c->legend()->hide();
    xAxis = new QValueAxis(c);
    xAxis->setTitleText(Quor::tr("distance (m)"));
    xAxis->setLabelFormat(QStringLiteral("%.0f"));
    yAxis = new QValueAxis(c);
    yAxis->setTitleText(QStringLiteral("Icm (mA)"));
    yAxis->setLabelFormat(QStringLiteral("%.1f"));
    c->addAxis(xAxis, Qt::AlignBottom);
    c->addAxis(yAxis, Qt::AlignLeft);
    curve = new QLineSeries(c);
    curve->setPen(QPen(QColor(0xC0, 0x20, 0x20), 2));
    c->addSeries(curve);
    // The axes and the series must already be in the same chart before they can be attached.
    curve->attachAxis(xAxis);
    curve->attachAxis(yAxis);
    // setChart hands the view's previous chart back to the caller, so it is deleted here or it
    // would leak.
    QChart* own = chart();
    setChart(c);
    delete own;
    setRenderHint(QPainter::Antialiasing);
    setMinimumSize(300, 180);
    setToolTip(Quor::tr("Le courant de mode commun le long de la ligne, selon la distance au point d'alimentation, "
                        "pour la ligne choisie dans le tableau"));
    clearCurve();
}

void AlongChart::setCurve(const QString& title, const std::vector<double>& metres, const std::vector<double>& milliamps)
{
    QList<QPointF> pts;
    double high = 0;
    // With lists of unequal length, the extra values of the longer one are left out.
    for (size_t i = 0; i < metres.size() && i < milliamps.size(); ++i) {
        pts << QPointF(metres[i], milliamps[i]);
        high = std::max(high, milliamps[i]);
    }
    curve->replace(pts);
    chart()->setTitle(title);
    // The last distance is taken as the farthest, so metres must come in rising order.
    niceRange(xAxis, metres.empty() ? 1 : metres.back(), 0);
    niceRange(yAxis, high * 1.05, 1);
}

void AlongChart::clearCurve()
{
    curve->clear();
    chart()->setTitle(Quor::tr("Courant de mode commun le long de la ligne"));
    // No curve: the axes from 0 to 1, their ends alone labelled.
    for (QValueAxis* axis : { xAxis, yAxis }) {
        axis->setRange(0, 1);
        axis->setTickCount(2);
    }
}

int AlongChart::points() const { return int(curve->count()); }
