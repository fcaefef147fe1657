// SPDX-License-Identifier: GPL-3.0-or-later
#include "plot_image.h"

#include <QMouseEvent>
#include <QPainter>

// Plots are drawn through the canvas into a bitmap that outlives each paint, and paintEvent copies
// only the exposed rectangle from it. Drawing on the canvas therefore needs an update() afterwards
// to show.
PlotImage::PlotImage(QWidget* parent, int width, int height)
    : QWidget(parent), img(width, height, QImage::Format_RGB32), cnv(&img)
{
    img.fill(Qt::white);
    // Without tracking, Qt sends moves only while a button is held.
    setMouseTracking(true);
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void PlotImage::clear()
{
    img.fill(Qt::white);
    update();
}

void PlotImage::paintEvent(QPaintEvent* e)
{
    QPainter p(this);
    p.drawImage(e->rect(), img, e->rect());
}

void PlotImage::mouseMoveEvent(QMouseEvent* e)
{
    const QPoint pos = e->position().toPoint();
    emit mouseMoved(pos.x(), pos.y(), e->modifiers());
}

void PlotImage::mouseReleaseEvent(QMouseEvent* e)
{
    const QPoint pos = e->position().toPoint();
    emit mouseReleased(e->button(), pos.x(), pos.y(), e->modifiers());
}
