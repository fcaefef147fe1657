// SPDX-License-Identifier: GPL-3.0-or-later
// The NEC-2 windows as a careful user drives them: what is typed is what is
// computed and saved, bad input clears every result, damaged files stay
// harmless, the wire is refused where the engine cannot model it, and a run
// can be cancelled.

#include "app/command_line.h"
#include "finder/finder_picture.h"
#include "finder/finder_window.h"
#include "impedance/charts.h"
#include "impedance/impedance_window.h"
#include "impedance/smith_chart.h"
#include "nec/antenna_settings.h"
#include "nec/band_edges.h"
#include "nec/disk_cache.h"
#include "nec/engine.h"
#include "plot/plot_image.h"
#include "radiation/radiation_window.h"
#include "stationwindow/station_header.h"
#include "toolkit/widgets.h"
#include "tunerwindow/tuner_window.h"

#include "engine_path.h"
#include "file_bytes.h"
#include "run_quor.h"
#include "wait.h"
#include "window_fixture.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDirIterator>
#include <QElapsedTimer>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPainter>
#include <QProgressBar>
#include <QPushButton>
#include <QRandomGenerator>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <cmath>
#include <numbers>

namespace {

// What most of these tests put in Quor-antenne.ini before opening a window. It has no key for the
// end heights or the plan angle, so the doublet it describes is flat. Several tests compare with
// an Antenna or AntennaSettings left at its defaults, so the values here must go on agreeing with
// those defaults.
const QByteArray DefaultSettings = "hauteur=10\ndiametre=2\nmateriau=cuivre\nsol=moyen\nz0=450\npertes=0.55\n";
// Dark red, compared with the WindowText colour of the status labels: a refusal has to look the
// same in each window.
const QColor ErrorColour(0x80, 0, 0);

// Replaces a field's text key by key, delayMs before each key; returns the
// longest time between two keys as they came (a loaded machine stretches it).
qint64 typeInto(QLineEdit* e, const QString& text, int delayMs)
{
    // Real key events go through the field as a user's would, so its validation and typing timer
    // run. The Backspace empties the selected text in one stroke, which makes the empty field the
    // first state the window sees.
    e->setFocus();
    e->selectAll();
    QTest::keyClick(e, Qt::Key_Backspace);
    QElapsedTimer clock;
    clock.start();
    // The first gap runs from just after the Backspace to the first key. With an empty text the
    // loop does not run: the field stays empty and 0 is returned.
    qint64 longest = 0;
    for (const QChar ch : text) {
        if (delayMs > 0)
            QTest::qWait(delayMs);
        QTest::keyClicks(e, QString(ch));
        // restart() returns the time since the previous key and starts the next gap in one step,
        // so the processing of each key is counted too.
        longest = std::max(longest, clock.restart());
    }
    return longest;
}

} // namespace

// Fixture for the window tests. The helpers open the main window with one band, bring up the
// impedance window and wait until saving and computing are both over. References they return
// belong to the form and die with it.
class NecWindows : public WindowTest {
protected:
    // The main window with band k alone ticked (20 m by default: one NEC-2 run is quick).
    TForm1& openWithBand(int band = 4)
    {
        // bandBoxes is indexed from 1. A click toggles a box, so only boxes in the wrong state are
        // clicked; clicking the wanted band when it is already ticked would untick it.
        TForm1& f = open();
        for (int k = 1; k <= BandCount; ++k)
            if (f.bandBoxes[k]->isChecked() != (k == band))
                QTest::mouseClick(f.bandBoxes[k], Qt::LeftButton);
        return f;
    }
    // Settings files have to be written before this call, since it opens the main window and waits
    // for the first result. It cannot be used with an engine that hangs, because settle() waits
    // for the run to end.
    ImpedanceWindow& impedances(int band = 4)
    {
        TForm1& f = openWithBand(band);
        f.impedancesAction->trigger();
        settle(*f.impedanceWindow);
        return *f.impedanceWindow;
    }
    // The antenna's fields, in "Ma station".
    AntennaFields& st() { return stationFields(*form); }
    // "Ma station" has written what it shows and the window has computed it.
    void settle(ImpedanceWindow& w)
    {
        // The order matters: a typed value is first saved, then announced to the windows, then
        // computed. Testing busy() first could find the window idle before it has heard of the
        // change, and the checks that follow would read the old result.
        QTRY_VERIFY_WITH_TIMEOUT(!stationSavePending(*form), 30000);
        QCoreApplication::processEvents();
        QTRY_VERIFY_WITH_TIMEOUT(!w.busy(), 30000);
    }
    // What the station window and the impedance window say.
    QString said(const ImpedanceWindow& w) const
    {
        // A bad value may be refused by the station window or by the impedance window. Joining
        // both texts lets a test look for the message without knowing which one spoke. The station
        // window may not exist yet, and then adds nothing.
        return (form->stationWindow ? form->stationWindow->errorLabel->text() + QLatin1Char('\n') : QString())
            + w.statusLabel->text();
    }
    // Checks each place where a result could linger: table, points, Smith chart, length chart,
    // export button and status colour. These are EXPECTs, so one stale item does not hide the
    // others, and what names the case in each message.
    static void expectNothingShown(ImpedanceWindow& w, const std::string& what)
    {
        EXPECT_EQ(w.table->rowCount(), 0) << what;
        EXPECT_TRUE(w.points().empty()) << what;
        EXPECT_TRUE(w.smith->traces().empty()) << what;
        EXPECT_TRUE(w.lengthChart->curveNames().isEmpty())
            << what << ": " << w.lengthChart->curveNames().join(QLatin1Char(',')).toStdString();
        EXPECT_FALSE(w.exportButton->isEnabled()) << what;
        EXPECT_EQ(w.statusLabel->palette().color(QPalette::WindowText), ErrorColour) << what;
    }
};

