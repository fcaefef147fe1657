// SPDX-License-Identifier: GPL-3.0-or-later
#include "tuner_window.h"
#include "toolkit/language.h"

#include "core/colours.h"
#include "nec/antenna_settings.h"
#include "nec/deck.h"
#include "nec/engine.h"
#include "plot/curves.h"
#include "toolkit/guard.h"
#include "toolkit/message_boxes.h"
#include "toolkit/widgets.h"

#include <QRegularExpression>
#include <QThread>
#include <QThreadPool>
#include "tunerwindow/loss_chart.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QFileDialog>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QSaveFile>
#include <QTableWidget>
#include <QVBoxLayout>
#include <QtConcurrent/QtConcurrentMap>
#include <QtConcurrent/QtConcurrentRun>
#include <cmath>

namespace {

// A value put in a field, as the user would type it.
QString num(double v) { return numberText(v); }

QTableWidgetItem* cell(const QString& text, Qt::Alignment align = Qt::AlignRight | Qt::AlignVCenter)
{
    return tableCell(text, align);
}

QString settingText(const TunerRow& r)
{
    if (!r.match.hasSetting)
        return Quor::tr("accordé");
    const QString text = settingText(r.match.setting, r.match.digits);
    if (r.match.tunedSwr > 1.005)
        return Quor::tr("%1 (accorde à ROS %2)").arg(text, decimalText(r.match.tunedSwr, 2));
    return text;
}

} // namespace

TunerWindow::TunerWindow(QWidget* owner, MessageBoxes& b, std::function<ImpedanceSetup()> ctx)
    : QDialog(owner)
    , boxes(b)
    , context(std::move(ctx))
{
    setObjectName(QStringLiteral("tunerWindow"));
    setWindowTitle(Quor::tr("Boîte d'accord"));
    setModal(false);
    setWindowColour(this, colours::clGradientInactiveCaption);

    auto* layout = new QVBoxLayout(this);
    auto* top = new QHBoxLayout;
    buildSettings();
    top->addWidget(findChild<QGroupBox*>(QStringLiteral("tunerGroup")));
    chart = new LossChart(this);
    chart->setObjectName(QStringLiteral("lossChart"));
    top->addWidget(chart, 1);
    layout->addLayout(top, 3);

    table = new QTableWidget(0, 13, this);
    table->setObjectName(QStringLiteral("table"));
    table->setHorizontalHeaderLabels({ Quor::tr("Bande"), Quor::tr("Point"), QStringLiteral("f (kHz)"),
        QStringLiteral("Z_C"), Quor::tr("Accord"), Quor::tr("Réglage"), Quor::tr("Boîte (dB)"), Quor::tr("Ligne (dB)"),
        Quor::tr("Total (dB)"), Quor::tr("Antenne (W)"), Quor::tr("En C (kV)"), Quor::tr("Ligne max (kV)"),
        Quor::tr("Condensateurs (kV)") });
    table->horizontalHeaderItem(10)->setToolTip(Quor::tr("Tension crête aux bornes de la ligne, côté boîte"));
    table->horizontalHeaderItem(11)->setToolTip(Quor::tr("Tension crête la plus haute sur la ligne, et où"));
    table->horizontalHeaderItem(12)->setToolTip(Quor::tr("Tension crête sur C1 et C2 (ou sur C)"));
    table->verticalHeader()->hide();
    table->horizontalHeader()->setStretchLastSection(true);
    layout->addWidget(table, 3);

    status = addStatusRow(this, layout, Quor::tr("Exporter CSV…"), "exportButton");
    connect(status.retry, &QPushButton::clicked, this, [this] { runGuarded(boxes, [this] { inputsChanged(); }); });
    statusLabel = status.status;
    progress = status.progress;
    cancelButton = status.cancel;
    exportButton = status.action;
    closeButton = status.close;
    exportButton->setEnabled(false);
    resize(1240, 700);

    addChartActions(chart, boxes, [this](QPainter& p, const QRectF& area) { chart->render(&p, area); });

    debounce.setSingleShot(true);
    debounce.setInterval(150);
    saveTimer.setSingleShot(true);
    saveTimer.setInterval(250);
    typing.setSingleShot(true);
    typing.setInterval(120);
    auto guard = [this](const std::function<void()>& f) { runGuarded(boxes, f); };
    connect(&debounce, &QTimer::timeout, this, [this, guard] { guard([this] { startEngine(); }); });
    connect(&saveTimer, &QTimer::timeout, this, [this, guard] { guard([this] { saveSettings(); }); });
    connect(&typing, &QTimer::timeout, this, [this, guard] { guard([this] { recompute(); }); });
    connect(cancelButton, &QPushButton::clicked, this, [this, guard] {
        guard([this] { showError(Quor::tr("Calcul annulé : modifiez un réglage pour le relancer.")); });
    });
    connect(exportButton, &QPushButton::clicked, this, [this, guard] {
        guard([this] {
            const QString path = askSavePath(
                this, Quor::tr("Exporter le tableau"), QStringLiteral("boite.csv"), { QStringLiteral("CSV (*.csv)") });
            if (!path.isEmpty())
                exportCsv(path);
        });
    });
    connect(closeButton, &QPushButton::clicked, this, &QDialog::close);

    QString notice;
    tuner = loadTunerSettings(QString::fromLatin1(TunerSettingsFileName), notice);
    noticeLabel->setText(notice);
    showSettings(tuner);
    runGuarded(boxes, [this] { recompute(); });
}

