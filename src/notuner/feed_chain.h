// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A doublet fed with no tuner: the feedpoint impedance through a length of
// ladder line (the matching section), an ideal 1:1 choke, then coax to the
// transceiver. The section and the coax are both lossy lines computed
// exactly; the SWR is the transceiver's, against 50 ohms.

#include "core/state.h"
#include "nec/band_edges.h"
#include "nec/line_math.h"
#include "nec/nec_report.h"
#include "station/band_samples.h"
#include "station/feeders.h"
#include "station/station.h"

#include <QString>
#include <utility>
#include <vector>

// What the transceiver's SWR is taken against, ohms.
constexpr double TransceiverOhms = 50;
constexpr double DefaultTargetSwr = 2;

struct FeedChain {
    Line section { 450, 0.92, 18, 0.55 }; // the ladder-line matching section
    bool choke = true; // ideal 1:1 choke at the junction: no current on the braid
    Line coax { 50, 0.66, 20, 4.6 }; // lengthM 0: the transceiver at the junction
    double targetSwr = DefaultTargetSwr;
};
// Throws a QuorError naming the first field out of range.
void checkFeedChain(const FeedChain& c);

// The SWR a load gives against ref ohms (infinite for a reflection of 1 or more).
double swrAgainst(Complex z, double ref = TransceiverOhms);

struct ChainPoint {
    Complex zj; // at the junction of the section and the coax
    Complex ztx; // at the transceiver
    double swr = 0; // against 50 ohms at the transceiver
    double lossDb = 0; // in the section and the coax, with their mismatch
};
ChainPoint chainPoint(const FeedChain& c, Complex zb, double freqMHz);

// Where the chain is computed: the NEC-2 samples and, over whole bands,
// evenly spread points close enough that the section and coax together turn
// by at most a fortieth of a wavelength from one to the next (at least 9 a band).
std::vector<ChainSample> scanSamples(const std::vector<ChainSample>& nec, const std::vector<BandEdges>& edges,
    const BandRows& Val_Freq, bool wholeBand, double electricalM);
// Electrical length of the section and coax, m (section.vf and coax.vf applied).
double electricalLengthM(const FeedChain& c);

struct ChainRow {
    ChainSample sample;
    qint32 metres = 0;
    Complex zb;
    bool computed = true; // zb from NEC-2 itself, not interpolated
    bool possible = true; // false: NEC-2 gave no possible result here
    ResultStatus status = ResultStatus::Exact; // ApproximateGround when a NEC-2 point it rests on used it
    ChainPoint at;
    QString why; // what NEC-2 gave where it is not possible
};
// The chain at every scan sample, from the feedpoint impedances of the NEC-2
// samples (one each, in order). A band whose NEC-2 results are all impossible
// has rows that say so; between impossible points nothing is interpolated.
std::vector<ChainRow> chainRows(const FeedChain& c, const BandRows& Val_Freq, const std::vector<ChainSample>& nec,
    const std::vector<FeedPoint>& zb, const std::vector<ChainSample>& scan);

// A band over its rows: the SWR at its edges and reference, the worst over
// every row, the highest loss.
struct ChainBand {
    int band = 0;
    qint32 metres = 0;
    double swrLow = NAN, swrReference = NAN, swrHigh = NAN;
    double worstSwr = 0, worstKHz = 0;
    double maxLossDb = 0;
    int impossible = 0;
    bool meetsTarget(double target) const { return impossible == 0 && worstSwr <= target; }
};
std::vector<ChainBand> chainBands(const std::vector<ChainRow>& rows);

// One row per computed row: bande,point,frequence_khz,zb_r,zb_x,
// z_emetteur_r,z_emetteur_x,ros,pertes_db (empty numbers where impossible).
QString chainCsv(const std::vector<ChainRow>& rows);
// The same for a person, with a line per band.
QString chainText(const std::vector<ChainRow>& rows, const FeedChain& c);
