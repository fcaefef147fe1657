// SPDX-License-Identifier: GPL-3.0-or-later
#include "station_picture.h"
#include "toolkit/language.h"

#include "toolkit/number_text.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QPolygonF>
#include <algorithm>
#include <cmath>

namespace {

constexpr double Margin = 8;
// A box is drawn this wide and high, pixels.
constexpr double BoxW = 58, BoxH = 18;
// The chain's boxes shrink to this to fit after the line's end, and the
// picture keeps room for four of them, their gaps and a short coax.
constexpr double MinBoxW = 40, ChainRoomPx = 4 * MinBoxW + 3 * 10 + 24 + 4;

QRectF box(QPainter& p, QPointF centre, const QString& name, const QColor& fill, double width = BoxW)
{
    const QRectF r(centre.x() - width / 2, centre.y() - BoxH / 2, width, BoxH);
    p.setPen(QPen(Qt::black, 1));
    p.setBrush(fill);
    p.drawRect(r);
    // A narrow box writes its name smaller rather than cut it.
    const QFont kept = p.font();
    QFont f = kept;
    while (f.pixelSize() > 7 && QFontMetricsF(f).horizontalAdvance(name) > width - 4)
        f.setPixelSize(f.pixelSize() - 1);
    p.setFont(f);
    p.drawText(r, Qt::AlignCenter, name);
    p.setFont(kept);
    p.setBrush(Qt::NoBrush);
    return r;
}

// A label drawn with its baseline at at, and where it lies.
QRectF label(QPainter& p, QPointF at, const QString& text)
{
    const QFontMetricsF fm(p.font());
    p.drawText(at, text);
    return QRectF(at.x(), at.y() - fm.ascent(), fm.horizontalAdvance(text), fm.height());
}

} // namespace

QString lineEndName(TunerPlace place, int balun)
{
    switch (place) {
    case TunerPlace::LineEnd:
        return Quor::tr("boîte");
    case TunerPlace::Transmitter:
        return Quor::tr("balun %1:1 (boîte à l'émetteur)").arg(balun);
    case TunerPlace::None:
        break;
    }
    return Quor::tr("balun %1:1 (sans boîte)").arg(balun);
}

