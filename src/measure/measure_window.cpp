// SPDX-License-Identifier: GPL-3.0-or-later
#include "measure_window.h"

#include "core/colours.h"
#include "impedance/charts.h"
#include "measure/measure_chart.h"
#include "measure/model_sweep.h"
#include "nec/antenna_settings.h"
#include "nec/band_edges.h"
#include "nec/deck.h"
#include "stationwindow/station_header.h"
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

} // namespace

// Builds the widgets first and connects them afterwards, so that filling pointBox and quantityBox
// does not call slots while later widgets are still unset. The context function is already called
// here for the station header, so it must be usable before the window exists.
MeasureWindow::MeasureWindow(QWidget* owner, MessageBoxes& b, std::function<ImpedanceSetup()> ctx,
    std::function<void(double)> applyVelocityFactor)
    : QDialog(owner)
    , boxes(b)
    , context(std::move(ctx))
    , applyVelocity(std::move(applyVelocityFactor))
{
    setAcceptDrops(true);
    QVBoxLayout* layout = toolWindowLayout(this, "measureWindow", Quor::tr("Mesures"), stationHeader, context().inputs);

    auto* top = new QHBoxLayout;
    openButton = new QPushButton(Quor::tr("Ouvrir une mesure…"), this);
    openButton->setObjectName(QStringLiteral("openButton"));
    top->addWidget(openButton);
    analyserButton = new QPushButton(Quor::tr("Lire l'analyseur…"), this);
    analyserButton->setObjectName(QStringLiteral("analyserButton"));
    analyserButton->setToolTip(Quor::tr("Un NanoVNA branché en USB : le balayage lu va à côté du modèle"));
    top->addWidget(analyserButton);
    sweepBox = new QComboBox(this);
    sweepBox->setObjectName(QStringLiteral("sweepBox"));
    sweepBox->setToolTip(Quor::tr("Les mesures ouvertes ; celle choisie est montrée."));
    sweepBox->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    sweepBox->hide();
    top->addWidget(sweepBox);
    fileLabel = new QLabel(Quor::tr("Aucune mesure : ouvrez un fichier Touchstone (.s1p) ou déposez-le ici."), this);
    fileLabel->setObjectName(QStringLiteral("fileLabel"));
    // The text's own width is ignored, so a long file name wraps instead of widening the window.
    fileLabel->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    fileLabel->setWordWrap(true);
    top->addWidget(fileLabel, 1);
    top->addWidget(new QLabel(Quor::tr("Mesurée :"), this));
    pointBox = new QComboBox(this);
    pointBox->setObjectName(QStringLiteral("pointBox"));
    // Item 0 is C and item 1 is B; the order counts for code that reads the current index.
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
    // Retry takes the same path as a change of inputs: the setup is read afresh, not replayed from
    // the failed request.
    connect(status.retry, &QPushButton::clicked, this, [this] { runGuarded(boxes, [this] { inputsChanged(); }); });
    statusLabel = status.status;
    exportButton = status.action;
    exportButton->setEnabled(false);
    touchstoneButton = status.addButton(Quor::tr("Exporter Touchstone…"), "touchstoneButton");
    touchstoneButton->setToolTip(Quor::tr("Le modèle au point mesuré, aux fréquences où il est calculé, en fichier "
                                          "Touchstone que d'autres programmes lisent"));
    touchstoneButton->setEnabled(false);
    saveReadingButton = status.addButton(Quor::tr("Enregistrer la mesure…"), "saveReadingButton");
    saveReadingButton->setToolTip(Quor::tr("Le balayage lu sur l'analyseur, en fichier Touchstone"));
    saveReadingButton->setEnabled(false);
    resize(1100, 680);

    // Wraps a slot in runGuarded, since several of them call methods that throw a QuorError and an
    // exception must not pass through Qt's event loop. The callable is captured by value because
    // it has to outlive this constructor.
    auto guarded = [this](auto f) { return [this, f] { runGuarded(boxes, f); }; };
    connect(openButton, &QPushButton::clicked, this, guarded([this] {
        const QStringList paths = QFileDialog::getOpenFileNames(
            this, Quor::tr("Ouvrir une mesure"), QString(), Quor::tr("Touchstone (*.s1p *.ts);;Tous les fichiers (*)"));
        // The list is empty when the dialog was cancelled.
        if (!paths.isEmpty())
            openSweeps(paths);
    }));
    connect(analyserButton, &QPushButton::clicked, this, guarded([this] { openAnalyser(); }));
    connect(saveReadingButton, &QPushButton::clicked, this, guarded([this] {
        // The index is -1 while the box is empty, and readings holds a value only for sweeps that
        // came from the analyser; in the other cases the plain name is suggested. The quotes in
        // the date format keep letters such as the s of "analyseur" from being read as seconds.
        const int i = sweepBox->currentIndex();
        const QString suggested = i >= 0 && size_t(i) < readings.size() && readings[size_t(i)]
            ? readings[size_t(i)]->when.toLocalTime().toString(QStringLiteral("'analyseur-'yyyyMMdd-HHmmss'.s1p'"))
            : QStringLiteral("analyseur.s1p");
        const QString path
            = askSavePath(this, Quor::tr("Enregistrer la mesure"), suggested, { Quor::tr("Touchstone (*.s1p)") });
        if (!path.isEmpty())
            saveReading(path);
    }));
    connect(sweepBox, &QComboBox::currentIndexChanged, this, guarded([this] { showSweep(sweepBox->currentIndex()); }));
    connect(fitButton, &QPushButton::clicked, this, guarded([this] {
        // The two dialogs come in the order fitLineFiles expects, open end first. Cancelling
        // either one leaves the present fit as it was.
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
    // Runs at each edit of the text, so refit also meets half-typed and empty lengths.
    connect(fitLengthEdit, &QLineEdit::textChanged, this, guarded([this] { refit(); }));
    // The NEC-2 points are taken at the feed point whichever end was measured, so the rows are
    // rebuilt without a new run. The final status is written only when no run is under way,
    // otherwise it would replace the progress message.
    connect(pointBox, &QComboBox::currentIndexChanged, this, guarded([this] {
        showRows();
        if (!engine.running() && !modelPoints.empty())
            showDone();
    }));
    connect(quantityBox, &QComboBox::currentIndexChanged, this, guarded([this] { drawChart(); }));
    // Forgetting the key after the cancel makes the same request count as unanswered, so the next
    // recompute asks for it again instead of taking it as held.
    connect(status.cancel, &QPushButton::clicked, this, [this] {
        engine.cancel();
        engine.forget();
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
    // The line's Z0 and the traces are read when the drawing is made, not when the action is
    // added, so an exported chart follows the current model.
    addChartActions(smith, boxes,
        [this](QPainter& p, const QRectF& area) { drawSmithChart(p, area, model.line.z0, smith->traces()); });
    addChartActions(chart, boxes, [this](QPainter& p, const QRectF& area) { chart->render(&p, area); });
}

// Brings the model up to date with the current setup and sweep, then either shows the points
// already held or asks the engine for new ones. Any QuorError on the way ends it with a message
// before the held points are touched. The request itself is carried out in startEngine.
void MeasureWindow::recompute()
{
    if (sweep.points.empty())
        return;
    ImpedanceSetup setup = context();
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
    // Bands count from 1. Val_Freq is in kHz: 7100 becomes 7.1 MHz and is compared with the
    // sweep's ends as 7.1e6 Hz. Taking front and back as the limits requires a sweep in rising
    // frequency.
    for (int k = 1; k <= BandCount; ++k) {
        const double f = setup.Val_Freq[k][BandFrequency] / 1000.0;
        if (setup.selected[k] && f * 1e6 >= sweep.points.front().hz && f * 1e6 <= sweep.points.back().hz)
            refs.push_back(f);
    }
    QString key;
    try {
        // The key is the full text of both decks, so a change of antenna, of references or of
        // sweep frequencies makes a new key. A change that leaves both decks alike, such as one of
        // the line only, redraws without running NEC-2 again.
        key = (refs.empty() ? QString() : impedanceDeck(model.antenna, refs)) + QLatin1Char('|')
            + impedanceDeck(model.antenna, mhz);
    } catch (const QuorError& e) {
        status.showError(e.text);
        return;
    }
    // The key alone is not enough: modelPoints is emptied when a request starts and when one
    // fails, so its size tells whether a complete result is there to show.
    if (engine.holds(key) && modelPoints.size() == mhz.size()) {
        showRows();
        showDone();
        return;
    }
    // Emptied before the rows are rebuilt, so that the old antenna's model never stands beside the
    // new setup while the engine works.
    modelPoints.clear();
    references.clear();
    showRows();
    // Kept in members because the engine cycle calls startEngine without arguments. They must be
    // set before ask.
    requestAntenna = model.antenna;
    requestRefs = refs;
    requestMhz = mhz;
    // The count covers both parts of the run: 150 sweep frequencies and 3 band references make
    // 153.
    engine.ask(key, qsizetype(mhz.size() + refs.size()),
        Quor::tr("Modèle NEC-2 en cours (%1 fréquences)…").arg(mhz.size() + refs.size()));
}

// Called back by the engine cycle to do the request that recompute stored. The first function does
// the computing; the other two receive its result or its error and are the ones that touch the
// window.
void MeasureWindow::startEngine()
{
    // Local copies, captured by value: the work uses no member of the window, so a later recompute
    // can replace the request without disturbing a run in progress.
    const Antenna antenna = requestAntenna;
    const std::vector<double> refs = requestRefs, mhz = requestMhz;
    engine.run(
        [antenna, refs, mhz](const std::atomic<bool>* cancelled) {
            ModelRun r;
            // The references are computed directly, so an exception here leaves the whole
            // function. The sweep goes through runEngine, which hands its failure back in the
            // result, and the references already found survive it.
            if (!refs.empty())
                r.references = feedImpedances(antenna, refs, {}, cancelled);
            r.sweep = runEngine<std::vector<FeedPoint>>([&] { return feedImpedances(antenna, mhz, {}, cancelled); });
            return r;
        },
        [this](const ModelRun& r) {
            // Stored before the sweep is examined, because the branch for a failed or cancelled
            // sweep still shows them.
            references = r.references;
            if (r.sweep.cancelled || !r.sweep.error.isEmpty()) {
                // The table keeps the references; the sweep's model is asked again next time.
                engine.forget();
                showRows();
                // A cancelled sweep gets no error message here, since the cancel button has
                // written its own. Retry is offered for a timeout only.
                if (!r.sweep.cancelled) {
                    status.showError(r.sweep.error);
                    if (r.sweep.timedOut)
                        status.offerRetry();
                }
                return;
            }
            modelPoints = r.sweep.value;
            showRows();
            showDone();
        },
        [this](const QString& error) {
            // Nothing of the run can be used in this case, so the references go as well, unlike
            // when only the sweep's part failed.
            modelPoints.clear();
            references.clear();
            showRows();
            status.showError(error);
        });
}

void MeasureWindow::inputsChanged()
{
    // The header is refreshed even with no sweep open; only the model needs one.
    stationHeader->showStation(context().inputs);
    if (!sweep.points.empty())
        recompute();
}
