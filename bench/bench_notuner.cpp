// SPDX-License-Identifier: GPL-3.0-or-later
// The doublet without a tuner: the chain of one design over eight whole bands
// once the feedpoint impedances are known, and the optimiser over branches of
// 10 to 25 m and sections of 3 to 25 m on five bands over average ground,
// from an empty engine cache and from a full one.
// Run: QT_QPA_PLATFORM=offscreen build/bench/bench_notuner

#include "bands/delivered_bands.h"
#include "nec/engine.h"
#include "notuner/feed_chain.h"
#include "notuner/optimiser.h"

#include <benchmark/benchmark.h>

namespace {

void BM_ChainEightWholeBands(benchmark::State& st)
{
    const BandRows bands = deliveredBands();
    std::array<bool, 9> selected {};
    for (int k = 1; k <= BandCount; ++k)
        selected[k] = true;
    FeedChain chain;
    chain.section = { 450, 0.9, 12.2, 0.55 };
    chain.coax = { 50, 0.66, 20, 2.0 };
    const std::vector<ChainSample> nec = necSamples(bands, selected, deliveredBandEdges(), true, 25);
    std::vector<FeedPoint> zb;
    for (const ChainSample& s : nec)
        zb.push_back({ s.kHz / 1000, { 80 + s.kHz / 100, (s.kHz - 15000) / 10 }, NAN, ResultStatus::Exact });
    for (auto _ : st) {
        const auto scan = scanSamples(nec, deliveredBandEdges(), bands, true, electricalLengthM(chain));
        benchmark::DoNotOptimize(chainBands(chainRows(chain, bands, nec, zb, scan)));
    }
}
BENCHMARK(BM_ChainEightWholeBands)->Unit(benchmark::kMillisecond);

OptimiserInput fiveBands()
{
    OptimiserInput in;
    in.Val_Freq = deliveredBands();
    for (int metres : { 40, 20, 17, 12, 10 })
        for (int k = 1; k <= BandCount; ++k)
            if (in.Val_Freq[k][BandMetres] == metres)
                in.selected[k] = true;
    in.sectionVf = 0.9;
    in.coax = { 50, 0.66, 20, 2.0 };
    in.branchFromCm = 1000;
    in.branchToCm = 2500;
    in.sectionFromCm = 300;
    in.sectionToCm = 2500;
    return in;
}

void BM_OptimiserEmptyCache(benchmark::State& st)
{
    const OptimiserInput in = fiveBands();
    for (auto _ : st) {
        clearEngineCache();
        benchmark::DoNotOptimize(optimise(in, engineFeeds(in, nullptr)));
    }
}
BENCHMARK(BM_OptimiserEmptyCache)->Unit(benchmark::kSecond)->Iterations(1)->UseRealTime();

void BM_OptimiserFullCache(benchmark::State& st)
{
    const OptimiserInput in = fiveBands();
    optimise(in, engineFeeds(in, nullptr));
    for (auto _ : st)
        benchmark::DoNotOptimize(optimise(in, engineFeeds(in, nullptr)));
}
BENCHMARK(BM_OptimiserFullCache)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace
