// SPDX-License-Identifier: GPL-3.0-or-later
#include "notuner_window.h"
#include "toolkit/language.h"

#include "core/colours.h"
#include "nec/antenna_settings.h"
#include "nec/deck.h"
#include "notuner/swr_chart.h"
#include "plot/curves.h"
#include "stationwindow/station_header.h"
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

} // namespace

// Builds the window and takes an edit from the fields to the results. fieldsEdited() leads to
// recompute(), which reads the fields, the main window and the files again, rebuilds model, chain
// and nec, then either refreshes from the impedances in zb or asks the engine for new ones.
// startEngine() computes them in the background, stores them in zb and calls recompute() once
// more. settings follows the fields while fileSettings mirrors the disk, and a short timer
// separates an edit from its write. showError() is the common way out, and it empties the results.
NoTunerWindow::NoTunerWindow(QWidget* owner, MessageBoxes& b, std::function<ImpedanceSetup()> ctx,
    std::function<void(qint32, qint32)> applyDesignLengths)
    : QDialog(owner)
    , boxes(b)
    , context(std::move(ctx))
    , apply(std::move(applyDesignLengths))
{
    QVBoxLayout* outer = toolWindowLayout(
        this, "noTunerWindow", Quor::tr("Doublet sans boîte d'accord"), stationHeader, context().inputs);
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
    // Must follow the call above, which sets the mode of all columns; the verdict then takes the
    // width left over.
    table->horizontalHeader()->setSectionResizeMode(7, QHeaderView::Stretch);
    table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    // Compact rows, and room for the eight bands whichever are shown: the
    // window fits a laptop's screen and does not jump.
    table->verticalHeader()->setDefaultSectionSize(table->fontMetrics().height() + 8);
    // Reads back the row height set just above, so the order matters. With a font height of 16, a
    // frame of 1 and eight bands: 26 for the header, 8 × 24 = 192 for the rows and 4 for the frame
    // and margin, 222 in all.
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
    resize(1240, 680);

    addChartActions(chart, boxes, [this](QPainter& p, const QRectF& area) { chart->paint(p, area); });

    // Each start() restarts the delay, so a burst of keystrokes ends in one write 250 ms after the
    // last.
    saveTimer.setSingleShot(true);
    saveTimer.setInterval(250);
    auto guard = [this](const std::function<void()>& f) { runGuarded(boxes, f); };
    connect(&saveTimer, &QTimer::timeout, this, [this, guard] { guard([this] { saveSettings(); }); });
    // showError() cancels the engine itself, so no separate call is needed here.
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

// closeEvent() stops the timer when it saves, so a timer still active here means a change not yet
// written. The QuorError is caught because an exception leaving a destructor would end the
// program.
NoTunerWindow::~NoTunerWindow()
{
    cancelAll();
    if (saveTimer.isActive()) {
        try {
            saveNoTunerSettings(QString::fromLatin1(NoTunerSettingsFileName), toWrite());
        } catch (const QuorError&) {
            // Nowhere left to say it; the file keeps its earlier settings.
        }
    }
}

// A chain that cannot be read leaves settings at the last good values, and showError() also stops
// any save still pending.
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

// Concerns the five optimiser ranges alone: the SWR table does not depend on them, so neither
// recompute() nor the engine is involved. The button needs both readable ranges and no search
// under way.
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

void NoTunerWindow::inputsChanged()
{
    stationHeader->showStation(context().inputs);
    recompute();
}

// A new input passes through here twice: the first pass asks the engine for key, and the second,
// called when the impedances arrive, finds the key held and refreshes. The same inputs must
// therefore give the same key, or each result would lead to another request.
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
    stationChainLabel->setText(stationFeedWords(s));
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
        // In order: Z0, velocity factor, length in metres, loss in dB per 100 m. The middle two
        // come from the main window's line, the others from the settings just read.
        chain.section = { s.sectionZ0, model.line.vf, model.line.lengthM, s.sectionLossDb100m };
        chain.choke = s.choke;
        chain.coax = s.coax;
        chain.targetSwr = s.targetSwr;
        checkFeedChain(chain);
        nec = necSamples(model.Val_Freq, setup.selected, setup.edges, s.wholeBand, model.antenna.branchM);
        std::vector<double> mhz;
        for (const ChainSample& c : nec)
            mhz.push_back(c.kHz / 1000);
        // The deck's text serves as the key. A change of coax, choke or target leaves it as it
        // was, so the impedances in zb are reused without an engine run.
        key = impedanceDeck(model.antenna, mhz); // refuses a wire the engine cannot model
    } catch (const QuorError& e) {
        showError(e.text);
        return;
    }
    sectionLabel->setText(Quor::tr("Section : %1 m, coefficient %2")
                              .arg(decimalText(chain.section.lengthM, 2), decimalText(chain.section.vf, 3)));
    // The size test catches a zb emptied by a failed run, which refresh() could not pair with nec.
    if (engine.holds(key) && zb.size() == nec.size()) {
        refresh();
        return;
    }
    // shown still holds the previous results during the run, so exporting is barred until
    // refresh() has replaced them.
    exportButton->setEnabled(false);
    engine.ask(key, qsizetype(nec.size()));
}

