// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The finder's tuner model, for the finder's own files.

#include "finder/line_finder.h"

#include <vector>

namespace finderdetail {

// The feedpoint impedance at kHz, interpolated between the nearest known ones.
Complex feedAt(const std::vector<std::pair<double, Complex>>& feeds, double kHz);
// The tuner and line loss at one length and frequency, computed exactly
// (HUGE_VAL where the tuner cannot match).
double tunerLossAt(const FinderInput& in, double kHz, double lengthM);

// The highest tuner and line loss over a band's frequencies (kHz) at every
// length of the range from in.from in steps of 1 cm (HUGE_VAL where the
// tuner cannot match), into worst, which has one value a length.
void foldTuner(const FinderInput& in, const std::vector<double>& freqs, std::vector<double>& worst);

} // namespace finderdetail
