// SPDX-License-Identifier: GPL-3.0-or-later
#include "measure_window.h"

#include "core/colours.h"
#include "measure/measure_chart.h"
#include "measure/model_sweep.h"
#include "nec/deck.h"
#include "impedance/charts.h"
#include "nec/antenna_settings.h"
#include "nec/band_edges.h"
#include "toolkit/errors.h"
#include "toolkit/guard.h"
#include "toolkit/language.h"
#include "toolkit/message_boxes.h"

#include <QComboBox>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMimeData>
#include <QPushButton>
#include <QSaveFile>
#include <QSignalBlocker>
#include <QTableWidget>
#include <QVBoxLayout>
#include <QtCharts/QAreaSeries>
#include <QtCharts/QChart>
#include <QtCharts/QChartView>
#include <QtCharts/QLegendMarker>
#include <QtCharts/QLineSeries>
#include <QtCharts/QValueAxis>
#include <cmath>

namespace {

// The model is computed at most at this many frequencies of a sweep.
constexpr size_t MaxModelFrequencies = 200;

QString ohms(Complex z)
{
    return QStringLiteral("%1 %2 j%3 Ω")
        .arg(decimalText(z.real(), 1), z.imag() < 0 ? QStringLiteral("−") : QStringLiteral("+"),
            decimalText(std::abs(z.imag()), 1));
}

} // namespace

