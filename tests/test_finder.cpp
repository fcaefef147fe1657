// SPDX-License-Identifier: GPL-3.0-or-later
// The line-length finder: its intervals, its messages, its window, and its
// agreement with what a real run draws at the line end C.

#include "finder/finder_text.h"
#include "finder/finder_window.h"
#include "finder/line_finder.h"
#include "plot/curves.h"
#include "plot/plot_image.h"
#include "station/tuner_table.h"
#include "stationwindow/chain_editor.h"
#include "stationwindow/station_header.h"
#include "wait.h"
#include "window_fixture.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <cmath>
#include <numbers>

namespace {

FinderInput delivered(std::initializer_list<int> bands, Tuning tuning = {})
{
    FinderInput in;
    in.branch = QStringLiteral("2060");
    in.K_Dip = 0.97;
    in.K_Ech = 0.92;
    in.Val_Freq = deliveredBands();
    for (int k : bands)
        in.Tab_Freq[k] = true;
    in.tuning = tuning;
    return in;
}

const Tuning Bas { true, false, false }, Moy { false, true, false }, Para { false, false, true };

// Every length of every interval suits every band; the lengths around them do
// not. By the line formula: at L = 2124 + rnd(P / K_Ech) cm from the far end
// of the wire, |Y| = |sin(2 pi L f / 3e7)| (f in kHz) must reach the zone's
// limit in series tuning (Lim_Bas low, Lim_Moy medium) and stay within
// Lim_Haut in parallel.
void checkIntervals(const FinderInput& in, const FinderResult& r)
{
    const double limit = in.tuning.para ? in.limits.Lim_Haut
        : in.tuning.serieBas            ? in.limits.Lim_Bas
                                        : in.limits.Lim_Moy;
    auto suits = [&](qint32 length) {
        const qint64 ligne = 2124 + rnd(length / in.K_Ech);
        for (int k = 1; k <= BandCount; ++k) {
            if (!in.Tab_Freq[k])
                continue;
            const double y = std::fabs(std::sin(2 * std::numbers::pi * ligne * in.Val_Freq[k][BandFrequency] / 3e7));
            if (in.tuning.para ? y > limit : y < limit)
                return false;
        }
        return true;
    };
    std::vector<bool> covered(size_t(in.to + 2), false);
    for (const LineInterval& i : r.intervals) {
        for (qint32 p = i.from; p <= i.to; ++p) {
            EXPECT_TRUE(suits(p)) << p;
            covered[size_t(p)] = true;
        }
        EXPECT_GE(i.margin, 0.0);
        EXPECT_TRUE(i.from == in.from || !suits(i.from - 1)) << i.from;
        EXPECT_TRUE(i.to == in.to || !suits(i.to + 1)) << i.to;
    }
    for (qint32 p = in.from; p <= in.to; ++p)
        EXPECT_EQ(bool(covered[size_t(p)]), suits(p)) << p;
    for (size_t j = 1; j < r.intervals.size(); ++j)
        EXPECT_GE(r.intervals[j - 1].margin, r.intervals[j].margin) << "best first";
}

} // namespace

TEST(LineFinder, ClassicDoubletOnTwentyMetres)
{
    // Branch 2060 cm at 0.97: 2124 cm electrical. 20 m at 14150 kHz: lambda =
    // 30000000 / 14150 = 2120.14 cm. In series tuning at medium impedance C
    // must see |sin(2 pi L / lambda)| >= 0.6, i.e. L modulo lambda/2 = 1060.07
    // between lambda * asin(0.6) / 2 pi = 217.13 and 1060.07 - 217.13 = 842.94.
    // L = 2124 + rnd(P / 0.92). For L in [3397.35, 4023.15]: P / 0.92 in
    // [1273.35, 1899.15], so P from 1172 (rnd(1273.91) = 1274, L = 3398; 1171
    // gives 3397) to 1747 (rnd(1898.91) = 1899, L = 4023; 1748 gives 4024).
    // One half wave later, 2147 to 2722; one half wave earlier the interval
    // starts below the range's 500 and ends at 772.
    // At the middles: P = 1459, L = 3710, |sin| = 0.99999973, margin 0.40;
    // P = 2434, L = 4770, margin 0.40 too but a hair less; P = 636, L = 2815,
    // margin 0.28.
    FinderInput in = delivered({ 4 }, Moy);
    in.from = 500;
    in.to = 3000;
    const FinderResult r = findLineLengths(in);
    ASSERT_EQ(r.intervals.size(), 3u);
    const qint32 expected[3][3] = { { 1172, 1747, 1459 }, { 2147, 2722, 2434 }, { 500, 772, 636 } };
    for (int j = 0; j < 3; ++j) {
        EXPECT_EQ(r.intervals[size_t(j)].from, expected[j][0]);
        EXPECT_EQ(r.intervals[size_t(j)].to, expected[j][1]);
        EXPECT_EQ(r.intervals[size_t(j)].middle, expected[j][2]);
        EXPECT_EQ(r.intervals[size_t(j)].worstBand, 4);
    }
    EXPECT_NEAR(r.intervals[0].margin, 0.4, 1e-6);
    EXPECT_NEAR(r.intervals[2].margin, 0.28305, 1e-5);
    EXPECT_EQ(intervalText(r.intervals[0], in.Val_Freq),
        QStringLiteral("1172 – 1747 cm, marge |Y| 0,40, bande la plus juste : 20 m"));
    checkIntervals(in, r);
}

