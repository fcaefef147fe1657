// SPDX-License-Identifier: GPL-3.0-or-later
// The band editor, the help command and the About window.

#include "bands/band_file.h"
#include "bands/tform2.h"
#include "budget/budget_window.h"
#include "core/version.h"
#include "finder/finder_window.h"
#include "help/tform3.h"
#include "impedance/impedance_window.h"
#include "measure/measure_window.h"
#include "notuner/notuner_window.h"
#include "radiation/radiation_window.h"
#include "tunerwindow/tuner_window.h"
#include "window_fixture.h"

#include <QAction>
#include <QApplication>

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QTableWidget>
#include <QTest>
#include <QTimer>
#include <QUrl>
#include <map>
#include <unistd.h>

namespace {

// File operations as an ordinary user, so that folder permissions apply even
// when the tests run as root.
struct Unprivileged {
    // True only when seteuid() succeeded, so the destructor never tries to regain rights that were
    // not given up.
    bool switched = false;
    Unprivileged()
    {
        // Only the effective user changes. The process can still return to user 0 later, which the
        // destructor relies on. A run that is not root skips the switch, since folder permissions
        // already apply to it.
        if (geteuid() == 0)
            switched = seteuid(65534) == 0;
    }
    ~Unprivileged()
    {
        if (switched)
            (void)seteuid(0);
    }
};

} // namespace

// Builds the editor directly on the main window's table instead of through the menu. It is shown
// without being modal, so a test can type, quit and look at it step by step. Message boxes are
// answered from the list given to quit(), and recorded in boxes.shown in the order they appear.
class Editor : public WindowTest {
protected:
    std::unique_ptr<TForm2> editor;
    // Copy of the table taken before the editor exists. Tests compare against it to prove that a
    // refused or failed save took nothing over.
    BandRows before {};

    void TearDown() override
    {
        editor.reset(); // before its owner, the main window
        WindowTest::TearDown();
    }
    TForm2& openEditor()
    {
        open();
        before = form->state.Val_Freq;
        editor = std::make_unique<TForm2>(form.get(), form->state.Val_Freq, boxes);
        editor->show();
        QCoreApplication::processEvents();
        return *editor;
    }
    // Rows count from 1 here, as in Val_Freq, while the grid's items count from 0: type(4, 1, ...)
    // changes item(3, 1) and Val_Freq[4]. The grid's handler takes the column before the row,
    // hence the swapped arguments.
    void type(int row, int column, const char* text)
    {
        editor->EditFreqSetEditText(editor->EditFreq, column, row, QString::fromLatin1(text));
    }
    // The answers must be in place before the trigger, because the question is asked and answered
    // while the command runs. With no unsaved edit the answer is simply not used.
    void quit(std::initializer_list<MessageBoxes::Answer> answers)
    {
        boxes.answers = answers;
        editor->Quitter1->trigger();
    }
};

TEST_F(Editor, GridShowsTheTable)
{
    TForm2& ed = openEditor();
    EXPECT_EQ(ed.windowTitle(), QStringLiteral("Fréquences"));
    EXPECT_EQ(ed.EditFreq->horizontalHeaderItem(0)->text(), QStringLiteral("Bandes"));
    EXPECT_EQ(ed.EditFreq->horizontalHeaderItem(1)->text(), QStringLiteral("Fréquences"));
    EXPECT_EQ(ed.EditFreq->item(0, 0)->text(), QStringLiteral("80"));
    EXPECT_EQ(ed.EditFreq->item(0, 1)->text(), QStringLiteral("3650"));
    EXPECT_EQ(ed.EditFreq->item(7, 1)->text(), QStringLiteral("28500"));
    EXPECT_EQ(ed.EditFreq->columnWidth(0), 56);
    EXPECT_EQ(ed.EditFreq->columnWidth(1), 72);
    // Filling the grid must not count as an edit, or quitting an untouched editor would ask its
    // question.
    EXPECT_FALSE(ed.Change);
    EXPECT_FALSE(ed.windowFlags() & Qt::WindowCloseButtonHint);
}

