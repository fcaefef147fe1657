// SPDX-License-Identifier: GPL-3.0-or-later
// The paths on screen: the table, the two charts, the CSV and the picture.
#include "paths_window.h"
#include "toolkit/language.h"

#include "core/colours.h"
#include "nec/engine.h"
#include "paths/regions.h"
#include "plot/curves.h"
#include "toolkit/errors.h"
#include "toolkit/guard.h"

#include <QHeaderView>
#include <QPainter>
#include <QPushButton>
#include <QSaveFile>
#include <QTableWidget>

namespace {

// Turns the computed patterns into table rows, charts, a CSV file and a picture.
// patternsComputed() stores one grid a band, showRows() settles the targets and has the paths
// worked out, fillTable() writes them and showChosen() draws the current row. These steps share
// one layout of the shown rows: all the bands of the first target, then those of the next, so
// entry i belongs to target i / grids.size() and band i % grids.size(). An error or a new
// calculation goes through clearResults(), which leaves nothing stale to export.
QTableWidgetItem* cell(const QString& text) { return tableCell(text, Qt::AlignCenter); }

// A gain at or below NoGain stands for no value and shows as a dash.
QString gainText(double dbi) { return dbi > NoGain ? decimalText(dbi, 1) : QStringLiteral("—"); }

} // namespace

PathChartsView::PathChartsView(QWidget* parent)
    : QWidget(parent)
{
    setMinimumSize(520, 230);
}

void PathChartsView::paintTo(QPainter& p, const QRectF& area) const
{
    // The picture and the screen share this method, so the background is painted here and not left
    // to the widget. Without charts the area stays white.
    p.fillRect(area, Qt::white);
    if (empty)
        return;
    // The azimuth chart takes half the width but at most 1.1 times the height, since a round
    // pattern gains nothing from more. An area of 900 by 420 gives it 450; one of 1200 by 420
    // gives it 462 and leaves 738 for the elevation chart.
    const double w = std::min(area.width() / 2, area.height() * 1.1);
    drawAzimuthChart(p, QRectF(area.left(), area.top(), w, area.height()), azimuth);
    drawElevationChart(p, QRectF(area.left() + w, area.top(), area.width() - w, area.height()), elevation);
}

void PathChartsView::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    paintTo(p, QRectF(rect()));
}

void PathsWindow::patternsComputed(const std::vector<PatternGrid>& result)
{
    grids.clear();
    // The bands are copied along with their grids, because the request lists are overwritten by
    // the next request while these still colour the rows.
    gridBands = requestBands;
    QStringList notes;
    int approximate = 0;
    for (size_t i = 0; i < result.size(); ++i) {
        // Result i answers entry i of the request lists. A band that could not be computed is kept
        // as well, since dropping it would shift the row arithmetic for the bands after it.
        grids.push_back({ requestMetres[i], result[i] });
        if (!result[i].possible())
            notes << impossibleResultText(result[i]);
        approximate += result[i].status == ResultStatus::ApproximateGround;
    }
    if (approximate > 0)
        notes << approximateGroundCount(approximate);
    // Kept apart from the status text because showRows() also runs without a new calculation and
    // has to show these notes again.
    engineNotes = notes.join(QLatin1Char('\n'));
    showRows();
}

void PathsWindow::showRows()
{
    // Heights, long path and targets are read afresh on each call, while the grids stay as
    // computed. That is why changing them needs no new NEC-2 run.
    inputs.lowKm = settings.lowKm.toDouble();
    inputs.highKm = settings.highKm.toDouble();
    inputs.longPath = settings.longPath;
    targets.clear();
    targetLabels.clear();
    QStringList notes;
    if (!engineNotes.isEmpty())
        notes << engineNotes;
    const auto add = [&](const PathTarget& t, const QString& label) {
        try {
            // Called only to see whether it throws; the path itself is discarded. A refused target
            // gets a note and enters neither list, which keeps targets and targetLabels in step.
            greatCircle(inputs.station, t.place, inputs.longPath);
        } catch (const QuorError& e) {
            notes << QStringLiteral("%1 : %2").arg(label, e.text); // too near the station: no direction
            return;
        }
        targets.push_back(t);
        targetLabels << label;
    };
    for (const OwnTarget& t : settings.own)
        if (t.shown)
            add({ t.name, placeOf(t.place) }, t.name);
    for (const Region& r : regions())
        if (settings.regions.contains(QLatin1String(r.key)))
            add({ QString::fromLatin1(r.key), r.centre() }, Quor::tr(r.name));
    if (targets.empty()) {
        clearResults();
        notes << Quor::tr("Cochez au moins une cible dans la liste.");
        status.showDone(notes.join(QLatin1Char('\n')));
        return;
    }
    shown = pathBands(inputs, targets, grids);
    status.showDone(notes.join(QLatin1Char('\n')));
    fillTable();
    exportButton->setEnabled(true);
    imageButton->setEnabled(true);
}