TEST(LineFinder, RealAntennaHandWorked)
{
    // A resonant 50-ohm feedpoint on lossless 450-ohm line at 14150 kHz, VF
    // 0.92: lambda on the line = 299792458 * 0.92 / 14.15e6 = 19.4918 m, beta =
    // 0.322350 rad/m. Lossless, Z_C = Z0 (R + j Z0 t) / (Z0 + j R t) with
    // t = tan(beta l), so |Z_C| <= 600 (Lim_Moy 0.6 at 450 ohms) when
    // t^2 <= Z0^2 (600^2 - R^2) / (Z0^4 - 600^2 R^2) = 1.805049, beta l mod pi
    // within 0.930945 of 0 or pi: l <= 2.887994 m, or 6.857910 to 12.633897 m
    // (half a wave is 9.745903 m). From 100 to 1500 cm: 686-1263 cm, middle
    // 974 (|Z_C| = 50.007, margin 549.99 ohms), then 100-288 cm, middle 194
    // (|Z_C| = 327.686, margin 272.31 ohms).
    FinderInput in = delivered({ 4 }, Moy);
    in.model = FinderModel::Nec;
    in.z0 = 450;
    in.lossDb100m = 0;
    in.feeds = { { 14150, Complex(50, 0) } };
    in.from = 100;
    in.to = 1500;
    const FinderResult r = findLineLengths(in);
    ASSERT_EQ(r.intervals.size(), 2u);
    EXPECT_EQ(r.intervals[0].from, 686);
    EXPECT_EQ(r.intervals[0].to, 1263);
    EXPECT_EQ(r.intervals[0].middle, 974);
    EXPECT_NEAR(r.intervals[0].margin, 600 - 50.0073, 1e-3);
    EXPECT_EQ(r.intervals[1].from, 100);
    EXPECT_EQ(r.intervals[1].to, 288);
    EXPECT_NEAR(r.intervals[1].margin, 600 - 327.6856, 1e-3);
    EXPECT_EQ(intervalText(r.intervals[0], in.Val_Freq, FinderModel::Nec),
        QStringLiteral("686 – 1263 cm, marge 550 Ω, bande la plus juste : 20 m"));
}

TEST(LineFinder, WholeBandsAreNeverWiderThanTheirReference)
{
    const struct {
        const char* what;
        FinderModel model;
        std::initializer_list<int> bands;
        Tuning tuning;
    } cases[] = {
        { "ideal, 20 m", FinderModel::Ideal, { 4 }, Moy },
        { "ideal, four bands, low", FinderModel::Ideal, { 2, 4, 6, 8 }, Bas },
        { "NEC, 10 m", FinderModel::Nec, { 8 }, Moy },
        { "NEC, 80 and 40 m", FinderModel::Nec, { 1, 2 }, Moy },
    };
    for (const auto& c : cases) {
        FinderInput in = delivered(c.bands, c.tuning);
        in.model = c.model;
        in.from = 100;
        in.to = 6000;
        // A feedpoint that moves across each band, for the NEC model.
        for (double f : necFrequenciesKHz([&] {
                 FinderInput w = in;
                 w.wholeBand = true;
                 return w;
             }()))
            in.feeds.emplace_back(f, Complex(60 + f / 500, f / 40 - 300));
        const FinderResult reference = findLineLengths(in);
        in.wholeBand = true;
        const FinderResult whole = findLineLengths(in);
        EXPECT_GE(whole.frequenciesPerBand, 5) << c.what << ": both edges, three between and the reference";
        ASSERT_EQ(whole.suits.size(), reference.suits.size());
        size_t narrower = 0;
        for (size_t b = 0; b < whole.suits.size(); ++b) {
            for (size_t i = 0; i < whole.suits[b].second.size(); ++i) {
                EXPECT_TRUE(!whole.suits[b].second[i] || reference.suits[b].second[i]) << c.what << " at " << i;
                narrower += reference.suits[b].second[i] && !whole.suits[b].second[i];
            }
        }
        EXPECT_GT(narrower, 0u) << c.what << ": the band edges matter somewhere";
    }
}

