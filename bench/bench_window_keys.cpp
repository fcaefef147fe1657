// SPDX-License-Identifier: GPL-3.0-or-later
// Typing in the no-tuner window and in the impedance window's shape group:
// a key and everything it starts (the chain, NEC-2 for a new shape, the
// charts), until the window is idle; longest_freeze_ms is the longest the
// event loop was held, what a user typing the next key waits for. Free space,
// so that each NEC-2 run is short.
// Run: QT_QPA_PLATFORM=offscreen build/bench/bench_window_keys

#include "app/tform1.h"
#include "impedance/impedance_window.h"
#include "notuner/notuner_window.h"
#include "stationwindow/antenna_fields.h"
#include "stationwindow/station_window.h"

#include "bench_support.h"
#include "window_keys.h"

#include <QFile>
#include <benchmark/benchmark.h>

namespace {

void freeSpace()
{
    QFile f(QStringLiteral("Quor-antenne.ini"));
    f.open(QIODevice::WriteOnly);
    f.write("sol=libre\n");
}

// 0: the coax length (the chain alone); 1: the target SWR; 2: the lowest branch of the optimiser.
void BM_NoTunerWindowKey(benchmark::State& st)
{
    BandFileFolder folder;
    freeSpace();
    SilentBoxes boxes;
    TForm1 form(boxes);
    form.show();
    form.noTunerAction->trigger();
    NoTunerWindow& w = *form.noTunerWindow;
    auto busy = [&] { return w.busy() || w.savePending(); };
    settleWindow(busy);
    // Each key gives a value of its own: 2 and 20 m of coax, SWR 2 and 20, 1200 and 12000 cm.
    QLineEdit* fields[] = { w.coaxLengthEdit, w.targetEdit, w.branchFromEdit };
    const char* starts[] = { "2", "2", "1200" };
    typeInField(st, fields[st.range(0)], busy, QString::fromLatin1(starts[st.range(0)]));
}
BENCHMARK(BM_NoTunerWindowKey)->DenseRange(0, 2)->Iterations(5)->Unit(benchmark::kMillisecond)->UseRealTime();

// 0: the angle seen from above (170 and 175 degrees); 1: the tail (0 and
// 0.5 m); each key a new shape, a new NEC-2 run.
void BM_ShapeGroupKey(benchmark::State& st)
{
    BandFileFolder folder;
    freeSpace();
    SilentBoxes boxes;
    TForm1 form(boxes);
    form.show();
    form.impedancesAction->trigger();
    ImpedanceWindow& w = *form.impedanceWindow;
    // Typed in "Ma station", computed in the impedance window.
    form.stationAction->trigger();
    StationWindow& s = *form.stationWindow;
    auto busy = [&] { return w.busy() || s.savePending(); };
    settleWindow(busy);
    typeInField(st, st.range(0) == 0 ? s.antenna->planEdit : s.antenna->tailEdit, busy,
        st.range(0) == 0 ? QStringLiteral("17") : QStringLiteral("0."), Qt::Key_5);
}
BENCHMARK(BM_ShapeGroupKey)->DenseRange(0, 1)->Iterations(3)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace
