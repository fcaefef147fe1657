// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The zone at the tuner in the plot's own terms. On a lossless line with a
// current antinode, |Y| >= L is exactly |Z| <= Z0 * sqrt(1 - L^2) / L, so the
// main window's thresholds become impedances.

#include "core/run_model.h"

#include <QString>

enum class Zone { Low, Medium, High };

// basse, moyenne, haute.
const char* zoneKey(Zone z);
// "basse impédance", "moyenne impédance", "haute impédance".
QString zoneLabel(Zone z);

// Z0 * sqrt(1 - L^2) / L: 0 for L >= 1, infinite for L <= 0.
double thresholdOhms(double z0, double limit);

// The zone of an impedance at C: low up to the Lim_Bas impedance, medium up
// to the Lim_Moy one, high above.
Zone zoneOfImpedance(double absZ, double z0, const ZoneLimits& limits);
// The plot's zone of a curve value |Y| at C.
Zone zoneOfCurve(double absY, const ZoneLimits& limits);

// Whether the tuning suits an impedance at C: series at low impedance up to
// the Lim_Bas impedance, series at medium up to the Lim_Moy one, parallel from
// the Lim_Haut one up (every impedance when Lim_Haut >= 1).
bool tuningSuits(double absZ, double z0, const ZoneLimits& limits, Tuning t);
