// SPDX-License-Identifier: GPL-3.0-or-later
// What the finder searches for: the main window's inputs and the station it
// follows, the search itself, and NEC-2's run for the real antenna.
#include "finder_window.h"
#include "toolkit/language.h"
#include "toolkit/number_text.h"

#include "core/str_to_real.h"
#include "finder/finder_text.h"
#include "nec/deck.h"
#include "nec/engine.h"
#include "station/station_value.h"
#include "stationwindow/station_header.h"
#include "toolkit/checked.h"
#include "toolkit/guard.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>

// Feeds the finder from the main window and the station, then searches at once or after a NEC-2
// run. follow() refreshes setup and input and tells whether a compared value changed; search()
// reads the window's own fields and relies on that setup. For the models that need NEC-2, search()
// stores the antenna and frequencies and returns, startEngine() computes the feed impedances, and
// its completion calls search() again. feedsKey ties the two passes together: it names the deck
// that input.feeds belongs to, or is waiting for.
bool FinderWindow::follow()
{
    setup = context();
    stationHeader->showStation(setup.inputs);
    // The inputs as a run reads them, with the run's defaults for empty boxes.
    const RunInputs typed = setup.inputs.withDefaults();
    qint32 current = -1;
    // Read from the text as typed, so that an empty box is not taken for a line of 0 cm.
    tryStrToInt(setup.inputs.line, current);
    pictureView->picture.current = current;
    pictureView->update();
    const Line ladder = stationLadder(setup.settings, setup.chain, 1, 1);
    // Copied before the fields are overwritten, for the comparison at the end.
    const FinderInput before = input;
    input.branch = typed.branch;
    input.K_Dip = StrToReal(typed.branchFactor);
    input.K_Ech = StrToReal(typed.lineFactor);
    input.Val_Freq = setup.Val_Freq;
    input.Tab_Freq = setup.selected;
    input.tuning = setup.tuning;
    input.limits = setup.limits;
    input.z0 = ladder.z0;
    input.lossDb100m = ladder.lossDb100m;
    showInputs();
    // The line's length only moves the mark of the current length.
    return input.branch != before.branch || input.K_Dip != before.K_Dip || input.K_Ech != before.K_Ech
        || input.Val_Freq != before.Val_Freq || input.Tab_Freq != before.Tab_Freq
        || input.tuning.serieBas != before.tuning.serieBas || input.tuning.serieMoy != before.tuning.serieMoy
        || input.tuning.para != before.tuning.para || input.limits.Lim_Bas != before.limits.Lim_Bas
        || input.limits.Lim_Moy != before.limits.Lim_Moy || input.limits.Lim_Haut != before.limits.Lim_Haut
        || input.z0 != before.z0 || input.lossDb100m != before.lossDb100m;
}

void FinderWindow::showInputs()
{
    // Parallel is tested first here, while barLimit() lets series at low impedance win.
    const QString tuning = input.tuning.para ? Quor::tr("accord parallèle")
        : input.tuning.serieBas              ? Quor::tr("accord série, basse impédance")
                                             : Quor::tr("accord série, basse ou moyenne impédance");
    QString text = Quor::tr("Branche : %1 cm, coefficient %2 ; ligne : coefficient %3 ; %4")
                       .arg(input.branch, numberText(input.K_Dip, 6), numberText(input.K_Ech, 6), tuning);
    if (const QString outside = referencesOutsideEdges(input.Val_Freq, input.Tab_Freq, input.edges); !outside.isEmpty())
        text += QLatin1Char('\n') + outside;
    antennaLabel->setText(text);
}

