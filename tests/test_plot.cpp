// SPDX-License-Identifier: GPL-3.0-or-later
// The run command, the plot's pixels, the zone thresholds.

#include "app/trace_command.h"
#include "plot/curves.h"
#include "plot/frame.h"
#include "plot/plot_image.h"
#include "plot/thresholds.h"
#include "toolkit/canvas.h"
#include "toolkit/checked.h"
#include "toolkit/widgets.h"
#include "window_fixture.h"

#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QGuiApplication>
#include <QLineEdit>
#include <QMenuBar>
#include <QPainter>
#include <QPrinter>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <cmath>

namespace {

// The alpha byte is left out of these constants, so a pixel has to go through rgb() before it is
// compared with them. A raw QImage::pixel() value from an RGB32 image carries 0xFF in the top byte
// and would match none of them.
constexpr QRgb Silver = 0xC0C0C0, Black = 0x000000, White = 0xFFFFFF, Green = 0x008000, Lime = 0x00FF00;

// The state a run leaves with the window's default inputs.
CalcState defaultRun()
{
    // These values repeat what the window computes from its default inputs: 2060 / 0.97 gives
    // 2124, 1800 / 0.92 gives 1957, and their sum is 4081. RunCommand compares a real run with
    // this state pixel by pixel, so a changed default in the window has to be changed here too.
    CalcState s;
    s.Val_Freq = deliveredBands();
    for (int k = 1; k <= BandCount; ++k)
        s.Tab_Freq[k] = true;
    s.Amplitude = 2.37;
    s.PosY0 = 2;
    s.Lim_Bas = 0.8;
    s.Lim_Moy = 0.6;
    s.Lim_Haut = 1;
    s.Dip_Elec = 2124;
    s.Ech_Elec = 1957;
    s.Ligne = 4081;
    // Comes last because the scale depends on the lengths set above. A test that changes Ligne
    // afterwards has to call it again, as the very short line test does.
    setCoordinates(s, 784, 337);
    return s;
}

QRgb rgb(const QImage& img, int x, int y) { return img.pixel(x, y) & 0xFFFFFF; }

// Draws the frame alone, without curves. The white fill matters: rows that prepareFrame leaves
// alone stay white, which lets the tests tell an unpainted pixel from a painted one, as at row
// 335.
QImage frameImage(const CalcState& s, Tuning t)
{
    QImage img(784, 337, QImage::Format_RGB32);
    img.fill(Qt::white);
    Canvas c(&img);
    prepareFrame(c, s, t);
    return img;
}

// Leftmost column in [from, to) with a pixel of the colour on rows [top, bottom).
int leftmost(const QImage& img, QRgb colour, int from, int to, int top, int bottom)
{
    // Columns form the outer loop, so the first hit is the smallest x whatever its row. With no
    // hit the result is -1, which also fails the EXPECT_NEAR checks: against an expected column 5
    // it is 6 away, with a tolerance of 1.
    for (int x = from; x < to; ++x)
        for (int y = top; y < bottom; ++y)
            if (rgb(img, x, y) == colour)
                return x;
    return -1;
}

} // namespace

// Pins the numbers the pixel tests rely on. 784 / 4081 is 0.19211, so centimetre 2124 falls at
// 408.04, column 408. 337 / 2.37 is 142.194, so value 1 falls at 168 - 142.194 = 25.8, row 26, and
// value -1 at 310.2, row 310.
TEST(Geometry, DefaultRunCoordinates)
{
    const CalcState s = defaultRun();
    EXPECT_EQ(s.Y0, 168);
    EXPECT_NEAR(s.KX, 0.192110, 1e-6);
    EXPECT_NEAR(s.KY, 142.194, 1e-3);
    EXPECT_EQ(px(s, s.Dip_Elec), 408);
    EXPECT_EQ(px(s, s.Ligne), 784);
    EXPECT_EQ(py(s, 1), 26);
    EXPECT_EQ(py(s, -1), 310);
    // The labels are 21 rows apart, from 172 for band 1 to 172 + 7 * 21 = 319 for band 8. That
    // last row is also the mark row.
    const int labels[] = { 172, 193, 214, 235, 256, 277, 298, 319 };
    for (int i = 1; i <= BandCount; ++i) {
        EXPECT_EQ(labelRow(s, i), labels[i - 1]);
        // Gives rows 2, 5, 8 up to 23. Each bar covers this row and the one above, so a pitch of 3
        // leaves one clear row between bars and all eight fit in the strip of rows 0 to 24.
        EXPECT_EQ(barRow(s, i), 3 * i - 1);
    }
    EXPECT_EQ(markRow(s), 319);
    EXPECT_EQ(barPitch(s), 3);
}

