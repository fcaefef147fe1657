// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The whole station in one NEC-2 structure: the antenna, the ladder line as
// two wires along its route (see line_deck.h), the tuner's case across the
// line's wires at its end, and the earth: from the middle of the case a lead
// runs level in the line's direction, then straight down to 5 cm above the
// ground, where four radials of 2 m lie, with the earth's resistance in
// series at the lead's foot; or nothing (a floating tuner).
// Its ports: the two gaps of the bridge across the line's ends at the tuner
// (the tuner's output, line_deck.h), and with an earth, the common return
// LeadPortM from the case on the lead, which all of I1 + I2 passes through
// and the differential current does not (a choke there is a common-mode
// choke), and the lead's foot, where the earth's resistance is.

#include "commonmode/route.h"
#include "nec/antenna.h"

#include <QString>
#include <complex>
#include <vector>

constexpr int MaxPorts = 4;
// How far from the case the common return's gap sits, its middle.
constexpr double LeadPortM = 0.015;

struct DeckPort {
    int tag = 0, segment = 0;
};

struct StationStructure {
    // Every card before the frequency: comment, wires, ground and the
    // conductors' and the earth's loads (the load cards last).
    QString cards;
    // The gaps in the line's wires (0 on the route's +across side), the
    // common return and the lead's foot; ports is MaxPorts with an earth,
    // else 2. The choke and the earth's resistance are not in the cards.
    DeckPort port[MaxPorts];
    int ports = 2;
    double earthOhms = 0;
    int segments = 0;
    // The line's segments come first: those of wire 0 (1 to lineSegments),
    // then the facing ones of wire 1; the distance of each pair's centre
    // from the feed point along the line.
    int lineSegments = 0;
    std::vector<double> lineSampleM;
    // The line wire each branch of the doublet (1, 2) hangs on, and the one
    // an unbalanced output drives, the other on the case.
    int branchWire[2] = { 0, 1 };
    int hotWire = 0;
};

// Throws a QuorError naming the field when the antenna, the line or the
// route are out of range or the structure would need more than MaxSegments.
// refine gives each part of the structure refine times the segments (for
// checking convergence; the tuner's bridge and the common return's gap stay).
StationStructure stationStructure(
    const Antenna& a, const Line& line, const CommonModeSettings& s, double freqMHz, int refine = 1);

// The deck that gives the ports' impedance matrix: one structure, as many
// excitations as ports (NEC-2 keeps its factored matrix between them),
// port k driven with 2 V and the others with 1 V; the currents along the
// line are printed.
QString portMatrixDeck(const StationStructure& st, double freqMHz);

// The deck of the station as it is: the gaps driven with gapVolts, a choke
// of chokeOhms in the common return and the earth's resistance at the foot
// (neither when floating).
QString loadedStationDeck(
    const StationStructure& st, const std::complex<double> gapVolts[2], std::complex<double> chokeOhms, double freqMHz);

// The same deck for the user to open in another NEC-2 program: what it is
// said in comment cards (the tuner's ports, the choke's and the earth's load
// cards), every current printed.
QString stationDeckFile(
    const StationStructure& st, const std::complex<double> gapVolts[2], std::complex<double> chokeOhms, double freqMHz);
