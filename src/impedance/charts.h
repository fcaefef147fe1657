// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The two charts of the impedance window.

#include "impedance/impedance_table.h"
#include "stationwindow/shape_view.h"
#include "impedance/smith_chart.h"

#include <QWidget>
#include <QtCharts/QChartView>

class QLineSeries;
class QLogValueAxis;
class QValueAxis;

// The Smith chart of the bands' impedances at C.
class SmithView : public QWidget {
    Q_OBJECT
public:
    explicit SmithView(QWidget* parent);
    void setTraces(double z0, std::vector<SmithTrace> traces);
    const std::vector<SmithTrace>& traces() const { return shownTraces; }

protected:
    void paintEvent(QPaintEvent*) override;

private:
    double z0 = 450;
    std::vector<SmithTrace> shownTraces;
};

// |Z_C| against the physical line length, one curve per band at its
// reference frequency, the two thresholds and the current length.
class LengthChart : public QChartView {
    Q_OBJECT
public:
    explicit LengthChart(QWidget* parent);
    // Curves of the bands whose reference feedpoint impedances are given.
    void setCurves(const Line& line, const std::vector<ImpedancePoint>& references, const ZoneLimits& limits);
    // No curve, no threshold, no mark: nothing valid to show.
    void clearCurves();
    // Moves the mark of the current length only.
    void setCurrentLength(double metres);
    // The legend's names of what is drawn, the current length's mark aside.
    QStringList curveNames() const;

    double firstM = 5, lastM = 30;
    static constexpr double StepM = 0.01;

private:
    void placeMark();
    QValueAxis* xAxis;
    QLogValueAxis* yAxis;
    QLineSeries* mark;
    double currentM = 0;
    bool cleared = false;
};
