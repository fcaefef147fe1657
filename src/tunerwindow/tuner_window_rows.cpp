// SPDX-License-Identifier: GPL-3.0-or-later
// The tuner window's table and loss chart from NEC-2's impedances.
#include "core/colours.h"
#include "nec/antenna_settings.h"
#include "nec/deck.h"
#include "nec/engine.h"
#include "plot/curves.h"
#include "toolkit/guard.h"
#include "toolkit/language.h"
#include "toolkit/message_boxes.h"
#include "toolkit/number_text.h"
#include "toolkit/widgets.h"
#include "tuner_window.h"
#include "tunerwindow/loss_chart.h"
#include <QCloseEvent>
#include <QComboBox>
#include <QFileDialog>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRegularExpression>
#include <QSaveFile>
#include <QTableWidget>
#include <QThread>
#include <QThreadPool>
#include <QVBoxLayout>
#include <QtConcurrent/QtConcurrentMap>
#include <QtConcurrent/QtConcurrentRun>
#include <cmath>

namespace {

// Fills the table from the impedances in zb and then has the loss chart computed in the
// background. refresh makes one TunerRow a sample, finds the worst point of its band, writes the
// cells and the status, and ends by calling startChart. That compares a key of what the curves
// depend on with the last one and, if it differs, sweeps the line length for each band on a thread
// pool. A finished sweep is drawn only if chartGeneration has not moved on since it began. zb,
// model.samples, shown and the local possible are matched by position.
QTableWidgetItem* cell(const QString& text, Qt::Alignment align = Qt::AlignRight | Qt::AlignVCenter)
{
    return tableCell(text, align);
}

QString settingText(const TunerRow& r)
{
    if (!r.match.hasSetting)
        return Quor::tr("accordé");
    const QString text = settingText(r.match.setting, r.match.digits);
    // Small departures from 1 are passed over: a tuned SWR of 1.004 shows the setting alone, 1.02
    // adds the words.
    if (r.match.tunedSwr > 1.005)
        return Quor::tr("%1 (accorde à ROS %2)").arg(text, decimalText(r.match.tunedSwr, 2));
    return text;
}

} // namespace

