// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The parts of a tuner's network as its calculations share them (for the
// tuner's own files only).

#include "tuner/tuner.h"

#include <algorithm>
#include <cmath>
#include <complex>
#include <numbers>

namespace tunernet {

using Z = std::complex<double>;

inline double omega(double freqMHz) { return 2 * std::numbers::pi * freqMHz * 1e6; }

// A capacitor of reactance x (ohms) with its loss: x (1/Qc - j).
inline Z capacitor(double x, double capQ) { return { x / capQ, -x }; }
// A coil of reactance x with its loss: x (1/Q + j).
inline Z coil(double x, double coilQ) { return { x / coilQ, x }; }

inline bool within(double v, double lo, double hi) { return v >= lo * (1 - 1e-9) && v <= hi * (1 + 1e-9); }

// |Gamma| of an input impedance against the transmitter, 1 for nothing usable.
inline double reflection(Z zin)
{
    if (!(zin.real() > 0) || !std::isfinite(zin.real()) || !std::isfinite(zin.imag()))
        return 1;
    return std::min(1.0, std::abs((zin - TransmitterOhms) / (zin + TransmitterOhms)));
}

// The T settings at one C2 into out (two at most); returns how many.
int tSettingsInto(Z load, double w, double c2Pf, const TunerParts& p, TunerSetting out[2]);

} // namespace tunernet
