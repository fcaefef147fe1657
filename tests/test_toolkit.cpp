// SPDX-License-Identifier: GPL-3.0-or-later
// Checked arithmetic, integer conversion, the canvas's pixel rules, the guard,
// settings files replaced whole.

#include "scripted_boxes.h"
#include "toolkit/canvas.h"
#include "toolkit/checked.h"
#include "toolkit/guard.h"
#include "toolkit/language.h"
#include "toolkit/number_text.h"
#include "toolkit/settings_file.h"
#include "toolkit/widgets.h"
#include "toolkit/window_keys.h"
#include "wait.h"
#include "window_fixture.h"

#include <QGuiApplication>
#include <QImage>
#include <QLabel>
#include <QProcess>
#include <QScreen>
#include <QTemporaryDir>
#include <QTextEdit>
#include <QVBoxLayout>
#include <cmath>
#include <functional>
#include <gtest/gtest.h>
#include <limits>
#include <set>
#include <thread>

// Pins down the exact results of the toolkit's small shared functions: rounding, number reading
// and writing, checked arithmetic, drawing on a pixel canvas, error boxes, caption mnemonics,
// window sizing and the replacement of settings files. The number tests mostly run a table of
// inputs through one function, and the texts that depend on a language are made while an
// InLanguage object is alive. The canvas tests draw into a small image and read its pixels back.
// The last test starts this same binary again as a child process, which a static initialiser turns
// into an endless file writer before main begins.
TEST(Rounding, HalvesGoToTheEvenNeighbour)
{
    // The ties show the rule: 2.5 goes down to 2 and 3.5 up to 4, both even. 0.49999999999999994
    // is the largest double below one half; adding 0.5 and taking the floor would give 1.
    // 2147483647.4 is above the largest qint32 but still rounds into range, so the range must be
    // judged after rounding, not before. The smallest value is written -2147483647 - 1 because
    // 2147483648 alone does not fit an int.
    const struct {
        double v;
        qint32 r;
    } cases[] = { { 168.5, 168 }, { 2.5, 2 }, { 3.5, 4 }, { -2.5, -2 }, { -3.5, -4 }, { 2123.71, 2124 },
        { 1956.52, 1957 }, { 0.49999999999999994, 0 }, { 2147483647.0, 2147483647 }, { -2147483648.0, -2147483647 - 1 },
        { 2147483647.4, 2147483647 } };
    for (const auto& c : cases)
        EXPECT_EQ(rnd(c.v), c.r) << c.v;
}

TEST(Rounding, OutOfRangeOrNonFiniteRaises)
{
    // The first value is 2147483648.5, which rounds to 2147483648, one past the largest qint32;
    // the second is one below the smallest.
    for (double v : { 2147483647.5 + 1.0, -2147483649.0, 1e300, std::numeric_limits<double>::infinity(),
             std::numeric_limits<double>::quiet_NaN() })
        EXPECT_THROW(rnd(v), ArithmeticError) << v;
    // A tie again, and 5000000000 is the even neighbour; the result needs more than 32 bits.
    EXPECT_EQ(rnd64(5e9 + 0.5), 5000000000LL);
    // The largest 64-bit signed integer is about 9.22e18, so 1e19 cannot be held.
    EXPECT_THROW(rnd64(1e19), ArithmeticError);
    // Truncation goes towards zero: a floor would give -4 here.
    EXPECT_EQ(trunc32(-3.9), -3);
    EXPECT_EQ(trunc32(3.054), 3);
}

// Files never write "-0.000": a value that rounds to zero has no sign.
TEST(FixedText, NoNegativeZero)
{
    // The sign depends on the rounded text, not on the value: at two decimals -0.004 becomes 0.00
    // and loses its sign, while -0.006 becomes -0.01 and keeps it. Testing only for a value equal
    // to zero would miss the first.
    const struct {
        double v;
        int decimals;
        const char* text;
    } cases[] = {
        { -0.0001, 3, "0.000" },
        { -0.0, 2, "0.00" },
        { -0.004, 2, "0.00" },
        { -0.006, 2, "-0.01" },
        { -1.5, 1, "-1.5" },
        { 2.25, 0, "2" },
    };
    for (const auto& c : cases)
        EXPECT_EQ(fixedText(c.v, c.decimals), QString::fromLatin1(c.text)) << c.v;
}

