// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The plot's coordinate system: the column of an electrical distance along
// A->B->C and the row of a curve value, with the plot's fixed rows.

#include "core/run_model.h"
#include "core/state.h"
#include "toolkit/checked.h"

#include <cmath>
#include <numbers>

#include <QtGlobal>

// Sets Ligne's coordinate system for a plot image of width x height pixels:
// X0, KX, KY, Y0, OffX, OffY, in that order. Ligne must be set and positive.
void setCoordinates(CalcState& s, int width, int height);

// Column of the electrical distance X (cm from A): X0 + rnd(X * KX).
inline qint32 px(const CalcState& s, qint64 X)
{
    return checkedAdd(s.X0, rnd(double(X) * s.KX));
}
// Row of the curve value v: rnd(Y0 - KY * v).
inline qint32 py(const CalcState& s, double v)
{
    return rnd(s.Y0 - s.KY * v);
}

// Wavelength in cm of a frequency in kHz is this over the frequency.
constexpr double SpeedOfLight = 30000000;

// The standing-wave value at X cm for a band of Nbr_Lamda wavelengths per cm.
inline double curveValue(qint64 X, double Nbr_Lamda)
{
    return std::sin(2 * std::numbers::pi * double(X) * Nbr_Lamda);
}

// Rows of the curve labels (band 1..8) and of the 0.64-wavelength marks.
qint32 labelRow(const CalcState& s, int band);
qint32 markRow(const CalcState& s);
// Pitch of the zone bar rows in the header strip, and the bar row of a band.
qint32 barPitch(const CalcState& s);
qint32 barRow(const CalcState& s, int band);