TEST(LineFinder, CompromisesWhenNothingSuitsEveryBand)
{
    FinderInput in = delivered({ 1, 2, 3, 4, 5, 6, 7, 8 }, Moy);
    in.from = 800;
    in.to = 1100;
    const FinderResult r = findLineLengths(in);
    EXPECT_TRUE(r.intervals.empty());
    ASSERT_FALSE(r.compromises.empty());
    EXPECT_LE(r.compromises.size(), size_t(MaxCompromises));
    for (size_t j = 0; j < r.compromises.size(); ++j) {
        const LineInterval& c = r.compromises[j];
        EXPECT_EQ(c.bandsTotal, 8);
        EXPECT_EQ(size_t(c.bandsOk) + c.failures.size(), 8u);
        EXPECT_GE(c.margin, 0) << "the suited bands keep a margin";
        // Each failing band really fails at the middle, by the |Y| it reaches:
        // the line formula's, below the medium zone's limit.
        const qint64 ligne = 2124 + rnd(c.middle / in.K_Ech);
        for (const auto& [band, y] : c.failures) {
            const double closed
                = std::fabs(std::sin(2 * std::numbers::pi * ligne * in.Val_Freq[band][BandFrequency] / 3e7));
            EXPECT_LT(closed, in.limits.Lim_Moy) << "band " << band << " at " << ligne;
            EXPECT_NEAR(y, closed, 1e-12);
        }
        if (j > 0) {
            const LineInterval& p = r.compromises[j - 1];
            EXPECT_TRUE(p.bandsOk > c.bandsOk || (p.bandsOk == c.bandsOk && p.margin >= c.margin)) << j;
        }
    }
    EXPECT_TRUE(intervalText(r.compromises[0], in.Val_Freq).contains(QStringLiteral(" bandes sur 8 ; ")));
}

TEST(LineFinder, EveryTuningAndBandSelection)
{
    const struct {
        const char* what;
        std::initializer_list<int> bands;
        Tuning tuning;
        double limHaut;
        bool none;
    } cases[] = {
        // With the delivered bands no line up to 200 m puts C in the low zone on all of them.
        { "all bands, low impedance", { 1, 2, 3, 4, 5, 6, 7, 8 }, Bas, 1, true },
        { "all bands, medium impedance", { 1, 2, 3, 4, 5, 6, 7, 8 }, Moy, 1, false },
        { "80 and 40 m, low impedance", { 1, 2 }, Bas, 1, false },
        { "one band, parallel below 1", { 7 }, Para, 0.3, false },
        { "all bands, parallel below 1", { 1, 2, 3, 4, 5, 6, 7, 8 }, Para, 0.3, true },
        { "three bands, parallel below 1", { 1, 4, 7 }, Para, 0.5, false },
    };
    for (const auto& c : cases) {
        FinderInput in = delivered(c.bands, c.tuning);
        in.limits.Lim_Haut = c.limHaut;
        in.from = 1;
        in.to = 20000;
        const FinderResult r = findLineLengths(in);
        EXPECT_FALSE(r.everyLengthPasses) << c.what;
        EXPECT_EQ(r.intervals.empty(), c.none) << c.what;
        checkIntervals(in, r);
    }
}

TEST(LineFinder, ParallelWithTheDeliveredLimitPassesEverything)
{
    FinderInput in = delivered({ 1, 2, 3 }, Para);
    const FinderResult r = findLineLengths(in);
    EXPECT_TRUE(r.everyLengthPasses);
    EXPECT_TRUE(r.intervals.empty());
}

