// SPDX-License-Identifier: GPL-3.0-or-later
// The radiation view.

#include "core/colours.h"
#include "app/tform1.h"
#include "lobes/patterns.h"
#include "plot/plot_image.h"
#include "toolkit/canvas.h"
#include "toolkit/widgets.h"

#include <QPushButton>

// Swaps the plot for radiation pictures: toggles Image1, then gives each band with a nonzero
// Tab_Freq the picture chosen from its Tab_Lamda.
void TForm1::LobesRayonClick(QObject*)
{
    DessineLobes(Image1->canvas());
}

void TForm1::DessineLobes(Canvas& Cnv)
{
    ClicAB->setEnabled(false);
    ClicBC->setEnabled(false);
    ClicBbouge->setEnabled(false);
    Image1->setVisible(!Image1->isVisible());
    Cnv.penColor = colours::clBlack;
    Cnv.brushColor = colours::clTeal;
    Cnv.rectangle(state.X0, 0, Image1->width(), Image1->height());
    Image1->update();
    for (int k = 1; k <= BandCount; ++k) {
        PictureBox* box = pictureBoxes[k];
        // A zero Tab_Freq hides the box, so no picture from an earlier call stays.
        if (state.Tab_Freq[k]) {
            box->setPicture(radiationPicture(pictureFor(state.Tab_Lamda[k])));
            box->show();
        } else {
            box->hide();
        }
    }
    // Disabled here, since a second call would toggle Image1 back.
    LobesRayon->setEnabled(false);
}
