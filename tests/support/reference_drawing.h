// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The plain drawing of the curves and zone bars, one centimetre at a time:
// the reference the program's drawing must match pixel for pixel.

#include "plot/geometry.h"

#include <functional>

class Canvas;

void drawCurvesPerCentimetre(Canvas& cnv, CalcState& s, Tuning t, const std::function<void()>& step);
