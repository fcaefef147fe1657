// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The budget's bars on screen, a tooltip on each.

#include "station/ledger_picture.h"

#include <QWidget>

class BudgetBarsView : public QWidget {
    Q_OBJECT
public:
    explicit BudgetBarsView(QWidget* parent);
    void setBars(std::vector<BudgetBar> bars);
    const std::vector<BudgetBar>& shownBars() const { return bars; }
    void render(QPainter& p, const QRectF& area) const { drawBudgetBars(p, area, bars); }

protected:
    void paintEvent(QPaintEvent*) override;
    bool event(QEvent* e) override;

private:
    std::vector<BudgetBar> bars;
};
