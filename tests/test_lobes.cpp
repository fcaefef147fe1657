// SPDX-License-Identifier: GPL-3.0-or-later
// The radiation patterns, their pictures, and the radiation view.

#include "lobes/patterns.h"
#include "plot/plot_image.h"
#include "toolkit/widgets.h"
#include "window_fixture.h"

#include <QCheckBox>
#include <QPushButton>
#include <QTest>
#include <cmath>
#include <numbers>

namespace {

enum class Kind { Lobe, Null, Level };

struct Row {
    Picture picture;
    Kind kind;
    double bearing;
    double dB; // expected level
    bool deeper; // "deeper than" dB: any level at least dB - 2 passes
};

// What each diagram is meant to show, one quadrant given (the checks mirror
// each row into the four quadrants): its lobes at their levels, its nulls
// ("deeper than" a level when so described) and minima, its 3 dB points.
const Row rows[] = {
    { Picture::LAMDA0_25, Kind::Lobe, 0, 0, false },
    { Picture::LAMDA0_25, Kind::Level, 45, 3, false },
    { Picture::LAMDA0_25, Kind::Null, 90, 10, false },
    { Picture::LAMDA0_5, Kind::Lobe, 0, 0, false },
    { Picture::LAMDA0_5, Kind::Level, 40, 3, false },
    { Picture::LAMDA0_5, Kind::Null, 90, 30, true },
    { Picture::LAMDA0_64, Kind::Lobe, 0, 0, false },
    { Picture::LAMDA0_64, Kind::Level, 20, 3, false },
    { Picture::LAMDA0_64, Kind::Lobe, 63, 11, false },
    { Picture::LAMDA0_64, Kind::Null, 40, 20, false },
    { Picture::LAMDA0_64, Kind::Null, 90, 14, false },
    { Picture::LAMDA1_5, Kind::Lobe, 50, 0, false },
    { Picture::LAMDA1_5, Kind::Lobe, 0, 2, false },
    { Picture::LAMDA1_5, Kind::Null, 22, 20, false },
    { Picture::LAMDA1_5, Kind::Null, 90, 23, false },
    { Picture::LAMDA2, Kind::Lobe, 57, 0, false },
    { Picture::LAMDA2, Kind::Lobe, 15, 2.5, false },
    { Picture::LAMDA2, Kind::Null, 0, 20, true },
    { Picture::LAMDA2, Kind::Null, 33, 20, true },
    { Picture::LAMDA2, Kind::Null, 90, 12, false },
    { Picture::LAMDA3, Kind::Lobe, 55, 0, false },
    { Picture::LAMDA3, Kind::Lobe, 25, 1.5, false },
    { Picture::LAMDA3, Kind::Lobe, 0, 2, false },
    { Picture::LAMDA3, Kind::Null, 12, 20, true },
    { Picture::LAMDA3, Kind::Null, 40, 20, true },
    { Picture::LAMDA3, Kind::Null, 90, 22, false },
};

// The number of lobes each diagram shows all round: an oval has two ends.
const int lobeCounts[PictureCount] = { 2, 2, 6, 6, 8, 10 };

std::vector<double> mirrored(double b) { return { b, 180 - b, 180 + b, 360 - b }; }

void checkLevel(const Row& r, double level, const std::string& where)
{
    if (r.deeper)
        EXPECT_GE(level, r.dB - 2) << where;
    else
        EXPECT_NEAR(level, r.dB, 2.0) << where;
}

// The bearing within +-15 degrees where the function is at its extreme.
double extremeNear(const std::function<double(double)>& level, double b, bool lobe)
{
    double best = b, bestLevel = level(b);
    for (double x = b - 15; x <= b + 15; x += 0.25) {
        const double v = level(x);
        if (lobe ? v < bestLevel : v > bestLevel) {
            best = x;
            bestLevel = v;
        }
    }
    return best;
}

// The level the drawn picture shows at a bearing: the radius of the pattern
// line's pixels that lie at that bearing, read through the radial scale.
double pictureLevel(Picture p, double bearing)
{
    const QImage& img = radiationPicture(p);
    const DiagramLayout l = diagramLayout(p);
    for (double window = 0.75; window <= 6; window += 0.75) {
        double sum = 0;
        int n = 0;
        for (int y = 0; y < img.height(); ++y)
            for (int x = 0; x < img.width(); ++x) {
                if ((img.pixel(x, y) & 0xFFFFFF) != (patternColour(p) & 0xFFFFFF))
                    continue;
                const double dx = x - l.centre.x() + 0.5, dy = l.centre.y() - y - 0.5;
                double a = std::atan2(dx, dy) * 180 / std::numbers::pi;
                if (a < 0)
                    a += 360;
                double d = std::fabs(a - bearing);
                d = std::min(d, 360 - d);
                if (d <= window) {
                    sum += std::hypot(dx, dy);
                    ++n;
                }
            }
        if (n > 0)
            return levelOfFraction(p, sum / n / l.outerRadius);
    }
    return 1e9;
}

// The level the drawn picture shows at every whole degree of bearing, from
// one pass over its pixels: the mean radius of the pattern line's pixels
// within 0.75 degree of the bearing (wider where the line is thin).
std::vector<double> pictureProfile(Picture p)
{
    const QImage& img = radiationPicture(p);
    const DiagramLayout l = diagramLayout(p);
    std::vector<std::pair<double, double>> pixels; // bearing, radius
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x) {
            if ((img.pixel(x, y) & 0xFFFFFF) != (patternColour(p) & 0xFFFFFF))
                continue;
            const double dx = x - l.centre.x() + 0.5, dy = l.centre.y() - y - 0.5;
            double a = std::atan2(dx, dy) * 180 / std::numbers::pi;
            pixels.emplace_back(a < 0 ? a + 360 : a, std::hypot(dx, dy));
        }
    std::vector<double> levels(360, 1e9);
    for (int b = 0; b < 360; ++b)
        for (double window = 0.75; window <= 6 && levels[size_t(b)] == 1e9; window += 0.75) {
            double sum = 0;
            int n = 0;
            for (const auto& [a, r] : pixels) {
                const double d = std::fabs(a - b);
                if (std::min(d, 360 - d) <= window) {
                    sum += r;
                    ++n;
                }
            }
            if (n > 0)
                levels[size_t(b)] = levelOfFraction(p, sum / n / l.outerRadius);
        }
    return levels;
}