// The row limits in the loops follow from the thresholds. 0.8 falls at 168 - 113.8 = 54.2, row 54,
// and 0.6 at 168 - 85.3 = 82.7, row 83. Mirrored below the axis they give rows 253 and 282. The
// outer zone is therefore 26 to 53, the medium one 54 to 82 and the central one 83 to 252.
TEST(Frame, ZoneBandsOverTheLadderLineForEachTuning)
{
    const CalcState s = defaultRun();
    // Rows of the table, top to bottom, sampled in a column of the line section.
    const struct {
        const char* what;
        Tuning t;
        QRgb outer, medium, central;
    } cases[] = {
        { "series low", { true, false, false }, Lime, Black, Black },
        { "series medium", { false, true, false }, Lime, Green, Black },
        { "parallel", { false, false, true }, White, White, White },
    };
    for (const auto& c : cases) {
        const QImage img = frameImage(s, c.t);
        for (int x : { 416, 600, 770 }) { // clear of the letters B and C
            EXPECT_EQ(rgb(img, x, 25), Silver) << c.what << " above the zones, col " << x;
            for (int y = 26; y <= 53; ++y)
                EXPECT_EQ(rgb(img, x, y), c.outer) << c.what << " row " << y;
            for (int y = 54; y <= 82; ++y)
                EXPECT_EQ(rgb(img, x, y), c.medium) << c.what << " row " << y;
            for (int y = 83; y <= 252; ++y)
                if (y != 168)
                    EXPECT_EQ(rgb(img, x, y), c.central) << c.what << " row " << y;
            for (int y = 253; y <= 281; ++y)
                EXPECT_EQ(rgb(img, x, y), c.medium) << c.what << " row " << y;
            for (int y = 282; y <= 309; ++y)
                EXPECT_EQ(rgb(img, x, y), c.outer) << c.what << " row " << y;
            EXPECT_EQ(rgb(img, x, 310), Silver) << c.what;
            EXPECT_EQ(rgb(img, x, 168), Black) << c.what << " axis";
        }
        // The branch section has no zones: silver crossed by the axis.
        EXPECT_EQ(rgb(img, 200, 60), Silver);
        EXPECT_EQ(rgb(img, 200, 168), Black);
        // Outline of the plot area on column 783 and row 334; rows 335-336 untouched.
        // Outline of the plot area on column 783, which only the parallel central
        // band (its right edge computed without "- 1") paints over.
        EXPECT_EQ(rgb(img, 783, 60), c.t.para ? White : Black) << c.what;
        EXPECT_EQ(rgb(img, 783, 20), Black) << c.what;
        EXPECT_EQ(rgb(img, 100, 334), Black);
        EXPECT_EQ(rgb(img, 100, 335), White);
    }
}

TEST(Frame, HeaderStripLineAtBAndLetters)
{
    const CalcState s = defaultRun();
    const QImage img = frameImage(s, {});
    for (int y = 0; y <= 24; ++y) {
        // Columns 409 and 782 are the two ends of the strip: the first column after the line at B
        // (408) and the last before the outline (783).
        EXPECT_EQ(rgb(img, 409, y), Black) << y;
        EXPECT_EQ(rgb(img, 782, y), Black) << y;
        // Row 0 is black here because the outline's top edge runs over the branch section as well.
        EXPECT_EQ(rgb(img, 200, y), y == 0 ? Black : Silver) << "no strip over the branch, row " << y;
    }
    EXPECT_EQ(rgb(img, 600, 25), Silver);
    for (int y : { 0, 100, 200, 335 })
        EXPECT_EQ(rgb(img, 408, y), Black) << "line at B, row " << y;
    // The line at B ends at row 335, one row below the outline's bottom edge at 334, and row 336
    // keeps the white fill.
    EXPECT_EQ(rgb(img, 408, 336), White);
    EXPECT_EQ(rgb(img, 407, 200), Silver);
    // The glyph height depends on the font installed, so the search covers one text height from
    // the top row 28 instead of a fixed number of rows.
    const int h = QFontMetrics(plotFont()).height();
    EXPECT_NEAR(leftmost(img, Black, 1, 40, 28, 28 + h), 5, 1) << "A";
    EXPECT_EQ(rgb(img, 5, 27), Silver);
    // "B" is drawn over the line at B, its opaque box starting at column 406.
    EXPECT_EQ(rgb(img, 406, 28), Silver);
    // The tolerance of 1 still tells the letter from the line behind it: with no "B" drawn the
    // search would find the line at column 408, two columns away from 406.
    EXPECT_NEAR(leftmost(img, Black, 400, 420, 28, 28 + h), 406, 1) << "B";
    // The search stops before column 783, where the black outline runs.
    EXPECT_NEAR(leftmost(img, Black, 760, 783, 28, 28 + h), 772, 1) << "C";
}

// With both limits at 0.8 the medium zone has no height left, so its green disappears and the two
// series tunings have to give identical images.
TEST(Frame, EqualMediumAndLowLimitsLookLikeLowImpedance)
{
    CalcState s = defaultRun();
    s.Lim_Moy = s.Lim_Bas;
    EXPECT_EQ(frameImage(s, { false, true, false }), frameImage(s, { true, false, false }));
    // A parallel limit below 1: white, green, white on each side.
    s.Lim_Haut = 0.3;
    const QImage img = frameImage(s, { false, false, true });
    // With these limits the four samples lie on rows 140, 97, 239 and 40. The -0.5 sample checks
    // that the zones are mirrored below the axis.
    EXPECT_EQ(rgb(img, 600, py(s, 0.2)), White);
    EXPECT_EQ(rgb(img, 600, py(s, 0.5)), Green);
    EXPECT_EQ(rgb(img, 600, py(s, -0.5)), Green);
    EXPECT_EQ(rgb(img, 600, py(s, 0.9)), White);
}

namespace {

// Columns where band i's bar shows: a marked centimetre X crosses from
// column px(X-1) to px(X).
std::vector<bool> expectedBar(const CalcState& s, int i, double limit, bool para)
{
    std::vector<bool> cols(784, false);
    // Wavelengths per centimetre for a frequency in kHz, since light travels 30000000 cm per
    // millisecond. 14150 kHz gives 0.00047167, a wavelength of about 2120 cm.
    const double n = s.Val_Freq[i][BandFrequency] / 30000000.0;
    // Bars begin three centimetres after the dipole's electrical length, so a line of one or two
    // centimetres has none at all.
    for (qint64 X = s.Dip_Elec + 3; X <= s.Ligne; ++X) {
        const double y = std::fabs(std::sin(2 * M_PI * double(X) * n));
        // Both comparisons are strict: a value equal to the limit is not marked. This is why a
        // parallel limit of 1 can never mark anything, as a sine does not exceed 1.
        if (para ? y > limit : y < limit)
            for (int c = px(s, X - 1); c < px(s, X) && c < 784; ++c)
                cols[c] = true;
    }
    return cols;
}

} // namespace