std::vector<PlacedText> drawStationPicture(QPainter& p, const QRectF& area, const StationPicture& s)
{
    std::vector<PlacedText> placed;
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
    // The line along its route, or down to the bench and then level.
    std::vector<std::pair<double, double>> route = s.route;
    if (route.size() < 2) {
        const double drop = std::max(0.0, feedZ - BenchHeightM);
        route = { { 0, feedZ }, { 0, std::min(feedZ, BenchHeightM) }, { std::max(0.0, s.lineM - drop), BenchHeightM } };
    }
    const double lineEndX = route.back().first, lineEndZ = route.back().second;
    // Room for the boxes after the line's end, in the chain's order.
    const double coaxEndX = lineEndX + (s.coaxM > 0 ? std::max(2.0, s.coaxM) : 2.0);
    right = std::max(right, coaxEndX);
    // Room on the right for up to four boxes after the line's end.
    const QRectF inner = area.adjusted(Margin + BoxW / 2, Margin + 14, -Margin - std::min(ChainRoomPx, area.width() / 2), -Margin - 6);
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
        const QString height = QStringLiteral("%1 m").arg(numberText(std::round(feedZ * 10) / 10));
        placed.push_back({ height, label(p, at(0, feedZ) + QPointF(4, -4), height) });
    }

    // The ladder line: two wires a little apart, along its route.
    const QColor ladder(0x20, 0x40, 0xA0);
    p.setPen(QPen(ladder, 1.5));
    for (double side : { -2.0, 2.0 }) {
        QPolygonF wireLine;
        for (const auto& [x, z] : route)
            wireLine << at(x, z) + QPointF(side, 0);
        p.drawPolyline(wireLine);
    }
    // Beside the line's first piece, away from the boxes at its end.
    const QPointF mid = (at(route[0].first, route[0].second) + at(route[1].first, route[1].second)) / 2;
    const QString lineText = Quor::tr("ligne %1 m").arg(numberText(std::round(s.lineM * 10) / 10));
    placed.push_back({ lineText, label(p, mid + QPointF(6, 4), lineText) });

    // After the line's end, in the chain's order: the balun, the tuner at the
    // line's end, the coax, the tuner in the shack, the transceiver.
    const QPointF end = at(lineEndX, lineEndZ);
    const double gap = 10;
    QString names[4];
    int count = 0;
    int tunerBox = -1, coaxAfter = -1; // the coax runs after that box
    names[count++] = Quor::tr("balun %1:1").arg(s.balun);
    if (s.place == TunerPlace::LineEnd) {
        tunerBox = count;
        names[count++] = Quor::tr("boîte");
    }
    coaxAfter = count - 1;
    if (s.place == TunerPlace::Transmitter) {
        tunerBox = count;
        names[count++] = Quor::tr("boîte");
    }
    names[count++] = Quor::tr("émetteur");
    // From the line's end to the picture's right edge: the boxes, their gaps
    // and the coax (at least a short lead).
    const double room = area.right() - Margin - end.x() - 4, minCoax = 24;
    const double w = std::clamp((room - (count - 1) * gap - minCoax) / count, std::min(MinBoxW, BoxW), BoxW);
    const double coaxPx = std::max(minCoax, room - count * w - (count - 1) * gap);
    std::vector<QPointF> centres;
    double x = end.x() + w / 2 + 4;
    for (int k = 0; k < count; ++k) {
        centres.emplace_back(x, end.y());
        x += w + gap + (k == coaxAfter ? coaxPx : 0);
    }
    // The coax (or a short lead) between its two boxes, its label above it.
    const QColor coax(0x30, 0x30, 0x30);
    const QPointF from = centres[size_t(coaxAfter)] + QPointF(w / 2, 0),
                  to = centres[size_t(coaxAfter) + 1] - QPointF(w / 2, 0);
    p.setPen(QPen(coax, s.coaxM > 0 ? 2.5 : 1, s.coaxM > 0 ? Qt::SolidLine : Qt::DotLine));
    p.drawLine(from, to);
    if (s.coaxM > 0) {
        const QString coaxText = Quor::tr("coaxial %1 m").arg(numberText(std::round(s.coaxM * 10) / 10));
        const double textW = QFontMetricsF(p.font()).horizontalAdvance(coaxText);
        p.setPen(Qt::black);
        placed.push_back(
            { coaxText, label(p, QPointF((from.x() + to.x() - textW) / 2, from.y() - BoxH / 2 - 3), coaxText) });
    }
    p.setPen(QPen(ladder, 1));
    p.drawLine(end, centres[0] - QPointF(w / 2, 0));
    for (int k = 0; k + 1 < count; ++k)
        if (k != coaxAfter) {
            p.setPen(QPen(Qt::black, 1));
            p.drawLine(centres[size_t(k)] + QPointF(w / 2, 0), centres[size_t(k) + 1] - QPointF(w / 2, 0));
        }
    for (int k = 0; k < count; ++k)
        placed.push_back({ names[k],
            box(p, centres[size_t(k)], names[k], k == count - 1 ? QColor(0xD8, 0xE8, 0xFF) : QColor(0xFF, 0xF0, 0xC0), w),
            true });
    // The earth under the tuner, where there is room between it and the ground.
    if (tunerBox >= 0 && groundY - (centres[size_t(tunerBox)].y() + BoxH / 2) > 10) {
        // The tuner's case to earth.
        const QPointF tuner = centres[size_t(tunerBox)];
        p.setPen(QPen(Qt::black, 1));
        const QPointF foot(tuner.x(), groundY);
        p.drawLine(tuner + QPointF(0, BoxH / 2), foot - QPointF(0, 4));
        for (int k = 0; k < 3; ++k)
            p.drawLine(foot + QPointF(-8 + 3 * k, -4 + 2 * k), foot + QPointF(8 - 3 * k, -4 + 2 * k));
    }
    p.restore();
    return placed;
}
