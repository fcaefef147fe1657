// SPDX-License-Identifier: GPL-3.0-or-later
// The band editor's menu command.

#include "app/tform1.h"
#include "bands/tform2.h"

#include <QPushButton>

// Runs the band editor modally on state.Val_Freq; the mode buttons are disabled and MetAJourGBox1
// called only after it returns.
void TForm1::FrqBandeClick(QObject*)
{
    auto* editor = new TForm2(this, state.Val_Freq, boxes);
    prepareWindow(editor, guide::Bands, true);
    runModal(Form2, editor);
    ClicAB->setEnabled(false);
    ClicBC->setEnabled(false);
    ClicBbouge->setEnabled(false);
    LobesRayon->setEnabled(false);
    MetAJourGBox1(this);
}