TunerWindow::~TunerWindow()
{
    cancelAll();
    if (saveTimer.isActive()) {
        try {
            saveTunerSettings(QString::fromLatin1(TunerSettingsFileName), tuner);
        } catch (const QuorError&) {
            // Nowhere left to say it; the file keeps its earlier settings.
        }
    }
}

void TunerWindow::saveSettings()
{
    try {
        saveTunerSettings(QString::fromLatin1(TunerSettingsFileName), tuner);
        noticeLabel->clear();
    } catch (const QuorError& e) {
        noticeLabel->setText(e.text);
    }
}

void TunerWindow::buildSettings()
{
    auto* group = new QGroupBox(Quor::tr("Boîte d'accord"), this);
    group->setObjectName(QStringLiteral("tunerGroup"));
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
    presetBox = new QComboBox(group);
    presetBox->setObjectName(QStringLiteral("presetBox"));
    for (const TunerPreset& p : tunerPresets())
        presetBox->addItem(Quor::tr(p.label), QString::fromLatin1(p.key));
    // Wide enough for the longest preset name, whichever is shown.
    int widest = 0;
    for (int i = 0; i < presetBox->count(); ++i)
        widest = std::max(widest, presetBox->fontMetrics().horizontalAdvance(presetBox->itemText(i)));
    presetBox->setMinimumWidth(widest + 48);
    form->addRow(Quor::tr("Boîte :"), presetBox);
    cMinEdit = edit("cMinEdit", Quor::tr("C min (pF) :"), Quor::tr("Capacité minimale de chaque condensateur"));
    cMaxEdit = edit("cMaxEdit", Quor::tr("C max (pF) :"), Quor::tr("Capacité maximale de chaque condensateur"));
    lMinEdit = edit("lMinEdit", Quor::tr("L min (µH) :"), Quor::tr("Inductance minimale de la bobine"));
    lMaxEdit = edit("lMaxEdit", Quor::tr("L max (µH) :"), Quor::tr("Inductance maximale de la bobine"));
    coilQEdit = edit("coilQEdit", Quor::tr("Q de la bobine :"), Quor::tr("Ses pertes : une résistance série ωL/Q"));
    capQEdit = edit("capQEdit", Quor::tr("Q des condensateurs :"), Quor::tr("Leurs pertes : une résistance série X/Q"));
    swrMaxEdit
        = edit("swrMaxEdit", Quor::tr("ROS accepté :"), Quor::tr("La boîte accorde jusqu'à ce ROS à son entrée"));
    acceptSwrEdit = edit("acceptSwrEdit", Quor::tr("ROS d'accord :"),
        Quor::tr("Sans réglage exact dans ses limites, la boîte prend le plus proche si le ROS vu par l'émetteur "
                 "est au plus celui-ci (1 : exact ; une boîte automatique s'arrête vers 1,5)"));
    ratingEdit = edit("ratingEdit", Quor::tr("Tension des condensateurs (kV crête) :"),
        Quor::tr("Au-delà, la ligne du tableau est marquée ; 0 : pas de limite"));
    balunBox = new QComboBox(group);
    balunBox->setObjectName(QStringLiteral("balunBox"));
    balunBox->addItem(QStringLiteral("1:1"), 1);
    balunBox->addItem(QStringLiteral("4:1"), 4);
    balunBox->setToolTip(Quor::tr("Balun idéal entre la ligne et la boîte : elle voit Z / rapport"));
    form->addRow(Quor::tr("Balun :"), balunBox);
    powerEdit = edit("powerEdit", Quor::tr("Puissance (W) :"), Quor::tr("Puissance de l'émetteur"));
    auto* balunNote = new QLabel(Quor::tr("Les pertes du balun ne sont pas comptées."), group);
    balunNote->setWordWrap(true);
    form->addRow(balunNote);
    noticeLabel = new QLabel(group);
    noticeLabel->setObjectName(QStringLiteral("noticeLabel"));
    noticeLabel->setWordWrap(true);
    setTextColour(noticeLabel, colours::clMaroon);
    form->addRow(noticeLabel);
    group->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Preferred);
    connect(
        presetBox, &QComboBox::currentIndexChanged, this, [this] { runGuarded(boxes, [this] { presetChosen(); }); });
    connect(balunBox, &QComboBox::currentIndexChanged, this, [this] { runGuarded(boxes, [this] { fieldsEdited(); }); });
}