// Each case spoils one field of a valid station, checks the message, the file and the points
// shown, then puts the old text back. A last valid height shows that the complete text is what
// reaches both the file and the engine.
TEST_F(NecWindows, WhatIsTypedIsWhatIsComputedAndSaved)
{
    writeFile(QStringLiteral("Quor-antenne.ini"), DefaultSettings);
    ImpedanceWindow& w = impedances();
    ASSERT_EQ(w.table->rowCount(), 1) << w.statusLabel->text().toStdString();

    // Key by key, faster and slower than the window waits before it computes.
    const struct {
        // Object name of the line edit, looked up in the station window. "z0" is an exception
        // handled in the loop, as that field is the edit part of a combo box.
        const char* field;
        const char* text;
        // Set against the 250 ms wait for typing: at 40 ms the keys should come as one entry, at
        // 400 ms each beginning can be taken for a finished text.
        int delayMs;
        // A word the message must contain whatever its case, so that the user can tell which field
        // is wrong.
        const char* message;
    } cases[] = {
        { "heightEdit", "301", 40, "hauteur" },
        { "heightEdit", "301", 400, "hauteur" },
        { "heightEdit", "1e9", 40, "hauteur" },
        { "heightEdit", "abc", 40, "hauteur" },
        { "diameterEdit", "1000", 40, "diamètre" },
        { "diameterEdit", "0,0001", 40, "diamètre" },
        { "lossEdit", "25", 40, "pertes" },
        { "z0", "5000", 40, "Z0" },
        { "leftEndEdit", "40", 40, "bout gauche" },
        { "rightEndEdit", "abc", 40, "bout" },
        { "planEdit", "30", 40, "angle" },
        { "tailEdit", "25", 40, "retombée" },
    };
    for (const auto& c : cases) {
        const std::string what = std::string(c.field) + " " + c.text + " @" + std::to_string(c.delayMs) + " ms";
        QLineEdit* edit = QLatin1String(c.field) == QLatin1String("z0")
            ? st().z0Box->lineEdit()
            : stationWindowOf(*form).findChild<QLineEdit*>(QLatin1String(c.field));
        ASSERT_NE(edit, nullptr) << what;
        const QString before = edit->text();
        // File and points are copied before the first key, as the reference for "nothing changed".
        const QByteArray savedBefore = fileBytes(QStringLiteral("Quor-antenne.ini"));
        const std::vector<ImpedancePoint> shownBefore = w.points();
        const qint64 longestGap = typeInto(edit, QString::fromUtf8(c.text), c.delayMs);
        settle(w);
        EXPECT_EQ(edit->text(), QString::fromUtf8(c.text)) << what;
        EXPECT_TRUE(said(w).contains(QString::fromUtf8(c.message), Qt::CaseInsensitive))
            << what << ": " << said(w).toStdString();
        const QByteArray saved = fileBytes(QStringLiteral("Quor-antenne.ini"));
        // Typed faster than the wait for typing (250 ms), as it came: no key
        // let a beginning be saved.
        if (longestGap < 250) {
            // The whole file is compared, not just the key of the field, so a save of any other
            // value would show up too.
            EXPECT_EQ(saved, savedBefore) << what << ": a text half typed is never saved";
            // Nothing saved, nothing computed: the window still shows the station it had.
            ASSERT_EQ(w.points().size(), shownBefore.size()) << what;
            // Exact equality is meant: these must be the very points shown before, not a new run
            // that comes close.
            for (size_t i = 0; i < shownBefore.size(); ++i)
                EXPECT_EQ(w.points()[i].zb, shownBefore[i].zb) << what;
        }
        // Slowly typed, a valid beginning ("30") may be saved; the final text never is.
        EXPECT_FALSE(saved.contains(QByteArray("=") + c.text + "\n")) << what;
        // Without this the next case would start from a station already refused, and its message
        // could come from the wrong field.
        typeInto(edit, before, 0);
        settle(w);
        ASSERT_EQ(w.table->rowCount(), 1) << what << ": " << said(w).toStdString();
        EXPECT_TRUE(w.exportButton->isEnabled()) << what;
    }

    // A valid height typed slowly: computed and saved for the whole text.
    typeInto(st().heightEdit, QStringLiteral("15"), 400);
    settle(w);
    EXPECT_TRUE(fileBytes(QStringLiteral("Quor-antenne.ini")).contains("hauteur=15\n"));
    // Only the height is set. The other members keep their defaults, which match what
    // DefaultSettings wrote to the file.
    AntennaSettings fifteen;
    fifteen.heightM = 15;
    const std::vector<FeedPoint> direct = feedImpedances(antennaOf(20.60, fifteen), { 14.150 });
    // One band gives three points. On 20 m they are 14.0, 14.15 and 14.35 MHz, so index 1 is the
    // 14.150 MHz computed directly above.
    ASSERT_EQ(w.points().size(), 3u);
    EXPECT_NEAR(std::abs(w.points()[1].zb - direct[0].z), 0, 1e-6);
}

// The common-mode model's keys, which the impedance window does not show,
// stay in the file it saves, as they were.
TEST_F(NecWindows, SavingKeepsTheLinesRoute)
{
    // Placed after the ordinary settings in the file. The endsWith() check below then covers the
    // values, their order and their place at the end.
    const QByteArray route = "descente=2\nazimut=90\nterre=flottante\nsortie=asymetrique\n";
    writeFile(QStringLiteral("Quor-antenne.ini"), DefaultSettings + route);
    ImpedanceWindow& w = impedances();
    ASSERT_EQ(w.table->rowCount(), 1) << w.statusLabel->text().toStdString();
    // A changed height forces the file to be rewritten; without a save the route would survive
    // trivially.
    typeInto(st().heightEdit, QStringLiteral("12"), 0);
    settle(w);
    const QByteArray saved = fileBytes(QStringLiteral("Quor-antenne.ini"));
    EXPECT_TRUE(saved.contains("hauteur=12\n") && saved.endsWith(route)) << saved.toStdString();
}

