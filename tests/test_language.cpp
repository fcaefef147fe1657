// SPDX-License-Identifier: GPL-3.0-or-later
// French and English: the choice of language, the translation table, and
// every window's captions fitting their controls in both languages.

#include "app/tform1.h"
#include "bands/tform2.h"
#include "budget/budget_bars_view.h"
#include "budget/budget_window.h"
#include "captions.h"
#include "commonmodewindow/along_chart.h"
#include "commonmodewindow/common_mode_window.h"
#include "contrast.h"
#include "finder/finder_window.h"
#include "help/tform3.h"
#include "impedance/charts.h"
#include "impedance/impedance_window.h"
#include "measure/measure_window.h"
#include "measure/vna_dialog.h"
#include "notuner/notuner_window.h"
#include "pathswindow/paths_window.h"
#include "plot/plot_image.h"
#include "radiation/radiation_window.h"
#include "standin_vna.h"
#include "stationwindow/chain_editor.h"
#include "stationwindow/route_view.h"
#include "stationwindow/station_header.h"
#include "stationwindow/station_window.h"
#include "toolkit/errors.h"
#include "toolkit/language.h"
#include "tuner/tuner.h"
#include "tunerwindow/loss_chart.h"
#include "tunerwindow/tuner_window.h"
#include "window_fixture.h"

#include <QApplication>
#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>
#include <QPushButton>
#include <QRegularExpression>
#include <QTableWidget>
#include <QTest>
#include <QTimer>
#include <QWindow>
#include <QXmlStreamReader>
#include <QtCharts/QAbstractAxis>
#include <QtCharts/QChart>
#include <QtCharts/QChartView>
#include <QtCharts/QLegend>
#include <QtCharts/QLegendMarker>
#include <QtCharts/QValueAxis>
#include <cmath>
#include <functional>
#include <set>

TEST(Language, ChosenByNameOrByLocale)
{
    EXPECT_EQ(languageNamed(QStringLiteral("fr")), Language::French);
    EXPECT_EQ(languageNamed(QStringLiteral("en")), Language::English);
    for (const char* bad : { "", "FR", "de", "français", "en_GB" })
        EXPECT_FALSE(languageNamed(QString::fromUtf8(bad))) << bad;

    const struct {
        const char* locale;
        Language lang;
    } locales[] = { { "fr_FR", Language::French }, { "fr_CA", Language::French }, { "fr_BE", Language::French },
        { "en_US", Language::English }, { "de_DE", Language::English }, { "C", Language::English } };
    for (const auto& l : locales)
        EXPECT_EQ(languageOfLocale(QLocale(QString::fromLatin1(l.locale))), l.lang) << l.locale;

    const QString said = languageChoices(QStringLiteral("de"));
    EXPECT_TRUE(said.contains(QLatin1String("de")) && said.contains(QLatin1String("--langue fr"))
        && said.contains(QLatin1String("--langue en")))
        << said.toStdString();
}

TEST(Language, EnglishForQuorAndForQtThenFrenchAgain)
{
    const char* sentence = "Cochez au moins une bande.";
    {
        InLanguage english(Language::English);
        EXPECT_EQ(currentLanguage(), Language::English);
        EXPECT_EQ(Quor::tr(sentence), QStringLiteral("Tick at least one band."));
        EXPECT_EQ(QCoreApplication::translate("QPlatformTheme", "Cancel"), QStringLiteral("Cancel"));
    }
    EXPECT_EQ(currentLanguage(), Language::French);
    EXPECT_EQ(Quor::tr(sentence), QString::fromUtf8(sentence));
    EXPECT_EQ(QCoreApplication::translate("QPlatformTheme", "Cancel"), QStringLiteral("Annuler"))
        << "Qt's own buttons in French";
}

// Numbers as each reader writes them: thousands apart, the decimal sign,
// in messages and on the charts' axes.
TEST(Language, NumbersAsTheReaderWritesThem)
{
    auto powerRefusal = [] {
        try {
            checkPower(2e5);
        } catch (const QuorError& e) {
            return e.text;
        }
        return QString();
    };
    EXPECT_EQ(groupedText(100000), QStringLiteral("100\u202f000"));
    EXPECT_EQ(readersLocale().toString(0.5, 'f', 1), QStringLiteral("0,5"));
    EXPECT_TRUE(powerRefusal().contains(QStringLiteral("et 100\u202f000 W"))) << powerRefusal().toStdString();
    InLanguage english(Language::English);
    EXPECT_EQ(groupedText(100000), QStringLiteral("100,000"));
    EXPECT_EQ(readersLocale().toString(0.5, 'f', 1), QStringLiteral("0.5"));
    EXPECT_TRUE(powerRefusal().contains(QStringLiteral("and 100,000 W"))) << powerRefusal().toStdString();
}