TEST_F(Editor, TypingInACellCountsAsAnEdit)
{
    TForm2& ed = openEditor();
    ed.EditFreq->setFocus();
    ed.EditFreq->setCurrentCell(1, 1);
    ed.EditFreq->editItem(ed.EditFreq->item(1, 1));
    // editItem() opens a line edit inside the cell and gives it the focus, so the focused widget
    // is the cell's editor. Keys sent there follow the same path as real typing.
    QWidget* cellEditor = QApplication::focusWidget();
    ASSERT_NE(qobject_cast<QLineEdit*>(cellEditor), nullptr);
    static_cast<QLineEdit*>(cellEditor)->selectAll();
    QTest::keyClicks(cellEditor, "7100");
    // Checked while the cell's editor is still open: the keystrokes alone must set the flag and
    // reach the item, without Enter or a change of cell. Otherwise quitting in the middle of
    // typing would lose the value.
    EXPECT_TRUE(ed.Change);
    EXPECT_EQ(ed.EditFreq->item(1, 1)->text(), QStringLiteral("7100"));
    quit({ MessageBoxes::Answer::No });
    // Grid row 1 is table row 2. The answer "no" still takes the edit into the table; it only
    // leaves the file alone.
    EXPECT_EQ(form->state.Val_Freq[2][BandFrequency], 7100);
}

TEST_F(Editor, AnswersDecideWhatIsKept)
{
    // "Yes" changes both the table and the file, "no" changes the table for this session only, and
    // "cancel" drops the edits. In all of these cases the editor closes.
    const struct {
        const char* what;
        bool edit;
        MessageBoxes::Answer answer;
        bool asked, tableChanged, fileChanged;
    } cases[] = {
        { "no edit", false, MessageBoxes::Answer::Yes, false, false, false },
        { "yes", true, MessageBoxes::Answer::Yes, true, true, true },
        { "no", true, MessageBoxes::Answer::No, true, true, false },
        { "cancel", true, MessageBoxes::Answer::Cancel, true, false, false },
    };
    for (const auto& c : cases) {
        TForm2& ed = openEditor();
        if (c.edit)
            type(4, 1, "14200");
        quit({ c.answer });
        EXPECT_EQ(boxes.shown.size(), c.asked ? 1u : 0u) << c.what;
        if (c.asked) {
            EXPECT_EQ(boxes.shown[0].kind, QStringLiteral("question"));
            EXPECT_EQ(boxes.shown[0].text, QStringLiteral("Sauvegarder définitivement les fréquences ?"));
        }
        EXPECT_EQ(form->state.Val_Freq[4][BandFrequency], c.tableChanged ? 14200 : 14150) << c.what;
        // The expected file is the delivered text with one number replaced by another of the same
        // width, so the byte comparison also proves that the other rows and the line endings are
        // untouched.
        QByteArray expected = DeliveredBands;
        if (c.fileChanged)
            expected.replace("14150", "14200");
        EXPECT_EQ(bandFileBytes(), expected) << c.what;
        EXPECT_FALSE(ed.isVisible()) << c.what;
        boxes.clear();
        // The editor goes before the main window it was built on, as in TearDown(), and the next
        // case then starts with a new pair.
        editor.reset();
        form.reset();
    }
}

// The edit flag records that something was typed and does not compare values. Saving an unchanged
// table must then give back the delivered file byte for byte.
TEST_F(Editor, RetypingTheSameValueStillAsks)
{
    openEditor();
    type(1, 0, "80");
    quit({ MessageBoxes::Answer::Yes });
    EXPECT_EQ(boxes.shown.size(), 1u);
    EXPECT_EQ(bandFileBytes(), DeliveredBands);
}