// Follows one shape through the fields, the file, the computed impedance and the drawing, then
// through a refused end height and an emptied one, and last into the radiation window.
TEST_F(NecWindows, ShapeFieldsComputeTheDoubletAsItHangs)
{
    writeFile(QStringLiteral("Quor-antenne.ini"), DefaultSettings);
    ImpedanceWindow& w = impedances();
    ASSERT_EQ(w.table->rowCount(), 1);
    ASSERT_TRUE(w.shapeView->hasShape());
    EXPECT_TRUE(st().leftEndEdit->text().isEmpty()) << "an old file: flat";
    // An inverted V from 12 m with its ends at 4 m, legs 120 degrees apart seen from above.
    typeInto(st().heightEdit, QStringLiteral("12"), 0);
    // The four fields are typed one after the other with no delay and settled once, so the result
    // checked is that of the complete shape.
    typeInto(st().leftEndEdit, QStringLiteral("4"), 0);
    typeInto(st().rightEndEdit, QStringLiteral("4"), 0);
    typeInto(st().planEdit, QStringLiteral("120"), 0);
    settle(w);
    ASSERT_EQ(w.table->rowCount(), 1) << w.statusLabel->text().toStdString();
    EXPECT_TRUE(w.statusLabel->text().contains(QStringLiteral("150 segments"))) << w.statusLabel->text().toStdString();
    const QByteArray saved = fileBytes(QStringLiteral("Quor-antenne.ini"));
    // Two equal end heights are written as a single number. Further down, when they differ, the
    // same key holds both: "4,12".
    EXPECT_TRUE(
        saved.contains("hauteur=12\n") && saved.contains("hauteur_bouts=4\n") && saved.contains("angle_plan=120\n"))
        << saved.toStdString();
    // The same inverted V built by hand, without the fields or the file, so a mistake in either
    // shows up as a different impedance.
    Antenna v;
    v.heightM = 12;
    v.endHeightM[0] = v.endHeightM[1] = 4;
    v.planAngleDeg = 120;
    EXPECT_NEAR(std::abs(w.points()[1].zb - feedImpedances(v, { 14.150 }).at(0).z), 0, 1e-6);
    // 8 m down over 20.6 m: 23 degrees; and the drawing follows.
    EXPECT_TRUE(w.shapeLabel->text().contains(QStringLiteral("23°"))) << w.shapeLabel->text().toStdString();
    // With the centre at 12 m and the ends at 4 m, each leg drops 8 m along its 20.6 m:
    // asin(0.388) is about 22.9 degrees, which the label rounds to 23.
    EXPECT_NEAR(w.shapeView->shape().slopeDeg[0], std::asin(8 / 20.6) * 180 / std::numbers::pi, 1e-9);
    EXPECT_NEAR(w.shapeView->shape().end[1].z, 4, 1e-12);

    // An end out of the leg's reach: said, not saved; Ma station's drawing
    // and every window go on showing the station as it is saved.
    typeInto(st().rightEndEdit, QStringLiteral("35"), 0);
    // A leg of 20.6 m hung from 12 m reaches 32.6 m at the most, even straight up, so an end at 35
    // m is impossible.
    settle(w);
    EXPECT_TRUE(said(w).contains(QStringLiteral("bout droit"))) << said(w).toStdString();
    ASSERT_TRUE(st().shapeView->hasShape());
    EXPECT_NEAR(st().shapeView->shape().end[1].z, 4, 1e-12);
    // The file must equal the copy taken when both ends were at 4 m, byte for byte.
    EXPECT_EQ(fileBytes(QStringLiteral("Quor-antenne.ini")), saved);
    EXPECT_NEAR(w.shapeView->shape().end[1].z, 4, 1e-12);
    // Emptied: level with the centre again.
    typeInto(st().rightEndEdit, QString(), 0);
    settle(w);
    EXPECT_TRUE(fileBytes(QStringLiteral("Quor-antenne.ini")).contains("hauteur_bouts=4,12\n"))
        << fileBytes(QStringLiteral("Quor-antenne.ini")).toStdString();
    // end[1] is the right end: it returns to the 12 m of the centre while the left one stays at 4
    // m.
    EXPECT_NEAR(w.shapeView->shape().end[1].z, 12, 1e-12);

    // The radiation window computes the same shape and says it.
    form->radiationAction->trigger();
    RadiationWindow& r = *form->radiationWindow;
    QTRY_VERIFY_WITH_TIMEOUT(!r.busy(), 30000);
    ASSERT_EQ(r.table->rowCount(), 1) << r.statusLabel->text().toStdString();
    EXPECT_TRUE(r.antennaLabel->text().contains(QStringLiteral("bouts à 4 et 12 m, branches à 120° vues de dessus")))
        << r.antennaLabel->text().toStdString();
}

// The same round for the tuner window and the finder: spoil a field, see the results go, restore
// it and see them come back. Each field is restored before the next, so one error is present at a
// time.
TEST_F(NecWindows, EveryOtherFieldNamesABadFinalText)
{
    TForm1& f = openWithBand();
    // The tuner window: its own file is not written for a bad text.
    f.tunerAction->trigger();
    TunerWindow& t = *f.tunerWindow;
    // Both conditions are needed: a save still pending means the file and the result are not
    // final, even when nothing is running.
    QTRY_VERIFY_WITH_TIMEOUT(!t.busy() && !t.savePending(), 30000);
    for (QLineEdit* e : { t.cMinEdit, t.lMaxEdit, t.coilQEdit }) {
        const QString before = e->text();
        const QByteArray tunerBefore = fileBytes(QStringLiteral("Quor-boite.ini"));
        // "1e" is the beginning of a number such as 1e9 but not a number itself, a state a user
        // passes through while typing.
        typeInto(e, QStringLiteral("1e"), 40);
        QTRY_VERIFY_WITH_TIMEOUT(!t.busy() && !t.savePending(), 30000);
        EXPECT_EQ(t.table->rowCount(), 0) << e->objectName().toStdString();
        EXPECT_FALSE(t.exportButton->isEnabled());
        EXPECT_EQ(t.statusLabel->palette().color(QPalette::WindowText), ErrorColour);
        // The error must not reach the file either: its bytes stay those read before typing.
        EXPECT_EQ(fileBytes(QStringLiteral("Quor-boite.ini")), tunerBefore) << e->objectName().toStdString();
        typeInto(e, before, 0);
        QTRY_VERIFY_WITH_TIMEOUT(!t.busy() && !t.savePending(), 30000);
        EXPECT_GT(t.table->rowCount(), 0) << e->objectName().toStdString();
    }
    t.close();

    // The finder: its range and loss limit.
    f.LongueursLigne->trigger();
    FinderWindow* finder = f.finderWindow;
    ASSERT_NE(finder, nullptr);
    finder->modelBox->setCurrentIndex(2);
    QTRY_VERIFY_WITH_TIMEOUT(!finder->busy(), 30000);
    for (QLineEdit* e : { finder->fromEdit, finder->toEdit, finder->maxLossEdit }) {
        const QString before = e->text();
        // "12a" starts with a valid number. A reader that stopped at the first bad character would
        // take it for 12 and list lengths nobody asked for.
        typeInto(e, QStringLiteral("12a"), 40);
        QTRY_VERIFY_WITH_TIMEOUT(!finder->busy(), 30000);
        EXPECT_FALSE(finder->messageLabel->text().isEmpty()) << e->objectName().toStdString();
        EXPECT_EQ(finder->lengthList->count(), 0) << e->objectName().toStdString();
        EXPECT_FALSE(finder->applyButton->isEnabled());
        typeInto(e, before, 0);
        QTRY_VERIFY_WITH_TIMEOUT(!finder->busy(), 30000);
        EXPECT_GT(finder->lengthList->count(), 0) << e->objectName().toStdString();
    }
    finder->closeButton->click();
}

