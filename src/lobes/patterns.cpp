// SPDX-License-Identifier: GPL-3.0-or-later
#include "patterns.h"

#include <QPainter>
#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>
#include <vector>

namespace {

struct Knot {
    double angle; // degrees from the top, 0..90
    double dB;
};

// Lobes, nulls, minima and 3 dB points of each pattern over one quadrant; the
// other quadrants mirror it. Nulls "deeper than" a level are placed 5 dB beyond.
const std::vector<Knot>& knots(Picture p)
{
    static const std::array<std::vector<Knot>, PictureCount> table = {{
        {{0, 0}, {45, 3}, {90, 10}},
        {{0, 0}, {40, 3}, {65, 10}, {90, 35}},
        {{0, 0}, {20, 3}, {40, 20}, {63, 11}, {90, 14}},
        {{0, 2}, {22, 20}, {50, 0}, {90, 23}},
        {{0, 25}, {15, 2.5}, {33, 25}, {57, 0}, {90, 12}},
        {{0, 2}, {12, 25}, {25, 1.5}, {40, 25}, {55, 0}, {90, 22}},
    }};
    return table[size_t(p)];
}

// Monotone cubic through the knots (Fritsch-Carlson): no overshoot, so every
// lobe and null lies exactly at its knot; flat at 0 and 90 degrees, where the
// mirrored quadrants meet.
double interpolate(const std::vector<Knot>& k, double x)
{
    const size_t n = k.size();
    std::vector<double> slope(n, 0.0), delta(n - 1);
    for (size_t i = 0; i + 1 < n; ++i)
        delta[i] = (k[i + 1].dB - k[i].dB) / (k[i + 1].angle - k[i].angle);
    for (size_t i = 1; i + 1 < n; ++i) {
        if (delta[i - 1] * delta[i] > 0) {
            const double w1 = 2 * (k[i + 1].angle - k[i].angle) + (k[i].angle - k[i - 1].angle);
            const double w2 = (k[i + 1].angle - k[i].angle) + 2 * (k[i].angle - k[i - 1].angle);
            slope[i] = (w1 + w2) / (w1 / delta[i - 1] + w2 / delta[i]);
        }
    }
    size_t i = 0;
    while (i + 2 < n && x > k[i + 1].angle)
        ++i;
    const double h = k[i + 1].angle - k[i].angle;
    const double t = (x - k[i].angle) / h;
    const double t2 = t * t, t3 = t2 * t;
    return (2 * t3 - 3 * t2 + 1) * k[i].dB + (t3 - 2 * t2 + t) * h * slope[i] + (-2 * t3 + 3 * t2) * k[i + 1].dB
        + (t3 - t2) * h * slope[i + 1];
}

constexpr int Heights[PictureCount] = {152, 146, 149, 149, 153, 157};

void drawDiagram(QImage& img, Picture p)
{
    const DiagramLayout l = diagramLayout(p);
    // The quarter-wave diagram has a dark-red grid; the others a black one.
    const bool redGrid = p == Picture::LAMDA0_25;
    const QColor outline = redGrid ? QColor(0x80, 0x00, 0x00) : QColor(Qt::black);
    const QColor dotted(0x80, 0x80, 0x80);
    img.fill(Qt::white);
    QPainter painter(&img);
    painter.setRenderHint(QPainter::Antialiasing, false);
    const QPointF c = l.centre;
    const double R = l.outerRadius;

    // Radial lines every 15 degrees and the attenuation circles, dotted.
    painter.setPen(QPen(dotted, 1, Qt::DotLine));
    for (int b = 0; b < 360; b += 15) {
        const double a = b * std::numbers::pi / 180;
        painter.drawLine(c, c + QPointF(R * std::sin(a), -R * std::cos(a)));
    }
    const int levels[] = {3, 10, 20, 30, 40, 50};
    painter.setPen(QPen(redGrid ? outline : dotted, 1, Qt::DotLine));
    for (int dB : levels) {
        const double r = R * radiusFraction(p, dB);
        if (r > 0.5)
            painter.drawEllipse(c, r, r);
    }
    painter.setPen(QPen(outline, 1));
    painter.drawEllipse(c, R, R);

    // Level labels beside the upward radius, bearing labels outside the circle.
    QFont small(QStringLiteral("Liberation Sans"));
    small.setPixelSize(7);
    small.setStyleStrategy(QFont::NoAntialias);
    painter.setFont(small);
    painter.setPen(outline);
    for (int dB : levels) {
        const double r = R * radiusFraction(p, dB);
        painter.drawText(QPointF(c.x() + 2, c.y() - r + 3), QString::number(dB));
    }
    QFont bearings = small;
    bearings.setPixelSize(8);
    painter.setFont(bearings);
    const QFontMetricsF fm(bearings);
    for (int b = 0; b < 360; b += 30) {
        const double a = b * std::numbers::pi / 180;
        const QString t = QString::number(b);
        const QPointF at = c + QPointF((R + 7) * std::sin(a), -(R + 7) * std::cos(a));
        painter.drawText(QPointF(at.x() - fm.horizontalAdvance(t) / 2, at.y() + fm.ascent() / 2 - 1), t);
    }

    // The pattern, a thin line in one plain colour.
    painter.setPen(QPen(QColor::fromRgb(patternColour(p)), 1));
    QPolygonF line;
    for (int i = 0; i <= 1440; ++i) {
        const double b = i / 4.0;
        const double a = b * std::numbers::pi / 180;
        const double r = R * radiusFraction(p, patternLevel(p, b));
        line << c + QPointF(r * std::sin(a), -r * std::cos(a));
    }
    painter.drawPolyline(line);
}

} // namespace