// A number typed with its thousands apart is read as the reader's language
// writes it, or refused when it reads two ways; never silently another number.
TEST(TypedNumbers, ThousandsAsTheReaderWritesThem)
{
    // Ambiguous is kept apart from NotANumber because the text is well formed but has two values.
    constexpr auto Read = TypedNumber::Read, Not = TypedNumber::NotANumber, Two = TypedNumber::Ambiguous;
    // In French a lone point before exactly three digits is ambiguous: 1.000 may be one or a
    // thousand. A second separator settles it (1.000.000, or 1.000,5), and so does a leading zero,
    // since no thousands group starts with 0 (0.500 is one half). In English the comma groups when
    // three digits follow, so 1,000 is a thousand, but 1,5 and 0,500 are read as decimals. Groups
    // of the wrong length, such as 10 00 or 1,00,000, are refused.
    const struct {
        Language lang;
        const char* text;
        TypedNumber result;
        double value;
    } cases[] = {
        { Language::French, "1000", Read, 1000 },
        { Language::French, "1 000", Read, 1000 },
        { Language::French, "1\u202f000", Read, 1000 },
        { Language::French, " 1\u00a0000,5 ", Read, 1000.5 },
        { Language::French, "-12 345 678", Read, -12345678 },
        { Language::French, "1.000", Two, 0 },
        { Language::French, "2.500", Two, 0 },
        { Language::French, "1.000.000", Read, 1e6 },
        { Language::French, "1.000,5", Read, 1000.5 },
        { Language::French, "1,000", Read, 1 },
        { Language::French, "1,5", Read, 1.5 },
        { Language::French, "1.5", Read, 1.5 },
        { Language::French, "0.500", Read, 0.5 },
        { Language::French, "12e3", Read, 12000 },
        { Language::French, "10 00", Not, 0 },
        { Language::French, "1,000.5", Not, 0 },
        { Language::French, "1.00.000", Not, 0 },
        { Language::English, "1,000", Read, 1000 },
        { Language::English, "100,000", Read, 100000 },
        { Language::English, "1,000.5", Read, 1000.5 },
        { Language::English, "-2,500", Read, -2500 },
        { Language::English, "1,000,000", Read, 1e6 },
        { Language::English, "1 000", Read, 1000 },
        { Language::English, "1.000", Read, 1 },
        { Language::English, "1,5", Read, 1.5 },
        { Language::English, "0,500", Read, 0.5 },
        { Language::English, "1.000,5", Not, 0 },
        { Language::English, "1,00,000", Not, 0 },
        { Language::English, "", Not, 0 },
        { Language::English, "inf", Not, 0 },
        { Language::English, "1e999", Not, 0 },
        { Language::English, "abc", Not, 0 },
    };
    for (const auto& c : cases) {
        InLanguage in(c.lang);
        // No case expects -99, so finding it afterwards shows that a refused text left the output
        // untouched.
        double v = -99;
        const TypedNumber r = readTypedNumber(QString::fromUtf8(c.text), v);
        EXPECT_EQ(r, c.result) << c.text;
        if (c.result == Read)
            EXPECT_EQ(v, c.value) << c.text;
        else
            EXPECT_EQ(v, -99) << c.text << ": the value is left alone";
    }
    // What the program writes, typed back; and the message for a number read two ways.
    for (Language lang : { Language::French, Language::English }) {
        // The text must be written and read back under one language: 1,000 written in English
        // would be read as 1 in French.
        InLanguage in(lang);
        double v = 0;
        EXPECT_EQ(readTypedNumber(groupedText(100000), v), Read);
        EXPECT_EQ(v, 100000);
        EXPECT_EQ(readTypedNumber(numberText(1234567.5), v), Read) << numberText(1234567.5).toStdString();
        EXPECT_EQ(v, 1234567.5);
    }
    // This runs after both InLanguage scopes have ended and expects French quotation marks, so the
    // language must be back to French here. The message has to offer both readings; the blanks
    // around the 1 keep the digits of 1000 or 1.000 from passing for it.
    const QString said = typedNumberError(QStringLiteral("puissance"), QStringLiteral("1.000"));
    EXPECT_TRUE(said.contains(QStringLiteral("« puissance »")) && said.contains(QStringLiteral(" 1 "))
        && said.contains(QStringLiteral("1000")))
        << said.toStdString();
}