TEST_F(Editor, WhatIsWrittenLoadsBackTheSame)
{
    openEditor();
    // These values sit at the edges of what a row can hold: one digit, a minus sign with one
    // digit, a leading space, and a five-digit frequency.
    type(1, 0, "6");
    type(2, 0, "-9");
    type(3, 0, " 30");
    type(8, 1, "99999");
    quit({ MessageBoxes::Answer::Yes });
    ASSERT_TRUE(boxes.shown.size() == 1u) << boxes.texts().join(u'|').toStdString();
    const QByteArray bytes = bandFileBytes();
    // Metres take two characters, padded on the left: 6 becomes " 6" and -9 fills the field. The
    // space typed before 30 is dropped because the number is written, not the cell's text.
    EXPECT_TRUE(bytes.startsWith(" 6 3650\r\n-9 7050\r\n30 10120\r\n")) << bytes.toStdString();
    EXPECT_TRUE(bytes.endsWith("10 99999\r\n"));
    EXPECT_EQ(bytes.count('\n'), 8);
    BandRows reread {};
    ASSERT_TRUE(readBandFile(bytes, reread));
    EXPECT_EQ(reread, form->state.Val_Freq);
    EXPECT_EQ(reread[1][BandMetres], 6);
}

// Each case expects two boxes, the question and then an error naming the row and column. Checking
// is all or nothing, so one bad cell also holds back the good edit in row 1.
TEST_F(Editor, ACellThatCannotBeStoredIsRefusedAndNothingIsTakenOver)
{
    // "160" and "-10" need three characters in the metres column, and "123456" has six digits. A
    // frequency of 0, letters, an empty cell and a trailing space are refused too, although a
    // leading space is accepted by the test above.
    const struct {
        int row, column;
        const char* text;
        const char* names; // part of the message
    } cases[] = {
        { 3, 0, "160", "Ligne 3, colonne « Bandes »" },
        { 5, 1, "123456", "Ligne 5, colonne « Fréquences »" },
        { 2, 1, "0", "Ligne 2, colonne « Fréquences »" },
        { 6, 0, "-10", "Ligne 6, colonne « Bandes »" },
        { 7, 1, "abc", "« abc »" },
        { 8, 0, "10 ", "Ligne 8" },
        { 4, 1, "", "Ligne 4" },
    };
    for (const auto& c : cases) {
        // "No" must be refused as well as "yes", since it also copies the grid into the table.
        for (auto answer : { MessageBoxes::Answer::Yes, MessageBoxes::Answer::No }) {
            TForm2& ed = openEditor();
            type(1, 1, "3700"); // a good edit before the bad one
            type(c.row, c.column, c.text);
            quit({ answer });
            ASSERT_EQ(boxes.shown.size(), 2u) << c.text;
            EXPECT_EQ(boxes.shown[1].kind, QStringLiteral("error"));
            EXPECT_TRUE(boxes.shown[1].text.contains(QString::fromUtf8(c.names))) << boxes.shown[1].text.toStdString();
            EXPECT_EQ(form->state.Val_Freq, before) << c.text;
            EXPECT_EQ(bandFileBytes(), DeliveredBands) << c.text;
            EXPECT_TRUE(ed.isVisible()) << "the editor stays open";
            EXPECT_EQ(ed.EditFreq->item(c.row - 1, c.column)->text(), QString::fromLatin1(c.text))
                << "the edits stay in the grid";
            // Correcting the cell then saves: both edits taken over, and
            // written to the file when the answer is yes.
            type(c.row, c.column, c.column == 0 ? "40" : "7000");
            // The editor is still open with its edits, so quitting asks again. That makes three
            // boxes in all: question, error, question.
            quit({ answer });
            EXPECT_EQ(boxes.shown.size(), 3u) << boxes.texts().join(u'|').toStdString();
            EXPECT_FALSE(ed.isVisible());
            BandRows corrected = before;
            corrected[1][BandFrequency] = 3700;
            corrected[c.row][c.column == 0 ? BandMetres : BandFrequency] = c.column == 0 ? 40 : 7000;
            EXPECT_EQ(form->state.Val_Freq, corrected) << c.text;
            BandRows written {};
            ASSERT_TRUE(readBandFile(bandFileBytes(), written));
            // After "no" the corrected values are in the table only, and the file still reads back
            // as the delivered bands.
            EXPECT_EQ(written, answer == MessageBoxes::Answer::Yes ? corrected : before) << c.text;
            boxes.clear();
            editor.reset();
            form.reset();
        }
    }
}

