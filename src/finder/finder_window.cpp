// SPDX-License-Identifier: GPL-3.0-or-later
// The finder's window: its controls and their wiring.
#include "finder_window.h"
#include "toolkit/language.h"

#include "core/colours.h"
#include "stationwindow/station_header.h"
#include "toolkit/guard.h"
#include "toolkit/widgets.h"

#include <QCheckBox>
#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

// Builds the finder's window and connects its controls to the search. A change to a control runs
// search(), whose result is held in found and shown by both the list and the picture. The current
// row of the list is the single source of the selection: it drives the apply button, the mark on
// the picture and the remembered choice. Changes in the main window or station arrive through
// inputsChanged and stationChanged, which call follow() before searching. NEC-2 is started from a
// delayed timer and cancelled when the window is destroyed.
FinderWindow::FinderWindow(
    QWidget* owner, MessageBoxes& b, std::function<ImpedanceSetup()> ctx, std::function<void(qint32)> onApply)
    : QDialog(owner)
    , boxes(b)
    , context(std::move(ctx))
    , apply(std::move(onApply))
{
    // Fetched before the layout because toolWindowLayout needs the inputs; follow() runs at the
    // end, once the widgets exist.
    setup = context();
    QVBoxLayout* layout = toolWindowLayout(
        this, "finderWindow", Quor::tr("Longueurs de ligne conseillées"), stationHeader, setup.inputs);
    // Kept until messageLabel is created further down, which takes it as its first text.
    QString notice;
    input.edges = loadBandEdges(QString::fromLatin1(BandEdgesFileName), notice);

    antennaLabel = new QLabel(this);
    antennaLabel->setObjectName(QStringLiteral("antennaLabel"));
    antennaLabel->setWordWrap(true);
    layout->addWidget(antennaLabel);

    auto* model = new QHBoxLayout;
    model->addWidget(new QLabel(Quor::tr("Modèle :"), this));
    modelBox = new QComboBox(this);
    modelBox->setObjectName(QStringLiteral("modelBox"));
    // The order of the entries matters: showLoss below recognises the tuner model by index 2, the
    // third one added.
    modelBox->addItem(Quor::tr("tracé idéal"));
    modelBox->addItem(Quor::tr("antenne réelle (NEC-2)"));
    modelBox->addItem(Quor::tr("antenne réelle et votre boîte d'accord"));
    modelBox->setToolTip(Quor::tr("Le tracé idéal suit le tracé des zones ; l'antenne réelle utilise les "
                                  "impédances calculées par NEC-2 et les réglages de la fenêtre des impédances ; "
                                  "avec votre boîte, une longueur convient quand la boîte de la fenêtre « Boîte "
                                  "d'accord » l'accorde avec des pertes totales d'au plus la limite"));
    model->addWidget(modelBox);
    maxLossEdit = new QLineEdit(QStringLiteral("1"), this);
    maxLossEdit->setObjectName(QStringLiteral("maxLossEdit"));
    maxLossEdit->setFixedWidth(50);
    maxLossEdit->setAlignment(Qt::AlignRight);
    maxLossEdit->setToolTip(Quor::tr("Pertes totales admises, boîte et ligne, en dB"));
    auto* maxLossLabel = new QLabel(Quor::tr("pertes max (dB) :"), this);
    model->addWidget(maxLossLabel);
    model->addWidget(maxLossEdit);
    auto showLoss = [this, maxLossLabel] {
        maxLossEdit->setVisible(modelBox->currentIndex() == 2);
        maxLossLabel->setVisible(modelBox->currentIndex() == 2);
    };
    // The signal fires only on a change of index, so the first state has to be set by hand. This
    // connection is also made before the one that searches, so the field is shown or hidden first.
    showLoss();
    connect(modelBox, &QComboBox::currentIndexChanged, this, showLoss);
    wholeBandBox = new QCheckBox(Quor::tr("sur toute la bande"), this);
    wholeBandBox->setObjectName(QStringLiteral("wholeBandBox"));
    wholeBandBox->setToolTip(Quor::tr("Une longueur ne convient à une bande que si elle convient à toutes ses "
                                      "fréquences : les deux bords, la référence et des points entre eux"));
    model->addWidget(wholeBandBox);
    model->addStretch();
    layout->addLayout(model);

    auto* range = new QHBoxLayout;
    range->addWidget(new QLabel(Quor::tr("Longueur physique de la ligne de"), this));
    auto lengthEdit = [&](const char* name, qint32 value) {
        auto* e = new QLineEdit(QString::number(value), this);
        e->setObjectName(QString::fromLatin1(name));
        e->setFixedWidth(70);
        e->setAlignment(Qt::AlignRight);
        return e;
    };
    fromEdit = lengthEdit("fromEdit", input.from);
    range->addWidget(fromEdit);
    range->addWidget(new QLabel(Quor::tr("à"), this));
    toEdit = lengthEdit("toEdit", input.to);
    range->addWidget(toEdit);
    range->addWidget(new QLabel(QStringLiteral("cm"), this));
    range->addStretch();
    layout->addLayout(range);

    messageLabel = new QLabel(notice, this);
    messageLabel->setObjectName(QStringLiteral("messageLabel"));
    messageLabel->setWordWrap(true);
    setTextColour(messageLabel, colours::clMaroon);
    layout->addWidget(messageLabel);

    modelNote = new QLabel(this);
    modelNote->setObjectName(QStringLiteral("modelNote"));
    modelNote->setWordWrap(true);
    layout->addWidget(modelNote);

    lengthList = new QListWidget(this);
    lengthList->setObjectName(QStringLiteral("lengthList"));
    layout->addWidget(lengthList, 1);

    pictureView = new FinderPictureView(this);
    pictureView->setObjectName(QStringLiteral("pictureView"));
    // The picture holds pointers to members of this window, not copies. New results must therefore
    // be written into the same input and found objects, and the view repainted.
    pictureView->picture.Val_Freq = &input.Val_Freq;
    pictureView->picture.result = &found;
    layout->addWidget(pictureView, 1);

    status = addStatusRow(this, layout, Quor::tr("Appliquer"), "applyButton");
    statusLabel = status.status;
    cancelButton = status.cancel;
    applyButton = status.action;
    applyButton->setToolTip(Quor::tr("Met le milieu de l'intervalle choisi dans la longueur du feeder"));
    closeButton = status.close;
    resize(640, 560);

    // Every signal goes through the guard, as the main window's do.
    auto on = [this](auto* sender, auto signal, auto handler) {
        // The generic lambda swallows whatever arguments the signal carries, so handlers take none
        // and read the state from the widgets instead.
        connect(sender, signal, this, [this, handler](auto&&...) { runGuarded(boxes, handler); });
    };
    on(fromEdit, &QLineEdit::textChanged, [this] { search(); });
    on(toEdit, &QLineEdit::textChanged, [this] { search(); });
    on(modelBox, &QComboBox::currentIndexChanged, [this] { search(); });
    on(wholeBandBox, &QCheckBox::toggled, [this] { search(); });
    on(maxLossEdit, &QLineEdit::textChanged, [this] { search(); });
    // The row is -1 when nothing is selected, and is checked against the picture's list too: with
    // two entries, row 2 disables the button and sets selected to -1. chosen is left alone in that
    // case, so emptying the list does not forget the interval to select again.
    on(lengthList, &QListWidget::currentRowChanged, [this] {
        const int row = lengthList->currentRow();
        const auto& listed = pictureView->picture.listed;
        applyButton->setEnabled(row >= 0 && row < int(listed.size()));
        pictureView->picture.selected = applyButton->isEnabled() ? row : -1;
        if (applyButton->isEnabled())
            chosen = { listed[size_t(row)].from, listed[size_t(row)].to };
        pictureView->update();
    });
    // Connected without the helper because this handler needs the signal's index. It only moves
    // the list's row; the row handler above then updates the button and the picture, so clicks and
    // list selection share one path.
    connect(pictureView, &FinderPictureView::intervalClicked, this,
        [this](int index) { runGuarded(boxes, [this, index] { lengthList->setCurrentRow(index); }); });
    on(applyButton, &QPushButton::clicked, [this] { applySelected(); });
    // Clearing the key drops the record of what the impedances belong to. No search follows, since
    // that could ask for the run just cancelled.
    on(cancelButton, &QPushButton::clicked, [this] {
        cancelEngine();
        feedsKey.clear();
        status.showError(Quor::tr("Calcul NEC-2 annulé : changez un réglage pour le relancer."));
    });
    on(closeButton, &QPushButton::clicked, [this] { close(); });
    // Unlike cancelling, this searches at once; with the key cleared, unchanged settings no longer
    // match an earlier run.
    on(status.retry, &QPushButton::clicked, [this] {
        feedsKey.clear();
        search();
    });
    // Starting a running timer begins its countdown again, so a burst of changes leads to one run:
    // starts at 0, 100 and 250 ms fire once, at about 550 ms.
    engineDelay.setSingleShot(true);
    engineDelay.setInterval(300);
    on(&engineDelay, &QTimer::timeout, [this] { startEngine(); });
    // The first fill goes through the guard like the handlers, so an error in it is reported
    // through boxes. The search runs whatever follow() returns, because the list is still empty.
    runGuarded(boxes, [this] {
        follow();
        search();
    });
}

// The destructor's body runs before the members are destroyed, so the job and timer still exist
// when the engine is cancelled.
FinderWindow::~FinderWindow() { cancelEngine(); }

void FinderWindow::inputsChanged()
{
    if (follow())
        search();
}

void FinderWindow::stationChanged()
{
    // The return value is ignored on purpose: here a search always runs, but input must be brought
    // up to date first.
    follow();
    search();
}

void FinderWindow::applySelected()
{
    // The row is checked again here, so the function does not depend on the button's state. What
    // is passed on is the interval's middle in whole centimetres, rounded down: 1200 to 1251 gives
    // 1225.
    const int row = lengthList->currentRow();
    const auto& listed = pictureView->picture.listed;
    if (row < 0 || row >= int(listed.size()))
        return;
    // The window stays open, its mark on the length applied.
    apply(listed[size_t(row)].middle);
}
