// SPDX-License-Identifier: GPL-3.0-or-later
// The common-mode table of the default station at the eight band references:
// cold (NEC-2 for the station's port matrices and the antenna alone, nothing
// kept), read back from the disk as a second run would, and a change of
// choke, output or target computed again from the matrices alone; beside
// them, the same eight points as an independent deck written by hand gives
// them, one NEC-2 run per point and choke.

#include "bands/delivered_bands.h"
#include "commonmode/common_mode_rows.h"
#include "impedance/impedance_table.h"
#include "nec/engine.h"

#include "station_hand_deck.h"

#include <benchmark/benchmark.h>

namespace {

// The default station, its eight band references.
CommonModeInput referenceInput()
{
    ImpedanceSetup s;
    s.inputs = { QStringLiteral("2060"), QStringLiteral("1800"), QStringLiteral("0.97"), QStringLiteral("0.92") };
    s.Val_Freq = deliveredBands();
    s.selected[1] = true;
    const ImpedanceModel m = impedanceModel(s);
    CommonModeInput in;
    in.antenna = m.antenna;
    in.line = m.line;
    for (int k = 1; k <= BandCount; ++k)
        in.samples.push_back({ k, BandPoint::Reference, false, double(s.Val_Freq[k][BandFrequency]) });
    return in;
}

void BM_CommonModeCold(benchmark::State& st)
{
    const CommonModeInput in = referenceInput();
    for (auto _ : st) {
        clearEngineCache();
        benchmark::DoNotOptimize(commonModeTable(in, deliveredBands()));
    }
    st.counters["frequencies"] = double(in.samples.size());
}
BENCHMARK(BM_CommonModeCold)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(3);

void BM_CommonModeFromDisk(benchmark::State& st)
{
    const CommonModeInput in = referenceInput();
    commonModeTable(in, deliveredBands());
    for (auto _ : st) {
        clearEngineMemoryCache(); // as a new process would start
        benchmark::DoNotOptimize(commonModeTable(in, deliveredBands()));
    }
}
BENCHMARK(BM_CommonModeFromDisk)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(10);

// The matrices and feed points at hand, as a window keeps them: each
// iteration another choke, output and target.
void BM_CommonModeCircuitOnly(benchmark::State& st)
{
    CommonModeInput in = referenceInput();
    const std::vector<double> f = samplesMHz(in.samples);
    const std::vector<PortMatrix> matrices = stationPortMatrices(in.antenna, in.line, in.settings, f);
    const std::vector<FeedPoint> feeds = feedImpedances(in.antenna, f);
    int n = 0;
    for (auto _ : st) {
        ++n;
        in.choke.ohms = Complex(100.0 * (n % 50), 10.0 * (n % 7));
        in.settings.output = n % 2 ? TunerOutput::Asymmetric : TunerOutput::Symmetric;
        in.targetDb = -15 - n % 20;
        benchmark::DoNotOptimize(commonModeRows(in, deliveredBands(), matrices, feeds));
    }
}
BENCHMARK(BM_CommonModeCircuitOnly)->Unit(benchmark::kMillisecond)->UseRealTime();

// The yardstick: the default station written card by card, its choke as a
// load, run once per band reference.
void BM_IndependentDeckEightRuns(benchmark::State& st)
{
    const BandRows bands = deliveredBands();
    for (auto _ : st)
        for (int k = 1; k <= BandCount; ++k) {
            HandStation h;
            h.mhz = bands[k][BandFrequency] / 1000.0;
            h.azimuthDeg = 0;
            benchmark::DoNotOptimize(handStationCurrents(h));
        }
}
BENCHMARK(BM_IndependentDeckEightRuns)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(3);

} // namespace
