// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The standing-wave curves of the selected bands with their labels and
// 0.64-wavelength marks, then the zone bars in the header strip.

#include "plot/geometry.h"

#include <QColor>
#include <functional>

class Canvas;

// Colour of band 1..8 (curve, label, mark, bar).
QColor bandColour(int band);

// Draws over the frame; expects a silver brush. Sets Tab_Lamda for the drawn
// bands. Calls step() after each band of each pass, drawn or not (16 calls).
// Raises an ArithmeticError at a band whose frequency is 0; what was drawn stays.
void drawCurves(Canvas& cnv, CalcState& s, Tuning t, const std::function<void()>& step);