void PathsWindow::fillTable()
{
    // Emptying and refilling the table moves the current cell. Unblocked, that would call
    // showChosen() halfway and overwrite the remembered choice, so it is called once by hand at
    // the end.
    const QSignalBlocker quiet(table);
    table->setRowCount(0);
    table->clearSpans();
    int chosenRow = 0;
    for (size_t i = 0; i < shown.size(); ++i) {
        const PathBand& r = shown[i];
        const size_t band = i % grids.size();
        const int first = table->rowCount();
        // A target and band take one table row for each mode, and a single row when there is none
        // to list. Three modes starting at row 5 fill rows 5 to 7.
        const int count = r.possible() ? std::max<int>(1, int(r.modes.size())) : 1;
        table->setRowCount(first + count);
        // The choice is remembered by target and metres, not by row number, because ticking a
        // target or changing a height moves the rows. If the pair is gone, the first row is
        // chosen.
        if (r.target == chosenTarget && r.metres == chosenMetres)
            chosenRow = first;
        auto* name = cell(targetLabels[qsizetype(i / grids.size())]);
        name->setData(Qt::UserRole, int(i));
        table->setItem(first, 0, name);
        auto* metres = cell(QStringLiteral("%1 m").arg(r.metres));
        metres->setForeground(bandColour(gridBands[band]));
        table->setItem(first, 1, metres);
        table->setItem(
            first, 2, cell(QStringLiteral("%1 km").arg(groupedText(qint64(std::lround(r.path.distanceKm))))));
        table->setItem(first, 3, cell(QStringLiteral("%1°").arg(decimalText(r.path.bearingDeg, 0))));
        for (int k = 1; k < count; ++k) {
            auto* same = cell(QString());
            // These cells lie hidden under the span, but the current row can still be one of them,
            // and showChosen() reads the index from column 0 of that row.
            same->setData(Qt::UserRole, int(i));
            table->setItem(first + k, 0, same);
        }
        if (!r.possible() || r.modes.empty()) {
            auto* why = cell(r.possible() ? Quor::tr("aucun mode") : impossibleResultText(grids[band].grid));
            why->setForeground(colours::clMaroon);
            table->setItem(first, 4, why);
            // The reason stretches over the remaining columns: with 11 of them, from column 4
            // across 7.
            table->setSpan(first, 4, 1, table->columnCount() - 4);
            continue;
        }
        const int best = r.bestMode();
        for (size_t k = 0; k < r.modes.size(); ++k) {
            const ModeRow& m = r.modes[k];
            const int row = first + int(k);
            table->setItem(row, 4, cell(QStringLiteral("%1%2").arg(QLatin1Char(m.mode.layer)).arg(m.mode.hops)));
            table->setItem(row, 5,
                cell(QStringLiteral("%1–%2°").arg(decimalText(m.mode.lowDeg, 1), decimalText(m.mode.highDeg, 1))));
            table->setItem(row, 6, cell(gainText(m.gain.minDbi)));
            table->setItem(row, 7, cell(gainText(m.gain.maxDbi)));
            auto* mean = cell(gainText(m.gain.meanDbi));
            if (int(k) == best) {
                QFont bold = mean->font();
                bold.setBold(true);
                mean->setFont(bold);
            }
            table->setItem(row, 8, mean);
        }
        table->setItem(first, 9,
            cell(Quor::tr("%1° : %2 dBi").arg(decimalText(r.best.elevationDeg, 1), gainText(r.best.gainDbi))));
        table->setItem(first, 10, cell(QStringLiteral("%1 dBi").arg(gainText(r.figureDbi()))));
        // Columns 4 to 8 differ from mode to mode and stay separate; the others hold one value for
        // the whole block. A block of a single row needs no span.
        for (int c : { 0, 1, 2, 3, 9, 10 })
            if (count > 1)
                table->setSpan(first, c, count, 1);
    }
    table->resizeColumnsToContents();
    // Qt leaves cells spanning rows out of a column's width: widened for them.
    const QFontMetrics fm(table->font());
    for (int row = 0; row < table->rowCount(); ++row)
        for (int col = 0; col < table->columnCount(); ++col)
            if (const QTableWidgetItem* item = table->item(row, col); item && table->columnSpan(row, col) == 1)
                table->setColumnWidth(col, std::max(table->columnWidth(col), fm.horizontalAdvance(item->text()) + 14));
    table->setCurrentCell(chosenRow, 0);
    showChosen();
}

