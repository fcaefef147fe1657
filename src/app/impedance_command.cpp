// SPDX-License-Identifier: GPL-3.0-or-later
// The menu commands of the windows computed with NEC-2, and what they are
// computed from.

#include "app/tform1.h"
#include "budget/budget_window.h"
#include "commonmodewindow/common_mode_window.h"
#include "impedance/impedance_window.h"
#include "measure/measure_window.h"
#include "notuner/notuner_window.h"
#include "pathswindow/paths_window.h"
#include "radiation/radiation_window.h"
#include "toolkit/guard.h"
#include "tunerwindow/tuner_window.h"

#include <QComboBox>
#include <QLineEdit>
#include <cmath>

ImpedanceSetup TForm1::impedanceSetup() const
{
    ImpedanceSetup s;
    s.inputs = runInputs();
    // While a mode moves B or C, the result boxes show the prospective lengths.
    if (state.Move && (state.AB || state.ABBC)) {
        s.inputs.branch = DipPhysique->text();
        s.branchDragged = true;
    }
    if (state.Move && (state.BC || state.ABBC))
        s.inputs.line = EchPhysique->text();
    const StationFiles& station = stationFiles.current();
    s.settings = station.antenna;
    s.chain = station.chain;
    s.mine = station.mine;
    s.Val_Freq = state.Val_Freq;
    s.selected = state.Tab_Freq;
    s.limits = limitsOf(state);
    s.tuning = tuningOf();
    return s;
}

void TForm1::impedancesClick(QObject*)
{
    if (!impedanceWindow) {
        impedanceWindow = new ImpedanceWindow(this, boxes, [this] { return impedanceSetup(); });
        prepareWindow(impedanceWindow, guide::Impedances, false);
        connect(this, &TForm1::inputsChanged, impedanceWindow, [this] {
            if (impedanceWindow->isVisible())
                impedanceWindow->inputsChanged();
        });
        // Every window that reads the station computes with the same settings.
    } else {
        impedanceWindow->inputsChanged();
    }
    impedanceWindow->show();
    impedanceWindow->raise();
    impedanceWindow->activateWindow();
}

void TForm1::radiationClick(QObject*)
{
    if (!radiationWindow) {
        radiationWindow = new RadiationWindow(this, boxes, [this] { return impedanceSetup(); });
        prepareWindow(radiationWindow, guide::Patterns, false);
        connect(this, &TForm1::inputsChanged, radiationWindow, [this] {
            // Only the branch, the bands and the settings matter; the window tells.
            if (radiationWindow->isVisible() && !state.Move)
                radiationWindow->inputsChanged();
        });
    } else {
        radiationWindow->inputsChanged();
    }
    radiationWindow->show();
    radiationWindow->raise();
    radiationWindow->activateWindow();
}

void TForm1::tunerClick(QObject*)
{
    if (!tunerWindow) {
        tunerWindow = new TunerWindow(this, boxes, [this] { return impedanceSetup(); });
        prepareWindow(tunerWindow, guide::Tuner, false);
        // A drag of C follows live: the impedances are known, only the line moves.
        connect(this, &TForm1::inputsChanged, tunerWindow, [this] {
            if (tunerWindow->isVisible())
                runGuarded(boxes, [this] { tunerWindow->inputsChanged(); });
        });
        // The budget's "mine" is this tuner, and every station line names it.
        connect(tunerWindow, &TunerWindow::settingsSaved, this, [this] {
            if (budgetWindow && budgetWindow->isVisible())
                runGuarded(boxes, [this] { budgetWindow->inputsChanged(); });
            runGuarded(boxes, [this] { showStationEverywhere(); });
        });
    } else {
        tunerWindow->inputsChanged();
    }
    tunerWindow->show();
    tunerWindow->raise();
    tunerWindow->activateWindow();
}

