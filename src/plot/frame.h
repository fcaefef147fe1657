// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The plot frame: plot area, header strip over the ladder line, impedance zone
// bands of the chosen tuning, axis, line at B, letters A, B, C.

#include "plot/geometry.h"

class Canvas;

// Leaves the canvas with a silver brush, a black pen and pen mode Copy.
void prepareFrame(Canvas& cnv, const CalcState& s, Tuning t);
