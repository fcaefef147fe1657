// SPDX-License-Identifier: GPL-3.0-or-later
#include "budget_bars_view.h"

#include <QHelpEvent>
#include <QPainter>
#include <QToolTip>

// Draws the budget's bars and shows a tooltip for the one under the pointer. setBars stores the
// list and requests a repaint; painting and the tooltip lookup both use that list and the full
// widget rectangle, so they must keep the same area to agree.
BudgetBarsView::BudgetBarsView(QWidget* parent)
    : QWidget(parent)
{
    setMinimumSize(420, 240);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
}

void BudgetBarsView::setBars(std::vector<BudgetBar> b)
{
    bars = std::move(b);
    update();
}

void BudgetBarsView::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    drawBudgetBars(p, QRectF(rect()), bars);
}

bool BudgetBarsView::event(QEvent* e)
{
    if (e->type() == QEvent::ToolTip) {
        const auto* help = static_cast<QHelpEvent*>(e);
        const int i = budgetBarAt(QRectF(rect()), bars.size(), help->pos());
        // A negative index means no bar, so a tip still showing is hidden.
        if (i >= 0)
            QToolTip::showText(help->globalPos(), budgetBarTip(bars[size_t(i)]), this);
        else
            QToolTip::hideText();
        return true;
    }
    return QWidget::event(e);
}
