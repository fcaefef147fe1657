// SPDX-License-Identifier: GPL-3.0-or-later
// The program's drawing of curves and bars against the per-centimetre
// reference: identical pixels, labels, marks, ratios and progress steps.

#include "bands/delivered_bands.h"
#include "plot/curves.h"
#include "plot/frame.h"
#include "reference_drawing.h"
#include "toolkit/canvas.h"

#include <QImage>
#include <gtest/gtest.h>
#include <random>

namespace {

// One input for both drawings. The arrays are indexed by band from 1; slot 0 is never copied into
// the state. The text in what ends up in the failure messages, so keep it distinct for each case.
struct Case {
    std::string what;
    qint32 dip, ech;
    std::array<qint32, 9> freqs;
    std::array<bool, 9> selected;
    double limBas, limMoy, limHaut;
    Tuning tuning;
};

std::array<qint32, 9> deliveredFrequencies()
{
    std::array<qint32, 9> f {};
    const BandRows rows = deliveredBands();
    for (int k = 1; k <= BandCount; ++k)
        f[k] = rows[k][BandFrequency];
    return f;
}
const std::array<qint32, 9> Delivered = deliveredFrequencies();
const std::array<bool, 9> All = { false, true, true, true, true, true, true, true, true };

// Builds a new state on each call, so the two drawings start from equal values without sharing
// anything that they modify.
CalcState stateFor(const Case& c)
{
    CalcState s;
    for (int k = 1; k <= BandCount; ++k) {
        s.Val_Freq[k] = { 0, c.freqs[k], 10 * k };
        s.Tab_Freq[k] = c.selected[k];
        // Both states start at -1, so a value stored by only one of the drawings shows up when
        // compare checks the arrays.
        s.Tab_Lamda[k] = -1;
    }
    s.Amplitude = 2.37;
    s.PosY0 = 2;
    s.Lim_Bas = c.limBas;
    s.Lim_Moy = c.limMoy;
    s.Lim_Haut = c.limHaut;
    s.Dip_Elec = c.dip;
    s.Ech_Elec = c.ech;
    s.Ligne = c.dip + c.ech;
    // The same 784 by 337 as the images and the pixel loop in compare; change them together.
    setCoordinates(s, 784, 337);
    return s;
}

// Draws the case twice, each time with its own state, image and canvas, then compares what was
// drawn and also what was left in the state and the canvas.
void compare(const Case& c)
{
    CalcState fastState = stateFor(c), refState = stateFor(c);
    QImage fast(784, 337, QImage::Format_RGB32), ref(784, 337, QImage::Format_RGB32);
    // A new QImage has uninitialised pixels; without the fill, places neither drawing touches
    // could differ at random.
    fast.fill(Qt::white);
    ref.fill(Qt::white);
    Canvas fc(&fast), rc(&ref);
    prepareFrame(fc, fastState, c.tuning);
    prepareFrame(rc, refState, c.tuning);
    int fastSteps = 0, refSteps = 0;
    drawCurves(fc, fastState, c.tuning, [&] { ++fastSteps; });
    drawCurvesPerCentimetre(rc, refState, c.tuning, [&] { ++refSteps; });
    EXPECT_EQ(fastSteps, 16) << c.what;
    EXPECT_EQ(refSteps, 16) << c.what;
    EXPECT_EQ(fastState.Tab_Lamda, refState.Tab_Lamda) << c.what;
    EXPECT_EQ(fc.penWidth, rc.penWidth);
    EXPECT_EQ(fc.fontColor, rc.fontColor);
    // Differences are counted and only the first, in row order, is kept, so a bad case gives one
    // message rather than up to 264208.
    int differing = 0;
    QPoint first(-1, -1);
    for (int y = 0; y < 337; ++y)
        for (int x = 0; x < 784; ++x)
            if (fast.pixel(x, y) != ref.pixel(x, y)) {
                if (differing++ == 0)
                    first = QPoint(x, y);
            }
    EXPECT_EQ(differing, 0) << c.what << ": first at " << first.x() << "," << first.y() << " Ligne " << c.dip + c.ech;
}

} // namespace

