// SPDX-License-Identifier: GPL-3.0-or-later
#include "shape_view.h"

#include "nec/shape.h"

#include <QLabel>
#include <QPainter>

ShapeView::ShapeView(QWidget* parent)
    : QWidget(parent)
{
    setMinimumSize(220, 130);
}

// The shape is copied, so a local may be passed, as showDoubletShape() does. After nullptr,
// current still holds the last shape; hasShape() tells whether it counts.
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
    // Without a shape the whole widget is painted white, which wipes the previous picture.
    if (shown)
        drawShapePicture(p, QRectF(rect()), current);
    else
        p.fillRect(rect(), Qt::white);
}

void showDoubletShape(ShapeView* view, QLabel* label, const Antenna* antenna)
{
    if (!antenna) {
        view->setShape(nullptr);
        label->clear();
        return;
    }
    const DoubletShape shape = doubletShape(*antenna);
    view->setShape(&shape);
    label->setText(shapeSummary(shape));
}