void TunerWindow::refresh()
{
    shown.clear();
    QStringList impossible;
    std::vector<bool> possible;
    for (size_t i = 0; i < zb.size(); ++i) {
        TunerRow r;
        if (zb[i].possible())
            r = stationTunerRow(chain, zb[i].z, zb[i].freqMHz);
        else
            impossible << impossibleResultText(zb[i]);
        // Set after stationTunerRow, whose result replaces the whole row. These fields are filled
        // for impossible points too, as their row still shows band, point and frequency.
        r.status = zb[i].status;
        r.metres = model.Val_Freq[model.samples[i].band][BandMetres];
        r.point = model.samples[i].point;
        r.kHz = model.samples[i].kHz;
        shown.push_back(r);
        possible.push_back(zb[i].possible());
    }

    // The band's worst point: unmatched first, then the highest total loss.
    std::vector<size_t> worstOfBand(shown.size());
    for (size_t i = 0; i < shown.size(); ++i) {
        // Starts from the point itself and moves from a possible one only to a strictly worse one,
        // so with losses of 1.2, 2.5 and 2.5 dB both of the last two count as the worst.
        size_t worst = i;
        for (size_t j = 0; j < shown.size(); ++j) {
            if (model.samples[j].band != model.samples[i].band || !possible[j])
                continue;
            // 1e9 puts an unmatched point above a real loss. Its row has no total to embolden, so
            // a band with one shows no bold figure.
            auto badness = [&](size_t k) { return shown[k].matched() ? shown[k].totalLossDb() : 1e9; };
            if (!possible[worst] || badness(j) > badness(worst))
                worst = j;
        }
        worstOfBand[i] = worst;
    }

    table->setRowCount(0);
    table->clearSpans();
    const QColor refused(0xFF, 0xD0, 0xD0), over(0xFF, 0xE0, 0xA0);
    for (size_t i = 0; i < shown.size(); ++i) {
        const TunerRow& r = shown[i];
        const int row = table->rowCount();
        table->insertRow(row);
        auto* band = cell(QStringLiteral("%1 m").arg(r.metres), Qt::AlignCenter);
        band->setForeground(bandColour(model.samples[i].band));
        table->setItem(row, 0, band);
        table->setItem(row, 1, cell(Quor::tr(bandPointKey(r.point)), Qt::AlignCenter));
        table->setItem(row, 2, cell(frequencyText(r.kHz)));
        if (!possible[i]) {
            auto* why = cell(impossibleResultText(zb[i]), Qt::AlignLeft | Qt::AlignVCenter);
            why->setForeground(colours::clMaroon);
            table->setItem(row, 3, why);
            table->setSpan(row, 3, 1, table->columnCount() - 3);
            continue;
        }
        table->setItem(row, 3, cell(complexText(r.zc)));
        if (!r.matched()) {
            auto* why = cell(Quor::tr("non : %1").arg(r.match.reason), Qt::AlignLeft | Qt::AlignVCenter);
            why->setBackground(refused);
            why->setToolTip(r.match.reason);
            table->setItem(row, 4, why);
            table->setSpan(row, 4, 1, table->columnCount() - 4);
            continue;
        }
        table->setItem(row, 4, cell(Quor::tr("oui"), Qt::AlignCenter));
        table->setItem(row, 5, cell(settingText(r), Qt::AlignLeft | Qt::AlignVCenter));
        table->setItem(row, 6, cell(r.match.hasSetting ? decimalText(r.tunerLossDb(), 2) : QStringLiteral("—")));
        table->setItem(row, 7, cell(decimalText(r.lineLossDb, 2)));
        auto* total = cell(decimalText(r.totalLossDb(), 2));
        if (worstOfBand[i] == i) {
            QFont bold = total->font();
            bold.setBold(true);
            total->setFont(bold);
            total->setToolTip(Quor::tr("Le pire point de la bande"));
        }
        table->setItem(row, 8, total);
        table->setItem(row, 9, cell(decimalText(r.line.powerAtAntennaW, 1)));
        table->setItem(row, 10, cell(decimalText(r.line.vcPeakKv, 2)));
        table->setItem(row, 11,
            cell(Quor::tr("%1 à %2 m").arg(decimalText(r.line.vMaxPeakKv, 2), decimalText(r.line.vMaxFromCM, 1))));
        QString caps = QStringLiteral("—");
        // A setting with c2Pf above 0 shows the voltages of both capacitors; otherwise the one
        // figure is that of C1. Without a setting the dash stays.
        if (r.match.hasSetting)
            caps = r.match.setting.c2Pf > 0
                ? QStringLiteral("%1 / %2").arg(decimalText(r.tuner.c1PeakKv, 2), decimalText(r.tuner.c2PeakKv, 2))
                : decimalText(r.tuner.c1PeakKv, 2);
        auto* capCell = cell(caps);
        if (r.tuner.overRating) {
            capCell->setBackground(over);
            capCell->setToolTip(Quor::tr("Au-delà de la tension admise par les condensateurs"));
        }
        table->setItem(row, 12, capCell);
    }
    // Columns fitted when the rows change, not at every move of C.
    if (table->rowCount() != fittedRows) {
        table->resizeColumnsToContents();
        // fittedRows starts at -1, which no row count equals, so the first fill always fits the
        // columns.
        fittedRows = table->rowCount();
    } else {
        // A text wider than its column (another tuner's words): that column widened.
        const QFontMetrics fm(table->font());
        for (int c = 0; c < table->columnCount(); ++c)
            for (int r = 0; r < table->rowCount(); ++r)
                if (const QTableWidgetItem* it = table->item(r, c))
                    table->setColumnWidth(c, std::max(table->columnWidth(c), fm.horizontalAdvance(it->text()) + 14));
    }
    exportButton->setEnabled(!shown.empty());
    const QString text = impossible.isEmpty() ? Quor::tr("%1 W, balun %2:1 (%3 dB).")
                                                    .arg(numberText(chain.powerW))
                                                    .arg(chain.balun)
                                                    .arg(numberText(chain.balunLossDb))
                                              : impossible.join(QLatin1Char('\n'));
    if (impossible.isEmpty())
        status.showDone(text);
    else
        status.showError(text);
    // startChart returns early when the curves still hold, so the mark is moved first and on its
    // own.
    chart->setCurrentLength(model.line.lengthM);
    startChart();
}

