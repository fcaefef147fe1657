// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Total loss (tuner and line) against the physical line length, one curve per
// band (its worst point), broken where the tuner cannot match, and the
// current length.

#include <QtCharts/QChartView>
#include <vector>

class QValueAxis;
class QLineSeries;

struct LossCurve {
    int band = 0; // 1..8, for its colour
    qint32 metres = 0;
    std::vector<double> lossDb; // NaN where the tuner cannot match
};

class LossChart : public QChartView {
    Q_OBJECT
public:
    explicit LossChart(QWidget* parent);
    void setCurves(double firstM, double stepM, const std::vector<LossCurve>& curves);
    void clearCurves();
    void setCurrentLength(double metres);
    // The curves drawn, as the chart holds them: one series per unbroken run.
    int seriesCount() const;

private:
    void placeMark();
    QValueAxis* xAxis;
    QValueAxis* yAxis;
    QLineSeries* mark;
    double currentM = 0;
};
