// SPDX-License-Identifier: GPL-3.0-or-later
// The main window as a user sees it, the state after activation, text to number.

#include "core/antenna_sketch.h"
#include "core/str_to_real.h"
#include "plot/plot_image.h"
#include "toolkit/widgets.h"
#include "window_fixture.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTest>

// Comma and point both count as the decimal sign, and blanks around the number are ignored. Text
// that is not wholly a finite number gives 0 and not the part that could be read: "0.9x", "1 000",
// "nan" and the overflowing "1e999" all end as 0, the same as an empty field, so a caller cannot
// tell bad text from a typed zero.
TEST(StrToReal, ReadsDecimalTextWhateverTheLocale)
{
    const struct {
        const char* text;
        double value;
    } cases[] = { { "0.97", 0.97 }, { "0.95", 0.95 }, { "0.92", 0.92 }, { "0.82", 0.82 }, { "0.66", 0.66 },
        { "0.8", 0.8 }, { "0.6", 0.6 }, { "1", 1.0 }, { "8", 8.0 }, { "15", 15.0 }, { "0,97", 0.97 },
        { " 0.97 ", 0.97 }, { "-0.5", -0.5 }, { "2.", 2.0 }, { ".5", 0.5 }, { "1e1", 10.0 }, { "", 0.0 },
        { "   ", 0.0 }, { "abc", 0.0 }, { "0.9x", 0.0 }, { "1.2.3", 0.0 }, { "inf", 0.0 }, { "nan", 0.0 },
        { "1e999", 0.0 }, { "1 000", 0.0 } };
    for (const auto& c : cases)
        EXPECT_DOUBLE_EQ(StrToReal(QString::fromUtf8(c.text)), c.value) << c.text;
}

// Adds nothing to the shared window fixture; the name groups the tests that look at a newly opened
// window before a run.
class MainWindow : public WindowTest { };

TEST_F(MainWindow, HasItsCaptionSizeAndFixedBorder)
{
    TForm1& w = open();
    EXPECT_EQ(w.windowTitle(),
        QStringLiteral("Visualisation des zones d'impédance sur le feeder d'alimentation d'une antenne Type QUOR"));
    EXPECT_EQ(QCoreApplication::applicationName(), QStringLiteral("Quor"));
    EXPECT_EQ(w.centralWidget()->size(), QSize(803, 586));
    // Equal minimum and maximum sizes are what keep the user from resizing the window.
    EXPECT_EQ(w.minimumSize(), w.maximumSize());
    // The 586 pixels belong to the central widget alone. The menu bar is added on top of them, and
    // its height depends on font and style, so it is asked for here and not written as a number.
    EXPECT_EQ(w.height(), 586 + w.menuBar()->sizeHint().height());
    EXPECT_EQ(w.Image1->size(), QSize(784, 337));
    // Widget and image have the same size, so a pointer position on Image1 is also a pixel of the
    // plot, with no scaling in between.
    EXPECT_EQ(w.Image1->image().size(), QSize(784, 337));
}

