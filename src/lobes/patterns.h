// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The six horizontal radiation patterns of the doublet and their polar
// diagrams, chosen by the branch length in wavelengths.

#include <QImage>
#include <QPointF>
#include <QSize>

enum class Picture { LAMDA0_25, LAMDA0_5, LAMDA0_64, LAMDA1_5, LAMDA2, LAMDA3 };
constexpr int PictureCount = 6;

const char* pictureName(Picture p);

// The picture for a branch length of r wavelengths; each bound is compared
// strictly and exactly with its decimal value.
Picture pictureFor(double r);

// Level in dB below the pattern's maximum at a bearing in degrees, clockwise
// from the top. Symmetric about both axes.
double patternLevel(Picture p, double bearingDeg);

// Layout of a diagram.
struct DiagramLayout {
    QSize size;
    QPointF centre;
    double outerRadius; // the 0 dB circle
};
DiagramLayout diagramLayout(Picture p);
// Radius of a level in dB, as a fraction of the outer radius.
double radiusFraction(Picture p, double dB);
// The inverse: level in dB of a radius fraction.
double levelOfFraction(Picture p, double fraction);

// Colour of the pattern line.
QRgb patternColour(Picture p);

// The diagram, drawn once and kept.
const QImage& radiationPicture(Picture p);
