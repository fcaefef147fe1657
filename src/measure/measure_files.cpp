// SPDX-License-Identifier: GPL-3.0-or-later
// The measurement window's files: sweeps opened or dropped, the table and the model exported.
#include "core/colours.h"
#include "impedance/charts.h"
#include "measure/measure_chart.h"
#include "measure/model_sweep.h"
#include "measure_window.h"
#include "nec/antenna_settings.h"
#include "nec/band_edges.h"
#include "nec/deck.h"
#include "toolkit/errors.h"
#include "toolkit/guard.h"
#include "toolkit/language.h"
#include "toolkit/message_boxes.h"
#include <QComboBox>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMimeData>
#include <QPushButton>
#include <QSaveFile>
#include <QSignalBlocker>
#include <QTableWidget>
#include <QVBoxLayout>
#include <QtCharts/QAreaSeries>
#include <QtCharts/QChart>
#include <QtCharts/QChartView>
#include <QtCharts/QLegendMarker>
#include <QtCharts/QLineSeries>
#include <QtCharts/QValueAxis>
#include <cmath>

// Brings Touchstone files into the window and writes its results out. Paths given or dropped end
// in openSweeps, which appends each readable file to opened, readings and sweepBox at the same
// index, then calls showSweep to copy the chosen one into the current sweep and recompute. The
// exports work from the compared rows in shown, so they throw a QuorError when there is nothing to
// write, as they do when writing fails.
void MeasureWindow::openSweep(const QString& path) { openSweeps({ path }); }

void MeasureWindow::openSweeps(const QStringList& paths)
{
    // Each file read whole or not at all; the readable ones are added, the
    // first of them shown, and the others said.
    QStringList errors;
    int first = -1;
    {
        // Filling the box would otherwise announce a new current item for a half-finished list;
        // the sweep is shown once, by the call below.
        const QSignalBlocker quiet(sweepBox);
        for (const QString& path : paths) {
            try {
                // A file that cannot be read throws here, before any of the three lists has
                // changed, so they stay in step.
                opened.push_back({ path, readTouchstoneFile(path) });
                // An empty reading marks a sweep that came from a file and keeps the indexes
                // aligned.
                readings.emplace_back();
                sweepBox->addItem(QFileInfo(path).fileName(), path);
                if (first < 0)
                    first = int(opened.size()) - 1;
            } catch (const QuorError& e) {
                errors << e.text;
            }
        }
        if (first >= 0)
            sweepBox->setCurrentIndex(first);
    }
    sweepBox->setVisible(opened.size() > 1);
    if (first >= 0)
        showSweep(first);
    // Thrown last, once the good files are listed and shown, with one line for each file that
    // failed.
    if (!errors.isEmpty())
        throw QuorError(errors.join(QLatin1Char('\n')));
}

void MeasureWindow::showSweep(int index)
{
    // An empty box gives -1, which changes nothing.
    if (index < 0 || size_t(index) >= opened.size())
        return;
    const QString& path = opened[size_t(index)].first;
    // A copy, so later additions to opened cannot disturb the sweep in use.
    sweep = opened[size_t(index)].second;
    sweepName = QFileInfo(path).fileName();
    // The first and last frequencies are read directly, so the sweep must hold at least one point.
    fileLabel->setText(
        Quor::tr("%1 : %2 fréquences de %3 à %4 MHz, référence %5 Ω.")
            .arg(sweepName)
            .arg(sweep.points.size())
            .arg(decimalText(sweep.points.front().hz / 1e6, 3), decimalText(sweep.points.back().hz / 1e6, 3))
            .arg(numberText(sweep.referenceOhms))
        + [&] {
              const QString faults = nonPassiveText(sweep);
              return faults.isEmpty() ? QString() : QLatin1Char('\n') + faults;
          }());
    const std::optional<VnaReading>& read = readings[size_t(index)];
    fileLabel->setToolTip(
        read ? Quor::tr("%1, version %2, sur %3").arg(read->device, read->version, read->port) : path);
    // Only a reading from the analyser can be saved; saveReading refuses the others.
    saveReadingButton->setEnabled(read.has_value());
    recompute();
}

void MeasureWindow::exportCsv(const QString& path)
{
    if (shown.empty())
        throw QuorError(Quor::tr("Aucune mesure à exporter."));
    // QSaveFile writes beside the target and replaces it only on commit, so a failed export leaves
    // an earlier file as it was. A short write counts as a failure.
    QSaveFile f(path);
    const QByteArray bytes = measureCsv(shown).toUtf8();
    if (!f.open(QIODevice::WriteOnly) || f.write(bytes) != bytes.size() || !f.commit())
        throw QuorError(Quor::tr("Impossible d'écrire %1 : %2").arg(path, f.errorString()));
}

void MeasureWindow::exportModelTouchstone(const QString& path)
{
    // The model where the sweep was taken, at the frequencies it was computed.
    const bool atC = pointBox->currentIndex() == 0;
    std::vector<ModelSweepPoint> points;
    for (const MeasureRow& r : shown)
        if (r.model) {
            ModelSweepPoint p;
            p.kHz = r.hz / 1000;
            // The model is known at B. For a sweep taken at C it is carried through the line, so
            // that the file compares directly with the measurement.
            p.z = atC ? atTunerEnd(model.line, *r.model, r.hz / 1e6) : *r.model;
            p.computed = true;
            points.push_back(p);
        }
    if (points.empty())
        throw QuorError(Quor::tr("Pas encore de modèle à exporter."));
    // Written against the sweep's own reference impedance, so both files use the same one.
    const QByteArray bytes
        = modelSweepTouchstone(points, sweep.referenceOhms, modelSweepComment(model.antenna, model.line, atC));
    QSaveFile f(path);
    if (!f.open(QIODevice::WriteOnly) || f.write(bytes) != bytes.size() || !f.commit())
        throw QuorError(Quor::tr("Impossible d'écrire %1 : %2").arg(path, f.errorString()));
}

void MeasureWindow::dragEnterEvent(QDragEnterEvent* e)
{
    // Any address is accepted on entry; the drop keeps only local files.
    if (e->mimeData()->hasUrls())
        e->acceptProposedAction();
}

void MeasureWindow::dropEvent(QDropEvent* e)
{
    QStringList paths;
    for (const QUrl& url : e->mimeData()->urls())
        if (url.isLocalFile())
            paths << url.toLocalFile();
    // openSweeps throws for unreadable files, and an exception must not leave a Qt event handler.
    if (!paths.isEmpty())
        runGuarded(boxes, [this, paths] { openSweeps(paths); });
}
