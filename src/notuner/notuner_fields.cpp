// SPDX-License-Identifier: GPL-3.0-or-later
// The no-tuner window's fields: built, shown, read and edited.
#include "core/colours.h"
#include "nec/antenna_settings.h"
#include "nec/deck.h"
#include "notuner/swr_chart.h"
#include "notuner_window.h"
#include "plot/curves.h"
#include "station/feeders.h"
#include "station/station_settings.h"
#include "toolkit/checked.h"
#include "toolkit/guard.h"
#include "toolkit/language.h"
#include "toolkit/message_boxes.h"
#include "toolkit/number_text.h"
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QProgressBar>
#include <QPushButton>
#include <QSaveFile>
#include <QTableWidget>
#include <QVBoxLayout>
#include <cmath>
#include <memory>

namespace {

// Builds the no-tuner window's controls and moves values between them and NoTunerSettings. The two
// build functions create the widgets and route each edit through runGuarded to the window's
// handlers; showSettings fills the fields, and readChain and readOptimiser parse and check them,
// giving an error text instead of throwing a QuorError. The line and the coax are not typed here:
// stationFeed takes them from the saved antenna and station settings each time readChain runs. The
// widgets must be built before anything is shown or read.
QString num(double v) { return numberText(v); }

// A whole number of centimetres typed in a field.
bool fieldCentimetres(const QLineEdit* e, qint32& out)
{
    qint32 v = 0;
    if (!tryStrToInt(e->text().trimmed(), v))
        return false;
    // out is written only after a successful parse, so a bad entry leaves the caller's earlier
    // value in place.
    out = v;
    return true;
}

} // namespace

// Copies the saved line and coax into s. The ladder line comes from the station's preset when its
// key is known, otherwise from the antenna settings. The files are loaded on each call, so later
// changes to them are picked up at the next call.
void stationFeed(NoTunerSettings& s)
{
    QString notice;
    const AntennaSettings a = loadAntennaSettings(QString::fromLatin1(AntennaSettingsFileName), notice);
    const ChainChoice station = loadStationSettings(QString::fromLatin1(StationSettingsFileName), notice);
    // The 0.9 and the 1 m only complete the Line: just Z0 and the loss are copied to s below.
    Line ladder { a.z0, 0.9, 1, a.lossDb100m };
    if (const LadderPreset* p = ladderPreset(station.ladder))
        ladder = withLadder(ladder, *p);
    s.sectionZ0 = ladder.z0;
    s.sectionLossDb100m = ladder.lossDb100m;
    s.coaxKey = station.coax;
    // Starting from the current coax and assigning only on success keeps the previous Z0, velocity
    // factor and loss when the station's key is unknown.
    Line coax = s.coax;
    if (coaxOfKey(station.coax, coax))
        s.coax = coax;
    bool ok = false;
    const double metres = station.coaxM.toDouble(&ok);
    // Text that is not a number becomes 0 m, which the feed chain takes as the transceiver sitting
    // at the junction.
    s.coax.lengthM = ok ? metres : 0;
}

QString stationFeedWords(const NoTunerSettings& s)
{
    QString coax = Quor::tr("pas de coaxial");
    if (s.coax.lengthM > 0) {
        // The preset's label is used when the key has one; otherwise the coax is named by its Z0,
        // such as "50 Ω".
        const CoaxPreset* p = coaxPreset(s.coaxKey);
        coax = Quor::tr("coaxial %1 de %2 m")
                   .arg(p ? Quor::tr(p->label) : Quor::tr("%1 Ω").arg(numberText(s.coax.z0)),
                       numberText(s.coax.lengthM));
    }
    return Quor::tr("Section : la ligne de la station, %1 Ω, %2 dB/100 m ; %3.")
        .arg(numberText(s.sectionZ0), numberText(s.sectionLossDb100m), coax);
}

