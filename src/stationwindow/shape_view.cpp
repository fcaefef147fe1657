// SPDX-License-Identifier: GPL-3.0-or-later
#include "shape_view.h"

#include <QPainter>

ShapeView::ShapeView(QWidget* parent)
    : QWidget(parent)
{
    setMinimumSize(220, 130);
}

void ShapeView::setShape(const DoubletShape* shape)
{
    shown = shape != nullptr;
    if (shape)
        current = *shape;
    update();
}

void ShapeView::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    if (shown)
        drawShapePicture(p, QRectF(rect()), current);
    else
        p.fillRect(rect(), Qt::white);
}