MeasureWindow::MeasureWindow(QWidget* owner, MessageBoxes& b, std::function<ImpedanceSetup()> ctx,
    std::function<void(double)> applyVelocityFactor)
    : QDialog(owner)
    , boxes(b)
    , context(std::move(ctx))
    , applyVelocity(std::move(applyVelocityFactor))
{
    setObjectName(QStringLiteral("measureWindow"));
    setWindowTitle(Quor::tr("Mesures"));
    setModal(false);
    setAcceptDrops(true);
    setWindowColour(this, colours::clGradientInactiveCaption);
    auto* layout = new QVBoxLayout(this);

    auto* top = new QHBoxLayout;
    openButton = new QPushButton(Quor::tr("Ouvrir une mesure…"), this);
    openButton->setObjectName(QStringLiteral("openButton"));
    top->addWidget(openButton);
    sweepBox = new QComboBox(this);
    sweepBox->setObjectName(QStringLiteral("sweepBox"));
    sweepBox->setToolTip(Quor::tr("Les mesures ouvertes ; celle choisie est montrée."));
    sweepBox->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    sweepBox->hide();
    top->addWidget(sweepBox);
    fileLabel = new QLabel(Quor::tr("Aucune mesure : ouvrez un fichier Touchstone (.s1p) ou déposez-le ici."), this);
    fileLabel->setObjectName(QStringLiteral("fileLabel"));
    fileLabel->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    fileLabel->setWordWrap(true);
    top->addWidget(fileLabel, 1);
    top->addWidget(new QLabel(Quor::tr("Mesurée :"), this));
    pointBox = new QComboBox(this);
    pointBox->setObjectName(QStringLiteral("pointBox"));
    pointBox->addItem(Quor::tr("au bout de la ligne (C)"));
    pointBox->addItem(Quor::tr("au point d'alimentation (B)"));
    top->addWidget(pointBox);
    top->addWidget(new QLabel(Quor::tr("Courbe :"), this));
    quantityBox = new QComboBox(this);
    quantityBox->setObjectName(QStringLiteral("quantityBox"));
    quantityBox->addItems({ QStringLiteral("R"), QStringLiteral("X"), QStringLiteral("|Z|"), Quor::tr("ROS") });
    top->addWidget(quantityBox);
    layout->addLayout(top);

    auto* middle = new QHBoxLayout;
    smith = new SmithView(this);
    smith->setObjectName(QStringLiteral("smith"));
    middle->addWidget(smith, 1);
    chart = new QChartView(this);
    chart->setObjectName(QStringLiteral("chart"));
    chart->setRenderHint(QPainter::Antialiasing);
    chart->setMinimumSize(500, 280);
    middle->addWidget(chart, 2);
    layout->addLayout(middle, 3);

    table = new QTableWidget(0, 5, this);
    table->setObjectName(QStringLiteral("table"));
    table->setHorizontalHeaderLabels({ Quor::tr("Bande"), Quor::tr("f (kHz)"), Quor::tr("Antenne mesurée (B)"),
        Quor::tr("Modèle NEC-2 (B)"), Quor::tr("Écart") });
    table->verticalHeader()->hide();
    table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    layout->addWidget(table, 2);

    auto* fitGroup = new QGroupBox(Quor::tr("La ligne seule, bout éloigné ouvert puis en court-circuit"), this);
    auto* fitRow = new QHBoxLayout(fitGroup);
    auto* fitButton = new QPushButton(Quor::tr("Ouvrir les deux mesures…"), fitGroup);
    fitButton->setObjectName(QStringLiteral("fitButton"));
    fitRow->addWidget(fitButton);
    fitRow->addWidget(new QLabel(Quor::tr("Longueur (m) :"), fitGroup));
    fitLengthEdit = new QLineEdit(fitGroup);
    fitLengthEdit->setObjectName(QStringLiteral("fitLengthEdit"));
    fitLengthEdit->setMaximumWidth(80);
    fitRow->addWidget(fitLengthEdit);
    fitLabel = new QLabel(fitGroup);
    fitLabel->setObjectName(QStringLiteral("fitLabel"));
    fitLabel->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    fitLabel->setWordWrap(true);
    fitRow->addWidget(fitLabel, 1);
    applyFitButton = new QPushButton(Quor::tr("Appliquer à la ligne"), fitGroup);
    applyFitButton->setObjectName(QStringLiteral("applyFitButton"));
    applyFitButton->setToolTip(Quor::tr("Z0 et pertes dans les réglages d'antenne, coefficient de vélocité dans la "
                                        "fenêtre principale"));
    applyFitButton->setEnabled(false);
    fitRow->addWidget(applyFitButton);
    layout->addWidget(fitGroup);

    status = addStatusRow(this, layout, Quor::tr("Exporter CSV…"), "exportButton");
    connect(status.retry, &QPushButton::clicked, this, [this] { runGuarded(boxes, [this] { inputsChanged(); }); });
    statusLabel = status.status;
    exportButton = status.action;
    exportButton->setEnabled(false);
    touchstoneButton = status.addButton(Quor::tr("Exporter Touchstone…"), "touchstoneButton");
    touchstoneButton->setToolTip(Quor::tr("Le modèle au point mesuré, aux fréquences où il est calculé, en fichier "
                                          "Touchstone que d'autres programmes lisent"));
    touchstoneButton->setEnabled(false);
    resize(1100, 700);

    auto guarded = [this](auto f) { return [this, f] { runGuarded(boxes, f); }; };
    connect(openButton, &QPushButton::clicked, this, guarded([this] {
        const QStringList paths = QFileDialog::getOpenFileNames(
            this, Quor::tr("Ouvrir une mesure"), QString(), Quor::tr("Touchstone (*.s1p *.ts);;Tous les fichiers (*)"));
        if (!paths.isEmpty())
            openSweeps(paths);
    }));
    connect(sweepBox, &QComboBox::currentIndexChanged, this, guarded([this] { showSweep(sweepBox->currentIndex()); }));
    connect(fitButton, &QPushButton::clicked, this, guarded([this] {
        const QString open = QFileDialog::getOpenFileName(this, Quor::tr("La ligne, bout éloigné ouvert"), QString(),
            Quor::tr("Touchstone (*.s1p *.ts);;Tous les fichiers (*)"));
        if (open.isEmpty())
            return;
        const QString shorted = QFileDialog::getOpenFileName(this, Quor::tr("La ligne, bout éloigné en court-circuit"),
            QString(), Quor::tr("Touchstone (*.s1p *.ts);;Tous les fichiers (*)"));
        if (!shorted.isEmpty())
            fitLineFiles(open, shorted);
    }));
    connect(applyFitButton, &QPushButton::clicked, this, guarded([this] { applyFit(); }));
    connect(fitLengthEdit, &QLineEdit::textChanged, this, guarded([this] { refit(); }));
    connect(pointBox, &QComboBox::currentIndexChanged, this, guarded([this] {
        showRows();
        if (!job.running() && !modelPoints.empty())
            showDone();
    }));
    connect(quantityBox, &QComboBox::currentIndexChanged, this, guarded([this] { drawChart(); }));
    connect(status.cancel, &QPushButton::clicked, this, [this] {
        job.cancel();
        status.showError(Quor::tr("Calcul NEC-2 annulé."));
    });
    connect(touchstoneButton, &QPushButton::clicked, this, guarded([this] {
        const QString path = askSavePath(
            this, Quor::tr("Exporter Touchstone"), QStringLiteral("modele.s1p"), { Quor::tr("Touchstone (*.s1p)") });
        if (!path.isEmpty())
            exportModelTouchstone(path);
    }));
    connect(exportButton, &QPushButton::clicked, this, guarded([this] {
        const QString path
            = askSavePath(this, Quor::tr("Exporter CSV"), QStringLiteral("mesure.csv"), { Quor::tr("CSV (*.csv)") });
        if (!path.isEmpty())
            exportCsv(path);
    }));
    addChartActions(smith, boxes,
        [this](QPainter& p, const QRectF& area) { drawSmithChart(p, area, model.line.z0, smith->traces()); });
    addChartActions(chart, boxes, [this](QPainter& p, const QRectF& area) { chart->render(&p, area); });
}

