// SPDX-License-Identifier: GPL-3.0-or-later
// Adjustment modes, pointer tracking and commit, driven by pointer events on the window.

#include "plot/plot_image.h"
#include "window_fixture.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QTest>

namespace {

// Reads the colour role a line edit paints behind its text, so the colour tests can compare
// palettes and need no screen pixels.
QColor base(const QLineEdit* e) { return e->palette().color(QPalette::Base); }
QColor text(const QLineEdit* e) { return e->palette().color(QPalette::Text); }

// In an armed mode the electrical fields turn red on yellow and the physical ones yellow on green;
// at rest they are black on white. Green is the darker 0x008000, not Qt::green, which is 0x00FF00.
const QColor Yellow(0xFF, 0xFF, 0x00), Red(0xFF, 0x00, 0x00), Green(0x00, 0x80, 0x00), White(0xFF, 0xFF, 0xFF),
    Black(0, 0, 0);

} // namespace

// Each test opens a window, runs a small plot, arms a mode with one of the three Clic buttons,
// then sends moves and a release to Image1. A move turns the pointer's x into lengths and shows
// them in the result boxes; a release stores them in the state and in the input fields LongDip and
// LongEch. A run has to come first, because the mode buttons start out disabled and the scale KX
// comes from the run.
class Adjust : public WindowTest {
protected:
    // A run with Dip_Elec 500, Ech_Elec 284, factors 0.97 and 0.95: Ligne 784, KX 1.
    TForm1& runSmall(const char* longDip = "485", const char* longEch = "270")
    {
        TForm1& w = open();
        w.LongDip->setText(QString::fromLatin1(longDip));
        w.LongEch->setText(QString::fromLatin1(longEch));
        w.CoefDip->setText(QStringLiteral("0.97"));
        w.CbCoefEch->setEditText(QStringLiteral("0.95"));
        QTest::mouseClick(w.B_Lancer, Qt::LeftButton);
        // A refused run puts up a message box, so an empty record shows that the plot went through
        // before a test builds on it.
        EXPECT_TRUE(boxes.shown.empty());
        return w;
    }
    void move(int x, int y = 100)
    {
        // No button is held, as the mode follows the bare pointer. The event is handled before
        // sendEvent returns, so the boxes can be read straight after move().
        QMouseEvent e(QEvent::MouseMove, QPointF(x, y), form->Image1->mapToGlobal(QPointF(x, y)), Qt::NoButton,
            Qt::NoButton, Qt::NoModifier);
        QCoreApplication::sendEvent(form->Image1, &e);
    }
    void release(Qt::MouseButton button = Qt::LeftButton, int x = 10)
    {
        // The release point differs on purpose from the last move: x defaults to 10, yet the
        // commits below store the lengths of the move. A handler that measured again at the
        // release would fail those tests.
        QMouseEvent e(QEvent::MouseButtonRelease, QPointF(x, 50), form->Image1->mapToGlobal(QPointF(x, 50)), button,
            Qt::NoButton, Qt::NoModifier);
        QCoreApplication::sendEvent(form->Image1, &e);
    }
    QStringList boxTexts()
    {
        // The order here must match the texts in the case table, and the first four entries are
        // also compared on their own through mid(0, 4).
        return { form->DipElec->text(), form->DipPhysique->text(), form->EchElec->text(), form->EchPhysique->text(),
            form->LignePhys->text() };
    }
};

TEST_F(Adjust, RunGivesTheTestPlot)
{
    // 485 / 0.97 gives 500 and 270 / 0.95 gives 284.2, rounded to 284. Their sum of 784 equals the
    // plot's width in pixels, so KX is 1 and a pointer x reads directly as centimetres in the
    // other tests.
    TForm1& w = runSmall();
    EXPECT_EQ(w.state.Dip_Elec, 500);
    EXPECT_EQ(w.state.Ech_Elec, 284);
    EXPECT_EQ(w.state.Ligne, 784);
    EXPECT_DOUBLE_EQ(w.state.KX, 1.0);
}