TEST(Curves, BarsMarkExactlyWhereTheValueIsInsideTheLimit)
{
    const struct {
        const char* what;
        Tuning t;
        double limit;
    } cases[] = { { "series low", { true, false, false }, 0.8 }, { "series medium", { false, true, false }, 0.6 } };
    for (const auto& c : cases) {
        // Each case starts from a fresh state because drawCurves writes the ratios back into the
        // one it is given.
        CalcState s = defaultRun();
        QImage img(784, 337, QImage::Format_RGB32);
        Canvas cnv(&img);
        prepareFrame(cnv, s, c.t);
        int steps = 0;
        drawCurves(cnv, s, c.t, [&] { ++steps; });
        // Two steps for each of the eight bands. The window moves its progress bar by 10 per step,
        // which is how a complete run reaches 160.
        EXPECT_EQ(steps, 16);
        for (int i = 1; i <= BandCount; ++i) {
            const std::vector<bool> cols = expectedBar(s, i, c.limit, false);
            const QRgb colour = bandColour(i).rgb() & 0xFFFFFF;
            const int row = 3 * i - 1;
            int marked = 0;
            // Covers the inside of the strip only: column 408 holds the line at B and 783 the
            // outline, and neither takes the band's colour from a bar.
            for (int x = 409; x < 783; ++x) {
                const bool on = rgb(img, x, row) == colour;
                EXPECT_EQ(on, bool(cols[x])) << c.what << " band " << i << " col " << x;
                EXPECT_EQ(rgb(img, x, row - 1) == colour, on) << "bars are two rows thick";
                marked += on;
            }
            // Guards against an empty success: if expectedBar and the drawing both marked nothing,
            // each column check above would still pass.
            EXPECT_GT(marked, 0) << c.what << " band " << i;
        }
        // drawCurves has to leave the canvas pen and font colour at their defaults, otherwise the
        // next thing drawn on the same canvas would take the last band's colour.
        EXPECT_EQ(cnv.penWidth, 1);
        EXPECT_EQ(cnv.fontColor, QColor(Qt::black));
    }
}

// The delivered limit is 1 and the parallel test asks for a value above it, which an absolute sine
// never gives, so the strip has to stay black throughout.
TEST(Curves, ParallelWithTheDeliveredLimitMarksNothing)
{
    CalcState s = defaultRun();
    QImage img(784, 337, QImage::Format_RGB32);
    Canvas cnv(&img);
    const Tuning para { false, false, true };
    prepareFrame(cnv, s, para);
    drawCurves(cnv, s, para, [] {});
    for (int y = 0; y <= 24; ++y)
        for (int x = 409; x < 783; ++x)
            ASSERT_EQ(rgb(img, x, y), Black) << x << "," << y;
}

TEST(Curves, OneBandCurveLabelMarkAndRatio)
{
    CalcState s = defaultRun();
    for (int k = 1; k <= BandCount; ++k)
        s.Tab_Freq[k] = k == 4;
    // 0.42 is a marker value that the calculation would not give for this band, so finding it
    // again afterwards proves the entry was not written.
    s.Tab_Lamda[2] = 0.42; // an undrawn band keeps its old ratio
    QImage img(784, 337, QImage::Format_RGB32);
    Canvas cnv(&img);
    prepareFrame(cnv, s, {});
    int steps = 0;
    drawCurves(cnv, s, {}, [&] { ++steps; });
    EXPECT_EQ(steps, 16) << "unselected bands still step the progress bar";
    constexpr QRgb Blue = 0x0000FF;
    EXPECT_NEAR(s.Tab_Lamda[4], 2124 * 14150 / 30000000.0, 1e-12);
    // 2124 * 14150 / 30000000 = 1.0018, so the dipole's electrical length is just over one
    // wavelength on this band.
    EXPECT_NEAR(s.Tab_Lamda[4], 1.0018, 1e-4);
    EXPECT_EQ(s.Tab_Lamda[2], 0.42);
    // The curve starts on the axis at A and passes through every column.
    for (int x = 0; x < 783; x += 37) {
        bool found = false;
        // Rows 26 to 310 are the curve's full range, from value 1 to value -1, so a curve present
        // in the column cannot be missed.
        for (int y = 26; y <= 310 && !found; ++y)
            found = rgb(img, x, y) == Blue;
        EXPECT_TRUE(found) << "col " << x;
    }
    // The "EZ" mark at X = 1357, column 261, down to the mark row, its text from column 246.
    EXPECT_EQ(px(s, 1357), 261);
    // The sine is about -0.771 here, which puts the curve on row 278; the vertical line then runs
    // from there to row 318, just above the text that starts on the mark row 319.
    const int yCurve = py(s, std::sin(2 * M_PI * 1357 * (14150 / 30000000.0)));
    for (int y = std::min(yCurve, 318); y <= 318; ++y)
        EXPECT_EQ(rgb(img, 261, y), Blue) << y;
    const int h = QFontMetrics(plotFont()).height();
    EXPECT_NEAR(leftmost(img, Blue, 240, 262, 319, 319 + h), 246, 1);
    // Label "20 m" at column 5 on row 235.
    EXPECT_NEAR(leftmost(img, Blue, 1, 30, 235, 235 + h), 5, 1);
    // No other band drew anything.
    for (int y = 0; y < 337; ++y)
        for (int x = 0; x < 784; ++x) {
            // Any other band's colour would fall outside this list. The remaining colours belong
            // to the frame: its background, outline, strip and zones.
            const QRgb p = rgb(img, x, y);
            ASSERT_TRUE(p == Blue || p == Silver || p == Black || p == Green || p == Lime || p == White)
                << x << "," << y;
        }
}

TEST(Curves, NoMarkBeyondTheLineAndNoBarsOnAVeryShortLine)
{
    CalcState s = defaultRun();
    s.Ech_Elec = 2;
    // Bars start at Dip_Elec + 3, one centimetre beyond the end of this line, so none may be
    // drawn.
    s.Ligne = s.Dip_Elec + 2;
    setCoordinates(s, 784, 337);
    QImage img(784, 337, QImage::Format_RGB32);
    Canvas cnv(&img);
    prepareFrame(cnv, s, {});
    // copy() takes its own pixels, so this picture of the strip does not change when the curves
    // are drawn next.
    const QImage frame = img.copy(0, 0, 784, 25);
    drawCurves(cnv, s, {}, [] {});
    EXPECT_EQ(img.copy(0, 0, 784, 25), frame) << "no bars";
}

