// SPDX-License-Identifier: GPL-3.0-or-later
// What the common-mode window computes from: the main window, the station's
// files and its own fields; NEC-2 in the background, the rest at once.
#include "common_mode_window.h"
#include "toolkit/language.h"

#include "commonmode/common_mode_text.h"
#include "commonmode/station_pattern.h"
#include "commonmodewindow/along_chart.h"
#include "nec/deck.h"
#include "stationwindow/route_view.h"
#include "stationwindow/station_header.h"
#include "stationwindow/station_picture.h"
#include "toolkit/errors.h"
#include "toolkit/guard.h"
#include "toolkit/number_text.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSaveFile>

namespace {

// Turns the station and the window's fields into table rows in two stages. recompute gathers the
// antenna, line and samples and builds a key from them; if kept already holds the matrices for
// that key it goes straight to refresh, otherwise it clears the results and asks the engine for a
// run. startEngine's run fills kept and calls refresh, which works out the rows with the choke,
// target and power fields, so editing those needs no new matrices. showError empties the results
// of both stages.
QString fileOf(const char* name) { return QString::fromLatin1(name); }

} // namespace

void CommonModeWindow::inputsChanged() { recompute(); }

void CommonModeWindow::settingsChangedElsewhere() { recompute(); }

void CommonModeWindow::showStation(const ImpedanceSetup& setup)
{
    stationHeader->showStation(setup.inputs);
    // The power field follows the transmitter's until another is typed.
    bool ok = false;
    const double w = setup.chain.powerW.toDouble(&ok);
    // Text that is no number, zero, a negative value or one above MaxCommonModePowerW falls back
    // to 100 W.
    stationPowerW = ok && w > 0 && w <= MaxCommonModePowerW ? w : 100;
    // setText below sends textChanged, and the flag keeps fieldsEdited from treating that as the
    // user's edit.
    loading = true;
    // A stored power of 0 means the station's own: with 0 stored and a 50 W transmitter, 50 is
    // shown.
    const double shownW = fields.powerW > 0 ? fields.powerW : stationPowerW;
    double typed = 0;
    // Text that already reads as the right number is left as the user typed it.
    if (!fieldNumber(powerEdit, typed) || typed != shownW)
        powerEdit->setText(numberText(shownW));
    loading = false;
}

void CommonModeWindow::recompute()
{
    ImpedanceSetup setup = context();
    QString notice;
    setup.edges = loadBandEdges(fileOf(BandEdgesFileName), notice);
    showStation(setup);
    std::vector<double> mhz;
    try {
        const ImpedanceModel model = impedanceModel(setup);
        input.antenna = model.antenna;
        input.line = model.line;
        input.settings = setup.settings.route;
        // The line gets what the station's coax, tuner and balun leave.
        input.chain = stationChainOf(setup, model);
        routeView->setEndName(lineEndName(input.chain->place, input.chain->balun));
        Val_Freq = setup.Val_Freq;
        input.samples = necSamples(setup.Val_Freq, setup.selected, setup.edges, wholeBandBox->isChecked(),
            model.antenna.branchM + model.line.lengthM);
        const LineRoute route = lineRoute(input.antenna, input.line.lengthM, input.settings);
        const DoubletShape shape = doubletShape(input.antenna);
        routeView->setRoute(&shape, &route, input.settings);
        mhz = samplesMHz(input.samples);
        pendingKey = impedanceDeck(input.antenna, mhz); // refuses a wire the engine cannot model
    } catch (const QuorError& e) {
        routeView->setRoute(nullptr, nullptr, {});
        showError(e.text);
        return;
    }
    if (input.samples.empty()) {
        showError(Quor::tr("Choisissez au moins une bande dans la fenêtre principale."));
        return;
    }
    const Line& l = input.line;
    // The tuner's output is not in the deck: the matrices hold for either.
    CommonModeSettings deckSettings = input.settings;
    // The output is set to one fixed value before it goes into the key, so changing it reuses the
    // matrices at hand.
    deckSettings.output = TunerOutput::Symmetric;
    pendingKey += QStringLiteral("%1 %2 %3 %4\n").arg(l.z0).arg(l.vf).arg(l.lengthM).arg(l.lossDb100m)
        + formatRouteSettings(deckSettings, true);
    // The key alone is not enough: showError empties kept, and the same settings must then be run
    // again.
    if (engine.holds(pendingKey) && !kept.ports.empty()) {
        refresh();
        return;
    }
    // The old rows go before the new run starts, so none of them stands beside the new station.
    // Clearing radiatedKey also makes a late radiated result be dropped.
    kept = {};
    shown.clear();
    radiatedEngine.cancel();
    radiatedKey.clear();
    radiated.clear();
    showRows();
    engine.ask(pendingKey, qsizetype(mhz.size()),
        Quor::tr("Calcul NEC-2 de toute la station en cours (%1 fréquences)…").arg(mhz.size()));
}

void CommonModeWindow::startEngine()
{
    ++starts;
    // The background run works on its own copy, since input may change on the window's side
    // meanwhile.
    const CommonModeInput in = input;
    engine.run([in](const std::atomic<bool>* cancelled) { return stationRuns(in, {}, cancelled); },
        [this](const Matrices& m) {
            // Stored before refresh, which reads the matrices from kept.
            kept = m;
            status.showDone(QString());
            refresh();
        },
        [this](const QString& error) { showError(error); });
}

