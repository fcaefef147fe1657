// SPDX-License-Identifier: GPL-3.0-or-later
// Edits of the zone threshold boxes.

#include "core/str_to_real.h"
#include "app/tform1.h"
#include "plot/thresholds.h"
#include "toolkit/widgets.h"

void TForm1::LimiteBasChange(QObject*)
{
    state.Lim_Bas = correctLow(StrToReal(LimiteBasse->text()));
    // Writing a different text runs this handler again, nested, on the new text.
    LimiteBasse->setText(oneDecimal(state.Lim_Bas));
}

void TForm1::LimitMoyenneChange(QObject*)
{
    state.Lim_Moy = correctMedium(StrToReal(LimitMoyenne->text()), state.Lim_Bas);
    LimitMoyenne->setText(oneDecimal(state.Lim_Moy));
}

void TForm1::LimiteHautChange(QObject*)
{
    // Lim_Haut is read from its box at activation only.
}

void TForm1::LimiteSelect(QObject* Sender)
{
    if (auto* box = qobject_cast<ClickEdit*>(Sender))
        box->selectAll();
}
