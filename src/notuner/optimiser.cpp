// SPDX-License-Identifier: GPL-3.0-or-later
#include "optimiser.h"
#include "toolkit/language.h"

#include "nec/deck.h"
#include "nec/engine.h"
#include "toolkit/errors.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <set>

namespace {

// The reflection at the transceiver, |Gamma|, for a target SWR.
double reflectionOf(double swr) { return (swr - 1) / (swr + 1); }
// Inverse of reflectionOf: a |Gamma| of 1/3 gives (4/3) / (2/3) = 2. At 1 or above, where the
// formula would divide by zero or turn negative, the result is HUGE_VAL, which still sorts last in
// betterDesign.
double swrOfReflection(double g) { return g < 1 ? (1 + g) / (1 - g) : HUGE_VAL; }

// Turns the flag into an exception, so one call inside a loop unwinds the whole search without a
// status to pass back. A null pointer means the caller offers no cancellation.
void cancelled(const std::atomic<bool>* cancel)
{
    if (cancel && cancel->load())
        throw EngineError(EngineError::Kind::Cancelled, Quor::tr("Calcul annulé."));
}

// The larger of a relative and a fixed distance: 1000 cm gives 80 cm, while 300 cm would give 24
// and is raised to 50.
qint32 sectionApart(qint32 cm) { return std::max(MinDistinctSectionCm, qint32(std::lround(cm * DistinctSection))); }

// Symmetric, since both tolerances come from the longer of the two lengths: branches of 1000 and
// 1050 cm are 50 apart against 52.5 allowed, so they can be neighbours. It is not transitive,
// which is why distinctBest depends on the order it visits designs in.
bool neighbours(const Design& a, const Design& b)
{
    return a.z0 == b.z0 && std::abs(a.branchCm - b.branchCm) <= DistinctBranch * std::max(a.branchCm, b.branchCm)
        && std::abs(a.sectionCm - b.sectionCm) <= sectionApart(std::max(a.sectionCm, b.sectionCm));
}

// The best first, none a neighbour of a better one; at most keep.
std::vector<Design> distinctBest(std::vector<Design> all, size_t keep)
{
    // The sort is stable so that equal designs keep the order they were given in, and the list is
    // the same from one run to the next.
    std::stable_sort(all.begin(), all.end(), betterDesign);
    std::vector<Design> out;
    for (const Design& d : all) {
        if (out.size() >= keep)
            break;
        // Compared with the designs kept, not with those dropped. With equal branches and Z0 and
        // sections ranked 1000, 1070, 1140 cm, 1070 falls to 1000 (70 apart, 86 allowed), yet 1140
        // stays (140 apart, 91 allowed).
        if (std::none_of(out.begin(), out.end(), [&](const Design& o) { return neighbours(d, o); }))
            out.push_back(d);
    }
    return out;
}

// Ascending lengths at a constant ratio, both ends included. Needs 0 < from <= to, which
// checkOptimiserRanges ensures. From 1000 to 2500 cm the ratio stays 1.04 and 25 lengths come out:
// 1000, 1040, 1082 and so on to 2465, then 2500.
std::vector<qint32> coarseLengths(qint32 from, qint32 to)
{
    double ratio = 1 + CoarseStep;
    const double span = double(to) / from;
    // A wide range gets a larger ratio instead of more lengths, as each one costs an antenna
    // computation. From 100 to 2500 cm, 1.04 would need over 80 lengths, so the ratio becomes
    // 25^(1/39), about 1.086.
    if (std::log(span) / std::log(ratio) + 1 > MaxCoarseLengths)
        ratio = std::pow(span, 1.0 / (MaxCoarseLengths - 1));
    std::vector<qint32> out;
    for (double b = from; b < to; b *= ratio)
        out.push_back(qint32(std::lround(b)));
    // Added outside the loop because the geometric steps seldom land on the upper end. When from
    // equals to, the loop yields nothing and this is the only length.
    out.push_back(to);
    // The last step can round to the upper end itself, which would then be listed twice.
    out.erase(std::unique(out.begin(), out.end()), out.end());
    return out;
}

} // namespace