const char* pictureName(Picture p)
{
    static const char* const names[PictureCount] = {"LAMDA0_25", "LAMDA0_5", "LAMDA0_64",
                                                     "LAMDA1_5",  "LAMDA2",   "LAMDA3"};
    return names[size_t(p)];
}

Picture pictureFor(double r)
{
    // A double times 10 or 100 is exact in long double (64-bit mantissa), so
    // these compare r with the exact decimal bounds.
    const long double x = r;
    if (x * 10 < 3)
        return Picture::LAMDA0_25;
    if (x * 100 < 63)
        return Picture::LAMDA0_5;
    if (x * 100 < 65)
        return Picture::LAMDA0_64;
    if (x * 10 < 16)
        return Picture::LAMDA1_5;
    if (x * 10 < 26)
        return Picture::LAMDA2;
    return Picture::LAMDA3;
}

double patternLevel(Picture p, double bearingDeg)
{
    double a = std::fmod(bearingDeg, 180.0);
    if (a < 0)
        a += 180;
    if (a > 90)
        a = 180 - a;
    return std::max(0.0, interpolate(knots(p), a));
}

DiagramLayout diagramLayout(Picture p)
{
    const QSize size(157, Heights[size_t(p)]);
    return {size, QPointF(size.width() / 2.0, size.height() / 2.0), 62.0};
}

double radiusFraction(Picture p, double dB)
{
    if (p == Picture::LAMDA0_25)
        return std::max(0.0, 1 - dB / 50);
    return std::pow(0.95, dB);
}

double levelOfFraction(Picture p, double fraction)
{
    if (p == Picture::LAMDA0_25)
        return 50 * (1 - fraction);
    return std::log(fraction) / std::log(0.95);
}

QRgb patternColour(Picture p)
{
    return p == Picture::LAMDA0_25 ? qRgb(0x00, 0x00, 0x80) : qRgb(0x00, 0x00, 0xFF);
}

const QImage& radiationPicture(Picture p)
{
    static std::array<QImage, PictureCount> cache;
    QImage& img = cache[size_t(p)];
    if (img.isNull()) {
        img = QImage(diagramLayout(p).size, QImage::Format_RGB32);
        drawDiagram(img, p);
    }
    return img;
}