TEST(LineFinder, NoIntervalInRange)
{
    FinderInput in = delivered({ 4 }, Moy);
    in.from = 800;
    in.to = 1100; // between 772 and 1172
    EXPECT_TRUE(findLineLengths(in).intervals.empty());
}

TEST(LineFinder, BadInputGetsAClearMessage)
{
    const struct {
        const char* what;
        const char* branch;
        double kDip, kEch;
        qint32 from, to;
        bool anyBand;
        const char* message;
    } cases[] = {
        { "fraction", "20.5", 0.97, 0.92, 500, 3000, true, "« 20.5 » n'est pas un nombre entier" },
        { "letters", "abc", 0.97, 0.92, 500, 3000, true, "« abc »" },
        { "branch factor 0", "2060", 0, 0.92, 500, 3000, true, "branche est nul" },
        { "line factor 0", "2060", 0.97, 0, 500, 3000, true, "ligne doit être positif" },
        { "zero branch", "0", 0.97, 0.92, 500, 3000, true, "pas de longueur électrique positive" },
        { "inverted range", "2060", 0.97, 0.92, 3000, 500, true, "inversée" },
        { "range from 0", "2060", 0.97, 0.92, 0, 500, true, "au moins 1 cm" },
        { "range too wide", "2060", 0.97, 0.92, 1, 100001, true, "dépasse 100\u202f000 cm" },
        { "no band", "2060", 0.97, 0.92, 500, 3000, false, "au moins une bande" },
    };
    for (const auto& c : cases) {
        FinderInput in = c.anyBand ? delivered({ 4 }) : delivered({});
        in.branch = QString::fromUtf8(c.branch);
        in.K_Dip = c.kDip;
        in.K_Ech = c.kEch;
        in.from = c.from;
        in.to = c.to;
        try {
            findLineLengths(in);
            ADD_FAILURE() << c.what << ": no message";
        } catch (const QuorError& e) {
            EXPECT_TRUE(e.text.contains(QString::fromUtf8(c.message))) << c.what << ": " << e.text.toStdString();
        }
    }
    FinderInput widest = delivered({ 4 });
    widest.from = 1;
    widest.to = 100000;
    EXPECT_NO_THROW(findLineLengths(widest));
}

class FinderWindowTest : public WindowTest {
protected:
    // Runs with the given feeder length; true when band k shows a bar at C's column.
    bool barAtC(qint32 length, int band)
    {
        form->LongEch->setText(QString::number(length));
        QTest::mouseClick(form->B_Lancer, Qt::LeftButton);
        const QRgb pixel = form->Image1->image().pixel(783, 3 * band - 1) & 0xFFFFFF;
        return pixel == (bandColour(band).rgb() & 0xFFFFFF);
    }
    // Opens the finder from the menu, lets check() look at it, then closes it.
    void withFinder(const std::function<void(FinderWindow&)>& check)
    {
        form->LongueursLigne->trigger();
        FinderWindow* finder = form->finderWindow;
        ASSERT_NE(finder, nullptr);
        ASSERT_TRUE(finder->isVisible());
        check(*finder);
        finder->closeButton->click();
        EXPECT_FALSE(finder->isVisible());
    }
};

TEST_F(FinderWindowTest, ListsIntervalsAndAppliesTheChosenOne)
{
    TForm1& w = open();
    EXPECT_EQ(w.MenuOutils->title(), QStringLiteral("Outils"));
    EXPECT_EQ(w.LongueursLigne->text(), QStringLiteral("Longueurs de ligne conseillées…"));
    for (int k : { 1, 2, 3, 5, 6, 7, 8 })
        QTest::mouseClick(w.bandBoxes[k], Qt::LeftButton);
    QTest::mouseClick(w.B_Lancer, Qt::LeftButton);
    ASSERT_TRUE(w.LobesRayon->isEnabled());
    withFinder([&](FinderWindow& f) {
        EXPECT_TRUE(f.antennaLabel->text().contains(QStringLiteral("2060 cm")));
        EXPECT_TRUE(f.antennaLabel->text().contains(QStringLiteral("0,92")));
        EXPECT_EQ(f.fromEdit->text(), QStringLiteral("500"));
        EXPECT_EQ(f.toEdit->text(), QStringLiteral("3000"));
        ASSERT_EQ(f.lengthList->count(), 3);
        EXPECT_EQ(f.lengthList->item(0)->text(),
            QStringLiteral("1172 – 1747 cm, marge |Y| 0,40, bande la plus juste : 20 m"));
        f.lengthList->setCurrentRow(1);
        QTest::mouseClick(f.applyButton, Qt::LeftButton);
        // Open still, its mark on the length applied and the choice kept.
        EXPECT_TRUE(f.isVisible());
        EXPECT_TRUE(cameWithin(5000, [&] { return f.pictureView->picture.current == 2434; }));
        EXPECT_EQ(f.lengthList->currentRow(), 1);
    });
    EXPECT_EQ(w.LongEch->text(), QStringLiteral("2434"));
    EXPECT_FALSE(w.LobesRayon->isEnabled()) << "written as typing would";
    EXPECT_FALSE(w.ClicAB->isEnabled());
    EXPECT_FALSE(barAtC(2434, 4)) << "C in the promised zone";
}

