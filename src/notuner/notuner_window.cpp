// SPDX-License-Identifier: GPL-3.0-or-later
#include "notuner_window.h"
#include "toolkit/language.h"

#include "core/colours.h"
#include "nec/antenna_settings.h"
#include "nec/deck.h"
#include "notuner/swr_chart.h"
#include "plot/curves.h"
#include "toolkit/checked.h"
#include "toolkit/guard.h"
#include "toolkit/message_boxes.h"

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

const QColor Good(0xD0, 0xF0, 0xD0), Fair(0xFF, 0xE8, 0xB0), Poor(0xFF, 0xD0, 0xD0);

QString num(double v) { return numberText(v); }

QColor swrColour(double swr, double target) { return swr <= target ? Good : swr <= BuiltInTunerSwr ? Fair : Poor; }

QTableWidgetItem* swrCell(double swr, double target)
{
    if (std::isnan(swr))
        return tableCell(QStringLiteral("—"), Qt::AlignCenter);
    auto* c = tableCell(swr > 99 ? QStringLiteral("> 99") : decimalText(swr, 2));
    c->setBackground(swrColour(swr, target));
    return c;
}

// A whole number of centimetres typed in a field.
bool fieldCentimetres(const QLineEdit* e, qint32& out)
{
    qint32 v = 0;
    if (!tryStrToInt(e->text().trimmed(), v))
        return false;
    out = v;
    return true;
}

} // namespace

NoTunerWindow::NoTunerWindow(QWidget* owner, MessageBoxes& b, std::function<ImpedanceSetup()> ctx,
    std::function<void(qint32, qint32)> applyDesignLengths)
    : QDialog(owner)
    , boxes(b)
    , context(std::move(ctx))
    , apply(std::move(applyDesignLengths))
{
    setObjectName(QStringLiteral("noTunerWindow"));
    setWindowTitle(Quor::tr("Doublet sans boîte d'accord"));
    setModal(false);
    setWindowColour(this, colours::clGradientInactiveCaption);

    auto* outer = new QVBoxLayout(this);
    // Taller than a laptop's screen at its fullest: the content scrolls, the status row stays.
    QVBoxLayout* layout = addScrolledContent(this, outer);
    auto* top = new QHBoxLayout;
    top->addWidget(buildChain());
    chart = new SwrChart(this);
    chart->setObjectName(QStringLiteral("swrChart"));
    top->addWidget(chart, 1);
    layout->addLayout(top, 3);

    table = new QTableWidget(0, 8, this);
    table->setObjectName(QStringLiteral("table"));
    table->setHorizontalHeaderLabels(
        { Quor::tr("Bande"), Quor::tr("ROS bas"), Quor::tr("ROS réf"), Quor::tr("ROS haut"), Quor::tr("ROS pire"),
            Quor::tr("à (kHz)"), Quor::tr("Pertes (dB)"), Quor::tr("Verdict") });
    table->horizontalHeaderItem(4)->setToolTip(Quor::tr("Le ROS le plus haut sur la bande"));
    table->horizontalHeaderItem(6)->setToolTip(Quor::tr("Pertes de la section et du coaxial, au pire de la bande"));
    table->verticalHeader()->hide();
    table->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    table->horizontalHeader()->setSectionResizeMode(7, QHeaderView::Stretch);
    table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    // Compact rows, and room for the eight bands whichever are shown: the
    // window fits a laptop's screen and does not jump.
    table->verticalHeader()->setDefaultSectionSize(table->fontMetrics().height() + 8);
    table->setFixedHeight(table->fontMetrics().height() + 10 + BandCount * table->verticalHeader()->defaultSectionSize()
        + 2 * table->frameWidth() + 2);
    layout->addWidget(table);
    layout->addWidget(buildOptimiser(), 2);

    status = addStatusRow(this, outer, Quor::tr("Exporter CSV…"), "exportButton");
    connect(status.retry, &QPushButton::clicked, this, [this] { runGuarded(boxes, [this] { inputsChanged(); }); });
    statusLabel = status.status;
    exportButton = status.action;
    closeButton = status.close;
    exportButton->setEnabled(false);
    resize(1240, 720);

    addChartActions(chart, boxes, [this](QPainter& p, const QRectF& area) { chart->paint(p, area); });

    debounce.setSingleShot(true);
    debounce.setInterval(150);
    saveTimer.setSingleShot(true);
    saveTimer.setInterval(250);
    auto guard = [this](const std::function<void()>& f) { runGuarded(boxes, f); };
    connect(&debounce, &QTimer::timeout, this, [this, guard] { guard([this] { startEngine(); }); });
    connect(&saveTimer, &QTimer::timeout, this, [this, guard] { guard([this] { saveSettings(); }); });
    connect(status.cancel, &QPushButton::clicked, this, [this, guard] {
        guard([this] { showError(Quor::tr("Calcul annulé : modifiez un réglage pour le relancer.")); });
    });
    connect(exportButton, &QPushButton::clicked, this, [this, guard] {
        guard([this] {
            const QString path = askSavePath(this, Quor::tr("Exporter le tableau"), QStringLiteral("sans-boite.csv"),
                { QStringLiteral("CSV (*.csv)") });
            if (!path.isEmpty())
                exportCsv(path);
        });
    });
    connect(closeButton, &QPushButton::clicked, this, &QDialog::close);

    QString notice;
    settings = loadNoTunerSettings(QString::fromLatin1(NoTunerSettingsFileName), notice);
    fileSettings = settings;
    noticeLabel->setText(notice);
    showSettings(settings);
    runGuarded(boxes, [this] {
        optimiserFieldsEdited();
        recompute();
    });
}

