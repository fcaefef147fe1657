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

#include "stationwindow/station_header.h"
#include "tunerwindow/loss_chart.h"
#include <QRegularExpression>
#include <QThread>
#include <QThreadPool>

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

// Runs the tuner dialog from the fields to the table. recompute reads the fields, builds the
// station's model and asks the engine for impedances when it does not hold them yet; startEngine
// stores the result in zb and calls recompute again, which can then go on to refresh. showError is
// the common way out for a refused setup: it stops the work and the pending save and empties the
// table and chart. Two timers delay the recomputing and the saving of edits. The constructor makes
// the widgets before the first recompute, because that may write to them at once.
TunerWindow::TunerWindow(QWidget* owner, MessageBoxes& b, std::function<ImpedanceSetup()> ctx)
    : QDialog(owner)
    , boxes(b)
    , context(std::move(ctx))
{
    QVBoxLayout* layout
        = toolWindowLayout(this, "tunerWindow", Quor::tr("Boîte d'accord"), stationHeader, context().inputs);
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
    resize(1240, 680);

    addChartActions(chart, boxes, [this](QPainter& p, const QRectF& area) { chart->render(&p, area); });

    saveTimer.setSingleShot(true);
    // Longer than the 120 ms of typing, so recompute normally sees an edit first; if it refuses
    // the setup, showError stops this timer and nothing is written.
    saveTimer.setInterval(250);
    typing.setSingleShot(true);
    typing.setInterval(120);
    auto guard = [this](const std::function<void()>& f) { runGuarded(boxes, f); };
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
    // readFields starts from a preset and has no field for balun or power, so these two are set
    // aside here for writeSettings. A file with balun=4 thus still says balun=4 after a save.
    fileBalun = tuner.setup.balun;
    filePowerW = tuner.setup.powerW;
    noticeLabel->setText(notice);
    showSettings(tuner);
    runGuarded(boxes, [this] { recompute(); });
}

TunerWindow::~TunerWindow()
{
    cancelAll();
    // An edit younger than 250 ms is still unwritten. writeSettings is called directly, as
    // saveSettings would set a label and emit a signal during destruction.
    if (saveTimer.isActive()) {
        try {
            writeSettings();
        } catch (const QuorError&) {
            // Nowhere left to say it; the file keeps its earlier settings.
        }
    }
}

void TunerWindow::writeSettings()
{
    // The balun and the power are the station's now: the file keeps the
    // ones it had, so that nothing in it changes meaning.
    TunerSettings kept = tuner;
    kept.setup.balun = fileBalun;
    kept.setup.powerW = filePowerW;
    saveTunerSettings(QString::fromLatin1(TunerSettingsFileName), kept);
}

void TunerWindow::saveSettings()
{
    try {
        writeSettings();
        noticeLabel->clear();
        emit settingsSaved();
    } catch (const QuorError& e) {
        noticeLabel->setText(e.text);
    }
}

void TunerWindow::inputsChanged()
{
    stationHeader->showStation(context().inputs);
    recompute();
}

void TunerWindow::recompute()
{
    TunerSettings s;
    if (!readFields(s))
        return;
    tuner = s;
    ImpedanceSetup setup = context();
    QString edgesNotice;
    setup.edges = loadBandEdges(QString::fromLatin1(BandEdgesFileName), edgesNotice);
    QString key;
    try {
        model = impedanceModel(setup);
        // The station's place, balun, coax and power, with the tuner typed here.
        chain = stationChainOf(setup, model);
        chain.tuner = s.setup.parts;
        if (chain.place == TunerPlace::None)
            throw QuorError(Quor::tr("« Ma station » n'a pas de boîte d'accord (l'accord intégré de l'émetteur) : "
                                     "choisissez-y sa place pour voir la vôtre ici."));
        placeLabel->setText(tunerPlaceText(chain, setup.chain.tuner != QLatin1String("mienne")));
        // The deck text doubles as the key under which the engine's result is held: a change that
        // leaves it as it was, such as another coil Q, needs no new run.
        key = impedanceDeck(model.antenna, samplesMHz(model)); // refuses a wire the engine cannot model
    } catch (const QuorError& e) {
        showError(e.text);
        return;
    }
    // refresh indexes model.samples by position in zb, so the sizes must agree. After a failed run
    // zb is empty, and the engine is asked again.
    if (engine.holds(key) && zb.size() == model.samples.size()) {
        refresh();
        return;
    }
    exportButton->setEnabled(false); // the rows shown are for the antenna before
    engine.ask(key, qsizetype(model.samples.size()));
}

void TunerWindow::startEngine()
{
    // Copies, because the job works on them while recompute may replace model.
    const Antenna antenna = model.antenna;
    const std::vector<double> freqs = samplesMHz(model);
    engine.run(
        [antenna, freqs](const std::atomic<bool>* cancelled) { return feedImpedances(antenna, freqs, {}, cancelled); },
        [this](const std::vector<FeedPoint>& z) {
            status.setBusy(chartWatcher != nullptr); // the chart may still be drawing
            zb = z;
            // Not refresh directly: the fields or the station may have changed during the run, and
            // recompute compares the key again.
            recompute();
        },
        [this](const QString& error) {
            zb.clear();
            showError(error);
        });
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
    // Without this, going back to the inputs of the cleared chart would match the old key and
    // startChart would draw nothing.
    chartKey.clear();
    chart->clearCurves();
    exportButton->setEnabled(false);
}

bool TunerWindow::busy() const { return engine.busy() || chartWatcher != nullptr || typing.isActive(); }

void TunerWindow::cancelAll()
{
    engine.cancel();
    typing.stop();
    // A finished signal from the sweep being dropped may still arrive; its handler compares its
    // own number with this one and ignores the result.
    ++chartGeneration;
    stopChart();
    status.setBusy(false);
}

void TunerWindow::exportCsv(const QString& path)
{
    std::vector<TunerRow> rows;
    // zb and shown are filled in the same order, so one index serves both. Points without a usable
    // impedance are left out, while unmatched ones stay in.
    for (size_t i = 0; i < shown.size() && i < zb.size(); ++i)
        if (zb[i].possible())
            rows.push_back(shown[i]);
    QSaveFile f(path);
    const QByteArray bytes = tunerCsv(rows).toUtf8();
    // QSaveFile writes to a temporary file and puts it in place at commit, so a failure on the way
    // leaves an earlier file as it was.
    if (!f.open(QIODevice::WriteOnly) || f.write(bytes) != bytes.size() || !f.commit())
        throw QuorError(Quor::tr("Impossible d'écrire %1 : %2").arg(path, f.errorString()));
}

void TunerWindow::closeEvent(QCloseEvent* e)
{
    cancelAll();
    // startChart records its key before the sweep ends, so a sweep cancelled here would otherwise
    // count as drawn when the window is used again.
    chartKey.clear();
    if (saveTimer.isActive()) {
        saveTimer.stop();
        saveSettings();
    }
    QDialog::closeEvent(e);
}