// A strict ordering, as the standard sorts require: equal designs compare false both ways. The
// count of bands wins outright, so three bands within the target with a worst SWR of 8 come before
// two bands with a worst of 2.
bool betterDesign(const Design& a, const Design& b)
{
    if (a.bandsOk != b.bandsOk)
        return a.bandsOk > b.bandsOk;
    return a.worstSwr < b.worstSwr;
}

// Stops at the first wrong field. The lower bounds are tested before the inversions, and the later
// computations rely on both: coarseLengths divides by the first branch length, and bestSections
// sizes its arrays from the section range.
void checkOptimiserRanges(const OptimiserInput& in)
{
    if (in.branchFromCm < 100)
        throw QuorError(Quor::tr("Branche : la plage commence à 100 cm au moins."));
    if (in.branchFromCm > in.branchToCm)
        throw QuorError(
            Quor::tr("Branche : la plage est inversée (de %1 à %2 cm).").arg(in.branchFromCm).arg(in.branchToCm));
    if (in.sectionFromCm < 1)
        throw QuorError(Quor::tr("Section : la plage commence à 1 cm au moins."));
    if (in.sectionFromCm > in.sectionToCm)
        throw QuorError(
            Quor::tr("Section : la plage est inversée (de %1 à %2 cm).").arg(in.sectionFromCm).arg(in.sectionToCm));
    // Bounds the work and memory of bestSections, which holds one value per band for each
    // centimetre of the range. The inversion test above makes the difference non-negative here.
    if (in.sectionToCm - in.sectionFromCm + 1 > MaxSectionRangeCm)
        throw QuorError(Quor::tr("Section : la plage dépasse %1 cm, réduisez-la.").arg(groupedText(MaxSectionRangeCm)));
    if (in.sectionZ0s.empty())
        throw QuorError(Quor::tr("Z0 des sections : donnez au moins une valeur."));
    // The condition is written as a negated "within range" so that a NaN, which fails both
    // comparisons, is refused too.
    for (double z0 : in.sectionZ0s)
        if (!(z0 >= MinZ0 && z0 <= MaxZ0))
            throw QuorError(Quor::tr("Z0 des sections : %1 Ω hors de %2 à %3 Ω.")
                                .arg(numberText(z0), numberText(MinZ0), numberText(MaxZ0)));
}

// The order matters: the ranges come first because the next step reads the first Z0, which exists
// only once the list is known not to be empty. The chain is checked with the longest section of
// the range.
void checkOptimiserInput(const OptimiserInput& in)
{
    checkOptimiserRanges(in);
    checkFeedChain(designChain(in, in.sectionToCm, in.sectionZ0s.front()));
    const std::vector<ChainSample> samples = optimiserSamples(in);
    if (samples.empty())
        throw QuorError(Quor::tr("Bandes : cochez au moins une bande."));
    // The decks built from these frequencies are thrown away; the calls are made for the exception
    // they raise, before any long computation starts.
    std::vector<double> mhz;
    for (const ChainSample& s : samples)
        mhz.push_back(s.kHz / 1000);
    // The engine must take the shortest and the longest branch at every frequency.
    for (qint32 cm : { in.branchFromCm, in.branchToCm })
        impedanceDeck(antennaOf(cm / 100.0, in.antenna), mhz);
}

// Only the section's length and Z0 vary between designs; the rest is copied from the input.
// Lengths go from centimetres to metres here.
FeedChain designChain(const OptimiserInput& in, qint32 sectionCm, double z0)
{
    FeedChain c;
    c.section = { z0, in.sectionVf, sectionCm / 100.0, in.sectionLossDb100m };
    c.choke = in.choke;
    c.coax = in.coax;
    c.targetSwr = in.targetSwr;
    return c;
}

std::vector<ChainSample> optimiserSamples(const OptimiserInput& in)
{
    // The longest branch is passed whatever branch is being computed, so all branches share one
    // list of frequencies and their impedances can be matched to it by index.
    return necSamples(in.Val_Freq, in.selected, in.edges, true, in.branchToCm / 100.0);
}