TEST_F(Editor, AFailedWriteLeavesTheOldFileAndTheEditorOpen)
{
    TForm2& ed = openEditor();
    type(4, 1, "14200");
    // Without write permission on the folder, no file can be created or renamed in it. Read and
    // execute stay granted to everyone, so the ordinary user can still reach the existing file.
    QFile::setPermissions(dir.path(),
        QFile::ReadOwner | QFile::ExeOwner | QFile::ReadOther | QFile::ExeOther | QFile::ReadGroup | QFile::ExeGroup);
    {
        // Rights are dropped for the save alone. They must be back before the next
        // setPermissions(), which only the folder's owner or root may do.
        Unprivileged asUser;
        quit({ MessageBoxes::Answer::Yes });
    }
    // Restored before the first ASSERT, which would leave the test early and keep the folder
    // read-only, so that its files could not be deleted.
    QFile::setPermissions(dir.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    ASSERT_EQ(boxes.shown.size(), 2u);
    EXPECT_EQ(boxes.shown[1].kind, QStringLiteral("error"));
    EXPECT_TRUE(boxes.shown[1].text.contains(QStringLiteral("Quor.ini")));
    EXPECT_EQ(bandFileBytes(), DeliveredBands);
    // No partial or temporary file may stay beside the old one.
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList { QStringLiteral("Quor.ini") });
    // The table must not run ahead of the file: when "yes" cannot be carried out, the edit stays
    // in the grid only.
    EXPECT_EQ(form->state.Val_Freq, before);
    EXPECT_TRUE(ed.isVisible());
}

TEST_F(Editor, MenuCommandRefreshesCaptionsAndDisablesTheFollowUps)
{
    TForm1& w = open();
    // A run enables the follow-up buttons first; without it, finding them disabled at the end
    // would prove nothing.
    QTest::mouseClick(w.B_Lancer, Qt::LeftButton);
    ASSERT_TRUE(w.LobesRayon->isEnabled());
    bool seen = false;
    // The command opens a modal window and returns only when that window closes. A zero timer
    // queued beforehand fires inside the window's own event loop, where it can look, type and
    // quit.
    QTimer::singleShot(0, [&] {
        ASSERT_NE(w.Form2, nullptr);
        seen = w.Form2->isVisible() && w.Form2->isModal();
        w.Form2->EditFreqSetEditText(w.Form2->EditFreq, 0, 1, QStringLiteral("6"));
        boxes.answers = { MessageBoxes::Answer::Yes };
        w.Form2->Quitter1->trigger();
    });
    w.FrqBande->trigger();
    EXPECT_TRUE(seen);
    // The editor exists only while the command runs, and the pointer is null again afterwards.
    EXPECT_EQ(w.Form2, nullptr);
    EXPECT_EQ(w.Ch80m->text(), QStringLiteral("6 m"));
    EXPECT_TRUE(bandFileBytes().startsWith(" 6 3650\r\n"));
    for (QPushButton* b : { w.ClicAB, w.ClicBC, w.ClicBbouge, w.LobesRayon })
        EXPECT_FALSE(b->isEnabled()) << b->objectName().toStdString();
    // The file written loads at the next start.
    form.reset();
    TForm1& again = open(bandFileBytes());
    // The count still includes the question from the first window, so 1 means that loading the
    // written file raised no message.
    EXPECT_TRUE(boxes.shown.size() == 1u) << "only the question";
    EXPECT_EQ(again.Ch80m->text(), QStringLiteral("6 m"));
}

// Replaces the function that opens documents with one that records the URLs, so no viewer starts
// and the tests can check what would have opened, in order.
class Help : public WindowTest {
protected:
    std::vector<QUrl> opened;
    TForm1& openHelp()
    {
        TForm1& w = open();
        w.openDocument = [this](const QUrl& u) { opened.push_back(u); };
        return w;
    }
};

