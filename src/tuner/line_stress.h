// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Voltages and currents on the ladder line for a power put into it at C, from
// the exact lossy line equations.

#include "nec/line_math.h"

struct LineStress {
    double powerAtAntennaW = 0;
    double vcPeakKv = 0, icAmps = 0; // at the tuner's line terminals C (peak volts, rms amperes)
    double vMaxPeakKv = 0, vMaxFromCM = 0; // the highest voltage on the line and where, m from C
    double iMaxAmps = 0, iMaxFromCM = 0; // the highest current (rms) and where
};

// Throws a QuorError when the line cannot take power (no resistance at B).
LineStress lineStress(const Line& line, Complex zb, double freqMHz, double powerIntoLineW);
