// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The model as a continuous sweep, as an analyser would measure it: the
// impedance at B (the feed point) or at C (the line end) at every step of a
// frequency range, not only in the bands. NEC-2 computes the feed point at
// most at every step: where the steps are finer than the points the
// whole-band sampling needs (a wire of one branch turning by NecTurnPerStep
// of a wavelength from one to the next), at that spacing only, the steps
// between read off the parabola through the three nearest (feedBetween);
// the line is exact at every step.

#include "nec/touchstone.h"
#include "nec/line_math.h"
#include "nec/nec_report.h"

#include <QString>
#include <vector>

// The same spacing rule as the no-tuner window's whole bands.
constexpr double SweepTurnPerStep = 0.03;
// At most this many steps in one sweep.
constexpr size_t MaxModelSweepSteps = 100001;

// The steps from fromKHz to toKHz (toKHz itself when a step lands on it,
// within a millionth of a step). Throws a QuorError naming the option
// (--de, --a, --pas) that is wrong.
std::vector<double> sweepStepsKHz(double fromKHz, double toKHz, double stepKHz);

// Where NEC-2 computes: both ends and evenly spaced points between (at
// least one), no more than SweepTurnPerStep of a wavelength of a branch
// apart, never more points than steps.
std::vector<double> sweepEngineKHz(const std::vector<double>& steps, double branchM);

struct ModelSweepPoint {
    double kHz = 0;
    Complex z; // at B or at C
    bool computed = false; // NEC-2 at this very frequency
    ResultStatus status = ResultStatus::Exact; // of the NEC-2 points it rests on
};

// engine: NEC-2's feed points at sweepEngineKHz(steps); atLineEnd: carried
// through line to C. A step resting on an impossible point is Impossible.
std::vector<ModelSweepPoint> modelSweep(const std::vector<double>& steps, const std::vector<double>& engineKHz,
    const std::vector<FeedPoint>& engine, const Line& line, bool atLineEnd);

// frequence_khz,r,x,ros,nec (the SWR against referenceOhms; an impossible
// step keeps its frequency and its nec column, its numbers empty).
QString modelSweepCsv(const std::vector<ModelSweepPoint>& points, double referenceOhms);

// A Touchstone 1 one-port file: S in RI against referenceOhms, frequencies
// in MHz, comment lines first; impossible steps are left out (said in the
// comment). Read back by readTouchstone.
QByteArray modelSweepTouchstone(
    const std::vector<ModelSweepPoint>& points, double referenceOhms, const QStringList& comment);