void TunerWindow::showSettings(const TunerSettings& s)
{
    loading = true;
    presetBox->setCurrentIndex(std::max(0, presetBox->findData(s.preset)));
    const TunerParts& p = s.setup.parts;
    cMinEdit->setText(num(p.cMinPf));
    cMaxEdit->setText(num(p.cMaxPf));
    lMinEdit->setText(num(p.lMinUh));
    lMaxEdit->setText(num(p.lMaxUh));
    coilQEdit->setText(num(p.coilQ));
    capQEdit->setText(num(p.capQ));
    swrMaxEdit->setText(num(p.swrMax));
    acceptSwrEdit->setText(num(p.acceptSwr));
    ratingEdit->setText(num(p.ratingKv));
    balunBox->setCurrentIndex(s.setup.balun == 4 ? 1 : 0);
    powerEdit->setText(num(s.setup.powerW));
    const bool rangeOnly = p.kind == TunerKind::SwrLimit;
    for (QLineEdit* e : { cMinEdit, cMaxEdit, lMinEdit, lMaxEdit, coilQEdit, capQEdit, ratingEdit, acceptSwrEdit })
        e->setEnabled(!rangeOnly);
    swrMaxEdit->setEnabled(rangeOnly);
    showPresetNames(s);
    loading = false;
}

bool TunerWindow::readFields(TunerSettings& out)
{
    TunerSettings s;
    presetSettings(presetBox->currentData().toString(), s);
    TunerParts& p = s.setup.parts;
    const struct {
        QLineEdit* edit;
        double* value;
        const char* name;
    } fields[] = {
        { cMinEdit, &p.cMinPf, QT_TRANSLATE_NOOP("Quor", "C min") },
        { cMaxEdit, &p.cMaxPf, QT_TRANSLATE_NOOP("Quor", "C max") },
        { lMinEdit, &p.lMinUh, QT_TRANSLATE_NOOP("Quor", "L min") },
        { lMaxEdit, &p.lMaxUh, QT_TRANSLATE_NOOP("Quor", "L max") },
        { coilQEdit, &p.coilQ, QT_TRANSLATE_NOOP("Quor", "Q de la bobine") },
        { capQEdit, &p.capQ, QT_TRANSLATE_NOOP("Quor", "Q des condensateurs") },
        { swrMaxEdit, &p.swrMax, QT_TRANSLATE_NOOP("Quor", "ROS accepté") },
        { acceptSwrEdit, &p.acceptSwr, QT_TRANSLATE_NOOP("Quor", "ROS d'accord") },
        { ratingEdit, &p.ratingKv, QT_TRANSLATE_NOOP("Quor", "tension des condensateurs") },
        { powerEdit, &s.setup.powerW, QT_TRANSLATE_NOOP("Quor", "puissance") },
    };
    for (const auto& f : fields) {
        if (!fieldNumber(f.edit, *f.value)) {
            showError(Quor::tr("Le champ « %1 » n'est pas un nombre.").arg(Quor::tr(f.name)));
            return false;
        }
    }
    s.setup.balun = balunBox->currentData().toInt();
    try {
        checkTunerSetup(s.setup);
    } catch (const QuorError& e) {
        showError(e.text);
        return false;
    }
    out = s;
    return true;
}