void TForm1::noTunerClick(QObject*)
{
    if (!noTunerWindow) {
        noTunerWindow = new NoTunerWindow(
            this, boxes, [this] { return impedanceSetup(); },
            // A design's lengths go where the user types them, as the finder's do.
            [this](qint32 branch, qint32 section) {
                LongDip->setText(QString::number(branch));
                LongEch->setText(QString::number(section));
            });
        prepareWindow(noTunerWindow, guide::NoTuner, false);
        connect(noTunerWindow, &NoTunerWindow::stationEdited, this, [this] { stationChanged(noTunerWindow); });
        connect(this, &TForm1::inputsChanged, noTunerWindow, [this] {
            if (noTunerWindow->isVisible())
                runGuarded(boxes, [this] { noTunerWindow->inputsChanged(); });
        });
    } else {
        noTunerWindow->inputsChanged();
    }
    noTunerWindow->show();
    noTunerWindow->raise();
    noTunerWindow->activateWindow();
}

void TForm1::budgetClick(QObject*)
{
    if (!budgetWindow) {
        budgetWindow = new BudgetWindow(this, boxes, [this] { return impedanceSetup(); });
        prepareWindow(budgetWindow, guide::Budget, false);
        // A drag of B or C follows live, as in the tuner window.
        connect(this, &TForm1::inputsChanged, budgetWindow, [this] {
            if (budgetWindow->isVisible())
                runGuarded(boxes, [this] { budgetWindow->inputsChanged(); });
        });
    } else {
        budgetWindow->inputsChanged();
    }
    budgetWindow->show();
    budgetWindow->raise();
    budgetWindow->activateWindow();
}

void TForm1::commonModeClick(QObject*)
{
    if (!commonModeWindow) {
        commonModeWindow = new CommonModeWindow(this, boxes, [this] { return impedanceSetup(); });
        prepareWindow(commonModeWindow, guide::CommonMode, false);
        // NEC-2 runs for the whole station: not at every step of a drag.
        connect(this, &TForm1::inputsChanged, commonModeWindow, [this] {
            if (commonModeWindow->isVisible() && !state.Move)
                runGuarded(boxes, [this] { commonModeWindow->inputsChanged(); });
        });
        // The radiation window's whole station has the same choke.
        connect(commonModeWindow, &CommonModeWindow::fieldsSaved, this, [this] {
            if (radiationWindow && radiationWindow->isVisible())
                runGuarded(boxes, [this] { radiationWindow->inputsChanged(); });
        });
    } else {
        commonModeWindow->inputsChanged();
    }
    commonModeWindow->show();
    commonModeWindow->raise();
    commonModeWindow->activateWindow();
}

void TForm1::measureClick(QObject*)
{
    if (!measureWindow) {
        measureWindow = new MeasureWindow(
            this, boxes, [this] { return impedanceSetup(); },
            // The fitted line's velocity factor goes where the main window
            // keeps it, to the two decimals of its box and of its choices.
            [this](double vf) {
                CbCoefEch->setEditText(QString::number(std::round(vf * 100) / 100, 'g', 2));
                CbCoefEch->lineEdit()->setCursorPosition(0);
            });
        prepareWindow(measureWindow, guide::Measurements, false);
        connect(measureWindow, &MeasureWindow::windowMade, this,
            [this](QWidget* made) { prepareWindow(made, guide::Measurements, true); });
        connect(this, &TForm1::inputsChanged, measureWindow, [this] {
            if (measureWindow->isVisible() && !state.Move)
                runGuarded(boxes, [this] { measureWindow->inputsChanged(); });
        });
        // Z0 and the loss written by the measurement window: every window shows them.
        connect(measureWindow, &MeasureWindow::lineApplied, this, [this] { stationChanged(measureWindow); });
    }
    measureWindow->show();
    measureWindow->raise();
    measureWindow->activateWindow();
}

void TForm1::pathsClick(QObject*)
{
    if (!pathsWindow) {
        pathsWindow = new PathsWindow(this, boxes, [this] { return impedanceSetup(); });
        prepareWindow(pathsWindow, guide::Paths, false);
        // The patterns of the station's antenna: not at every step of a drag.
        connect(this, &TForm1::inputsChanged, pathsWindow, [this] {
            if (pathsWindow->isVisible() && !state.Move)
                runGuarded(boxes, [this] { pathsWindow->inputsChanged(); });
        });
    } else {
        pathsWindow->inputsChanged();
    }
    pathsWindow->show();
    pathsWindow->raise();
    pathsWindow->activateWindow();
}