TEST_F(Adjust, PointerPositionsShowTheirLengthsInEachMode)
{
    // AB measures from the left edge: x 200 gives 200 electrical, 200 * 0.97 = 194 physical and
    // 194 + 270 = 464 in all. BC measures from B: x 600 gives 600 - 500 = 100, then 95 and 485 +
    // 95 = 580; at B or left of it the boxes keep the run's values. ABBC moves B inside a fixed
    // total: x 600 leaves 784 - 600 = 184, and x 800 goes below zero to -16.
    const struct {
        const char* mode;
        int x;
        // DipElec, DipPhysique, EchElec, EchPhysique, LignePhys after the move
        QStringList texts;
    } cases[] = {
        { "AB", 200, { "200", "194", "284", "1800", "464" } },
        { "AB", 0, { "0", "0", "284", "1800", "270" } },
        { "AB", -30, { "-30", "-29", "284", "1800", "241" } },
        { "BC", 600, { "500", "485", "100", "95", "580" } },
        { "BC", 500, { "500", "485", "284", "270", "" } },
        { "BC", 120, { "500", "485", "284", "270", "" } },
        { "ABBC", 600, { "600", "582", "184", "175", "" } },
        { "ABBC", 800, { "800", "776", "-16", "-15", "" } },
    };
    for (const auto& c : cases) {
        TForm1& w = runSmall();
        // The feeder's physical result box shows the typed text after a run.
        if (QString::fromLatin1(c.mode) == "AB")
            w.EchPhysique->setText(QStringLiteral("1800"));
        const QString mode = QString::fromLatin1(c.mode);
        QPushButton* button = mode == "AB" ? w.ClicAB : mode == "BC" ? w.ClicBC : w.ClicBbouge;
        QTest::mouseClick(button, Qt::LeftButton);
        move(c.x);
        // With EchPhysique overwritten by 1800, the AB rows still expect a total built on 270, so
        // the sum must not be read back from that box.
        EXPECT_EQ(boxTexts(), c.texts) << c.mode << " x=" << c.x;
        EXPECT_EQ(w.state.NewXY, QPoint(c.x, 100));
        EXPECT_EQ(w.LignePhys->isVisible(), mode != "ABBC") << c.mode;
        // Drops this window so that the next case starts from a new one, with no mode armed and no
        // leftover texts.
        form.reset();
    }
}

TEST_F(Adjust, HalvesOfTheDisplayedLengthGoToEven)
{
    // At two pixels per centimetre, odd positions fall on halves: x 5 is 2.5 and shows 2, x 7 is
    // 3.5 and shows 4. Rounding halves upwards would give 3 for the first, and cutting them off
    // would give 3 for the second.
    TForm1& w = runSmall("194", "182"); // Dip_Elec 200, Ech_Elec 192: Ligne 392, KX 2
    ASSERT_DOUBLE_EQ(w.state.KX, 2.0);
    QTest::mouseClick(w.ClicAB, Qt::LeftButton);
    move(5);
    EXPECT_EQ(w.DipElec->text(), QStringLiteral("2"));
    move(7);
    EXPECT_EQ(w.DipElec->text(), QStringLiteral("4"));
}

TEST_F(Adjust, EnteringAModeSetsFlagsColoursCursorAndButtons)
{
    TForm1& w = runSmall();
    QTest::mouseClick(w.ClicAB, Qt::LeftButton);
    EXPECT_TRUE(w.state.Move && w.state.AB);
    EXPECT_FALSE(w.state.BC || w.state.ABBC);
    for (QPushButton* b : { w.ClicAB, w.ClicBC, w.ClicBbouge, w.B_Lancer })
        EXPECT_FALSE(b->isEnabled()) << b->objectName().toStdString();
    EXPECT_TRUE(w.LignePhys->isVisible());
    EXPECT_TRUE(w.L_AC->isVisible());
    EXPECT_EQ(base(w.DipElec), Yellow);
    EXPECT_EQ(text(w.DipElec), Red);
    EXPECT_EQ(base(w.DipPhysique), Green);
    EXPECT_EQ(text(w.DipPhysique), Yellow);
    EXPECT_EQ(base(w.EchElec), White);
    EXPECT_EQ(w.Image1->cursor().shape(), Qt::CrossCursor);

    form.reset();
    TForm1& v = runSmall();
    QTest::mouseClick(v.ClicBbouge, Qt::LeftButton);
    // The combined mode sets AB as well as ABBC, so code that tests AB alone also sees this mode.
    EXPECT_TRUE(v.state.Move && v.state.AB && v.state.ABBC);
    EXPECT_FALSE(v.state.BC);
    for (QLineEdit* e : { v.DipElec, v.EchElec })
        EXPECT_EQ(base(e), Yellow);
    for (QLineEdit* e : { v.DipPhysique, v.EchPhysique })
        EXPECT_EQ(base(e), Green);
    EXPECT_FALSE(v.LignePhys->isVisible());
    EXPECT_FALSE(v.L_AC->isVisible());
}