void MeasureWindow::openSweep(const QString& path) { openSweeps({ path }); }

void MeasureWindow::openSweeps(const QStringList& paths)
{
    // Each file read whole or not at all; the readable ones are added, the
    // first of them shown, and the others said.
    QStringList errors;
    int first = -1;
    {
        const QSignalBlocker quiet(sweepBox);
        for (const QString& path : paths) {
            try {
                opened.push_back({ path, readTouchstoneFile(path) });
                sweepBox->addItem(QFileInfo(path).fileName(), path);
                if (first < 0)
                    first = int(opened.size()) - 1;
            } catch (const QuorError& e) {
                errors << e.text;
            }
        }
        if (first >= 0)
            sweepBox->setCurrentIndex(first);
    }
    sweepBox->setVisible(opened.size() > 1);
    if (first >= 0)
        showSweep(first);
    if (!errors.isEmpty())
        throw QuorError(errors.join(QLatin1Char('\n')));
}

void MeasureWindow::showSweep(int index)
{
    if (index < 0 || size_t(index) >= opened.size())
        return;
    const QString& path = opened[size_t(index)].first;
    sweep = opened[size_t(index)].second;
    sweepName = QFileInfo(path).fileName();
    fileLabel->setText(
        Quor::tr("%1 : %2 fréquences de %3 à %4 MHz, référence %5 Ω.")
            .arg(sweepName)
            .arg(sweep.points.size())
            .arg(decimalText(sweep.points.front().hz / 1e6, 3), decimalText(sweep.points.back().hz / 1e6, 3))
            .arg(numberText(sweep.referenceOhms))
        + [&] {
              const QString faults = nonPassiveText(sweep);
              return faults.isEmpty() ? QString() : QLatin1Char('\n') + faults;
          }());
    fileLabel->setToolTip(path);
    recompute();
}

