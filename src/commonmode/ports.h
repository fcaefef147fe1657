// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The station seen from the tuner's case: the impedance matrix of its ports
// (the gaps in the line's wires and the common return, station_deck.h), from
// which the currents for any choke and either output are a circuit
// calculation, without running NEC-2 again.

#include "commonmode/route.h"
#include "commonmode/station_deck.h"
#include "nec/engine.h"

#include <QByteArray>
#include <atomic>
#include <complex>
#include <vector>

using Complex = std::complex<double>;

struct PortMatrix {
    double freqMHz = 0;
    int ports = 2;
    Complex z[MaxPorts][MaxPorts] {}; // ohms, NEC-2's sign: V = Z I, I into the gap along the wire
    double earthOhms = 0; // at the lead's foot
    // The current of each of the line's segments (wire 0's, then wire 1's,
    // station_deck.h) per volt at each port, row-major, and where each pair
    // of facing segments is from the feed point.
    std::vector<Complex> lineGain;
    std::vector<double> lineSampleM;
    int hotWire = 0; // the line wire an unbalanced output drives (StationStructure)
    // False where NEC-2 does not settle: see stationPortMatrices.
    bool settled = true;
};

// From the report of portMatrixDeck(st, freqMHz). Throws a QuorError when
// the report has not every table, or its excitations do not determine the
// matrix.
PortMatrix portMatrix(const QByteArray& report, const StationStructure& st, double freqMHz);

// The gaps' voltages of the tuner's output for volts across it: symmetric,
// half on each wire either way from the case; asymmetric, all on hotWire's
// gap, the other wire on the case.
void outputVolts(TunerOutput output, Complex volts, Complex gapVolts[2], int hotWire = 0);

// The currents at the tuner, amps, along the line's wires from the feed
// point to the tuner (RMS when the voltages are).
struct TunerCurrents {
    Complex volts[MaxPorts]; // across each port, the loads' included
    Complex gap[2];
    Complex common; // in the common return at the case
    Complex earth; // at the lead's foot, through the earth's resistance
    Complex differential() const { return (gap[0] - gap[1]) / 2.0; }
    Complex commonMode() const { return gap[0] + gap[1]; }
    // 20 log10(|I1 + I2| / |(I1 - I2) / 2|).
    double commonModeDb() const;
};

// The circuit: the gaps driven with gapVolts, chokeOhms in the common return.
TunerCurrents tunerCurrents(const PortMatrix& m, const Complex gapVolts[2], Complex chokeOhms);

// The common-mode current I1 + I2 along the line, at m.lineSampleM, for the
// ports' voltages of t.
std::vector<Complex> lineCommonCurrents(const PortMatrix& m, const TunerCurrents& t);

// The port matrix of the station at each frequency, one engine run each (the
// runs share the machine's cores), kept on disk under the engine's identity
// and the deck's text (nec/disk_cache.h): the choke, the output, the earth's
// resistance and the power are not in the deck, so a change of them, or a
// second run, reads the matrices back without the engine. Throws as
// feedImpedances() does.
//
// Over a real ground, where the antenna's own runs compare both grounds
// (groundWaveNearSurface), the station is computed over the approximate
// ground too; where the two balanced differential impedances part by more
// than GroundAgreement, again with every segment halved: when that one parts
// from the first by more than GroundAgreement too, the point has not
// settled (settled false) and is not shown as a result.
std::vector<PortMatrix> stationPortMatrices(const Antenna& a, const Line& line, const CommonModeSettings& s,
    const std::vector<double>& freqsMHz, const EngineOptions& options = {}, const std::atomic<bool>* cancel = nullptr);