TEST_F(Adjust, ButtonsInvertEachOnItsOwn)
{
    TForm1& w = runSmall();
    // Puts the buttons out of step before the click. Setting all three to disabled would leave AB
    // and BC off; inverting each one's own state switches them on and ClicBbouge off.
    w.ClicAB->setEnabled(false);
    w.ClicBC->setEnabled(false);
    QTest::mouseClick(w.ClicBbouge, Qt::LeftButton);
    EXPECT_FALSE(w.ClicBbouge->isEnabled());
    EXPECT_TRUE(w.ClicAB->isEnabled());
    EXPECT_TRUE(w.ClicBC->isEnabled());
    // Choosing AB now keeps ABBC set: the commit then stores both lengths.
    QTest::mouseClick(w.ClicAB, Qt::LeftButton);
    EXPECT_TRUE(w.state.ABBC);
    move(600);
    EXPECT_EQ(boxTexts().mid(0, 4), (QStringList { "600", "582", "184", "175" }));
    release();
    EXPECT_EQ(w.state.Dip_Elec, 600);
    EXPECT_EQ(w.state.Ech_Elec, 184);
}

TEST_F(Adjust, CommitOfModeABBC)
{
    TForm1& w = runSmall();
    const QImage plot = w.Image1->image();
    QTest::mouseClick(w.ClicBbouge, Qt::LeftButton);
    move(600);
    // Another button and another position than the move's: neither matters, and the lengths for x
    // 600 are stored.
    release(Qt::RightButton, 3);
    EXPECT_EQ(w.state.Dip_Elec, 600);
    EXPECT_EQ(w.state.Ech_Elec, 184);
    EXPECT_EQ(w.LongDip->text(), QStringLiteral("582"));
    EXPECT_EQ(w.LongEch->text(), QStringLiteral("175"));
    EXPECT_FALSE(w.state.Move || w.state.AB || w.state.BC || w.state.ABBC);
    EXPECT_TRUE(w.B_Lancer->isEnabled());
    // LobesRayon goes off here because the commit changes the text of the length fields; compare
    // the release without a move, where it stays enabled.
    for (QPushButton* b : { w.ClicAB, w.ClicBC, w.ClicBbouge, w.LobesRayon })
        EXPECT_FALSE(b->isEnabled()) << b->objectName().toStdString();
    for (QLineEdit* e : { w.DipElec, w.DipPhysique, w.EchElec, w.EchPhysique }) {
        EXPECT_EQ(base(e), White);
        EXPECT_EQ(text(e), Black);
    }
    EXPECT_EQ(w.Image1->cursor().shape(), Qt::ArrowCursor);
    EXPECT_EQ(w.Image1->image(), plot) << "the commit does not redraw";
    EXPECT_EQ(w.state.Ligne, 784);
    // The next run starts from the committed physical lengths.
    QTest::mouseClick(w.B_Lancer, Qt::LeftButton);
    // The round trip through whole physical centimetres keeps the lengths: 582 / 0.97 is 600, and
    // 175 / 0.95 is 184.2, shown as 184.
    EXPECT_EQ(w.DipElec->text(), QStringLiteral("600"));
    EXPECT_EQ(w.EchElec->text(), QStringLiteral("184"));
}

TEST_F(Adjust, CommitOfModesABAndBC)
{
    TForm1& w = runSmall();
    QTest::mouseClick(w.ClicBC, Qt::LeftButton);
    move(600);
    release(Qt::MiddleButton);
    // Only the feeder changes in BC: 600 - 500 = 100, and the dipole keeps its state and its input
    // text.
    EXPECT_EQ(w.state.Ech_Elec, 100);
    EXPECT_EQ(w.state.Dip_Elec, 500);
    EXPECT_EQ(w.LongEch->text(), QStringLiteral("95"));
    EXPECT_EQ(w.LongDip->text(), QStringLiteral("485"));
    EXPECT_FALSE(w.LignePhys->isVisible());
    EXPECT_FALSE(w.L_AC->isVisible());
    EXPECT_EQ(w.LignePhys->text(), QStringLiteral("580")) << "kept while hidden";

    QTest::mouseClick(w.B_Lancer, Qt::LeftButton);
    QTest::mouseClick(w.ClicAB, Qt::LeftButton);
    EXPECT_EQ(w.LignePhys->text(), QStringLiteral("580")) << "old text until the first move";
    // The shorter antenna is stretched over the same 784 pixels, so KX is about 1.307 and the
    // pointer's -20 stands for -20 / 1.307, about -15.3 cm.
    ASSERT_EQ(w.state.Ligne, 600); // KX = 784 / 600
    move(-20); // AX = -15.31 cm
    release();
    EXPECT_EQ(w.state.Dip_Elec, -15) << "negative lengths are committed as shown";
    EXPECT_EQ(w.LongDip->text(), QStringLiteral("-15"));
    // Clears the record so that the list compared below holds just the box from this run, which
    // refuses the negative length.
    boxes.clear();
    QTest::mouseClick(w.B_Lancer, Qt::LeftButton);
    EXPECT_EQ(boxes.texts(), QStringList { QStringLiteral("Vous n'avez pas defini l'antenne et/ou sa ligne") });
}