// Numbers in sentences: thousands apart and no exponent, a true minus sign on
// a difference and no sign on nothing, frequencies to a tenth of a kHz.
TEST(NumberText, AsTheReaderWritesThem)
{
    // The texts are held as functions because the table is built before any language is chosen;
    // each is called in the loop below, once its language is set. Four whole digits stay together
    // (9999,5) and five are split. 1.25 is an exact tie in binary and gives +1,3, so signedText
    // does not follow the half-to-even rule of rnd. Both 0.04 and -0.04 round to nothing at one
    // decimal and so carry no sign. Frequencies are not grouped, and a whole one shows no decimal.
    const struct {
        Language lang;
        std::function<QString()> text;
        QString expected;
    } lazy[] = {
        { Language::French, [] { return numberText(1e9); }, QStringLiteral("1\u202f000\u202f000\u202f000") },
        { Language::English, [] { return numberText(1e9); }, QStringLiteral("1,000,000,000") },
        { Language::French, [] { return numberText(100000); }, QStringLiteral("100\u202f000") },
        { Language::French, [] { return numberText(12345.678); }, QStringLiteral("12\u202f345,678") },
        { Language::French, [] { return numberText(9999.5); }, QStringLiteral("9999,5") },
        { Language::French, [] { return numberText(0.005); }, QStringLiteral("0,005") },
        { Language::French, [] { return signedText(0.04, 1); }, QStringLiteral("0,0") },
        { Language::French, [] { return signedText(-0.04, 1); }, QStringLiteral("0,0") },
        { Language::French, [] { return signedText(1.25, 1); }, QStringLiteral("+1,3") },
        { Language::French, [] { return signedText(-6, 1); }, QStringLiteral("\u22126,0") },
        { Language::French, [] { return frequencyText(28566.66667); }, QStringLiteral("28566,7") },
        { Language::French, [] { return frequencyText(28637.5); }, QStringLiteral("28637,5") },
        { Language::English, [] { return frequencyText(28637.5); }, QStringLiteral("28637.5") },
        { Language::French, [] { return frequencyText(14150); }, QStringLiteral("14150") },
    };
    for (const auto& c : lazy) {
        InLanguage in(c.lang);
        EXPECT_EQ(c.text(), c.expected);
    }
}

TEST(CheckedArithmetic, OverflowAndDivisionByZeroRaise)
{
    EXPECT_EQ(checkedAdd(2124, 1957), 4081);
    EXPECT_THROW(checkedAdd(2147483647, 1), ArithmeticError);
    // The smallest qint32 less one: the overflow at the negative end.
    EXPECT_THROW(checkedSub(-2147483647 - 1, 1), ArithmeticError);
    // The product is 2 to the power 32, whose low 32 bits are all zero; a check that looked only
    // at the sign of the wrapped result would let it through as 0.
    EXPECT_THROW(checkedMul(65536, 65536), ArithmeticError);
    // The quotient is a real number, about 0.192, even though both operands are whole; integer
    // division would give 0.
    EXPECT_DOUBLE_EQ(checkedDiv(784, 4081), 784.0 / 4081.0);
    EXPECT_THROW(checkedDiv(2060, 0.0), ArithmeticError);
    // The divisor is not zero, but the quotient, 1e616, is beyond a double and would be infinite.
    // Checking the divisor alone is not enough.
    EXPECT_THROW(checkedDiv(1e308, 1e-308), ArithmeticError);
    // The text of the error matters too, as it is what the user reads in the box, so the exception
    // is caught by hand instead of with EXPECT_THROW.
    try {
        checkedDiv(1, 0);
        ADD_FAILURE() << "1 / 0 gave a number";
    } catch (const ArithmeticError& e) {
        EXPECT_EQ(e.text, QStringLiteral("Division par zéro"));
    }
}