void TunerWindow::presetChosen()
{
    if (loading)
        return;
    TunerSettings s;
    if (!presetSettings(presetBox->currentData().toString(), s))
        return;
    // A preset gives its parts; the balun and the power stay the user's.
    s.setup.balun = balunBox->currentData().toInt();
    double power = tuner.setup.powerW;
    if (fieldNumber(powerEdit, power))
        s.setup.powerW = power;
    showSettings(s);
    fieldsEdited();
}

// Each preset's name, the chosen one with the SWR limit its field now holds
// ("(ROS ≤ 6)" once 6 is typed for the external tuner).
void TunerWindow::showPresetNames(const TunerSettings& s)
{
    static const QRegularExpression limit(QStringLiteral("≤ [0-9.,]+\\)"));
    for (int i = 0; i < presetBox->count(); ++i) {
        const TunerPreset* p = tunerPreset(presetBox->itemData(i).toString());
        if (!p)
            continue;
        QString name = Quor::tr(p->label);
        if (i == presetBox->currentIndex() && p->parts.kind == TunerKind::SwrLimit)
            name.replace(limit, QStringLiteral("≤ %1)").arg(numberText(s.setup.parts.swrMax)));
        if (presetBox->itemText(i) != name)
            presetBox->setItemText(i, name);
    }
}

void TunerWindow::fieldsEdited()
{
    if (loading)
        return;
    TunerSettings s;
    if (!readFields(s))
        return;
    tuner = s;
    showPresetNames(s);
    // Written once the text has stayed as it is, never half typed; the table
    // follows once the keys pause, so that each key shows at once.
    saveTimer.start();
    typing.start();
}

void TunerWindow::inputsChanged() { recompute(); }

void TunerWindow::recompute()
{
    TunerSettings s;
    if (!readFields(s))
        return;
    tuner = s;
    ImpedanceSetup setup = context();
    QString notice;
    setup.settings = loadAntennaSettings(QString::fromLatin1(AntennaSettingsFileName), notice);
    QString edgesNotice;
    setup.edges = loadBandEdges(QString::fromLatin1(BandEdgesFileName), edgesNotice);
    QString key;
    try {
        model = impedanceModel(setup);
        key = impedanceDeck(model.antenna, samplesMHz(model)); // refuses a wire the engine cannot model
    } catch (const QuorError& e) {
        showError(e.text);
        return;
    }
    if (key == computedKey && zb.size() == model.samples.size()) {
        refresh();
        return;
    }
    pendingKey = key;
    exportButton->setEnabled(false); // the rows shown are for the antenna before
    debounce.start();
    status.showBusy(Quor::tr("Calcul NEC-2 en cours (%1 fréquences)…").arg(model.samples.size()));
}