TEST_F(FinderWindowTest, MessagesInTheWindowAndNothingElseChanges)
{
    TForm1& w = open();
    w.LongDip->setText(QStringLiteral("20.5"));
    withFinder([&](FinderWindow& f) {
        EXPECT_TRUE(f.messageLabel->text().contains(QStringLiteral("20.5")));
        EXPECT_EQ(f.lengthList->count(), 0);
        EXPECT_FALSE(f.applyButton->isEnabled());
    });
    EXPECT_TRUE(boxes.shown.empty());
    EXPECT_EQ(w.LongEch->text(), QStringLiteral("1800"));

    w.LongDip->setText(QStringLiteral("2060"));
    withFinder([&](FinderWindow& f) {
        f.toEdit->setText(QStringLiteral("abc"));
        EXPECT_TRUE(f.messageLabel->text().contains(QStringLiteral("entiers")));
        f.toEdit->setText(QStringLiteral("400"));
        EXPECT_TRUE(f.messageLabel->text().contains(QStringLiteral("inversée")));
        f.fromEdit->setText(QStringLiteral("800"));
        f.toEdit->setText(QStringLiteral("820"));
        // No length suits all eight bands here: the best compromises instead.
        EXPECT_TRUE(f.messageLabel->text().contains(QStringLiteral("compromis")))
            << f.messageLabel->text().toStdString();
        EXPECT_GE(f.lengthList->count(), 1);
        EXPECT_TRUE(f.lengthList->item(0)->text().contains(QStringLiteral("bandes sur 8")));
    });
    QTest::mouseClick(w.ChPara, Qt::LeftButton);
    withFinder([&](FinderWindow& f) {
        EXPECT_TRUE(f.result().everyLengthPasses);
        EXPECT_TRUE(f.messageLabel->text().contains(QStringLiteral("toutes les longueurs")));
        EXPECT_EQ(f.lengthList->count(), 0);
    });
}

TEST_F(FinderWindowTest, NoLengthGivesOneClearLine)
{
    TForm1& w = open();
    for (int k : { 1, 2, 3, 5, 6, 7, 8 })
        QTest::mouseClick(w.bandBoxes[k], Qt::LeftButton);
    withFinder([&](FinderWindow& f) {
        f.fromEdit->setText(QStringLiteral("800"));
        f.toEdit->setText(QStringLiteral("1100"));
        ASSERT_EQ(f.lengthList->count(), 1);
        EXPECT_EQ(f.lengthList->item(0)->text(), QStringLiteral("Aucune longueur ne convient entre 800 et 1100 cm."));
        EXPECT_FALSE(f.applyButton->isEnabled());
    });
}

