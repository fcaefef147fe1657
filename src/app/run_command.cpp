// SPDX-License-Identifier: GPL-3.0-or-later
// The run command: inputs to electrical lengths, coordinate system, drawing.

#include "app/tform1.h"
#include "plot/curves.h"
#include "plot/frame.h"
#include "plot/plot_image.h"
#include "toolkit/checked.h"
#include "toolkit/language.h"
#include "toolkit/message_boxes.h"
#include "toolkit/widgets.h"

#include <QComboBox>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>

namespace {

// A box holding just spaces is not empty here and keeps its text.
void setIfEmpty(QLineEdit* box, const QString& text)
{
    if (box->text().isEmpty())
        box->setText(text);
}

} // namespace

// The texts go out as typed; turning them into numbers, and failing on bad ones, is left to
// runLengths.
RunInputs TForm1::runInputs() const
{
    return { LongDip->text(), LongEch->text(), CoefDip->text(), CbCoefEch->currentText() };
}

// The values fill Tuning by position, so their order must follow that of its fields.
Tuning TForm1::tuningOf() const
{
    return Tuning { ChSerie_bas->isChecked(), ChSerie_moy->isChecked(), ChPara->isChecked() };
}

// The three tuning buttons call this too, so picking a tuning repeats the whole run. It may stop
// early at two points, no band checked or nothing to draw, and an exception from a computation
// ends it as well.
void TForm1::B_LancerClick(QObject*)
{
    // Bands count from 1. The pictures are switched before any check, so even a run that stops
    // early leaves the curve image in view.
    for (int k = 1; k <= BandCount; ++k)
        pictureBoxes[k]->hide();
    Image1->show();
    ImageAntenne->hide();

    // Filling a box fires its textChanged, which leads to LongDipChange and disables the mode
    // buttons; that is why it must come before they are enabled below.
    setIfEmpty(LongDip, InputDefaults::length);
    setIfEmpty(LongEch, InputDefaults::length);
    setIfEmpty(CoefDip, InputDefaults::factor);
    if (CbCoefEch->currentText().isEmpty())
        CbCoefEch->setEditText(InputDefaults::factor);

    bool anyBand = false;
    for (int k = 1; k <= BandCount; ++k)
        anyBand = anyBand || state.Tab_Freq[k];
    if (!anyBand) {
        boxes.warning(Quor::tr("Attention"), Quor::tr("Vous devez cocher au moins une bande"));
        return;
    }

    // Nothing of the state changes unless every length is computed.
    const RunLengths lengths = runLengths(runInputs());
    state.K_Dip = lengths.K_Dip;
    state.K_Ech = lengths.K_Ech;
    state.Dip_Elec = lengths.Dip_Elec;
    state.Ech_Elec = lengths.Ech_Elec;

    // Shown before the check on what can be drawn, so a run refused there still displays the
    // lengths it found.
    DipElec->setText(IntToStr(state.Dip_Elec));
    EchElec->setText(IntToStr(state.Ech_Elec));
    DipPhysique->setText(LongDip->text());
    EchPhysique->setText(LongEch->text());

    if (!lengths.drawable()) {
        boxes.warning(Quor::tr("Attention"), Quor::tr("Vous n'avez pas defini l'antenne et/ou sa ligne"));
        return;
    }

    // The coordinate system is set only once it is known to be valid, so a
    // failed run leaves the last successful run's values.
    CalcState next = state;
    next.Ligne = checkedAdd(state.Dip_Elec, state.Ech_Elec);
    setCoordinates(next, Image1->image().width(), Image1->image().height());
    state = next;

    LanceCalcul(Image1->canvas());
    Image1->update();

    // Reached when the drawing has ended without an exception; the next edit of a length or factor
    // disables these four again.
    ClicAB->setEnabled(true);
    ClicBC->setEnabled(true);
    ClicBbouge->setEnabled(true);
    LobesRayon->setEnabled(true);
}

// Runs for the two factors as well as the two lengths. The curves on screen no longer match the
// boxes, so the commands that work on them wait for a new run.
void TForm1::LongDipChange(QObject*)
{
    LobesRayon->setEnabled(false);
    ClicAB->setEnabled(false);
    ClicBC->setEnabled(false);
    ClicBbouge->setEnabled(false);
}

// The frame must come first, as the curves are drawn over it on the same canvas.
void TForm1::LanceCalcul(Canvas& Cnv)
{
    PrepareCadre(Cnv);
    DessineSinusoide(Cnv);
}

void TForm1::PrepareCadre(Canvas& Cnv) { prepareFrame(Cnv, state, tuningOf()); }

void TForm1::DessineSinusoide(Canvas& Cnv)
{
    ProgressBar1->setValue(0);
    ProgressBar1->show();
    // Painted at once with repaint, because the event loop does not run while the curves are being
    // computed and an ordinary update would wait until the end.
    const auto step = [this] {
        ProgressBar1->setValue(ProgressBar1->value() + 10);
        ProgressBar1->repaint();
    };
    try {
        drawCurves(Cnv, state, tuningOf(), step);
    } catch (...) {
        // What was drawn so far stays on screen.
        Image1->update();
        // Passed on so that B_LancerClick stops here and does not go on to enable the mode
        // buttons.
        throw;
    }
    ProgressBar1->hide();
    ProgressBar1->setValue(0);
}
