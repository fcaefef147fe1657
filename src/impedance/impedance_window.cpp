// SPDX-License-Identifier: GPL-3.0-or-later
#include "impedance_window.h"
#include "toolkit/language.h"

#include "core/colours.h"
#include "impedance/charts.h"
#include "nec/deck.h"
#include "nec/engine.h"
#include "plot/curves.h"
#include "toolkit/guard.h"
#include "toolkit/message_boxes.h"
#include "toolkit/widgets.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QFile>
#include <QFileDialog>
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
#include <QtConcurrent/QtConcurrentRun>
#include <cmath>

namespace {

// What NEC-2 depends on: the antenna and the frequencies.
QString engineKey(const ImpedanceModel& m) { return impedanceDeck(m.antenna, samplesMHz(m)); }

QTableWidgetItem* cell(const QString& text, Qt::Alignment align = Qt::AlignRight | Qt::AlignVCenter)
{
    auto* item = new QTableWidgetItem(text);
    item->setTextAlignment(align);
    item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
    return item;
}

} // namespace

ImpedanceWindow::ImpedanceWindow(QWidget* owner, MessageBoxes& b, std::function<ImpedanceSetup()> ctx)
    : QDialog(owner)
    , boxes(b)
    , context(std::move(ctx))
{
    setObjectName(QStringLiteral("impedanceWindow"));
    setWindowTitle(Quor::tr("Impédances calculées (NEC-2)"));
    setModal(false);
    setWindowColour(this, colours::clGradientInactiveCaption);

    auto* layout = new QVBoxLayout(this);
    auto* top = new QHBoxLayout;
    buildSettings();
    top->addWidget(findChild<QGroupBox*>(QStringLiteral("antennaGroup")));
    smith = new SmithView(this);
    smith->setObjectName(QStringLiteral("smith"));
    top->addWidget(smith, 1);
    lengthChart = new LengthChart(this);
    lengthChart->setObjectName(QStringLiteral("lengthChart"));
    top->addWidget(lengthChart, 2);
    layout->addLayout(top, 3);

    table = new QTableWidget(0, 11, this);
    table->setObjectName(QStringLiteral("table"));
    table->setHorizontalHeaderLabels({ Quor::tr("Bande"), QStringLiteral("f (kHz)"), QStringLiteral("Z_B"),
        QStringLiteral("Z_C"), QStringLiteral("|Z_C|"), Quor::tr("ROS"), Quor::tr("Pertes (dB)"), Quor::tr("Verdict"),
        Quor::tr("Tracé idéal"), Quor::tr("|Z_C| sur la bande"), Quor::tr("Au pire") });
    table->verticalHeader()->hide();
    table->horizontalHeader()->setStretchLastSection(true);
    layout->addWidget(table, 2);

    const StatusRow bottom = addStatusRow(this, layout, Quor::tr("Exporter CSV…"), "exportButton");
    statusLabel = bottom.status;
    progress = bottom.progress;
    exportButton = bottom.action;
    closeButton = bottom.close;
    resize(1180, 720);

    addChartActions(smith, boxes,
        [this](QPainter& p, const QRectF& area) { drawSmithChart(p, area, model.line.z0, smith->traces()); });
    addChartActions(lengthChart, boxes, [this](QPainter& p, const QRectF& area) { lengthChart->render(&p, area); });

    debounce.setSingleShot(true);
    debounce.setInterval(250);
    auto guard = [this](const std::function<void()>& f) { runGuarded(boxes, f); };
    connect(&debounce, &QTimer::timeout, this, [this, guard] { guard([this] { startEngine(); }); });
    connect(exportButton, &QPushButton::clicked, this, [this, guard] {
        guard([this] {
            const QString path = QFileDialog::getSaveFileName(
                this, Quor::tr("Exporter le tableau"), QStringLiteral("impedances.csv"), QStringLiteral("CSV (*.csv)"));
            if (!path.isEmpty())
                exportCsv(path);
        });
    });
    connect(closeButton, &QPushButton::clicked, this, &QDialog::close);

    loadSettings();
    runGuarded(boxes, [this] { recompute(false); });
}

ImpedanceWindow::~ImpedanceWindow() { cancelEngine(); }

void ImpedanceWindow::settingsEdited()
{
    if (!loading)
        recompute(true);
}

void ImpedanceWindow::inputsChanged() { recompute(false); }