TEST_F(FinderWindowTest, AgreesWithTheRunsZoneBarsAtC)
{
    const struct {
        const char* what;
        std::initializer_list<int> bands;
        QRadioButton* TForm1::*tuning;
    } cases[] = {
        { "20 m, medium impedance", { 4 }, &TForm1::ChSerie_moy },
        { "40 and 15 m, low impedance", { 2, 6 }, &TForm1::ChSerie_bas },
        { "seven bands, medium impedance", { 1, 2, 3, 4, 5, 6, 7 }, &TForm1::ChSerie_moy },
    };
    for (const auto& c : cases) {
        TForm1& w = open();
        for (int k = 1; k <= BandCount; ++k)
            if (std::find(c.bands.begin(), c.bands.end(), k) == c.bands.end())
                QTest::mouseClick(w.bandBoxes[k], Qt::LeftButton);
        QTest::mouseClick(w.*(c.tuning), Qt::LeftButton);
        FinderInput in = delivered(c.bands, Tuning { w.ChSerie_bas->isChecked(), w.ChSerie_moy->isChecked(), false });
        in.from = 300;
        in.to = 4000;
        const FinderResult r = findLineLengths(in);
        ASSERT_FALSE(r.intervals.empty()) << c.what;
        auto suitsAll = [&](qint32 p) {
            for (int k : c.bands)
                if (barAtC(p, k))
                    return false;
            return true;
        };
        for (const LineInterval& i : r.intervals) {
            EXPECT_TRUE(suitsAll(i.middle)) << c.what << " inside at " << i.middle;
            // Just outside: a few centimetres, since the last column of the plot
            // shows the line a few centimetres before C.
            for (qint32 p : { i.from - 5, i.to + 5 }) {
                bool inAnother = p < in.from || p > in.to;
                for (const LineInterval& j : r.intervals)
                    inAnother = inAnother || (p >= j.from - 5 && p <= j.to + 5 && &j != &i);
                if (!inAnother)
                    EXPECT_FALSE(suitsAll(p)) << c.what << " outside at " << p;
            }
        }
        boxes.clear();
        form.reset();
    }
}

TEST_F(FinderWindowTest, RealAntennaWholeBandsAndThePicture)
{
    TForm1& w = open();
    for (int k : { 1, 3, 5, 7 })
        QTest::mouseClick(w.bandBoxes[k], Qt::LeftButton);
    withFinder([&](FinderWindow& f) {
        f.wholeBandBox->setChecked(true);
        EXPECT_TRUE(f.messageLabel->text().contains(QStringLiteral("fréquences par bande")));
        f.modelBox->setCurrentIndex(1);
        QTRY_VERIFY_WITH_TIMEOUT(!f.busy(), 20000);
        ASSERT_GE(f.lengthList->count(), 2) << f.messageLabel->text().toStdString();
        EXPECT_EQ(f.result().suits.size(), 4u);
        EXPECT_TRUE(f.lengthList->item(0)->text().contains(QStringLiteral("Ω")));

        // A click on the second listed interval in the picture selects it.
        const LineInterval second = f.pictureView->picture.listed.at(1);
        const QRectF bars = pictureBars(QRectF(f.pictureView->rect()));
        const double x = bars.left()
            + (second.middle - f.pictureView->picture.from) * bars.width()
                / (f.pictureView->picture.to - f.pictureView->picture.from);
        QTest::mouseClick(f.pictureView, Qt::LeftButton, {}, QPoint(int(x), int(bars.center().y())));
        EXPECT_EQ(f.lengthList->currentRow(), 1);
        QTest::mouseClick(f.applyButton, Qt::LeftButton);
    });
    EXPECT_NE(w.LongEch->text(), QStringLiteral("1800"));
}

namespace {

// The lines the finder's list shows for a result, as its window words them.
QStringList listedLines(const FinderInput& in, const FinderResult& r)
{
    QStringList lines;
    for (const LineInterval& i : r.intervals.empty() ? r.compromises : r.intervals)
        lines << intervalText(i, in.Val_Freq, in.model);
    return lines;
}

QStringList shownLines(const FinderWindow& f)
{
    QStringList lines;
    for (int i = 0; i < int(f.pictureView->picture.listed.size()); ++i)
        lines << f.lengthList->item(i)->text();
    return lines;
}

} // namespace

