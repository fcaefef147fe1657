// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The frequencies of each band where a station is computed: the band's edges
// and reference, and over a whole band points between them.

#include "core/state.h"
#include "nec/band_edges.h"

#include <QString>
#include <array>
#include <optional>
#include <vector>

// A frequency of a band where the chain is computed: its edges and reference,
// and over a whole band points between them.
struct ChainSample {
    int band = 0; // 1..8
    BandPoint point = BandPoint::Reference;
    bool between = false; // a point between the edges, not an edge or the reference
    double kHz = 0;
};
// "bas", "ref", "haut" or "entre".
QString sampleKey(const ChainSample& s);

// Where NEC-2 computes the feedpoint impedance: each selected band's edges and
// reference (its reference alone when the edge table lacks it) and, over
// whole bands, points evenly between the edges, close enough that a wire of
// branchM on each side turns by at most NecTurnPerStep of a wavelength from
// one to the next (at least one point between). Band order.
//
// Measured on doublets of 2 x 13.6, 20.6 and 25 m over average ground, the
// parabola between these points against NEC-2 itself at 30 scan points of 40
// and 10 m: within 0.32 % of |Z_B|; with three points between the edges
// whatever the wire, up to 5.2 %.
constexpr double NecTurnPerStep = 0.03;
std::vector<ChainSample> necSamples(const BandRows& Val_Freq, const std::array<bool, 9>& selected,
    const std::vector<BandEdges>& edges, bool wholeBand, double branchM);

// At most this many points a band.
constexpr int MaxBandSamples = 400;
// count frequencies from low to high, both included.
std::vector<double> evenlySpread(double low, double high, int count);
// Appends the samples of one band: its edges (when known) and reference, and
// the frequencies of between that lie inside the edges, in frequency order,
// each frequency once.
void addBandSamples(std::vector<ChainSample>& out, int band, double reference, const std::optional<BandEdges>& edges,
    const std::vector<double>& between);
