// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The common-mode current along the line, for one band point.

#include <QtCharts/QChartView>
#include <vector>

class QLineSeries;
class QValueAxis;

// Icm in mA against metres from the feed point, for one band point.
class AlongChart : public QChartView {
    Q_OBJECT
public:
    explicit AlongChart(QWidget* parent);
    void setCurve(const QString& title, const std::vector<double>& metres, const std::vector<double>& milliamps);
    void clearCurve();
    int points() const;

private:
    QLineSeries* curve;
    QValueAxis* xAxis;
    QValueAxis* yAxis;
};