TEST_F(Help, OpensTheHelpFileOfTheWorkingFolder)
{
    TForm1& w = openHelp();
    // An empty file is enough, since the command hands over its path and only its presence matters
    // here.
    QFile f(dir.filePath(QStringLiteral("quor.chm")));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.close();
    QTest::mouseClick(w.B_Aide, Qt::LeftButton);
    ASSERT_EQ(opened.size(), 1u);
    EXPECT_EQ(opened[0], QUrl::fromLocalFile(QFileInfo(dir.filePath(QStringLiteral("quor.chm"))).absoluteFilePath()));
    EXPECT_TRUE(opened[0].isLocalFile());
    EXPECT_TRUE(boxes.shown.empty());
}

TEST_F(Help, MissingFileIsReportedEvenBesideTheProgram)
{
    TForm1& w = openHelp();
    w.userGuide = [] { return QString(); }; // no user guide either
    QFile beside(QCoreApplication::applicationDirPath() + QStringLiteral("/quor.chm"));
    ASSERT_TRUE(beside.open(QIODevice::WriteOnly));
    beside.close();
    QTest::mouseClick(w.B_Aide, Qt::LeftButton);
    // Removed before the checks, so a failing one cannot leave the file beside the program for
    // later tests.
    beside.remove();
    EXPECT_TRUE(opened.empty());
    ASSERT_EQ(boxes.shown.size(), 1u);
    EXPECT_EQ(boxes.shown[0].kind, QStringLiteral("message"));
    EXPECT_EQ(boxes.shown[0].text, QStringLiteral("le fichier d'aide n'existe pas ou n'est pas dans le bon dossier!"));
}

TEST_F(Help, WithoutTheHelpFileTheUserGuideOpens)
{
    TForm1& w = openHelp();
    QApplication::setActiveWindow(&w);
    w.LongDip->setFocus();
    QTest::keyClick(w.LongDip, Qt::Key_F1);
    {
        // The language is switched for the second key press only, so the two recorded URLs must be
        // the French page and then the English one.
        InLanguage english(Language::English);
        QTest::keyClick(w.LongDip, Qt::Key_F1);
    }
    ASSERT_EQ(opened.size(), 2u);
    const char* pages[] = { "/fr/index.html", "/en/index.html" };
    for (size_t i = 0; i < opened.size(); ++i) {
        EXPECT_TRUE(opened[i].isLocalFile());
        EXPECT_TRUE(opened[i].toLocalFile().endsWith(QLatin1String(pages[i]))) << opened[i].toString().toStdString();
        EXPECT_TRUE(QFileInfo(opened[i].toLocalFile()).isFile());
    }
    EXPECT_TRUE(boxes.shown.empty());
}

