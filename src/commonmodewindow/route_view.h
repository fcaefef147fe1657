// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The common-mode window's two pictures: the station seen from the side of
// the line's route and from above (the doublet, the line, the tuner, the
// earth lead and its radials), and the common-mode current along the line.

#include "commonmode/route.h"

#include <QWidget>
#include <QtCharts/QChartView>

class QLineSeries;
class QValueAxis;

class RouteView : public QWidget {
    Q_OBJECT
public:
    explicit RouteView(QWidget* parent);
    // The route of a station whose route fits (lineRoute did not throw);
    // nothing drawn for nullptr.
    void setRoute(const DoubletShape* shape, const LineRoute* route, const CommonModeSettings& s);
    bool hasRoute() const { return shown; }
    void paintTo(QPainter& p, const QRectF& area) const;

protected:
    void paintEvent(QPaintEvent*) override;

private:
    bool shown = false;
    DoubletShape doublet;
    LineRoute line;
    CommonModeSettings settings;
};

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
