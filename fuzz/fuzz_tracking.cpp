// SPDX-License-Identifier: GPL-3.0-or-later
// Pointer tracking and commit with any positions in any mode: the boxes only
// ever show whole numbers, and a release either commits what they show or
// refuses, with a clear error, a length that cannot be stored.

#include "fuzz_support.h"
#include "plot/plot_image.h"
#include "toolkit/checked.h"
#include "toolkit/guard.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>

namespace {
bool wholeNumber(const QString& text)
{
    bool ok = false;
    text.toLongLong(&ok);
    return ok || text.isEmpty();
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    CountingBoxes& boxes = windowBoxes();
    TForm1& w = mainWindow();
    Input in(data, size);
    boxes.reset();
    // A run with lengths from the input, kept in a range that always draws.
    w.LongDip->setText(QString::number(1 + (in.int32() & 0x3FFFFFF)));
    w.LongEch->setText(QString::number(1 + (in.int32() & 0x3FFFFFF)));
    w.CoefDip->setText(QStringLiteral("0.97"));
    w.CbCoefEch->setEditText(QStringLiteral("0.92"));
    runGuarded(boxes, [&] { w.B_LancerClick(w.B_Lancer); });
    FUZZ_CHECK(boxes.errors == 0 && boxes.warnings == 0, "the set-up run draws");

    while (!in.empty()) {
        switch (in.byte() % 6) {
        case 0:
            if (w.ClicAB->isEnabled())
                runGuarded(boxes, [&] { w.ClicABClick(w.ClicAB); });
            break;
        case 1:
            if (w.ClicBC->isEnabled())
                runGuarded(boxes, [&] { w.ClicBCClick(w.ClicBC); });
            break;
        case 2:
            if (w.ClicBbouge->isEnabled())
                runGuarded(boxes, [&] { w.ClicBbougeClick(w.ClicBbouge); });
            break;
        case 3:
        case 4: {
            const qint32 x = in.int32(), y = in.int32();
            runGuarded(boxes, [&] { w.Image1MouseMove(w.Image1, {}, x, y); });
            for (QLineEdit* box : {w.DipElec, w.DipPhysique, w.EchElec, w.EchPhysique, w.LignePhys})
                FUZZ_CHECK(wholeNumber(box->text()), "boxes show whole numbers");
            break;
        }
        default: {
            const bool wasMoving = w.state.Move;
            const bool dip = w.state.AB || w.state.ABBC, ech = w.state.BC || w.state.ABBC;
            const int errorsBefore = boxes.errors;
            runGuarded(boxes, [&] { w.Image1MouseUp(w.Image1, Qt::LeftButton, {}, 0, 0); });
            if (!wasMoving)
                break;
            if (boxes.errors > errorsBefore) {
                FUZZ_CHECK(w.state.Move, "a refused commit keeps the mode");
                break;
            }
            FUZZ_CHECK(!w.state.Move && !w.state.AB && !w.state.BC && !w.state.ABBC, "idle after the commit");
            FUZZ_CHECK(w.B_Lancer->isEnabled(), "the run button comes back");
            if (dip)
                FUZZ_CHECK(w.state.Dip_Elec == StrToInt(w.DipElec->text()) && w.LongDip->text() == w.DipPhysique->text(),
                           "branch committed as shown");
            if (ech)
                FUZZ_CHECK(w.state.Ech_Elec == StrToInt(w.EchElec->text()) && w.LongEch->text() == w.EchPhysique->text(),
                           "feeder committed as shown");
            // Back to a drawn plot for the next steps.
            w.LongDip->setText(QStringLiteral("2060"));
            w.LongEch->setText(QStringLiteral("1800"));
            runGuarded(boxes, [&] { w.B_LancerClick(w.B_Lancer); });
        }
        }
    }
    return 0;
}