// F1 in each window, and its "Aide" button where it has one, open the guide
// at that window's own section, in the language of its texts.
TEST_F(Help, F1OpensTheGuideAtTheWindowsOwnSection)
{
    QFile antenna(dir.filePath(QStringLiteral("Quor-antenne.ini")));
    ASSERT_TRUE(antenna.open(QIODevice::WriteOnly));
    antenna.write("sol=libre\n"); // quick NEC-2 runs
    antenna.close();
    // The first column is each window's object name, which is also the key under which press()
    // files the URLs it collected. The other two are section ids, which differ between the French
    // and the English page.
    const struct {
        const char* window;
        const char* french;
        const char* english;
    } sections[] = {
        { "Form1", "trace", "plot" },
        { "Form2", "bandes", "bands" },
        { "Form3", "principe", "idea" },
        { "finderWindow", "longueurs", "finder" },
        { "impedanceWindow", "impedances", "impedances" },
        { "radiationWindow", "diagrammes", "patterns" },
        { "tunerWindow", "boite", "tuner" },
        { "measureWindow", "mesures", "measurements" },
        { "noTunerWindow", "sans-boite", "no-tuner" },
        { "budgetWindow", "bilan", "budget" },
    };
    auto idsOf = [](const char* language) {
        QFile page(QStringLiteral(QUOR_SOURCE_DIR "/docs/guide/%1/index.html").arg(QLatin1String(language)));
        EXPECT_TRUE(page.open(QIODevice::ReadOnly));
        QStringList ids;
        const QRegularExpression anchor(QStringLiteral("id=\"([^\"]+)\""));
        for (auto m = anchor.globalMatch(QString::fromUtf8(page.readAll())); m.hasNext();)
            ids << m.next().captured(1);
        return ids;
    };
    for (const Language language : { Language::French, Language::English }) {
        InLanguage texts(language);
        const bool french = language == Language::French;
        const QStringList ids = idsOf(french ? "fr" : "en");
        TForm1& w = openHelp();
        QTest::mouseClick(w.B_Lancer, Qt::LeftButton);
        // F1 on the window's focused control, then its help button.
        std::map<std::string, std::vector<QUrl>> asked;
        // Collects what one window opens. The record is emptied first, so each entry holds that
        // window's URLs only: one for F1 and one more if it has a help button.
        auto press = [&](QWidget* window) {
            QApplication::setActiveWindow(window);
            ASSERT_EQ(QApplication::activeWindow(), window) << window->objectName().toStdString();
            QWidget* focus = QApplication::focusWidget() ? QApplication::focusWidget() : window;
            opened.clear();
            QTest::keyClick(focus, Qt::Key_F1);
            if (auto* help = window->findChild<QPushButton*>(QStringLiteral("helpButton"))) {
                EXPECT_TRUE(help->isVisible());
                help->click();
            }
            asked[window->objectName().toStdString()] = opened;
        };
        press(&w);
        for (QAction* modal : { w.FrqBande, w.A_Propos }) {
            // Both commands block until their window closes, so the key press has to come from
            // inside, by timer. The close() at the end lets trigger() return.
            QTimer::singleShot(0, [&] {
                QWidget* m = QApplication::activeModalWidget();
                ASSERT_NE(m, nullptr);
                press(m);
                m->close();
            });
            modal->trigger();
        }
        // These windows are not modal, so they can all be opened first and tried one after the
        // other.
        for (QAction* a : { w.LongueursLigne, w.impedancesAction, w.radiationAction, w.tunerAction, w.measureAction,
                 w.noTunerAction, w.budgetAction })
            a->trigger();
        for (QWidget* t : { static_cast<QWidget*>(w.finderWindow), static_cast<QWidget*>(w.impedanceWindow),
                 static_cast<QWidget*>(w.radiationWindow), static_cast<QWidget*>(w.tunerWindow),
                 static_cast<QWidget*>(w.measureWindow), static_cast<QWidget*>(w.noTunerWindow),
                 static_cast<QWidget*>(w.budgetWindow) })
            press(t);
        for (const auto& c : sections) {
            const QString section = QString::fromLatin1(french ? c.french : c.english);
            EXPECT_TRUE(ids.contains(section)) << c.window << ": no #" << section.toStdString() << " in the guide";
            // A window that was never tried gives an empty list here, and the size check below
            // then reports it by name.
            const std::vector<QUrl>& urls = asked[c.window];
            const size_t expected = QByteArray(c.window).startsWith("Form") ? 1 : 2; // F1, and "Aide"
            ASSERT_EQ(urls.size(), expected) << c.window;
            for (const QUrl& u : urls) {
                EXPECT_EQ(u.fragment(), section) << c.window;
                EXPECT_TRUE(u.toLocalFile().endsWith(
                    french ? QLatin1String("/fr/index.html") : QLatin1String("/en/index.html")))
                    << c.window << ": " << u.toString().toStdString();
            }
        }
        form.reset();
    }
    EXPECT_TRUE(boxes.shown.empty());
}