bool CommonModeWindow::readFields(CommonModeInput& in, CommonModeWindowSettings& s)
{
    // Starting from the current fields carries over what is not read here, such as the choke
    // file's path.
    s = fields;
    s.choke = ChokeKind(chokeBox->currentIndex());
    s.chokeText = chokeEdit->text().trimmed();
    s.wholeBand = wholeBandBox->isChecked();
    QString error;
    try {
        in.choke = chokeOfSettings(s);
    } catch (const QuorError& e) {
        in.choke = {};
        error = e.text;
    }
    // Each check runs only while error is empty, so the first problem found is the one shown.
    if (error.isEmpty() && !fieldNumber(targetEdit, in.targetDb))
        error = typedNumberError(Quor::tr("part visée"), targetEdit->text());
    if (error.isEmpty() && !fieldNumber(powerEdit, in.powerW))
        error = typedNumberError(Quor::tr("puissance"), powerEdit->text());
    if (error.isEmpty()) {
        try {
            checkCommonModeInput(in);
            // The value is dropped: the choke is only tried at each sample's frequency, so that a
            // QuorError shows up before the fields are accepted.
            for (const ChainSample& c : in.samples)
                chokeAt(in.choke, c.kHz);
        } catch (const QuorError& e) {
            error = e.text;
        }
    }
    errorLabel->setText(error);
    if (!error.isEmpty())
        return false;
    s.targetDb = in.targetDb;
    // A power equal to the station's is stored as 0, so that it goes on following the transmitter.
    s.powerW = in.powerW == stationPowerW ? 0 : in.powerW;
    return true;
}

void CommonModeWindow::fieldsEdited()
{
    if (loading)
        return;
    const ChokeKind kind = ChokeKind(chokeBox->currentIndex());
    chokeEdit->setEnabled(kind == ChokeKind::Ohms);
    chokeFileButton->setEnabled(kind == ChokeKind::File);
    // readFields fills a copy. input itself changes only in refresh, once the rows have been
    // computed.
    CommonModeInput in = input;
    CommonModeWindowSettings s;
    // Only fields that make a result are written.
    if (readFields(in, s) && formatCommonModeWindowSettings(s) != formatCommonModeWindowSettings(fields)) {
        // The two are compared as written text, so an edit such as a space after the choke's value
        // causes no save.
        fields = s;
        saveCommonModeWindowSettings(fileOf(CommonModeSettingsFileName), fields);
        emit fieldsSaved();
    }
    // Called for unusable fields too, which empties the table beside the error message.
    refresh();
}

void CommonModeWindow::refresh()
{
    chokeEdit->setEnabled(chokeBox->currentIndex() == int(ChokeKind::Ohms));
    chokeFileButton->setEnabled(chokeBox->currentIndex() == int(ChokeKind::File));
    // Ports, feeds and samples go together by index, so nothing is computed unless their counts
    // agree.
    if (kept.ports.empty() || kept.ports.size() != kept.samples.size() || kept.feeds.size() != kept.samples.size())
        return;
    CommonModeInput in = input;
    // The rows must use the samples the matrices were computed for.
    in.samples = kept.samples;
    CommonModeWindowSettings s;
    shown.clear();
    if (readFields(in, s)) {
        try {
            shown = commonModeRows(in, Val_Freq, kept.ports, kept.feeds);
            input = in;
            askRadiated(); // before the rows show, so that no figure of another choke does
        } catch (const QuorError& e) {
            errorLabel->setText(e.text);
        }
    }
    showRows();
}

void CommonModeWindow::setChokeFile(const QString& path)
{
    fields.chokeFile = path;
    chokeFileLabel->setText(QFileInfo(path).fileName());
    chokeFileLabel->setToolTip(path);
    // A changed index reaches fieldsEdited through the box's signal. An index already on File
    // sends none, hence the direct call.
    if (chokeBox->currentIndex() != int(ChokeKind::File))
        chokeBox->setCurrentIndex(int(ChokeKind::File)); // edited from there
    else
        fieldsEdited();
}

void CommonModeWindow::showError(const QString& text)
{
    // Nothing may stay on screen for settings that no longer hold it.
    cancelRuns();
    radiated.clear();
    status.showError(text);
    kept = {};
    shown.clear();
    showRows();
}

void CommonModeWindow::saveDeck(const QString& path, double kHz) const
{
    const QByteArray deck = stationDeckAt(input, kHz).toLatin1();
    // QSaveFile replaces the target only at commit, so a failed write leaves an earlier file as it
    // was.
    QSaveFile out(path);
    if (!out.open(QIODevice::WriteOnly) || out.write(deck) < 0 || !out.commit())
        throw QuorError(Quor::tr("Impossible d'écrire %1.").arg(QDir::toNativeSeparators(path)));
}

void CommonModeWindow::exportCsv(const QString& path) const
{
    if (shown.empty())
        throw QuorError(Quor::tr("Rien à exporter : aucun résultat n'est affiché."));
    QSaveFile f(path);
    // Written from the rows on screen, so the file follows the choke, target and power they were
    // computed with.
    const QByteArray bytes = commonModeCsv(shown, input.settings).toUtf8();
    if (!f.open(QIODevice::WriteOnly) || f.write(bytes) != bytes.size() || !f.commit())
        throw QuorError(Quor::tr("Impossible d'écrire %1 : %2").arg(path, f.errorString()));
}