// Two kinds of bad input. A refused Z0 leaves the saved station and its curves in place, while an
// antenna that cannot be computed clears the radiation window, its table, diagram and save button.
TEST_F(NecWindows, NothingStaleAfterBadInput)
{
    ImpedanceWindow& w = impedances();
    ASSERT_FALSE(w.lengthChart->curveNames().isEmpty());
    EXPECT_TRUE(w.lengthChart->curveNames().join(QLatin1Char(' ')).contains(QStringLiteral("337 Ω")))
        << "the thresholds of Z0 450";
    // A Z0 "Ma station" refuses reaches no window: the line stays the one saved.
    const QByteArray before = fileBytes(QStringLiteral("Quor-antenne.ini"));
    // The bad text is left in the field on purpose: the next typeInto() selects and replaces it,
    // which shows that a refusal does not block a later valid value.
    typeInto(st().z0Box->lineEdit(), QStringLiteral("abc"), 0);
    settle(w);
    EXPECT_TRUE(said(w).contains(QStringLiteral("Z0"))) << said(w).toStdString();
    EXPECT_TRUE(form->stationWindow->summaryLabel->text().contains(QStringLiteral("450 Ω")))
        << "the saved station stays shown";
    EXPECT_EQ(fileBytes(QStringLiteral("Quor-antenne.ini")), before);
    EXPECT_TRUE(w.lengthChart->curveNames().join(QLatin1Char(' ')).contains(QStringLiteral("337 Ω")));
    typeInto(st().z0Box->lineEdit(), QStringLiteral("600"), 0);
    settle(w);
    // Once 600 is accepted, the curve named after the old Z0 must be gone, not merely joined by
    // new ones.
    EXPECT_FALSE(w.lengthChart->curveNames().join(QLatin1Char(' ')).contains(QStringLiteral("337 Ω")));

    // The radiation window: an antenna it cannot compute, nothing to save.
    form->radiationAction->trigger();
    RadiationWindow& r = *form->radiationWindow;
    QTRY_VERIFY_WITH_TIMEOUT(!r.busy(), 30000);
    ASSERT_EQ(r.table->rowCount(), 1);
    EXPECT_TRUE(r.saveButton->isEnabled());
    // In force from here to the end of the test. It comes after the first diagram is computed, so
    // there is a result on screen that could go stale.
    NoEngineOnPath noEngine;
    // A new length needs a new run. With the old one, a result already kept could answer and the
    // missing engine would go unnoticed.
    form->LongDip->setText(QStringLiteral("2100"));
    QCoreApplication::processEvents(); // the main window tells its windows queued
    QTRY_VERIFY_WITH_TIMEOUT(!r.busy(), 30000);
    EXPECT_TRUE(r.statusLabel->text().contains(QStringLiteral("nec2c"))) << r.statusLabel->text().toStdString();
    EXPECT_EQ(r.statusLabel->palette().color(QPalette::WindowText), ErrorColour) << "the same style as the others";
    EXPECT_EQ(r.table->rowCount(), 0);
    EXPECT_TRUE(r.view->azimuth.gainsDbi.empty());
    EXPECT_FALSE(r.saveButton->isEnabled());
    // saveImage() is called directly, past the disabled button: it must itself refuse to write an
    // image when there is no diagram.
    EXPECT_THROW(r.saveImage(dir.filePath(QStringLiteral("d.png"))), QuorError);
}

// Each case writes a damaged file, opens the windows on it and checks two things: the notice stays
// short, printable and no wider than a screen can take, and the unreadable values are replaced by
// usable ones.
TEST_F(NecWindows, DamagedSettingsFileStaysHarmless)
{
    QByteArray noise(8192, '\0');
    // The fixed seed gives the same bytes at each run, so a failure can be reproduced.
    QRandomGenerator rng(22);
    for (char& c : noise)
        c = char(rng.bounded(256));
    const struct {
        const char* what;
        QByteArray bytes;
        // Must be part of the notice: a count of unreadable lines, the word for lines too long, or
        // the names of the keys refused.
        const char* named; // what the notice must name
    } cases[] = {
        { "8 KB of random bytes", noise, "illisible(s)" },
        { "20 MB", QByteArray(20 * 1024 * 1024, 'x'), "trop longs" },
        { "values out of range", "hauteur=12\ndiametre=-3\nz0=1e9\nsol=-4,7\n", "diametre, z0, sol" },
    };
    for (const auto& c : cases) {
        writeFile(QStringLiteral("Quor-antenne.ini"), c.bytes);
        ImpedanceWindow& w = impedances();
        const QString notice = w.noticeLabel->text();
        EXPECT_FALSE(notice.isEmpty()) << c.what;
        EXPECT_TRUE(notice.contains(QString::fromUtf8(c.named))) << c.what << ": " << notice.toStdString();
        // The notice quotes the file, so its length has to be bounded whatever the file's size,
        // here up to 20 MB.
        EXPECT_LT(notice.size(), 400) << c.what;
        for (QChar ch : notice)
            EXPECT_TRUE(ch.isPrint() || ch == QLatin1Char('\n')) << c.what << ": U+" << int(ch.unicode());
        // A short excerpt at most: no run of marks for bytes that are no text.
        EXPECT_FALSE(notice.contains(QString(2, QChar(0xFFFD)))) << c.what << ": " << notice.toStdString();
        // U+FFFD is what Qt puts in place of bytes it cannot decode. A few in an excerpt are
        // accepted, but not two in a row.
        EXPECT_LE(notice.count(QChar(0xFFFD)), 5) << c.what << ": " << notice.toStdString();
        EXPECT_EQ(w.noticeLabel->palette().color(QPalette::WindowText), QColor(0x80, 0x00, 0x00)) << c.what;
        // The window is shown so that the layout runs. A notice that did not wrap would widen the
        // window, which the two width checks would catch.
        w.show();
        QCoreApplication::processEvents();
        EXPECT_LE(w.width(), 1600) << c.what;
        EXPECT_LE(w.minimumSizeHint().width(), 1600) << c.what;
        // Defaults stand in for what could not be read.
        EXPECT_EQ(st().diameterEdit->text(), QStringLiteral("2")) << c.what;
        EXPECT_EQ(st().z0Box->currentText(), QStringLiteral("450")) << c.what;
        // A second window reads the same station: it too must be working with the 2 mm wire, not
        // with the -3 of the third case.
        form->radiationAction->trigger();
        QTRY_VERIFY_WITH_TIMEOUT(!form->radiationWindow->busy(), 30000);
        EXPECT_TRUE(form->radiationWindow->antennaLabel->text().contains(QStringLiteral("fil de 2 mm")))
            << c.what << ": " << form->radiationWindow->antennaLabel->text().toStdString();
        // Destroys the main window and its children, so the next case starts by reading its own
        // file. The reference w is dangling from here on and is bound again in the next round.
        form.reset();
    }
}