// The exception leaves drawCurves half done. Bands 1 and 2 have already been stepped and their
// ratios stored, while band 3 has no ratio, so a caller that catches it has to expect a partly
// updated state.
TEST(Curves, ZeroFrequencyStopsAtThatBand)
{
    CalcState s = defaultRun();
    s.Val_Freq[3][BandFrequency] = 0;
    QImage img(784, 337, QImage::Format_RGB32);
    Canvas cnv(&img);
    prepareFrame(cnv, s, {});
    int steps = 0;
    EXPECT_THROW(drawCurves(cnv, s, {}, [&] { ++steps; }), ArithmeticError);
    EXPECT_EQ(steps, 2);
    EXPECT_GT(s.Tab_Lamda[2], 0.0);
    EXPECT_EQ(s.Tab_Lamda[3], 0.0);
}

// Rounding has to follow the decimal digits and not the binary value. 0.85 is stored as slightly
// less than 0.85, and so are 0.15 and 0.95, yet they have to give 0.9, 0.2 and 1.0. 0.04999 shows
// the opposite limit: it is not a midpoint and goes down to 0.0. 1e20 lies beyond a 64-bit
// integer, so scaling through one would not work.
TEST(OneDecimal, MidpointsRoundUp)
{
    const struct {
        double v;
        const char* text;
    } cases[] = { { 0.8, "0.8" }, { 0.84, "0.8" }, { 0.85, "0.9" }, { 0.87, "0.9" }, { 0.95, "1.0" }, { 0.75, "0.8" },
        { 1.5, "1.5" }, { 6.5, "6.5" }, { 100, "100.0" }, { 0.6, "0.6" }, { 0.15, "0.2" }, { 0.05, "0.1" },
        { 0.04999, "0.0" }, { 9.96, "10.0" }, { 0.0, "0.0" }, { 1e20, "100000000000000000000.0" } };
    for (const auto& c : cases)
        EXPECT_EQ(oneDecimal(c.v).toStdString(), c.text) << c.v;
}

class RunCommand : public WindowTest {
protected:
    // Reads the enabled state of the four follow-up controls in one vector, so a test can compare
    // them with allOn or allOff and a failure prints which one differs.
    std::vector<bool> followUps()
    {
        return { form->ClicAB->isEnabled(), form->ClicBC->isEnabled(), form->ClicBbouge->isEnabled(),
            form->LobesRayon->isEnabled() };
    }
    const std::vector<bool> allOn { true, true, true, true };
    const std::vector<bool> allOff { false, false, false, false };
};

// Follows one click from the default inputs to the image. The picture is compared with one drawn
// from defaultRun(), which ties the values used by the plot tests to what the window really
// computes.
TEST_F(RunCommand, DefaultInputsGiveTheElectricalLengthsAndEnableTheFollowUps)
{
    TForm1& w = open();
    QTest::mouseClick(w.B_Lancer, Qt::LeftButton);
    EXPECT_TRUE(boxes.shown.empty()) << boxes.texts().join(u'|').toStdString();
    EXPECT_EQ(w.DipElec->text(), QStringLiteral("2124"));
    EXPECT_EQ(w.EchElec->text(), QStringLiteral("1957"));
    EXPECT_EQ(w.DipPhysique->text(), QStringLiteral("2060"));
    EXPECT_EQ(w.EchPhysique->text(), QStringLiteral("1800"));
    EXPECT_EQ(w.state.Ligne, 4081);
    EXPECT_EQ(w.state.Y0, 168);
    EXPECT_NEAR(w.state.KX, 784.0 / 4081, 1e-15);
    EXPECT_TRUE(w.Image1->isVisible());
    EXPECT_FALSE(w.ImageAntenne->isVisible());
    for (int k = 1; k <= BandCount; ++k)
        EXPECT_FALSE(w.pictureBoxes[k]->isVisible());
    EXPECT_FALSE(w.ProgressBar1->isVisible());
    EXPECT_EQ(w.ProgressBar1->value(), 0);
    EXPECT_EQ(followUps(), allOn);
    // The drawn image is the frame and curves of that state.
    CalcState s = defaultRun();
    QImage expected(784, 337, QImage::Format_RGB32);
    // The white fill is needed for the comparison, since the frame leaves the bottom rows of the
    // image unpainted.
    expected.fill(Qt::white);
    Canvas c(&expected);
    prepareFrame(c, s, {});
    drawCurves(c, s, {}, [] {});
    EXPECT_EQ(w.Image1->image(), expected);
}

TEST_F(RunCommand, ProgressBarShowsAndAdvancesWhileDrawing)
{
    TForm1& w = open();
    std::vector<int> values;
    std::vector<bool> visible;
    // valueChanged is emitted only when the value differs, so the list holds each step once: 10 to
    // 160 in tens and then the reset to 0. Visibility is recorded at the same moment, because
    // after the click the bar is hidden again.
    QObject::connect(w.ProgressBar1, &QProgressBar::valueChanged, [&](int v) {
        values.push_back(v);
        visible.push_back(w.ProgressBar1->isVisible());
    });
    QTest::mouseClick(w.B_Lancer, Qt::LeftButton);
    std::vector<int> expected;
    for (int v = 10; v <= 160; v += 10)
        expected.push_back(v);
    expected.push_back(0);
    EXPECT_EQ(values, expected);
    EXPECT_TRUE(visible[0] && visible[15]);
    EXPECT_FALSE(w.ProgressBar1->isVisible());
}

