// SPDX-License-Identifier: GPL-3.0-or-later
// The menu command of the line-length finder.

#include "app/tform1.h"
#include "core/str_to_real.h"
#include "finder/finder_window.h"
#include "toolkit/checked.h"

#include <QLineEdit>

void TForm1::LongueursLigneClick(QObject*)
{
    // The inputs as a run reads them, with the run's defaults for empty boxes.
    const RunInputs typed = runInputs().withDefaults();
    FinderInput input;
    input.branch = typed.branch;
    input.K_Dip = StrToReal(typed.branchFactor);
    input.K_Ech = StrToReal(typed.lineFactor);
    input.Val_Freq = state.Val_Freq;
    input.Tab_Freq = state.Tab_Freq;
    input.tuning = tuningOf();
    input.limits = limitsOf(state);
    qint32 current = -1;
    tryStrToInt(LongEch->text(), current);
    auto* finder = new FinderWindow(
        this, input, current, boxes, [this](qint32 length) { LongEch->setText(IntToStr(length)); });
    prepareWindow(finder, guide::Finder, true);
    runModal(finderWindow, finder);
}