// No settings file is written, so the first notice is that of a new user. The test then goes
// through a preset, a typed ground, free space and back to the typed one.
TEST_F(NecWindows, GroundFieldsFollowTheChoiceAndTheNoticeGoes)
{
    ImpedanceWindow& w = impedances();
    EXPECT_TRUE(w.noticeLabel->text().contains(QStringLiteral("« Ma station »")))
        << "no file yet: where to describe it";
    EXPECT_EQ(w.noticeLabel->palette().color(QPalette::WindowText), QColor(Qt::black)) << "the first start is no fault";
    // Items are found by the key stored as their data, the same word the file holds after "sol=",
    // not by the text shown or the position.
    st().groundBox->setCurrentIndex(st().groundBox->findData(QStringLiteral("pauvre")));
    EXPECT_FALSE(st().epsrEdit->isEnabled());
    // A preset shows its two values but locks the fields, so the user sees what is computed
    // without being able to alter the preset.
    EXPECT_EQ(st().epsrEdit->text(), QStringLiteral("5"));
    EXPECT_EQ(st().sigmaEdit->text(), QStringLiteral("0,001"));
    settle(w);
    EXPECT_TRUE(fileBytes(QStringLiteral("Quor-antenne.ini")).contains("sol=pauvre"));
    EXPECT_FALSE(w.noticeLabel->text().contains(QStringLiteral("Antenne par défaut")))
        << w.noticeLabel->text().toStdString();

    // A typed ground starts from the preset shown and comes back after another choice.
    st().groundBox->setCurrentIndex(st().groundBox->findData(QStringLiteral("saisi")));
    EXPECT_TRUE(st().epsrEdit->isEnabled());
    typeInto(st().epsrEdit, QStringLiteral("20"), 0);
    typeInto(st().sigmaEdit, QStringLiteral("0,02"), 0);
    settle(w);
    // The fields show a decimal comma, the file a decimal point. In the file the comma separates
    // the two numbers, so "0,02" has to be saved as 0.02.
    EXPECT_TRUE(fileBytes(QStringLiteral("Quor-antenne.ini")).contains("sol=20,0.02"));
    st().groundBox->setCurrentIndex(st().groundBox->findData(QStringLiteral("libre")));
    EXPECT_TRUE(st().epsrEdit->text().isEmpty()) << "free space has no ground";
    EXPECT_FALSE(st().sigmaEdit->isEnabled());
    st().groundBox->setCurrentIndex(st().groundBox->findData(QStringLiteral("saisi")));
    // The typed pair must be remembered while free space empties the fields; otherwise one look at
    // another ground would lose it.
    EXPECT_EQ(st().epsrEdit->text(), QStringLiteral("20"));
    EXPECT_EQ(st().sigmaEdit->text(), QStringLiteral("0,02"));
    settle(w);
}

TEST_F(NecWindows, ReferenceOutsideItsBandIsSaid)
{
    // Gives the 20 m band edges that belong elsewhere, so its reference of 14150 kHz falls outside
    // them.
    writeFile(QStringLiteral("Quor-limites.ini"), "20 7000 7200\n");
    ImpedanceWindow& w = impedances();
    EXPECT_TRUE(w.noticeLabel->text().contains(QStringLiteral("20 m : 14150 kHz hors de 7000–7200 kHz")))
        << w.noticeLabel->text().toStdString();
    EXPECT_EQ(w.table->rowCount(), 1) << "still computed as asked";

    // The command line must give the same warning. It goes to the error stream, and the exit code
    // stays 0 because the result is still computed.
    QString out, err;
    QTextStream o(&out), e(&err);
    EXPECT_EQ(
        runCommandLine({ QStringLiteral("impedances"), QStringLiteral("--bandes"), QStringLiteral("20") }, o, e), 0)
        << err.toStdString();
    EXPECT_TRUE(err.contains(QStringLiteral("14150 kHz hors de 7000–7200 kHz"))) << err.toStdString();

    // Inside its edges, nothing is said.
    EXPECT_TRUE(referencesOutsideEdges(form->state.Val_Freq, { false, false, false, false, true }, deliveredBandEdges())
                    .isEmpty());
}

// Three wires typed in the fields, then a length set in the main window. Each must be refused with
// its reason and without starting the engine, and the valid wire must compute again afterwards.
TEST_F(NecWindows, WireTheEngineCannotModelIsRefusedBeforehand)
{
    ImpedanceWindow& w = impedances(8); // 10 m: the shortest segments
    // The edits are fetched once, so these pointers hold as long as the station window does;
    // nothing in the loop may close the form.
    const struct {
        const char* what;
        QLineEdit* edit;
        const char* text;
        const char* message;
    } cases[] = {
        { "too thick for its segments", st().diameterEdit, "40", "fil mince" },
        { "thinner than a wire", st().diameterEdit, "0,05", "0,1" },
        { "under ten radii up", st().heightEdit, "0,005", "rayon" },
    };
    for (const auto& c : cases) {
        const QString before = c.edit->text();
        const QByteArray savedBefore = fileBytes(QStringLiteral("Quor-antenne.ini"));
        // In the last case the diameter is back at 2 mm, so the radius is 1 mm and ten radii are
        // 10 mm: a height of 0,005 m, or 5 mm, is too low.
        typeInto(c.edit, QString::fromUtf8(c.text), 0);
        settle(w);
        EXPECT_FALSE(w.busy()) << c.what << ": refused before any run";
        EXPECT_TRUE(said(w).contains(QString::fromUtf8(c.message))) << c.what << ": " << said(w).toStdString();
        // Refused by "Ma station" (nothing reaches the window) or by the
        // window for its bands: either way no result stands for that wire.
        if (form->stationWindow->errorLabel->text().isEmpty())
            expectNothingShown(w, c.what);
        else
            EXPECT_EQ(fileBytes(QStringLiteral("Quor-antenne.ini")), savedBefore) << c.what << ": nothing written";
        typeInto(c.edit, before, 0);
        settle(w);
        ASSERT_EQ(w.table->rowCount(), 1) << c.what;
    }
    // A branch of a kilometre would need thousands of segments at 28 MHz.
    form->LongDip->setText(QStringLiteral("99999"));
    // Pending events are delivered but nothing is waited for: busy() must already be false, which
    // shows that no run was started.
    QCoreApplication::processEvents();
    EXPECT_FALSE(w.busy());
    EXPECT_TRUE(w.statusLabel->text().contains(QStringLiteral("segments"))) << w.statusLabel->text().toStdString();
    EXPECT_TRUE(w.statusLabel->text().contains(QStringLiteral("MHz")));
}