TEST(IntegerConversion, AcceptsOnlyBlanksSignAndDigits)
{
    // Blanks are accepted before the number but not after it. -2147483648 is valid although its
    // digits without the sign exceed the largest qint32, so the sign has to count in the range
    // check. The last row is a digit outside ASCII, which a general Unicode digit test would
    // accept. The value 0 in refused rows is not compared with anything.
    const struct {
        const char* text;
        bool ok;
        qint32 value;
    } cases[] = {
        { "2060", true, 2060 },
        { "  42", true, 42 },
        { "\t7", true, 7 },
        { "-15", true, -15 },
        { "+8", true, 8 },
        { " -0", true, 0 },
        { "2147483647", true, 2147483647 },
        { "-2147483648", true, -2147483647 - 1 },
        { "2147483648", false, 0 },
        { "99999999999999999999", false, 0 },
        { "", false, 0 },
        { " ", false, 0 },
        { "-", false, 0 },
        { "42 ", false, 0 },
        { "4 2", false, 0 },
        { "20.5", false, 0 },
        { "abc", false, 0 },
        { "1e3", false, 0 },
        { "--1", false, 0 },
        { "٣", false, 0 },
    };
    for (const auto& c : cases) {
        const QString text = QString::fromUtf8(c.text);
        if (c.ok) {
            EXPECT_EQ(StrToInt(text), c.value) << c.text;
        } else {
            EXPECT_THROW(StrToInt(text), ConversionError) << c.text;
        }
    }
    // The message must quote the text that was refused and say that a whole number was wanted.
    try {
        StrToInt(QStringLiteral("20.5"));
        FAIL();
    } catch (const ConversionError& e) {
        EXPECT_TRUE(e.text.contains(QStringLiteral("20.5"))) << e.text.toStdString();
        EXPECT_TRUE(e.text.contains(QStringLiteral("entier"))) << e.text.toStdString();
    }
}

namespace {

// Gives each canvas test a fresh white image of 20 by 12 pixels with a canvas drawing into it. The
// image is declared before the canvas, so it is built first and destroyed last, and the pointer
// the canvas receives stays good for the canvas's whole life.
struct CanvasTest : ::testing::Test {
    QImage img { 20, 12, QImage::Format_RGB32 };
    Canvas c { &img };
    // A new QImage has undefined contents, so it is filled before a test counts pixels.
    void SetUp() override { img.fill(Qt::white); }
    // RGB32 pixels read back with an opaque alpha byte of 0xFF; masking it off lets them be
    // compared with plain 0xRRGGBB constants.
    QRgb at(int x, int y) const { return img.pixel(x, y) & 0xFFFFFF; }
    // The set of pixels of the given colour, as "x,y" pairs.
    std::set<std::pair<int, int>> pixelsOf(QRgb colour) const
    {
        std::set<std::pair<int, int>> s;
        for (int y = 0; y < img.height(); ++y)
            for (int x = 0; x < img.width(); ++x)
                if (at(x, y) == (colour & 0xFFFFFF))
                    s.insert({ x, y });
        return s;
    }
};

// Written without alpha, to match what at() returns.
constexpr QRgb Black = 0x000000, White = 0xFFFFFF, Red = 0xFF0000, Green = 0x00FF00;

} // namespace

