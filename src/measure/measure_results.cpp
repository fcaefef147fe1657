// SPDX-License-Identifier: GPL-3.0-or-later
// The measurement window's comparison table, chart and line fit.
#include "measure_window.h"
#include "core/colours.h"
#include "measure/measure_chart.h"
#include "measure/model_sweep.h"
#include "nec/deck.h"
#include "impedance/charts.h"
#include "nec/antenna_settings.h"
#include "nec/band_edges.h"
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

namespace {

// The sign is written apart from the size so that j comes between them: 50 − 12.3j reads "50.0 −
// j12.3 Ω".
QString ohms(Complex z)
{
    return QStringLiteral("%1 %2 j%3 Ω")
        .arg(decimalText(z.real(), 1), z.imag() < 0 ? QStringLiteral("−") : QStringLiteral("+"),
            decimalText(std::abs(z.imag()), 1));
}

} // namespace

void MeasureWindow::showDone()
{
    QString text = Quor::tr("Modèle NEC-2 de l'antenne calculé à %1 fréquences ; la ligne : Z0 %2 Ω, coefficient %3, "
                            "%4 m.")
                       .arg(modelPoints.size())
                       .arg(numberText(model.line.z0))
                       .arg(numberText(model.line.vf, 4))
                       .arg(numberText(model.line.lengthM, 5));
    // Measured at C: which velocity factor brings the measurement closest to the model.
    if (pointBox->currentIndex() == 0) {
        // Three lists in step, as fitWholeLine requires equal sizes. A row counts only when it has
        // a model and a passive measurement, so a frequency missing either is left out of the fit.
        std::vector<double> mhz;
        std::vector<Complex> measured, modelled;
        for (const MeasureRow& r : shown)
            if (r.model && r.passive) {
                mhz.push_back(r.hz / 1e6);
                measured.push_back(r.measured);
                modelled.push_back(*r.model);
            }
        // Cleared first, so that no earlier fit stays when there are too few points for a new one.
        whole = {};
        if (mhz.size() == 1)
            text += QLatin1Char(' ')
                + Quor::tr("Une seule fréquence mesurée : aucun coefficient de vélocité n'en est tiré, il en faut au "
                           "moins deux pour suivre la phase le long de la ligne.");
        else if (!mhz.empty()) {
            whole = fitWholeLine(model.line, mhz, measured, modelled);
            // The same result is said in two ways: for a line of 20 m at 0.66, a fitted factor of
            // 0.65 is also 20 × 0.66 / 0.65 = 20.31 m at the factor as set.
            text += QLatin1Char(' ')
                + Quor::tr("Au plus près du modèle : coefficient %1 (ou %2 m au coefficient %3), écart %4 au lieu de "
                           "%5 en coefficient de réflexion ; au-delà de 0,1, c'est l'antenne qui diffère de son "
                           "modèle.")
                      .arg(decimalText(whole.velocityFactor, 3), decimalText(whole.lengthM, 2),
                          numberText(model.line.vf, 4), decimalText(whole.residual, 3),
                          decimalText(whole.residualBefore, 3));
        }
    }
    status.showDone(text);
}

void MeasureWindow::showRows()
{
    if (sweep.points.empty())
        return;
    const bool atTuner = pointBox->currentIndex() == 0;
    // Rebuilt whole from the sweep, the line and the model points available so far; the table, the
    // chart, the exports and showDone all read these rows.
    shown = measureRows(sweep, atTuner, model.line, modelPoints);
    SmithTrace measured, modelled;
    measured.colour = Qt::blue;
    // At C the Smith chart shows the measurement carried back through the line.
    measured.label = atTuner ? Quor::tr("antenne derrière la ligne (B)") : Quor::tr("mesure (B)");
    modelled.colour = Qt::red;
    modelled.label = Quor::tr("modèle (B)");
    for (const MeasureRow& r : shown) {
        // The two traces are filled separately, so they can differ in length and their positions
        // need not match.
        if (r.passive)
            measured.z.push_back(r.atFeed);
        if (r.model)
            modelled.z.push_back(*r.model);
    }
    // Each named at its middle point.
    measured.reference = int(measured.z.size() / 2);
    // With 5 points the name goes to index 2; -1 stands for a model with no points yet.
    modelled.reference = modelled.z.empty() ? -1 : int(modelled.z.size() / 2);
    smith->setTraces(model.line.z0, { measured, modelled });

    // Emptied and filled again, so that no row remains from an earlier comparison.
    table->setRowCount(0);
    for (const FeedPoint& p : references) {
        const int row = table->rowCount();
        table->insertRow(row);
        qint32 metres = 0;
        // Finds the band whose frequency, kept in kHz, is this point's in MHz. The small tolerance
        // absorbs the rounding of the division; with no match the cell reads "0 m".
        for (int k = 1; k <= BandCount; ++k)
            if (std::abs(model.Val_Freq[k][BandFrequency] / 1000.0 - p.freqMHz) < 1e-9)
                metres = model.Val_Freq[k][BandMetres];
        // Empty when the sweep gives no value at this frequency; the measured cell then shows a
        // dash and the difference stays blank.
        const std::optional<Complex> m = feedAt(shown, p.freqMHz * 1e6);
        table->setItem(row, 0, tableCell(QStringLiteral("%1 m").arg(metres)));
        table->setItem(row, 1, tableCell(QString::number(std::lround(p.freqMHz * 1000))));
        table->setItem(row, 2, tableCell(m ? ohms(*m) : QStringLiteral("—")));
        table->setItem(row, 3, tableCell(p.possible() ? ohms(p.z) : Quor::tr("impossible")));
        // The distance between the two impedances as a share of the model's size, so reactance
        // counts too: 55 + 10j against 50 is 11.18 / 50, or 22.4 %.
        table->setItem(row, 4,
            tableCell(m && p.possible()
                    ? QStringLiteral("%1 %").arg(decimalText(100 * std::abs(*m - p.z) / std::abs(p.z), 1))
                    : QString()));
    }
    exportButton->setEnabled(!shown.empty());
    // The table can be exported as soon as there are rows, but the model only once at least one
    // row has it.
    touchstoneButton->setEnabled(std::any_of(shown.begin(), shown.end(), [](const MeasureRow& r) { return r.model; }));
    drawChart();
}

