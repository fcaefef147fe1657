// SPDX-License-Identifier: GPL-3.0-or-later
// The main window's life: construction, the wiring of every control to its
// handler through the guard, first activation and the key preview.

#include "tform1.h"

#include "budget/budget_window.h"
#include "commonmodewindow/common_mode_window.h"
#include "finder/finder_window.h"
#include "help/tform3.h"
#include "impedance/impedance_window.h"
#include "measure/measure_window.h"
#include "notuner/notuner_window.h"
#include "pathswindow/paths_window.h"
#include "plot/plot_image.h"
#include "radiation/radiation_window.h"
#include "stationwindow/station_window.h"
#include "toolkit/guard.h"
#include "toolkit/widgets.h"
#include "tunerwindow/tuner_window.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDesktopServices>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QUrl>

TForm1::TForm1(MessageBoxes& b, QWidget* parent)
    : QMainWindow(parent)
    , boxes(b)
{
    terminateApplication = [] { QMetaObject::invokeMethod(qApp, &QCoreApplication::quit, Qt::QueuedConnection); };
    openDocument = [](const QUrl& document) { QDesktopServices::openUrl(document); };
    userGuide = userGuidePath;
    buildLayout();
    wireEvents();
    Form3 = new TForm3(this);
    prepareWindow(Form3, guide::Principle, true);
    qApp->installEventFilter(this);
}

TForm1::~TForm1()
{
    qApp->removeEventFilter(this);
    // The windows of the Outils menu are windows of their own, not children.
    for (const auto& [window, action] : toolWindows())
        delete window;
}

QList<std::pair<QWidget*, QAction*>> TForm1::toolWindows() const
{
    QList<std::pair<QWidget*, QAction*>> list;
    for (const auto& tool : std::initializer_list<std::pair<QWidget*, QAction*>> { { stationWindow, stationAction },
             { impedanceWindow, impedancesAction }, { radiationWindow, radiationAction },
             { measureWindow, measureAction }, { tunerWindow, tunerAction }, { noTunerWindow, noTunerAction },
             { budgetWindow, budgetAction }, { commonModeWindow, commonModeAction }, { pathsWindow, pathsAction },
             { finderWindow, LongueursLigne } })
        if (tool.first)
            list << tool;
    return list;
}

void TForm1::closeEvent(QCloseEvent* e)
{
    // Closing the main window ends the program, whatever else is open. The
    // tool windows close first: they write what they still hold into the
    // settings files, which the project holds too.
    QList<QAction*> shown;
    for (const auto& [window, action] : toolWindows()) {
        if (window->isVisible()) {
            shown << action;
            window->close();
        }
    }
    bool leave = true;
    guarded([&] { leave = projectMayClose(); });
    if (!leave) {
        // Staying: the windows that were open come back as their commands show them.
        e->ignore();
        for (QAction* a : shown)
            a->trigger();
        raise();
        activateWindow();
        return;
    }
    QMainWindow::closeEvent(e);
}

void TForm1::guarded(const std::function<void()>& handler) { runGuarded(boxes, handler); }