// Every text of the table is translated, with the same %1… and the same line
// ends as its French source, so no number is lost and no line is run together.
TEST(Language, TheTableIsCompleteAndKeepsEveryPlaceholder)
{
    QFile f(QStringLiteral(QUOR_SOURCE_DIR "/translations/quor_en.ts"));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    QXmlStreamReader xml(&f);
    QString source;
    int messages = 0;
    const QRegularExpression placeholder(QStringLiteral("%\\d+"));
    auto placeholders = [&](const QString& text) {
        std::multiset<QString> found;
        for (auto m = placeholder.globalMatch(text); m.hasNext();)
            found.insert(m.next().captured());
        return found;
    };
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement)
            continue;
        if (xml.name() == QLatin1String("source")) {
            source = xml.readElementText();
        } else if (xml.name() == QLatin1String("translation")) {
            const bool unfinished = xml.attributes().value(QLatin1String("type")) == QLatin1String("unfinished");
            const QString english = xml.readElementText();
            ++messages;
            EXPECT_FALSE(unfinished || english.isEmpty()) << "untranslated: " << source.toStdString();
            EXPECT_EQ(placeholders(english), placeholders(source)) << source.toStdString();
            EXPECT_EQ(english.count(QLatin1Char('\n')), source.count(QLatin1Char('\n'))) << source.toStdString();
        }
    }
    EXPECT_FALSE(xml.hasError()) << xml.errorString().toStdString();
    EXPECT_GT(messages, 0);
}

// Each window in each language, opened as the user opens it.
class Captions : public WindowTest, public ::testing::WithParamInterface<Language> {
protected:
    std::unique_ptr<InLanguage> language;
    void SetUp() override
    {
        WindowTest::SetUp();
        language = std::make_unique<InLanguage>(GetParam());
    }
    void TearDown() override
    {
        WindowTest::TearDown();
        language.reset();
    }
    TForm1& run()
    {
        TForm1& w = open();
        QTest::mouseClick(w.B_Lancer, Qt::LeftButton);
        return w;
    }
};

TEST_P(Captions, MainWindow)
{
    TForm1& w = run();
    EXPECT_GT(expectCaptionsFit(&w), 30);
    if (GetParam() == Language::English) {
        EXPECT_EQ(w.B_Lancer->text(), QStringLiteral("Run"));
        EXPECT_EQ(w.MenuOutils->title(), QStringLiteral("Tools"));
    } else {
        EXPECT_EQ(w.B_Lancer->text(), QStringLiteral("Lancer"));
    }
    // The menus open wide enough for their entries.
    for (QMenu* menu : w.menuBar()->findChildren<QMenu*>()) {
        for (QAction* a : menu->actions())
            EXPECT_LE(menu->fontMetrics().horizontalAdvance(a->text()), menu->sizeHint().width())
                << a->text().toStdString();
    }
}

TEST_P(Captions, BandEditor)
{
    TForm1& w = open();
    TForm2 editor(&w, w.state.Val_Freq, boxes);
    editor.show();
    QCoreApplication::processEvents();
    EXPECT_EQ(editor.windowTitle(),
        GetParam() == Language::English ? QStringLiteral("Frequencies") : QStringLiteral("Fréquences"));
    expectCaptionsFit(&editor);
}

TEST_P(Captions, About)
{
    TForm1& w = open();
    w.Form3->show();
    QCoreApplication::processEvents();
    EXPECT_GE(expectCaptionsFit(w.Form3), 3);
    w.Form3->hide();
}

