// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The model as a continuous sweep, as an analyser would measure it: the
// impedance at B (the feed point) or at C (the line end) at every step of a
// frequency range, not only in the bands. NEC-2 computes the feed point at
// some of the steps, the steps between read off the parabola through the three
// nearest (feedBetween); the line is exact at every step. Which steps NEC-2
// computes is found as it goes (sweepEnginePoints): an even start, then a
// NEC-2 point in the middle of every interval to check the parabola there,
// the interval halved again wherever they differ by more than
// SweepTolerance, so that every step lies within it of the deck Quor writes
// for its own frequency.

#include "nec/line_math.h"
#include "nec/nec_report.h"
#include "nec/touchstone.h"

#include <QString>
#include <functional>
#include <vector>

// The start: evenly spaced NEC-2 points, a branch turning by no more than
// SweepStartTurn of a wavelength from one to the next; each interval is then
// checked at its middle, so that the points end at most half as far apart.
constexpr double SweepStartTurn = 0.06;
// Every step is meant to lie within this much (|dZ| / |Z|) of NEC-2 at its
// own frequency: a parabola and the NEC-2 point computed to check it may
// differ by no more, nor the two parabolas an interval can be read from (half
// of which is about the error of either); more, and the interval is halved.
constexpr double SweepTolerance = 0.01;
// At most this many steps in one sweep.
constexpr size_t MaxModelSweepSteps = 100001;

// The steps from fromKHz to toKHz (toKHz itself when a step lands on it,
// within a millionth of a step). Throws a QuorError naming the option
// (--de, --a, --pas) that is wrong.
std::vector<double> sweepStepsKHz(double fromKHz, double toKHz, double stepKHz);

// NEC-2's feed points at the frequencies given (kHz), in the same order.
using SweepEngine = std::function<std::vector<FeedPoint>(const std::vector<double>& kHz)>;

struct SweepEngineRun {
    std::vector<double> kHz; // in order, each one of the steps
    std::vector<FeedPoint> points; // NEC-2 at kHz
    int rounds = 0; // calls to the engine
};

// The NEC-2 points of a sweep: both ends and evenly spaced steps between (at
// least one), no more than SweepStartTurn of a wavelength of a branch apart
// (every step when they are no finer than that); then,
// round by round, the middle step of every interval still to check, computed
// and compared with the parabola that read it before; where they differ by
// more than SweepTolerance, both halves are checked in turn; and an
// interval whose two parabolas (with the point before, with the point after)
// differ by more than that at its middle is checked too. Ends when every
// interval is checked or has no step inside. Between impossible points
// nothing is refined; where they meet possible ones, the interval is halved
// down to the steps, so that no more steps than need be rest on them. Throws
// what engine throws (a cancel among them).
SweepEngineRun sweepEnginePoints(const std::vector<double>& steps, double branchM, const SweepEngine& engine);

struct ModelSweepPoint {
    double kHz = 0;
    Complex z; // at B or at C
    bool computed = false; // NEC-2 at this very frequency
    ResultStatus status = ResultStatus::Exact; // of the NEC-2 points it rests on
};

// engine: NEC-2's feed points at engineKHz (steps or not); atLineEnd: carried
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
