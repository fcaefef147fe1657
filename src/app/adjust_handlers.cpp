// SPDX-License-Identifier: GPL-3.0-or-later
// Adjustment modes and pointer tracking over the plot.

#include "adjust/tracking.h"
#include "app/tform1.h"
#include "core/colours.h"
#include "plot/plot_image.h"
#include "toolkit/checked.h"
#include "toolkit/language.h"
#include "toolkit/widgets.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

using namespace colours;

namespace {

// The result boxes of a length being adjusted.
void modeColours(QLineEdit* electrical, QLineEdit* physical)
{
    setEditColours(electrical, clYellow, clRed);
    setEditColours(physical, clGreen, clYellow);
}

void idleColours(QLineEdit* box) { setEditColours(box, clWindow, clBlack); }

void invertEnabled(QWidget* w) { w->setEnabled(!w->isEnabled()); }

void setIf(QLineEdit* box, const std::optional<QString>& text)
{
    if (text)
        box->setText(*text);
}

// The electrical length in a result box, as the commit stores it.
qint32 committedLength(const QLineEdit* box)
{
    qint32 v = 0;
    if (!tryStrToInt(box->text(), v))
        throw ArithmeticError(
            Quor::tr("La longueur électrique %1 cm sort de la plage des entiers 32 bits : elle n'est pas retenue")
                .arg(box->text()));
    return v;
}

} // namespace

void TForm1::ClicABClick(QObject*)
{
    enterMode(true, false);
    modeColours(DipElec, DipPhysique);
    LignePhys->show();
    L_AC->show();
}

void TForm1::ClicBCClick(QObject*)
{
    enterMode(false, true);
    modeColours(EchElec, EchPhysique);
    LignePhys->show();
    L_AC->show();
}

void TForm1::ClicBbougeClick(QObject*)
{
    enterMode(true, false);
    state.ABBC = true;
    modeColours(DipElec, DipPhysique);
    modeColours(EchElec, EchPhysique);
}

void TForm1::enterMode(bool ab, bool bc)
{
    // Every mode: crosshair over the plot, its flags, the three mode buttons
    // inverted each on its own, the run button disabled until the commit.
    Image1->setCursor(Qt::CrossCursor);
    state.Move = true;
    state.AB = ab;
    state.BC = bc;
    invertEnabled(ClicAB);
    invertEnabled(ClicBC);
    invertEnabled(ClicBbouge);
    B_Lancer->setEnabled(false);
}

void TForm1::Image1MouseMove(QObject*, Qt::KeyboardModifiers, qint32 X, qint32 Y)
{
    if (!state.Move)
        return;
    state.NewXY = QPoint(X, Y);
    const TrackedTexts t = trackPointer(state, X);
    setIf(EchElec, t.EchElec);
    setIf(EchPhysique, t.EchPhysique);
    setIf(DipElec, t.DipElec);
    setIf(DipPhysique, t.DipPhysique);
    setIf(LignePhys, t.LignePhys);
}

void TForm1::Image1MouseUp(QObject*, Qt::MouseButton, Qt::KeyboardModifiers, qint32, qint32)
{
    if (!state.Move)
        return;
    const bool commitDip = state.AB || state.ABBC;
    const bool commitEch = state.BC || state.ABBC;
    // A length that cannot be stored is refused before anything changes; the
    // mode stays armed so the pointer can be moved back.
    const qint32 dip = commitDip ? committedLength(DipElec) : 0;
    const qint32 ech = commitEch ? committedLength(EchElec) : 0;

    state.Move = false;
    Image1->unsetCursor();
    if (state.ABBC) {
        state.ABBC = false;
        for (QLineEdit* box : { DipElec, DipPhysique, EchElec, EchPhysique })
            idleColours(box);
        state.AB = true;
        state.BC = true;
    }
    if (state.AB) {
        state.Dip_Elec = dip;
        LongDip->setText(DipPhysique->text());
        state.AB = false;
        idleColours(DipElec);
        idleColours(DipPhysique);
    }
    if (state.BC) {
        state.Ech_Elec = ech;
        LongEch->setText(EchPhysique->text());
        state.BC = false;
        idleColours(EchElec);
        idleColours(EchPhysique);
    }
    invertEnabled(B_Lancer);
    LignePhys->hide();
    L_AC->hide();
}