TEST_P(Captions, Finder)
{
    TForm1& w = run();
    w.LongueursLigne->trigger();
    FinderWindow* f = w.finderWindow;
    ASSERT_NE(f, nullptr);
    EXPECT_GE(expectCaptionsFit(f), 6);
    f->modelBox->setCurrentIndex(1); // the longer model name, and NEC-2's messages
    QTRY_VERIFY_WITH_TIMEOUT(!f->busy(), 30000);
    expectCaptionsFit(f);
    EXPECT_GT(expectTablesFit(f), 5) << "long compromise lines";
    EXPECT_GE(expectMnemonicsApart(f), 3);
    expectFitsAtMinimumSize(f);
    f->closeButton->click();
}

TEST_P(Captions, Impedances)
{
    TForm1& w = run();
    w.impedancesAction->trigger();
    ImpedanceWindow* iw = w.impedanceWindow;
    ASSERT_NE(iw, nullptr);
    QTRY_VERIFY_WITH_TIMEOUT(!iw->busy(), 30000);
    EXPECT_GE(expectCaptionsFit(iw), 6);
    EXPECT_GT(expectTablesFit(iw), 80);
    {
        // Each limit on the length chart with a swatch of its own colour.
        std::set<QRgb> swatches;
        for (QLegendMarker* m : iw->lengthChart->chart()->legend()->markers())
            if (m->label().contains(QStringLiteral(" ≤ ")))
                swatches.insert(m->brush().color().rgb());
        EXPECT_EQ(swatches.size(), 2u) << "low and medium told apart";
    }
    // The longest ground name too, where the ground is chosen.
    stationFields(w).groundBox->setCurrentIndex(stationFields(w).groundBox->count() - 2);
    expectCaptionsFit(w.stationWindow);
    QTRY_VERIFY_WITH_TIMEOUT(!stationSavePending(w) && !iw->busy(), 30000);
    // An SWR in the thousands: a 3 m branch on 80 m.
    w.LongDip->setText(QStringLiteral("300"));
    QCoreApplication::processEvents();
    QTRY_VERIFY_WITH_TIMEOUT(!iw->busy(), 30000);
    ASSERT_GT(iw->table->rowCount(), 0) << iw->statusLabel->text().toStdString();
    EXPECT_GE(iw->table->item(0, 5)->text().size(), 3) << iw->table->item(0, 5)->text().toStdString();
    expectTablesFit(iw);
    EXPECT_GE(expectMnemonicsApart(iw), 3);
    expectFitsAtMinimumSize(iw);
    // No rows (a branch of a kilometre is refused): the headers still whole.
    w.LongDip->setText(QStringLiteral("99999"));
    QCoreApplication::processEvents();
    QTRY_VERIFY_WITH_TIMEOUT(!iw->busy(), 30000);
    EXPECT_EQ(iw->table->rowCount(), 0);
    expectTablesFit(iw);
    iw->close();
}

// The station's window: every field's caption, the longest ground name and
// tuner choice shown, at its smallest size too.
TEST_P(Captions, Station)
{
    TForm1& w = run();
    w.stationAction->trigger();
    StationWindow* s = w.stationWindow;
    ASSERT_NE(s, nullptr);
    EXPECT_GE(expectCaptionsFit(s), 20);
    s->antenna->groundBox->setCurrentIndex(s->antenna->groundBox->count() - 2);
    expectCaptionsFit(s);
    EXPECT_GE(expectMnemonicsApart(s), 3);
    expectFitsAtMinimumSize(s);
    QTRY_VERIFY_WITH_TIMEOUT(!s->savePending(), 30000);
    s->close();
}

TEST_P(Captions, Radiation)
{
    TForm1& w = run();
    w.radiationAction->trigger();
    RadiationWindow* r = w.radiationWindow;
    ASSERT_NE(r, nullptr);
    QTRY_VERIFY_WITH_TIMEOUT(!r->busy(), 30000);
    EXPECT_GE(expectCaptionsFit(r), 2);
    expectTablesFit(r);
    EXPECT_GE(expectMnemonicsApart(r), 3);
    expectFitsAtMinimumSize(r);
    // Every row and column of the table in view.
    EXPECT_GE(r->table->viewport()->height(), r->table->verticalHeader()->length());
    EXPECT_GE(r->table->viewport()->width(), r->table->horizontalHeader()->length());
    r->close();
}