void MeasureWindow::recompute()
{
    if (sweep.points.empty())
        return;
    QString notice;
    ImpedanceSetup setup = context();
    setup.settings = loadAntennaSettings(QString::fromLatin1(AntennaSettingsFileName), notice);
    QString edgesNotice;
    setup.edges = loadBandEdges(QString::fromLatin1(BandEdgesFileName), edgesNotice);
    edges = setup.edges;
    try {
        model = impedanceModel(setup);
    } catch (const QuorError& e) {
        status.showError(e.text);
        return;
    }
    const std::vector<double> mhz = modelFrequenciesMHz(sweep, MaxModelFrequencies);
    // Each selected band's reference inside the sweep, for the table.
    std::vector<double> refs;
    for (int k = 1; k <= BandCount; ++k) {
        const double f = setup.Val_Freq[k][BandFrequency] / 1000.0;
        if (setup.selected[k] && f * 1e6 >= sweep.points.front().hz && f * 1e6 <= sweep.points.back().hz)
            refs.push_back(f);
    }
    if (!engineAvailable()) {
        modelPoints.clear();
        references.clear();
        showRows();
        status.showError(engineMissingMessage());
        return;
    }
    // The bands' references first, a few frequencies: the table is filled
    // as soon as they are there, the sweep's model follows.
    const Antenna antenna = model.antenna;
    auto modelAt = [antenna](const std::vector<double>& f) {
        return [antenna, f](const std::atomic<bool>* cancelled) {
            return runEngine<std::vector<FeedPoint>>(
                [&] { return f.empty() ? std::vector<FeedPoint> {} : feedImpedances(antenna, f, {}, cancelled); });
        };
    };
    modelPoints.clear();
    references.clear();
    showRows();
    auto failed = [this](const EngineResult& r) {
        status.setBusy(false);
        if (r.error.isEmpty())
            return false;
        status.showError(r.error);
        if (r.timedOut)
            status.offerRetry();
        return true;
    };
    status.showBusy(Quor::tr("Modèle NEC-2 en cours (%1 fréquences)…").arg(mhz.size() + refs.size()));
    job.start(modelAt(refs), [this, mhz, modelAt, failed](const EngineResult& r) {
        if (r.cancelled) {
            status.setBusy(false);
            return;
        }
        references = r.value;
        runGuarded(boxes, [this] { showRows(); });
        if (failed(r))
            return;
        status.showBusy(Quor::tr("Modèle NEC-2 en cours (%1 fréquences)…").arg(mhz.size()));
        job.start(modelAt(mhz), [this, failed](const EngineResult& r) {
            if (r.cancelled) {
                status.setBusy(false);
                return;
            }
            modelPoints = r.value;
            runGuarded(boxes, [this] { showRows(); });
            if (!failed(r))
                runGuarded(boxes, [this] { showDone(); });
        });
    });
}

void MeasureWindow::showDone()
{
    QString text = Quor::tr("Modèle NEC-2 de l'antenne calculé à %1 fréquences ; la ligne : Z0 %2 Ω, coefficient %3, "
                            "%4 m.")
                       .arg(modelPoints.size())
                       .arg(numberText(model.line.z0))
                       .arg(numberText(model.line.vf, 4))
                       .arg(numberText(model.line.lengthM, 5));
    // Measured at C: which velocity factor brings the measurement closest to the model.
    if (pointBox->currentIndex() == 0) {
        std::vector<double> mhz;
        std::vector<Complex> measured, modelled;
        for (const MeasureRow& r : shown)
            if (r.model && r.passive) {
                mhz.push_back(r.hz / 1e6);
                measured.push_back(r.measured);
                modelled.push_back(*r.model);
            }
        whole = {};
        if (mhz.size() == 1)
            text += QLatin1Char(' ')
                + Quor::tr("Une seule fréquence mesurée : aucun coefficient de vélocité n'en est tiré, il en faut au "
                           "moins deux pour suivre la phase le long de la ligne.");
        else if (!mhz.empty()) {
            whole = fitWholeLine(model.line, mhz, measured, modelled);
            text += QLatin1Char(' ')
                + Quor::tr("Au plus près du modèle : coefficient %1 (ou %2 m au coefficient %3), écart %4 au lieu de "
                           "%5 en coefficient de réflexion ; au-delà de 0,1, c'est l'antenne qui diffère de son "
                           "modèle.")
                      .arg(decimalText(whole.velocityFactor, 3), decimalText(whole.lengthM, 2),
                          numberText(model.line.vf, 4), decimalText(whole.residual, 3),
                          decimalText(whole.residualBefore, 3));
        }
    }
    status.showDone(text);
}

