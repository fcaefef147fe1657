// SPDX-License-Identifier: GPL-3.0-or-later
#include "paths_window.h"
#include "toolkit/language.h"

#include "nec/deck.h"
#include "nec/engine.h"
#include "paths/regions.h"
#include "stationwindow/station_header.h"
#include "toolkit/errors.h"
#include "toolkit/guard.h"
#include "toolkit/number_text.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QProgressBar>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

namespace {

// The grid step of the patterns, the radiation window's: its results serve both.
constexpr double StepDeg = 2;

} // namespace

// Lays out the window and runs the calculation behind it. start() reads the station, describes the
// antenna and the chosen bands as a deck and uses that text as the key of the request. If the
// engine already holds the answer, the rows are shown at once; otherwise startEngine() computes
// the patterns and passes them to patternsComputed(). Edits reach start() through a short timer
// and fieldsChanged(). Closing or destroying the window cancels what is running.
PathsWindow::PathsWindow(QWidget* owner, MessageBoxes& b, std::function<ImpedanceSetup()> ctx)
    : QDialog(owner)
    , boxes(b)
    , context(std::move(ctx))
{
    QVBoxLayout* layout = toolWindowLayout(this, "pathsWindow", Quor::tr("Trajets"), stationHeader, context().inputs);
    placeLabel = new QLabel(this);
    placeLabel->setObjectName(QStringLiteral("placeLabel"));
    placeLabel->setWordWrap(true);
    layout->addWidget(placeLabel);

    auto* middle = new QHBoxLayout;
    auto* column = new QVBoxLayout;
    // Must come before the connections below, which use the widgets it creates.
    buildFields(column);
    middle->addLayout(column);
    auto* right = new QVBoxLayout;
    charts = new PathChartsView(this);
    charts->setObjectName(QStringLiteral("charts"));
    right->addWidget(charts, 3);
    table = new QTableWidget(0, 11, this);
    table->setObjectName(QStringLiteral("table"));
    table->setHorizontalHeaderLabels({ Quor::tr("Cible"), Quor::tr("Bande"), Quor::tr("Distance"), Quor::tr("Azimut"),
        Quor::tr("Mode"), Quor::tr("Angles"), Quor::tr("Gain min"), Quor::tr("Gain max"), Quor::tr("Gain moyen"),
        Quor::tr("Meilleur angle"), Quor::tr("Note") });
    table->horizontalHeaderItem(3)->setToolTip(Quor::tr("Azimut de départ depuis le nord, sens horaire"));
    table->horizontalHeaderItem(5)->setToolTip(
        Quor::tr("Angles de départ du mode : miroir à la hauteur basse, puis à la haute"));
    table->horizontalHeaderItem(10)->setToolTip(Quor::tr("Gain moyen du meilleur mode de la bande vers la cible"));
    table->setSelectionBehavior(QAbstractItemView::SelectRows);
    table->setSelectionMode(QAbstractItemView::SingleSelection);
    table->setWordWrap(false);
    table->verticalHeader()->hide();
    right->addWidget(table, 2);
    middle->addLayout(right, 1);
    layout->addLayout(middle, 1);

    status = addStatusRow(this, layout, Quor::tr("Exporter en CSV…"), "exportButton");
    imageButton = status.addButton(Quor::tr("Enregistrer l'image…"), "imageButton");
    statusLabel = status.status;
    progress = status.progress;
    cancelButton = status.cancel;
    exportButton = status.action;
    closeButton = status.close;
    // Nothing can be exported before rows exist; showRows() enables both buttons and
    // clearResults() disables them again.
    exportButton->setEnabled(false);
    imageButton->setEnabled(false);
    resize(1200, 660);

    addChartActions(charts, boxes, [this](QPainter& p, const QRectF& area) { charts->paintTo(p, area); },
        { [] { return QSize(900, 420); }, QStringLiteral("trajets.png") });
    // Each edit restarts the 300 ms, so typing "350" quickly leads to one check and one save
    // instead of three, and half-typed heights raise no error.
    fieldsTimer.setSingleShot(true);
    fieldsTimer.setInterval(300);
    // Saving the settings can throw, and an exception must not escape from a Qt slot, so the
    // handlers that may fail run guarded.
    connect(&fieldsTimer, &QTimer::timeout, this, [this] { runGuarded(boxes, [this] { fieldsChanged(); }); });
    const auto later = [this] { fieldsTimer.start(); };
    // textEdited answers only to the user's typing; text set by the program does not start the
    // timer.
    connect(lowEdit, &QLineEdit::textEdited, this, later);
    connect(highEdit, &QLineEdit::textEdited, this, later);
    connect(longPathBox, &QCheckBox::toggled, this, later);
    connect(targetList, &QListWidget::itemChanged, this, later);
    connect(addButton, &QPushButton::clicked, this, [this] { runGuarded(boxes, [this] { addTarget(); }); });
    connect(placeEdit, &QLineEdit::returnPressed, this, [this] { runGuarded(boxes, [this] { addTarget(); }); });
    connect(removeButton, &QPushButton::clicked, this, [this] { runGuarded(boxes, [this] { removeTarget(); }); });
    // Regions are fixed, so the button is enabled only on one of the user's own targets.
    connect(targetList, &QListWidget::currentItemChanged, this,
        [this](QListWidgetItem* item) { removeButton->setEnabled(item && item->data(OwnTargetRole).isValid()); });
    connect(table, &QTableWidget::currentCellChanged, this, [this] { runGuarded(boxes, [this] { showChosen(); }); });
    connect(status.retry, &QPushButton::clicked, this, [this] { runGuarded(boxes, [this] { inputsChanged(); }); });
    connect(cancelButton, &QPushButton::clicked, this, [this] {
        runGuarded(boxes, [this] {
            // Cancelled first, so that no result is awaited once the message stands. The request
            // key is cleared as well, which lets the next change ask for the same patterns again.
            cancel();
            showError(Quor::tr("Calcul NEC-2 annulé : modifiez un réglage pour le relancer."));
        });
    });
    connect(exportButton, &QPushButton::clicked, this, [this] {
        runGuarded(boxes, [this] {
            const QString path = askSavePath(
                this, Quor::tr("Exporter les trajets"), Quor::tr("trajets.csv"), { QStringLiteral("CSV (*.csv)") });
            // An empty path means the user closed the file dialog: nothing is written or reported.
            if (path.isEmpty())
                return;
            exportCsv(path);
            status.showDone(Quor::tr("Écrit : %1").arg(path));
        });
    });
    connect(imageButton, &QPushButton::clicked, this, [this] {
        runGuarded(boxes, [this] {
            const QString path = askSavePath(this, Quor::tr("Enregistrer l'image"), QStringLiteral("trajets.png"),
                { Quor::tr("Image PNG (*.png)"), Quor::tr("Image SVG (*.svg)") });
            if (!path.isEmpty())
                saveImage(path);
        });
    });
    connect(closeButton, &QPushButton::clicked, this, &QDialog::close);
    // Last, because start() writes to the labels, the table and the charts, and may show results
    // immediately.
    runGuarded(boxes, [this] { start(); });
}