TEST_F(CanvasTest, RectangleAndFillExcludeRightColumnAndBottomRowInAnyCornerOrder)
{
    // Sorted, the corners are (2,1) and (7,6). Column 7 and row 6 are left out, so the red outline
    // runs from (2,1) to (6,5) and the green inside from (3,2) to (5,4).
    c.brushColor = QColor(Green);
    c.penColor = QColor(Red);
    c.rectangle(7, 6, 2, 1); // corners given bottom-right first
    EXPECT_EQ(at(2, 1), Red);
    EXPECT_EQ(at(6, 5), Red);
    EXPECT_EQ(at(3, 2), Green);
    EXPECT_EQ(at(5, 4), Green);
    EXPECT_EQ(at(7, 3), White);
    EXPECT_EQ(at(4, 6), White);

    img.fill(Qt::white);
    // Covers columns 2 to 4 and rows 3 to 5, nine pixels, all in the brush colour: unlike
    // rectangle, fillRect draws no outline.
    c.fillRect(2, 6, 5, 3); // lower row first
    EXPECT_EQ(pixelsOf(Green).size(), 3u * 3u);
    EXPECT_EQ(at(2, 3), Green);
    EXPECT_EQ(at(4, 5), Green);
    EXPECT_EQ(at(5, 4), White);
    EXPECT_EQ(at(3, 6), White);

    img.fill(Qt::white);
    c.fillRect(4, 4, 9, 4); // equal rows: empty
    EXPECT_TRUE(pixelsOf(Green).empty());
}

TEST_F(CanvasTest, LineToExcludesItsEndPointAndMovesThePen)
{
    c.penColor = QColor(Red);
    c.moveTo(1, 1);
    c.lineTo(6, 1);
    // Comparing the whole set, not a few points, also catches a stray pixel elsewhere in the
    // image.
    EXPECT_EQ(pixelsOf(Red), (std::set<std::pair<int, int>> { { 1, 1 }, { 2, 1 }, { 3, 1 }, { 4, 1 }, { 5, 1 } }));
    c.lineTo(6, 4); // continues from the previous end point, which it now draws
    EXPECT_EQ(at(6, 1), Red);
    EXPECT_EQ(at(6, 3), Red);
    EXPECT_EQ(at(6, 4), White);
    EXPECT_EQ(c.penPos, QPoint(6, 4));

    img.fill(Qt::white);
    c.moveTo(0, 0);
    // The line drops 8 rows for 4 columns, so it advances by rows: rows 0 to 7 get one pixel each.
    // Advancing by columns would leave gaps and give only 4.
    c.lineTo(4, 8); // steep: one pixel per row, end excluded
    EXPECT_EQ(pixelsOf(Red).size(), 8u);
    EXPECT_EQ(at(0, 0), Red);
    EXPECT_EQ(at(4, 8), White);

    img.fill(Qt::white);
    c.moveTo(3, 3);
    c.lineTo(3, 3); // zero length draws nothing
    // Repeated with a wide pen, which must not leave a dot either.
    c.penWidth = 2;
    c.lineTo(3, 3);
    EXPECT_TRUE(pixelsOf(Red).empty());
}

TEST_F(CanvasTest, WidePenThickensAcrossTheLineOnly)
{
    c.penColor = QColor(Red);
    c.penWidth = 2;
    c.moveTo(2, 5);
    c.lineTo(6, 5);
    // The second row of a pen of width 2 lies above the line, at y = 4. The length does not
    // change: nothing left of x = 2, and x = 6 is still excluded, which leaves 8 pixels.
    EXPECT_EQ(pixelsOf(Red),
        (std::set<std::pair<int, int>> {
            { 2, 4 }, { 3, 4 }, { 4, 4 }, { 5, 4 }, { 2, 5 }, { 3, 5 }, { 4, 5 }, { 5, 5 } }));
}

TEST_F(CanvasTest, PenModeBlackDrawsBlackWhateverThePenColour)
{
    c.penColor = QColor(Red);
    c.penMode = PenMode::Black;
    c.moveTo(0, 2);
    // The excluded end point is x = 20, just outside the image, so the line fills the full width
    // of 20 pixels.
    c.lineTo(20, 2);
    EXPECT_EQ(pixelsOf(Black).size(), 20u);
    EXPECT_TRUE(pixelsOf(Red).empty());
    // Going back to Copy brings red back without setting it again: the Black mode must leave
    // penColor as it was.
    c.penMode = PenMode::Copy;
    c.moveTo(0, 3);
    c.lineTo(20, 3);
    EXPECT_EQ(pixelsOf(Red).size(), 20u);
}