// Cancels a run in the impedance window, then one in the radiation window. Each time the engine's
// process has to end, not just the display.
TEST_F(NecWindows, CancelStopsTheRunAndSaysSo)
{
    HangingEngineOnPath hanging;
    // impedances() is not used here: it would wait for a run that does not end by itself. The
    // hanging engine is put in place first, because opening the window starts the run.
    TForm1& f = openWithBand();
    f.impedancesAction->trigger();
    ImpedanceWindow& w = *f.impedanceWindow;
    // The engine runs (not only the wait for typing before it).
    ASSERT_TRUE(cameWithin(10000, [&] { return !startedEngines(hanging.dir).isEmpty(); }));
    ASSERT_TRUE(w.busy());
    EXPECT_TRUE(w.progress->isVisible());
    EXPECT_TRUE(w.cancelButton->isVisible());
    QTest::mouseClick(w.cancelButton, Qt::LeftButton);
    // The window may report the end before the system has removed the process, so each one is
    // given up to 5 s to disappear.
    for (const qint64 pid : startedEngines(hanging.dir))
        EXPECT_TRUE(cameWithin(5000, [pid] { return !processRuns(pid); })) << "engine " << pid << " still runs";
    EXPECT_FALSE(w.busy());
    EXPECT_FALSE(w.progress->isVisible());
    EXPECT_FALSE(w.cancelButton->isVisible());
    EXPECT_TRUE(w.statusLabel->text().contains(QStringLiteral("annulé"))) << w.statusLabel->text().toStdString();
    EXPECT_EQ(w.table->rowCount(), 0);

    f.radiationAction->trigger();
    RadiationWindow& r = *f.radiationWindow;
    // The folder still lists the engines of the first half. A new start is therefore seen as a
    // larger count, not as a list that is no longer empty.
    const qsizetype before = startedEngines(hanging.dir).size();
    ASSERT_TRUE(cameWithin(10000, [&] { return startedEngines(hanging.dir).size() > before; }));
    EXPECT_TRUE(r.busy());
    EXPECT_TRUE(r.cancelButton->isVisible());
    QTest::mouseClick(r.cancelButton, Qt::LeftButton);
    for (const qint64 pid : startedEngines(hanging.dir))
        EXPECT_TRUE(cameWithin(5000, [pid] { return !processRuns(pid); })) << "engine " << pid << " still runs";
    EXPECT_FALSE(r.busy());
    EXPECT_TRUE(r.statusLabel->text().contains(QStringLiteral("annulé")));
    EXPECT_FALSE(r.saveButton->isEnabled());
}

// An extension is added only if the name does not end in one of the types offered. ".SVG" is kept
// although PNG is chosen, as case does not count, while the ".2" of "v1.2" is no offered type and
// gets ".png". An empty name stays empty.
TEST(SaveDialog, NameWithoutExtensionGetsTheChosenType)
{
    const QStringList images = { QStringLiteral("Image PNG (*.png)"), QStringLiteral("Image SVG (*.svg)") };
    const struct {
        const char* typed;
        const char* chosen;
        const char* saved;
    } cases[] = {
        { "/tmp/a", "Image SVG (*.svg)", "/tmp/a.svg" },
        { "/tmp/a", "Image PNG (*.png)", "/tmp/a.png" },
        { "/tmp/a.SVG", "Image PNG (*.png)", "/tmp/a.SVG" },
        { "/tmp/v1.2", "Image PNG (*.png)", "/tmp/v1.2.png" },
        { "", "Image PNG (*.png)", "" },
    };
    for (const auto& c : cases)
        EXPECT_EQ(withChosenExtension(QString::fromUtf8(c.typed), QString::fromUtf8(c.chosen), images),
            QString::fromUtf8(c.saved))
            << c.typed;
    // With no filter reported as chosen, the extension comes from the one type offered.
    EXPECT_EQ(withChosenExtension(QStringLiteral("t"), QString(), { QStringLiteral("CSV (*.csv)") }),
        QStringLiteral("t.csv"));
}

// With the line and the earth, the window shows the whole station's pattern
// with the common-mode window's choke, over the antenna alone's, and the
// figures quor diagrammes --avec-ligne gives for the same station.
TEST_F(NecWindows, WholeStationPatternBesideTheAntennaAlone)
{
    writeFile(QStringLiteral("Quor-antenne.ini"), DefaultSettings + "azimut=90\n");
    writeFile(QStringLiteral("Quor-mode-commun.ini"), "self_choix=valeur\nself=5000\n");
    TForm1& f = openWithBand();
    f.radiationAction->trigger();
    RadiationWindow& r = *f.radiationWindow;
    QTRY_VERIFY_WITH_TIMEOUT(!r.busy(), 30000);
    // In the starting mode there is nothing to compare with, so neither a second pattern nor the
    // label of changes may appear.
    EXPECT_TRUE(r.antennaAlonePatterns().empty());
    EXPECT_FALSE(r.changeLabel->isVisible());
    r.patternBox->setCurrentIndex(1);
    // The new mode must be computing as soon as it is chosen; otherwise the wait below could end
    // at once on the old pattern.
    EXPECT_TRUE(r.busy());
    QTRY_VERIFY_WITH_TIMEOUT(!r.busy(), 60000);
    ASSERT_EQ(r.patterns().size(), 1u) << r.statusLabel->text().toStdString();
    ASSERT_EQ(r.antennaAlonePatterns().size(), 1u);
    EXPECT_TRUE(r.antennaLabel->text().contains(QStringLiteral("5000 Ω"))) << r.antennaLabel->text().toStdString();
    EXPECT_FALSE(r.view->azimuth.referenceDbi.empty()) << "the antenna alone drawn beside";

    QString out, err;
    // The options repeat what the two files say: azimuth 90 and a choke of 5000. If one is
    // changed, the other must follow, or the figures no longer describe the same station.
    ASSERT_EQ(runQuor({ QStringLiteral("diagrammes"), QStringLiteral("--avec-ligne"), QStringLiteral("--bandes"),
                          QStringLiteral("20"), QStringLiteral("--azimut"), QStringLiteral("90"),
                          QStringLiteral("--self"), QStringLiteral("5000") },
                  out, err),
        0)
        << err.toStdString();
    const auto rows = csvRows(out);
    ASSERT_EQ(rows.size(), 1u);
    // The order of the arguments matters: the antenna alone first, as the reference, then the
    // whole station.
    const PatternChange c = patternChange(r.antennaAlonePatterns()[0].grid, r.patterns()[0].grid);
    // The tolerance leaves room for a CSV figure rounded to two decimals, which can be off by
    // 0.005.
    EXPECT_NEAR(c.lobeStationDbi, rows[0].at(QStringLiteral("lobe_station_dbi")).toDouble(), 0.006);
    EXPECT_NEAR(c.nullStationDbi, rows[0].at(QStringLiteral("creux_station_dbi")).toDouble(), 0.006);
    EXPECT_TRUE(r.changeLabel->text().contains(decimalText(c.lobeStationDbi, 1)))
        << r.changeLabel->text().toStdString();
    EXPECT_TRUE(r.changeLabel->text().contains(decimalText(c.radiatedAlonePct, 1)));

    // Back to the antenna alone: its own pattern, the comparison gone.
    r.patternBox->setCurrentIndex(0);
    // Waits for the patterns as well as for busy(): an idle window that still holds the comparison
    // has not finished going back.
    QTRY_VERIFY_WITH_TIMEOUT(!r.busy() && r.antennaAlonePatterns().empty() && r.patterns().size() == 1, 30000);
    EXPECT_TRUE(r.view->azimuth.referenceDbi.empty());
    EXPECT_FALSE(r.changeLabel->isVisible());
}

