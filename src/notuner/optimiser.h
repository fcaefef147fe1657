// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Designs a doublet that needs no tuner: the branch and matching-section
// lengths (and the section's Z0 among a few) that keep the transceiver's SWR
// within the target over the most whole bands, then the lowest worst SWR.
//
// NEC-2 computes the feedpoint impedances of a grid of branch lengths
// (CoarseStep apart, geometric), at each band's edges, reference and the
// points between that necSamples() spaces for the longest branch; the
// impedance between these points is read off a parabola (feedBetween). For every branch computed, every section length
// of the range is tried a centimetre apart, the section and the coax computed exactly at every scan point of every
// band. The grid is then refined three times around the best distinct designs (half the step each time, down to an
// eighth), so that the lengths listed are computed ones, never read between two branch lengths.
// Last, the best designs are checked at the converged reference (200 segments per wavelength) at their bands' edges
// and reference, the impedances between corrected by the same amount read off a parabola, and ranked on those
// figures: a design that holds only within the 75-per-wavelength accuracy goes down the list. The figures listed are
// then those of each design computed alone (its own samples, as quor sans-boite --toute-la-bande computes it), so that
// a design shows the same SWR in the list and once applied.

#include "nec/antenna_settings.h"
#include "notuner/feed_chain.h"

#include <QString>
#include <atomic>
#include <functional>
#include <vector>

constexpr double CoarseStep = 0.04; // of the branch length
constexpr int RefineLevels = 3;
constexpr int RefinedDesigns = 3; // refined around at each level
constexpr int MaxCoarseLengths = 40;
constexpr int MaxDesigns = 20;
constexpr qint32 MaxSectionRangeCm = 20000;
// Two designs with the same section Z0 are neighbours, one listed, when their
// branches are within DistinctBranch and their sections within
// DistinctSection of each other (fractions, the section at least
// MinDistinctSectionCm apart).
constexpr double DistinctBranch = 0.05;
constexpr double DistinctSection = 0.08;
constexpr qint32 MinDistinctSectionCm = 50;
// How many of the best designs are checked at the converged reference.
constexpr int ConvergedDesigns = 5;

struct OptimiserInput {
    AntennaSettings antenna; // everything but the branch
    BandRows Val_Freq {};
    std::array<bool, 9> selected {};
    std::vector<BandEdges> edges = deliveredBandEdges();
    double sectionVf = 0.92, sectionLossDb100m = 0.55;
    std::vector<double> sectionZ0s { 450 };
    bool choke = true;
    Line coax { 50, 0.66, 20, 4.6 };
    double targetSwr = DefaultTargetSwr;
    qint32 branchFromCm = 1000, branchToCm = 2500;
    qint32 sectionFromCm = 300, sectionToCm = 2500;
};
// Throws a QuorError naming the field that is wrong: a range inverted or
// empty, no band, a target SWR of 1 or less, a Z0 out of range, a branch the
// engine cannot model at some frequency.
void checkOptimiserInput(const OptimiserInput& in);
// The ranges and the Z0 list alone, as their fields are typed.
void checkOptimiserRanges(const OptimiserInput& in);

// The chain of a design, for chainRows().
FeedChain designChain(const OptimiserInput& in, qint32 sectionCm, double z0);

struct Design {
    qint32 branchCm = 0, sectionCm = 0;
    double z0 = 0;
    int bandsOk = 0, bandsTotal = 0;
    double worstSwr = 0; // over every scan point of every band
    std::vector<std::pair<qint32, double>> bandSwr; // band (m), worst SWR over it
    bool converged = false; // figures checked at the converged reference
};
// More bands within the target first, then the lower worst SWR.
bool betterDesign(const Design& a, const Design& b);

// The NEC-2 samples of the optimiser: whole bands.
std::vector<ChainSample> optimiserSamples(const OptimiserInput& in);

// The best distinct section lengths and Z0 for one branch, from its feedpoint
// impedances at optimiserSamples(in) (one each, in order); at most keep.
std::vector<Design> bestSections(const OptimiserInput& in, qint32 branchCm, const std::vector<FeedPoint>& zb,
    size_t keep = MaxDesigns, const std::atomic<bool>* cancel = nullptr);

// The feedpoint impedances of a branch at optimiserSamples(in).
using FeedSource = std::function<std::vector<FeedPoint>(qint32 branchCm)>;
// NEC-2 (through the engine's cache), cancelled by *cancel.
FeedSource engineFeeds(const OptimiserInput& in, const std::atomic<bool>* cancel);
// The samples checked at the converged reference: the bands' edges and reference.
std::vector<ChainSample> convergedSamples(const OptimiserInput& in);
// NEC-2 at convergedSamples(in) with ConvergedSegmentsPerWavelength.
FeedSource convergedEngineFeeds(const OptimiserInput& in, const std::atomic<bool>* cancel);
// The impedances at every optimiser sample (coarse, at optimiserSamples(in))
// with the converged reference's correction (fine, at convergedSamples(in)):
// exact at the edges and reference, read off a parabola through the band's
// corrections between them. Empty when one is impossible.
std::vector<FeedPoint> correctedFeeds(
    const OptimiserInput& in, const std::vector<FeedPoint>& coarse, const std::vector<FeedPoint>& fine);

// The samples of the design alone (quor sans-boite --toute-la-bande): whole
// bands, spaced for its own branch.
std::vector<ChainSample> directSamples(const OptimiserInput& in, qint32 branchCm);
// NEC-2 at directSamples(in, branchCm).
FeedSource directEngineFeeds(const OptimiserInput& in, const std::atomic<bool>* cancel);
// d's figures (bands within the target, worst SWR, each band's worst) as the
// design alone gives them, from its feedpoint impedances at directSamples.
Design directDesign(const OptimiserInput& in, const Design& d, const std::vector<FeedPoint>& zb);

struct OptimiserResult {
    std::vector<Design> designs; // best first, distinct; the checked ones (converged) first
    int branchesComputed = 0;
    int branchesImpossible = 0; // left out: NEC-2 gave an impossible result there
};
// Throws what checkOptimiserInput throws, what feeds throws, and an
// EngineError (Cancelled) when *cancel becomes true. progress(done, total)
// after each branch length.
// With converged (at convergedSamples(in)), the ConvergedDesigns best are
// checked and ranked on the converged figures.
// With direct (at directSamples), every design listed is computed again as
// the design alone is, and listed with those figures: the search's figures
// (its samples spaced for the longest branch, the converged correction) only
// choose and order the designs. The checked designs keep their order; the
// others are ordered on their new figures.
OptimiserResult optimise(const OptimiserInput& in, const FeedSource& feeds,
    const std::function<void(int, int)>& progress = {}, const std::atomic<bool>* cancel = nullptr,
    const FeedSource& converged = {}, const FeedSource& direct = {});

// Everything the designs of an input depend on, as text: two inputs with the
// same key give the same list.
QString optimiserKey(const OptimiserInput& in);

// branche_cm,section_cm,z0_section,bandes_ok,bandes_total,ros_pire,ros_par_bande,reference_convergee
QString designsCsv(const std::vector<Design>& designs);
// "40 : 1,31 ; 20 : 1,42" in the user's language.
QString bandSwrText(const Design& d);