TEST_P(Captions, Measure)
{
    TForm1& w = run();
    w.measureAction->trigger();
    MeasureWindow* m = w.measureWindow;
    ASSERT_NE(m, nullptr);
    EXPECT_GE(expectCaptionsFit(m), 6);
    // With a sweep: the band table too, at the window's smallest.
    Sweep s;
    for (double f = 6.9; f <= 7.3001; f += 0.1)
        s.points.push_back({ f * 1e6, { 1234.5, -2345.6 } });
    QFile file(QStringLiteral("m.s1p"));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(writeTouchstone(s, {}));
    file.close();
    m->openSweep(file.fileName());
    QTRY_VERIFY_WITH_TIMEOUT(!m->busy(), 30000);
    ASSERT_GE(m->table->rowCount(), 1);
    expectTablesFit(m);
    EXPECT_GE(expectMnemonicsApart(m), 3);
    expectFitsAtMinimumSize(m);
    m->close();
}

// The analyser's dialog, then the measurement window once the stand-in
// device has been read through its port's path: both at their smallest.
TEST_P(Captions, Analyser)
{
    StandInVna device;
    TForm1& w = run();
    w.measureAction->trigger();
    MeasureWindow* m = w.measureWindow;
    ASSERT_NE(m, nullptr);
    QTest::mouseClick(m->analyserButton, Qt::LeftButton);
    VnaDialog* d = m->analyser;
    ASSERT_NE(d, nullptr);
    EXPECT_GE(expectCaptionsFit(d), 8);
    EXPECT_GE(expectMnemonicsApart(d), 4);
    expectFitsAtMinimumSize(d);
    d->portBox->setEditText(device.path());
    QTest::mouseClick(d->readButton, Qt::LeftButton);
    QTRY_VERIFY_WITH_TIMEOUT(!d->isVisible() && m->rows().size() == 101, 10000);
    QTRY_VERIFY_WITH_TIMEOUT(!m->busy(), 60000);
    EXPECT_TRUE(m->saveReadingButton->isEnabled());
    EXPECT_TRUE(std::any_of(m->rows().begin(), m->rows().end(), [](const MeasureRow& r) { return r.model; }))
        << "beside the model";
    expectCaptionsFit(m);
    expectTablesFit(m);
    expectFitsAtMinimumSize(m);
    m->close();
}

TEST_P(Captions, Tuner)
{
    TForm1& w = run();
    w.tunerAction->trigger();
    TunerWindow* t = w.tunerWindow;
    ASSERT_NE(t, nullptr);
    QTRY_VERIFY_WITH_TIMEOUT(!t->busy(), 30000);
    EXPECT_GE(expectCaptionsFit(t), 12);
    // The loss chart's axes write numbers as the reader does.
    EXPECT_TRUE(t->chart->chart()->localizeNumbers());
    EXPECT_EQ(t->chart->chart()->locale().decimalPoint(),
        GetParam() == Language::French ? QStringLiteral(",") : QStringLiteral("."));
    // Localised, an axis writes its labels only with a format of the %.Nf kind.
    for (QAbstractAxis* axis : t->chart->chart()->axes())
        if (auto* values = qobject_cast<QValueAxis*>(axis))
            EXPECT_TRUE(
                QRegularExpression(QStringLiteral("^[^%]*%\\.[0-9]+[defgiEG]")).match(values->labelFormat()).hasMatch())
                << values->labelFormat().toStdString();
    // Every preset's name, and the refusals of the transceiver's tuner.
    for (int i = 0; i < t->presetBox->count(); ++i) {
        t->presetBox->setCurrentIndex(i);
        QTRY_VERIFY_WITH_TIMEOUT(!t->busy(), 30000);
        expectCaptionsFit(t);
    }
    EXPECT_GE(expectMnemonicsApart(t), 3);
    expectFitsAtMinimumSize(t);
    t->close();
}

TEST_P(Captions, Budget)
{
    TForm1& w = run();
    w.budgetAction->trigger();
    BudgetWindow* b = w.budgetWindow;
    ASSERT_NE(b, nullptr);
    b->compareBox->setChecked(true);
    QTRY_VERIFY_WITH_TIMEOUT(!b->busy(), 60000);
    ASSERT_GE(b->table->rowCount(), 8);
    EXPECT_GE(expectCaptionsFit(b), 20);
    // Every band's name readable on white, 30 m's yellow and 12 m's pale green too: a contrast of
    // 4.5 to 1 at least, as the web's accessibility guidelines measure it.
    for (int row = 0; row < b->table->rowCount(); ++row)
        EXPECT_GE(contrastOnWhite(b->table->item(row, 0)->foreground().color()), 4.5)
            << b->table->item(row, 0)->text().toStdString();
    for (const BudgetBar& bar : b->bars->shownBars())
        EXPECT_GE(contrastOnWhite(bar.labelColour), 4.5) << bar.label.toStdString();
    expectTablesFit(b);
    EXPECT_GE(expectMnemonicsApart(b), 3);
    expectFitsAtMinimumSize(b);
    b->close();
}

