// SPDX-License-Identifier: GPL-3.0-or-later
// The no-tuner window's results: the chain's table and chart, the optimiser's designs.
#include "core/colours.h"
#include "nec/antenna_settings.h"
#include "nec/deck.h"
#include "notuner/swr_chart.h"
#include "notuner_window.h"
#include "plot/curves.h"
#include "station/feeders.h"
#include "station/station_settings.h"
#include "toolkit/checked.h"
#include "toolkit/guard.h"
#include "toolkit/language.h"
#include "toolkit/message_boxes.h"
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QProgressBar>
#include <QPushButton>
#include <QSaveFile>
#include <QTableWidget>
#include <QVBoxLayout>
#include <cmath>
#include <memory>

namespace {

// Fills the window's result views and runs the search for designs. refresh() turns the samples in
// nec and the impedances in zb into shown, from which the table, the chart and the status text are
// made, so those members and chain must already agree when it is called. startOptimiser() hands a
// copied input to a background job, whose end stores the designs in listed with the key of the
// input they came from. showDesigns(), dropStaleDesigns() and applyDesign() then work on that
// list.
const QColor Good(0xD0, 0xF0, 0xD0), Fair(0xFF, 0xE8, 0xB0), Poor(0xFF, 0xD0, 0xD0);

QString num(double v) { return numberText(v); }

// Both limits are inclusive and the target is tested first, so a target at or above
// BuiltInTunerSwr leaves no Fair range. A NaN fails both comparisons and would come out Poor;
// swrCell() returns before that.
QColor swrColour(double swr, double target) { return swr <= target ? Good : swr <= BuiltInTunerSwr ? Fair : Poor; }

QTableWidgetItem* swrCell(double swr, double target)
{
    if (std::isnan(swr))
        return tableCell(QStringLiteral("—"), Qt::AlignCenter);
    auto* c = tableCell(swr > 99 ? QStringLiteral("> 99") : decimalText(swr, 2));
    c->setBackground(swrColour(swr, target));
    return c;
}

} // namespace

void NoTunerWindow::refresh()
{
    // zb must hold one impedance for each entry of nec. recompute() compares the two sizes before
    // it calls here.
    shown = chainRows(chain, model.Val_Freq, nec, zb,
        scanSamples(nec, edges, model.Val_Freq, settings.wholeBand, electricalLengthM(chain)));
    const std::vector<ChainBand> bands = chainBands(shown);
    table->setRowCount(0);
    QStringList impossible;
    for (const ChainRow& r : shown)
        if (!r.possible && r.computed)
            impossible << r.why;
    for (const ChainBand& b : bands) {
        const int row = table->rowCount();
        table->insertRow(row);
        auto* band = tableCell(QStringLiteral("%1 m").arg(b.metres), Qt::AlignCenter);
        band->setForeground(bandColour(b.band));
        table->setItem(row, 0, band);
        table->setItem(row, 1, swrCell(b.swrLow, chain.targetSwr));
        table->setItem(row, 2, swrCell(b.swrReference, chain.targetSwr));
        table->setItem(row, 3, swrCell(b.swrHigh, chain.targetSwr));
        // A worst frequency of 0 marks a band without any usable result: columns 4 to 7 become one
        // merged message and the verdict below is skipped.
        if (b.worstKHz == 0) {
            auto* why = tableCell(Quor::tr("aucun résultat possible"), Qt::AlignLeft | Qt::AlignVCenter);
            why->setForeground(colours::clMaroon);
            table->setItem(row, 4, why);
            table->setSpan(row, 4, 1, 4);
            continue;
        }
        table->setItem(row, 4, swrCell(b.worstSwr, chain.targetSwr));
        table->setItem(row, 5, tableCell(decimalText(b.worstKHz, 1)));
        table->setItem(row, 6, tableCell(decimalText(b.maxLossDb, 2)));
        // Missing points outrank the SWR: a band whose worst SWR is within the target but which
        // has 2 points without a result is still called incomplete and coloured Poor. The target
        // is then tried before BuiltInTunerSwr, so the least equipment that suffices is named.
        const QString verdict = b.impossible > 0
            ? Quor::tr("incomplet : NEC-2 sans résultat en %1 points").arg(b.impossible)
            : b.meetsTarget(chain.targetSwr) ? Quor::tr("sans boîte")
            : b.meetsTarget(BuiltInTunerSwr) ? Quor::tr("avec la boîte intégrée")
                                             : Quor::tr("boîte externe nécessaire");
        auto* v = tableCell(verdict, Qt::AlignLeft | Qt::AlignVCenter);
        v->setBackground(b.impossible > 0 ? Poor : swrColour(b.worstSwr, chain.targetSwr));
        table->setItem(row, 7, v);
    }
    chart->setRows(shown, chain.targetSwr);
    exportButton->setEnabled(!shown.empty());
    int ok = 0;
    for (const ChainBand& b : bands)
        ok += b.meetsTarget(chain.targetSwr);
    const QString coax = chain.coax.lengthM > 0
        ? Quor::tr("coaxial %1 m de %2 Ω").arg(decimalText(chain.coax.lengthM, 1), num(chain.coax.z0))
        : Quor::tr("sans coaxial");
    const QString text
        = Quor::tr("%1 bande(s) sur %2 sans boîte (ROS ≤ %3), section %4 m de %5 Ω, %6.")
              .arg(ok)
              .arg(bands.size())
              .arg(decimalText(chain.targetSwr, 1), decimalText(chain.section.lengthM, 2), num(chain.section.z0), coax);
    // The status row's own showError() is meant here. The window's showError() would empty the
    // table and the chart that have just been filled.
    if (impossible.isEmpty())
        status.showDone(text);
    else
        status.showError(impossible.join(QLatin1Char('\n')));
}

