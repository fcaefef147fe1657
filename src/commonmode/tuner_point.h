// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What the station's port matrix says at the tuner at the user's power: the
// differential impedance, the differential and common-mode currents and the
// common-mode share, the earth's current and loss, and the resistive choke
// that brings the share down to a target.

#include "commonmode/ports.h"

// No choke is looked for above this.
constexpr double MaxChokeOhms = 1e7;
// The target share of the common mode, dB.
constexpr double DefaultTargetDb = -20;

struct CommonModePoint {
    Complex zd; // (V1 - V2) / ((I1 - I2) / 2), ohms
    double powerW = 0; // fed by the tuner
    double differentialMa = 0, commonMa = 0; // RMS
    double commonDb = 0; // 20 log10(|I1 + I2| / |(I1 - I2) / 2|)
    double earthMa = 0, earthW = 0; // through the earth's resistance and the watts it takes
    double maxCommonMa = 0, maxCommonAtM = 0; // the most along the line, and how far from the feed point
    // The common-mode current along the line, mA RMS, at alongM from the feed point.
    std::vector<double> alongM, alongMa;
};

// The currents for powerW fed at the tuner's output. Throws a QuorError when
// the tuner's output takes no power.
CommonModePoint commonModePoint(const PortMatrix& m, TunerOutput output, Complex chokeOhms, double powerW);

// The smallest resistive choke that brings the common-mode share to targetDb
// or below, ohms: 0 when it already is, NaN when none up to MaxChokeOhms does.
double chokeNeededOhms(const PortMatrix& m, TunerOutput output, double targetDb = DefaultTargetDb);
