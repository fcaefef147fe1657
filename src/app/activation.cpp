// SPDX-License-Identifier: GPL-3.0-or-later
// Activation of the main window: defaults, thresholds, band file, band boxes.

#include "app/tform1.h"
#include "bands/band_file.h"
#include "core/str_to_real.h"
#include "toolkit/checked.h"
#include "toolkit/language.h"
#include "toolkit/message_boxes.h"
#include "toolkit/widgets.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDebug>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>

// Resets the adjustment state, reads the three limits from their boxes and loads the band table,
// then labels the band boxes from that table. Later, a click on a band box inverts the flag of the
// same index in Tab_Freq. Boxes, flags and rows of Val_Freq therefore share one numbering, from 1
// to BandCount, and must be kept in step.
void TForm1::FormActivate(QObject*)
{
    CbCoefEch->setEditText(CbCoefEch->itemText(2));
    showStationLineFactor();
    for (int k = 1; k <= BandCount; ++k) {
        state.Tab_Freq[k] = true;
        state.Tab_Lamda[k] = 0.0;
    }
    state.Lim_Bas = StrToReal(LimiteBasse->text());
    state.Lim_Moy = StrToReal(LimitMoyenne->text());
    state.Lim_Haut = StrToReal(LimiteHaute->text());
    state.AB = false;
    state.BC = false;
    state.ABBC = false;
    state.Move = false;
    state.Amplitude = 2.37;
    state.PosY0 = 2;
    LignePhys->hide();
    L_AC->hide();

    const QString bandFile = QString::fromLatin1(BandFileName);
    if (const BandFileStatus status = loadBandFile(bandFile, state.Val_Freq); !status) {
        // The box keeps its short text; a terminal also gets the reason.
        qWarning().noquote() << status.reason(bandFile);
        boxes.error(Quor::tr("Fichier QUOR.INI introuvable"));
        terminateApplication();
        // Leaves before MetAJourGBox1, so no label is made from a table that failed to load.
        return;
    }
    MetAJourGBox1(this);
}

void TForm1::MetAJourGBox1(QObject*)
{
    for (int k = 1; k <= BandCount; ++k) {
        QCheckBox* box = bandBoxes[k];
        box->setText(IntToStr(state.Val_Freq[k][BandMetres]) + QStringLiteral(" m"));
        box->resize(std::max(24, box->sizeHint().width()), box->height());
    }
}

void TForm1::BandeClic(QObject* Sender)
{
    for (int k = 1; k <= BandCount; ++k) {
        // The sender's place in bandBoxes gives the band's index; a sender that is not in the
        // array changes nothing.
        if (Sender == bandBoxes[k]) {
            state.Tab_Freq[k] = !state.Tab_Freq[k];
            return;
        }
    }
}
