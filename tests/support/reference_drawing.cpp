// SPDX-License-Identifier: GPL-3.0-or-later
#include "reference_drawing.h"

#include "plot/curves.h"
#include "toolkit/canvas.h"
#include "toolkit/checked.h"

#include <cmath>

namespace {

// Draws the curve of each band switched on in Tab_Freq, then in a second pass its zone bar, taking
// X one whole step at a time up to Ligne. Both passes share the canvas and the CalcState, which
// the first also changes by storing Tab_Lamda at Dip_Elec. Colours and pen width are set before
// the helpers draw, and step runs once per band in each pass, drawn or not.
void drawCurve(Canvas& cnv, CalcState& s, int i, double Lamda_Cm, double Nbr_Lamda)
{
    const qint32 row = markRow(s);
    // A whole number, so that the equality test in the loop can meet it: a Lamda_Cm of 2000 gives
    // 1280. A mark beyond Ligne is not drawn.
    const qint64 mark = rnd64(Lamda_Cm * 0.64);
    for (qint64 X = 0; X <= s.Ligne; ++X) {
        if (X == 0) {
            cnv.textOut(checkedAdd(s.X0, 5), labelRow(s, i), IntToStr(s.Val_Freq[i][BandMetres]) + QStringLiteral(" m"));
            cnv.moveTo(s.X0, s.Y0);
        }
        const double Y = curveValue(X, Nbr_Lamda);
        const qint32 x = px(s, X), y = py(s, Y);
        cnv.lineTo(x, y);
        if (X == mark) {
            cnv.lineTo(x, row);
            cnv.textOut(x - 15, row, QStringLiteral("EZ"));
            // Back onto the curve, or the next lineTo would start from the mark's row.
            cnv.moveTo(x, y);
        }
        if (X == s.Dip_Elec)
            s.Tab_Lamda[i] = double(X) * Nbr_Lamda;
    }
}

void drawBars(Canvas& cnv, const CalcState& s, int i, double Nbr_Lamda, double limit, bool para)
{
    const qint32 r = barRow(s, i);
    // With Dip_Elec at 1000 the first X is 1003, whose piece runs from 1002 to 1003.
    for (qint64 X = qint64(s.Dip_Elec) + 3; X <= s.Ligne; ++X) {
        const double Y = std::fabs(curveValue(X, Nbr_Lamda));
        // A value equal to the limit draws nothing in either mode.
        if (para ? Y > limit : Y < limit) {
            cnv.moveTo(px(s, X - 1), r);
            cnv.lineTo(px(s, X), r);
        }
    }
}

} // namespace

void drawCurvesPerCentimetre(Canvas& cnv, CalcState& s, Tuning t, const std::function<void()>& step)
{
    for (int i = 1; i <= BandCount; ++i) {
        const double Lamda_Cm = checkedDiv(SpeedOfLight, s.Val_Freq[i][BandFrequency]);
        const double Nbr_Lamda = s.Val_Freq[i][BandFrequency] / SpeedOfLight;
        cnv.fontColor = bandColour(i);
        cnv.penColor = bandColour(i);
        if (s.Tab_Freq[i])
            drawCurve(cnv, s, i, Lamda_Cm, Nbr_Lamda);
        cnv.moveTo(s.X0, s.Y0);
        step();
    }
    const qint32 OffsetPen = barPitch(s);
    const double limit = barLimit(limitsOf(s), t);
    for (int i = 1; i <= BandCount; ++i) {
        const double Nbr_Lamda = s.Val_Freq[i][BandFrequency] / SpeedOfLight;
        cnv.fontColor = bandColour(i);
        cnv.penColor = bandColour(i);
        cnv.penWidth = OffsetPen - 1;
        if (s.Tab_Freq[i])
            drawBars(cnv, s, i, Nbr_Lamda, limit, t.para);
        step();
    }
    cnv.penWidth = 1;
    cnv.fontColor = Qt::black;
}