void FinderWindow::search()
{
    // Emptied before any check, so that each early return below leaves no old result and nothing
    // to apply.
    found = {};
    pictureView->picture.listed.clear();
    pictureView->picture.selected = -1;
    lengthList->clear();
    messageLabel->clear();
    applyButton->setEnabled(false);
    pictureView->update();
    qint32 from = 0, to = 0;
    if (!tryStrToInt(fromEdit->text(), from) || !tryStrToInt(toEdit->text(), to)) {
        messageLabel->setText(Quor::tr("Les deux bornes de la plage doivent être des nombres entiers de centimètres."));
        return;
    }
    input.from = from;
    input.to = to;
    input.wholeBand = wholeBandBox->isChecked();
    // The order of the box's entries matters: 2 is the tuner, 1 is NEC-2, and any other index is
    // the ideal model.
    input.model = modelBox->currentIndex() == 2 ? FinderModel::Tuner
        : modelBox->currentIndex() == 1         ? FinderModel::Nec
                                                : FinderModel::Ideal;
    modelNote->setText(input.model == FinderModel::Ideal
            ? Quor::tr("|Y| : hauteur de la courbe du tracé à l'extrémité de la ligne, de 0 à 1, comparée au seuil "
                       "de la zone ; la marge est l'écart à ce seuil, dans la même unité.")
            : input.model == FinderModel::Nec
            ? Quor::tr("|Z_C| en ohms à l'extrémité de la ligne, calculé avec NEC-2 ; la marge est l'écart au "
                       "seuil de la zone, en ohms.")
            : Quor::tr("Pertes totales de la boîte et de la ligne ; la marge est ce qui reste sous la limite, en dB."));
    if (input.model == FinderModel::Tuner) {
        input.tuner.parts = stationTunerParts(setup.chain, setup.mine);
        input.tuner.balun = setup.chain.balun;
        input.tuner.powerW = setup.chain.powerW.toDouble();
        const bool ok = readTypedNumber(maxLossEdit->text(), input.maxLossDb) == TypedNumber::Read;
        // Written as a negation so that a value that is not a number is refused too; 100 dB itself
        // is accepted.
        if (!ok || !(input.maxLossDb > 0) || input.maxLossDb > 100) {
            messageLabel->setText(Quor::tr("Les pertes max doivent être un nombre de dB positif."));
            return;
        }
    }
    pictureView->picture.from = from;
    pictureView->picture.to = to;
    if (input.model == FinderModel::Ideal && busy()) {
        cancelEngine(); // the idealised model needs no NEC-2
        // Without this, going back to a NEC-2 model with the same deck would find its key
        // unchanged and its feeds empty, and wait for a run that was cancelled.
        feedsKey.clear();
        status.showDone(QString());
    }

    if (input.model != FinderModel::Ideal) {
        Antenna a;
        try {
            // The branch goes from centimetres to metres: 1000 cm is 10 m.
            a = antennaOf(branchCentimetres(input.branch) / 100.0, setup.settings);
            checkAntenna(a);
        } catch (const QuorError& e) {
            messageLabel->setText(e.text);
            return;
        }
        const std::vector<double> kHz = necFrequenciesKHz(input);
        std::vector<double> mhz;
        for (double f : kHz)
            mhz.push_back(f / 1000);
        QString key;
        try {
            // The deck's text serves as the key: it holds the antenna and the frequencies, so an
            // equal deck can reuse the impedances already computed.
            key = impedanceDeck(a, mhz); // refuses a wire the engine cannot model
        } catch (const QuorError& e) {
            messageLabel->setText(e.text);
            return;
        }
        // A new deck drops the old impedances and stops the old run before the values for the next
        // one are stored. With an unchanged deck, a run in progress is left to finish.
        if (key != feedsKey) {
            input.feeds.clear();
            feedsKey = key;
            cancelEngine();
            engineAntenna = a;
            engineKHz = kHz;
            if (!engineAvailable()) {
                status.showError(engineMissingMessage());
                return;
            }
            status.showBusy(Quor::tr("Calcul NEC-2 en cours (%1 fréquences)…").arg(kHz.size()));
            // Each new deck stops this delay and starts it again, so a series of quick changes
            // does not launch a run for each.
            engineDelay.start();
            return;
        }
        // The key is already set while the run is awaited, so empty feeds are what tells that its
        // results are not there.
        if (input.feeds.empty())
            return; // NEC-2 is running, or failed and said so
    }
    try {
        found = findLineLengths(input);
    } catch (const QuorError& e) {
        found = {};
        messageLabel->setText(e.text);
        return;
    }
    showResult();
}

void FinderWindow::startEngine()
{
    // Copied into the job, so that a later search() can replace the members without touching the
    // run in progress.
    const Antenna a = engineAntenna;
    const std::vector<double> kHz = engineKHz;
    job.start(
        [a, kHz](const std::atomic<bool>* cancelled) {
            Feeds r;
            try {
                std::vector<double> mhz;
                for (double f : kHz)
                    mhz.push_back(f / 1000);
                const std::vector<FeedPoint> z = feedImpedances(a, mhz, {}, cancelled);
                for (const FeedPoint& p : z) {
                    // One impossible impedance rejects the whole run, as the lengths are judged on
                    // all its frequencies together.
                    if (!p.possible()) {
                        r.error = impossibleResultText(p) + QLatin1Char(' ')
                            + Quor::tr("Aucune longueur n'est proposée sur un résultat impossible.");
                        return r;
                    }
                }
                // Relies on one result per frequency, in the order asked. The pairs keep kHz,
                // while the engine was given MHz: 7100 kHz went in as 7.1.
                for (size_t i = 0; i < kHz.size(); ++i)
                    r.feeds.emplace_back(kHz[i], z[i].z);
            } catch (const EngineError& e) {
                r.error = e.text;
                // Only a timeout is flagged, and the flag is what offers a retry once the job
                // ends.
                r.timedOut = e.kind == EngineError::Kind::Timeout;
            } catch (const QuorError& e) {
                r.error = e.text;
            }
            return r;
        },
        [this](const Feeds& r) {
            if (!r.error.isEmpty()) {
                // Forgetting the key lets the next search() with the same deck start a new run
                // instead of stopping at the empty feeds.
                feedsKey.clear();
                status.showError(r.error);
                if (r.timedOut)
                    status.offerRetry();
                return;
            }
            status.showDone(QString());
            // Stored before search() runs again: with the key unchanged and the feeds filled, that
            // pass goes on to findLineLengths().
            input.feeds = r.feeds;
            runGuarded(boxes, [this] { search(); });
        });
}

void FinderWindow::cancelEngine()
{
    // A run may still be waiting for its delay or already be going on, so both are stopped.
    // feedsKey is left alone: the caller has to clear or replace it.
    engineDelay.stop();
    job.cancel();
    status.setBusy(false);
}