void MeasureWindow::showRows()
{
    if (sweep.points.empty())
        return;
    const bool atTuner = pointBox->currentIndex() == 0;
    shown = measureRows(sweep, atTuner, model.line, modelPoints);
    SmithTrace measured, modelled;
    measured.colour = Qt::blue;
    // At C the Smith chart shows the measurement carried back through the line.
    measured.label = atTuner ? Quor::tr("antenne derrière la ligne (B)") : Quor::tr("mesure (B)");
    modelled.colour = Qt::red;
    modelled.label = Quor::tr("modèle (B)");
    for (const MeasureRow& r : shown) {
        if (r.passive)
            measured.z.push_back(r.atFeed);
        if (r.model)
            modelled.z.push_back(*r.model);
    }
    // Each named at its middle point.
    measured.reference = int(measured.z.size() / 2);
    modelled.reference = modelled.z.empty() ? -1 : int(modelled.z.size() / 2);
    smith->setTraces(model.line.z0, { measured, modelled });

    table->setRowCount(0);
    for (const FeedPoint& p : references) {
        const int row = table->rowCount();
        table->insertRow(row);
        qint32 metres = 0;
        for (int k = 1; k <= BandCount; ++k)
            if (std::abs(model.Val_Freq[k][BandFrequency] / 1000.0 - p.freqMHz) < 1e-9)
                metres = model.Val_Freq[k][BandMetres];
        const std::optional<Complex> m = feedAt(shown, p.freqMHz * 1e6);
        table->setItem(row, 0, tableCell(QStringLiteral("%1 m").arg(metres)));
        table->setItem(row, 1, tableCell(QString::number(std::lround(p.freqMHz * 1000))));
        table->setItem(row, 2, tableCell(m ? ohms(*m) : QStringLiteral("—")));
        table->setItem(row, 3, tableCell(p.possible() ? ohms(p.z) : Quor::tr("impossible")));
        table->setItem(row, 4,
            tableCell(m && p.possible()
                    ? QStringLiteral("%1 %").arg(decimalText(100 * std::abs(*m - p.z) / std::abs(p.z), 1))
                    : QString()));
    }
    exportButton->setEnabled(!shown.empty());
    touchstoneButton->setEnabled(std::any_of(shown.begin(), shown.end(), [](const MeasureRow& r) { return r.model; }));
    drawChart();
}

void MeasureWindow::drawChart()
{
    MeasureChartInput in;
    in.rows = &shown;
    in.line = model.line;
    in.measuredAtTuner = pointBox->currentIndex() == 0;
    in.quantity = MeasureQuantity(quantityBox->currentIndex());
    in.quantityName = quantityBox->currentText();
    in.referenceOhms = sweep.referenceOhms;
    in.edges = edges;
    QChart* old = chart->chart();
    chart->setChart(measureChart(in));
    delete old;
}

void MeasureWindow::fitLineFiles(const QString& openPath, const QString& shortPath)
{
    // Both read before either is kept: a damaged file changes nothing.
    Sweep open = readTouchstoneFile(openPath);
    Sweep shorted = readTouchstoneFile(shortPath);
    lineOpen = std::move(open);
    lineShorted = std::move(shorted);
    lineFileNames = Quor::tr("%1 et %2").arg(QFileInfo(openPath).fileName(), QFileInfo(shortPath).fileName());
    refit();
}