void TunerWindow::startEngine()
{
    if (!engineAvailable()) {
        showError(engineMissingMessage());
        return;
    }
    const Antenna antenna = model.antenna;
    const std::vector<double> freqs = samplesMHz(model);
    const QString key = pendingKey;
    status.showBusy(Quor::tr("Calcul NEC-2 en cours (%1 fréquences)…").arg(freqs.size()));
    job.start(
        [antenna, freqs](const std::atomic<bool>* cancelled) {
            return runEngine<std::vector<FeedPoint>>([&] { return feedImpedances(antenna, freqs, {}, cancelled); });
        },
        [this, key](const EngineResult& r) {
            status.setBusy(chartWatcher != nullptr);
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

void TunerWindow::refresh()
{
    shown.clear();
    QStringList impossible;
    std::vector<bool> possible;
    for (size_t i = 0; i < zb.size(); ++i) {
        TunerRow r;
        if (zb[i].possible())
            r = tunerRow(model.line, zb[i].z, zb[i].freqMHz, tuner.setup);
        else
            impossible << impossibleResultText(zb[i]);
        r.status = zb[i].status;
        r.metres = model.Val_Freq[model.samples[i].band][BandMetres];
        r.point = model.samples[i].point;
        r.kHz = model.samples[i].kHz;
        shown.push_back(r);
        possible.push_back(zb[i].possible());
    }

    // The band's worst point: unmatched first, then the highest total loss.
    std::vector<size_t> worstOfBand(shown.size());
    for (size_t i = 0; i < shown.size(); ++i) {
        size_t worst = i;
        for (size_t j = 0; j < shown.size(); ++j) {
            if (model.samples[j].band != model.samples[i].band || !possible[j])
                continue;
            auto badness = [&](size_t k) { return shown[k].matched() ? shown[k].totalLossDb() : 1e9; };
            if (!possible[worst] || badness(j) > badness(worst))
                worst = j;
        }
        worstOfBand[i] = worst;
    }

    table->setRowCount(0);
    table->clearSpans();
    const QColor refused(0xFF, 0xD0, 0xD0), over(0xFF, 0xE0, 0xA0);
    for (size_t i = 0; i < shown.size(); ++i) {
        const TunerRow& r = shown[i];
        const int row = table->rowCount();
        table->insertRow(row);
        auto* band = cell(QStringLiteral("%1 m").arg(r.metres), Qt::AlignCenter);
        band->setForeground(bandColour(model.samples[i].band));
        table->setItem(row, 0, band);
        table->setItem(row, 1, cell(Quor::tr(bandPointKey(r.point)), Qt::AlignCenter));
        table->setItem(row, 2, cell(QString::number(r.kHz, 'g', 10)));
        if (!possible[i]) {
            auto* why = cell(impossibleResultText(zb[i].freqMHz, zb[i].z.real()), Qt::AlignLeft | Qt::AlignVCenter);
            why->setForeground(colours::clMaroon);
            table->setItem(row, 3, why);
            table->setSpan(row, 3, 1, table->columnCount() - 3);
            continue;
        }
        table->setItem(row, 3, cell(complexText(r.zc)));
        if (!r.matched()) {
            auto* why = cell(Quor::tr("non : %1").arg(r.match.reason), Qt::AlignLeft | Qt::AlignVCenter);
            why->setBackground(refused);
            why->setToolTip(r.match.reason);
            table->setItem(row, 4, why);
            table->setSpan(row, 4, 1, table->columnCount() - 4);
            continue;
        }
        table->setItem(row, 4, cell(Quor::tr("oui"), Qt::AlignCenter));
        table->setItem(row, 5, cell(settingText(r), Qt::AlignLeft | Qt::AlignVCenter));
        table->setItem(row, 6, cell(r.match.hasSetting ? decimalText(r.tunerLossDb(), 2) : QStringLiteral("—")));
        table->setItem(row, 7, cell(decimalText(r.lineLossDb, 2)));
        auto* total = cell(decimalText(r.totalLossDb(), 2));
        if (worstOfBand[i] == i) {
            QFont bold = total->font();
            bold.setBold(true);
            total->setFont(bold);
            total->setToolTip(Quor::tr("Le pire point de la bande"));
        }
        table->setItem(row, 8, total);
        table->setItem(row, 9, cell(decimalText(r.line.powerAtAntennaW, 1)));
        table->setItem(row, 10, cell(decimalText(r.line.vcPeakKv, 2)));
        table->setItem(row, 11,
            cell(Quor::tr("%1 à %2 m").arg(decimalText(r.line.vMaxPeakKv, 2), decimalText(r.line.vMaxFromCM, 1))));
        QString caps = QStringLiteral("—");
        if (r.match.hasSetting)
            caps = r.match.setting.c2Pf > 0
                ? QStringLiteral("%1 / %2").arg(decimalText(r.tuner.c1PeakKv, 2), decimalText(r.tuner.c2PeakKv, 2))
                : decimalText(r.tuner.c1PeakKv, 2);
        auto* capCell = cell(caps);
        if (r.tuner.overRating) {
            capCell->setBackground(over);
            capCell->setToolTip(Quor::tr("Au-delà de la tension admise par les condensateurs"));
        }
        table->setItem(row, 12, capCell);
    }
    // Columns fitted when the rows change, not at every move of C.
    if (table->rowCount() != fittedRows) {
        table->resizeColumnsToContents();
        fittedRows = table->rowCount();
    }
    exportButton->setEnabled(!shown.empty());
    const QString text = impossible.isEmpty()
        ? Quor::tr("%1 W, balun %2:1 ; pertes du balun non comptées.").arg(tuner.setup.powerW).arg(tuner.setup.balun)
        : impossible.join(QLatin1Char('\n'));
    if (impossible.isEmpty())
        status.showDone(text);
    else
        status.showError(text);
    chart->setCurrentLength(model.line.lengthM);
    startChart();
}

void TunerWindow::startChart()
{
    // The curves do not depend on the line's length (a drag of C only moves
    // the mark), nor on the power or the capacitors' rating.
    TunerSettings lossOnly = tuner;
    lossOnly.setup.powerW = 0;
    lossOnly.setup.parts.ratingKv = 0;
    const QString key = computedKey + QString::fromUtf8(formatTunerSettings(lossOnly))
        + QStringLiteral("%1 %2 %3 %4")
              .arg(model.line.z0)
              .arg(model.line.vf)
              .arg(model.line.lossDb100m)
              .arg(std::max(30.0, std::ceil(model.line.lengthM * 1.2)));
    if (key == chartKey)
        return;
    chartKey = key;
    std::vector<std::pair<LossCurve, std::vector<FeedAt>>> bands;
    for (size_t i = 0; i < zb.size(); ++i) {
        const int band = model.samples[i].band;
        if (bands.empty() || bands.back().first.band != band)
            bands.push_back({ { band, model.Val_Freq[band][BandMetres], {} }, {} });
        if (zb[i].possible())
            bands.back().second.push_back({ zb[i].z, zb[i].freqMHz });
    }
    const Line line = model.line;
    const TunerSetup setup = tuner.setup;
    const double firstM = 5, stepM = 0.01;
    const int count = int(std::lround((std::max(30.0, std::ceil(line.lengthM * 1.2)) - firstM) / stepM)) + 1;
    stopChart();
    const int run = ++chartGeneration;
    status.setBusy(true);
    // Each band on its own thread; a newer request cancels what is left.
    chartWatcher = new QFutureWatcher<LossCurve>(this);
    connect(chartWatcher, &QFutureWatcher<LossCurve>::finished, this, [this, run, firstM, stepM, w = chartWatcher] {
        w->deleteLater();
        if (run != chartGeneration || w->isCanceled())
            return;
        chartWatcher = nullptr;
        status.setBusy(job.running());
        const QList<LossCurve> curves = w->future().results();
        chart->setCurves(firstM, stepM, std::vector<LossCurve>(curves.begin(), curves.end()));
    });
    // One core is left to the window, so that typing never waits for the chart.
    static QThreadPool pool;
    pool.setMaxThreadCount(std::max(1, QThread::idealThreadCount() - 1));
    chartWatcher->setFuture(QtConcurrent::mapped(&pool,
        std::move(bands), [line, setup, firstM, stepM, count](const std::pair<LossCurve, std::vector<FeedAt>>& b) {
            LossCurve c = b.first;
            c.lossDb = worstLossSweep(line, b.second, setup, firstM, stepM, count);
            return c;
        }));
}

void TunerWindow::stopChart()
{
    if (chartWatcher)
        chartWatcher->cancel();
    chartWatcher = nullptr;
}

void TunerWindow::showError(const QString& text)
{
    // Nothing may run on for fields that no longer hold it, nor be saved.
    cancelAll();
    saveTimer.stop();
    status.showError(text);
    shown.clear();
    table->setRowCount(0);
    table->clearSpans();
    chartKey.clear();
    chart->clearCurves();
    exportButton->setEnabled(false);
}

bool TunerWindow::busy() const
{
    return job.running() || chartWatcher != nullptr || debounce.isActive() || typing.isActive();
}

void TunerWindow::cancelAll()
{
    job.cancel();
    debounce.stop();
    typing.stop();
    ++chartGeneration;
    stopChart();
    status.setBusy(false);
}

void TunerWindow::exportCsv(const QString& path)
{
    std::vector<TunerRow> rows;
    for (size_t i = 0; i < shown.size() && i < zb.size(); ++i)
        if (zb[i].possible())
            rows.push_back(shown[i]);
    QSaveFile f(path);
    const QByteArray bytes = tunerCsv(rows).toUtf8();
    if (!f.open(QIODevice::WriteOnly) || f.write(bytes) != bytes.size() || !f.commit())
        throw QuorError(Quor::tr("Impossible d'écrire %1 : %2").arg(path, f.errorString()));
}

void TunerWindow::closeEvent(QCloseEvent* e)
{
    cancelAll();
    chartKey.clear();
    if (saveTimer.isActive()) {
        saveTimer.stop();
        saveSettings();
    }
    QDialog::closeEvent(e);
}
