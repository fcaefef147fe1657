// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The doublet drawn to scale as it hangs: seen from the side over the ground
// line, the heights of the feed point and of the ends written beside them,
// and seen from above with the span between the ends.

#include "nec/shape.h"

#include <QRectF>
#include <QString>

class QPainter;

// The one-line summary under the fields: each leg's angle below the
// horizontal and the span between the ends.
QString shapeSummary(const DoubletShape& s);

// The side view in the upper part of area, the top view below it, both at
// one scale; the scale is the same across x in both.
void drawShapePicture(QPainter& p, const QRectF& area, const DoubletShape& s);

// Where drawShapePicture puts a point of the wire in each view.
struct ShapeLayout {
    QRectF side, top;
    double scale = 1; // pixels per metre
    QPointF origin; // the feed point's foot in the side view (on the ground line)
    QPointF topOrigin; // the feed point in the top view
    QPointF onSide(const Point3& p) const { return { origin.x() + p.x * scale, origin.y() - p.z * scale }; }
    QPointF onTop(const Point3& p) const { return { topOrigin.x() + p.x * scale, topOrigin.y() + p.y * scale }; }
};
ShapeLayout shapeLayout(const QRectF& area, const DoubletShape& s);
