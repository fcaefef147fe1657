// SPDX-License-Identifier: GPL-3.0-or-later
#include "frame.h"

#include "core/colours.h"
#include "toolkit/canvas.h"
#include "toolkit/checked.h"

using namespace colours;

void prepareFrame(Canvas& cnv, const CalcState& s, Tuning t)
{
    const qint32 xB = px(s, s.Dip_Elec);
    const qint32 xC = px(s, s.Ligne);
    const qint32 bottom = checkedSub(checkedMul(2, s.Y0), 1);

    cnv.brushColor = clSilver;
    cnv.penColor = clBlack;
    // A drawing that stopped at an error (a band frequency of 0) leaves the
    // canvas with that band's font colour; the frame's lines and letters are
    // always drawn one pixel wide and in black.
    cnv.penWidth = 1;
    cnv.fontColor = clBlack;
    cnv.rectangle(checkedAdd(s.X0, s.OffX), s.OffY, xC, bottom);

    // Header strip over the ladder line, where the zone bars go.
    cnv.brushColor = clBlack;
    cnv.rectangle(xB, s.OffY, xC, checkedAdd(s.OffY, rnd(s.Y0 / 6.6)));

    double limit = s.Lim_Bas;
    cnv.brushColor = clBlack;
    if (t.para) {
        limit = s.Lim_Haut;
        cnv.brushColor = clWhite;
    } else if (t.serieMoy) {
        limit = s.Lim_Moy;
    }
    // Central band: every value within +-limit. Its right edge uses trunc and
    // no "- 1", unlike the bands below.
    cnv.fillRect(xB, py(s, limit), checkedAdd(s.X0, trunc32(s.Ligne * s.KX)), py(s, -limit));

    cnv.brushColor = clGreen;
    cnv.fillRect(xB, py(s, -s.Lim_Bas), xC - 1, py(s, -limit));
    cnv.fillRect(xB, py(s, limit), xC - 1, py(s, s.Lim_Bas));

    cnv.brushColor = t.para ? clWhite : clLime;
    cnv.fillRect(xB, py(s, -1.0), xC - 1, py(s, -s.Lim_Bas));
    cnv.fillRect(xB, py(s, s.Lim_Bas), xC - 1, py(s, 1.0));

    cnv.brushColor = clSilver;
    cnv.penMode = PenMode::Black;
    cnv.moveTo(checkedAdd(s.X0, s.OffX), s.Y0);
    cnv.lineTo(xC, s.Y0);
    cnv.penMode = PenMode::Copy;

    cnv.moveTo(xB, s.OffY);
    cnv.lineTo(xB, checkedMul(2, s.Y0));

    const qint32 letters = checkedAdd(s.OffY, rnd(s.Y0 / 6.0));
    cnv.textOut(checkedAdd(checkedAdd(s.X0, s.OffX), 5), letters, QStringLiteral("A"));
    cnv.textOut(checkedSub(checkedAdd(s.OffX, rnd(s.Dip_Elec * s.KX)), 2), letters, QStringLiteral("B"));
    cnv.textOut(checkedSub(rnd(s.Ligne * s.KX), 12), letters, QStringLiteral("C"));
}
