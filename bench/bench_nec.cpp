// SPDX-License-Identifier: GPL-3.0-or-later
// NEC-2 through the engine (Sommerfeld ground and free space), the line-only
// recompute of the length chart, the impedance window following a drag of C,
// and how long the window's event loop is ever held during a NEC-2 run.

#include "app/application.h"
#include "app/tform1.h"
#include "bands/delivered_bands.h"
#include "bench_support.h"
#include "finder/line_finder.h"
#include "impedance/branch_grid.h"
#include "impedance/impedance_table.h"
#include "impedance/impedance_window.h"
#include "measure/line_fit.h"
#include "measure/measure_window.h"
#include "nec/engine.h"
#include "paths/path_gain.h"
#include "paths/regions.h"
#include "station/ledger.h"
#include "stationwindow/antenna_fields.h"
#include "stationwindow/station_window.h"
#include "toolkit/message_boxes.h"
#include "tunerwindow/tuner_window.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QThread>
#include <QTimer>
#include <benchmark/benchmark.h>
#include <cmath>

namespace {

// The default antenna and all eight delivered bands: 8 x 3 frequencies.
ImpedanceModel defaultModel(GroundKind ground)
{
    ImpedanceSetup s;
    s.inputs = { QStringLiteral("2060"), QStringLiteral("1800"), QStringLiteral("0.97"), QStringLiteral("0.92") };
    s.settings.ground.kind = ground;
    s.Val_Freq = deliveredBands();
    for (int k = 1; k <= BandCount; ++k)
        s.selected[k] = true;
    return impedanceModel(s);
}

void engine(benchmark::State& st, GroundKind ground)
{
    const ImpedanceModel m = defaultModel(ground);
    const std::vector<double> f = samplesMHz(m);
    for (auto _ : st) {
        clearEngineCache();
        benchmark::DoNotOptimize(feedImpedances(m.antenna, f));
    }
    st.counters["frequencies"] = double(f.size());
}

void BM_NecSommerfeld(benchmark::State& st) { engine(st, GroundKind::Real); }
BENCHMARK(BM_NecSommerfeld)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(5);

void BM_NecFreeSpace(benchmark::State& st) { engine(st, GroundKind::FreeSpace); }
BENCHMARK(BM_NecFreeSpace)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(10);

// A second start of the program on the same antenna over Sommerfeld ground:
// the memory cache empty, the results read from the disk (0: cold, nothing
// kept; 1: warm).
void BM_SecondStartFromDisk(benchmark::State& st)
{
    const ImpedanceModel m = defaultModel(GroundKind::Real);
    const std::vector<double> f = samplesMHz(m);
    clearEngineCache();
    feedImpedances(m.antenna, f);
    for (auto _ : st) {
        if (st.range(0) == 0)
            clearEngineCache();
        else
            clearEngineMemoryCache();
        benchmark::DoNotOptimize(feedImpedances(m.antenna, f));
    }
    st.counters["frequencies"] = double(f.size());
}
BENCHMARK(BM_SecondStartFromDisk)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(3);

// 8 bands at their reference frequency, 2-degree grid over one quadrant.
void BM_PatternsSommerfeld2Degrees(benchmark::State& st)
{
    const ImpedanceModel m = defaultModel(GroundKind::Real);
    std::vector<double> f;
    for (const BandSample& s : m.samples)
        if (s.point == BandPoint::Reference)
            f.push_back(s.kHz / 1000);
    for (auto _ : st) {
        clearEngineCache();
        benchmark::DoNotOptimize(radiationPatterns(m.antenna, f, 2));
    }
}
BENCHMARK(BM_PatternsSommerfeld2Degrees)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(5);

// The paths' table for the same 8 bands and 5 targets, beside the patterns
// above: cold (0, nothing kept: the patterns' own runs and the table) and
// warm (1, the results read back from the disk as at a second start).
void BM_PathTable8Bands5Targets(benchmark::State& st)
{
    const ImpedanceModel m = defaultModel(GroundKind::Real);
    std::vector<double> f;
    std::vector<qint32> metres;
    for (const BandSample& s : m.samples)
        if (s.point == BandPoint::Reference) {
            f.push_back(s.kHz / 1000);
            metres.push_back(qint32(std::lround(299792.458 / s.kHz)));
        }
    std::vector<PathTarget> targets;
    for (const char* key : { "usa-est", "japon", "bresil", "afrique-sud", "australie-est" })
        targets.push_back({ QString::fromLatin1(key), regionOfKey(QString::fromLatin1(key))->centre() });
    PathInputs in;
    in.station = placeOf(QStringLiteral("JN18du"));
    in.orientationDeg = 90;
    clearEngineCache();
    radiationPatterns(m.antenna, f, 2);
    for (auto _ : st) {
        if (st.range(0) == 0)
            clearEngineCache();
        else
            clearEngineMemoryCache();
        const std::vector<PatternGrid> grids = radiationPatterns(m.antenna, f, 2);
        std::vector<BandGrid> bands;
        for (size_t i = 0; i < grids.size(); ++i)
            bands.push_back({ metres[i], grids[i] });
        benchmark::DoNotOptimize(pathBands(in, targets, bands));
    }
    st.counters["bands"] = double(f.size());
}
BENCHMARK(BM_PathTable8Bands5Targets)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(3);

// The power budget of 8 bands x 3 points over average ground, cold: the
// patterns with their average gain and power budget, then the ledger.
void BM_LedgerCold(benchmark::State& st)
{
    const ImpedanceModel m = defaultModel(GroundKind::Real);
    std::array<bool, 9> all {};
    all.fill(true);
    const std::vector<ChainSample> samples
        = necSamples(m.Val_Freq, all, deliveredBandEdges(), false, m.antenna.branchM);
    StationChain chain;
    chain.ladder = m.line;
    for (auto _ : st) {
        clearEngineCache();
        benchmark::DoNotOptimize(
            ledgerRows(chain, m.Val_Freq, GroundKind::Real, samples, ledgerPatterns(m.antenna, samples)));
    }
    st.counters["points"] = double(samples.size());
}
BENCHMARK(BM_LedgerCold)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(5);

void BM_LineOnly2501Lengths24Frequencies(benchmark::State& st)
{
    const ImpedanceModel m = defaultModel(GroundKind::Real);
    const auto zb = possibleImpedances(feedImpedances(m.antenna, samplesMHz(m)));
    for (auto _ : st) {
        for (size_t i = 0; i < zb.size(); ++i)
            benchmark::DoNotOptimize(lengthSweep(m.line, zb[i], m.samples[i].kHz / 1000, 5, 0.01, 2501));
    }
}
BENCHMARK(BM_LineOnly2501Lengths24Frequencies)->Unit(benchmark::kMillisecond);

// A 10,001-point sweep from 1 to 30 MHz as an analyser saves it (S, MA).
QByteArray sweepFile10001()
{
    Sweep s;
    for (int i = 0; i <= 10000; ++i) {
        const double hz = 1e6 + i * 2.9e3;
        s.points.push_back({ hz, Complex(50 + 3000 * std::sin(hz / 3e6), 800 * std::cos(hz / 2e6)) });
    }
    TouchstoneForm form;
    form.format = TouchstoneFormat::MA;
    return writeTouchstone(s, form);
}

void BM_ReadTouchstone10001(benchmark::State& st)
{
    const QByteArray file = sweepFile10001();
    for (auto _ : st)
        benchmark::DoNotOptimize(readTouchstone(file));
}
BENCHMARK(BM_ReadTouchstone10001)->Unit(benchmark::kMillisecond);

// Every point of the sweep carried back to the feed point through 18 m of line.
void BM_DeEmbed10001(benchmark::State& st)
{
    const Sweep s = readTouchstone(sweepFile10001());
    const Line line;
    std::vector<Complex> atB(s.points.size());
    for (auto _ : st) {
        for (size_t i = 0; i < s.points.size(); ++i)
            atB[i] = atFeedPoint(line, s.points[i].z, s.points[i].hz / 1e6);
        benchmark::DoNotOptimize(atB.data());
    }
}
BENCHMARK(BM_DeEmbed10001)->Unit(benchmark::kMillisecond);

// The measurement window redrawing a 10,001-point sweep measured at C: every
// point carried back to the feed point, the Smith chart and the six curves
// (the model known already). Switching the curve from R to X and back.
void BM_MeasureWindowShows10001Points(benchmark::State& st)
{
    QTemporaryDir dir;
    const QString old = QDir::currentPath();
    QDir::setCurrent(dir.path());
    QFile sweep(QStringLiteral("sweep.s1p"));
    sweep.open(QIODevice::WriteOnly);
    sweep.write(sweepFile10001());
    sweep.close();
    SilentBoxes boxes;
    {
        ImpedanceSetup setup;
        setup.Val_Freq = deliveredBands();
        for (int k = 1; k <= BandCount; ++k)
            setup.selected[k] = true;
        MeasureWindow w(nullptr, boxes, [setup] { return setup; }, {});
        w.show();
        w.openSweep(sweep.fileName());
        while (w.busy()) {
            QCoreApplication::processEvents();
            QThread::msleep(1);
        }
        int which = 0;
        for (auto _ : st) {
            w.pointBox->setCurrentIndex(which = 1 - which); // B then C: every point again
            QCoreApplication::processEvents();
        }
    }
    QDir::setCurrent(old);
}
BENCHMARK(BM_MeasureWindowShows10001Points)->Unit(benchmark::kMillisecond)->UseRealTime();

FinderInput finderInput(FinderModel model, qint32 to)
{
    FinderInput in;
    in.branch = QStringLiteral("2060");
    in.K_Dip = 0.97;
    in.K_Ech = 0.92;
    in.Val_Freq = deliveredBands();
    for (int k = 1; k <= BandCount; ++k)
        in.Tab_Freq[k] = true;
    in.model = model;
    in.from = 1;
    in.to = to;
    return in;
}

void BM_FinderIdeal100000cm(benchmark::State& st)
{
    const FinderInput in = finderInput(FinderModel::Ideal, 100000);
    for (auto _ : st)
        benchmark::DoNotOptimize(findLineLengths(in));
}
BENCHMARK(BM_FinderIdeal100000cm)->Unit(benchmark::kMillisecond);

// The tuner criterion of the finder over 1-20000 cm, whole bands, all eight
// bands, the feedpoint impedances known.
void BM_FinderTuner20000cmWholeBands(benchmark::State& st)
{
    FinderInput in = finderInput(FinderModel::Tuner, 20000);
    in.wholeBand = true;
    const ImpedanceModel m = defaultModel(GroundKind::Real);
    std::vector<double> mhz;
    for (double f : necFrequenciesKHz(in))
        mhz.push_back(f / 1000);
    const auto zb = possibleImpedances(feedImpedances(m.antenna, mhz));
    for (size_t i = 0; i < zb.size(); ++i)
        in.feeds.emplace_back(mhz[i] * 1000, zb[i]);
    in.tuner.parts = tunerPreset(QStringLiteral("t"))->parts;
    for (auto _ : st)
        benchmark::DoNotOptimize(findLineLengths(in));
}
BENCHMARK(BM_FinderTuner20000cmWholeBands)->Unit(benchmark::kMillisecond);

// 8 bands x 5 frequencies: the reference and four more per band, with the
// feedpoint impedances already known.
void BM_FinderNec20000cm(benchmark::State& st)
{
    FinderInput in = finderInput(FinderModel::Nec, 20000);
    const ImpedanceModel m = defaultModel(GroundKind::Real);
    const auto zb = possibleImpedances(feedImpedances(m.antenna, samplesMHz(m)));
    for (size_t i = 0; i < zb.size(); ++i)
        in.feeds.emplace_back(m.samples[i].kHz, zb[i]);
    std::sort(in.feeds.begin(), in.feeds.end(), [](auto& a, auto& b) { return a.first < b.first; });
    in.wholeBand = true;
    in.to = 20000;
    // Five frequencies a band: the scan's own count for 20000 cm would be more.
    int perBand = 0;
    for (auto _ : st) {
        const FinderResult r = findLineLengths(in);
        perBand = r.frequenciesPerBand;
        benchmark::DoNotOptimize(r);
    }
    st.counters["frequencies_per_band"] = perBand;
}
BENCHMARK(BM_FinderNec20000cm)->Unit(benchmark::kMillisecond);

struct OpenWindow {
    QTemporaryDir dir;
    QString old = QDir::currentPath();
    SilentBoxes boxes;
    std::unique_ptr<TForm1> form;
    OpenWindow()
    {
        QDir::setCurrent(dir.path());
        QFile f(QStringLiteral("Quor.ini"));
        f.open(QIODevice::WriteOnly);
        f.write(deliveredBandFile());
        f.close();
        form = std::make_unique<TForm1>(boxes);
        form->show();
        QCoreApplication::processEvents();
        form->impedancesAction->trigger();
        waitIdle();
    }
    ~OpenWindow()
    {
        form.reset();
        QDir::setCurrent(old);
    }
    void waitIdle()
    {
        while (form->impedanceWindow->busy() || (form->stationWindow && form->stationWindow->savePending())) {
            QCoreApplication::processEvents();
            QThread::msleep(1);
        }
    }
};

// What a pointer move over the plot in B <---> C mode sets off: a new line
// length in the result box, then the queued update of the table and charts.
void BM_WindowFollowsADragOfC(benchmark::State& st)
{
    OpenWindow w;
    w.form->state.Move = true; // as B <---> C does
    w.form->state.BC = true;
    int length = 1500;
    for (auto _ : st) {
        w.form->EchPhysique->setText(QString::number(length++));
        QCoreApplication::processEvents();
    }
    w.form->state.Move = false;
}
BENCHMARK(BM_WindowFollowsADragOfC)->Unit(benchmark::kMillisecond);

// Entering A <---> B with the eight bands: the impedances of eleven branch
// lengths around 2060 cm (2 % apart), 24 frequencies each, over average
// ground. "first_usable_s": until the window first shows interpolated values.
void BM_BranchGridReady(benchmark::State& st)
{
    double firstUsable = 0;
    for (auto _ : st) {
        st.PauseTiming();
        clearEngineCache();
        OpenWindow w;
        clearEngineCache();
        st.ResumeTiming();
        w.form->B_Lancer->click();
        QElapsedTimer clock;
        clock.start();
        w.form->ClicAB->click();
        ImpedanceWindow* iw = w.form->impedanceWindow;
        bool seen = false;
        while (iw->busy() || iw->gridLengths() < 2 * GridHalfWidth + 1) {
            QCoreApplication::processEvents();
            if (!seen && iw->showsInterpolated()) {
                seen = true;
                firstUsable = clock.elapsed() / 1000.0;
            }
            QThread::msleep(1);
        }
        st.PauseTiming();
        w.form->state.Move = false;
        st.ResumeTiming();
    }
    st.counters["first_usable_s"] = firstUsable;
}
BENCHMARK(BM_BranchGridReady)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(2);

// One pointer move in A <---> B once the grid is there: a new branch length
// in the result box, then the queued update read from the grid.
void BM_WindowFollowsADragOfB(benchmark::State& st)
{
    OpenWindow w;
    w.form->B_Lancer->click();
    w.form->ClicAB->click();
    ImpedanceWindow* iw = w.form->impedanceWindow;
    while (iw->busy() || iw->gridLengths() < 2 * GridHalfWidth + 1) {
        QCoreApplication::processEvents();
        QThread::msleep(1);
    }
    int length = 1900;
    for (auto _ : st) {
        w.form->DipPhysique->setText(QString::number(length));
        length = length >= 2220 ? 1900 : length + 3;
        QCoreApplication::processEvents();
    }
    if (!iw->showsInterpolated())
        st.SkipWithError("the window did not read the grid");
    w.form->state.Move = false;
}
BENCHMARK(BM_WindowFollowsADragOfB)->Unit(benchmark::kMillisecond);

// The same with the tuner window open beside it: its table follows each move
// (the impedances are known; the loss chart does not depend on the length).
void BM_TunerWindowFollowsADragOfC(benchmark::State& st)
{
    OpenWindow w;
    w.form->impedanceWindow->close();
    w.form->tunerAction->trigger();
    while (w.form->tunerWindow->busy()) {
        QCoreApplication::processEvents();
        QThread::msleep(1);
    }
    w.form->state.Move = true;
    w.form->state.BC = true;
    int length = 1500;
    for (auto _ : st) {
        w.form->EchPhysique->setText(QString::number(length++));
        QCoreApplication::processEvents();
    }
    w.form->state.Move = false;
}
BENCHMARK(BM_TunerWindowFollowsADragOfC)->Unit(benchmark::kMillisecond);

// The longest time the event loop waits between two ticks of a 1 ms timer
// while the window has NEC-2 compute 24 frequencies over Sommerfeld ground.
void BM_EventLoopDuringNecRun(benchmark::State& st)
{
    OpenWindow w;
    // The height is typed in "Ma station"; the impedance window computes it.
    w.form->stationAction->trigger();
    double worst = 0;
    int height = 10;
    for (auto _ : st) {
        clearEngineCache();
        QElapsedTimer gap;
        gap.start();
        double longest = 0;
        QTimer tick;
        tick.setInterval(1);
        QObject::connect(&tick, &QTimer::timeout, [&] {
            longest = std::max(longest, double(gap.nsecsElapsed()) / 1e6);
            gap.restart();
        });
        tick.start();
        w.form->stationWindow->antenna->heightEdit->setText(QString::number(++height));
        w.waitIdle();
        tick.stop();
        worst = std::max(worst, longest);
    }
    st.counters["longest_wait_ms"] = worst;
}
BENCHMARK(BM_EventLoopDuringNecRun)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(3);

} // namespace