// With a factor of 2, length 5 gives 2.5 and goes down to 2, while 7 gives 3.5 and goes up to 4.
// Rounding halves upwards would give 3 for the first.
TEST_F(RunCommand, HalvesOfTheElectricalLengthGoToEven)
{
    TForm1& w = open();
    w.CoefDip->setText(QStringLiteral("2"));
    const struct {
        const char* length;
        const char* elec;
    } cases[] = { { "5", "2" }, { "7", "4" }, { "2060", "1030" } };
    for (const auto& c : cases) {
        w.LongDip->setText(QString::fromLatin1(c.length));
        QTest::mouseClick(w.B_Lancer, Qt::LeftButton);
        EXPECT_EQ(w.DipElec->text(), QString::fromLatin1(c.elec)) << c.length;
    }
}

// The three warnings stop the run at different points. A zero or negative length is noticed after
// the electrical lengths are stored and shown, but before Ligne and the scale are replaced. A
// missing band is noticed earlier, before any length is computed.
TEST_F(RunCommand, WarningsLeaveTheStateTheyShould)
{
    TForm1& w = open();
    QTest::mouseClick(w.B_Lancer, Qt::LeftButton);
    // A copy by value, so later runs on w.state do not alter the reference.
    const CalcState good = w.state;

    // Empty length: "0", shown as 0, length warning, coordinate system kept.
    w.LongDip->clear();
    QTest::mouseClick(w.B_Lancer, Qt::LeftButton);
    EXPECT_EQ(w.LongDip->text(), QStringLiteral("0"));
    EXPECT_EQ(w.DipElec->text(), QStringLiteral("0"));
    EXPECT_EQ(w.DipPhysique->text(), QStringLiteral("0"));
    ASSERT_EQ(boxes.shown.size(), 1u);
    EXPECT_EQ(boxes.shown[0].kind, QStringLiteral("warning"));
    EXPECT_EQ(boxes.shown[0].title, QStringLiteral("Attention"));
    EXPECT_EQ(boxes.shown[0].text, QStringLiteral("Vous n'avez pas defini l'antenne et/ou sa ligne"));
    EXPECT_EQ(w.state.Dip_Elec, 0);
    EXPECT_EQ(w.state.Ligne, good.Ligne);
    EXPECT_EQ(w.state.KX, good.KX);
    EXPECT_EQ(followUps(), allOff);

    // A negative velocity factor ends at the same warning.
    boxes.clear();
    w.LongDip->setText(QStringLiteral("2060"));
    w.CoefDip->setText(QStringLiteral("-0.97"));
    QTest::mouseClick(w.B_Lancer, Qt::LeftButton);
    EXPECT_EQ(boxes.texts(), QStringList { QStringLiteral("Vous n'avez pas defini l'antenne et/ou sa ligne") });
    EXPECT_EQ(w.DipElec->text(), QStringLiteral("-2124"));

    // No band: defaults filled, then the band warning; results untouched.
    boxes.clear();
    w.CoefDip->clear();
    for (int k = 1; k <= BandCount; ++k)
        QTest::mouseClick(w.bandBoxes[k], Qt::LeftButton);
    // Hidden by hand so that finding it visible afterwards proves the run showed it again, even
    // though it ended in a warning.
    w.Image1->hide();
    QTest::mouseClick(w.B_Lancer, Qt::LeftButton);
    EXPECT_EQ(w.CoefDip->text(), QStringLiteral("0.97"));
    EXPECT_EQ(boxes.texts(), QStringList { QStringLiteral("Vous devez cocher au moins une bande") });
    // The factor is 0.97 again, so a computed length would read 2124. The old -2124 shows that the
    // run stopped before the calculation.
    EXPECT_EQ(w.DipElec->text(), QStringLiteral("-2124"));
    EXPECT_TRUE(w.Image1->isVisible()) << "the views are set up before the checks";
}

TEST_F(RunCommand, EmptyFeederFactorGetsTheDefault)
{
    TForm1& w = open();
    w.CbCoefEch->setEditText(QString());
    QTest::mouseClick(w.B_Lancer, Qt::LeftButton);
    EXPECT_EQ(w.CbCoefEch->currentText(), QStringLiteral("0.97"));
    // 1800 / 0.97 = 1855.7, shown as 1856; the window's initial factor gives 1957 instead.
    EXPECT_EQ(w.EchElec->text(), QStringLiteral("1856"));
}

// Unlike the length warning, which stores the new Dip_Elec, an error keeps the whole result of the
// previous run: state and displayed length stay at 2124. Only the follow-ups are disabled.
TEST_F(RunCommand, BadInputsShowAnErrorAndTheWindowKeepsWorking)
{
    TForm1& w = open();
    QTest::mouseClick(w.B_Lancer, Qt::LeftButton);
    const CalcState good = w.state;
    const struct {
        const char* what;
        const char* longDip;
        const char* coefDip;
        const char* message; // part of the error text
    } cases[] = {
        { "fraction", "20.5", "0.97", "20.5" },
        { "letters", "abc", "0.97", "abc" },
        { "trailing blank", "2060 ", "0.97", "2060 " },
        { "factor 0", "2060", "0", "Division par zéro" },
        { "not a number factor", "2060", "x", "Division par zéro" },
        { "beyond 32 bits", "2000000000", "0.5", "32 bits" },
    };
    for (const auto& c : cases) {
        boxes.clear();
        w.LongDip->setText(QString::fromLatin1(c.longDip));
        w.CoefDip->setText(QString::fromLatin1(c.coefDip));
        QTest::mouseClick(w.B_Lancer, Qt::LeftButton);
        ASSERT_EQ(boxes.shown.size(), 1u) << c.what;
        EXPECT_EQ(boxes.shown[0].kind, QStringLiteral("error")) << c.what;
        // fromUtf8 is needed for the accented letter in the division message; fromLatin1 would
        // turn its two bytes into two characters.
        EXPECT_TRUE(boxes.shown[0].text.contains(QString::fromUtf8(c.message)))
            << c.what << ": " << boxes.shown[0].text.toStdString();
        EXPECT_EQ(w.state.Dip_Elec, good.Dip_Elec) << c.what;
        EXPECT_EQ(w.state.Ligne, good.Ligne) << c.what;
        EXPECT_EQ(w.DipElec->text(), QStringLiteral("2124")) << c.what;
        EXPECT_EQ(followUps(), allOff) << c.what;
    }
    boxes.clear();
    w.LongDip->setText(QStringLiteral("2060"));
    w.CoefDip->setText(QStringLiteral("0.97"));
    QTest::mouseClick(w.B_Lancer, Qt::LeftButton);
    EXPECT_TRUE(boxes.shown.empty());
    EXPECT_EQ(followUps(), allOn);
}

