// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The plot image: owns a persistent bitmap and its canvas, copies the bitmap to
// the screen when painted, and reports pointer moves and button releases in the
// bitmap's pixel coordinates.

#include "toolkit/canvas.h"

#include <QImage>
#include <QWidget>

class PlotImage : public QWidget {
    Q_OBJECT
public:
    PlotImage(QWidget* parent, int width, int height);
    Canvas& canvas() { return cnv; }
    const QImage& image() const { return img; }
    // White again, as made: nothing of an earlier plot left.
    void clear();

signals:
    void mouseMoved(int x, int y, Qt::KeyboardModifiers shift);
    void mouseReleased(Qt::MouseButton button, int x, int y, Qt::KeyboardModifiers shift);

protected:
    void paintEvent(QPaintEvent*) override;
    void mouseMoveEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;

private:
    QImage img;
    Canvas cnv;
};