void MeasureWindow::refit()
{
    if (lineOpen.points.empty())
        return;
    fit = {};
    applyFitButton->setEnabled(false);
    double length = 0;
    if (!fieldNumber(fitLengthEdit, length) || !(length > 0)) {
        fitLabel->setText(Quor::tr("%1 : donnez la longueur physique de la ligne mesurée, en mètres ; l'ajustement "
                                   "se fait dès qu'elle est tapée.")
                              .arg(lineFileNames));
        return;
    }
    try {
        fit = fitLine(lineOpen, lineShorted, length);
    } catch (const QuorError& e) {
        fitLabel->setText(QStringLiteral("%1 : %2").arg(lineFileNames, e.text));
        return;
    }
    fitLabel->setText(
        Quor::tr("Z0 %1 Ω, coefficient de vélocité %2, pertes %3 dB/100 m à 10 MHz (%4 fréquences).")
            .arg(decimalText(fit.z0, 1), decimalText(fit.velocityFactor, 3), decimalText(fit.lossDb100m, 2))
            .arg(fit.points.size()));
    applyFitButton->setEnabled(true);
}

void MeasureWindow::applyFit()
{
    QString notice;
    const QString path = QString::fromLatin1(AntennaSettingsFileName);
    AntennaSettings s = loadAntennaSettings(path, notice);
    // To the digits a sweep can tell: 0.1 ohm, 0.01 dB per 100 m, 0.001 of velocity factor.
    s.z0 = std::clamp(std::round(fit.z0 * 10) / 10, MinZ0, MaxZ0);
    s.lossDb100m = std::clamp(std::round(fit.lossDb100m * 100) / 100, 0.0, MaxLossDb100m);
    saveAntennaSettings(path, s);
    if (applyVelocity)
        applyVelocity(std::round(fit.velocityFactor * 1000) / 1000);
    emit lineApplied();
    recompute();
}

void MeasureWindow::inputsChanged()
{
    if (!sweep.points.empty())
        recompute();
}

void MeasureWindow::exportCsv(const QString& path)
{
    if (shown.empty())
        throw QuorError(Quor::tr("Aucune mesure à exporter."));
    QSaveFile f(path);
    const QByteArray bytes = measureCsv(shown).toUtf8();
    if (!f.open(QIODevice::WriteOnly) || f.write(bytes) != bytes.size() || !f.commit())
        throw QuorError(Quor::tr("Impossible d'écrire %1 : %2").arg(path, f.errorString()));
}

void MeasureWindow::exportModelTouchstone(const QString& path)
{
    // The model where the sweep was taken, at the frequencies it was computed.
    const bool atC = pointBox->currentIndex() == 0;
    std::vector<ModelSweepPoint> points;
    for (const MeasureRow& r : shown)
        if (r.model) {
            ModelSweepPoint p;
            p.kHz = r.hz / 1000;
            p.z = atC ? atTunerEnd(model.line, *r.model, r.hz / 1e6) : *r.model;
            p.computed = true;
            points.push_back(p);
        }
    if (points.empty())
        throw QuorError(Quor::tr("Pas encore de modèle à exporter."));
    const QByteArray bytes
        = modelSweepTouchstone(points, sweep.referenceOhms, modelSweepComment(model.antenna, model.line, atC));
    QSaveFile f(path);
    if (!f.open(QIODevice::WriteOnly) || f.write(bytes) != bytes.size() || !f.commit())
        throw QuorError(Quor::tr("Impossible d'écrire %1 : %2").arg(path, f.errorString()));
}

void MeasureWindow::dragEnterEvent(QDragEnterEvent* e)
{
    if (e->mimeData()->hasUrls())
        e->acceptProposedAction();
}

void MeasureWindow::dropEvent(QDropEvent* e)
{
    QStringList paths;
    for (const QUrl& url : e->mimeData()->urls())
        if (url.isLocalFile())
            paths << url.toLocalFile();
    if (!paths.isEmpty())
        runGuarded(boxes, [this, paths] { openSweeps(paths); });
}
