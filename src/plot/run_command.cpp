// The run command: inputs to electrical lengths, coordinate system, drawing.

#include "app/str_to_real.h"
#include "app/tform1.h"
#include "plot/curves.h"
#include "plot/frame.h"
#include "plot/plot_image.h"
#include "toolkit/checked.h"
#include "toolkit/message_boxes.h"
#include "toolkit/widgets.h"

#include <QComboBox>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>

namespace {

// Turns the typed lengths and factors into electrical lengths, sets the coordinate system from
// them, then draws the frame and curves into the plot image. Each check that fails returns before
// the drawing starts. The buttons that depend on a finished plot are enabled last, and
// LongDipChange disables them again until another run succeeds.
Tuning tuningOf(const TForm1& f)
{
    return Tuning{f.ChSerie_bas->isChecked(), f.ChSerie_moy->isChecked(), f.ChPara->isChecked()};
}

void setIfEmpty(QLineEdit* box, const QString& text)
{
    if (box->text().isEmpty())
        box->setText(text);
}

} // namespace

void TForm1::B_LancerClick(QObject*)
{
    for (int k = 1; k <= BandCount; ++k)
        pictureBoxes[k]->hide();
    Image1->show();
    ImageAntenne->hide();

    // An empty length becomes 0, which gives an electrical length of 0 and ends the run at the
    // check below.
    setIfEmpty(LongDip, QStringLiteral("0"));
    setIfEmpty(LongEch, QStringLiteral("0"));
    setIfEmpty(CoefDip, QStringLiteral("0.97"));
    if (CbCoefEch->currentText().isEmpty())
        CbCoefEch->setEditText(QStringLiteral("0.97"));

    bool anyBand = false;
    for (int k = 1; k <= BandCount; ++k)
        anyBand = anyBand || state.Tab_Freq[k];
    if (!anyBand) {
        boxes.warning(QStringLiteral("Attention"), QStringLiteral("Vous devez cocher au moins une bande"));
        return;
    }

    state.K_Dip = StrToReal(CoefDip->text());
    state.K_Ech = StrToReal(CbCoefEch->currentText());
    // Dividing by the factor makes the electrical length longer than the physical one when the
    // factor is below 1: 1000 at 0.97 gives 1031.
    state.Dip_Elec = rnd(checkedDiv(StrToInt(LongDip->text()), state.K_Dip));
    state.Ech_Elec = rnd(checkedDiv(StrToInt(LongEch->text()), state.K_Ech));

    DipElec->setText(IntToStr(state.Dip_Elec));
    EchElec->setText(IntToStr(state.Ech_Elec));
    DipPhysique->setText(LongDip->text());
    EchPhysique->setText(LongEch->text());

    if (state.Dip_Elec <= 0 || state.Ech_Elec <= 0) {
        boxes.warning(QStringLiteral("Attention"), QStringLiteral("Vous n'avez pas defini l'antenne et/ou sa ligne"));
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

    // Reached only when the drawing finished; an exception from LanceCalcul skips these lines.
    ClicAB->setEnabled(true);
    ClicBC->setEnabled(true);
    ClicBbouge->setEnabled(true);
    LobesRayon->setEnabled(true);
}

void TForm1::LongDipChange(QObject*)
{
    LobesRayon->setEnabled(false);
    ClicAB->setEnabled(false);
    ClicBC->setEnabled(false);
    ClicBbouge->setEnabled(false);
}

// The frame must come first: the curves are drawn over it and rely on the silver brush it leaves.
void TForm1::LanceCalcul(Canvas& Cnv)
{
    PrepareCadre(Cnv);
    DessineSinusoide(Cnv);
}

void TForm1::PrepareCadre(Canvas& Cnv)
{
    prepareFrame(Cnv, state, tuningOf(*this));
}

void TForm1::DessineSinusoide(Canvas& Cnv)
{
    ProgressBar1->setValue(0);
    ProgressBar1->show();
    // repaint() paints at once, whereas update() would wait for the event loop, which this drawing
    // holds up.
    const auto step = [this] {
        ProgressBar1->setValue(ProgressBar1->value() + 10);
        ProgressBar1->repaint();
    };
    try {
        drawCurves(Cnv, state, tuningOf(*this), step);
    } catch (...) {
        // What was drawn so far stays on screen.
        Image1->update();
        // Passed on so that B_LancerClick stops too, before it enables the buttons.
        throw;
    }
    ProgressBar1->hide();
    ProgressBar1->setValue(0);
}
