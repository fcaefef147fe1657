// SPDX-License-Identifier: GPL-3.0-or-later
// The impedance window's table and charts, and the impedances that follow a drag of B.
#include "impedance_window.h"
#include "toolkit/language.h"
#include "toolkit/number_text.h"
#include "core/colours.h"
#include "nec/disk_cache.h"
#include "impedance/charts.h"
#include "nec/antenna_settings.h"
#include "nec/band_edges.h"
#include "nec/deck.h"
#include "nec/engine.h"
#include "plot/curves.h"
#include "toolkit/guard.h"
#include "toolkit/message_boxes.h"
#include "toolkit/widgets.h"
#include <QCloseEvent>
#include <QComboBox>
#include <QFile>
#include <QFileDialog>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QSaveFile>
#include <QTableWidget>
#include <QVBoxLayout>
#include <cmath>

namespace {

// Turns the feedpoint impedances in zb into table rows and chart data, and supplies those
// impedances while the branch is dragged. refreshLine computes the points from model and zb,
// reports on them and calls showTable, which fills the table and both charts. During a drag,
// followDraggedBranch takes zb from a grid of branch lengths if the grid can answer, then lets
// continueGrid compute the pending lengths one job at a time. When a job ends, its result is
// stored, the window is recomputed and continueGrid runs again, until nothing is pending for
// gridTarget.
QTableWidgetItem* cell(const QString& text, Qt::Alignment align = Qt::AlignRight | Qt::AlignVCenter)
{
    return tableCell(text, align);
}

// Widens a column whose text no longer fits; cheaper than fitting them all.
void widenToFit(QTableWidget* table)
{
    const QFontMetrics fm(table->font());
    for (int col = 0; col < table->columnCount(); ++col) {
        int widest = 0;
        // Spanned cells are left out: the message of an impossible result starts in column 2 but
        // lies across the rest of the row, and would make that one column far too wide.
        for (int row = 0; row < table->rowCount(); ++row)
            if (const QTableWidgetItem* item = table->item(row, col); item && table->columnSpan(row, col) == 1)
                widest = std::max(widest, fm.horizontalAdvance(item->text()));
        if (widest + 12 > table->columnWidth(col))
            table->resizeColumnToContents(col);
    }
}

} // namespace

// Needs zb in the order of model.samples, because impedancePoints pairs the two by index. No
// engine run happens here, so it suits changes to the line or the limits.
void ImpedanceWindow::refreshLine()
{
    shown = impedancePoints(model, zb, setup.limits, setup.tuning);
    QStringList impossible;
    int approximate = 0;
    for (const FeedPoint& p : zb) {
        if (!p.possible())
            impossible << impossibleResultText(p);
        // The comparison counts as 0 or 1.
        approximate += p.status == ResultStatus::ApproximateGround;
    }
    QString text
        = Quor::tr("%1 fréquences calculées par NEC-2, %2 segments par longueur d'onde.")
              .arg(zb.size())
              .arg(DefaultSegmentsPerWavelength * (doubletShape(model.antenna).straight ? 1 : BentSegmentFactor));
    if (approximate > 0)
        text += QLatin1Char(' ') + approximateGroundCount(approximate);
    // A damaged result kept on disk was computed again: said.
    for (const QString& notice : takeDiskCacheNotices())
        text += QLatin1Char('\n') + notice;
    // One impossible point is enough to replace the summary with an error, yet the table is still
    // filled below, so the other bands remain readable.
    if (!impossible.isEmpty())
        status.showError(impossible.join(QLatin1Char('\n')));
    else
        status.showDone(text);
    table->setEnabled(true);
    setExportsEnabled(!shown.empty());
    showTable();
}