void NoTunerWindow::startEngine()
{
    // Copies, because recompute() may replace model and nec while the background function is still
    // running.
    const Antenna antenna = model.antenna;
    std::vector<double> freqs;
    for (const ChainSample& c : nec)
        freqs.push_back(c.kHz / 1000);
    engine.run(
        [antenna, freqs](const std::atomic<bool>* cancelled) { return feedImpedances(antenna, freqs, {}, cancelled); },
        [this](const std::vector<FeedPoint>& z) {
            // recompute() is called and not refresh(), so the inputs are read again and the result
            // is shown only if its key still matches.
            zb = z;
            recompute();
        },
        [this](const QString& error) {
            zb.clear();
            showError(error);
        });
}

// Stopping the timer keeps a change made just before the error from being written. shown is
// emptied with the table, so exportCsv() cannot write rows that are no longer displayed.
void NoTunerWindow::showError(const QString& text)
{
    engine.cancel();
    saveTimer.stop();
    status.showError(text);
    shown.clear();
    table->setRowCount(0);
    table->clearSpans();
    chart->clear();
    exportButton->setEnabled(false);
}

bool NoTunerWindow::busy() const { return engine.busy() || optimiser.running(); }

void NoTunerWindow::cancelAll()
{
    engine.cancel();
    optimiser.cancel();
    progressTimer.stop();
    status.setBusy(false);
    optimiserProgress->hide();
    stopButton->hide();
    optimiseButton->setEnabled(true);
}

NoTunerSettings NoTunerWindow::toWrite() const
{
    // The section and the coax are the station's now: the file keeps the
    // ones it had, so that nothing in it changes meaning.
    NoTunerSettings s = settings;
    s.sectionZ0 = fileSettings.sectionZ0;
    s.sectionLossDb100m = fileSettings.sectionLossDb100m;
    s.coaxKey = fileSettings.coaxKey;
    s.coax = fileSettings.coax;
    return s;
}

void NoTunerWindow::saveSettings()
{
    // Opening the window changes nothing: the file, damaged values and all,
    // stays as it is until the user changes a setting.
    const NoTunerSettings s = toWrite();
    // toWrite() has put back the file's own section and coax, so a change to those alone causes no
    // write.
    if (formatNoTunerSettings(s) == formatNoTunerSettings(fileSettings))
        return;
    try {
        saveNoTunerSettings(QString::fromLatin1(NoTunerSettingsFileName), s);
        // Updated only after a successful write: after a failure the next save still sees a
        // difference and tries again.
        fileSettings = s;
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
    // QSaveFile replaces the target only in commit(), so a failed open or a short write leaves an
    // earlier file as it was.
    if (!f.open(QIODevice::WriteOnly) || f.write(bytes) != bytes.size() || !f.commit())
        throw QuorError(Quor::tr("Impossible d'écrire %1 : %2").arg(path, f.errorString()));
}

void NoTunerWindow::closeEvent(QCloseEvent* e)
{
    cancelAll();
    // A pending change is written now, and the stopped timer tells the destructor that nothing is
    // left to save.
    if (saveTimer.isActive()) {
        saveTimer.stop();
        saveSettings();
    }
    QDialog::closeEvent(e);
}