TEST_F(RunCommand, ZeroBandFrequencyIsReportedAndLeavesTheButtons)
{
    QByteArray bytes = DeliveredBands;
    // The replacement has the same eight characters, which keeps the line's length and columns as
    // they were. It has to be made before open(), which is given the band data.
    bytes.replace("30 10120", "30     0");
    TForm1& w = open(bytes);
    QTest::mouseClick(w.B_Lancer, Qt::LeftButton);
    ASSERT_EQ(boxes.shown.size(), 1u);
    EXPECT_EQ(boxes.shown[0].text, QStringLiteral("Division par zéro"));
    EXPECT_EQ(followUps(), allOff);
    // The exception skips the end of the run, so the bar stays visible at 20: two steps of 10 for
    // the bands before the one that failed.
    EXPECT_TRUE(w.ProgressBar1->isVisible());
    EXPECT_EQ(w.ProgressBar1->value(), 20);

    // The next run draws its letters in black, not in the colour of the band
    // whose drawing stopped (found by fuzzing).
    w.state.Val_Freq[3][BandFrequency] = 10120;
    boxes.clear();
    QTest::mouseClick(w.B_Lancer, Qt::LeftButton);
    ASSERT_TRUE(boxes.shown.empty());
    const QRgb band3 = bandColour(3).rgb() & 0xFFFFFF;
    int black = 0;
    for (int y = 28; y < 28 + QFontMetrics(plotFont()).height(); ++y)
        for (int x = 5; x < 15; ++x) {
            EXPECT_NE(rgb(w.Image1->image(), x, y), band3) << x << "," << y;
            black += rgb(w.Image1->image(), x, y) == Black;
        }
    // The check for the band's colour would also pass on an empty box; counting black pixels
    // proves the letter was drawn.
    EXPECT_GT(black, 5) << "the letter A";
    EXPECT_FALSE(w.ProgressBar1->isVisible());
}

TEST_F(RunCommand, EveryInputEditDisablesTheFollowUpsAndARunEnablesThem)
{
    TForm1& w = open();
    // One action for each way to change an input: three edit boxes, then the combo box both by
    // choosing an item and by typing.
    const std::function<void()> edits[] = {
        [&] { QTest::keyClick(w.LongDip, Qt::Key_1); },
        [&] { QTest::keyClick(w.LongEch, Qt::Key_Backspace); },
        [&] { QTest::keyClick(w.CoefDip, Qt::Key_5); },
        [&] { w.CbCoefEch->setCurrentIndex(0); },
        [&] { QTest::keyClick(w.CbCoefEch->lineEdit(), Qt::Key_1); },
    };
    for (const auto& edit : edits) {
        // All four inputs are restored first because the previous edit left one of them changed.
        // The run that follows enables the controls again, so each edit is tested from the same
        // start.
        w.LongDip->setText(QStringLiteral("2060"));
        w.LongEch->setText(QStringLiteral("1800"));
        w.CoefDip->setText(QStringLiteral("0.97"));
        w.CbCoefEch->setEditText(QStringLiteral("0.92"));
        QTest::mouseClick(w.B_Lancer, Qt::LeftButton);
        ASSERT_EQ(followUps(), allOn);
        const QString before = w.DipElec->text();
        w.LongDip->setFocus();
        // Puts the cursor at the end of "2060", so the typed key is appended there.
        w.LongDip->setCursorPosition(4);
        edit();
        EXPECT_EQ(followUps(), allOff);
        EXPECT_EQ(w.DipElec->text(), before) << "results keep the last run";
    }
    // A threshold edit or a band change does not disable them.
    w.LongDip->setText(QStringLiteral("2060"));
    QTest::mouseClick(w.B_Lancer, Qt::LeftButton);
    QTest::mouseClick(w.Ch40m, Qt::LeftButton);
    w.LimiteBasse->setText(QStringLiteral("9"));
    EXPECT_EQ(followUps(), allOn);
}

// Choosing a tuning runs the whole calculation without the run button, including its checks and
// warnings.
TEST_F(RunCommand, TuningButtonsRunAndRedraw)
{
    TForm1& w = open();
    QTest::mouseClick(w.ChSerie_bas, Qt::LeftButton);
    EXPECT_TRUE(w.Image1->isVisible());
    EXPECT_EQ(w.DipElec->text(), QStringLiteral("2124"));
    EXPECT_EQ(followUps(), allOn);
    // Row 70 lies in the medium zone, rows 54 to 82, which is green only in medium tuning. Column
    // 782 is the last one before the outline.
    EXPECT_EQ(rgb(w.Image1->image(), 782, 70), Black) << "no green in low-impedance tuning";
    QTest::mouseClick(w.ChPara, Qt::LeftButton);
    EXPECT_EQ(rgb(w.Image1->image(), 782, 70), White);
    // Warnings come from the radio buttons too.
    w.LongEch->setText(QStringLiteral("0"));
    QTest::mouseClick(w.ChSerie_moy, Qt::LeftButton);
    EXPECT_EQ(boxes.texts(), QStringList { QStringLiteral("Vous n'avez pas defini l'antenne et/ou sa ligne") });
}

class Thresholds : public WindowTest { };