TEST_F(NecWindows, SavedDiagramsKeepTheirLabelsInside)
{
    TForm1& f = openWithBand();
    f.radiationAction->trigger();
    RadiationWindow& r = *f.radiationWindow;
    QTRY_VERIFY_WITH_TIMEOUT(!r.busy(), 30000);
    ASSERT_TRUE(r.saveButton->isEnabled()) << r.statusLabel->text().toStdString();
    const QString png = dir.filePath(QStringLiteral("d.png"));
    r.saveImage(png);
    // Converted to a format without transparency, so that each pixel can be compared directly with
    // opaque white.
    const QImage image = QImage(png).convertToFormat(QImage::Format_RGB32);
    ASSERT_EQ(image.size(), QSize(900, 440));
    // Nothing drawn in the outer two pixels: no label runs off the image.
    int inked = 0;
    // Scans the whole image but counts just the frame two pixels wide. Text cut off by the edge
    // would leave ink there.
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if ((x < 2 || y < 2 || x >= image.width() - 2 || y >= image.height() - 2)
                && image.pixel(x, y) != qRgb(255, 255, 255))
                ++inked;
    EXPECT_EQ(inked, 0);
}

// Places labels for eight bands on three sizes of chart, one of them not square, and checks that
// each box lies inside the area, that no two meet and that no band is dropped to make room.
TEST(ChartLabels, SmithLabelsNeverOverlap)
{
    // Dots spread over the chart, and all eight bunched near the match.
    const struct {
        const char* what;
        double spread; // ohms between neighbouring dots
    } cases[] = { { "spread", 400 }, { "bunched", 3 }, { "on one point", 0 } };
    for (const QSizeF size : { QSizeF(220, 220), QSizeF(420, 420), QSizeF(600, 300) }) {
        for (const auto& c : cases) {
            std::vector<SmithTrace> traces;
            for (int k = 0; k < 8; ++k) {
                SmithTrace t;
                t.colour = Qt::blue;
                // One point per band, moving away from 450 ohms. For k = 7, a spread of 400 gives
                // 3250 - j1400 and a spread of 3 gives 471 - j10.5; with 0 all eight fall on 450
                // itself.
                t.z = { { 450 + c.spread * k, -c.spread * k / 2 } };
                t.reference = 0;
                t.label = QStringLiteral("%1 m").arg(80 - 10 * k);
                traces.push_back(t);
            }
            const QRectF area(QPointF(0, 0), size);
            const std::vector<SmithLabel> labels = smithLabels(area, 450, traces, QFont());
            int bands = 0;
            for (size_t i = 0; i < labels.size(); ++i) {
                // smithLabels() may return other labels than the bands', so those ending in " m"
                // are counted apart; the comparison adds 1 or 0.
                bands += labels[i].text.endsWith(QLatin1String(" m"));
                EXPECT_TRUE(area.contains(labels[i].box)) << c.what << ' ' << labels[i].text.toStdString();
                // Starting at i + 1 takes each pair once and does not compare a label with itself.
                for (size_t j = i + 1; j < labels.size(); ++j)
                    EXPECT_FALSE(labels[i].box.intersects(labels[j].box))
                        << c.what << ' ' << size.width() << ": " << labels[i].text.toStdString() << " / "
                        << labels[j].text.toStdString();
            }
            EXPECT_EQ(bands, 8) << c.what << ": every band named";
        }
    }
}

// Draws the same picture with different current lengths and compares the pixels below the bars
// with those of a picture that has no current length to name.
TEST(ChartLabels, FinderScaleNamesTheCurrentLengthOnlyWhereThereIsRoom)
{
    BandRows rows {};
    rows[4] = { 14000, 14350, 20 };
    FinderResult result;
    // One flag per centimetre, 1135 of them, to match the range from 1 to 1135 set below.
    result.suits.push_back({ 4, std::vector<char>(1135, 1) });
    FinderPicture pic;
    // The picture holds pointers to result and rows, so both must outlive each call that draws it.
    pic.result = &result;
    pic.Val_Freq = &rows;
    pic.from = 1;
    pic.to = 1135;
    const QRectF area(0, 0, 400, 80);
    const QRect strip = pictureBars(area).toAlignedRect();
    auto scaleStrip = [&](qint32 current) {
        pic.current = current;
        QImage image(area.size().toSize(), QImage::Format_RGB32);
        QPainter p(&image);
        drawFinderPicture(p, area, pic);
        p.end();
        // Only the scale below the bars is kept, so a mark for the current length within the bars
        // cannot make two images differ. QRect::bottom() is the last row inside the rectangle; + 2
        // also skips the row just under it.
        return image.copy(QRect(0, strip.bottom() + 2, image.width(), image.height() - strip.bottom() - 2));
    };
    const QImage none = scaleStrip(0); // outside the range: no label
    EXPECT_EQ(scaleStrip(3), none) << "beside \"1 cm\": left out";
    EXPECT_EQ(scaleStrip(1130), none) << "beside \"1135 cm\": left out";
    // 568 is the middle of 1 to 1135, as far as possible from the two end labels.
    EXPECT_NE(scaleStrip(568), none) << "in the middle: named";
}