// Every link and picture of the guide, in both languages, leads somewhere.
TEST(UserGuide, LinksAndPicturesResolve)
{
    const QDir guide(QStringLiteral(QUOR_SOURCE_DIR "/docs/guide"));
    const QRegularExpression reference(QString::fromLatin1("(?:href|src)=\"([^\"]+)\""));
    const QRegularExpression anchor(QString::fromLatin1("id=\"([^\"]+)\""));
    for (const char* language : { "fr", "en" }) {
        const QString page = guide.filePath(QLatin1String(language) + QStringLiteral("/index.html"));
        QFile f(page);
        ASSERT_TRUE(f.open(QIODevice::ReadOnly)) << language;
        const QString html = QString::fromUtf8(f.readAll());
        QStringList ids;
        for (auto m = anchor.globalMatch(html); m.hasNext();)
            ids << m.next().captured(1);
        int pictures = 0;
        for (auto m = reference.globalMatch(html); m.hasNext();) {
            const QString target = m.next().captured(1);
            // What remains is either a section of the same page, looked up among its ids, or a
            // file path relative to the page's folder.
            ASSERT_FALSE(target.contains(QLatin1String("://"))) << "no link leaves the guide: " << target.toStdString();
            if (target.startsWith(QLatin1Char('#'))) {
                EXPECT_TRUE(ids.contains(target.mid(1))) << language << ": " << target.toStdString();
                continue;
            }
            pictures += target.endsWith(QLatin1String(".png"));
            EXPECT_TRUE(QFileInfo(QFileInfo(page).dir().filePath(target)).isFile())
                << language << ": " << target.toStdString();
        }
        // Also guards against a pattern that matches nothing, which would let the loop above pass
        // without checking a single picture.
        EXPECT_GE(pictures, 5) << language;
    }
}

TEST_F(Help, F1FromAnyControlWithAnyModifier)
{
    TForm1& w = openHelp();
    w.userGuide = [] { return QString(); }; // each F1 then shows the message
    QApplication::setActiveWindow(&w);
    const struct {
        QWidget* target;
        Qt::KeyboardModifiers modifiers;
    } cases[] = { { w.LongDip, Qt::NoModifier }, { w.B_Lancer, Qt::ShiftModifier }, { w.ChPara, Qt::ControlModifier },
        { w.CbCoefEch, Qt::NoModifier } };
    for (const auto& c : cases) {
        boxes.clear();
        c.target->setFocus();
        // The focus may land on a child of the control, such as the line edit inside an editable
        // combo box. The key goes where a user's key press would go.
        QWidget* focus = QApplication::focusWidget() ? QApplication::focusWidget() : c.target;
        QTest::keyClick(focus, Qt::Key_F1, c.modifiers);
        EXPECT_EQ(boxes.shown.size(), 1u) << c.target->objectName().toStdString();
    }
    boxes.clear();
    w.LongDip->setFocus();
    // Counter-check: another function key must not bring up the help message.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_F2);
    EXPECT_TRUE(boxes.shown.empty());
}

TEST_F(Help, AboutShowsTheWindowAndDisablesSomeButtons)
{
    TForm1& w = open();
    QTest::mouseClick(w.B_Lancer, Qt::LeftButton);
    // Disabled by hand after the run, to tell "left alone" from "disabled by the command". It
    // stays disabled here, and after the second run below it stays enabled, while the other three
    // buttons are switched off by the About command.
    w.ClicBbouge->setEnabled(false);
    QString caption;
    QTimer::singleShot(0, [&] {
        caption = w.Form3->isVisible() ? w.Form3->windowTitle() : QString();
        QTest::mouseClick(w.Form3->BitBtn1, Qt::LeftButton);
    });
    w.A_Propos->trigger();
    EXPECT_EQ(caption, QStringLiteral("A_Propos"));
    EXPECT_EQ(w.Form3->result(), 11);
    EXPECT_FALSE(w.ClicAB->isEnabled());
    EXPECT_FALSE(w.ClicBC->isEnabled());
    EXPECT_FALSE(w.LobesRayon->isEnabled());
    EXPECT_FALSE(w.ClicBbouge->isEnabled());

    QTest::mouseClick(w.B_Lancer, Qt::LeftButton);
    QTimer::singleShot(0, [&] { w.Form3->BitBtn1->click(); });
    w.A_Propos->trigger();
    EXPECT_TRUE(w.ClicBbouge->isEnabled()) << "kept as it was";
    EXPECT_EQ(w.Form3->Label2->text(), QStringLiteral("Antenne Quor   Version ") + QLatin1String(QuorVersion));
    EXPECT_EQ(w.Form3->size(), QSize(206, 274));
    EXPECT_FALSE(w.Form3->Label1->text().isEmpty());
}