// A lone digit counts as tenths, so "9" means 0.9. The low limit accepts 0.8 to 0.9 and the medium
// one 0.6 up to the current low limit. A value outside does not go to the nearest end but back to
// the lower one: with a low limit of 0.8, a medium "9" gives 0.6, not 0.8. Empty or unreadable
// text ends there too.
TEST_F(Thresholds, EditsSettleInRangeWithTheirOneDecimalText)
{
    const struct {
        const char* box;
        double limBasBefore;
        const char* typed;
        const char* text;
        double value;
    } cases[] = {
        { "LimiteBasse", 0.8, "9", "0.9", 0.9 },
        { "LimiteBasse", 0.8, "8", "0.8", 0.8 },
        { "LimiteBasse", 0.8, "7", "0.8", 0.8 },
        { "LimiteBasse", 0.8, "5", "0.8", 0.8 },
        { "LimiteBasse", 0.8, "0", "0.8", 0.8 },
        { "LimiteBasse", 0.8, "15", "0.8", 0.8 },
        { "LimiteBasse", 0.8, "65", "0.8", 0.8 },
        { "LimiteBasse", 0.8, "100", "0.8", 0.8 },
        { "LimiteBasse", 0.8, "0.9", "0.9", 0.9 },
        { "LimiteBasse", 0.8, "0.85", "0.9", 0.9 },
        { "LimiteBasse", 0.8, "0.87", "0.9", 0.9 },
        { "LimiteBasse", 0.8, "0.95", "0.8", 0.8 },
        { "LimiteBasse", 0.8, "0.97", "0.8", 0.8 },
        { "LimiteBasse", 0.8, "", "0.8", 0.8 },
        { "LimiteBasse", 0.8, "abc", "0.8", 0.8 },
        { "LimiteBasse", 0.8, "1e300", "0.8", 0.8 },
        { "LimitMoyenne", 0.8, "7", "0.7", 0.7 },
        { "LimitMoyenne", 0.8, "8", "0.8", 0.8 },
        { "LimitMoyenne", 0.8, "9", "0.6", 0.6 },
        { "LimitMoyenne", 0.8, "5", "0.6", 0.6 },
        { "LimitMoyenne", 0.8, "65", "0.6", 0.6 },
        { "LimitMoyenne", 0.8, "0.75", "0.8", 0.8 },
        { "LimitMoyenne", 0.8, "0.85", "0.6", 0.6 },
        { "LimitMoyenne", 0.9, "0.85", "0.9", 0.9 },
    };
    TForm1& w = open();
    for (const auto& c : cases) {
        // Written straight into the state because it is the upper end for the medium limit: "0.85"
        // becomes 0.9, which is refused below a low limit of 0.8 but accepted at 0.9.
        w.state.Lim_Bas = c.limBasBefore;
        auto* box = w.findChild<QLineEdit*>(QString::fromLatin1(c.box));
        // The box corrects its own text while handling the change, so it has settled when setText
        // returns. Qt reports no change when the text is the same, so a new row should not type
        // what the box already shows.
        box->setText(QString::fromLatin1(c.typed));
        const double value = box == w.LimiteBasse ? w.state.Lim_Bas : w.state.Lim_Moy;
        EXPECT_EQ(box->text().toStdString(), c.text) << c.box << " " << c.typed;
        EXPECT_DOUBLE_EQ(value, c.value) << c.box << " " << c.typed;
    }
}

TEST_F(Thresholds, ClickThenOneKeyReplacesTheText)
{
    TForm1& w = open();
    QTest::mouseClick(w.LimiteBasse, Qt::LeftButton);
    // The click has to select everything. Without the selection, the key 9 would be inserted into
    // "0.8" instead of replacing it, and the result would not be the lone digit that means 0.9.
    EXPECT_EQ(w.LimiteBasse->selectedText(), QStringLiteral("0.8"));
    QTest::keyClick(w.LimiteBasse, Qt::Key_9);
    EXPECT_EQ(w.LimiteBasse->text(), QStringLiteral("0.9"));
    EXPECT_DOUBLE_EQ(w.state.Lim_Bas, 0.9);
}

TEST_F(Thresholds, LoweringTheLowLimitLeavesTheMediumOne)
{
    TForm1& w = open();
    w.LimiteBasse->setText(QStringLiteral("9"));
    w.LimitMoyenne->setText(QStringLiteral("9"));
    EXPECT_DOUBLE_EQ(w.state.Lim_Moy, 0.9);
    w.LimiteBasse->setText(QStringLiteral("8"));
    EXPECT_DOUBLE_EQ(w.state.Lim_Bas, 0.8);
    // The medium limit is compared with the low one only when the medium box itself is edited, so
    // 0.9 above a low limit of 0.8 is a state the rest of the program can meet.
    EXPECT_DOUBLE_EQ(w.state.Lim_Moy, 0.9);
    // The high box is not read on edits.
    w.LimiteHaute->setText(QStringLiteral("0.3x"));
    EXPECT_EQ(w.LimiteHaute->text(), QStringLiteral("0.3x"));
    EXPECT_DOUBLE_EQ(w.state.Lim_Haut, 1.0);
}

TEST_F(Thresholds, TabbingInDoesNotSelectClickingDoes)
{
    TForm1& w = open();
    QApplication::setActiveWindow(&w);
    w.LimiteBasse->setFocus(Qt::TabFocusReason);
    // Qt's own line edit selects its text when focus arrives by Tab, so this checks that the
    // threshold boxes do not. Sending the event directly makes the test independent of whether the
    // platform really activates the window.
    QFocusEvent in(QEvent::FocusIn, Qt::TabFocusReason);
    QCoreApplication::sendEvent(w.LimitMoyenne, &in);
    EXPECT_FALSE(w.LimitMoyenne->hasSelectedText());
    QTest::mouseClick(w.LimitMoyenne, Qt::LeftButton);
    EXPECT_EQ(w.LimitMoyenne->selectedText(), QStringLiteral("0.6"));
}

