// SPDX-License-Identifier: GPL-3.0-or-later
#include "station_picture.h"
#include "toolkit/language.h"

#include "toolkit/number_text.h"

#include <QFontMetricsF>
#include <QPainter>
#include <algorithm>
#include <cmath>

namespace {

constexpr double Margin = 8;
// A box is drawn this wide and high, pixels.
constexpr double BoxW = 58, BoxH = 18;

void box(QPainter& p, QPointF centre, const QString& name, const QColor& fill)
{
    const QRectF r(centre.x() - BoxW / 2, centre.y() - BoxH / 2, BoxW, BoxH);
    p.setPen(QPen(Qt::black, 1));
    p.setBrush(fill);
    p.drawRect(r);
    p.drawText(r, Qt::AlignCenter, name);
    p.setBrush(Qt::NoBrush);
}

} // namespace

void drawStationPicture(QPainter& p, const QRectF& area, const StationPicture& s)
{
    p.save();
    p.setRenderHint(QPainter::Antialiasing, true);
    p.fillRect(area, Qt::white);
    QFont f = p.font();
    f.setPixelSize(10);
    p.setFont(f);

    // In metres: x along the doublet, the feed point at 0; z up from the ground.
    const double feedZ = s.shapeKnown ? s.shape.feed.z : 10;
    double left = 0, right = 0, high = feedZ;
    if (s.shapeKnown)
        for (const Point3& q : { s.shape.bend[0], s.shape.bend[1], s.shape.end[0], s.shape.end[1] }) {
            left = std::min(left, q.x);
            right = std::max(right, q.x);
            high = std::max(high, q.z);
        }
    // The line: down to the bench, then level to the right for the rest.
    const double drop = std::max(0.0, feedZ - BenchHeightM);
    const double level = std::max(0.0, s.lineM - drop);
    const double lineEndX = level;
    const double coaxEndX = lineEndX + (s.coaxM > 0 ? std::max(2.0, s.coaxM) : 2.0);
    right = std::max(right, coaxEndX);
    const QRectF inner = area.adjusted(Margin + BoxW / 2, Margin + 14, -Margin - BoxW * 2 - 20, -Margin - 6);
    const double scale
        = std::max(1e-6, std::min(inner.width() / std::max(right - left, 1.0), inner.height() / std::max(high, 1.0)));
    const double x0 = inner.left() + (inner.width() - (right - left) * scale) / 2 - left * scale;
    const double groundY = inner.bottom();
    auto at = [&](double x, double z) { return QPointF(x0 + x * scale, groundY - z * scale); };

    // The ground.
    p.setPen(QPen(QColor(0x60, 0x60, 0x60), 1));
    p.drawLine(QPointF(area.left() + Margin, groundY), QPointF(area.right() - Margin, groundY));
    for (double x = area.left() + Margin; x < area.right() - Margin; x += 8)
        p.drawLine(QPointF(x, groundY), QPointF(x - 4, groundY + 4));

    // The doublet.
    const QColor wire(0x8B, 0x45, 0x13);
    if (s.shapeKnown) {
        p.setPen(QPen(wire, 2));
        const DoubletShape& d = s.shape;
        const QPointF path[] = { at(d.end[0].x, d.end[0].z), at(d.bend[0].x, d.bend[0].z), at(0, d.feed.z),
            at(d.bend[1].x, d.bend[1].z), at(d.end[1].x, d.end[1].z) };
        p.drawPolyline(path, 5);
        p.setPen(Qt::black);
        p.drawText(at(0, feedZ) + QPointF(4, -4), QStringLiteral("%1 m").arg(numberText(std::round(feedZ * 10) / 10)));
    }

    // The ladder line: two wires a little apart.
    const QColor ladder(0x20, 0x40, 0xA0);
    p.setPen(QPen(ladder, 1.5));
    for (double side : { -2.0, 2.0 }) {
        const QPointF bend = at(0, BenchHeightM) + QPointF(side, side);
        p.drawLine(at(0, feedZ) + QPointF(side, 0), bend);
        p.drawLine(bend, at(lineEndX, BenchHeightM) + QPointF(0, side));
    }
    p.drawText(at(0, (feedZ + BenchHeightM) / 2) + QPointF(6, 0),
        Quor::tr("ligne %1 m").arg(numberText(std::round(s.lineM * 10) / 10)));

    // At the line's end: the balun, then the tuner where it is, the coax and the transceiver.
    const QPointF end = at(lineEndX, BenchHeightM);
    // The transmitter far enough from the line's end for both boxes.
    const QPointF tx(std::max(at(coaxEndX, BenchHeightM).x(), end.x() + BoxW + 14), end.y());
    const QColor coax(0x30, 0x30, 0x30);
    const bool tunerAtLine = s.place == TunerPlace::LineEnd;
    const QString endName
        = tunerAtLine ? Quor::tr("boîte") : Quor::tr("balun %1:1").arg(s.balun);
    if (s.coaxM > 0 || !tunerAtLine) {
        p.setPen(QPen(coax, s.coaxM > 0 ? 2.5 : 1, s.coaxM > 0 ? Qt::SolidLine : Qt::DotLine));
        p.drawLine(end, tx);
        if (s.coaxM > 0)
            p.drawText(QPointF((end.x() + tx.x()) / 2 - 20, end.y() - 6),
                Quor::tr("coaxial %1 m").arg(numberText(std::round(s.coaxM * 10) / 10)));
    }
    box(p, end, endName, QColor(0xFF, 0xF0, 0xC0));
    if (tunerAtLine || s.place == TunerPlace::Transmitter) {
        // The tuner's case to earth.
        const QPointF tuner = tunerAtLine ? end : QPointF(tx.x() + BoxW + 4, tx.y());
        if (!tunerAtLine)
            box(p, tuner, Quor::tr("boîte"), QColor(0xFF, 0xF0, 0xC0));
        p.setPen(QPen(Qt::black, 1));
        const QPointF foot(tuner.x(), groundY);
        p.drawLine(tuner + QPointF(0, BoxH / 2), foot - QPointF(0, 4));
        for (int k = 0; k < 3; ++k)
            p.drawLine(foot + QPointF(-8 + 3 * k, -4 + 2 * k), foot + QPointF(8 - 3 * k, -4 + 2 * k));
    }
    box(p, tx, Quor::tr("émetteur"), QColor(0xD8, 0xE8, 0xFF));
    p.restore();
}