// Not modal: the finder stays open beside the main window and lists, at every
// change there, the lengths for what the main window shows now; made once,
// shown again from the menu, even minimised; its station line opens "Ma station".
TEST_F(FinderWindowTest, FollowsTheMainWindow)
{
    TForm1& w = open();
    for (int k : { 1, 2, 3, 5, 6, 7, 8 })
        QTest::mouseClick(w.bandBoxes[k], Qt::LeftButton);
    w.LongueursLigne->trigger();
    FinderWindow* f = w.finderWindow;
    ASSERT_NE(f, nullptr);
    EXPECT_TRUE(f->isVisible());
    EXPECT_FALSE(f->isModal());
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
    ASSERT_NE(f->stationHeader, nullptr);
    EXPECT_FALSE(f->stationHeader->summaryLabel->text().isEmpty());
    EXPECT_EQ(f->font(), w.font()) << "in the main window's letters, as every tool window";

    std::array<bool, 9> bands {};
    bands[4] = true;
    QString branch = QStringLiteral("2060");
    double lineFactor = 0.92;
    const struct {
        const char* what;
        std::function<void()> change;
    } cases[] = {
        { "as opened", [] {} },
        { "branch typed",
            [&] {
                w.LongDip->selectAll();
                QTest::keyClicks(w.LongDip, QStringLiteral("1500"));
                branch = QStringLiteral("1500");
            } },
        { "band ticked",
            [&] {
                QTest::mouseClick(w.bandBoxes[2], Qt::LeftButton);
                bands[2] = true;
            } },
        { "low impedance", [&] { QTest::mouseClick(w.ChSerie_bas, Qt::LeftButton); } },
        { "line's factor typed",
            [&] {
                w.CbCoefEch->lineEdit()->selectAll();
                QTest::keyClicks(w.CbCoefEch->lineEdit(), QStringLiteral("0.8"));
                lineFactor = 0.8;
            } },
    };
    for (const auto& c : cases) {
        c.change();
        FinderInput in = delivered({}, w.tuningOf());
        in.branch = branch;
        in.K_Ech = lineFactor;
        in.Tab_Freq = bands;
        const QStringList expected = listedLines(in, findLineLengths(in));
        ASSERT_FALSE(expected.isEmpty()) << c.what;
        EXPECT_TRUE(cameWithin(5000, [&] { return shownLines(*f) == expected; }))
            << c.what << ": " << shownLines(*f).join(QLatin1Char('|')).toStdString();
        EXPECT_TRUE(f->antennaLabel->text().contains(branch + QStringLiteral(" cm"))) << c.what;
    }

    // The line's length moves the mark of the current length, not the choice.
    f->lengthList->setCurrentRow(1);
    const QStringList before = shownLines(*f);
    w.LongEch->setText(QStringLiteral("1234"));
    EXPECT_TRUE(cameWithin(5000, [&] { return f->pictureView->picture.current == 1234; }));
    EXPECT_EQ(shownLines(*f), before);
    EXPECT_EQ(f->lengthList->currentRow(), 1);

    // Closed, minimised: the menu shows the same window again.
    f->closeButton->click();
    EXPECT_FALSE(f->isVisible());
    w.LongDip->setText(QStringLiteral("2060"));
    QCoreApplication::processEvents();
    w.LongueursLigne->trigger();
    EXPECT_EQ(w.finderWindow, f);
    EXPECT_TRUE(f->isVisible());
    EXPECT_TRUE(f->antennaLabel->text().contains(QStringLiteral("2060 cm"))) << "nothing stale while closed";
    f->showMinimized();
    w.LongueursLigne->trigger();
    EXPECT_FALSE(f->windowState() & Qt::WindowMinimized);
    f->stationHeader->stationButton->click();
    ASSERT_NE(w.stationWindow, nullptr);
    EXPECT_TRUE(w.stationWindow->isVisible());
    EXPECT_TRUE(boxes.shown.empty());
}

// The station's line is the one the real-antenna model carries the
// impedances along: a measured type chosen in "Ma station" replaces Z0, the
// loss and the velocity factor at once, and the station line says so.
TEST_F(FinderWindowTest, FollowsTheStation)
{
    QFile antenna(QStringLiteral("Quor-antenne.ini"));
    ASSERT_TRUE(antenna.open(QIODevice::WriteOnly));
    antenna.write("sol=libre\n"); // quick NEC-2 runs
    antenna.close();
    TForm1& w = open();
    for (int k : { 1, 2, 3, 5, 6, 7, 8 })
        QTest::mouseClick(w.bandBoxes[k], Qt::LeftButton);
    w.LongueursLigne->trigger();
    FinderWindow& f = *w.finderWindow;
    f.modelBox->setCurrentIndex(1);
    ASSERT_TRUE(cameWithin(30000, [&] { return !f.busy() && f.lengthList->count() > 0; }))
        << f.messageLabel->text().toStdString();
    EXPECT_EQ(f.searched().z0, 450);
    EXPECT_EQ(shownLines(f), listedLines(f.searched(), findLineLengths(f.searched())));

    StationWindow& s = stationWindowOf(w);
    s.chain->ladderBox->setCurrentIndex(s.chain->ladderBox->findData(QStringLiteral("ouverte600")));
    ASSERT_TRUE(cameWithin(5000, [&] { return !s.savePending(); }));
    EXPECT_TRUE(cameWithin(30000, [&] { return !f.busy() && f.searched().z0 == 600; })) << f.searched().z0;
    EXPECT_EQ(f.searched().K_Ech, 0.97);
    EXPECT_EQ(f.searched().lossDb100m, 0.2);
    EXPECT_TRUE(f.stationHeader->summaryLabel->text().contains(QStringLiteral("600 Ω")))
        << f.stationHeader->summaryLabel->text().toStdString();
    ASSERT_FALSE(f.searched().feeds.empty());
    EXPECT_EQ(shownLines(f), listedLines(f.searched(), findLineLengths(f.searched())));

    // A new branch: NEC-2 again, and nothing listed for the old one meanwhile.
    w.LongDip->setText(QStringLiteral("1500"));
    QCoreApplication::processEvents();
    EXPECT_TRUE(f.busy());
    EXPECT_EQ(f.lengthList->count(), 0);
    ASSERT_TRUE(cameWithin(30000, [&] { return !f.busy() && f.lengthList->count() > 0; }))
        << f.messageLabel->text().toStdString();
    EXPECT_EQ(f.searched().branch, QStringLiteral("1500"));
    EXPECT_EQ(shownLines(f), listedLines(f.searched(), findLineLengths(f.searched())));
    EXPECT_TRUE(boxes.shown.empty());
}