TEST_F(MainWindow, EveryControlIsInPlaceWithItsText)
{
    // Geometries are relative to each control's parent. The labels and fields from L_AB onwards
    // therefore have small coordinates, counted inside their group box, while ChSerie_bas at 16,71
    // is placed over its frame at 12,56 and not counted from it. Moving a control to another
    // parent changes the numbers expected here.
    TForm1& w = open();
    const struct {
        const char* name;
        QRect geometry;
        const char* text;
    } controls[] = {
        { "Label1", { 12, 8, 167, 13 }, "Longueur physique d'une branche :" },
        { "LongDip", { 184, 8, 37, 21 }, "2060" },
        { "StaticTextAB", { 229, 12, 25, 17 }, "AB" },
        { "Label11", { 272, 12, 83, 13 }, "Coef de vélocité :" },
        { "CoefDip", { 364, 8, 29, 21 }, "0.97" },
        { "Label2", { 12, 30, 144, 13 }, "Longueur physique du feeder :" },
        { "LongEch", { 184, 28, 37, 21 }, "1800" },
        { "StaticTextBC", { 229, 30, 20, 17 }, "BC" },
        { "Label4", { 272, 32, 83, 13 }, "Coef de vélocité :" },
        { "CbCoefEch", { 364, 28, 45, 21 }, "0.92" },
        { "GroupBox_AccordSerie", { 12, 56, 245, 41 }, " Accord Série " },
        { "ChSerie_bas", { 16, 71, 108, 23 }, "Impédance basse" },
        { "ChSerie_moy", { 132, 71, 123, 23 }, "Impédance moyenne" },
        { "GroupBox_AccordPara", { 280, 56, 129, 41 }, " Accord Parallèle " },
        { "ChPara", { 296, 72, 107, 23 }, "Impédance haute" },
        { "GroupBoxBandes", { 424, 8, 265, 89 }, " Bandes à utiliser " },
        { "B_Lancer", { 704, 18, 82, 25 }, "Lancer" },
        { "B_Fermer", { 704, 64, 81, 26 }, "Quitter" },
        { "Image1", { 8, 104, 784, 337 }, "" },
        { "ImageAntenne", { 272, 138, 248, 254 }, "" },
        { "ProgressBar1", { 192, 260, 401, 11 }, "" },
        { "Image80", { 9, 102, 183, 160 }, "" },
        { "Image30", { 200, 102, 184, 160 }, "" },
        { "Image17", { 392, 103, 188, 160 }, "" },
        { "Image12", { 584, 103, 191, 160 }, "" },
        { "Image40", { 9, 271, 183, 160 }, "" },
        { "Image20", { 200, 271, 184, 160 }, "" },
        { "Image15", { 392, 272, 188, 160 }, "" },
        { "Image10", { 584, 272, 191, 160 }, "" },
        { "GroupBox2", { 8, 456, 304, 124 }, " Longueur Physique - Longueur Electrique " },
        { "ClicAB", { 340, 456, 69, 25 }, "A <---> B" },
        { "ClicBC", { 468, 456, 69, 25 }, "B <---> C" },
        { "ClicBbouge", { 340, 496, 197, 24 }, "A <----> |B| <----> C" },
        { "LobesRayon", { 340, 536, 198, 25 }, "Lobes de rayonnement de lantenne" },
        { "B_Aide", { 719, 496, 73, 34 }, "Aide" },
        { "GroupBox_Zones", { 552, 456, 160, 97 }, "Zones à privilégier" },
        { "L_AB", { 18, 48, 28, 16 }, "AB =" },
        { "DipPhysique", { 50, 43, 37, 24 }, "" },
        { "DipElec", { 98, 43, 37, 24 }, "" },
        { "EchPhysique", { 194, 43, 37, 24 }, "" },
        { "EchElec", { 242, 43, 37, 24 }, "" },
        { "Dipole", { 50, 73, 86, 16 }, "----- Dipole -----" },
        { "Feeder", { 197, 75, 82, 16 }, "---- Feeder ----" },
        { "L_AC", { 114, 99, 28, 16 }, "AC =" },
        { "LignePhys", { 148, 94, 38, 21 }, "" },
        { "Label5", { 10, 27, 84, 13 }, "Basse impédance" },
        { "Label6", { 10, 51, 99, 13 }, "Moyenne impédance" },
        { "Label7", { 10, 75, 77, 13 }, "Accord Parallèle" },
        { "LimiteBasse", { 122, 27, 29, 13 }, "0.8" },
        { "LimitMoyenne", { 122, 51, 29, 13 }, "0.6" },
        { "LimiteHaute", { 122, 75, 29, 13 }, "1" },
    };
    for (const auto& c : controls) {
        // The search goes by object name through all levels of children, so renaming a control's
        // object breaks this test even when the window looks the same.
        auto* widget = w.findChild<QWidget*>(QString::fromLatin1(c.name));
        // Stops the test at the first missing control, because the following lines use the
        // pointer.
        ASSERT_NE(widget, nullptr) << c.name;
        EXPECT_EQ(widget->geometry(), c.geometry) << c.name;
        const QString text = QString::fromUtf8(c.text);
        // The text is compared according to the kind of widget. A kind with no branch here, such
        // as the progress bar, has only its geometry checked, and its text in the table is left
        // empty.
        if (auto* l = qobject_cast<QLabel*>(widget))
            EXPECT_EQ(l->text(), text) << c.name;
        else if (auto* e = qobject_cast<QLineEdit*>(widget))
            EXPECT_EQ(e->text(), text) << c.name;
        else if (auto* b = qobject_cast<QAbstractButton*>(widget))
            EXPECT_EQ(b->text(), text) << c.name;
        else if (auto* g = qobject_cast<QGroupBox*>(widget))
            EXPECT_EQ(g->title(), text) << c.name;
        else if (auto* cb = qobject_cast<QComboBox*>(widget))
            EXPECT_EQ(cb->currentText(), text) << c.name;
    }
    EXPECT_EQ(w.LongDip->toolTip(), QStringLiteral("En cm"));
    EXPECT_EQ(w.LimiteBasse->toolTip(), QStringLiteral("Correspond à une valeur < à 150 ohms"));
    EXPECT_TRUE(w.LignePhys->toolTip().isEmpty());
    EXPECT_EQ(w.CbCoefEch->count(), 5);
    // Index 4 is the last of the five entries, so this also pins the end of the list.
    EXPECT_EQ(w.CbCoefEch->itemText(4), QStringLiteral("0.66"));
    EXPECT_EQ(w.MenuEdit->title(), QStringLiteral("Editer"));
    EXPECT_EQ(w.FrqBande->text(), QStringLiteral("Fréquences des bandes"));
    EXPECT_EQ(w.A_Propos->text(), QStringLiteral("A Propos"));
    EXPECT_EQ(w.LongDip->palette().color(QPalette::Base), QColor(0x00, 0x80, 0x00));
    EXPECT_EQ(w.LongDip->palette().color(QPalette::Text), QColor(0xFF, 0xFF, 0x00));
    // Compares the two colours with each other only; which colour they share is left open.
    EXPECT_EQ(w.LimiteBasse->palette().color(QPalette::Base), w.LimiteBasse->palette().color(QPalette::Text));
}

