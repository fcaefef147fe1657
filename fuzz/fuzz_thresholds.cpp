// SPDX-License-Identifier: GPL-3.0-or-later
// The threshold boxes with any text typed: the corrections and their nested
// write-backs always settle in range, with the value's one-decimal text in the box.

#include "fuzz_support.h"
#include "plot/thresholds.h"
#include "toolkit/widgets.h"

// Reads the input as a series of edits, each a choice of box and a text of up to 40 characters.
// The checks follow setText directly, so every correction has to finish within that call.
// Thresholds carry over from one edit, and one input, to the next, which is why the earlier values
// are noted first.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    CountingBoxes& boxes = windowBoxes();
    TForm1& w = mainWindow();
    Input in(data, size);
    while (!in.empty()) {
        const uint8_t which = in.byte() % 3;
        const QString text = in.text(40);
        const double limBasBefore = w.state.Lim_Bas;
        const double limHautBefore = w.state.Lim_Haut;
        if (which == 0) {
            w.LimiteBasse->setText(text);
            FUZZ_CHECK(w.state.Lim_Bas == 0.8 || w.state.Lim_Bas == 0.9, "Lim_Bas settles at 0.8 or 0.9");
            FUZZ_CHECK(w.LimiteBasse->text() == oneDecimal(w.state.Lim_Bas), "its text in the box");
        } else if (which == 1) {
            const double before = w.state.Lim_Moy;
            w.LimitMoyenne->setText(text);
            const double m = w.state.Lim_Moy;
            // These comparisons are exact: 0.7 + 0.1 gives 0.7999999999999999 and would fail, so
            // the value must be the double written as 0.8.
            FUZZ_CHECK(m == 0.6 || m == 0.7 || m == 0.8 || m == 0.9, "Lim_Moy settles on a tenth from 0.6 to 0.9");
            // An unchanged value is accepted even above Lim_Bas; only a new one must respect it.
            FUZZ_CHECK(m <= limBasBefore || m == before, "not above Lim_Bas when set");
            FUZZ_CHECK(w.LimitMoyenne->text() == oneDecimal(m), "its text in the box");
        } else {
            w.LimiteHaute->setText(text);
            FUZZ_CHECK(w.LimiteHaute->text() == text, "the high box keeps what is typed");
            FUZZ_CHECK(w.state.Lim_Haut == limHautBefore, "and is not read");
        }
        FUZZ_CHECK(boxes.errors == 0, "no error box");
    }
    return 0;
}