// Works in two passes: the first gathers a Smith trace and the reference point of each band, the
// second writes one row per reference. Columns 1 to 8 describe the reference frequency, columns 9
// and 10 the whole band.
void ImpedanceWindow::showTable()
{
    const std::vector<BandSummary> summaries = bandSummaries(shown, setup.tuning);
    const int rowsBefore = table->rowCount();
    table->setRowCount(0);
    // Spans are kept apart from the rows; one left by an impossible result would otherwise cover
    // cells of a valid row.
    table->clearSpans();
    std::vector<SmithTrace> traces;
    std::vector<ImpedancePoint> references;
    for (const BandSummary& s : summaries) {
        SmithTrace trace;
        trace.colour = bandColour(s.band);
        for (const ImpedancePoint& p : shown) {
            if (p.sample.band != s.band)
                continue;
            if (p.sample.point == BandPoint::Reference) {
                if (p.possible()) {
                    // Taken before the point itself is appended below, so the size is the index it
                    // is about to get: 1 with one possible point ahead of it, 0 with none.
                    trace.reference = int(trace.z.size());
                    trace.label = QStringLiteral("%1 m").arg(p.metres);
                }
                // Kept even when impossible, since the band still gets a row and the pairing with
                // summaries must not shift.
                references.push_back(p);
            }
            if (p.possible())
                trace.z.push_back(p.end.zc);
        }
        traces.push_back(trace);
    }
    for (size_t i = 0; i < references.size(); ++i) {
        const ImpedancePoint& p = references[i];
        // Paired by position: this holds as long as every band in shown has exactly one Reference
        // point. With two or none, later rows would show another band's summary.
        const BandSummary& s = summaries[i];
        const int row = table->rowCount();
        table->insertRow(row);
        auto* band = cell(QStringLiteral("%1 m").arg(p.metres), Qt::AlignCenter);
        band->setForeground(bandColour(p.sample.band));
        table->setItem(row, 0, band);
        table->setItem(row, 1, cell(frequencyText(p.sample.kHz)));
        if (!p.possible()) {
            auto* why = cell(impossibleResultText(p.sample.kHz / 1000, p.zb.real(), p.status), Qt::AlignLeft | Qt::AlignVCenter);
            why->setForeground(colours::clMaroon);
            table->setItem(row, 2, why);
            // The message takes the place of all the result columns, and the continue leaves them
            // without items.
            table->setSpan(row, 2, 1, table->columnCount() - 2);
            continue;
        }
        auto* zbCell = cell(
            complexText(p.zb) + (p.status == ResultStatus::ApproximateGround ? QStringLiteral(" *") : QString()));
        if (p.status == ResultStatus::ApproximateGround)
            zbCell->setToolTip(approximateGroundText());
        table->setItem(row, 2, zbCell);
        table->setItem(row, 3, cell(complexText(p.end.zc)));
        table->setItem(row, 4, cell(QStringLiteral("%1 Ω").arg(std::round(std::abs(p.end.zc)))));
        // One decimal below 100, none from 100 on, which keeps large ratios short.
        table->setItem(row, 5, cell(decimalText(p.end.swr, p.end.swr < 100 ? 1 : 0)));
        table->setItem(row, 6, cell(decimalText(p.end.lossDb, 2)));
        auto* verdict = cell(zoneLabel(p.zone), Qt::AlignCenter);
        if (!p.suits)
            verdict->setBackground(QColor(0xFF, 0xD0, 0xD0));
        table->setItem(row, 7, verdict);
        auto* ideal
            = cell(zoneLabel(p.ideal) + (p.ideal != p.zone ? QStringLiteral("  ≠") : QString()), Qt::AlignCenter);
        if (p.ideal != p.zone)
            ideal->setBackground(QColor(0xFF, 0xF0, 0xB0));
        table->setItem(row, 8, ideal);
        table->setItem(
            row, 9, cell(QStringLiteral("%1 – %2 Ω").arg(std::round(s.minAbsZc)).arg(std::round(s.maxAbsZc))));
        auto* worst = cell(zoneLabel(s.worst) + (s.impossible > 0 ? QStringLiteral(" ?") : QString()), Qt::AlignCenter);
        // The band summary leaves impossible points out, so a band can suit at every computed
        // point and still not be judged in full. It is therefore marked and coloured as well.
        if (s.impossible > 0)
            worst->setToolTip(Quor::tr("%1 point(s) de la bande sans résultat possible de NEC-2").arg(s.impossible));
        if (!s.suits || s.impossible > 0)
            worst->setBackground(QColor(0xFF, 0xD0, 0xD0));
        table->setItem(row, 10, worst);
    }
    // Columns fitted when the bands change, not at every move of C; a
    // value grown wider than its column (an SWR of 100 or more) widens it.
    if (table->rowCount() != rowsBefore)
        table->resizeColumnsToContents();
    else
        widenToFit(table);
    smith->setTraces(model.line.z0, traces);
    // The curves do not depend on the line's length: a drag of C only moves the mark.
    QString key = QStringLiteral("%1 %2 %3 %4 %5 %6")
                      .arg(computedKey)
                      .arg(model.line.z0)
                      .arg(model.line.vf)
                      .arg(model.line.lossDb100m)
                      .arg(setup.limits.Lim_Bas)
                      .arg(setup.limits.Lim_Moy);
    // The end of the sweep, as setCurves computes it. Lines of 20 and 24 m both give 30 and share
    // their curves; 26 m gives 31.2, so 32, and the curves are built again.
    key += QString::number(std::max(30.0, std::ceil(model.line.lengthM * 1.2)));
    std::vector<ImpedancePoint> curves;
    for (const ImpedancePoint& p : references) {
        if (p.possible())
            curves.push_back(p);
        key += QStringLiteral(" %1").arg(p.sample.band);
    }
    // Code that empties the chart with clearCurves must also change chartKey, or an equal key
    // would leave the chart empty here.
    if (key != chartKey) {
        lengthChart->setCurves(model.line, curves, setup.limits);
        chartKey = key;
    }
    // Outside the test, because the length can change while the key stays the same.
    lengthChart->setCurrentLength(model.line.lengthM);
}