TEST_F(MainWindow, StartsWithTheSketchAndTheFollowUpCommandsDisabled)
{
    // Before a run the sketch stands where the plot will be. The commands that work on a plot are
    // disabled until there is one, and B_Lancer is the way to get it.
    TForm1& w = open();
    EXPECT_TRUE(w.ImageAntenne->isVisible());
    EXPECT_FALSE(w.Image1->isVisible());
    EXPECT_FALSE(w.ProgressBar1->isVisible());
    EXPECT_FALSE(w.L_AC->isVisible());
    EXPECT_FALSE(w.LignePhys->isVisible());
    // Bands are numbered from 1, so index 0 is skipped and BandCount itself is included. Starting
    // at 0 or stopping one short would test the wrong entries.
    for (int k = 1; k <= BandCount; ++k) {
        EXPECT_TRUE(w.pictureBoxes[k]->isVisible());
        EXPECT_TRUE(w.pictureBoxes[k]->picture().isNull());
        EXPECT_TRUE(w.bandBoxes[k]->isChecked());
    }
    for (QPushButton* b : { w.ClicAB, w.ClicBC, w.ClicBbouge, w.LobesRayon })
        EXPECT_FALSE(b->isEnabled()) << b->objectName().toStdString();
    EXPECT_TRUE(w.B_Lancer->isEnabled());
    EXPECT_TRUE(w.ChSerie_moy->isChecked());
    EXPECT_FALSE(w.ChSerie_bas->isChecked());
    EXPECT_FALSE(w.ChPara->isChecked());
    EXPECT_EQ(w.CbCoefEch->currentText(), QStringLiteral("0.92"));
    EXPECT_EQ(w.ProgressBar1->maximum(), 160);
}

TEST_F(MainWindow, TuningButtonsFormOneExclusiveGroup)
{
    // The three buttons are drawn in two frames, series and parallel, but only one tuning may be
    // chosen. Qt's automatic exclusivity works among buttons of the same parent, so moving each
    // button into its own frame without a common group would leave ChSerie_moy checked after the
    // click on ChPara.
    TForm1& w = open();
    QTest::mouseClick(w.ChPara, Qt::LeftButton);
    EXPECT_TRUE(w.ChPara->isChecked());
    EXPECT_FALSE(w.ChSerie_moy->isChecked());
    QTest::mouseClick(w.ChSerie_bas, Qt::LeftButton);
    EXPECT_TRUE(w.ChSerie_bas->isChecked());
    EXPECT_FALSE(w.ChPara->isChecked());
}

TEST_F(MainWindow, EveryCaptionIsInTheDeliveredFont)
{
    // Whether the captions fit is checked in both languages by test_language.
    TForm1& w = open();
    int checked = 0;
    for (QWidget* widget : w.findChildren<QWidget*>()) {
        // Leaves out unnamed widgets and those whose names start with qt_, the prefix Qt gives to
        // its own inner parts; they are not captions of this window.
        if (widget->objectName().isEmpty() || widget->objectName().startsWith(QLatin1String("qt_")))
            continue;
        if (!qobject_cast<QLabel*>(widget) && !qobject_cast<QAbstractButton*>(widget)
            && !qobject_cast<QLineEdit*>(widget))
            continue;
        ++checked;
        // This is the family that was asked for. The next check asks QFontInfo for the family
        // really in use, because Qt silently substitutes another font when the requested one is
        // not installed.
        EXPECT_TRUE(widget->font().family().startsWith(QLatin1String("Liberation")))
            << widget->objectName().toStdString();
        EXPECT_TRUE(QFontInfo(widget->font()).family().startsWith(QLatin1String("Liberation")))
            << "font not installed for " << widget->objectName().toStdString();
    }
    // Guards against an empty pass: if names or widget types changed so that the filters skipped
    // everything, the loop would check nothing and still succeed.
    EXPECT_GT(checked, 30);
}