void ImpedanceWindow::recompute(bool fromSettings)
{
    AntennaSettings s = settings;
    if (!readSettings(s))
        return;
    setup = context();
    setup.settings = s;
    setup.edges = edges;
    branchLabel->setText(QStringLiteral("%1 cm").arg(setup.inputs.withDefaults().branch));
    lineLabel->setText(Quor::tr("%1 cm, coefficient %2")
                           .arg(setup.inputs.withDefaults().line, setup.inputs.withDefaults().lineFactor));
    ImpedanceModel next;
    try {
        next = impedanceModel(setup);
    } catch (const QuorError& e) {
        showError(e.text);
        return;
    }
    if (fromSettings) {
        settings = s;
        try {
            saveAntennaSettings(QString::fromLatin1(AntennaSettingsFileName), settings);
            emit settingsSaved();
        } catch (const QuorError& e) {
            noticeLabel->setText(e.text);
        }
    }
    const QString key = engineKey(next);
    model = next;
    if (key == computedKey && zb.size() == model.samples.size()) {
        // Only the line, Z0, loss, thresholds or tuning changed: no NEC-2.
        refreshLine();
        return;
    }
    pendingKey = key;
    debounce.start();
}

void ImpedanceWindow::startEngine()
{
    if (!engineAvailable()) {
        showError(engineMissingMessage());
        return;
    }
    cancelEngine();
    cancelFlag = std::make_shared<std::atomic<bool>>(false);
    const int run = ++generation;
    const Antenna antenna = model.antenna;
    const std::vector<double> freqs = samplesMHz(model);
    const QString key = pendingKey;
    progress->show();
    statusLabel->setText(Quor::tr("Calcul NEC-2 en cours (%1 fréquences)…").arg(freqs.size()));
    watcher = new QFutureWatcher<EngineResult>(this);
    connect(watcher, &QFutureWatcher<EngineResult>::finished, this, [this, run, key, w = watcher] {
        w->deleteLater();
        if (run != generation)
            return; // a newer request took over
        watcher = nullptr;
        const EngineResult r = w->result();
        progress->hide();
        if (r.cancelled)
            return;
        if (!r.error.isEmpty()) {
            computedKey.clear();
            zb.clear();
            showError(r.error);
            return;
        }
        computedKey = key;
        zb = r.zb;
        runGuarded(boxes, [this] { engineFinished(); });
    });
    auto flag = cancelFlag;
    watcher->setFuture(QtConcurrent::run([antenna, freqs, flag] {
        EngineResult r;
        try {
            r.zb = feedImpedances(antenna, freqs, {}, flag.get());
        } catch (const EngineError& e) {
            r.cancelled = e.kind == EngineError::Kind::Cancelled;
            r.error = e.text;
        } catch (const QuorError& e) {
            r.error = e.text;
        } catch (const std::exception& e) {
            r.error = QString::fromLocal8Bit(e.what());
        }
        return r;
    }));
}

void ImpedanceWindow::engineFinished()
{
    // The inputs may have moved on while NEC-2 ran; the line part follows them.
    statusLabel->clear();
    if (engineKey(model) != computedKey) {
        recompute(false);
        return;
    }
    refreshLine();
}

void ImpedanceWindow::refreshLine()
{
    shown = impedancePoints(model, zb, setup.limits, setup.tuning);
    QStringList impossible;
    int approximate = 0;
    for (const FeedPoint& p : zb) {
        if (!p.possible())
            impossible << impossibleResultText(p.freqMHz, p.z.real());
        approximate += p.status == ResultStatus::ApproximateGround;
    }
    QString status = Quor::tr("%1 fréquences calculées par NEC-2, %2 segments par longueur d'onde.")
                         .arg(zb.size())
                         .arg(DefaultSegmentsPerWavelength);
    if (approximate > 0)
        status += QLatin1Char(' ') + approximateGroundCount(approximate);
    if (!impossible.isEmpty())
        status = impossible.join(QLatin1Char('\n'));
    setTextColour(statusLabel, impossible.isEmpty() ? colours::clBlack : colours::clMaroon);
    statusLabel->setText(status);
    showTable();
}