TEST_P(Captions, CommonMode)
{
    QFile antenna(QStringLiteral("Quor-antenne.ini"));
    ASSERT_TRUE(antenna.open(QIODevice::WriteOnly));
    antenna.write("sol=libre\nazimut=90\n");
    antenna.close();
    TForm1& w = run();
    for (int k : { 3, 5, 6, 7, 8, 2 })
        w.bandBoxes[k]->click(); // 80 and 20 m stay
    w.commonModeAction->trigger();
    CommonModeWindow* c = w.commonModeWindow;
    ASSERT_NE(c, nullptr);
    QTRY_VERIFY_WITH_TIMEOUT(!c->busy(), 60000);
    ASSERT_EQ(c->table->rowCount(), 6) << c->errorLabel->text().toStdString();
    EXPECT_GE(expectCaptionsFit(c), 10);
    expectTablesFit(c);
    EXPECT_TRUE(c->chart->chart()->localizeNumbers());
    EXPECT_GE(expectMnemonicsApart(c), 3);
    expectFitsAtMinimumSize(c);
    c->close();
    // Ma station with the route's group.
    w.stationAction->trigger();
    ASSERT_NE(w.stationWindow, nullptr);
    EXPECT_GE(expectCaptionsFit(w.stationWindow), 20);
    expectFitsAtMinimumSize(w.stationWindow);
    w.stationWindow->close();
}

TEST_P(Captions, Paths)
{
    QFile station(QStringLiteral("Quor-station.ini"));
    ASSERT_TRUE(station.open(QIODevice::WriteOnly));
    station.write("lieu=JN18du\norientation=30\n");
    station.close();
    TForm1& w = run();
    for (int k : { 1, 3, 5, 6, 7, 8 })
        w.bandBoxes[k]->click(); // 40 and 20 m stay
    w.pathsAction->trigger();
    PathsWindow* t = w.pathsWindow;
    ASSERT_NE(t, nullptr);
    QTRY_VERIFY_WITH_TIMEOUT(!t->busy(), 60000);
    ASSERT_GT(t->table->rowCount(), 6) << t->statusLabel->text().toStdString();
    EXPECT_GE(expectCaptionsFit(t), 10);
    expectTablesFit(t);
    EXPECT_GE(expectMnemonicsApart(t), 3);
    expectFitsAtMinimumSize(t);
    t->close();
}

TEST_P(Captions, NoTuner)
{
    QFile antenna(QStringLiteral("Quor-antenne.ini"));
    ASSERT_TRUE(antenna.open(QIODevice::WriteOnly));
    antenna.write("sol=libre\n");
    antenna.close();
    TForm1& w = run();
    w.noTunerAction->trigger();
    NoTunerWindow* n = w.noTunerWindow;
    ASSERT_NE(n, nullptr);
    QTRY_VERIFY_WITH_TIMEOUT(!n->busy(), 30000);
    ASSERT_EQ(n->table->rowCount(), 8);
    // The search's list at 100 % only: a search takes long, and the runs at
    // 125 and 150 % (QT_SCALE_FACTOR) see the same window without it.
    if (!qEnvironmentVariableIsSet("QT_SCALE_FACTOR")) {
        n->branchFromEdit->setText(QStringLiteral("2000"));
        n->branchToEdit->setText(QStringLiteral("2100"));
        n->startOptimiser();
        QTRY_VERIFY_WITH_TIMEOUT(!n->busy(), 60000);
        ASSERT_GE(n->designTable->rowCount(), 1) << n->optimiserLabel->text().toStdString();
    }
    EXPECT_GE(expectCaptionsFit(n), 20);
    expectTablesFit(n);
    EXPECT_GE(expectMnemonicsApart(n), 3);
    expectFitsAtMinimumSize(n);
    n->close();
}

