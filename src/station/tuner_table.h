// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The tuner on every band point: the station with the tuner at the end of
// the ladder line and nothing after it (the feedpoint impedance carried to C
// by the line, through the balun into the tuner), and what reaches the
// antenna with the voltages on the way.

#include "nec/band_edges.h"
#include "nec/line_math.h"
#include "nec/nec_report.h"
#include "station/station.h"
#include "tuner/line_stress.h"
#include "tuner/tuner.h"

#include <QString>
#include <vector>

struct TunerRow {
    qint32 metres = 0; // 0: a load typed alone, no band
    BandPoint point = BandPoint::Reference;
    double kHz = 0;
    bool throughLine = true; // false: the load was given at the tuner, no line
    ResultStatus status = ResultStatus::Exact; // of NEC-2's feedpoint impedance
    Complex zc; // at C, before the balun
    TunerMatch match;
    TunerStress tuner;
    double lineLossDb = 0;
    // The coax's and the balun's loss where the station has them (0 for a
    // tuner at the line's end with nothing after it).
    double feedersDb = 0;
    Complex zTuner; // what the tuner's terminals see: through the balun, and the coax when it is in the shack
    LineStress line; // for the power the tuner passes on
    bool matched() const { return match.matched; }
    double tunerLossDb() const { return match.lossDb(); }
    double totalLossDb() const { return tunerLossDb() + lineLossDb + feedersDb; }
};

// One band point: zb at the feedpoint, the line to C.
TunerRow tunerRow(const Line& line, Complex zb, double freqMHz, const TunerSetup& setup);
// One band point of the station's tuner where the station puts it: at the
// line's end (the coax then runs to the transceiver) or at the transceiver
// (behind the balun and the coax); its voltages for the power that reaches
// it, the line's for the power that reaches the line.
TunerRow stationTunerRow(const StationChain& c, Complex zb, double freqMHz);
// Where the station puts the tuner and what it sees there, in one sentence;
// otherModel: the station uses a preset, not the user's tuner computed here.
QString tunerPlaceText(const StationChain& c, bool otherModel);
// A load typed at the tuner's line terminals (before the balun), no line.
TunerRow tunerRowAtC(Complex zc, double freqMHz, const TunerSetup& setup);

// The worst total loss (tuner and line, dB) over a band's points (feedpoint
// impedance and MHz each) at count line lengths from firstM in steps of
// stepM; NaN where the tuner cannot match one of the points.
struct FeedAt {
    Complex zb;
    double freqMHz = 0;
};
std::vector<double> worstLossSweep(const Line& line, const std::vector<FeedAt>& points, const TunerSetup& setup,
    double firstM, double stepM, int count);

// The same for the whole station (its line's length replaced at each step):
// the tuner's, the line's, the coax's and the balun's loss where the station
// puts them.
std::vector<double> worstStationLossSweep(
    StationChain chain, const std::vector<FeedAt>& points, double firstM, double stepM, int count);

// The CSV of the command line: one row per point, empty cells where a column
// does not apply.
QString tunerCsv(const std::vector<TunerRow>& rows);
// The same for a person, in the user's language.
QString tunerText(const std::vector<TunerRow>& rows, const TunerSetup& setup);

// "400+j100", "400-j100", "400", "400 + j 100": the impedance, or false.
bool parseImpedance(const QString& text, Complex& out);
