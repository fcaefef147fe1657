// SPDX-License-Identifier: GPL-3.0-or-later
// "Projet › Ma station…": the window that describes the station, and how
// every window that reads it hears of a change.

#include "app/tform1.h"
#include "budget/budget_window.h"
#include "commonmodewindow/common_mode_window.h"
#include "core/str_to_real.h"
#include "finder/finder_window.h"
#include "impedance/impedance_window.h"
#include "measure/measure_window.h"
#include "notuner/notuner_window.h"
#include "pathswindow/paths_window.h"
#include "radiation/radiation_window.h"
#include "station/feeders.h"
#include "stationwindow/station_header.h"
#include "stationwindow/station_window.h"
#include "toolkit/guard.h"
#include "tunerwindow/tuner_window.h"
#include <QComboBox>
#include <QLineEdit>
#include <QTimer>

// The window is built on the first call and kept, so later calls refresh it and bring it back with
// its contents.
void TForm1::stationClick(QObject*)
{
    if (!stationWindow) {
        // The window is handed a function rather than the values, so each time it asks it gets the
        // inputs of that moment.
        stationWindow = new StationWindow(this, boxes, [this] { return impedanceSetup().inputs; });
        prepareWindow(stationWindow, guide::Station, false);
        // Connected in the branch that creates the window, hence once; repeated on every click,
        // one change would refresh it several times. A hidden window skips the signal and catches
        // up when stationClick shows it again.
        connect(this, &TForm1::inputsChanged, stationWindow, [this] {
            if (stationWindow->isVisible())
                stationWindow->inputsChanged();
        });
        // It names itself as the source, so that stationChanged does not send its own change back
        // to it.
        connect(stationWindow, &StationWindow::settingsSaved, this, [this] { stationChanged(stationWindow); });
    } else {
        stationWindow->inputsChanged();
    }
    // Brought back from the task bar too.
    stationWindow->setWindowState(stationWindow->windowState() & ~Qt::WindowMinimized);
    stationWindow->show();
    stationWindow->raise();
    stationWindow->activateWindow();
}

// The argument is the window that made the change and already shows it, or null when the change
// came from elsewhere; then no window is left out.
void TForm1::stationChanged(QWidget* from)
{
    // First of all, because what follows reads the station again and would otherwise get the
    // settings from before the change.
    stationFiles.forget();
    if (projectCheck)
        projectCheck->start();
    // Done before the windows are told, as they take the line's factor from the main window's
    // inputs.
    showStationLineFactor();
    // These two hear of the change even while hidden, unlike the windows below.
    runGuarded(boxes, [&] {
        if (stationWindow && from != stationWindow)
            stationWindow->settingsChangedElsewhere();
        if (impedanceWindow && from != impedanceWindow)
            impedanceWindow->settingsChangedElsewhere();
    });
    // Each window gets a guarded run of its own, so trouble in one is handled apart from the next.
    // Hidden or uncreated windows are passed over.
    auto tell = [this, from](QWidget* w, auto recompute) {
        if (w && w != from && w->isVisible())
            runGuarded(boxes, recompute);
    };
    tell(radiationWindow, [this] { radiationWindow->inputsChanged(); });
    tell(pathsWindow, [this] { pathsWindow->inputsChanged(); });
    tell(tunerWindow, [this] { tunerWindow->inputsChanged(); });
    tell(noTunerWindow, [this] { noTunerWindow->inputsChanged(); });
    tell(measureWindow, [this] { measureWindow->inputsChanged(); });
    tell(budgetWindow, [this] { budgetWindow->inputsChanged(); });
    tell(commonModeWindow, [this] { commonModeWindow->settingsChangedElsewhere(); });
    tell(finderWindow, [this] { finderWindow->stationChanged(); });
}

// Rewrites what the headers show, in hidden windows too, without asking those windows to compute
// again. The search stops at direct children, so a header must sit directly in its window to be
// found.
void TForm1::showStationEverywhere()
{
    const RunInputs in = impedanceSetup().inputs;
    for (QWidget* w : std::initializer_list<QWidget*> { impedanceWindow, radiationWindow, tunerWindow, noTunerWindow,
             measureWindow, budgetWindow, commonModeWindow, pathsWindow })
        if (w)
            if (auto* header = w->findChild<StationHeader*>(QString(), Qt::FindDirectChildrenOnly))
                header->showStation(in);
    if (stationWindow)
        stationWindow->inputsChanged();
    // The finder's tuner model uses the user's tuner when the station names it.
    if (finderWindow && finderWindow->isVisible())
        finderWindow->stationChanged();
}

// With no measured type in the station's chain, the box keeps what the user put there.
void TForm1::showStationLineFactor()
{
    const LadderPreset* type = stationLadderType(stationFiles.current().chain);
    if (!type)
        return;
    const QString vf = QString::number(type->vf, 'g', 6);
    // Compared as numbers: "0.910" already equals a factor of 0.91 and is left alone. Writing it
    // anyway would fire the change signal and disable the mode buttons for nothing.
    if (StrToReal(CbCoefEch->currentText()) != type->vf) {
        CbCoefEch->setEditText(vf);
        CbCoefEch->lineEdit()->setCursorPosition(0);
    }
}

// Typing a factor other than that of the station's line type means the line is no longer of that
// type, so the chain goes back to "reglages". An empty box, as in the middle of an edit, decides
// nothing.
void TForm1::lineFactorTyped()
{
    const StationFiles& files = stationFiles.current();
    const LadderPreset* type = stationLadderType(files.chain);
    if (!type || CbCoefEch->currentText().trimmed().isEmpty() || StrToReal(CbCoefEch->currentText()) == type->vf)
        return;
    // A copy is changed and saved before stationChanged forgets the settings held in memory; the
    // next reading then finds the new choice in the file.
    ChainChoice chain = files.chain;
    chain.ladder = QStringLiteral("reglages");
    saveStationSettings(QString::fromLatin1(StationSettingsFileName), chain);
    // Null, since the change was made in the main window and no other window knows of it yet.
    stationChanged(nullptr);
    showStationEverywhere();
}