void PathsWindow::showChosen()
{
    const int row = table->currentRow();
    const QTableWidgetItem* item = row >= 0 ? table->item(row, 0) : nullptr;
    if (!item || shown.empty() || grids.empty()) {
        charts->empty = true;
        charts->update();
        return;
    }
    const int i = item->data(Qt::UserRole).toInt();
    const PathBand& r = shown[size_t(i)];
    // Remembered before the tests below, so that a row without charts is still found again when
    // the table is refilled.
    chosenTarget = r.target;
    chosenMetres = r.metres;
    const size_t band = size_t(i) % grids.size();
    const PatternGrid& g = grids[band].grid;
    if (!r.possible() || r.modes.empty()) {
        charts->empty = true;
        charts->update();
        return;
    }
    const int best = r.bestMode();
    // The azimuth is cut at the middle of the best mode's angles: a mode from 10° to 20° is drawn
    // at 15°. Without a best mode, the row's own best elevation serves.
    const double elevation = best >= 0 ? (r.modes[size_t(best)].mode.lowDeg + r.modes[size_t(best)].mode.highDeg) / 2
                                       : r.best.elevationDeg;
    const QString target = targetLabels[qsizetype(size_t(i) / grids.size())];
    const QColor colour = bandColour(gridBands[band]);
    charts->azimuth = azimuthChartOf(g, inputs.orientationDeg, elevation);
    charts->azimuth.colour = colour;
    charts->azimuth.title = Quor::tr("%1 m : azimut à %2° d'élévation (meilleur mode vers %3), nord en haut")
                                .arg(r.metres)
                                .arg(decimalText(elevation, 1), target);
    // Every listed target is marked, not just the chosen one. Entry t * grids.size() is the first
    // band of target t, and its path gives the bearing.
    for (size_t t = 0; t < targets.size(); ++t)
        charts->azimuth.marks.push_back(
            { targetLabels[qsizetype(t)], shown[t * grids.size()].path.bearingDeg, targets[t].name == r.target });
    charts->elevation = elevationChartOf(g, r);
    charts->elevation.colour = colour;
    charts->elevation.title = Quor::tr("%1 m vers %2 (%3°) : gain selon l'élévation, modes en couleur")
                                  .arg(r.metres)
                                  .arg(target, decimalText(r.path.bearingDeg, 0));
    charts->empty = false;
    charts->update();
}

void PathsWindow::clearResults()
{
    // Emptied before the table, whose change of current cell may call showChosen(): finding no
    // rows, it returns at once. The grids are kept for a later showRows().
    shown.clear();
    table->setRowCount(0);
    table->clearSpans();
    charts->empty = true;
    charts->update();
    exportButton->setEnabled(false);
    imageButton->setEnabled(false);
}

void PathsWindow::showError(const QString& text)
{
    status.showError(text);
    clearResults();
}

QString PathsWindow::csvText() const { return pathCsv(shown); }

void PathsWindow::exportCsv(const QString& path) const
{
    if (shown.empty())
        throw QuorError(Quor::tr("Rien à exporter : aucun résultat n'est affiché."));
    QSaveFile f(path);
    const QByteArray bytes = csvText().toUtf8();
    // QSaveFile writes beside the target and replaces it only on commit(), so a failed export
    // leaves an existing file as it was.
    if (!f.open(QIODevice::WriteOnly) || f.write(bytes) != bytes.size() || !f.commit())
        throw QuorError(Quor::tr("Impossible d'écrire %1 : %2").arg(path, f.errorString()));
}

void PathsWindow::saveImage(const QString& path) const
{
    // This test differs from the CSV's: a chosen row without modes has no charts to save, yet its
    // table can still be exported.
    if (charts->empty)
        throw QuorError(Quor::tr("Rien à enregistrer : aucun diagramme à jour."));
    saveChart(
        [this](QPainter& p, const QRectF& area) { charts->paintTo(p, area); }, QSize(900, 420), path, windowTitle());
}
