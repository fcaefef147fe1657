// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Corrections of the zone thresholds typed into their boxes, and the
// one-decimal form they are written back in.

#include <QString>

// Fixed point with one decimal, a midpoint between two tenths going up, also
// when the double nearest to a decimal midpoint (0.85, 0.95) lies a hair below it.
QString oneDecimal(double v);

// A value of 1 or more is divided by 10 once; below 0.8 it becomes 0.8.
double correctLow(double v);
// A value of 1 or more is divided by 10 once; above limBas or below 0.6 it becomes 0.6.
double correctMedium(double v, double limBas);