TEST(Drawing, SamePixelsAsThePerCentimetreDrawing)
{
    const Tuning bas { true, false, false }, moy { false, true, false }, para { false, false, true };
    std::array<bool, 9> one {};
    one[4] = true;
    // Several total lengths sit around the 784-pixel width: 500 + 284 is exactly 784, 500 + 285 is
    // one more, and 700 + 900 is just over twice.
    const Case cases[] = {
        { "default", 2124, 1957, Delivered, All, 0.8, 0.6, 1, moy },
        { "default, low impedance", 2124, 1957, Delivered, All, 0.8, 0.6, 1, bas },
        { "default, parallel", 2124, 1957, Delivered, All, 0.8, 0.6, 1, para },
        { "parallel below 1", 2124, 1957, Delivered, All, 0.8, 0.6, 0.3, para },
        { "short line", 100, 200, Delivered, All, 0.8, 0.6, 1, moy },
        { "shorter than the width", 500, 284, Delivered, All, 0.9, 0.7, 1, bas },
        { "just above the width", 500, 285, Delivered, All, 0.8, 0.6, 1, moy },
        { "a little above the width", 400, 400, Delivered, All, 0.8, 0.8, 0.5, para },
        { "twice the width", 700, 900, Delivered, All, 0.8, 0.6, 1, moy },
        { "no bars", 3000, 2, Delivered, All, 0.8, 0.6, 1, moy },
        { "one band", 2124, 1957, Delivered, one, 0.8, 0.6, 1, moy },
        { "long feeder", 1, 2000000, Delivered, All, 0.8, 0.6, 1, moy },
        { "long branch", 3000000, 5000, Delivered, All, 0.9, 0.6, 1, bas },
        { "low frequencies", 400000, 500000, { 0, 1, 2, 5, 10, 137, 500, 1000, 1830 }, All, 0.8, 0.6, 0.2, para },
        { "high and negative frequencies", 30000, 90000, { 0, 99999, 50000, -3650, -99999, 77777, 65432, 33333, 1 },
            All, 0.8, 0.7, 1, moy },
    };
    for (const Case& c : cases)
        compare(c);
}

TEST(Drawing, SamePixelsOverSeededRandomInputs)
{
    // The fixed seed makes a failing case repeatable with the same standard library. Adding,
    // removing or reordering a draw changes all the values after it.
    std::mt19937_64 rng(20261215);
    auto uniform = [&](double lo, double hi) { return std::uniform_real_distribution<double>(lo, hi)(rng); };
    for (int n = 0; n < 10; ++n) {
        Case c;
        // Drawn on a logarithmic scale, from about 316 up, so short lines come up as often as very
        // long ones.
        const double ligne = std::pow(10.0, uniform(2.5, 6.3)); // up to 2 million cm
        c.dip = std::max<qint32>(1, qint32(ligne * uniform(0.02, 0.9)));
        // The second part is the remainder, so the sum keeps the drawn length: 1000.7 with a
        // factor of 0.25 gives 250 and 750.
        c.ech = std::max<qint32>(1, qint32(ligne) - c.dip);
        c.freqs[0] = 0;
        for (int k = 1; k <= BandCount; ++k) {
            c.freqs[k] = qint32(std::pow(10.0, uniform(0, 5)));
            c.selected[k] = uniform(0, 1) < 0.8;
        }
        c.limBas = uniform(0.8, 0.9);
        // Needs limBas drawn first, as it is the upper bound here.
        c.limMoy = uniform(0.6, c.limBas);
        c.limHaut = uniform(0, 1.2);
        // Truncation picks one of three, so exactly one flag is set: 2.7 becomes 2 and sets the
        // third.
        const int tuning = int(uniform(0, 3));
        c.tuning = { tuning == 0, tuning == 1, tuning == 2 };
        c.what = "random case " + std::to_string(n);
        compare(c);
    }
}