// Where the profile is at its extreme within +-8 degrees of b: the middle of
// the run of bearings within 0.5 dB of it (a broad lobe's top is flat to a
// pixel).
double extremeOfProfile(const std::vector<double>& levels, double b, bool lobe)
{
    const int centre = int(std::lround(b));
    auto at = [&](int x) { return levels[size_t((x + 360) % 360)]; };
    int best = centre;
    for (int x = centre - 8; x <= centre + 8; ++x)
        if (lobe ? at(x) < at(best) : at(x) > at(best))
            best = x;
    auto near = [&](int x) { return std::fabs(at(x) - at(best)) <= 0.5; };
    int first = best, last = best;
    while (first > centre - 8 && near(first - 1))
        --first;
    while (last < centre + 8 && near(last + 1))
        ++last;
    return (first + last) / 2.0;
}

// The lobes of a profile all round: its highest points within 15 dB of the
// maximum that stand at least 2 dB above the lowest point between them and
// any higher one (drawn lines wobble by a pixel in the nulls).
int lobesOfProfile(const std::vector<double>& levels)
{
    const int n = int(levels.size());
    auto at = [&](int i) { return levels[size_t(((i % n) + n) % n)]; };
    int lobes = 0;
    for (int i = 0; i < n; ++i) {
        if (at(i) > 15 || !(at(i) < at(i - 1) && at(i) <= at(i + 1)))
            continue;
        // Of two equal tops, the one on the left stands for both.
        double deepest = at(i);
        for (int d = 1; d < n; ++d) {
            const double left = at(i - d);
            if (left <= at(i))
                break;
            deepest = std::max(deepest, left);
        }
        double deepestRight = at(i);
        for (int d = 1; d < n; ++d) {
            const double right = at(i + d);
            if (right < at(i))
                break;
            deepestRight = std::max(deepestRight, right);
        }
        if (std::min(deepest, deepestRight) - at(i) >= 2)
            ++lobes;
    }
    return lobes;
}

} // namespace