namespace {

// What a window shows: its labels' and its tables' texts.
QStringList shownTexts(QWidget* w)
{
    QStringList out;
    for (QLabel* l : w->findChildren<QLabel*>())
        out << l->text();
    for (QTableWidget* t : w->findChildren<QTableWidget*>())
        for (int r = 0; r < t->rowCount(); ++r)
            for (int c = 0; c < t->columnCount(); ++c)
                out << (t->item(r, c) ? t->item(r, c)->text() : QString());
    return out;
}

} // namespace

// A number typed with its thousands apart, as the reader writes it, shows
// what the plain number shows, in a field of every window with number fields;
// "1.000" in French, 1 or 1000, is refused with a message naming the field.
TEST_P(Captions, ThousandsTypedAsMeantInEveryWindow)
{
    const bool english = GetParam() == Language::English;
    QFile antenna(QStringLiteral("Quor-antenne.ini"));
    ASSERT_TRUE(antenna.open(QIODevice::WriteOnly));
    antenna.write("sol=libre\n"); // NEC-2 answers in a moment
    antenna.close();
    TForm1& w = run();
    for (int k : { 3, 5, 6, 7, 8, 2 })
        w.bandBoxes[k]->click(); // 80 and 20 m stay
    w.budgetAction->trigger();
    w.budgetWindow->compareBox->setChecked(true);
    w.tunerAction->trigger();
    w.noTunerAction->trigger();
    w.impedancesAction->trigger();
    w.stationAction->trigger();
    w.commonModeAction->trigger();
    const struct {
        QWidget* window;
        std::function<bool()> busy;
        QLineEdit* field;
        const char* name; // in the messages, French
    } fields[] = {
        { w.budgetWindow, [&] { return w.budgetWindow->busy(); }, w.budgetWindow->second->powerEdit, "puissance" },
        { w.budgetWindow, [&] { return w.budgetWindow->busy(); }, w.budgetWindow->second->coaxLengthEdit,
            "longueur du coaxial" },
        { w.stationWindow, [&] { return w.stationWindow->savePending(); }, w.stationWindow->chain->powerEdit,
            "puissance" },
        { w.tunerWindow, [&] { return w.tunerWindow->busy(); }, w.tunerWindow->cMaxEdit, "C max" },
        { w.stationWindow, [&] { return w.stationWindow->savePending(); }, w.stationWindow->chain->coaxLengthEdit,
            "longueur du coaxial" },
        { w.stationWindow, [&] { return w.stationWindow->savePending(); }, w.stationWindow->antenna->heightEdit,
            "hauteur" },
        { w.commonModeWindow, [&] { return w.commonModeWindow->busy(); }, w.commonModeWindow->powerEdit, "puissance" },
    };
    for (const auto& f : fields) {
        const std::string what = f.field->objectName().toStdString();
        auto typed = [&](const QString& text) {
            f.field->setFocus();
            f.field->selectAll();
            QTest::keyClicks(f.field, text);
            [&] { QTRY_VERIFY_WITH_TIMEOUT(!f.busy(), 30000); }();
            return shownTexts(f.window);
        };
        const QString before = f.field->text();
        const QStringList thousand = typed(QStringLiteral("1000"));
        EXPECT_NE(typed(QStringLiteral("1")), thousand) << what << ": the field shows in the window";
        for (const char* grouped : { "1,000", "1 000" }) {
            const bool meant = english || QLatin1String(grouped) != QLatin1String("1,000");
            if (meant)
                EXPECT_EQ(typed(QString::fromUtf8(grouped)), thousand) << what << " " << grouped;
        }
        if (!english) {
            // 1 or 1000: refused, the field named.
            const QString said = typed(QStringLiteral("1.000")).join(QLatin1Char('\n'));
            EXPECT_TRUE(said.contains(QStringLiteral("« %1 »").arg(QString::fromUtf8(f.name)))
                && said.contains(QStringLiteral("1.000")))
                << what << ": " << said.toStdString();
            EXPECT_EQ(typed(QStringLiteral("1.000.000")).join(QLatin1Char('\n')).toStdString(),
                typed(QStringLiteral("1000000")).join(QLatin1Char('\n')).toStdString())
                << what;
        }
        typed(before);
    }
    for (QWidget* window : { (QWidget*)w.budgetWindow, (QWidget*)w.tunerWindow, (QWidget*)w.noTunerWindow,
             (QWidget*)w.impedanceWindow, (QWidget*)w.stationWindow, (QWidget*)w.commonModeWindow })
        window->close();
}