void TForm1::wireEvents()
{
    auto on = [this](auto* sender, auto signal, auto handler) {
        connect(sender, signal, this, [this, handler](auto&&...) { guarded(handler); });
    };
    for (QLineEdit* e : { LongDip, LongEch, CoefDip })
        on(e, &QLineEdit::textChanged, [this] { LongDipChange(sender()); });
    on(CbCoefEch, &QComboBox::editTextChanged, [this] { LongDipChange(CbCoefEch); });
    // Only what the user types or picks: a program write of the box (a
    // project, a fitted line, the type's own factor) is no choice of line.
    on(CbCoefEch->lineEdit(), &QLineEdit::textEdited, [this] { lineFactorTyped(); });
    on(CbCoefEch, &QComboBox::textActivated, [this] { lineFactorTyped(); });
    on(B_Lancer, &QPushButton::clicked, [this] { B_LancerClick(B_Lancer); });
    for (QRadioButton* r : { ChSerie_bas, ChSerie_moy, ChPara })
        on(r, &QRadioButton::clicked, [this, r] { B_LancerClick(r); });
    for (int k = 1; k <= BandCount; ++k) {
        QCheckBox* c = bandBoxes[k];
        on(c, &QCheckBox::clicked, [this, c] { BandeClic(c); });
    }
    on(ClicAB, &QPushButton::clicked, [this] { ClicABClick(ClicAB); });
    on(ClicBC, &QPushButton::clicked, [this] { ClicBCClick(ClicBC); });
    on(ClicBbouge, &QPushButton::clicked, [this] { ClicBbougeClick(ClicBbouge); });
    connect(Image1, &PlotImage::mouseMoved, this,
        [this](int x, int y, Qt::KeyboardModifiers shift) { guarded([&] { Image1MouseMove(Image1, shift, x, y); }); });
    connect(Image1, &PlotImage::mouseReleased, this,
        [this](Qt::MouseButton button, int x, int y, Qt::KeyboardModifiers shift) {
            guarded([&] { Image1MouseUp(Image1, button, shift, x, y); });
        });
    on(LobesRayon, &QPushButton::clicked, [this] { LobesRayonClick(LobesRayon); });
    on(LimiteBasse, &QLineEdit::textChanged, [this] { LimiteBasChange(LimiteBasse); });
    on(LimitMoyenne, &QLineEdit::textChanged, [this] { LimitMoyenneChange(LimitMoyenne); });
    on(LimiteHaute, &QLineEdit::textChanged, [this] { LimiteHautChange(LimiteHaute); });
    for (ClickEdit* e : { LimiteBasse, LimitMoyenne, LimiteHaute })
        on(e, &ClickEdit::clicked, [this, e] { LimiteSelect(e); });
    on(B_Aide, &QPushButton::clicked, [this] { B_AideClick(B_Aide); });
    on(FrqBande, &QAction::triggered, [this] { FrqBandeClick(FrqBande); });
    on(A_Propos, &QAction::triggered, [this] { A_ProposClick(A_Propos); });
    on(LongueursLigne, &QAction::triggered, [this] { LongueursLigneClick(LongueursLigne); });
    on(impedancesAction, &QAction::triggered, [this] { impedancesClick(impedancesAction); });
    on(radiationAction, &QAction::triggered, [this] { radiationClick(radiationAction); });
    on(measureAction, &QAction::triggered, [this] { measureClick(measureAction); });
    on(tunerAction, &QAction::triggered, [this] { tunerClick(tunerAction); });
    on(noTunerAction, &QAction::triggered, [this] { noTunerClick(noTunerAction); });
    on(budgetAction, &QAction::triggered, [this] { budgetClick(budgetAction); });
    on(pathsAction, &QAction::triggered, [this] { pathsClick(pathsAction); });
    on(commonModeAction, &QAction::triggered, [this] { commonModeClick(commonModeAction); });
    on(stationAction, &QAction::triggered, [this] { stationClick(stationAction); });
    on(openProjectAction, &QAction::triggered, [this] { openProjectClick(openProjectAction); });
    on(saveProjectAction, &QAction::triggered, [this] { saveProjectClick(saveProjectAction); });
    connect(recentProjectsMenu, &QMenu::aboutToShow, this, [this] { showRecentProjects(); });
    setAcceptDrops(true);
    on(saveImageAction, &QAction::triggered, [this] { saveImageClick(saveImageAction); });
    on(copyImageAction, &QAction::triggered, [this] { copyImageClick(copyImageAction); });
    on(printImageAction, &QAction::triggered, [this] { printImageClick(printImageAction); });
    // The same three on the picture itself.
    for (QWidget* picture : { static_cast<QWidget*>(Image1), static_cast<QWidget*>(ImageAntenne) }) {
        picture->setContextMenuPolicy(Qt::ActionsContextMenu);
        picture->addActions({ saveImageAction, copyImageAction, printImageAction });
    }
    for (int k = 1; k <= BandCount; ++k) {
        pictureBoxes[k]->setContextMenuPolicy(Qt::ActionsContextMenu);
        pictureBoxes[k]->addActions({ saveImageAction, copyImageAction, printImageAction });
    }

    // What the impedance window follows. Queued, so that it reads the state
    // after the handler that changed it.
    auto follow = [this](auto* sender, auto signal) {
        connect(sender, signal, this, &TForm1::inputsChanged, Qt::QueuedConnection);
    };
    for (QLineEdit* e : std::initializer_list<QLineEdit*> {
             LongDip, LongEch, CoefDip, DipPhysique, EchPhysique, LimiteBasse, LimitMoyenne })
        follow(e, &QLineEdit::textChanged);
    follow(CbCoefEch, &QComboBox::editTextChanged);
    for (QRadioButton* r : { ChSerie_bas, ChSerie_moy, ChPara })
        follow(r, &QRadioButton::toggled);
    for (int k = 1; k <= BandCount; ++k)
        follow(bandBoxes[k], &QCheckBox::clicked);
    follow(FrqBande, &QAction::triggered);
    // A mode that moves B starts the impedances of the neighbouring branch lengths.
    follow(ClicAB, &QPushButton::clicked);
    follow(ClicBbouge, &QPushButton::clicked);
    connect(B_Fermer, &QPushButton::clicked, this, &QWidget::close);
}

bool TForm1::event(QEvent* e)
{
    if (e->type() == QEvent::WindowActivate)
        firstActivation();
    return QMainWindow::event(e);
}

void TForm1::showEvent(QShowEvent* e)
{
    QMainWindow::showEvent(e);
    // A desktop without a window manager may never activate the window; the
    // defaults and the band file must still be in place before the user acts.
    QMetaObject::invokeMethod(
        this, [this] { firstActivation(); }, Qt::QueuedConnection);
}

void TForm1::firstActivation()
{
    // Later activations (after a message box, a modal window or a return from
    // another application) change nothing: the band flags keep matching the
    // check marks and an adjustment mode survives.
    if (activated)
        return;
    activated = true;
    guarded([this] { FormActivate(this); });
}

bool TForm1::eventFilter(QObject* watched, QEvent* e)
{
    // Key preview: the window sees every key pressed in any of its controls,
    // once, when the key reaches the control that has the focus.
    if (e->type() == QEvent::KeyPress && watched->isWidgetType() && static_cast<QWidget*>(watched)->window() == this) {
        QWidget* target = QApplication::focusWidget();
        if (watched == (target ? target : this)) {
            auto* k = static_cast<QKeyEvent*>(e);
            quint16 key = k->key() == Qt::Key_F1 ? KeyF1 : quint16(k->key() & 0xFFFF);
            guarded([&] { FormKeyDown(this, key, k->modifiers()); });
        }
    }
    return QMainWindow::eventFilter(watched, e);
}