// For a given branch the feedpoint impedances are fixed, so only the line arithmetic is repeated
// for each section. The worst reflection is gathered per band and length for one Z0 at a time,
// turned into designs, and thinned by distinctBest before the next Z0.
std::vector<Design> bestSections(const OptimiserInput& in, qint32 branchCm, const std::vector<FeedPoint>& zb,
    size_t keep, const std::atomic<bool>* cancel)
{
    const std::vector<ChainSample> nec = optimiserSamples(in);
    // zb[i] is read as the impedance at nec[i], so a list of another size cannot be paired.
    if (zb.size() != nec.size())
        throw QuorError(Quor::tr("Il manque des impédances de l'antenne."));
    // Physical length over velocity factor, for the longest section plus the coax: 25 / 0.92 + 20
    // / 0.66 is about 57.5 m. Using the longest section lets one scan list serve the whole range.
    const double electrical = in.sectionToCm / 100.0 / in.sectionVf + in.coax.lengthM / in.coax.vf;
    const std::vector<ChainSample> scan = scanSamples(nec, in.edges, in.Val_Freq, true, electrical);
    std::vector<int> bands; // band index of each band slot, in order
    // Relies on the samples of a band being consecutive. Bands 1, 1, 3, 3 give { 1, 3 }, so band 3
    // has slot 1 and unselected bands take no room.
    for (const ChainSample& s : nec)
        if (bands.empty() || bands.back() != s.band)
            bands.push_back(s.band);
    // The feedpoint impedance of every scan sample, from its band's points.
    std::vector<Complex> feed(scan.size());
    std::vector<size_t> slot(scan.size());
    for (size_t k = 0; k < scan.size(); ++k) {
        // Only points of the same band go to feedBetween, so no curve is drawn across the gap
        // between two bands.
        std::vector<std::pair<double, Complex>> band;
        for (size_t i = 0; i < nec.size(); ++i)
            if (nec[i].band == scan[k].band)
                band.push_back({ nec[i].kHz, zb[i].z });
        feed[k] = feedBetween(band, scan[k].kHz);
        // Every scan band must also occur in nec: a band not found would give bands.size(), one
        // past the last row of worst.
        slot[k] = size_t(std::find(bands.begin(), bands.end(), scan[k].band) - bands.begin());
    }

    // Both ends count: 300 to 2500 cm makes 2201 lengths, and index i stands for sectionFromCm + i
    // throughout.
    const size_t count = size_t(in.sectionToCm - in.sectionFromCm + 1);
    const double target = reflectionOf(in.targetSwr);
    const double R = TransceiverOhms;
    std::vector<Design> found;
    for (double z0 : in.sectionZ0s) {
        // Worst |Gamma|^2 at the transceiver, per band and section length.
        std::vector<std::vector<double>> worst(bands.size(), std::vector<double>(count, 0.0));
        // A line one metre long, so that gammaLength gives the propagation constant per metre,
        // scaled to each section length below.
        const Line perMetre { z0, in.sectionVf, 1, in.sectionLossDb100m };
        for (size_t k = 0; k < scan.size(); ++k) {
            cancelled(cancel);
            const double mhz = scan[k].kHz / 1000;
            // Gamma at the transceiver as a bilinear function of e, the
            // section's exp(-2 gamma l): (N0 + N1 e) / (D0 + D1 e). The coax
            // and the 50-ohm reference make one fixed matrix P.
            Complex p11 = 1, p12 = -R, p21 = 1, p22 = R;
            // The line equation Zin = zc (Z + zc t) / (zc + Z t) put into (Zin - R) / (Zin + R).
            // The denominator zc + Z t is common to both and cancels. With no coax, the values
            // above are plain (Z - R) / (Z + R).
            if (in.coax.lengthM > 0) {
                const double zc = in.coax.z0;
                const Complex t = std::tanh(gammaLength(in.coax, mhz));
                p11 = zc - R * t;
                p12 = zc * zc * t - R * zc;
                p21 = zc + R * t;
                p22 = zc * zc * t + R * zc;
            }
            const Complex b = feed[k];
            // None of these four depends on the section length, so they are worked out once per
            // frequency. When b equals z0, n1 and d1 are zero: a matched section gives the same
            // reflection at any length.
            const Complex n0 = p11 * z0 * b + p12 * b + p11 * z0 * z0 + p12 * z0;
            const Complex n1 = p11 * z0 * b - p12 * b - p11 * z0 * z0 + p12 * z0;
            const Complex d0 = p21 * z0 * b + p22 * b + p21 * z0 * z0 + p22 * z0;
            const Complex d1 = p21 * z0 * b - p22 * b - p21 * z0 * z0 + p22 * z0;
            const Complex g = gammaLength(perMetre, mhz);
            // The change of e for one more centimetre, which replaces a complex exponential per
            // length by a multiplication.
            const Complex step = std::exp(-2.0 * g * 0.01);
            std::vector<double>& w = worst[slot[k]];
            Complex e;
            for (size_t i = 0; i < count; ++i) {
                // Computed afresh now and then, so that rounding never builds up.
                if (i % 256 == 0)
                    e = std::exp(-2.0 * g * ((in.sectionFromCm + qint32(i)) / 100.0));
                else
                    e *= step;
                // Squared magnitudes rank like the magnitudes themselves, so the square root waits
                // until the worst value of each band is known.
                const double num = std::norm(n0 + n1 * e), den = std::norm(d0 + d1 * e);
                const double r = num / den;
                if (r > w[i])
                    w[i] = r;
            }
        }
        // The designs of this Z0, one per section length.
        std::vector<Design> all(count);
        for (size_t i = 0; i < count; ++i) {
            Design& d = all[i];
            d.branchCm = branchCm;
            d.sectionCm = in.sectionFromCm + qint32(i);
            d.z0 = z0;
            d.bandsTotal = int(bands.size());
            double worstAll = 0;
            for (size_t s = 0; s < bands.size(); ++s) {
                const double g = std::sqrt(worst[s][i]);
                // Adds one when the band's worst point is within the target, so a single point
                // above it loses the whole band.
                d.bandsOk += g <= target;
                worstAll = std::max(worstAll, g);
            }
            d.worstSwr = swrOfReflection(worstAll);
        }
        // The SWR of each band is filled in only for the designs kept, not for thousands of
        // lengths. The index into worst is recovered from the section length.
        for (Design d : distinctBest(std::move(all), keep)) {
            for (size_t s = 0; s < bands.size(); ++s)
                d.bandSwr.push_back({ in.Val_Freq[bands[s]][BandMetres],
                    swrOfReflection(std::sqrt(worst[s][size_t(d.sectionCm - in.sectionFromCm)])) });
            found.push_back(d);
        }
    }
    // Designs of different Z0 are never neighbours, so this pass mainly ranks them together and
    // cuts to keep; it also drops the duplicates of a Z0 given twice.
    return distinctBest(std::move(found), keep);
}