// Reads the main window and both files afresh on each call, so that dropStaleDesigns() can notice
// a change in any of them. It may throw a QuorError, which both callers catch.
OptimiserInput NoTunerWindow::optimiserInput() const
{
    ImpedanceSetup setup = context();
    OptimiserInput in;
    QString notice;
    setup.settings = loadAntennaSettings(QString::fromLatin1(AntennaSettingsFileName), notice);
    in.antenna = setup.settings;
    in.edges = loadBandEdges(QString::fromLatin1(BandEdgesFileName), notice);
    in.Val_Freq = setup.Val_Freq;
    in.selected = setup.selected;
    // The section's velocity factor is the main window's line's.
    in.sectionVf = impedanceModel(setup).line.vf;
    in.sectionLossDb100m = settings.sectionLossDb100m;
    in.sectionZ0s = settings.sectionZ0s;
    in.choke = settings.choke;
    in.coax = settings.coax;
    in.targetSwr = settings.targetSwr;
    in.branchFromCm = settings.branchFromCm;
    in.branchToCm = settings.branchToCm;
    in.sectionFromCm = settings.sectionFromCm;
    in.sectionToCm = settings.sectionToCm;
    return in;
}

// The fields are read into a copy, so settings changes only when both readers succeed. An
// unreadable field, a refused input or a missing engine ends the attempt with its reason in the
// label, before any button is changed.
void NoTunerWindow::startOptimiser()
{
    NoTunerSettings s = settings;
    QString error;
    if (!readChain(s, error) || !readOptimiser(s, error)) {
        setTextColour(optimiserLabel, colours::clMaroon);
        optimiserLabel->setText(error);
        return;
    }
    settings = s;
    OptimiserInput in;
    try {
        in = optimiserInput();
        checkOptimiserInput(in);
    } catch (const QuorError& e) {
        setTextColour(optimiserLabel, colours::clMaroon);
        optimiserLabel->setText(e.text);
        return;
    }
    if (!engineAvailable()) {
        setTextColour(optimiserLabel, colours::clMaroon);
        optimiserLabel->setText(engineMissingMessage());
        return;
    }
    optimiseButton->setEnabled(false);
    // A range of 0 to 0 makes the bar a busy indicator, as the total is not known until the job
    // reports it.
    optimiserProgress->setRange(0, 0);
    optimiserProgress->show();
    stopButton->show();
    setTextColour(optimiserLabel, Qt::black);
    optimiserLabel->setText(
        Quor::tr("Optimisation en cours : NEC-2 calcule l'antenne pour chaque longueur de branche…"));
    // The work counts; the window reads the count on its own timer.
    const QString key = optimiserKey(in);
    // Each run gets its own counter object, owned jointly by the window and the job's lambdas. A
    // run that ends late thus writes to its own counts and not to those of the next, and the
    // object lives as long as either side holds it.
    auto counts = std::make_shared<OptimiserCounts>();
    optimiserCounts = counts;
    progressTimer.start();
    // The first lambda runs in the background, so it captures copies and touches no widget or
    // window member. The flag goes to optimise() and to all three feed functions, so that a
    // cancellation can be seen in whichever is at work.
    optimiser.start(
        [in, counts](const std::atomic<bool>* cancelled) {
            return runEngine<OptimiserResult>([&] {
                return optimise(
                    in, engineFeeds(in, cancelled),
                    [counts](int done, int total) {
                        // total is stored first: with these sequentially consistent atomics, a
                        // reader that loads done and then total cannot pair a new count with an
                        // older total.
                        counts->total = total;
                        counts->done = done;
                    },
                    cancelled, convergedEngineFeeds(in, cancelled), directEngineFeeds(in, cancelled));
            });
        },
        [this, key](const OptimiserRun& r) {
            progressTimer.stop();
            optimiserProgress->hide();
            stopButton->hide();
            optimiseButton->setEnabled(true);
            // The controls are already restored at this point, whatever the outcome. A cancelled
            // or failed run leaves listed and listedKey alone, so the designs of an earlier search
            // stay in place.
            if (r.cancelled)
                return;
            if (!r.error.isEmpty()) {
                setTextColour(optimiserLabel, colours::clMaroon);
                optimiserLabel->setText(r.error);
                return;
            }
            listed = r.value.designs;
            listedKey = key;
            showDesigns();
            QString text = Quor::tr("%1 longueurs de branche calculées ; ROS visé %2 sur toute la largeur des bandes.")
                               .arg(r.value.branchesComputed)
                               .arg(decimalText(settings.targetSwr, 1));
            if (r.value.branchesImpossible > 0)
                text += QLatin1Char(' ')
                    + Quor::tr("%1 écartées : NEC-2 y donne un résultat impossible.").arg(r.value.branchesImpossible);
            if (listed.empty())
                text += QLatin1Char(' ') + Quor::tr("Aucune conception trouvée.");
            optimiserLabel->setText(text);
        });
}