// Three outcomes: the grid has a value and it is shown at once; it has none and nothing is left to
// compute, which is an error; or lengths are pending and the table is disabled meanwhile. The
// first and third go on to continueGrid.
void ImpedanceWindow::followDraggedBranch(qint32 cm)
{
    // A direct run for an earlier length is of no use now.
    debounce.stop();
    job.cancel();
    if (!gridUsable || !grid.fits(model)) {
        // A job still running works for the old grid, so it is cancelled before the grid is
        // replaced; its callback drops a cancelled result. The old error goes with the old grid.
        gridJob.cancel();
        grid = BranchGrid(model);
        gridUsable = true;
        gridError.clear();
    }
    // Set before continueGrid, which asks for the lengths pending around this target.
    gridTarget = cm;
    computedKey.clear(); // nothing shown now comes from a direct run
    if (const std::optional<std::vector<FeedPoint>> z = grid.at(cm)) {
        zb = *z;
        interpolated = true;
        refreshLine();
        status.showDone(Quor::tr("Branche de %1 cm : impédances interpolées entre %2 longueurs calculées d'avance "
                                 "(pas de %3 cm) ; calcul direct au clic.")
                            .arg(cm)
                            .arg(grid.computedCount())
                            .arg(grid.stepCm()));
    } else if (grid.pending(cm).empty()) {
        showError(gridError.isEmpty()
                ? Quor::tr("Pas d'impédance pour une branche de %1 cm entre les longueurs calculées d'avance : "
                           "elle sera calculée au clic.")
                      .arg(cm)
                : gridError);
        return;
    } else {
        table->setEnabled(false);
        setExportsEnabled(false);
        status.showBusy(Quor::tr("Longueurs de branche calculées d'avance pour suivre le pointeur : %1 sur %2…")
                            .arg(grid.computedCount())
                            .arg(grid.computedCount() + int(grid.pending(cm).size())));
    }
    // Set even when a value was shown, as more lengths may be pending for it; continueGrid turns
    // it off when there are none.
    status.setBusy(true);
    continueGrid();
}

void ImpedanceWindow::continueGrid()
{
    // One job at a time. A call made while one runs can simply return, because the job's callback
    // calls again.
    if (gridJob.running() || !gridUsable)
        return;
    // Asked afresh on each call, so a moved pointer redirects the work after the current job.
    const std::vector<qint32> todo = grid.pending(gridTarget);
    if (todo.empty()) {
        status.setBusy(false);
        return;
    }
    const qint32 cm = todo.front();
    const ImpedanceModel m = grid.modelAt(cm);
    const std::vector<double> freqs = samplesMHz(m);
    try {
        checkAntenna(m.antenna);
        // Called for its exception alone; the deck is discarded. An impossible shape is thus found
        // before a job is started.
        impedanceDeck(m.antenna, freqs); // a length the shape cannot take, or the engine model
    } catch (const QuorError& e) {
        // An empty result records the failure for this length, as the job's callback does for an
        // engine error.
        grid.add(cm, {});
        gridError = e.text;
        // Goes on from the event loop rather than by recursion, so a row of failing lengths does
        // not deepen the stack. With this as context, the timer does not fire once the window is
        // gone.
        QTimer::singleShot(0, this, [this] { runGuarded(boxes, [this] { continueGrid(); }); });
        return;
    }
    const Antenna antenna = m.antenna;
    // The job captures antenna, frequencies and length by value, since the window's model may
    // change while it runs.
    gridJob.start(
        [antenna, freqs, cm](const std::atomic<bool>* cancelled) {
            return GridResult { cm,
                runEngine<std::vector<FeedPoint>>([&] { return feedImpedances(antenna, freqs, {}, cancelled); }) };
        },
        [this](const GridResult& r) {
            // Neither stored nor followed by another job: whoever cancels has to start the next
            // one.
            if (r.run.cancelled)
                return;
            if (!r.run.error.isEmpty())
                gridError = r.run.error;
            // Stored under the job's own length, not gridTarget, which may have moved on.
            grid.add(r.cm, r.run.error.isEmpty() ? r.run.value : std::vector<FeedPoint> {});
            // The pointer may have moved meanwhile: show what it points at, then go on.
            runGuarded(boxes, [this] {
                recompute();
                continueGrid();
            });
        });
}