NoTunerWindow::~NoTunerWindow()
{
    cancelAll();
    if (saveTimer.isActive()) {
        try {
            saveNoTunerSettings(QString::fromLatin1(NoTunerSettingsFileName), settings);
        } catch (const QuorError&) {
            // Nowhere left to say it; the file keeps its earlier settings.
        }
    }
}

QWidget* NoTunerWindow::buildChain()
{
    auto* group = new QGroupBox(Quor::tr("Section et coaxial"), this);
    group->setObjectName(QStringLiteral("chainGroup"));
    auto* form = new QFormLayout(group);
    auto edit = [&](const char* name, const QString& label, const QString& hint) {
        auto* e = new QLineEdit(group);
        e->setObjectName(QString::fromLatin1(name));
        e->setToolTip(hint);
        e->setMaximumWidth(90);
        form->addRow(label, e);
        connect(e, &QLineEdit::textEdited, this, [this] { runGuarded(boxes, [this] { fieldsEdited(); }); });
        return e;
    };
    sectionLabel = new QLabel(group);
    sectionLabel->setObjectName(QStringLiteral("sectionLabel"));
    sectionLabel->setToolTip(Quor::tr("La ligne de la fenêtre principale sert de section : sa longueur et son "
                                      "coefficient de vélocité"));
    form->addRow(sectionLabel);
    sectionZ0Edit = edit("sectionZ0Edit", Quor::tr("Z0 de la section (Ω) :"),
        Quor::tr("Impédance caractéristique de la ligne bifilaire qui sert de section d'adaptation"));
    sectionLossEdit = edit("sectionLossEdit", Quor::tr("Pertes de la section (dB/100 m) :"),
        Quor::tr("Pertes de la ligne adaptée à 10 MHz, qui croissent comme la racine de la fréquence"));
    chokeBox = new QCheckBox(Quor::tr("Self de choc 1:1 à la jonction"), group);
    chokeBox->setObjectName(QStringLiteral("chokeBox"));
    chokeBox->setToolTip(Quor::tr("Le calcul suppose qu'aucun courant ne circule sur la gaine du coaxial : "
                                  "c'est ce que fait la self de choc ; sans elle, le ROS réel peut différer."));
    form->addRow(chokeBox);
    coaxBox = new QComboBox(group);
    coaxBox->setObjectName(QStringLiteral("coaxBox"));
    for (const CoaxPreset& p : coaxPresets())
        coaxBox->addItem(Quor::tr(p.label), QString::fromLatin1(p.key));
    coaxBox->addItem(Quor::tr("Autre coaxial"), QStringLiteral("perso"));
    form->addRow(Quor::tr("Coaxial :"), coaxBox);
    coaxZ0Box = new QComboBox(group);
    coaxZ0Box->setObjectName(QStringLiteral("coaxZ0Box"));
    coaxZ0Box->addItem(QStringLiteral("50 Ω"), 50.0);
    coaxZ0Box->addItem(QStringLiteral("75 Ω"), 75.0);
    form->addRow(Quor::tr("Z0 du coaxial :"), coaxZ0Box);
    coaxVfEdit
        = edit("coaxVfEdit", Quor::tr("Coefficient du coaxial :"), Quor::tr("Coefficient de vélocité du coaxial"));
    coaxLossEdit = edit("coaxLossEdit", Quor::tr("Pertes du coaxial (dB/100 m) :"),
        Quor::tr("Pertes du coaxial adapté à 10 MHz, qui croissent comme la racine de la fréquence"));
    coaxLengthEdit = edit("coaxLengthEdit", Quor::tr("Longueur du coaxial (m) :"),
        Quor::tr("0 : pas de coaxial, le ROS est celui de la jonction contre 50 Ω"));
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
    connect(chokeBox, &QCheckBox::toggled, this, edited);
    connect(wholeBandBox, &QCheckBox::toggled, this, edited);
    connect(coaxZ0Box, &QComboBox::currentIndexChanged, this, edited);
    connect(coaxBox, &QComboBox::currentIndexChanged, this, [this] { runGuarded(boxes, [this] { coaxChosen(); }); });
    return group;
}