// Row i shows listed[i], which is the index applyDesign() expects. With an empty list this clears
// the table and disables the apply button.
void NoTunerWindow::showDesigns()
{
    designTable->setRowCount(0);
    for (const Design& d : listed) {
        const int row = designTable->rowCount();
        designTable->insertRow(row);
        designTable->setItem(row, 0, tableCell(QString::number(d.branchCm)));
        designTable->setItem(row, 1, tableCell(QString::number(d.sectionCm)));
        designTable->setItem(row, 2, tableCell(num(d.z0)));
        auto* bands = tableCell(QStringLiteral("%1 / %2").arg(d.bandsOk).arg(d.bandsTotal), Qt::AlignCenter);
        bands->setBackground(d.bandsOk == d.bandsTotal ? Good : d.bandsOk > 0 ? Fair : Poor);
        designTable->setItem(row, 3, bands);
        designTable->setItem(row, 4, swrCell(d.worstSwr, settings.targetSwr));
        designTable->setItem(row, 5, tableCell(bandSwrText(d), Qt::AlignLeft | Qt::AlignVCenter));
        // Which figures were checked at the converged reference, said on the row.
        const QString checked = d.converged
            ? Quor::tr("Classée après vérification avec NEC-2 à 200 segments par longueur d'onde aux bords et au "
                       "milieu de chaque bande ; ROS de la conception calculée seule, comme le tableau du haut.")
            : Quor::tr("ROS de la conception calculée seule, comme le tableau du haut ; non vérifiée à la "
                       "référence de 200 segments par longueur d'onde.");
        // item() returns null for a cell that was never set, so a column added to this table must
        // also be given an item above, or this loop dereferences null.
        for (int c = 0; c < designTable->columnCount(); ++c)
            designTable->item(row, c)->setToolTip(checked);
    }
    applyButton->setEnabled(!listed.empty());
}

// Compares the key of the present input with the one taken when the search started. If the fields
// are invalid or the input cannot be built, key stays empty and is compared as such.
void NoTunerWindow::dropStaleDesigns(bool inputValid)
{
    if (listed.empty())
        return;
    QString key;
    try {
        if (inputValid)
            key = optimiserKey(optimiserInput());
    } catch (const QuorError&) {
        // The main window cannot be read as it stands: the list no longer holds.
    }
    if (key == listedKey)
        return;
    listed.clear();
    showDesigns();
    setTextColour(optimiserLabel, Qt::black);
    optimiserLabel->setText(Quor::tr("Les réglages ont changé depuis l'optimisation : relancez-la."));
}

void NoTunerWindow::applyDesign(int i)
{
    if (i < 0 || size_t(i) >= listed.size())
        return;
    const Design& d = listed[size_t(i)];
    designTable->selectRow(i);
    // The design's Z0 is the station's line from now on: its own Z0, no
    // longer a measured type.
    QString notice;
    AntennaSettings a = loadAntennaSettings(QString::fromLatin1(AntennaSettingsFileName), notice);
    ChainChoice station = loadStationSettings(QString::fromLatin1(StationSettingsFileName), notice);
    // An equal Z0 is not enough to skip the write: a station that still names a preset line must
    // lose that name too. With 450 in both places and no preset, neither file is written and
    // stationEdited is not emitted.
    if (a.z0 != d.z0 || ladderPreset(station.ladder)) {
        a.z0 = d.z0;
        station.ladder = QStringLiteral("reglages");
        saveAntennaSettings(QString::fromLatin1(AntennaSettingsFileName), a);
        saveStationSettings(QString::fromLatin1(StationSettingsFileName), station);
        emit stationEdited();
    }
    // This comes after the files are saved because it leads to recompute(), which loads the
    // antenna settings from disk.
    fieldsEdited();
    apply(d.branchCm, d.sectionCm);
}
