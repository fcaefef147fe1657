// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The station seen from the side of the line's route and from above: the
// doublet, the line along its route, the tuner, the earth lead and its
// radials ("Ma station" and the common-mode window show it).

#include "commonmode/route.h"

#include <QPolygonF>
#include <QWidget>
#include <array>

class RouteView : public QWidget {
    Q_OBJECT
public:
    explicit RouteView(QWidget* parent);
    // The route of a station whose route fits (lineRoute did not throw);
    // nothing drawn for nullptr.
    void setRoute(const DoubletShape* shape, const LineRoute* route, const CommonModeSettings& s);
    bool hasRoute() const { return shown; }
    // What stands at the line's end, as the station has it ("boîte", or the
    // balun when the tuner is in the shack): written beside it.
    void setEndName(const QString& name);
    const QString& endName() const { return end; }
    void paintTo(QPainter& p, const QRectF& area) const;
    // The line's route as last painted, in the painter's coordinates: seen
    // from the side, then from above (empty before a route is painted).
    const std::array<QPolygonF, 2>& paintedLine() const { return painted; }

protected:
    void paintEvent(QPaintEvent*) override;

private:
    bool shown = false;
    DoubletShape doublet;
    LineRoute line;
    CommonModeSettings settings;
    QString end;
    mutable std::array<QPolygonF, 2> painted;
};
