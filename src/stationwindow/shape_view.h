// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The doublet as it hangs, from the side and from above; blank when the
// fields do not make a shape.

#include "station/shape_picture.h"

#include <QWidget>

class QLabel;
struct Antenna;

class ShapeView : public QWidget {
    Q_OBJECT
public:
    explicit ShapeView(QWidget* parent);
    void setShape(const DoubletShape* shape);
    bool hasShape() const { return shown; }
    const DoubletShape& shape() const { return current; }

protected:
    void paintEvent(QPaintEvent*) override;

private:
    DoubletShape current;
    bool shown = false;
};

// The antenna drawn in view and said in label in a few words; both blank for
// nullptr.
void showDoubletShape(ShapeView* view, QLabel* label, const Antenna* antenna);