// Moves B with the pointer until its length falls between two computed ones, compares the
// interpolated impedances with direct runs, then clicks and expects the direct result to replace
// them.
TEST_F(NecWindows, DraggingBFollowsThePointerWithRealOhms)
{
    writeFile(QStringLiteral("Quor-antenne.ini"), DefaultSettings);
    ImpedanceWindow& w = impedances(4); // 20 m: three frequencies a length
    TForm1& f = *form;
    QTest::mouseClick(f.B_Lancer, Qt::LeftButton);
    QTest::mouseClick(f.ClicAB, Qt::LeftButton);
    QCoreApplication::processEvents();
    // The lengths around 2060 cm are computed in the background, nearest first.
    QTRY_VERIFY_WITH_TIMEOUT(w.gridLengths() >= 11 && !w.busy(), 60000);
    // A pointer position that puts B between two lengths of the grid (41 cm apart).
    qint32 branch = 0;
    // Kept outside the loop because the click at the end must land on the position that gave this
    // length.
    QPoint at;
    for (int x = 120; x < 700 && branch == 0; x += 7) {
        at = QPoint(x, 150);
        QTest::mouseMove(f.Image1, at);
        QCoreApplication::processEvents();
        const qint32 cm = f.DipPhysique->text().toInt();
        // Eleven lengths 41 cm apart reach about 205 cm to each side of 2060, so less than 180
        // stays within the grid. 2130 is accepted (70 away, no multiple of 41); 2142 is not, since
        // 82 is 2 x 41, a length computed exactly with nothing to interpolate.
        if (std::abs(cm - 2060) > 50 && std::abs(cm - 2060) < 180 && (cm - 2060) % 41 != 0)
            branch = cm;
    }
    ASSERT_NE(branch, 0) << "no pointer position moved B within the grid";
    // Shown at once from the grid (which may go on growing where the pointer went).
    EXPECT_TRUE(w.showsInterpolated());
    EXPECT_TRUE(w.table->isEnabled());
    // The station's line names the branch being dragged.
    EXPECT_TRUE(w.stationHeader->summaryLabel->text().contains(
        QStringLiteral("2 × %1 m")
            .arg(QString::number(branch / 100.0, 'f', 2).replace(QLatin1Char('.'), QLatin1Char(',')))))
        << w.stationHeader->summaryLabel->text().toStdString();
    // Against NEC-2 run directly at that branch length.
    Antenna a;
    // The main window counts in centimetres, Antenna in metres. The other members keep their
    // defaults, which describe the same station as the file.
    a.branchM = branch / 100.0;
    const std::vector<FeedPoint> direct = feedImpedances(a, { 14.0, 14.15, 14.35 });
    ASSERT_EQ(w.points().size(), 3u);
    for (size_t i = 0; i < 3; ++i) {
        const std::complex<double> got = w.points()[i].zb, want = direct[i].z;
        // The reflection coefficient against 450 ohms: it measures how far apart two impedances
        // are for the line rather than in ohms.
        const auto gamma = [](std::complex<double> v) { return (v - 450.0) / (v + 450.0); };
        // Low impedances must agree within 2 %. High ones change steeply with length, so 10 % or
        // 0.03 in reflection will do: 3400 against 3000 ohms is 13 % off, but the coefficients are
        // 0.766 and 0.739, 0.027 apart, and that passes.
        if (std::abs(want) < 300)
            EXPECT_LE(std::abs(got - want), 0.02 * std::abs(want)) << i;
        else
            EXPECT_TRUE(std::abs(got - want) <= 0.10 * std::abs(want) || std::abs(gamma(got) - gamma(want)) <= 0.03)
                << i << ": " << got.real() << " " << got.imag() << " against " << want.real() << " " << want.imag();
    }
    // The click keeps the length: NEC-2 computes it directly.
    QTest::mouseClick(f.Image1, Qt::LeftButton, {}, at);
    QCoreApplication::processEvents();
    settle(w);
    // After the click the length is settled, so the values shown must come from the engine and no
    // longer from the grid.
    EXPECT_FALSE(w.showsInterpolated());
}

// A NEC-2 result kept on disk that was damaged is computed again, and the
// window says so.
TEST_F(NecWindows, DamagedDiskResultIsSaid)
{
    QFile antenna(QStringLiteral("Quor-antenne.ini"));
    ASSERT_TRUE(antenna.open(QIODevice::WriteOnly));
    antenna.write("sol=libre\n");
    // Closed before the window opens, so that the text is really in the file when it is read.
    antenna.close();
    // Starts from an empty cache, so that the files found later are those of this run and can be
    // counted.
    clearEngineCache();
    TForm1& w = openWithBand();
    w.impedancesAction->trigger();
    QTRY_VERIFY_WITH_TIMEOUT(!w.impedanceWindow->busy() && !w.impedanceWindow->points().empty(), 30000);
    // A copy, because the window that owns these points is deleted next.
    const std::vector<ImpedancePoint> first = w.impedanceWindow->points();
    // Every entry damaged; the window made anew with the memory cache empty, as at a new start.
    delete w.impedanceWindow;
    // The pointer must be cleared after the delete, so that the action makes a new window instead
    // of using the deleted one.
    w.impedanceWindow = nullptr;
    QDirIterator it(diskCacheFolder(), { QStringLiteral("*.txt") }, QDir::Files, QDirIterator::Subdirectories);
    int damaged = 0;
    while (it.hasNext()) {
        QFile f(it.next());
        ASSERT_TRUE(f.open(QIODevice::Append));
        // Appended, so the original result stays intact in front: the reader has to notice the
        // extra bytes and not be content with a beginning that parses.
        f.write("garbage");
        ++damaged;
    }
    // One entry for each of the three frequencies of the band. The exact count also proves that
    // the loop found files to damage.
    EXPECT_EQ(damaged, 3);
    // Empties the memory but leaves the files. If the results were still in memory, the damaged
    // entries would not be read at all.
    clearEngineMemoryCache();
    w.impedancesAction->trigger();
    ImpedanceWindow& iw = *w.impedanceWindow;
    QTRY_VERIFY_WITH_TIMEOUT(!iw.busy() && !iw.points().empty(), 30000);
    EXPECT_TRUE(iw.statusLabel->text().contains(QStringLiteral("abîmé"))) << iw.statusLabel->text().toStdString();
    // An ASSERT, since the loop below indexes both lists by the first one's size.
    ASSERT_EQ(iw.points().size(), first.size());
    for (size_t i = 0; i < first.size(); ++i)
        EXPECT_EQ(iw.points()[i].zb, first[i].zb) << i;
    iw.close();
    // Removes what this test left on disk, so that no other test meets its entries.
    clearEngineCache();
}