TEST_F(Adjust, ReleaseWithoutMoveCommitsTheRunsTexts)
{
    TForm1& w = runSmall();
    // The boxes still hold the run's own values, so the commit writes 485 back over 485. The
    // default release at x 10 would have given a dipole of 10 if its position counted.
    QTest::mouseClick(w.ClicAB, Qt::LeftButton);
    release();
    EXPECT_EQ(w.state.Dip_Elec, 500);
    EXPECT_EQ(w.LongDip->text(), QStringLiteral("485"));
    EXPECT_TRUE(w.LobesRayon->isEnabled()) << "identical text: no change handler";
    EXPECT_FALSE(w.ClicAB->isEnabled());
    EXPECT_TRUE(w.B_Lancer->isEnabled());
}

TEST_F(Adjust, WithNoModeNothingChanges)
{
    TForm1& w = runSmall();
    const QStringList before = boxTexts();
    move(300);
    release();
    QTest::mouseClick(w.Image1, Qt::LeftButton, {}, QPoint(300, 100));
    EXPECT_EQ(boxTexts(), before);
    // NewXY keeps its starting value, so the move to 300 was dropped before any position was
    // recorded.
    EXPECT_EQ(w.state.NewXY, QPoint(0, 0));
    EXPECT_TRUE(w.ClicAB->isEnabled());
    EXPECT_TRUE(w.B_Lancer->isEnabled());
}

TEST_F(Adjust, RealPointerEventsTrackWithoutAHeldButton)
{
    TForm1& w = runSmall();
    QTest::mouseClick(w.ClicAB, Qt::LeftButton);
    // Qt passes moves with no button held to a widget only while its mouse tracking is on; without
    // it DipElec would stay at 500. The press and release that follow then commit 200 * 0.97 =
    // 194.
    QTest::mouseMove(w.Image1, QPoint(200, 120));
    QCoreApplication::processEvents();
    EXPECT_EQ(w.DipElec->text(), QStringLiteral("200"));
    QTest::mousePress(w.Image1, Qt::LeftButton, {}, QPoint(200, 120));
    QTest::mouseRelease(w.Image1, Qt::LeftButton, {}, QPoint(200, 120));
    EXPECT_EQ(w.LongDip->text(), QStringLiteral("194"));
    EXPECT_FALSE(w.state.Move);
}

TEST_F(Adjust, ALengthBeyond32BitsIsRefusedAndNothingIsCommitted)
{
    TForm1& w = runSmall();
    QTest::mouseClick(w.ClicAB, Qt::LeftButton);
    w.state.KX = 1e-7; // an extreme plot scale: one pixel stands for 10^7 cm
    // 400 / 1e-7 is 4000000000, above the largest signed 32-bit integer, 2147483647. The box can
    // show the number, but the commit has to refuse it and leave state and input field as they
    // were.
    move(400);
    EXPECT_EQ(w.DipElec->text(), QStringLiteral("4000000000"));
    release();
    ASSERT_EQ(boxes.shown.size(), 1u);
    EXPECT_EQ(boxes.shown[0].kind, QStringLiteral("error"));
    EXPECT_TRUE(boxes.shown[0].text.contains(QStringLiteral("4000000000")));
    EXPECT_EQ(w.state.Dip_Elec, 500);
    EXPECT_EQ(w.LongDip->text(), QStringLiteral("485"));
    EXPECT_TRUE(w.state.Move) << "the mode stays armed";
    // A refused commit can be put right by moving on: x 0 gives a length of 0 at any scale, which
    // is stored and ends the mode.
    move(0);
    release();
    EXPECT_EQ(w.state.Dip_Elec, 0);
    EXPECT_FALSE(w.state.Move);
}
