// SPDX-License-Identifier: GPL-3.0-or-later
// The best designs checked at the converged reference, and the listed ones
// computed again as the design alone is.
#include "optimiser.h"
#include "toolkit/language.h"

#include "nec/deck.h"
#include "nec/engine.h"
#include "toolkit/errors.h"

#include <algorithm>
#include <cmath>

// Recomputes the optimiser's designs from antenna impedances taken at a finer segmentation, or at
// the samples a lone design would use. The converged functions choose the frequencies and wrap the
// engine as a function of branch length; correctedFeeds then moves the coarse impedances by the
// interpolated difference between the two runs. The direct functions build one design's own
// samples, get its impedances and rebuild its band results through the feed chain. Impedances
// carry no frequency that is checked here, so each list must stay in the order of its samples.
std::vector<ChainSample> convergedSamples(const OptimiserInput& in)
{
    std::vector<ChainSample> out;
    for (const ChainSample& s : optimiserSamples(in))
        if (!s.between)
            out.push_back(s);
    return out;
}

FeedSource convergedEngineFeeds(const OptimiserInput& in, const std::atomic<bool>* cancel)
{
    std::vector<double> mhz;
    for (const ChainSample& s : convergedSamples(in))
        mhz.push_back(s.kHz / 1000);
    // The returned function holds copies of the antenna and the frequencies, so it may outlive in.
    // cancel is only a pointer, and its flag must live as long as the function.
    const AntennaSettings antenna = in.antenna;
    EngineOptions options;
    options.segmentsPerWavelength = ConvergedSegmentsPerWavelength;
    return [antenna, mhz, options, cancel](
               qint32 branchCm) { return feedImpedances(antennaOf(branchCm / 100.0, antenna), mhz, options, cancel); };
}

std::vector<FeedPoint> correctedFeeds(
    const OptimiserInput& in, const std::vector<FeedPoint>& coarse, const std::vector<FeedPoint>& fine)
{
    const std::vector<ChainSample> all = optimiserSamples(in), checked = convergedSamples(in);
    if (coarse.size() != all.size() || fine.size() != checked.size())
        throw QuorError(Quor::tr("Il manque des impédances de l'antenne."));
    // One impossible point in either run gives an empty list, not an exception: no shift can be
    // trusted across it.
    for (const std::vector<FeedPoint>* v : { &coarse, &fine })
        if (!std::all_of(v->begin(), v->end(), [](const FeedPoint& p) { return p.possible(); }))
            return {};
    std::vector<FeedPoint> out = coarse;
    for (size_t i = 0; i < all.size(); ++i) {
        std::vector<std::pair<double, Complex>> shift;
        // k walks every sample while j counts only the checked ones, so fine[j] and coarse[k] are
        // the same frequency.
        for (size_t k = 0, j = 0; k < all.size(); ++k) {
            if (all[k].between)
                continue;
            if (all[k].band == all[i].band)
                shift.push_back({ all[k].kHz, fine[j].z - coarse[k].z });
            ++j;
        }
        // With coarse 100 and fine 104 ohms at a band's only checked point, the shift there is +4.
        // A band with no checked point keeps its coarse values.
        if (!shift.empty())
            out[i].z += feedBetween(shift, all[i].kHz);
    }
    return out;
}

std::vector<ChainSample> directSamples(const OptimiserInput& in, qint32 branchCm)
{
    return necSamples(in.Val_Freq, in.selected, in.edges, true, branchCm / 100.0);
}

FeedSource directEngineFeeds(const OptimiserInput& in, const std::atomic<bool>* cancel)
{
    const OptimiserInput copy = in;
    return [copy, cancel](qint32 branchCm) {
        std::vector<double> mhz;
        for (const ChainSample& s : directSamples(copy, branchCm))
            mhz.push_back(s.kHz / 1000);
        return feedImpedances(antennaOf(branchCm / 100.0, copy.antenna), mhz, {}, cancel);
    };
}

Design directDesign(const OptimiserInput& in, const Design& d, const std::vector<FeedPoint>& zb)
{
    const FeedChain chain = designChain(in, d.sectionCm, d.z0);
    const std::vector<ChainSample> nec = directSamples(in, d.branchCm);
    const std::vector<ChainRow> rows = chainRows(
        chain, in.Val_Freq, nec, zb, scanSamples(nec, in.edges, in.Val_Freq, true, electricalLengthM(chain)));
    Design out = d;
    // out starts as a copy of d, so the old totals must be cleared before the bands are added up.
    out.bandsOk = 0;
    out.worstSwr = 0;
    out.bandSwr.clear();
    const std::vector<ChainBand> bands = chainBands(rows);
    out.bandsTotal = int(bands.size());
    for (const ChainBand& b : bands) {
        // A band with any impossible row counts as infinitely bad, which makes the design's worst
        // SWR infinite too.
        const double worst = b.impossible > 0 ? HUGE_VAL : b.worstSwr;
        out.bandSwr.push_back({ b.metres, worst });
        out.bandsOk += b.meetsTarget(in.targetSwr);
        out.worstSwr = std::max(out.worstSwr, worst);
    }
    return out;
}
