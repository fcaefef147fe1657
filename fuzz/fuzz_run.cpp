// SPDX-License-Identifier: GPL-3.0-or-later
// A whole run with any lengths, velocity factors, band table, band selection,
// thresholds and tuning: either it draws, or it stops at one of its warnings,
// or it reports one clear error; the window keeps working. Short lines are
// compared pixel for pixel with the per-centimetre drawing.

#include "fuzz_support.h"
#include "plot/frame.h"
#include "plot/plot_image.h"
#include "reference_drawing.h"
#include "toolkit/canvas.h"
#include "toolkit/guard.h"
#include "toolkit/widgets.h"

#include <QComboBox>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>

// Fills the window's fields and state from the input, presses the run button and sorts the outcome
// by the boxes counted: none means a drawing, one means a refusal. A drawn line of at most 20000
// is then drawn again by the reference code and compared. Window and state outlive each input, so
// the checks work from copies taken just before the run.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    CountingBoxes& boxes = windowBoxes();
    TForm1& w = mainWindow();
    Input in(data, size);
    boxes.reset();
    w.LongDip->setText(in.text(12));
    w.LongEch->setText(in.text(12));
    w.CoefDip->setText(in.text(8));
    w.CbCoefEch->setEditText(in.text(8));
    for (int k = 1; k <= BandCount; ++k) {
        // Values the band file can hold.
        w.state.Val_Freq[k][BandFrequency] = in.int32() % 100000;
        // The remainder is 0 to 108, so the band runs from -9 to 99.
        w.state.Val_Freq[k][BandMetres] = int(in.byte() % 109) - 9;
        w.state.Tab_Freq[k] = in.byte() % 4 != 0;
    }
    w.LimiteBasse->setText(in.text(6));
    w.LimitMoyenne->setText(in.text(6));
    // Set in the state directly, from 0 to 1.275, because typing in the high box does not change
    // Lim_Haut.
    w.state.Lim_Haut = double(in.byte()) / 200;
    const uint8_t tuning = in.byte() % 3;
    (tuning == 0 ? w.ChSerie_bas : tuning == 1 ? w.ChSerie_moy : w.ChPara)->setChecked(true);

    // Copied after the fields are set, since typing a threshold already changes the state.
    const QImage before = w.Image1->image().copy();
    const bool enabledBefore = w.LobesRayon->isEnabled();
    const CalcState stateBefore = w.state;
    runGuarded(boxes, [&] { w.B_LancerClick(w.B_Lancer); });
    const CalcState& s = w.state;

    FUZZ_CHECK(boxes.errors + boxes.warnings <= 1, "one box at most");
    FUZZ_CHECK(w.Image1->image().size() == QSize(784, 337), "the image keeps its size");
    const bool drawn = boxes.errors == 0 && boxes.warnings == 0;
    // After a refusal the button may still be enabled, but only if an earlier run had left it so.
    FUZZ_CHECK(drawn ? w.LobesRayon->isEnabled() : (!w.LobesRayon->isEnabled() || enabledBefore),
               "follow-ups enabled by a drawn run only");
    if (boxes.errors)
        FUZZ_CHECK(!boxes.lastError.isEmpty(), "an error says what went wrong");
    if (!drawn)
        return 0;
    FUZZ_CHECK(!w.ProgressBar1->isVisible(), "progress bar hidden after drawing");
    // Added in 64 bits: two lengths of 2000000000 make 4000000000, which a wrapped 32-bit Ligne
    // would not equal.
    FUZZ_CHECK(s.Dip_Elec > 0 && s.Ech_Elec > 0 && qint64(s.Ligne) == qint64(s.Dip_Elec) + s.Ech_Elec, "lengths");

    if (s.Ligne <= 20000) {
        // Starts from the earlier image, so pixels that the drawing leaves alone must match too.
        QImage expected = before;
        Canvas c(&expected);
        // Only the coefficients and lengths come from the finished run; beginning with its whole
        // state would bring its Tab_Lamda into the comparison below.
        CalcState ref = stateBefore;
        ref.K_Dip = s.K_Dip;
        ref.K_Ech = s.K_Ech;
        ref.Dip_Elec = s.Dip_Elec;
        ref.Ech_Elec = s.Ech_Elec;
        ref.Ligne = s.Ligne;
        setCoordinates(ref, 784, 337);
        const Tuning t{w.ChSerie_bas->isChecked(), w.ChSerie_moy->isChecked(), w.ChPara->isChecked()};
        prepareFrame(c, ref, t);
        drawCurvesPerCentimetre(c, ref, t, [] {});
        FUZZ_CHECK(expected == w.Image1->image(), "same pixels as the per-centimetre drawing");
        FUZZ_CHECK(ref.Tab_Lamda == s.Tab_Lamda, "same ratios");
    }
    return 0;
}
