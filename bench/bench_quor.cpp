// SPDX-License-Identifier: GPL-3.0-or-later
// Benchmarks: the whole drawing of a run (frame and eight bands, both passes)
// at several line lengths, against the per-centimetre reference where it
// finishes in reasonable time; and the window's start-up to its first show.
// Run: QT_QPA_PLATFORM=offscreen build/bench/bench_quor

#include "app/application.h"
#include "app/tform1.h"
#include "bands/delivered_bands.h"
#include "plot/curves.h"
#include "plot/frame.h"
#include "toolkit/canvas.h"
#include "bench_support.h"
#include "toolkit/message_boxes.h"
#ifdef QUOR_WITH_REFERENCE
#include "reference_drawing.h"
#endif

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

namespace {

// Splits a total line length in centimetres into 52 % Dip_Elec and the rest Ech_Elec, with all
// eight bands selected. The remainder is taken by subtraction, so rounding loses nothing: 4081
// gives 2122 and 1959, which add up to 4081 again.
CalcState runState(qint64 ligne)
{
    CalcState s;
    s.Val_Freq = deliveredBands();
    for (int k = 1; k <= BandCount; ++k)
        s.Tab_Freq[k] = true;
    s.Amplitude = 2.37;
    s.PosY0 = 2;
    s.Lim_Bas = 0.8;
    s.Lim_Moy = 0.6;
    s.Lim_Haut = 1;
    // The product is formed in 64 bits: 2147483647 * 52 would overflow a qint32, while the
    // quotient fits one.
    s.Dip_Elec = qint32(ligne * 52 / 100);
    s.Ech_Elec = qint32(ligne - s.Dip_Elec);
    s.Ligne = s.Dip_Elec + s.Ech_Elec;
    // The same size as the image in drawRun; change both together.
    setCoordinates(s, 784, 337);
    return s;
}

// Times one frame plus one call of draw per iteration, so both drawings go through the same loop.
// State, image and canvas are built once, outside the timing, and reused.
template <class Draw>
void drawRun(benchmark::State& st, Draw draw)
{
    CalcState s = runState(st.range(0));
    QImage img(784, 337, QImage::Format_RGB32);
    Canvas cnv(&img);
    for (auto _ : st) {
        prepareFrame(cnv, s, Tuning{});
        draw(cnv, s, Tuning{}, [] {});
        benchmark::DoNotOptimize(img.bits());
    }
    st.counters["Ligne"] = double(s.Ligne);
}

void BM_Drawing(benchmark::State& st)
{
    drawRun(st, drawCurves);
}
// The last length is the largest a qint32 holds.
BENCHMARK(BM_Drawing)->Arg(4081)->Arg(100000)->Arg(1000000)->Arg(10000000)->Arg(2147483647)->Unit(benchmark::kMillisecond);

#ifdef QUOR_WITH_REFERENCE
void BM_ReferenceDrawing(benchmark::State& st)
{
    drawRun(st, drawCurvesPerCentimetre);
}
BENCHMARK(BM_ReferenceDrawing)->Arg(4081)->Arg(100000)->Arg(1000000)->Arg(10000000)->Unit(benchmark::kMillisecond)->Iterations(3);
#endif

void BM_StartUpToFirstShow(benchmark::State& st)
{
    BandFileFolder folder;
    SilentBoxes boxes;
    for (auto _ : st) {
        // Built and destroyed within the iteration, so the timing includes tearing the window
        // down.
        TForm1 form(boxes);
        form.show();
        QCoreApplication::processEvents();
        benchmark::DoNotOptimize(form.state.Val_Freq[1][BandFrequency]);
    }
}
BENCHMARK(BM_StartUpToFirstShow)->Unit(benchmark::kMillisecond);

} // namespace