QWidget* NoTunerWindow::buildChain()
{
    auto* group = new QGroupBox(Quor::tr("Section et coaxial"), this);
    group->setObjectName(QStringLiteral("chainGroup"));
    auto* form = new QFormLayout(group);
    // This helper captures the locals by reference because it runs only inside this function. The
    // slot it connects outlives them and so captures this alone.
    auto edit = [&](const char* name, const QString& label, const QString& hint) {
        QLineEdit* e = addFormField(form, name, label, hint);
        // textEdited fires for the user's typing but not for setText, so filling the field from
        // the program does not call fieldsEdited.
        connect(e, &QLineEdit::textEdited, this, [this] { runGuarded(boxes, [this] { fieldsEdited(); }); });
        return e;
    };
    sectionLabel = new QLabel(group);
    sectionLabel->setObjectName(QStringLiteral("sectionLabel"));
    sectionLabel->setToolTip(Quor::tr("La ligne de la fenêtre principale sert de section : sa longueur et son "
                                      "coefficient de vélocité"));
    form->addRow(sectionLabel);
    stationChainLabel = new QLabel(group);
    stationChainLabel->setObjectName(QStringLiteral("stationChainLabel"));
    stationChainLabel->setWordWrap(true);
    stationChainLabel->setToolTip(Quor::tr("La ligne bifilaire et le coaxial sont ceux de « Ma station »"));
    form->addRow(stationChainLabel);
    chokeBox = new QCheckBox(Quor::tr("Self de choc 1:1 à la jonction"), group);
    chokeBox->setObjectName(QStringLiteral("chokeBox"));
    chokeBox->setToolTip(Quor::tr("Le calcul suppose qu'aucun courant ne circule sur la gaine du coaxial : "
                                  "c'est ce que fait la self de choc ; sans elle, le ROS réel peut différer."));
    form->addRow(chokeBox);
    targetEdit = edit("targetEdit", Quor::tr("ROS visé :"),
        Quor::tr("Une bande convient sans boîte si le ROS reste au plus à cette valeur sur toute la bande"));
    wholeBandBox = new QCheckBox(Quor::tr("Sur toute la bande"), group);
    wholeBandBox->setObjectName(QStringLiteral("wholeBandBox"));
    wholeBandBox->setToolTip(
        Quor::tr("Le ROS entre les bords de chaque bande, pas seulement aux bords et à la référence"));
    form->addRow(wholeBandBox);
    noticeLabel = new QLabel(group);
    noticeLabel->setObjectName(QStringLiteral("noticeLabel"));
    noticeLabel->setWordWrap(true);
    setTextColour(noticeLabel, colours::clMaroon);
    form->addRow(noticeLabel);
    group->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Preferred);
    group->setMinimumWidth(360);
    auto edited = [this] { runGuarded(boxes, [this] { fieldsEdited(); }); };
    // Unlike textEdited, toggled also fires when setChecked changes the state, so showSettings can
    // trigger fieldsEdited through these two boxes. They are connected last, once every widget of
    // the group exists.
    connect(chokeBox, &QCheckBox::toggled, this, edited);
    connect(wholeBandBox, &QCheckBox::toggled, this, edited);
    return group;
}

