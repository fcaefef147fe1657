// SPDX-License-Identifier: GPL-3.0-or-later
// The tuner: the lowest-loss T setting for one load at one frequency, over
// loads from a few ohms to a few kilo-ohms.
// Run: QT_QPA_PLATFORM=offscreen build/bench/bench_tuner

#include "tuner/tuner.h"

#include <benchmark/benchmark.h>

namespace {

void BM_LowestLossT(benchmark::State& st)
{
    const TunerParts parts = tunerPreset(QStringLiteral("t"))->parts;
    const std::complex<double> loads[] = { { 5, -40 }, { 60, 300 }, { 400, 100 }, { 2500, -1200 } };
    size_t i = 0;
    for (auto _ : st)
        benchmark::DoNotOptimize(matchLoad(loads[i++ % 4], 3.7, parts));
}
BENCHMARK(BM_LowestLossT)->Unit(benchmark::kMicrosecond);

void BM_LNetwork(benchmark::State& st)
{
    const TunerParts parts = tunerPreset(QStringLiteral("l"))->parts;
    for (auto _ : st)
        benchmark::DoNotOptimize(matchLoad({ 400, 100 }, 3.7, parts));
}
BENCHMARK(BM_LNetwork)->Unit(benchmark::kMicrosecond);

} // namespace
