// SPDX-License-Identifier: GPL-3.0-or-later
#include "curves.h"

#include "toolkit/canvas.h"
#include "toolkit/checked.h"

#include <algorithm>
#include <cmath>

// Each band's curve is a polyline with one point per centimetre of electrical
// length, and its zone bar a set of segments per centimetre. Drawn point by
// point, a long line costs seconds or minutes, although the plot is only a few
// hundred columns wide. The drawing below produces the same pixels with work
// that grows with the width:
// - while the polyline stays in one column, its segments are vertical, and
//   together they cover every row from its highest to its lowest point there,
//   found from where the sine peaks; the segments from one column to the next
//   are drawn as they are;
// - a bar segment shows only where it crosses into a new column.

namespace {

constexpr unsigned char Val_Coul[BandCount][3] = {
    {255, 109, 128}, {255, 0, 0}, {255, 255, 15}, {0, 0, 255},
    {255, 121, 25},  {0, 100, 175}, {122, 255, 127}, {255, 0, 255},
};

class BandDrawing {
public:
    BandDrawing(Canvas& c, const CalcState& st, double n)
        : cnv(c), s(st), Nbr_Lamda(n)
    {
        // Whole centimetres next to a peak fall short of the peak by at most half
        // a centimetre of phase; with the rounding of the argument (relative
        // 2^-52 at most) and of the sine (an ulp), the computed value there is at
        // least this. When it already lies on the row of +1, so does the highest
        // point of any column that holds a peak, without computing it.
        const double halfStep = std::numbers::pi * std::fabs(n);
        const double argumentError = 2 * std::numbers::pi * std::fabs(n) * (double(st.Ligne) + 2) * 0x1p-51;
        const double nearPeak = std::cos(halfStep + argumentError) - 0x1p-50;
        peaksReachFullRows = nearPeak > 0 && py(s, nearPeak) == py(s, 1.0) && py(s, -nearPeak) == py(s, -1.0);
    }

    double value(qint64 X) const { return curveValue(X, Nbr_Lamda); }
    QPoint point(qint64 X) const { return QPoint(px(s, X), py(s, value(X))); }

    // The first X in (lo, hi] whose column is at least col, given that
    // px(lo) < col <= px(hi).
    qint64 firstAtColumn(qint32 col, qint64 lo, qint64 hi) const
    {
        // Start from the inverse of px and step to the exact boundary.
        const double estimate = std::ceil((double(col) - s.X0 - 0.5) / s.KX);
        qint64 X = std::clamp<qint64>(qint64(std::clamp(estimate, -1e18, 1e18)), lo + 1, hi);
        while (X > lo + 1 && px(s, X - 1) >= col)
            --X;
        while (px(s, X) < col)
            ++X;
        return X;
    }

    // Segments from point X to point X + 1 for X in [A, B - 1], each without
    // its end point, as the point-by-point drawing makes them. The pen ends at point B.
    void polyline(qint64 A, qint64 B)
    {
        if (A >= B) {
            cnv.moveTo(point(B));
            return;
        }
        const qint32 lastColumn = px(s, B);
        qint64 a = A;
        qint32 c = px(s, a);
        double va = value(a);
        while (c < lastColumn) {
            const qint64 next = firstAtColumn(c + 1, a, B);
            const double vb = fillRows(c, a, next - 1, va);
            const double vn = value(next);
            const qint32 cn = px(s, next);
            cnv.moveTo(c, py(s, vb));
            cnv.lineTo(cn, py(s, vn));
            a = next;
            c = cn;
            va = vn;
        }
        // The last column: its walk ends at point B, which is not drawn.
        if (a <= B - 1) {
            const double vb = fillRows(c, a, B - 1, va);
            cnv.moveTo(c, py(s, vb));
            cnv.lineTo(c, py(s, value(B)));
        }
    }

    // The zone bar: a segment from column px(X - 1) to px(X) on row r for each
    // marked X in [from, to]; only those that enter a new column draw anything.
    void bar(qint64 from, qint64 to, qint32 r, double limit, bool para)
    {
        if (from > to)
            return;
        const qint32 lastColumn = px(s, to);
        qint64 X = from - 1;
        qint32 c = px(s, X);
        while (c < lastColumn) {
            X = firstAtColumn(c + 1, X, to);
            const double Y = std::fabs(value(X));
            const qint32 x = px(s, X);
            if (para ? Y > limit : Y < limit) {
                cnv.moveTo(px(s, X - 1), r);
                cnv.lineTo(x, r);
            }
            c = x;
        }
    }

private:
    Canvas& cnv;
    const CalcState& s;
    double Nbr_Lamda;
    bool peaksReachFullRows = false;
    double vmin = 0, vmax = 0;