void ImpedanceWindow::showTable()
{
    const std::vector<BandSummary> summaries = bandSummaries(shown, setup.tuning);
    const int rowsBefore = table->rowCount();
    table->setRowCount(0);
    table->clearSpans();
    std::vector<SmithTrace> traces;
    std::vector<ImpedancePoint> references;
    for (const BandSummary& s : summaries) {
        SmithTrace trace;
        trace.colour = bandColour(s.band);
        for (const ImpedancePoint& p : shown) {
            if (p.sample.band != s.band)
                continue;
            if (p.sample.point == BandPoint::Reference) {
                if (p.possible()) {
                    trace.reference = int(trace.z.size());
                    trace.label = QStringLiteral("%1 m").arg(p.metres);
                }
                references.push_back(p);
            }
            if (p.possible())
                trace.z.push_back(p.end.zc);
        }
        traces.push_back(trace);
    }
    for (size_t i = 0; i < references.size(); ++i) {
        const ImpedancePoint& p = references[i];
        const BandSummary& s = summaries[i];
        const int row = table->rowCount();
        table->insertRow(row);
        auto* band = cell(QStringLiteral("%1 m").arg(p.metres), Qt::AlignCenter);
        band->setForeground(bandColour(p.sample.band));
        table->setItem(row, 0, band);
        table->setItem(row, 1, cell(QString::number(p.sample.kHz, 'g', 10)));
        if (!p.possible()) {
            auto* why = cell(impossibleResultText(p.sample.kHz / 1000, p.zb.real()), Qt::AlignLeft | Qt::AlignVCenter);
            why->setForeground(colours::clMaroon);
            table->setItem(row, 2, why);
            table->setSpan(row, 2, 1, table->columnCount() - 2);
            continue;
        }
        auto* zbCell = cell(
            complexText(p.zb) + (p.status == ResultStatus::ApproximateGround ? QStringLiteral(" *") : QString()));
        if (p.status == ResultStatus::ApproximateGround)
            zbCell->setToolTip(approximateGroundText());
        table->setItem(row, 2, zbCell);
        table->setItem(row, 3, cell(complexText(p.end.zc)));
        table->setItem(row, 4, cell(QStringLiteral("%1 Ω").arg(std::round(std::abs(p.end.zc)))));
        table->setItem(row, 5, cell(QString::number(p.end.swr, 'f', 1)));
        table->setItem(row, 6, cell(QString::number(p.end.lossDb, 'f', 2)));
        auto* verdict = cell(zoneLabel(p.zone), Qt::AlignCenter);
        if (!p.suits)
            verdict->setBackground(QColor(0xFF, 0xD0, 0xD0));
        table->setItem(row, 7, verdict);
        auto* ideal
            = cell(zoneLabel(p.ideal) + (p.ideal != p.zone ? QStringLiteral("  ≠") : QString()), Qt::AlignCenter);
        if (p.ideal != p.zone)
            ideal->setBackground(QColor(0xFF, 0xF0, 0xB0));
        table->setItem(row, 8, ideal);
        table->setItem(
            row, 9, cell(QStringLiteral("%1 – %2 Ω").arg(std::round(s.minAbsZc)).arg(std::round(s.maxAbsZc))));
        auto* worst = cell(zoneLabel(s.worst) + (s.impossible > 0 ? QStringLiteral(" ?") : QString()), Qt::AlignCenter);
        if (s.impossible > 0)
            worst->setToolTip(Quor::tr("%1 point(s) de la bande sans résultat possible de NEC-2").arg(s.impossible));
        if (!s.suits || s.impossible > 0)
            worst->setBackground(QColor(0xFF, 0xD0, 0xD0));
        table->setItem(row, 10, worst);
    }
    // Columns fitted when the bands change, not at every move of C.
    if (table->rowCount() != rowsBefore)
        table->resizeColumnsToContents();
    smith->setTraces(model.line.z0, traces);
    // The curves do not depend on the line's length: a drag of C only moves the mark.
    QString key = QStringLiteral("%1 %2 %3 %4 %5 %6")
                      .arg(computedKey)
                      .arg(model.line.z0)
                      .arg(model.line.vf)
                      .arg(model.line.lossDb100m)
                      .arg(setup.limits.Lim_Bas)
                      .arg(setup.limits.Lim_Moy);
    key += QString::number(std::max(30.0, std::ceil(model.line.lengthM * 1.2)));
    std::vector<ImpedancePoint> curves;
    for (const ImpedancePoint& p : references) {
        if (p.possible())
            curves.push_back(p);
        key += QStringLiteral(" %1").arg(p.sample.band);
    }
    if (key != chartKey) {
        lengthChart->setCurves(model.line, curves, setup.limits);
        chartKey = key;
    }
    lengthChart->setCurrentLength(model.line.lengthM);
}

void ImpedanceWindow::showError(const QString& text)
{
    progress->hide();
    statusLabel->setText(text);
    setTextColour(statusLabel, colours::clMaroon);
    shown.clear();
    chartKey.clear();
    table->setRowCount(0);
    smith->setTraces(450, {});
}

bool ImpedanceWindow::busy() const { return watcher != nullptr || debounce.isActive(); }

void ImpedanceWindow::cancelEngine()
{
    if (cancelFlag)
        cancelFlag->store(true);
    debounce.stop();
    ++generation;
    watcher = nullptr;
    progress->hide();
}

void ImpedanceWindow::exportCsv(const QString& path)
{
    QSaveFile f(path);
    const QByteArray bytes = impedanceCsv(shown).toUtf8();
    if (!f.open(QIODevice::WriteOnly) || f.write(bytes) != bytes.size() || !f.commit())
        throw QuorError(Quor::tr("Impossible d'écrire %1 : %2").arg(path, f.errorString()));
}

void ImpedanceWindow::closeEvent(QCloseEvent* e)
{
    cancelEngine();
    QDialog::closeEvent(e);
}
