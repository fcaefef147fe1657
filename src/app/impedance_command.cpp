// SPDX-License-Identifier: GPL-3.0-or-later
// The menu command of the impedance window, and what it is computed from.

#include "app/tform1.h"
#include "impedance/impedance_window.h"

#include <QLineEdit>

ImpedanceSetup TForm1::impedanceSetup() const
{
    ImpedanceSetup s;
    s.inputs = runInputs();
    // While a mode moves B or C, the result boxes show the prospective lengths.
    if (state.Move && (state.AB || state.ABBC))
        s.inputs.branch = DipPhysique->text();
    if (state.Move && (state.BC || state.ABBC))
        s.inputs.line = EchPhysique->text();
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
        connect(this, &TForm1::inputsChanged, impedanceWindow, [this] {
            if (impedanceWindow->isVisible())
                impedanceWindow->inputsChanged();
        });
    } else {
        impedanceWindow->inputsChanged();
    }
    impedanceWindow->show();
    impedanceWindow->raise();
    impedanceWindow->activateWindow();
}