QWidget* NoTunerWindow::buildOptimiser()
{
    auto* group = new QGroupBox(Quor::tr("Optimiseur : branche et section qui couvrent le plus de bandes"), this);
    group->setObjectName(QStringLiteral("optimiserGroup"));
    auto* layout = new QVBoxLayout(group);
    auto* row = new QHBoxLayout;
    // Adds a caption and a narrow field to the row and returns the field. Calls must follow the
    // order on screen, since each one appends to the right of what is already there.
    auto edit = [&](const char* name, const QString& label, const QString& hint) {
        auto* caption = new QLabel(label, group);
        row->addWidget(caption);
        auto* e = new QLineEdit(group);
        e->setObjectName(QString::fromLatin1(name));
        e->setToolTip(hint);
        e->setMaximumWidth(80);
        caption->setBuddy(e);
        row->addWidget(e);
        // These fields report to optimiserFieldsEdited, apart from the chain's fields: they change
        // what a search would try, not the chain itself.
        connect(e, &QLineEdit::textEdited, this, [this] { runGuarded(boxes, [this] { optimiserFieldsEdited(); }); });
        return e;
    };
    branchFromEdit = edit("branchFromEdit", Quor::tr("Branche de"), Quor::tr("Branche la plus courte essayée, en cm"));
    branchToEdit = edit("branchToEdit", Quor::tr("à"), Quor::tr("Branche la plus longue essayée, en cm"));
    row->addWidget(new QLabel(Quor::tr("cm ;"), group));
    sectionFromEdit
        = edit("sectionFromEdit", Quor::tr("section de"), Quor::tr("Section la plus courte essayée, en cm"));
    sectionToEdit = edit("sectionToEdit", Quor::tr("à"), Quor::tr("Section la plus longue essayée, en cm"));
    row->addWidget(new QLabel(Quor::tr("cm ;"), group));
    z0ListEdit = edit("z0ListEdit", Quor::tr("Z0 essayés (Ω)"), Quor::tr("Par exemple 300, 450, 600"));
    // Widens the limit of 80 pixels set by the helper, since this field holds a list and not one
    // number.
    z0ListEdit->setMaximumWidth(120);
    row->addStretch(1);
    optimiseButton = new QPushButton(Quor::tr("Optimiser"), group);
    optimiseButton->setObjectName(QStringLiteral("optimiseButton"));
    optimiseButton->setToolTip(Quor::tr("Sur toute la largeur des bandes cochées dans la fenêtre principale"));
    row->addWidget(optimiseButton);
    optimiserProgress = new QProgressBar(group);
    optimiserProgress->setObjectName(QStringLiteral("optimiserProgress"));
    optimiserProgress->setMaximumWidth(160);
    // The bar and the stop button start hidden, as they matter only during a run; the stop handler
    // below hides them again.
    optimiserProgress->hide();
    row->addWidget(optimiserProgress);
    stopButton = new QPushButton(Quor::tr("Arrêter"), group);
    stopButton->setObjectName(QStringLiteral("stopButton"));
    stopButton->hide();
    row->addWidget(stopButton);
    layout->addLayout(row);

    optimiserLabel = new QLabel(group);
    optimiserLabel->setObjectName(QStringLiteral("optimiserLabel"));
    optimiserLabel->setWordWrap(true);
    layout->addWidget(optimiserLabel);
    // Six columns, matching the six header labels set below. Rows are added when there are designs
    // to show.
    designTable = new QTableWidget(0, 6, group);
    designTable->setObjectName(QStringLiteral("designTable"));
    designTable->setHorizontalHeaderLabels({ Quor::tr("Branche (cm)"), Quor::tr("Section (cm)"), Quor::tr("Z0 (Ω)"),
        Quor::tr("Bandes"), Quor::tr("ROS pire"), Quor::tr("ROS par bande") });
    designTable->verticalHeader()->hide();
    // The SWR of eight bands is long: the column takes its text's width and the
    // table scrolls sideways when the window is narrow.
    designTable->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    designTable->setSelectionBehavior(QAbstractItemView::SelectRows);
    designTable->setSelectionMode(QAbstractItemView::SingleSelection);
    designTable->setEditTriggers(QAbstractItemView::NoEditTriggers);
    designTable->verticalHeader()->setDefaultSectionSize(designTable->fontMetrics().height() + 8);
    designTable->setToolTip(
        Quor::tr("Un double clic (ou « Appliquer ») met la branche et la section dans la fenêtre principale"));
    layout->addWidget(designTable, 1);
    auto* bottom = new QHBoxLayout;
    bottom->addStretch(1);
    applyButton = new QPushButton(Quor::tr("Appliquer"), group);
    applyButton->setObjectName(QStringLiteral("applyButton"));
    // Disabled at first because the table is still empty and there is no design to apply.
    applyButton->setEnabled(false);
    bottom->addWidget(applyButton);
    layout->addLayout(bottom);

    connect(optimiseButton, &QPushButton::clicked, this, [this] { runGuarded(boxes, [this] { startOptimiser(); }); });
    // Progress is read from shared counters five times a second, so the search need not send a
    // signal for each step.
    progressTimer.setInterval(200);
    connect(&progressTimer, &QTimer::timeout, this, [this] {
        // The counters may not exist yet, and total may still be 0. A QProgressBar with the range
        // 0 to 0 shows a busy animation instead of a proportion, so the bar is left alone until
        // the total is known.
        if (optimiserCounts && optimiserCounts->total > 0) {
            optimiserProgress->setRange(0, optimiserCounts->total);
            optimiserProgress->setValue(optimiserCounts->done);
        }
    });
    connect(stopButton, &QPushButton::clicked, this, [this] {
        // The cancellation is requested first, then the controls go back to their idle state here,
        // without relying on a final result to do it. The timer must stop too, or it would go on
        // updating a hidden bar.
        optimiser.cancel();
        progressTimer.stop();
        optimiserProgress->hide();
        stopButton->hide();
        optimiseButton->setEnabled(true);
        optimiserLabel->setText(Quor::tr("Optimisation arrêtée."));
    });
    // A click selects a design; "Appliquer" or a double click applies it.
    connect(designTable, &QTableWidget::cellDoubleClicked, this,
        [this](int r, int) { runGuarded(boxes, [this, r] { applyDesign(r); }); });
    connect(applyButton, &QPushButton::clicked, this,
        [this] { runGuarded(boxes, [this] { applyDesign(designTable->currentRow()); }); });
    return group;
}

