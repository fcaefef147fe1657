// SPDX-License-Identifier: GPL-3.0-or-later
// The best designs checked at the converged reference.
#include "optimiser.h"
#include "toolkit/language.h"

#include "nec/deck.h"
#include "nec/engine.h"
#include "toolkit/errors.h"

#include <algorithm>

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
    const AntennaSettings antenna = in.antenna;
    EngineOptions options;
    options.segmentsPerWavelength = ConvergedSegmentsPerWavelength;
    return [antenna, mhz, options, cancel](qint32 branchCm) {
        return feedImpedances(antennaOf(branchCm / 100.0, antenna), mhz, options, cancel);
    };
}

std::vector<FeedPoint> correctedFeeds(const OptimiserInput& in, const std::vector<FeedPoint>& coarse,
    const std::vector<FeedPoint>& fine)
{
    const std::vector<ChainSample> all = optimiserSamples(in), checked = convergedSamples(in);
    if (coarse.size() != all.size() || fine.size() != checked.size())
        throw QuorError(Quor::tr("Il manque des impédances de l'antenne."));
    for (const std::vector<FeedPoint>* v : { &coarse, &fine })
        if (!std::all_of(v->begin(), v->end(), [](const FeedPoint& p) { return p.possible(); }))
            return {};
    std::vector<FeedPoint> out = coarse;
    for (size_t i = 0; i < all.size(); ++i) {
        std::vector<std::pair<double, Complex>> shift;
        for (size_t k = 0, j = 0; k < all.size(); ++k) {
            if (all[k].between)
                continue;
            if (all[k].band == all[i].band)
                shift.push_back({ all[k].kHz, fine[j].z - coarse[k].z });
            ++j;
        }
        if (!shift.empty())
            out[i].z += feedBetween(shift, all[i].kHz);
    }
    return out;
}
