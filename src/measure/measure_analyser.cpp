// SPDX-License-Identifier: GPL-3.0-or-later
// The measurement window's analyser: read live, shown as an opened file is,
// saved as Touchstone.
#include "measure/measure_window.h"
#include "measure/vna_dialog.h"
#include "nec/band_edges.h"
#include "toolkit/errors.h"
#include "toolkit/language.h"
#include "vna/vna_files.h"

#include <QComboBox>
#include <QPushButton>
#include <QSignalBlocker>
#include <algorithm>

// Puts sweeps read live from the analyser into the same lists as opened files, so the rest of the
// window treats both alike. The dialog is made on the first opening and kept; each sweep it
// announces goes through addReading, which appends to opened, readings and sweepBox and then has
// showSweep display it. The position in sweepBox is the index into both lists, so the three must
// grow together. saveReading relies on this to find the reading behind the sweep on show.
void MeasureWindow::openAnalyser()
{
    if (!analyser) {
        // The setup and the band table are read again on each call, so the range follows the bands
        // ticked at that moment. Ticked bands of 7000–7200 and 14000–14350 kHz give 7000–14350,
        // the gap included; no ticked band with known edges gives no range.
        analyser = new VnaDialog(this, [this]() -> std::optional<KHzRange> {
            // The ticked bands, from the lowest edge to the highest.
            const ImpedanceSetup setup = context();
            QString notice;
            const std::vector<BandEdges> table = loadBandEdges(QString::fromLatin1(BandEdgesFileName), notice);
            std::optional<KHzRange> range;
            for (int k = 1; k <= BandCount; ++k)
                if (setup.selected[k])
                    if (const std::optional<BandEdges> e = edgesOf(table, setup.Val_Freq[k][BandMetres]))
                        range = range
                            ? KHzRange { std::min(range->first, e->lowKHz), std::max(range->second, e->highKHz) }
                            : KHzRange { e->lowKHz, e->highKHz };
            return range;
        });
        analyser->setWindowModality(Qt::WindowModal);
        // Connected only when the dialog is made: connecting at each opening would add every
        // reading several times.
        connect(analyser, &VnaDialog::sweepRead, this, [this](const VnaReading& r) { addReading(r); });
        emit windowMade(analyser);
    } else {
        analyser->refresh();
    }
    analyser->show();
    analyser->raise();
    analyser->activateWindow();
}

void MeasureWindow::addReading(const VnaReading& reading)
{
    QString name = readingName(reading);
    // showSweep passes this name through QFileInfo::fileName, which would drop everything before a
    // slash.
    name.replace(QLatin1Char('/'), QLatin1Char('-'));
    opened.push_back({ name, readingSweep(reading) });
    readings.push_back(reading);
    {
        const QSignalBlocker quiet(sweepBox);
        sweepBox->addItem(name, reading.port);
        sweepBox->setCurrentIndex(sweepBox->count() - 1);
    }
    sweepBox->setVisible(opened.size() > 1);
    showSweep(int(opened.size()) - 1);
}

void MeasureWindow::saveReading(const QString& path)
{
    const int i = sweepBox->currentIndex();
    // An opened file has an empty entry in readings, and an empty box gives index -1; both are
    // refused here.
    if (i < 0 || size_t(i) >= readings.size() || !readings[size_t(i)])
        throw QuorError(Quor::tr("La mesure montrée ne vient pas de l'analyseur : son fichier est déjà là."));
    saveWhole(path, readingTouchstone(*readings[size_t(i)]));
}
