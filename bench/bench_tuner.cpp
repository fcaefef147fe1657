// SPDX-License-Identifier: GPL-3.0-or-later
// The tuner: the lowest-loss T setting for one load at one frequency, over
// loads from a few ohms to a few kilo-ohms.
// Run: QT_QPA_PLATFORM=offscreen build/bench/bench_tuner

#include "app/tform1.h"
#include "bands/delivered_bands.h"
#include "tunerwindow/tuner_window.h"
#include "budget/budget_bars_view.h"
#include "budget/budget_window.h"
#include "stationwindow/chain_editor.h"
#include "tuner/tuner.h"
#include "station/tuner_table.h"

#include "bench_support.h"
#include "window_keys.h"

#include <QCheckBox>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QTest>
#include <QtConcurrent/QtConcurrentMap>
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

// The window's chart: 2501 line lengths x 8 bands x 3 points, the bands
// shared over the machine's cores as the window does.
void BM_LossAgainstLengthChart(benchmark::State& st)
{
    const Line line { 450, 0.92, 18, 0.55 };
    TunerSetup setup;
    // The manual T, and the automatic L that takes the closest setting within SWR 1.5.
    setup.parts = tunerPreset(QLatin1String(st.range(0) == 0 ? "t" : "l"))->parts;
    const double mhz[] = { 3.5, 3.65, 3.8, 7.0, 7.1, 7.2, 10.1, 10.12, 10.15, 14.0, 14.15, 14.35, 18.068, 18.1, 18.168,
        21.0, 21.2, 21.45, 24.89, 24.94, 24.99, 28.0, 28.5, 29.7 };
    const std::complex<double> zb[] = { { 60, 80 }, { 2500, -1500 }, { 90, -300 }, { 3000, 100 }, { 130, 15 },
        { 2800, 900 }, { 125, -160 }, { 2500, 700 } };
    std::vector<std::vector<FeedAt>> bands;
    for (int b = 0; b < 8; ++b) {
        bands.emplace_back();
        for (int k = 0; k < 3; ++k)
            bands.back().push_back({ zb[b], mhz[3 * b + k] });
    }
    for (auto _ : st)
        benchmark::DoNotOptimize(QtConcurrent::blockingMapped<std::vector<std::vector<double>>>(
            bands, [&](const std::vector<FeedAt>& pts) { return worstLossSweep(line, pts, setup, 5, 0.01, 2501); }));
}
BENCHMARK(BM_LossAgainstLengthChart)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->UseRealTime();

// A key typed in a field of the tuner window and everything it starts,
// until the window is idle; longest_freeze_ms is the longest the event loop
// was held meanwhile, what a user typing the next key would wait for.
void BM_TunerWindowKey(benchmark::State& st)
{
    BandFileFolder folder;
    SilentBoxes boxes;
    {
        TForm1 form(boxes);
        form.show();
        form.tunerAction->trigger();
        TunerWindow& w = *form.tunerWindow;
        // Idle with its table shown (NEC-2 starts a moment after the window opens).
        auto busy = [&] { return w.busy() || w.savePending(); };
        settleWindow([&] { return busy() || w.rows().empty(); });
        // The capacitors' rating changes no curve of the chart; C max changes them all.
        typeInField(st, st.range(0) == 0 ? w.ratingEdit : w.cMaxEdit, busy);
    }
}
BENCHMARK(BM_TunerWindowKey)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->UseRealTime();

// A key in a chain field of the power budget window (the coax's length of
// the second station, compared with the first): the ledger and its bars and
// table redrawn from NEC-2's results at hand; longest_freeze_ms is that redraw.
void BM_BudgetWindowChainField(benchmark::State& st)
{
    BandFileFolder folder;
    SilentBoxes boxes;
    {
        TForm1 form(boxes);
        form.show();
        form.budgetAction->trigger();
        BudgetWindow& w = *form.budgetWindow;
        w.compareBox->setChecked(true);
        auto busy = [&] { return w.busy(); };
        settleWindow([&] { return busy() || w.rows().empty(); });
        typeInField(st, w.second->coaxLengthEdit, busy, QStringLiteral("2"));
    }
}
BENCHMARK(BM_BudgetWindowChainField)->Unit(benchmark::kMillisecond)->UseRealTime();

// A digit typed in the budget's power and removed (100, 1000, 100 W): the
// time from the key until the rows and the bars hold the new figures and the
// window has painted them (key_to_figures_ms, the slowest key), and the
// longest freeze. 0: one station; 1: two compared.
void BM_BudgetWindowPowerKey(benchmark::State& st)
{
    BandFileFolder folder;
    SilentBoxes boxes;
    TForm1 form(boxes);
    form.show();
    form.budgetAction->trigger();
    BudgetWindow& w = *form.budgetWindow;
    auto busy = [&] { return w.busy(); };
    w.compareBox->setChecked(st.range(0) == 1);
    QLineEdit* field = w.first->powerEdit;
    field->selectAll();
    QTest::keyClicks(field, QStringLiteral("100"));
    settleWindow([&] { return busy() || w.rows().empty(); });
    field->setFocus();
    field->end(false);
    auto shows = [&](double watts) {
        return !w.rows().empty() && w.rows()[0].at.powerW == watts && !w.bars->shownBars().empty()
            && w.bars->shownBars()[0].at.powerW == watts;
    };
    double slowest = 0, longest = 0;
    for (auto _ : st) {
        for (const Qt::Key key : { Qt::Key_0, Qt::Key_Backspace }) {
            const double watts = key == Qt::Key_0 ? 1000 : 100;
            QElapsedTimer sinceKey, held;
            sinceKey.start();
            held.start();
            QTest::keyClick(field, key);
            longest = std::max(longest, held.nsecsElapsed() / 1e6);
            while (!shows(watts) && sinceKey.elapsed() < 60000) {
                held.restart();
                QCoreApplication::processEvents(QEventLoop::AllEvents, 1);
                longest = std::max(longest, held.nsecsElapsed() / 1e6);
            }
            held.restart();
            QCoreApplication::processEvents(); // the paint of the new figures
            longest = std::max(longest, held.nsecsElapsed() / 1e6);
            slowest = std::max(slowest, sinceKey.nsecsElapsed() / 1e6);
            do {
                held.restart();
                QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
                longest = std::max(longest, held.nsecsElapsed() / 1e6);
            } while (busy());
        }
    }
    st.counters["key_to_figures_ms"] = slowest;
    st.counters["longest_freeze_ms"] = longest;
}
BENCHMARK(BM_BudgetWindowPowerKey)->DenseRange(0, 1)->Iterations(5)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace
