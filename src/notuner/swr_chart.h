// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The SWR at the transceiver across each selected band, one panel a band
// side by side (each with its own frequency scale), with the target and the
// built-in tuner's limit drawn across.

#include "notuner/feed_chain.h"

#include <QWidget>
#include <vector>

class SwrChart : public QWidget {
    Q_OBJECT
public:
    explicit SwrChart(QWidget* parent);
    void setRows(const std::vector<ChainRow>& rows, double targetSwr);
    void clear();
    bool empty() const { return bands.empty(); }
    // The drawing, into any painter (screen, image, SVG, printer).
    void paint(QPainter& p, const QRectF& area) const;
    // The top of the SWR scale.
    static constexpr double TopSwr = 5;

protected:
    void paintEvent(QPaintEvent*) override;

private:
    struct Curve {
        int band = 0;
        qint32 metres = 0;
        double lowKHz = 0, highKHz = 0;
        std::vector<std::pair<double, double>> points; // kHz, SWR (NaN: no result)
    };
    std::vector<Curve> bands;
    double target = DefaultTargetSwr;
};