void NoTunerWindow::showSettings(const NoTunerSettings& s)
{
    // loading stays true while the widgets are filled, marking the signals that setChecked emits
    // as coming from the program and not the user. It must be cleared at the end, or real edits
    // would look like loading.
    loading = true;
    chokeBox->setChecked(s.choke);
    targetEdit->setText(num(s.targetSwr));
    wholeBandBox->setChecked(s.wholeBand);
    branchFromEdit->setText(QString::number(s.branchFromCm));
    branchToEdit->setText(QString::number(s.branchToCm));
    sectionFromEdit->setText(QString::number(s.sectionFromCm));
    sectionToEdit->setText(QString::number(s.sectionToCm));
    // Spaces are added for reading only: "300,450,600" is shown as "300, 450, 600".
    z0ListEdit->setText(z0ListText(s.sectionZ0s).replace(QLatin1Char(','), QStringLiteral(", ")));
    loading = false;
}

// Fills s from the chain's fields and the saved station, then has checkFeedChain test the ranges.
// s is changed along the way, so after a false return it may hold a mix of old and new values;
// error then holds the text to show.
bool NoTunerWindow::readChain(NoTunerSettings& s, QString& error) const
{
    // Each entry ties a field to its setting and to the name used in the error. Another number
    // needs only another line here.
    const struct {
        QLineEdit* edit;
        double* value;
        const char* name;
    } fields[] = {
        { targetEdit, &s.targetSwr, QT_TRANSLATE_NOOP("Quor", "ROS visé") },
    };
    for (const auto& f : fields) {
        if (!fieldNumber(f.edit, *f.value)) {
            error = typedNumberError(Quor::tr(f.name), f.edit->text());
            return false;
        }
    }
    s.choke = chokeBox->isChecked();
    s.wholeBand = wholeBandBox->isChecked();
    // Must come before the check below, which tests the section and coax values that this call
    // puts in s.
    stationFeed(s);
    try {
        FeedChain c;
        c.section = { s.sectionZ0, 0.9, 1, s.sectionLossDb100m };
        c.coax = s.coax;
        c.targetSwr = s.targetSwr;
        checkFeedChain(c);
    } catch (const QuorError& e) {
        error = e.text;
        return false;
    }
    return true;
}

// Reads the four lengths, then the Z0 list, then checks them together; the first failure sets
// error and ends the reading. As in readChain, s may already be partly updated when this returns
// false.
bool NoTunerWindow::readOptimiser(NoTunerSettings& s, QString& error) const
{
    const struct {
        QLineEdit* edit;
        qint32* value;
        const char* name;
    } fields[] = {
        { branchFromEdit, &s.branchFromCm, QT_TRANSLATE_NOOP("Quor", "branche de") },
        { branchToEdit, &s.branchToCm, QT_TRANSLATE_NOOP("Quor", "branche à") },
        { sectionFromEdit, &s.sectionFromCm, QT_TRANSLATE_NOOP("Quor", "section de") },
        { sectionToEdit, &s.sectionToCm, QT_TRANSLATE_NOOP("Quor", "section à") },
    };
    for (const auto& f : fields) {
        // Whole centimetres are required, so an entry such as "12.5" is refused with the field's
        // name in the message.
        if (!fieldCentimetres(f.edit, *f.value)) {
            error = Quor::tr("Le champ « %1 » n'est pas un nombre entier de centimètres.").arg(Quor::tr(f.name));
            return false;
        }
    }
    if (!z0ListOfText(z0ListEdit->text(), s.sectionZ0s)) {
        error = Quor::tr("Z0 essayés : des valeurs de %1 à %2 Ω séparées par des virgules.")
                    .arg(numberText(MinZ0), numberText(MaxZ0));
        return false;
    }
    // A scratch input that carries only the ranges and the Z0 list; its other members keep their
    // defaults and are not meant for a search.
    OptimiserInput in;
    in.branchFromCm = s.branchFromCm;
    in.branchToCm = s.branchToCm;
    in.sectionFromCm = s.sectionFromCm;
    in.sectionToCm = s.sectionToCm;
    in.sectionZ0s = s.sectionZ0s;
    try {
        // The ranges alone here; the bands and the wire when it starts.
        checkOptimiserRanges(in);
    } catch (const QuorError& e) {
        // The exception becomes a message here, so callers have one way to learn of a bad field,
        // whether it failed to parse or was out of range.
        error = e.text;
        return false;
    }
    return true;
}