TEST(LineFinder, BandWithoutEdgesIsCheckedAtItsReference)
{
    FinderInput in = delivered({ 4, 8 });
    in.Val_Freq[8][BandMetres] = 11; // not in the band-edge table
    in.wholeBand = true;
    const FinderResult r = findLineLengths(in);
    ASSERT_EQ(r.notes.size(), 1);
    EXPECT_TRUE(r.notes[0].startsWith(QStringLiteral("11 m :"))) << r.notes[0].toStdString();
    EXPECT_EQ(bandScanKHz(in, 8), std::vector<double> { 28500 });
    EXPECT_GE(bandScanKHz(in, 4).size(), 5u);
}

TEST(LineFinder, TunerCriterionAgreesWithTheExactTable)
{
    // The finder's grid of tuner losses against the exact tuner and line
    // computation at sampled lengths: the same verdict wherever the exact
    // worst loss is more than 0.1 dB from the limit.
    for (const char* preset : { "t", "l" }) {
        FinderInput in = delivered({ 1, 4, 8 }, Moy);
        in.model = FinderModel::Tuner;
        in.wholeBand = true;
        in.from = 300;
        in.to = 3000;
        in.z0 = 450;
        in.lossDb100m = 0.8;
        in.tuner.parts = tunerPreset(QLatin1String(preset))->parts;
        in.maxLossDb = 0.8;
        for (double f : necFrequenciesKHz(in))
            in.feeds.emplace_back(f, Complex(60 + f / 500, f / 40 - 300));
        const FinderResult r = findLineLengths(in);
        ASSERT_EQ(r.suits.size(), 3u);
        int checked = 0, suited = 0;
        for (const auto& [band, suits] : r.suits) {
            const std::vector<double> freqs = bandScanKHz(in, band);
            for (size_t i = 0; i < suits.size(); i += 37) {
                double worst = 0;
                for (double f : freqs) {
                    // The finder interpolates the feedpoint between the NEC points, as here.
                    auto above = std::lower_bound(
                        in.feeds.begin(), in.feeds.end(), f, [](const auto& p, double v) { return p.first < v; });
                    Complex zb = above->second;
                    if (above != in.feeds.begin() && above->first != f) {
                        const auto below = above - 1;
                        zb = below->second
                            + (f - below->first) / (above->first - below->first) * (above->second - below->second);
                    }
                    const Line line { in.z0, in.K_Ech, (in.from + int(i)) / 100.0, in.lossDb100m };
                    const TunerRow row = tunerRow(line, zb, f / 1000, in.tuner);
                    worst = std::max(worst, row.matched() ? row.totalLossDb() : HUGE_VAL);
                }
                if (std::fabs(worst - in.maxLossDb) < 0.1)
                    continue;
                ++checked;
                suited += suits[i];
                EXPECT_EQ(bool(suits[i]), worst <= in.maxLossDb)
                    << preset << " " << band << " at " << in.from + int(i) << " cm: exact " << worst << " dB";
            }
        }
        EXPECT_GT(checked, 100) << preset;
        EXPECT_GT(suited, 0) << preset << ": some lengths suit";
        EXPECT_LT(suited, checked) << preset << ": some do not";
    }
}