// The returned function holds copies of the antenna and frequencies, so it can outlive the input,
// but it keeps the cancel pointer as is: the flag must live as long as the function.
FeedSource engineFeeds(const OptimiserInput& in, const std::atomic<bool>* cancel)
{
    std::vector<double> mhz;
    for (const ChainSample& s : optimiserSamples(in))
        mhz.push_back(s.kHz / 1000);
    const AntennaSettings antenna = in.antenna;
    return [antenna, mhz, cancel](
               qint32 branchCm) { return feedImpedances(antennaOf(branchCm / 100.0, antenna), mhz, {}, cancel); };
}

OptimiserResult optimise(const OptimiserInput& in, const FeedSource& feeds,
    const std::function<void(int, int)>& progress, const std::atomic<bool>* cancel, const FeedSource& converged,
    const FeedSource& direct)
{
    checkOptimiserInput(in);
    OptimiserResult result;
    std::map<qint32, std::vector<Design>> byBranch; // empty: impossible there
    std::vector<Design> best;
    std::vector<qint32> todo = coarseLengths(in.branchFromCm, in.branchToCm);
    // An upper estimate, lowered later as steps turn out unnecessary. With 25 coarse lengths and
    // both optional passes it is 25 + 18 + 5 + 20 = 68.
    int total = int(todo.size()) + RefineLevels * RefinedDesigns * 2 + (converged ? ConvergedDesigns : 0)
        + (direct ? MaxDesigns : 0);
    int done = 0;
    auto compute = [&](const std::vector<qint32>& lengths) {
        for (qint32 cm : lengths) {
            cancelled(cancel);
            // Also covers a length proposed twice in one level, from either side of two close
            // branches.
            if (byBranch.count(cm))
                continue;
            const std::vector<FeedPoint> zb = feeds(cm);
            // One impossible point rules out the branch, since a band cannot be judged with a hole
            // in it.
            const bool possible = std::all_of(zb.begin(), zb.end(), [](const FeedPoint& p) { return p.possible(); });
            byBranch[cm] = possible ? bestSections(in, cm, zb, MaxDesigns, cancel) : std::vector<Design> {};
            ++result.branchesComputed;
            result.branchesImpossible += !possible;
            if (progress)
                progress(++done, std::max(total, done));
        }
        // Rebuilt from every branch computed so far, so a refined length can push out a coarse
        // one. The map yields branches in ascending order, which settles ties.
        std::vector<Design> all;
        for (const auto& [cm, designs] : byBranch)
            all.insert(all.end(), designs.begin(), designs.end());
        best = distinctBest(std::move(all), MaxDesigns);
    };
    compute(todo);
    double step = CoarseStep;
    for (int level = 0; level < RefineLevels; ++level) {
        // The steps are 2 %, 1 % and 0.5 %: around 2000 cm, 1960 and 2040 first, then 10 cm either
        // side at the last level if 2000 is still among the best.
        step /= 2;
        std::vector<qint32> around;
        std::set<qint32> branches;
        for (const Design& d : best) {
            if (int(branches.size()) >= RefinedDesigns)
                break;
            // Several of the best designs may share a branch with other sections or Z0; it is
            // refined once and takes one of the RefinedDesigns places.
            if (!branches.insert(d.branchCm).second)
                continue;
            for (int side : { -1, 1 }) {
                const qint32 cm = qint32(std::lround(d.branchCm * (1 + side * step)));
                if (cm >= in.branchFromCm && cm <= in.branchToCm && !byBranch.count(cm))
                    around.push_back(cm);
            }
        }
        // Fewer than planned when the best share branches or meet the range's ends.
        total -= RefinedDesigns * 2 - int(around.size());
        compute(around);
    }
    if (converged) {
        // The best designs again at the converged reference, ranked on it.
        const size_t n = std::min(best.size(), size_t(ConvergedDesigns));
        std::vector<Design> checked;
        for (size_t i = 0; i < n; ++i) {
            cancelled(cancel);
            const Design& d = best[i];
            // The search's impedances are requested again because byBranch keeps designs, not
            // feedpoints.
            const std::vector<FeedPoint> zb = correctedFeeds(in, feeds(d.branchCm), converged(d.branchCm));
            if (progress)
                progress(++done, std::max(total, done));
            if (zb.empty())
                continue; // impossible at the reference: not listed
            // With the range closed to one length and one Z0, bestSections searches nothing: it
            // recomputes the figures of this very design from the corrected impedances.
            OptimiserInput one = in;
            one.sectionFromCm = one.sectionToCm = d.sectionCm;
            one.sectionZ0s = { d.z0 };
            for (Design c : bestSections(one, d.branchCm, zb, 1, cancel)) {
                c.converged = true;
                checked.push_back(c);
            }
        }
        // Only the checked designs are sorted; the others are appended behind them in their old
        // order, even when their figures look better.
        std::stable_sort(checked.begin(), checked.end(), betterDesign);
        checked.insert(checked.end(), best.begin() + std::ptrdiff_t(n), best.end());
        best = checked;
    }
    if (direct) {
        // The figures listed are those of the design computed alone.
        total -= MaxDesigns - int(best.size());
        // Marks where the unchecked designs begin. The loop overwrites elements in place without
        // inserting or removing any, so the iterator stays valid for the final sort.
        const auto unchecked = std::find_if(best.begin(), best.end(), [](const Design& d) { return !d.converged; });
        for (Design& d : best) {
            cancelled(cancel);
            d = directDesign(in, d, direct(d.branchCm));
            if (progress)
                progress(++done, std::max(total, done));
        }
        std::stable_sort(unchecked, best.end(), betterDesign);
    }
    result.designs = best;
    return result;
}