TEST_F(MainWindow, QuitterClosesTheWindow)
{
    TForm1& w = open();
    // Needed for the last check to mean anything, as a window that never opened would also be
    // invisible after the click.
    ASSERT_TRUE(w.isVisible());
    QTest::mouseClick(w.B_Fermer, Qt::LeftButton);
    EXPECT_FALSE(w.isVisible());
}

TEST(AntennaSketch, WireLadderAndRungsWhereTheDrawingPutsThem)
{
    const QImage img = antennaSketch();
    // Must hold before the checks below, since reading a pixel outside the image gives no usable
    // colour.
    ASSERT_EQ(img.size(), QSize(250, 250));
    // The mask drops the alpha byte, so opaque black, 0xFF000000, compares equal to 0.
    auto black = [&](int x, int y) { return (img.pixel(x, y) & 0xFFFFFF) == 0; };
    // The wire is four rows thick and runs from column 28 to column 227. Columns 27 and 228 are
    // tested below as not black, which fixes both ends to the pixel.
    for (int y = 50; y <= 53; ++y) {
        EXPECT_TRUE(black(28, y));
        EXPECT_TRUE(black(227, y));
        EXPECT_FALSE(black(128, y)) << "gap over the feed point, row " << y;
    }
    EXPECT_FALSE(black(27, 51));
    EXPECT_FALSE(black(228, 51));
    // The two rails start in the row just under the wire and end at row 241. They stand at columns
    // 118 and 138, so column 128 lies midway between them and shows the rungs.
    for (int y = 54; y <= 241; ++y) {
        EXPECT_TRUE(black(118, y)) << y;
        EXPECT_TRUE(black(138, y)) << y;
    }
    EXPECT_FALSE(black(118, 242));
    EXPECT_TRUE(black(128, 55)); // first rung
    EXPECT_TRUE(black(128, 222)); // last rung
    EXPECT_FALSE(black(128, 60)); // between rungs
    // Letters: something black in each letter's box, nothing at the far corners.
    auto inked = [&](int x1, int x2, int y1, int y2) {
        // Both limits are included, and one black pixel is enough, so a letter may change its
        // shape as long as it stays in its box.
        for (int y = y1; y <= y2; ++y)
            for (int x = x1; x <= x2; ++x)
                if (black(x, y))
                    return true;
        return false;
    };
    // The boxes keep clear of the lines, or the lines would count as ink: the upper letters end at
    // row 44, above the wire at row 50, and the lower ones lie outside the rails, up to column 107
    // on the left and from 152 on the right.
    EXPECT_TRUE(inked(14, 26, 29, 44)); // A
    EXPECT_TRUE(inked(226, 235, 29, 44)); // F
    EXPECT_TRUE(inked(108, 116, 29, 44)); // B
    EXPECT_TRUE(inked(140, 149, 29, 44)); // E
    EXPECT_TRUE(inked(96, 107, 230, 245)); // C
    EXPECT_TRUE(inked(152, 163, 230, 245)); // D
    EXPECT_FALSE(black(0, 0));
    EXPECT_FALSE(black(249, 249));
}

TEST(French, QtsOwnTextsAreFrench)
{
    // The box is never shown; building it is enough to have Qt create the standard buttons. Their
    // texts come from Qt's own translations, so these must be loaded before this test or the
    // buttons would read in English.
    QMessageBox box(QMessageBox::Question, QStringLiteral("t"), QStringLiteral("q"),
        QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel);
    EXPECT_EQ(box.button(QMessageBox::Yes)->text().remove(u'&'), QStringLiteral("Oui"));
    EXPECT_EQ(box.button(QMessageBox::No)->text().remove(u'&'), QStringLiteral("Non"));
    EXPECT_EQ(box.button(QMessageBox::Cancel)->text().remove(u'&'), QStringLiteral("Annuler"));
    QLineEdit edit;
    // Qt hands this menu to the caller, who has to delete it, hence the unique_ptr.
    std::unique_ptr<QMenu> menu(edit.createStandardContextMenu());
    QStringList actions;
    for (QAction* a : menu->actions())
        actions << a->text().remove(u'&').section(u'\t', 0, 0);
    EXPECT_TRUE(actions.contains(QStringLiteral("Copier"))) << actions.join(u'|').toStdString();
    EXPECT_TRUE(actions.contains(QStringLiteral("Coller"))) << actions.join(u'|').toStdString();
}