TEST(Patterns, EveryLobeAndNullOfTheTable)
{
    for (const Row& r : rows) {
        auto f = [&](double b) { return patternLevel(r.picture, b); };
        for (double b : mirrored(r.bearing)) {
            const std::string where = std::string(pictureName(r.picture)) + " at " + std::to_string(b);
            checkLevel(r, f(b), where);
            if (r.kind != Kind::Level)
                EXPECT_NEAR(extremeNear(f, b, r.kind == Kind::Lobe), b, 5.0) << where;
        }
    }
    for (int p = 0; p < PictureCount; ++p) {
        double best = 1e9;
        for (double b = 0; b < 360; b += 0.5) {
            const double v = patternLevel(Picture(p), b);
            best = std::min(best, v);
            EXPECT_GE(v, 0.0);
            EXPECT_DOUBLE_EQ(v, patternLevel(Picture(p), 360 - b)) << "symmetric about the vertical axis";
            EXPECT_DOUBLE_EQ(v, patternLevel(Picture(p), 180 - b)) << "symmetric about the horizontal axis";
        }
        EXPECT_DOUBLE_EQ(best, 0.0) << pictureName(Picture(p));
    }
}

// Measured on the drawn pictures: each lobe and null where it is meant to be,
// at its level, and as many lobes as meant, no more.
TEST(Patterns, DrawnPicturesShowTheSameLevels)
{
    std::vector<double> profiles[PictureCount];
    for (int p = 0; p < PictureCount; ++p) {
        profiles[p] = pictureProfile(Picture(p));
        EXPECT_EQ(lobesOfProfile(profiles[p]), lobeCounts[p]) << pictureName(Picture(p));
    }
    for (const Row& r : rows) {
        for (double b : mirrored(r.bearing)) {
            const std::string where = std::string(pictureName(r.picture)) + " at " + std::to_string(b);
            checkLevel(r, pictureLevel(r.picture, b), where);
            if (r.kind == Kind::Level)
                continue;
            const double extreme = extremeOfProfile(profiles[int(r.picture)], b, r.kind == Kind::Lobe);
            EXPECT_NEAR(extreme, b, 5.0) << where;
        }
    }
}

TEST(Patterns, PictureLayout)
{
    const int heights[] = { 152, 146, 149, 149, 153, 157 };
    for (int i = 0; i < PictureCount; ++i) {
        const Picture p = Picture(i);
        const QImage& img = radiationPicture(p);
        EXPECT_EQ(img.size(), QSize(157, heights[i])) << pictureName(p);
        EXPECT_EQ(img.pixel(0, 0) & 0xFFFFFF, 0xFFFFFFu) << "white background";
        const DiagramLayout l = diagramLayout(p);
        // The outer circle, solid, at radius 62 left and right of the centre.
        const QRgb circle = i == 0 ? 0x800000 : 0x000000;
        const int y = int(l.centre.y());
        bool left = false, right = false;
        for (int dx = 60; dx <= 64; ++dx) {
            left = left || (img.pixel(int(l.centre.x()) - dx, y) & 0xFFFFFF) == circle;
            right = right || (img.pixel(int(l.centre.x()) + dx, y) & 0xFFFFFF) == circle;
        }
        EXPECT_TRUE(left && right) << pictureName(p);
    }
    EXPECT_NEAR(radiusFraction(Picture::LAMDA0_25, 10), 0.8, 1e-12);
    EXPECT_NEAR(radiusFraction(Picture::LAMDA2, 3), 0.857, 1e-3);
    EXPECT_NEAR(radiusFraction(Picture::LAMDA2, 20), 0.358, 1e-3);
}

TEST(Patterns, ChoiceComparesWithTheExactDecimalBounds)
{
    const struct {
        double r;
        Picture p;
    } cases[] = { { 0.24, Picture::LAMDA0_25 }, { 0.31, Picture::LAMDA0_5 }, { 0.5, Picture::LAMDA0_5 },
        { 0.64, Picture::LAMDA0_64 }, { 0.66, Picture::LAMDA1_5 }, { 1.0, Picture::LAMDA1_5 }, { 2.0, Picture::LAMDA2 },
        { 2.59, Picture::LAMDA2 }, { 10, Picture::LAMDA3 }, { 0.0, Picture::LAMDA0_25 }, { -1, Picture::LAMDA0_25 },
        // the doubles nearest the bounds: 0.3 lies below, the others above
        { 0.3, Picture::LAMDA0_25 }, { 0.63, Picture::LAMDA0_64 }, { 0.65, Picture::LAMDA1_5 },
        { 1.6, Picture::LAMDA2 }, { 2.6, Picture::LAMDA3 }, { std::nextafter(0.3, 1.0), Picture::LAMDA0_5 },
        { std::nextafter(0.63, 0.0), Picture::LAMDA0_5 } };
    for (const auto& c : cases)
        EXPECT_STREQ(pictureName(pictureFor(c.r)), pictureName(c.p)) << c.r;
}