TEST_F(CanvasTest, DrawingOutsideTheImageIsClipped)
{
    c.penColor = QColor(Red);
    // Both ends lie far outside, yet the part crossing the image must be drawn in full; dropping a
    // line because its ends are not visible would fail here.
    c.moveTo(-100000, 5);
    c.lineTo(100000, 5);
    EXPECT_EQ(pixelsOf(Red).size(), 20u);
    c.brushColor = QColor(Green);
    // Only columns 0 to 2 and rows 0 to 1 fall inside the image.
    c.fillRect(-5, -5, 3, 2);
    EXPECT_EQ(pixelsOf(Green).size(), 3u * 2u);
}

TEST(CanvasText, OpaqueTextInFontColourOnBrushColour)
{
    QImage img(80, 30, QImage::Format_RGB32);
    img.fill(Qt::white);
    Canvas c(&img);
    // Grey behind blue on a white image: a pixel in the text's box that the brush did not reach
    // stays white and is counted in other.
    c.brushColor = QColor(0xC0, 0xC0, 0xC0);
    c.fontColor = QColor(0, 0, 255);
    c.textOut(5, 4, QStringLiteral("80 m"));
    const int w = c.textWidth(QStringLiteral("80 m")), h = c.textHeight();
    int glyph = 0, other = 0;
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x) {
            const QRgb p = img.pixel(x, y) & 0xFFFFFF;
            // The point given to textOut is the top left corner of the text's box, not its
            // baseline; the box excludes its right column and bottom row.
            const bool inside = x >= 5 && x < 5 + w && y >= 4 && y < 4 + h;
            if (!inside)
                EXPECT_EQ(p, 0xFFFFFFu) << x << "," << y;
            else if (p == 0x0000FF)
                ++glyph;
            else if (p != 0xC0C0C0)
                ++other;
        }
    // Without this, a text that drew only its background would pass the other checks.
    EXPECT_GT(glyph, 10);
    EXPECT_EQ(other, 0) << "text must not be antialiased";
}

TEST(Guard, ShowsTheErrorTextAndReturns)
{
    ScriptedBoxes boxes;
    bool after = false;
    // A conversion error, an arithmetic error and a standard exception each give one box, and
    // runGuarded returns so that the next call is reached. The fourth call succeeds and must add
    // no box, hence three in all.
    runGuarded(boxes, [] { StrToInt(QStringLiteral("abc")); });
    runGuarded(boxes, [] { checkedDiv(1, 0); });
    runGuarded(boxes, [] { throw std::runtime_error("boom"); });
    runGuarded(boxes, [&] { after = true; });
    ASSERT_EQ(boxes.shown.size(), 3u);
    EXPECT_EQ(boxes.shown[0].kind, QStringLiteral("error"));
    EXPECT_TRUE(boxes.shown[0].text.contains(QStringLiteral("abc")));
    EXPECT_EQ(boxes.shown[1].text, QStringLiteral("Division par zéro"));
    EXPECT_TRUE(boxes.shown[2].text.contains(QStringLiteral("boom")));
    EXPECT_TRUE(after);
}

// A mnemonic on the first free letter, word starts first, an ampersand shown
// kept as one, none where no letter of the keyboard is left.
TEST(Mnemonics, FirstFreeLetterWordStartsFirst)
{
    // The used letters are both input and output, in lower case. With p taken, Puissance (W) goes
    // to its next word start, W; Fermer with f taken has no other word start and falls back to its
    // second letter. A lone ampersand is doubled so that it shows as itself, one already doubled
    // is left so, and a mark already in the caption is kept and its letter recorded. In Z0 tried
    // (Ω) each Latin letter is taken, and neither the digit nor the Greek letter is used.
    const struct {
        const char* caption;
        const char* used;
        const char* marked;
        const char* usedAfter;
    } cases[] = {
        { "Fermer", "", "&Fermer", "f" },
        { "Fermer", "f", "F&ermer", "fe" },
        { "Puissance (W) :", "p", "Puissance (&W) :", "pw" },
        { "Exporter CSV…", "e", "Exporter &CSV…", "ec" },
        { "R & D", "", "&R && D", "r" },
        { "R && D", "r", "R && &D", "rd" },
        { "&Aide", "", "&Aide", "a" },
        { "Z0 tried (Ω)", "ztried", "Z0 tried (Ω)", "ztried" },
        { "…", "", "…", "" },
    };
    for (const auto& c : cases) {
        QString used = QString::fromUtf8(c.used);
        EXPECT_EQ(withMnemonic(QString::fromUtf8(c.caption), used), QString::fromUtf8(c.marked)) << c.caption;
        EXPECT_EQ(used, QString::fromUtf8(c.usedAfter)) << c.caption;
    }
}