    void consider(qint64 X)
    {
        const double v = value(X);
        vmin = std::min(vmin, v);
        vmax = std::max(vmax, v);
    }

    // The sine's extremes (peaks and troughs) are where 2 X n - 1/2 is an
    // integer k; the computed values are monotone between them, so an extreme
    // over whole centimetres is at an end of the range or next to one of them.
    void considerExtreme(qint64 k, qint64 a, qint64 b)
    {
        const double Xe = (double(k) + 0.5) / (2 * Nbr_Lamda);
        const qint64 lo = std::max(a + 1, qint64(std::floor(Xe)) - 1);
        const qint64 hi = std::min(b - 1, qint64(std::ceil(Xe)) + 1);
        for (qint64 X = lo; X <= hi; ++X)
            consider(X);
    }

    // Covers, in column c, every row between the highest and the lowest of the
    // points a..b (va is the value at a) and returns the value at b. Between
    // the sine's extremes the computed values are monotone, so only the ends
    // and the points next to an extreme can be highest or lowest.
    double fillRows(qint32 c, qint64 a, qint64 b, double va)
    {
        const double vb = value(b);
        vmin = std::min(va, vb);
        vmax = std::max(va, vb);
        if (Nbr_Lamda != 0 && b - a >= 2) {
            const double ua = 2 * Nbr_Lamda * double(a) - 0.5, ub = 2 * Nbr_Lamda * double(b) - 0.5;
            if (peaksReachFullRows && std::floor(std::max(ua, ub)) - std::ceil(std::min(ua, ub)) >= 1) {
                // A peak and a trough lie inside: the rows of +1 and -1.
                vmax = 1.0;
                vmin = -1.0;
            } else {
                // Extremes up to 2 cm outside the range may make its inner ends
                // the highest or lowest.
                const double u1 = 2 * Nbr_Lamda * double(a - 2) - 0.5, u2 = 2 * Nbr_Lamda * double(b + 2) - 0.5;
                const qint64 kLo = qint64(std::ceil(std::min(u1, u2)));
                const qint64 kHi = qint64(std::floor(std::max(u1, u2)));
                for (qint64 k = kLo; k <= kHi; ++k)
                    considerExtreme(k, a, b);
            }
        }
        cnv.moveTo(c, py(s, vmax));
        cnv.lineTo(c, checkedAdd(py(s, vmin), 1));
        return vb;
    }
};

void drawCurve(Canvas& cnv, CalcState& s, int i, double Lamda_Cm, double Nbr_Lamda)
{
    cnv.textOut(checkedAdd(s.X0, 5), labelRow(s, i), IntToStr(s.Val_Freq[i][BandMetres]) + QStringLiteral(" m"));
    cnv.moveTo(s.X0, s.Y0);
    BandDrawing band(cnv, s, Nbr_Lamda);
    cnv.lineTo(band.point(0));
    const qint64 mark = rnd64(Lamda_Cm * 0.64);
    if (mark >= 0 && mark <= s.Ligne) {
        // The mark's opaque text covers what was drawn before it and is
        // crossed by what comes after.
        band.polyline(0, mark);
        const QPoint at = band.point(mark);
        const qint32 row = markRow(s);
        cnv.lineTo(at.x(), row);
        cnv.textOut(at.x() - 15, row, QStringLiteral("EZ"));
        cnv.moveTo(at);
        band.polyline(mark, s.Ligne);
    } else {
        band.polyline(0, s.Ligne);
    }
    if (s.Dip_Elec >= 0 && s.Dip_Elec <= s.Ligne)
        s.Tab_Lamda[i] = double(s.Dip_Elec) * Nbr_Lamda;
}

} // namespace

QColor bandColour(int band)
{
    const auto& c = Val_Coul[band - 1];
    return QColor(c[0], c[1], c[2]);
}

void drawCurves(Canvas& cnv, CalcState& s, Tuning t, const std::function<void()>& step)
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
            BandDrawing(cnv, s, Nbr_Lamda).bar(qint64(s.Dip_Elec) + 3, s.Ligne, barRow(s, i), limit, t.para);
        step();
    }

    cnv.penWidth = 1;
    cnv.fontColor = Qt::black;
}