// The engine's callbacks hold this window's pointer and must not outlive it.
PathsWindow::~PathsWindow() { cancel(); }

void PathsWindow::inputsChanged()
{
    stationHeader->showStation(context().inputs);
    start();
}

void PathsWindow::start()
{
    const ImpedanceSetup setup = context();
    // Stays false through both early returns below and becomes true only once the place has been
    // read.
    stationPlaced = false;
    const QString location = setup.chain.location.trimmed();
    const QString where = Quor::tr("Remplissez « Lieu » dans « Ma station » (bouton « Station… » en haut) : les "
                                   "trajets partent de là.");
    if (location.isEmpty()) {
        // A calculation already under way is dropped, or its result would later replace the error
        // with rows for a station without a place.
        cancel();
        placeLabel->setText(Quor::tr("Le lieu de la station n'est pas donné. %1").arg(where));
        showError(Quor::tr("Le lieu de la station manque."));
        return;
    }
    try {
        inputs.station = placeOf(location);
    } catch (const QuorError& e) {
        cancel();
        placeLabel->setText(QStringLiteral("%1 %2").arg(e.text, where));
        showError(Quor::tr("Le lieu de la station ne se lit pas."));
        return;
    }
    stationPlaced = true;
    inputs.orientationDeg = setup.chain.orientationDeg.toDouble();
    QString text = Quor::tr("Station en %1, branche 1 du doublet vers %2° depuis le nord.")
                       .arg(locatorOf(inputs.station), decimalText(inputs.orientationDeg, 1));
    if (!settingsNotice.isEmpty())
        text += QLatin1Char(' ') + settingsNotice;
    placeLabel->setText(text);
    Antenna antenna;
    std::vector<double> mhz;
    std::vector<qint32> metres;
    std::vector<int> bands;
    QString key;
    try {
        antenna = impedanceModel(setup).antenna;
        // Bands are numbered from 1. The three lists grow together, so one index finds a band's
        // frequency, metres and number. The division turns 14150 into 14.15 MHz.
        for (int k = 1; k <= BandCount; ++k)
            if (setup.selected[k]) {
                mhz.push_back(setup.Val_Freq[k][BandFrequency] / 1000.0);
                metres.push_back(setup.Val_Freq[k][BandMetres]);
                bands.push_back(k);
            }
        // The key covers the antenna, the frequencies and the grid step. Targets, layer heights
        // and the long path are not part of it, so changing them reuses the patterns already held.
        key = patternDeck(antenna, mhz, StepDeg);
    } catch (const QuorError& e) {
        cancel();
        showError(e.text);
        return;
    }
    if (engine.holds(key)) {
        showRows();
        return;
    }
    // The same patterns are already being computed. When they arrive, showRows() reads the
    // settings as they are then, so a change made meanwhile is not lost.
    if (engine.busy() && key == requestKey)
        return;
    // Stored before the engine is asked, since startEngine() and patternsComputed() work from
    // these members and not from arguments.
    requestKey = key;
    requestAntenna = antenna;
    requestMhz = mhz;
    requestMetres = metres;
    requestBands = bands;
    // The old rows belong to another deck and would mislead beside the message that a calculation
    // is running.
    clearResults();
    engine.ask(
        key, qsizetype(mhz.size()), Quor::tr("Calcul NEC-2 des diagrammes en cours (%1 bandes)…").arg(mhz.size()));
}

void PathsWindow::startEngine()
{
    // The calculation captures copies, so a later start() may replace the request members without
    // touching the run in progress.
    const Antenna antenna = requestAntenna;
    const std::vector<double> mhz = requestMhz;
    engine.run(
        [antenna, mhz](
            const std::atomic<bool>* cancelled) { return radiationPatterns(antenna, mhz, StepDeg, {}, cancelled); },
        [this](const std::vector<PatternGrid>& result) { patternsComputed(result); },
        [this](const QString& error) {
            // The failed request is forgotten, so that trying again with the same deck is not
            // taken for a request still running.
            requestKey.clear();
            showError(error);
        });
}

void PathsWindow::cancel()
{
    engine.cancel();
    // Even if the engine still counts as busy while it stops, start() will no longer match the
    // abandoned request and will ask anew.
    requestKey.clear();
}

void PathsWindow::closeEvent(QCloseEvent* e)
{
    // Closing a dialog may only hide it, so the destructor alone could leave the calculation
    // running unseen.
    cancel();
    QDialog::closeEvent(e);
}