// A tool window first shown partly off the screen, and larger than it, comes
// back inside the available area, title bar included.
TEST(ToolWindowFrame, FirstShownInsideTheScreen)
{
    QWidget w;
    keepFrameOnScreen(&w);
    const QRect area = QGuiApplication::primaryScreen()->availableGeometry();
    // Too large in both directions and off the top left corner, so moving alone cannot be enough:
    // the window has to shrink as well.
    w.resize(area.width() + 300, area.height() + 200);
    w.move(area.left() - 120, area.top() - 80);
    w.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&w));
    // The frame includes the title bar, which geometry() leaves out. The check is repeated for up
    // to two seconds because the windowing system may apply sizes and moves late.
    EXPECT_TRUE(cameWithin(2000, [&] { return area.contains(w.frameGeometry()); }))
        << "frame " << w.frameGeometry().x() << "," << w.frameGeometry().y() << " " << w.frameGeometry().width() << "×"
        << w.frameGeometry().height();
}

// A burst of notices makes the window taller; once they are gone it has the
// size it had, and a size the user gave it in the meantime is kept.
TEST(ToolWindowFrame, BackToItsSizeAfterABurstOfNotices)
{
    QWidget w;
    auto* layout = new QVBoxLayout(&w);
    auto* notice = new QLabel(&w);
    notice->setWordWrap(true);
    // The editor takes the spare height through its stretch of 1.
    layout->addWidget(new QTextEdit(&w), 1);
    layout->addWidget(notice);
    keepFrameOnScreen(&w);
    w.resize(420, 260);
    w.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&w));
    // The reference size is taken only once the window has settled at 420 by 260; a late resize
    // would otherwise spoil the comparison.
    ASSERT_TRUE(cameWithin(2000, [&] { return w.size() == QSize(420, 260); }));
    const QSize before = w.size();

    QStringList burst;
    for (int i = 0; i < 25; ++i)
        burst << QStringLiteral("Avis %1 : bande hors des limites.").arg(i);
    notice->setText(burst.join(QLatin1Char('\n')));
    // If the window never grew, the return to its former size below would prove nothing.
    ASSERT_TRUE(cameWithin(2000, [&] { return w.height() > before.height(); })) << "the notices did not need room";
    notice->clear();
    EXPECT_TRUE(cameWithin(2000, [&] { return w.size() == before; }))
        << w.width() << "×" << w.height() << " instead of " << before.width() << "×" << before.height();

    // Grown again, then sized by the user: the user's size stays.
    notice->setText(burst.join(QLatin1Char('\n')));
    ASSERT_TRUE(cameWithin(2000, [&] { return w.height() > before.height(); }));
    // Larger than the grown window, so the notices' minimum height cannot get in the way, and
    // different from both sizes the window has had.
    const QSize users(w.width() + 40, w.height() + 10);
    w.resize(users);
    notice->clear();
    // The test is for something that must not happen, so there is no change to wait for; checking
    // at once could pass before a late shrink arrived.
    QTest::qWait(100);
    EXPECT_EQ(w.size(), users);
}

