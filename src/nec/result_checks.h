// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What the engine's files check of each result before it is kept.

#include "nec/engine.h"

#include <complex>

namespace enginedetail {

// Whether a result can be: a positive feed resistance below MaxFeedOhms, an
// efficiency from 0 to 100 % and, for a pattern, some finite gain and no
// more radiated by its average gain than the power budget leaves (within
// AverageGainTolerancePct).
bool isPossible(const FeedPoint& p);
bool isPossible(const PatternGrid& g);

// The feed impedance of a result.
std::complex<double> feedOf(const FeedPoint& p);
std::complex<double> feedOf(const PatternGrid& g);

// Whether the exact ground's impedance and the approximate ground's differ
// by more than GroundAgreement of the latter.
bool groundsDisagree(std::complex<double> exact, std::complex<double> approximate);

} // namespace enginedetail