QWidget* NoTunerWindow::buildOptimiser()
{
    auto* group = new QGroupBox(Quor::tr("Optimiseur : branche et section qui couvrent le plus de bandes"), this);
    group->setObjectName(QStringLiteral("optimiserGroup"));
    auto* layout = new QVBoxLayout(group);
    auto* row = new QHBoxLayout;
    auto edit = [&](const char* name, const QString& label, const QString& hint) {
        auto* caption = new QLabel(label, group);
        row->addWidget(caption);
        auto* e = new QLineEdit(group);
        e->setObjectName(QString::fromLatin1(name));
        e->setToolTip(hint);
        e->setMaximumWidth(80);
        caption->setBuddy(e);
        row->addWidget(e);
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
    z0ListEdit->setMaximumWidth(120);
    row->addStretch(1);
    optimiseButton = new QPushButton(Quor::tr("Optimiser"), group);
    optimiseButton->setObjectName(QStringLiteral("optimiseButton"));
    optimiseButton->setToolTip(Quor::tr("Sur toute la largeur des bandes cochées dans la fenêtre principale"));
    row->addWidget(optimiseButton);
    optimiserProgress = new QProgressBar(group);
    optimiserProgress->setObjectName(QStringLiteral("optimiserProgress"));
    optimiserProgress->setMaximumWidth(160);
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
    applyButton->setEnabled(false);
    bottom->addWidget(applyButton);
    layout->addLayout(bottom);

    connect(optimiseButton, &QPushButton::clicked, this, [this] { runGuarded(boxes, [this] { startOptimiser(); }); });
    progressTimer.setInterval(200);
    connect(&progressTimer, &QTimer::timeout, this, [this] {
        if (optimiserCounts && optimiserCounts->total > 0) {
            optimiserProgress->setRange(0, optimiserCounts->total);
            optimiserProgress->setValue(optimiserCounts->done);
        }
    });
    connect(stopButton, &QPushButton::clicked, this, [this] {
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
    loading = true;
    sectionZ0Edit->setText(num(s.sectionZ0));
    sectionLossEdit->setText(num(s.sectionLossDb100m));
    chokeBox->setChecked(s.choke);
    coaxBox->setCurrentIndex(std::max(0, coaxBox->findData(s.coaxKey)));
    coaxZ0Box->setCurrentIndex(s.coax.z0 == 75 ? 1 : 0);
    coaxVfEdit->setText(num(s.coax.vf));
    coaxLossEdit->setText(num(s.coax.lossDb100m));
    coaxLengthEdit->setText(num(s.coax.lengthM));
    targetEdit->setText(num(s.targetSwr));
    wholeBandBox->setChecked(s.wholeBand);
    branchFromEdit->setText(QString::number(s.branchFromCm));
    branchToEdit->setText(QString::number(s.branchToCm));
    sectionFromEdit->setText(QString::number(s.sectionFromCm));
    sectionToEdit->setText(QString::number(s.sectionToCm));
    z0ListEdit->setText(z0ListText(s.sectionZ0s).replace(QLatin1Char(','), QStringLiteral(", ")));
    const bool custom = s.coaxKey == QLatin1String("perso");
    for (QWidget* w : std::initializer_list<QWidget*> { coaxZ0Box, coaxVfEdit, coaxLossEdit })
        w->setEnabled(custom);
    loading = false;
}

bool NoTunerWindow::readChain(NoTunerSettings& s, QString& error) const
{
    const struct {
        QLineEdit* edit;
        double* value;
        const char* name;
    } fields[] = {
        { sectionZ0Edit, &s.sectionZ0, QT_TRANSLATE_NOOP("Quor", "Z0 de la section") },
        { sectionLossEdit, &s.sectionLossDb100m, QT_TRANSLATE_NOOP("Quor", "pertes de la section") },
        { coaxVfEdit, &s.coax.vf, QT_TRANSLATE_NOOP("Quor", "coefficient du coaxial") },
        { coaxLossEdit, &s.coax.lossDb100m, QT_TRANSLATE_NOOP("Quor", "pertes du coaxial") },
        { coaxLengthEdit, &s.coax.lengthM, QT_TRANSLATE_NOOP("Quor", "longueur du coaxial") },
        { targetEdit, &s.targetSwr, QT_TRANSLATE_NOOP("Quor", "ROS visé") },
    };
    for (const auto& f : fields) {
        if (!fieldNumber(f.edit, *f.value)) {
            error = Quor::tr("Le champ « %1 » n'est pas un nombre.").arg(Quor::tr(f.name));
            return false;
        }
    }
    s.choke = chokeBox->isChecked();
    s.wholeBand = wholeBandBox->isChecked();
    s.coaxKey = coaxBox->currentData().toString();
    s.coax.z0 = coaxZ0Box->currentData().toDouble();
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
        error = e.text;
        return false;
    }
    return true;
}

void NoTunerWindow::coaxChosen()
{
    if (loading)
        return;
    NoTunerSettings s = settings;
    QString error;
    readChain(s, error); // the fields as they stand, whatever their state
    s.coaxKey = coaxBox->currentData().toString();
    if (const CoaxPreset* p = coaxPreset(s.coaxKey))
        s.coax = { p->z0, p->vf, s.coax.lengthM, p->lossDb100m };
    // Only the coax fields change; the others keep what is typed.
    loading = true;
    coaxZ0Box->setCurrentIndex(s.coax.z0 == 75 ? 1 : 0);
    coaxVfEdit->setText(num(s.coax.vf));
    coaxLossEdit->setText(num(s.coax.lossDb100m));
    const bool custom = s.coaxKey == QLatin1String("perso");
    for (QWidget* w : std::initializer_list<QWidget*> { coaxZ0Box, coaxVfEdit, coaxLossEdit })
        w->setEnabled(custom);
    loading = false;
    fieldsEdited();
}

void NoTunerWindow::fieldsEdited()
{
    if (loading)
        return;
    NoTunerSettings s = settings;
    QString error;
    if (!readChain(s, error)) {
        showError(error);
        return;
    }
    settings = s;
    saveTimer.start();
    recompute();
}

void NoTunerWindow::optimiserFieldsEdited()
{
    if (loading)
        return;
    NoTunerSettings s = settings;
    QString error;
    const bool ok = readOptimiser(s, error);
    optimiseButton->setEnabled(ok && !optimiser.running());
    if (!ok) {
        setTextColour(optimiserLabel, colours::clMaroon);
        optimiserLabel->setText(error);
        // A save still pending writes the ranges the file had, never a half-typed one.
        settings.branchFromCm = fileSettings.branchFromCm;
        settings.branchToCm = fileSettings.branchToCm;
        settings.sectionFromCm = fileSettings.sectionFromCm;
        settings.sectionToCm = fileSettings.sectionToCm;
        settings.sectionZ0s = fileSettings.sectionZ0s;
        dropStaleDesigns(false);
        return;
    }
    setTextColour(optimiserLabel, Qt::black);
    // A field's error goes once the fields are right again.
    if (!optimiser.running() && listed.empty())
        optimiserLabel->clear();
    settings.branchFromCm = s.branchFromCm;
    settings.branchToCm = s.branchToCm;
    settings.sectionFromCm = s.sectionFromCm;
    settings.sectionToCm = s.sectionToCm;
    settings.sectionZ0s = s.sectionZ0s;
    saveTimer.start();
    dropStaleDesigns();
}

void NoTunerWindow::inputsChanged() { recompute(); }

void NoTunerWindow::recompute()
{
    NoTunerSettings s = settings;
    QString error;
    if (!readChain(s, error)) {
        showError(error);
        dropStaleDesigns(false);
        return;
    }
    settings = s; // what is shown is what the fields hold
    dropStaleDesigns();
    ImpedanceSetup setup = context();
    QString notice;
    setup.settings = loadAntennaSettings(QString::fromLatin1(AntennaSettingsFileName), notice);
    QString edgesNotice;
    setup.edges = loadBandEdges(QString::fromLatin1(BandEdgesFileName), edgesNotice);
    edges = setup.edges;
    QString key;
    try {
        model = impedanceModel(setup);
        chain.section = { s.sectionZ0, model.line.vf, model.line.lengthM, s.sectionLossDb100m };
        chain.choke = s.choke;
        chain.coax = s.coax;
        chain.targetSwr = s.targetSwr;
        checkFeedChain(chain);
        nec = necSamples(model.Val_Freq, setup.selected, setup.edges, s.wholeBand, model.antenna.branchM);
        std::vector<double> mhz;
        for (const ChainSample& c : nec)
            mhz.push_back(c.kHz / 1000);
        key = impedanceDeck(model.antenna, mhz); // refuses a wire the engine cannot model
    } catch (const QuorError& e) {
        showError(e.text);
        return;
    }
    sectionLabel->setText(Quor::tr("Section : %1 m, coefficient %2")
                              .arg(decimalText(chain.section.lengthM, 2), decimalText(chain.section.vf, 3)));
    if (key == computedKey && zb.size() == nec.size()) {
        refresh();
        return;
    }
    pendingKey = key;
    exportButton->setEnabled(false);
    debounce.start();
    status.showBusy(Quor::tr("Calcul NEC-2 en cours (%1 fréquences)…").arg(nec.size()));
}

void NoTunerWindow::startEngine()
{
    if (!engineAvailable()) {
        showError(engineMissingMessage());
        return;
    }
    const Antenna antenna = model.antenna;
    std::vector<double> freqs;
    for (const ChainSample& c : nec)
        freqs.push_back(c.kHz / 1000);
    const QString key = pendingKey;
    status.showBusy(Quor::tr("Calcul NEC-2 en cours (%1 fréquences)…").arg(freqs.size()));
    job.start(
        [antenna, freqs](const std::atomic<bool>* cancelled) {
            return runEngine<std::vector<FeedPoint>>([&] { return feedImpedances(antenna, freqs, {}, cancelled); });
        },
        [this, key](const EngineResult& r) {
            status.setBusy(false);
            if (r.cancelled)
                return;
            if (!r.error.isEmpty()) {
                computedKey.clear();
                zb.clear();
                showError(r.error);
                if (r.timedOut)
                    status.offerRetry();
                return;
            }
            computedKey = key;
            zb = r.value;
            runGuarded(boxes, [this] { recompute(); });
        });
}

void NoTunerWindow::refresh()
{
    shown = chainRows(chain, model.Val_Freq, nec, zb,
        scanSamples(nec, edges, model.Val_Freq, settings.wholeBand, electricalLengthM(chain)));
    const std::vector<ChainBand> bands = chainBands(shown);
    table->setRowCount(0);
    QStringList impossible;
    for (const ChainRow& r : shown)
        if (!r.possible && r.computed)
            impossible << r.why;
    for (const ChainBand& b : bands) {
        const int row = table->rowCount();
        table->insertRow(row);
        auto* band = tableCell(QStringLiteral("%1 m").arg(b.metres), Qt::AlignCenter);
        band->setForeground(bandColour(b.band));
        table->setItem(row, 0, band);
        table->setItem(row, 1, swrCell(b.swrLow, chain.targetSwr));
        table->setItem(row, 2, swrCell(b.swrReference, chain.targetSwr));
        table->setItem(row, 3, swrCell(b.swrHigh, chain.targetSwr));
        if (b.worstKHz == 0) {
            auto* why = tableCell(Quor::tr("aucun résultat possible"), Qt::AlignLeft | Qt::AlignVCenter);
            why->setForeground(colours::clMaroon);
            table->setItem(row, 4, why);
            table->setSpan(row, 4, 1, 4);
            continue;
        }
        table->setItem(row, 4, swrCell(b.worstSwr, chain.targetSwr));
        table->setItem(row, 5, tableCell(decimalText(b.worstKHz, 1)));
        table->setItem(row, 6, tableCell(decimalText(b.maxLossDb, 2)));
        const QString verdict = b.impossible > 0
            ? Quor::tr("incomplet : NEC-2 sans résultat en %1 points").arg(b.impossible)
            : b.meetsTarget(chain.targetSwr) ? Quor::tr("sans boîte")
            : b.meetsTarget(BuiltInTunerSwr) ? Quor::tr("avec la boîte intégrée")
                                             : Quor::tr("boîte externe nécessaire");
        auto* v = tableCell(verdict, Qt::AlignLeft | Qt::AlignVCenter);
        v->setBackground(b.impossible > 0 ? Poor : swrColour(b.worstSwr, chain.targetSwr));
        table->setItem(row, 7, v);
    }
    chart->setRows(shown, chain.targetSwr);
    exportButton->setEnabled(!shown.empty());
    int ok = 0;
    for (const ChainBand& b : bands)
        ok += b.meetsTarget(chain.targetSwr);
    const QString coax = chain.coax.lengthM > 0
        ? Quor::tr("coaxial %1 m de %2 Ω").arg(decimalText(chain.coax.lengthM, 1), num(chain.coax.z0))
        : Quor::tr("sans coaxial");
    const QString text
        = Quor::tr("%1 bande(s) sur %2 sans boîte (ROS ≤ %3), section %4 m de %5 Ω, %6.")
              .arg(ok)
              .arg(bands.size())
              .arg(decimalText(chain.targetSwr, 1), decimalText(chain.section.lengthM, 2), num(chain.section.z0), coax);
    if (impossible.isEmpty())
        status.showDone(text);
    else
        status.showError(impossible.join(QLatin1Char('\n')));
}

void NoTunerWindow::showError(const QString& text)
{
    job.cancel();
    debounce.stop();
    saveTimer.stop();
    status.showError(text);
    shown.clear();
    table->setRowCount(0);
    table->clearSpans();
    chart->clear();
    exportButton->setEnabled(false);
}

OptimiserInput NoTunerWindow::optimiserInput() const
{
    ImpedanceSetup setup = context();
    OptimiserInput in;
    QString notice;
    setup.settings = loadAntennaSettings(QString::fromLatin1(AntennaSettingsFileName), notice);
    in.antenna = setup.settings;
    in.edges = loadBandEdges(QString::fromLatin1(BandEdgesFileName), notice);
    in.Val_Freq = setup.Val_Freq;
    in.selected = setup.selected;
    // The section's velocity factor is the main window's line's.
    in.sectionVf = impedanceModel(setup).line.vf;
    in.sectionLossDb100m = settings.sectionLossDb100m;
    in.sectionZ0s = settings.sectionZ0s;
    in.choke = settings.choke;
    in.coax = settings.coax;
    in.targetSwr = settings.targetSwr;
    in.branchFromCm = settings.branchFromCm;
    in.branchToCm = settings.branchToCm;
    in.sectionFromCm = settings.sectionFromCm;
    in.sectionToCm = settings.sectionToCm;
    return in;
}

void NoTunerWindow::startOptimiser()
{
    NoTunerSettings s = settings;
    QString error;
    if (!readChain(s, error) || !readOptimiser(s, error)) {
        setTextColour(optimiserLabel, colours::clMaroon);
        optimiserLabel->setText(error);
        return;
    }
    settings = s;
    OptimiserInput in;
    try {
        in = optimiserInput();
        checkOptimiserInput(in);
    } catch (const QuorError& e) {
        setTextColour(optimiserLabel, colours::clMaroon);
        optimiserLabel->setText(e.text);
        return;
    }
    if (!engineAvailable()) {
        setTextColour(optimiserLabel, colours::clMaroon);
        optimiserLabel->setText(engineMissingMessage());
        return;
    }
    optimiseButton->setEnabled(false);
    optimiserProgress->setRange(0, 0);
    optimiserProgress->show();
    stopButton->show();
    setTextColour(optimiserLabel, Qt::black);
    optimiserLabel->setText(
        Quor::tr("Optimisation en cours : NEC-2 calcule l'antenne pour chaque longueur de branche…"));
    // The work counts; the window reads the count on its own timer.
    const QString key = optimiserKey(in);
    auto counts = std::make_shared<OptimiserCounts>();
    optimiserCounts = counts;
    progressTimer.start();
    optimiser.start(
        [in, counts](const std::atomic<bool>* cancelled) {
            return runEngine<OptimiserResult>([&] {
                return optimise(
                    in, engineFeeds(in, cancelled),
                    [counts](int done, int total) {
                        counts->total = total;
                        counts->done = done;
                    },
                    cancelled, convergedEngineFeeds(in, cancelled));
            });
        },
        [this, key](const OptimiserRun& r) {
            progressTimer.stop();
            optimiserProgress->hide();
            stopButton->hide();
            optimiseButton->setEnabled(true);
            if (r.cancelled)
                return;
            if (!r.error.isEmpty()) {
                setTextColour(optimiserLabel, colours::clMaroon);
                optimiserLabel->setText(r.error);
                return;
            }
            listed = r.value.designs;
            listedKey = key;
            showDesigns();
            QString text = Quor::tr("%1 longueurs de branche calculées ; ROS visé %2 sur toute la largeur des bandes.")
                               .arg(r.value.branchesComputed)
                               .arg(decimalText(settings.targetSwr, 1));
            if (r.value.branchesImpossible > 0)
                text += QLatin1Char(' ')
                    + Quor::tr("%1 écartées : NEC-2 y donne un résultat impossible.").arg(r.value.branchesImpossible);
            if (listed.empty())
                text += QLatin1Char(' ') + Quor::tr("Aucune conception trouvée.");
            optimiserLabel->setText(text);
        });
}

void NoTunerWindow::showDesigns()
{
    designTable->setRowCount(0);
    for (const Design& d : listed) {
        const int row = designTable->rowCount();
        designTable->insertRow(row);
        designTable->setItem(row, 0, tableCell(QString::number(d.branchCm)));
        designTable->setItem(row, 1, tableCell(QString::number(d.sectionCm)));
        designTable->setItem(row, 2, tableCell(num(d.z0)));
        auto* bands = tableCell(QStringLiteral("%1 / %2").arg(d.bandsOk).arg(d.bandsTotal), Qt::AlignCenter);
        bands->setBackground(d.bandsOk == d.bandsTotal ? Good : d.bandsOk > 0 ? Fair : Poor);
        designTable->setItem(row, 3, bands);
        designTable->setItem(row, 4, swrCell(d.worstSwr, settings.targetSwr));
        designTable->setItem(row, 5, tableCell(bandSwrText(d), Qt::AlignLeft | Qt::AlignVCenter));
        // Which figures were checked at the converged reference, said on the row.
        const QString checked = d.converged
            ? Quor::tr("ROS vérifiés avec NEC-2 à 200 segments par longueur d'onde aux bords et au milieu de chaque "
                       "bande ; le tableau du haut est calculé à 75.")
            : Quor::tr("ROS à 75 segments par longueur d'onde, non vérifiés à la référence de 200.");
        for (int c = 0; c < designTable->columnCount(); ++c)
            designTable->item(row, c)->setToolTip(checked);
    }
    applyButton->setEnabled(!listed.empty());
}

void NoTunerWindow::dropStaleDesigns(bool inputValid)
{
    if (listed.empty())
        return;
    QString key;
    try {
        if (inputValid)
            key = optimiserKey(optimiserInput());
    } catch (const QuorError&) {
        // The main window cannot be read as it stands: the list no longer holds.
    }
    if (key == listedKey)
        return;
    listed.clear();
    showDesigns();
    setTextColour(optimiserLabel, Qt::black);
    optimiserLabel->setText(Quor::tr("Les réglages ont changé depuis l'optimisation : relancez-la."));
}

void NoTunerWindow::applyDesign(int i)
{
    if (i < 0 || size_t(i) >= listed.size())
        return;
    const Design& d = listed[size_t(i)];
    designTable->selectRow(i);
    sectionZ0Edit->setText(num(d.z0));
    fieldsEdited();
    apply(d.branchCm, d.sectionCm);
}

bool NoTunerWindow::busy() const { return job.running() || debounce.isActive() || optimiser.running(); }

void NoTunerWindow::cancelAll()
{
    job.cancel();
    debounce.stop();
    optimiser.cancel();
    progressTimer.stop();
    status.setBusy(false);
    optimiserProgress->hide();
    stopButton->hide();
    optimiseButton->setEnabled(true);
}

void NoTunerWindow::saveSettings()
{
    // Opening the window changes nothing: the file, damaged values and all,
    // stays as it is until the user changes a setting.
    if (formatNoTunerSettings(settings) == formatNoTunerSettings(fileSettings))
        return;
    try {
        saveNoTunerSettings(QString::fromLatin1(NoTunerSettingsFileName), settings);
        fileSettings = settings;
        noticeLabel->clear();
    } catch (const QuorError& e) {
        noticeLabel->setText(e.text);
    }
}

void NoTunerWindow::exportCsv(const QString& path)
{
    if (shown.empty())
        throw QuorError(Quor::tr("Rien à exporter."));
    QSaveFile f(path);
    const QByteArray bytes = chainCsv(shown).toUtf8();
    if (!f.open(QIODevice::WriteOnly) || f.write(bytes) != bytes.size() || !f.commit())
        throw QuorError(Quor::tr("Impossible d'écrire %1 : %2").arg(path, f.errorString()));
}

void NoTunerWindow::closeEvent(QCloseEvent* e)
{
    cancelAll();
    if (saveTimer.isActive()) {
        saveTimer.stop();
        saveSettings();
    }
    QDialog::closeEvent(e);
}