INSTANTIATE_TEST_SUITE_P(BothLanguages, Captions, ::testing::Values(Language::French, Language::English),
    [](const auto& info) { return std::string(info.param == Language::French ? "French" : "English"); });

class Windows : public WindowTest { };

// The windows of the Outils menu are windows of their own, not kept above the
// main window: clicked, the main window comes in front of them, its plot in
// view to drag B or C on. Closed, it closes them; deleted, it deletes them.
TEST_F(Windows, TheMainWindowComesInFrontOfTheToolWindows)
{
    QFile antenna(QStringLiteral("Quor-antenne.ini"));
    ASSERT_TRUE(antenna.open(QIODevice::WriteOnly));
    antenna.write("sol=libre\n");
    antenna.close();
    TForm1& w = open();
    QTest::mouseClick(w.B_Lancer, Qt::LeftButton);
    for (QAction* a : { w.impedancesAction, w.radiationAction, w.measureAction, w.tunerAction, w.noTunerAction,
             w.budgetAction, w.LongueursLigne })
        a->trigger();
    const std::vector<QWidget*> tools = { w.impedanceWindow, w.radiationWindow, w.measureWindow, w.tunerWindow,
        w.noTunerWindow, w.budgetWindow, w.finderWindow };
    for (QWidget* t : tools) {
        ASSERT_NE(t, nullptr);
        const std::string name = t->objectName().toStdString();
        EXPECT_TRUE(t->isVisible()) << name;
        EXPECT_EQ(t->parentWidget(), nullptr) << name;
        EXPECT_EQ(t->windowType(), Qt::Window) << name << ": neither a dialog nor a tool window";
        ASSERT_NE(t->windowHandle(), nullptr) << name;
        EXPECT_EQ(t->windowHandle()->transientParent(), nullptr) << name << " would stay above the main window";
        EXPECT_EQ(t->font(), w.font()) << name << " in the main window's letters";
    }
    w.budgetWindow->activateWindow();
    EXPECT_TRUE(QTest::qWaitForWindowActive(w.budgetWindow));
    w.raise();
    w.activateWindow();
    EXPECT_TRUE(QTest::qWaitForWindowActive(&w));
    EXPECT_EQ(QApplication::activeWindow(), &w);
    EXPECT_TRUE(w.budgetWindow->isVisible()) << "still open behind";

    std::vector<QPointer<QWidget>> kept(tools.begin(), tools.end());
    w.close();
    for (const QPointer<QWidget>& t : kept)
        EXPECT_FALSE(t->isVisible()) << t->objectName().toStdString();
    form.reset();
    for (const QPointer<QWidget>& t : kept)
        EXPECT_TRUE(t.isNull());
}

// Made as small as it goes, the budget window fits beside the main window's
// plot on a laptop screen and still shows four rows of its table.
TEST_F(Windows, TheBudgetWindowLeavesThePlotInView)
{
    QFile antenna(QStringLiteral("Quor-antenne.ini"));
    ASSERT_TRUE(antenna.open(QIODevice::WriteOnly));
    antenna.write("sol=libre\n");
    antenna.close();
    TForm1& w = open();
    QTest::mouseClick(w.B_Lancer, Qt::LeftButton);
    w.budgetAction->trigger();
    BudgetWindow* b = w.budgetWindow;
    ASSERT_NE(b, nullptr);
    QTRY_VERIFY_WITH_TIMEOUT(!b->busy(), 60000);
    ASSERT_GE(b->table->rowCount(), 4);
    b->resize(1, 1);
    QCoreApplication::processEvents();
    // The main window at the screen's left edge; a window frame is some 10 pixels wide.
    const int plotRight = w.Image1->mapTo(&w, QPoint(w.Image1->width(), 0)).x() + 10;
    EXPECT_LE(b->width() + 10, 1366 - plotRight) << "the budget window hides the plot";
    const int row = b->table->rowHeight(0);
    EXPECT_GE(b->table->viewport()->height(), 4 * row) << "fewer than four rows";
    expectCaptionsFit(b);
    b->close();
}