class RadiationView : public WindowTest {
protected:
    QRgb plotPixel(int x, int y) { return form->Image1->image().pixel(x, y) & 0xFFFFFF; }
};

TEST_F(RadiationView, ReplacesThePlotWithOneDiagramPerSelectedBand)
{
    TForm1& w = open();
    QTest::mouseClick(w.B_Lancer, Qt::LeftButton);
    QTest::mouseClick(w.Ch30m, Qt::LeftButton); // deselected after the run
    QTest::mouseClick(w.LobesRayon, Qt::LeftButton);
    EXPECT_FALSE(w.Image1->isVisible());
    for (QPushButton* b : { w.ClicAB, w.ClicBC, w.ClicBbouge, w.LobesRayon })
        EXPECT_FALSE(b->isEnabled());
    EXPECT_TRUE(w.B_Lancer->isEnabled());
    EXPECT_EQ(plotPixel(0, 0), 0x000000u);
    EXPECT_EQ(plotPixel(783, 336), 0x000000u);
    EXPECT_EQ(plotPixel(400, 150), 0x008080u);
    for (int k = 1; k <= BandCount; ++k) {
        PictureBox* box = w.pictureBoxes[k];
        if (k == 3) {
            EXPECT_FALSE(box->isVisible());
            continue;
        }
        ASSERT_TRUE(box->isVisible()) << k;
        EXPECT_EQ(box->picture(), radiationPicture(pictureFor(w.state.Tab_Lamda[k]))) << k;
    }
    // 20 m: 2124 cm at 14150 kHz is 1.0018 wavelength.
    EXPECT_EQ(w.Image20->picture(), radiationPicture(Picture::LAMDA1_5));
    // Kept proportions, from the top-left corner: 157 x 152 in 183 x 160 is 165 x 160.
    const QImage& first = w.Image80->picture();
    const QSize fitted = first.size().scaled(w.Image80->size(), Qt::KeepAspectRatio);
    EXPECT_EQ(w.Image80->pictureRect(), QRect(QPoint(0, 0), fitted));
}

TEST_F(RadiationView, ABandTickedAfterTheRunShowsItsOldRatio)
{
    TForm1& w = open();
    QTest::mouseClick(w.Ch15m, Qt::LeftButton);
    QTest::mouseClick(w.B_Lancer, Qt::LeftButton);
    EXPECT_EQ(w.state.Tab_Lamda[6], 0.0);
    QTest::mouseClick(w.Ch15m, Qt::LeftButton);
    QTest::mouseClick(w.LobesRayon, Qt::LeftButton);
    EXPECT_TRUE(w.Image15->isVisible());
    EXPECT_EQ(w.Image15->picture(), radiationPicture(Picture::LAMDA0_25));
}

TEST_F(RadiationView, NoBandSelectedShowsNothingAndARunReturnsToThePlot)
{
    TForm1& w = open();
    QTest::mouseClick(w.B_Lancer, Qt::LeftButton);
    for (int k = 1; k <= BandCount; ++k)
        QTest::mouseClick(w.bandBoxes[k], Qt::LeftButton);
    QTest::mouseClick(w.LobesRayon, Qt::LeftButton);
    EXPECT_FALSE(w.Image1->isVisible());
    for (int k = 1; k <= BandCount; ++k)
        EXPECT_FALSE(w.pictureBoxes[k]->isVisible());
    EXPECT_FALSE(w.LobesRayon->isEnabled()) << "once per successful run";

    // A run that stops at its band warning still returns to the plot view, teal and all.
    QTest::mouseClick(w.B_Lancer, Qt::LeftButton);
    EXPECT_TRUE(w.Image1->isVisible());
    EXPECT_EQ(plotPixel(400, 150), 0x008080u);
    // A full run draws over the teal; rows below the plot area stay teal.
    QTest::mouseClick(w.Ch20m, Qt::LeftButton);
    QTest::mouseClick(w.B_Lancer, Qt::LeftButton);
    EXPECT_EQ(plotPixel(200, 60), 0xC0C0C0u);
    EXPECT_EQ(plotPixel(200, 336), 0x000000u) << "the teal fill's outline";
    EXPECT_EQ(plotPixel(200, 335), 0x008080u);
    EXPECT_TRUE(w.LobesRayon->isEnabled());
}