namespace {

// The two versions a killed writer alternates: of different lengths, each
// line saying which it is, so that a cut or a mix of them shows.
QByteArray settingsVersion(int which)
{
    const QByteArray line = QByteArray("cle=") + QByteArray(59, char('a' + which)) + '\n'; // 64 bytes
    return line.repeated(which == 0 ? 625 : 1000); // 40 000 and 64 000 bytes
}

// Started as the writer child (the variable names the file), this binary
// replaces the file by one version, then the other, until it is killed.
constexpr char SettingsWriterVariable[] = "QUOR_TEST_SETTINGS_WRITER";
// Runs while the program's globals are being initialised, before main and so before any test. In a
// normal run the variable is not set, the path is empty and start-up goes on. In the child the
// loop has no exit, so main is never reached. Nothing reads the constant; it exists for its
// initialiser.
[[maybe_unused]] const bool settingsWriterChild = [] {
    const QString path = QString::fromLocal8Bit(qgetenv(SettingsWriterVariable));
    if (path.isEmpty())
        return false;
    QString error;
    // Starting at 1 makes the child write version 1 first, which differs from the version 0 the
    // test puts in place before the first child.
    for (int k = 1;; ++k)
        writeSettingsFile(path, settingsVersion(k % 2), error);
}();

} // namespace

// A writer killed at any moment (SIGKILL, as a crash or a power cut of the
// program would leave it) leaves the file whole: the old version or the new,
// never a cut or a mix.
TEST(SettingsFile, AWriterKilledMidwayLeavesItWhole)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("Quor-antenne.ini"));
    QString error;
    ASSERT_TRUE(writeSettingsFile(path, settingsVersion(0), error)) << error.toStdString();
    // A version over the size limit could not be read back, and the test would fail for a reason
    // unrelated to the kill.
    ASSERT_LE(settingsVersion(1).size(), MaxSettingsFileBytes) << "read back whole";
    int seen[2] = { 0, 0 };
    for (int kill = 0; kill < 20; ++kill) {
        // Taken before the child starts, so that a different stamp later can only come from the
        // child's writing.
        const SettingsFileStamp before = settingsFileStamp(path);
        QProcess writer;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        // Set in the child's environment only; this process keeps running as the test.
        env.insert(QString::fromLatin1(SettingsWriterVariable), path);
        writer.setProcessEnvironment(env);
        // The argument is a backstop: a child that did not become the writer would list the tests
        // and exit, instead of running this test and starting children of its own.
        writer.start(QCoreApplication::applicationFilePath(), { QStringLiteral("--gtest_list_tests") });
        ASSERT_TRUE(writer.waitForStarted(10000));
        // Once it has replaced the file, killed at another moment of its
        // loop each time (a replacement takes a millisecond or so).
        ASSERT_TRUE(cameWithin(10000, [&] { return settingsFileStamp(path) != before; })) << "the writer never wrote";
        // The delay is 50 µs for kill 0, 3480 for kill 1 and 540 for kill 6, where 42 % 41 is 1.
        // As 7 and 41 share no factor, the 20 kills get 20 different delays, up to about 18 ms, in
        // a scattered order.
        std::this_thread::sleep_for(std::chrono::microseconds(50 + 490 * (kill * 7 % 41)));
        writer.kill();
        ASSERT_TRUE(writer.waitForFinished(10000));
        // A child that had ended by itself would report a normal exit, and its kill would have
        // tested nothing.
        EXPECT_EQ(writer.exitStatus(), QProcess::CrashExit);
        QByteArray bytes;
        ASSERT_EQ(readSettingsFile(path, bytes, error), SettingsFileRead::Read) << kill;
        // The whole contents are compared, so a cut file or a mix of the two versions equals
        // neither.
        const bool whole[2] = { bytes == settingsVersion(0), bytes == settingsVersion(1) };
        EXPECT_TRUE(whole[0] || whole[1]) << "kill " << kill << ": " << bytes.size() << " bytes";
        seen[0] += whole[0];
        seen[1] += whole[1];
    }
    // The versions differ, so each kill adds at most one to the counts, and 20 means that each
    // read found a whole file. How the 20 split between the two versions depends on timing and is
    // only reported.
    EXPECT_EQ(seen[0] + seen[1], 20) << seen[0] << " old, " << seen[1] << " new";
}
