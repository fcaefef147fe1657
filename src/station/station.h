// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A whole station, from the transceiver to the sky: coax, a tuner at the
// transceiver or at the end of the ladder line, a balun, the ladder line and
// the antenna with its own losses, and where the transceiver's watts go.
//
// Where the tuner is:
// - at the line end: transceiver -> coax -> tuner -> balun -> ladder line;
// - at the transceiver: transceiver -> tuner -> coax -> balun -> ladder line;
// - none: transceiver -> coax -> balun -> ladder line. A transceiver's own
//   tuner takes up to BuiltInTunerSwr, without loss.
// Each line is the exact lossy transform; the balun divides the impedance by
// its ratio and loses a fixed number of dB; the tuner is tuner/tuner.h's.
// The power is the transceiver's into 50 ohms; what the SWR it sees sends
// back is booked to the tuner, whose setting leaves that SWR.

#include "nec/antenna.h"
#include "nec/line_math.h"
#include "nec/patterns.h"
#include "tuner/tuner.h"

#include <QString>
#include <array>
#include <cmath>

enum class TunerPlace { None, LineEnd, Transmitter };
// aucune, ligne, emetteur
const char* tunerPlaceKey(TunerPlace place);
bool tunerPlaceOfKey(const QString& key, TunerPlace& out);

// A transceiver's built-in tuner matches up to this SWR.
constexpr double BuiltInTunerSwr = 3;
constexpr double MaxBalunLossDb = 3;
constexpr double MaxCoaxM = 1000;

struct StationChain {
    Line ladder; // from the feed point to the balun
    int balun = 1; // 1 or 4
    double balunLossDb = 0;
    Line coax { 50, 0.66, 0, 2.0 }; // lengthM 0: no coax
    TunerPlace place = TunerPlace::LineEnd;
    TunerParts tuner;
    double powerW = 100;
};
// Throws a QuorError naming the first field out of range.
void checkStationChain(const StationChain& c);

// The antenna's own losses at one frequency, as shares of the power fed to it:
// the wire's from NEC-2's power budget, the radiated share by the average
// gain (at most what the wire leaves: a pattern radiating more, beyond
// AverageGainTolerancePct, is refused as impossible), the ground's the rest. In free space
// and over a perfect ground nothing is lost in the ground.
struct AntennaLosses {
    bool known = false;
    double wireShare = 0, groundShare = 0, radiatedShare = 1;
    double gainDbi = NAN, takeoffDeg = NAN; // the pattern's maximum and its elevation
};
AntennaLosses antennaLosses(const PatternGrid& g, GroundKind ground);

// The stages from the transceiver to the sky, in the ledger's order.
enum class Stage { Coax, Tuner, Balun, Ladder, Wire, Ground };
constexpr int StageCount = 6;

struct LedgerPoint {
    double powerW = 0; // the transceiver's
    Complex zLineEnd; // at the end of the ladder line, before the balun
    Complex zTx; // what the transceiver sees
    double txSwr = NAN;
    bool matched = true;
    QString reason; // why not, in one sentence with numbers
    bool hasTuner = false;
    TunerMatch match;
    // Each stage's loss in dB and in W; NaN where it cannot be told.
    std::array<double, StageCount> db {}, watts {};
    double radiatedW = NAN; // NaN when not matched or the antenna is unknown
    double gainDbi = NAN, takeoffDeg = NAN;
    double loss(Stage s) const { return db[size_t(s)]; }
    double lossW(Stage s) const { return watts[size_t(s)]; }
    bool radiates() const { return !std::isnan(radiatedW); }
    double totalDb() const; // NaN unless it radiates
    double radiatedPct() const; // of the transceiver's power
};

// The feeders from the feed point to the transceiver, without a tuner: the
// ladder line, the balun's ratio, the coax (when it has a length).
struct FeederEnd {
    Complex afterBalun; // what the coax (or the transceiver) is loaded with
    Complex atTransmitter;
    double ladderDb = 0, coaxDb = 0; // each line's loss, mismatch included
};
FeederEnd throughFeeders(const StationChain& c, Complex zb, double freqMHz);

// The station at one frequency for the feed-point impedance zb.
LedgerPoint stationPoint(const StationChain& c, Complex zb, double freqMHz, const AntennaLosses& antenna);