void MeasureWindow::drawChart()
{
    MeasureChartInput in;
    // Only a pointer is passed: measureChart copies the values into its series before it returns,
    // so shown may change afterwards.
    in.rows = &shown;
    in.line = model.line;
    in.measuredAtTuner = pointBox->currentIndex() == 0;
    // The list's entries must stay in the order of MeasureQuantity: resistance, reactance,
    // magnitude, SWR.
    in.quantity = MeasureQuantity(quantityBox->currentIndex());
    in.quantityName = quantityBox->currentText();
    in.referenceOhms = sweep.referenceOhms;
    in.edges = edges;
    QChart* old = chart->chart();
    chart->setChart(measureChart(in));
    // The view gives up the previous chart when it takes a new one, so it is deleted here, after
    // the exchange; without this each redraw would leak one.
    delete old;
}

void MeasureWindow::fitLineFiles(const QString& openPath, const QString& shortPath)
{
    // Both read before either is kept: a damaged file changes nothing.
    Sweep open = readTouchstoneFile(openPath);
    Sweep shorted = readTouchstoneFile(shortPath);
    lineOpen = std::move(open);
    lineShorted = std::move(shorted);
    lineFileNames = Quor::tr("%1 et %2").arg(QFileInfo(openPath).fileName(), QFileInfo(shortPath).fileName());
    // The sweeps are kept, so a length typed later can be fitted without reading the files again.
    refit();
}

void MeasureWindow::refit()
{
    // Nothing to fit until two files have been read.
    if (lineOpen.points.empty())
        return;
    // The old result and its button go first: the early returns below must not leave a fit that no
    // longer matches the files or the length.
    fit = {};
    applyFitButton->setEnabled(false);
    double length = 0;
    // Written as "not above zero" so that NaN is refused along with zero and negative lengths.
    if (!fieldNumber(fitLengthEdit, length) || !(length > 0)) {
        fitLabel->setText(Quor::tr("%1 : donnez la longueur physique de la ligne mesurée, en mètres ; l'ajustement "
                                   "se fait dès qu'elle est tapée.")
                              .arg(lineFileNames));
        return;
    }
    try {
        fit = fitLine(lineOpen, lineShorted, length);
    } catch (const QuorError& e) {
        fitLabel->setText(Quor::tr("%1 : %2").arg(lineFileNames, e.text));
        return;
    }
    fitLabel->setText(
        Quor::tr("Z0 %1 Ω, coefficient de vélocité %2, pertes %3 dB/100 m à 10 MHz (%4 fréquences).")
            .arg(decimalText(fit.z0, 1), decimalText(fit.velocityFactor, 3), decimalText(fit.lossDb100m, 2))
            .arg(fit.points.size()));
    // Only a completed fit can be applied, since applyFit takes its values without checking them
    // again.
    applyFitButton->setEnabled(true);
}

void MeasureWindow::applyFit()
{
    QString notice;
    const QString path = QString::fromLatin1(AntennaSettingsFileName);
    // The whole file is loaded and two fields are changed, so the other antenna settings are
    // written back as they were.
    AntennaSettings s = loadAntennaSettings(path, notice);
    // To the digits a sweep can tell: 0.1 ohm, 0.01 dB per 100 m, 0.001 of velocity factor.
    s.z0 = std::clamp(std::round(fit.z0 * 10) / 10, MinZ0, MaxZ0);
    // 4.237 becomes 4.24. A fit that comes out slightly negative on a very short line is stored as
    // 0.
    s.lossDb100m = std::clamp(std::round(fit.lossDb100m * 100) / 100, 0.0, MaxLossDb100m);
    saveAntennaSettings(path, s);
    // The velocity factor goes through this callback, when one is set, and not through the
    // settings saved above: 0.6587 is passed as 0.659.
    if (applyVelocity)
        applyVelocity(std::round(fit.velocityFactor * 1000) / 1000);
    // Sent after the save, so a listener that reads the settings file finds the new values; the
    // comparison is then recomputed with them.
    emit lineApplied();
    recompute();
}
