// SPDX-License-Identifier: GPL-3.0-or-later
// The analyser read from the stand-in device on a pseudo-terminal, a point
// each 5 ms: 401 points are 2.005 s of the device's own time, which the
// reading should take no more than 1.1 times; and the measurement window's
// event loop while it reads, never held more than 50 ms.
// Run: QT_QPA_PLATFORM=offscreen build/bench/bench_vna

#include "bands/delivered_bands.h"
#include "measure/measure_window.h"
#include "measure/vna_dialog.h"
#include "vna/vna_ports.h"

#include "bench_support.h"
#include "standin_vna.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QTimer>
#include <benchmark/benchmark.h>

namespace {

constexpr int PointMs = 5, Points = 401;

// Argument: the points the device holds (401: one scan; 101: four, joined).
void BM_Read401PointsAt5ms(benchmark::State& st)
{
    StandInOptions o;
    o.maxPoints = int(st.range(0));
    o.pointDelayMs = PointMs;
    StandInVna device(o);
    double worst = 0, device_ms = 0;
    for (auto _ : st) {
        const double before = device.scanSeconds();
        QElapsedTimer clock;
        clock.start();
        const VnaReading r = readVna(device.path(), { 14000000, 14350000, Points }, nullptr, nullptr);
        const double ms = clock.nsecsElapsed() / 1e6;
        // Against the device's own time: its scans, a point each 5 ms (and a
        // shared point again for each piece after the first).
        const double own = (device.scanSeconds() - before) * 1000;
        if (ms / own > worst) {
            worst = ms / own;
            device_ms = own;
        }
        if (r.points.size() != size_t(Points))
            st.SkipWithError("not every point read");
    }
    st.counters["device_ms"] = device_ms;
    st.counters["worst_ratio"] = worst;
}
BENCHMARK(BM_Read401PointsAt5ms)->Arg(401)->Arg(101)->Unit(benchmark::kMillisecond)->Iterations(3)->UseRealTime();

// The window reads through its dialog; a 1 ms timer on its event loop sees
// every pause. held_ms: the longest pause while the device is read;
// shown_ms: the longest once the sweep goes to the window (table, Smith
// chart, curve).
void BM_WindowWhileReading(benchmark::State& st)
{
    BandFileFolder folder;
    SilentBoxes boxes;
    StandInOptions o;
    o.maxPoints = Points;
    o.pointDelayMs = PointMs;
    StandInVna device(o);
    double held = 0, shown = 0;
    for (auto _ : st) {
        ImpedanceSetup setup;
        setup.inputs
            = { QStringLiteral("2060"), QStringLiteral("1800"), QStringLiteral("0.97"), QStringLiteral("0.92") };
        setup.Val_Freq = deliveredBands();
        setup.selected[4] = true;
        MeasureWindow w(nullptr, boxes, [setup] { return setup; }, {});
        w.show();
        w.openAnalyser();
        VnaDialog* d = w.analyser;
        d->portBox->setEditText(device.path());
        d->rangeButton->setChecked(true);
        d->fromEdit->setText(QStringLiteral("14000"));
        d->toEdit->setText(QStringLiteral("14350"));
        d->pointsEdit->setText(QString::number(Points));
        // The windows drawn first: their first paint is not the reading's.
        QEventLoop loop;
        QTimer::singleShot(300, &loop, &QEventLoop::quit);
        loop.exec();
        bool read = false;
        QObject::connect(d, &VnaDialog::sweepRead, d, [&] { read = true; });
        QElapsedTimer clock;
        clock.start();
        qint64 last = 0, readAt = 0;
        QTimer tick;
        tick.setTimerType(Qt::PreciseTimer);
        tick.setInterval(1);
        QObject::connect(&tick, &QTimer::timeout, [&] {
            const qint64 now = clock.nsecsElapsed();
            double& worst = read ? shown : held;
            worst = std::max(worst, (now - last) / 1e6);
            last = now;
            if (read && !readAt)
                readAt = now;
            // Until the sweep is in the window and what its arrival queued has run.
            if ((readAt && now - readAt > 300'000'000) || now > 20'000'000'000)
                loop.quit();
        });
        tick.start();
        last = clock.nsecsElapsed();
        d->startReading();
        loop.exec();
        if (w.rows().size() != size_t(Points))
            st.SkipWithError(qPrintable(QStringLiteral("the sweep did not reach the window: ")
                + d->status.status->text() + QLatin1Char(' ') + w.statusLabel->text()));
    }
    st.counters["held_ms"] = held;
    st.counters["shown_ms"] = shown;
}
BENCHMARK(BM_WindowWhileReading)->Unit(benchmark::kMillisecond)->Iterations(2)->UseRealTime();

} // namespace
