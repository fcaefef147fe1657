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

#include <QString>
#include <utility>
#include <vector>

// What the transceiver's SWR is taken against, ohms.
constexpr double TransceiverOhms = 50;
// A transceiver's built-in tuner matches up to this SWR.
constexpr double BuiltInTunerSwr = 3;
constexpr double DefaultTargetSwr = 2;

// A coax by its generic name, with published figures: Z0, velocity factor,
// matched loss per 100 m at 10 MHz.
struct CoaxPreset {
    const char* key; // as the command line and the settings file write it
    const char* label; // as the window shows it
    double z0, vf, lossDb100m;
};
const std::vector<CoaxPreset>& coaxPresets();
// The preset of a key, or nullptr.
const CoaxPreset* coaxPreset(const QString& key);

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