void TunerWindow::startChart()
{
    // The curves do not depend on the line's length (a drag of C only moves
    // the mark), nor on the power or the capacitors' rating.
    TunerSettings lossOnly = tuner;
    lossOnly.setup.powerW = 0;
    lossOnly.setup.parts.ratingKv = 0;
    // The line's length enters only as the sweep's end: 20 m gives 24, raised to 30, and 28 m
    // gives 33.6, rounded up to 34. Lengths that share an end share the curves.
    const QString key = engine.key() + QString::fromUtf8(formatTunerSettings(lossOnly))
        + QStringLiteral("%1 %2 %3 %4")
              .arg(model.line.z0)
              .arg(model.line.vf)
              .arg(model.line.lossDb100m)
              .arg(std::max(30.0, std::ceil(model.line.lengthM * 1.2)))
        + QStringLiteral(" %1 %2 %3 %4 %5 %6")
              .arg(int(chain.place))
              .arg(chain.balun)
              .arg(chain.balunLossDb)
              .arg(chain.coax.z0)
              .arg(chain.coax.lengthM)
              .arg(chain.coax.lossDb100m);
    if (key == chartKey)
        return;
    // Recorded before the sweep is done, so a repeated refresh does not start it twice; whatever
    // clears or cancels the chart must clear the key as well.
    chartKey = key;
    std::vector<std::pair<LossCurve, std::vector<FeedAt>>> bands;
    for (size_t i = 0; i < zb.size(); ++i) {
        const int band = model.samples[i].band;
        // A new group opens when the band differs from the one before, so the samples must come
        // with each band's points together. A band with no possible point still gets a group, and
        // so a curve.
        if (bands.empty() || bands.back().first.band != band)
            bands.push_back({ { band, model.Val_Freq[band][BandMetres], {} }, {} });
        if (zb[i].possible())
            bands.back().second.push_back({ zb[i].z, zb[i].freqMHz });
    }
    const Line line = model.line;
    TunerSetup setup = tuner.setup;
    setup.balun = chain.balun;
    // Nothing after a tuner at the line's end: the closed form, centimetre
    // by centimetre; else the whole station, every 5 cm.
    const bool alone = chain.place == TunerPlace::LineEnd && chain.coax.lengthM == 0 && chain.balunLossDb == 0;
    const StationChain station = chain;
    const double firstM = 5, stepM = alone ? 0.01 : 0.05;
    // Both ends are included: from 5 to 30 m, 25 / 0.01 + 1 = 2501 points, or 501 at 5 cm. lround
    // absorbs a quotient that falls just short of a whole number.
    const int count = int(std::lround((std::max(30.0, std::ceil(line.lengthM * 1.2)) - firstM) / stepM)) + 1;
    stopChart();
    const int run = ++chartGeneration;
    status.setBusy(true);
    // Each band on its own thread; a newer request cancels what is left.
    chartWatcher = new QFutureWatcher<LossCurve>(this);
    // w keeps this sweep's watcher, as chartWatcher may point to a newer one or be null by the
    // time it finishes. The deletion comes before the test so that a dropped sweep's watcher is
    // freed too.
    connect(chartWatcher, &QFutureWatcher<LossCurve>::finished, this, [this, run, firstM, stepM, w = chartWatcher] {
        w->deleteLater();
        if (run != chartGeneration || w->isCanceled())
            return;
        chartWatcher = nullptr;
        status.setBusy(engine.running());
        const QList<LossCurve> curves = w->future().results();
        chart->setCurves(firstM, stepM, std::vector<LossCurve>(curves.begin(), curves.end()));
    });
    // One core is left to the window, so that typing never waits for the chart.
    static QThreadPool pool;
    // With 8 threads reported the pool gets 7; with 1, max keeps it from falling to 0.
    pool.setMaxThreadCount(std::max(1, QThread::idealThreadCount() - 1));
    // Set after the connect, so that finished cannot be missed. The sweep's lambda captures
    // copies, so a band still being worked on after a cancel reads nothing of the window.
    chartWatcher->setFuture(QtConcurrent::mapped(&pool, std::move(bands),
        [line, setup, alone, station, firstM, stepM, count](const std::pair<LossCurve, std::vector<FeedAt>>& b) {
            LossCurve c = b.first;
            c.lossDb = alone ? worstLossSweep(line, b.second, setup, firstM, stepM, count)
                             : worstStationLossSweep(station, b.second, firstM, stepM, count);
            return c;
        }));
}

void TunerWindow::stopChart()
{
    // cancel drops the bands not yet begun and lets a running one end. The watcher is not deleted
    // here: its finished handler does that.
    if (chartWatcher)
        chartWatcher->cancel();
    chartWatcher = nullptr;
}