class TraceCommand : public WindowTest { };

// Runs the command line and the window on the same inputs and compares the results pixel by pixel,
// so a change to either drawing path that the other does not follow shows up here.
TEST_F(TraceCommand, SamePixelsAsTheWindow)
{
    const struct {
        const char* what;
        QStringList args;
        const char* longEch;
        std::initializer_list<int> unchecked;
        // A pointer to member lets the table name a radio button before any window exists; it is
        // applied to the window opened later in the loop.
        QRadioButton* TForm1::*tuning;
    } cases[] = {
        { "default run", {}, "1800", {}, &TForm1::ChSerie_moy },
        { "short line, low impedance", { "--ligne", "950", "--accord", "bas" }, "950", {}, &TForm1::ChSerie_bas },
        { "three bands, parallel", { "--bandes", "80,20,10", "--accord", "parallele" }, "1800", { 2, 3, 5, 6, 7 },
            &TForm1::ChPara },
    };
    for (const auto& c : cases) {
        writeBandFile(DeliveredBands);
        const QString png = dir.filePath(QStringLiteral("trace.png"));
        QString out, err;
        QTextStream o(&out), e(&err);
        ASSERT_EQ(runTrace(QStringList { QStringLiteral("--png"), png } + c.args, o, e), 0) << c.what;

        TForm1& w = open();
        w.LongEch->setText(QString::fromLatin1(c.longEch));
        // Clicking off bands 2, 3, 5, 6 and 7 leaves 1, 4 and 8, the ones given to the command as
        // 80, 20 and 10.
        for (int k : c.unchecked)
            QTest::mouseClick(w.bandBoxes[k], Qt::LeftButton);
        QTest::mouseClick(w.*(c.tuning), Qt::LeftButton);
        QTest::mouseClick(w.B_Lancer, Qt::LeftButton);
        const QImage traced(png);
        ASSERT_FALSE(traced.isNull()) << c.what;
        // Loading a PNG may give another pixel format than the window's image, so both are
        // converted to one format before they are compared.
        EXPECT_EQ(traced.convertToFormat(QImage::Format_RGB32), w.Image1->image().convertToFormat(QImage::Format_RGB32))
            << c.what;
        // Closes this window so that the next case opens a new one with every band ticked and the
        // default inputs.
        form.reset();
    }

    QString out, err;
    QTextStream o(&out), e(&err);
    EXPECT_EQ(runTrace({ QStringLiteral("--png"), QStringLiteral("/nonexistent/folder/t.png") }, o, e), 2);
    // The stream buffers its output, so the message may not be in the string before the flush.
    e.flush();
    EXPECT_TRUE(err.contains(QLatin1String("/nonexistent/folder/t.png"))) << err.toStdString();
    EXPECT_EQ(runTrace({ QStringLiteral("--png"), dir.filePath(QStringLiteral("x.png")), QStringLiteral("--ligne"),
                           QStringLiteral("1.5") },
                  o, e),
        2)
        << "a length that is not a whole number";
    // The length is checked before the image is written, so a refused command leaves no file
    // behind.
    EXPECT_FALSE(QFile::exists(dir.filePath(QStringLiteral("x.png")))) << "nothing written";
}

class KeepTheImage : public WindowTest { };

// Takes the shown image through each way out of the window: file, clipboard and printed page. The
// first two are compared pixel by pixel with the plot, the printed one only by its file signature.
TEST_F(KeepTheImage, SaveAndCopyWhatIsShown)
{
    TForm1& w = open();
    const QList<QAction*> menus = w.menuBar()->actions();
    ASSERT_EQ(menus.size(), 5);
    EXPECT_EQ(menus[3]->text(), QStringLiteral("Image")) << "after the documented menus";
    EXPECT_EQ(menus[4]->text(), QStringLiteral("Projet"));
    EXPECT_EQ(w.Image1->actions().size(), 3) << "the same commands on the picture";

    QTest::mouseClick(w.B_Lancer, Qt::LeftButton);
    const QString png = dir.filePath(QStringLiteral("plot.png"));
    w.saveImageTo(png);
    EXPECT_EQ(
        QImage(png).convertToFormat(QImage::Format_RGB32), w.Image1->image().convertToFormat(QImage::Format_RGB32))
        << "the exact pixels of the plot";
    w.copyImageAction->trigger();
    EXPECT_EQ(QGuiApplication::clipboard()->image().convertToFormat(QImage::Format_RGB32),
        w.Image1->image().convertToFormat(QImage::Format_RGB32));

    // The radiation view: what is shown in the plot's place.
    QTest::mouseClick(w.LobesRayon, Qt::LeftButton);
    w.saveImageTo(png);
    EXPECT_EQ(QImage(png).size(), w.Image1->size());

    // What printing puts on the page, here into a PDF.
    QPrinter printer;
    // PDF output lets the printing code run without a printer on the machine.
    printer.setOutputFormat(QPrinter::PdfFormat);
    const QString pdf = dir.filePath(QStringLiteral("plot.pdf"));
    printer.setOutputFileName(pdf);
    const QImage shown = w.shownImage();
    printChartOn(
        printer, [&](QPainter& p, const QRectF&) { p.drawImage(0, 0, shown); }, shown.size());
    QFile printed(pdf);
    ASSERT_TRUE(printed.open(QIODevice::ReadOnly));
    EXPECT_TRUE(printed.read(4) == "%PDF");

    const QString bad = QStringLiteral("/nonexistent/folder/plot.png");
    // A try block instead of EXPECT_THROW, because the error's text is checked as well: it has to
    // name the path that could not be written. ADD_FAILURE covers the case where nothing is
    // thrown.
    try {
        w.saveImageTo(bad);
        ADD_FAILURE() << "no error";
    } catch (const QuorError& e) {
        EXPECT_TRUE(e.text.contains(bad)) << e.text.toStdString();
    }
    EXPECT_FALSE(QFile::exists(bad));
}
