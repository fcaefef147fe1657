// SPDX-License-Identifier: GPL-3.0-or-later
#include "radiation_window.h"
#include "toolkit/language.h"

#include "core/colours.h"
#include "lobes/patterns.h"
#include "nec/antenna_settings.h"
#include "nec/band_edges.h"
#include "nec/deck.h"
#include "plot/curves.h"
#include "stationwindow/station_header.h"
#include "toolkit/guard.h"
#include "toolkit/widgets.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QFile>
#include <QFileDialog>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPainter>
#include <QProgressBar>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>
#include <cmath>

namespace {

// The grid step of the window's patterns, degrees.
constexpr double StepDeg = 2;

QTableWidgetItem* cell(const QString& text) { return tableCell(text, Qt::AlignCenter); }

// The ground is recognised by its key among the presets and takes that preset's translated label;
// one that matches none is described by its two constants.
QString groundText(const Ground& g)
{
    int count = 0;
    const GroundPreset* presets = groundPresets(count);
    const QString key = groundKey(g);
    for (int i = 0; i < count; ++i)
        if (key == QLatin1String(presets[i].key))
            return Quor::tr(presets[i].label);
    return Quor::tr("sol εr %1, σ %2 S/m").arg(numberText(g.epsr), numberText(g.sigma));
}

} // namespace

// Builds the widgets, connects them, then starts the first computation. context is called while
// the window is still being built, so the function passed in must already be able to answer.
RadiationWindow::RadiationWindow(QWidget* owner, MessageBoxes& b, std::function<ImpedanceSetup()> ctx)
    : QDialog(owner)
    , boxes(b)
    , context(std::move(ctx))
{
    QVBoxLayout* layout = toolWindowLayout(
        this, "radiationWindow", Quor::tr("Diagrammes calculés (NEC-2)"), stationHeader, context().inputs);
    antennaLabel = new QLabel(this);
    antennaLabel->setObjectName(QStringLiteral("antennaLabel"));
    antennaLabel->setWordWrap(true);
    layout->addWidget(antennaLabel);

    auto* middle = new QHBoxLayout;
    auto* left = new QVBoxLayout;
    patternBox = new QComboBox(this);
    patternBox->setObjectName(QStringLiteral("patternBox"));
    patternBox->addItems({ Quor::tr("antenne seule"), Quor::tr("avec la ligne et la terre") });
    patternBox->setToolTip(Quor::tr("Avec la ligne et la terre : toute la station, la ligne le long de son trajet "
                                    "rayonnant ce que son courant de mode commun rayonne, la self de la fenêtre "
                                    "« Courant de mode commun »"));
    patternBox->setMaximumWidth(300);
    left->addWidget(patternBox);
    table = new QTableWidget(0, 4, this);
    table->setObjectName(QStringLiteral("table"));
    table->setHorizontalHeaderLabels(
        { Quor::tr("Bande"), Quor::tr("Gain max"), Quor::tr("Azimut"), Quor::tr("Départ") });
    table->horizontalHeaderItem(3)->setToolTip(Quor::tr("Angle de départ : élévation du gain maximal"));
    table->verticalHeader()->hide();
    table->setSelectionBehavior(QAbstractItemView::SelectRows);
    table->setSelectionMode(QAbstractItemView::SingleSelection);
    table->setWordWrap(false);
    table->horizontalHeaderItem(2)->setToolTip(
        Quor::tr("Direction du gain maximal : 0° perpendiculaire au fil, angles dans le sens horaire"));
    table->setMaximumWidth(300);
    left->addWidget(table, 1);
    middle->addLayout(left);
    auto* plots = new QVBoxLayout;
    view = new PatternView(this);
    view->setObjectName(QStringLiteral("view"));
    plots->addWidget(view, 1);
    changeLabel = new QLabel(this);
    changeLabel->setObjectName(QStringLiteral("changeLabel"));
    changeLabel->setWordWrap(true);
    changeLabel->setTextInteractionFlags(Qt::TextSelectableByMouse);
    changeLabel->hide();
    plots->addWidget(changeLabel);
    conventionLabel = new QLabel(Quor::tr("Azimut : 0° perpendiculaire au fil (trait brun ; plié, à la ligne entre "
                                          "ses bouts), angles dans le sens horaire, comme la vue idéale. "
                                          "Élévation : depuis l'horizon."),
        this);
    conventionLabel->setObjectName(QStringLiteral("conventionLabel"));
    conventionLabel->setWordWrap(true);
    plots->addWidget(conventionLabel);
    middle->addLayout(plots, 1);
    auto* ideal = new QVBoxLayout;
    idealLabel = new QLabel(Quor::tr("Vue idéale :"), this);
    idealLabel->setObjectName(QStringLiteral("idealLabel"));
    idealLabel->setWordWrap(true);
    idealLabel->setMaximumWidth(170);
    ideal->addWidget(idealLabel);
    idealPicture = new PictureBox(this, PictureBox::Fit::Proportional);
    idealPicture->setObjectName(QStringLiteral("idealPicture"));
    idealPicture->setFixedSize(157, 160);
    ideal->addWidget(idealPicture);
    ideal->addStretch();
    middle->addLayout(ideal);
    layout->addLayout(middle, 1);

    status = addStatusRow(this, layout, Quor::tr("Enregistrer l'image…"), "saveButton");
    // Goes through inputsChanged and not start alone, so the settings are read again and the
    // station header follows them.
    connect(status.retry, &QPushButton::clicked, this, [this] { runGuarded(boxes, [this] { inputsChanged(); }); });
    statusLabel = status.status;
    progress = status.progress;
    cancelButton = status.cancel;
    saveButton = status.action;
    closeButton = status.close;
    saveButton->setEnabled(false);
    resize(1160, 520);

    addChartActions(view, boxes, [this](QPainter& p, const QRectF& area) { view->paintTo(p, area); });
    // Rebuilding or emptying the table can also signal a change, with row -1 when no cell is left;
    // showBand ignores it.
    connect(table, &QTableWidget::currentCellChanged, this,
        [this](int row) { runGuarded(boxes, [this, row] { showBand(row); }); });
    connect(saveButton, &QPushButton::clicked, this, [this] {
        runGuarded(boxes, [this] {
            const QString path = askSavePath(this, Quor::tr("Enregistrer l'image"), QStringLiteral("diagrammes.png"),
                { Quor::tr("Image PNG (*.png)"), Quor::tr("Image SVG (*.svg)") });
            if (!path.isEmpty())
                saveImage(path);
        });
    });
    // Cancelling also clears the patterns on screen, through showError. The request key is empty
    // afterwards, so asking for the same inputs again is not taken for a run in progress.
    connect(cancelButton, &QPushButton::clicked, this, [this] {
        runGuarded(boxes, [this] {
            cancel();
            requestKey.clear();
            showError(Quor::tr("Calcul NEC-2 annulé : modifiez un réglage pour le relancer."));
        });
    });
    connect(closeButton, &QPushButton::clicked, this, &QDialog::close);
    // Connected after the entries were added: filling an empty box selects its first entry, which
    // would otherwise have started a computation too early.
    connect(patternBox, &QComboBox::currentIndexChanged, this, [this] { runGuarded(boxes, [this] { start(); }); });
    runGuarded(boxes, [this] { start(); });
}

// The callbacks of a run hold this window, so the run is cancelled before the members go.
RadiationWindow::~RadiationWindow() { cancel(); }
// The header is refreshed first, so it follows the inputs even when start finds the same key and
// computes nothing.
void RadiationWindow::inputsChanged()
{
    stationHeader->showStation(context().inputs);
    start();
}

// Reads the settings afresh, describes the antenna, checks it, and turns all that the result
// depends on into a key. Nothing is computed here: the engine is asked only when the key is new.
// Each input that cannot be used ends in showError, which clears the old patterns, and a return.
void RadiationWindow::start()
{
    const ImpedanceSetup setup = context();
    QString notice;
    const AntennaSettings settings = loadAntennaSettings(QString::fromLatin1(AntennaSettingsFileName), notice);
    const RunInputs in = setup.inputs.withDefaults();
    Antenna antenna;
    try {
        // From centimetres to metres: a branch of 1020 cm becomes 10.2 m.
        antenna = antennaOf(branchCentimetres(in.branch) / 100.0, settings);
    } catch (const QuorError& e) {
        showError(e.text);
        return;
    }
    // The six texts go in with one call, matched by number and not by place: the shape, last in
    // the list, fills %6 right after the height. A percent sign within one of them is not taken
    // for a marker.
    QString text
        = Quor::tr("Doublet de 2 × %1 m à %2 m de haut%6, fil de %3 mm (%4), %5. "
                   "L'antenne de « Ma station ».")
              .arg(numberText(antenna.branchM), numberText(antenna.heightM), numberText(antenna.diameterMm),
                  Quor::tr(materialKey(antenna.material)), groundText(antenna.ground), shapeDescription(antenna));
    // The notice is left out when there is no settings file, since using the defaults is then the
    // normal case.
    if (!notice.isEmpty() && QFile::exists(QString::fromLatin1(AntennaSettingsFileName)))
        text += QLatin1Char(' ') + notice; // a damaged file: which values are the defaults
    QString edgesNotice;
    const QString outside = referencesOutsideEdges(
        setup.Val_Freq, setup.selected, loadBandEdges(QString::fromLatin1(BandEdgesFileName), edgesNotice));
    if (!outside.isEmpty())
        text += QLatin1Char(' ') + outside;
    antennaLabel->setText(text);
    changeLabel->setVisible(patternBox->currentIndex() == 1);
    std::vector<double> mhz;
    std::vector<qint32> metres;
    std::vector<int> bands;
    // Bands count from 1. The three lists grow together, so entry i of each is the same band;
    // patternsComputed relies on this to name the grids. Frequencies go from kHz to MHz, 14100
    // giving 14.1, and a band without a frequency is passed over.
    for (int k = 1; k <= BandCount; ++k) {
        if (!setup.selected[k] || setup.Val_Freq[k][BandFrequency] <= 0)
            continue;
        mhz.push_back(setup.Val_Freq[k][BandFrequency] / 1000.0);
        metres.push_back(setup.Val_Freq[k][BandMetres]);
        bands.push_back(k);
    }
    if (mhz.empty()) {
        showError(Quor::tr("Cochez au moins une bande."));
        return;
    }
    QString key;
    try {
        checkAntenna(antenna);
        // The deck's text starts the key: inputs that give the same deck need no new run.
        key = patternDeck(antenna, mhz, StepDeg); // refuses a wire the engine cannot model
    } catch (const QuorError& e) {
        showError(e.text);
        return;
    }
    // The idealised view's choice: the branch's electrical length in wavelengths.
    double dipElec = 0;
    // This length serves only the idealised picture. When it cannot be had it stays 0 and the
    // computed patterns go ahead.
    try {
        dipElec = runLengths(in).Dip_Elec;
    } catch (const QuorError&) {
    }
    // showBand picks the idealised picture from this length, so a change in it must renew the
    // result even where the deck is the same.
    key += QString::number(dipElec);
    const bool station = patternBox->currentIndex() == 1;
    if (station) {
        if (!stationRequest(setup, mhz, text, key))
            return;
        // Set a second time because stationRequest has added the line and the choke. When that
        // fails, the label keeps the description of the antenna alone.
        antennaLabel->setText(text);
    }
    // Nothing to do when the result held is for this key, or when a run for it is already under
    // way. Without the second test, each repeated call during a long run would ask for it again.
    if (engine.holds(key) || (engine.busy() && key == requestKey))
        return;
    // The request members are set together and only here, apart from requestInput, which
    // stationRequest fills. startEngine reads them later, and patternsComputed again when the run
    // ends, so they must all describe the same request.
    requestKey = key;
    requestAntenna = antenna;
    requestMhz = mhz;
    requestMetres = metres;
    requestBands = bands;
    requestDipElec = dipElec;
    requestStation = station;
    // What is shown belongs to the antenna before: not to be saved as this one.
    saveButton->setEnabled(false);
    engine.ask(key, qsizetype(mhz.size()),
        station ? Quor::tr("Calcul NEC-2 des diagrammes de toute la station en cours (%1 bandes)…").arg(mhz.size())
                : Quor::tr("Calcul NEC-2 des diagrammes en cours (%1 bandes)…").arg(mhz.size()));
}

// The job works on copies: it runs in the background while start may be writing new values into
// the request members.
void RadiationWindow::startEngine()
{
    const Antenna antenna = requestAntenna;
    const std::vector<double> mhz = requestMhz;
    const bool station = requestStation;
    const CommonModeInput in = requestInput;
    // The first function is the job and touches no member of the window; the other two take its
    // result or its error back into the window.
    engine.run(
        [antenna, mhz, station, in](const std::atomic<bool>* cancelled) {
            PatternRuns runs;
            // Computed in both modes, since the station's pattern is compared with it. The station
            // therefore costs a second series of runs, and both series watch the same cancel flag.
            runs.alone = radiationPatterns(antenna, mhz, StepDeg, {}, cancelled);
            if (station)
                runs.station = stationPatterns(in, mhz, StepDeg, {}, cancelled);
            return runs;
        },
        [this](const PatternRuns& runs) { patternsComputed(runs); },
        [this](const QString& error) {
            // With the key cleared, the same inputs can be tried again after a failure.
            requestKey.clear();
            showError(error);
        });
}

// Pairs grid i with entry i of requestMetres and requestBands, so the grids must come back in the
// order of the frequencies sent. shownAlone is filled only for a station, and its being empty
// tells showBand and showChange that there is nothing to compare.
void RadiationWindow::patternsComputed(const PatternRuns& runs)
{
    shown.clear();
    shownAlone.clear();
    branchWavelengths.clear();
    shownBands = requestBands;
    const std::vector<PatternGrid>& grids = requestStation ? runs.station : runs.alone;
    for (size_t i = 0; i < grids.size(); ++i) {
        shown.push_back({ requestMetres[i], grids[i] });
        if (requestStation)
            shownAlone.push_back({ requestMetres[i], runs.alone[i] });
        // The grid's frequency goes from MHz to kHz here. A length of 0, when it could not be had,
        // gives 0 wavelengths for each band.
        branchWavelengths.push_back(requestDipElec * grids[i].freqMHz * 1000 / SpeedOfLight);
    }
    QStringList notes;
    int approximate = 0;
    // Only for a station: otherwise grids is this same list, and the loop below would give each
    // reason a second time.
    for (const PatternGrid& g : runs.alone)
        if (requestStation && !g.possible())
            notes << Quor::tr("Antenne seule : %1").arg(impossibleResultText(g));
    for (const PatternGrid& g : grids) {
        if (!g.possible())
            notes << impossibleResultText(g);
        // The comparison adds 0 or 1, so this counts the grids shown that rest on the approximate
        // ground.
        approximate += g.status == ResultStatus::ApproximateGround;
    }
    if (approximate > 0)
        notes << approximateGroundCount(approximate);
    status.showDone(notes.join(QLatin1Char('\n')));
    showPatterns();
}

// Rebuilds the table with one row for each entry of shown, impossible ones included, so that a row
// number remains an index into the lists.
void RadiationWindow::showPatterns()
{
    // Read before the rows are removed, which loses the current one; -1, when there was none,
    // becomes the first row.
    const int keep = std::max(0, table->currentRow());
    table->setRowCount(0);
    // A span left by an impossible band would hide the azimuth and take-off cells of whichever
    // band now has that row.
    table->clearSpans();
    for (const BandPattern& b : shown) {
        const PatternPeak peak = patternPeak(b.grid);
        const int row = table->rowCount();
        table->insertRow(row);
        auto* band = cell(QStringLiteral("%1 m").arg(b.metres));
        band->setForeground(bandColour(shownBands[size_t(row)]));
        table->setItem(row, 0, band);
        if (!b.grid.possible()) {
            auto* why = cell(impossibleResultText(b.grid));
            why->setForeground(colours::clMaroon);
            table->setItem(row, 1, why);
            // The reason takes the three columns after the band's name, as there are no figures to
            // put in them.
            table->setSpan(row, 1, 1, table->columnCount() - 1);
            continue;
        }
        table->setItem(row, 1, cell(QStringLiteral("%1 dBi").arg(decimalText(peak.gainDbi, 1))));
        table->setItem(row, 2, cell(QStringLiteral("%1°").arg(bearingOfAzimuth(peak.azimuthDeg))));
        table->setItem(
            row, 3, cell(b.grid.freeSpace ? Quor::tr("plan du fil") : QStringLiteral("%1°").arg(peak.elevationDeg)));
    }
    table->resizeColumnsToContents();
    // The whole table stays in view at the window's smallest size.
    table->setMinimumWidth(std::min(300, table->horizontalHeader()->length() + 2 * table->frameWidth() + 2));
    table->setMinimumHeight(
        table->horizontalHeader()->height() + table->verticalHeader()->length() + 2 * table->frameWidth() + 2);
    // The chosen row is kept where it still exists: row 4 of five becomes row 2 when three remain.
    // An empty table gives -1, no current cell.
    table->setCurrentCell(std::min(keep, table->rowCount() - 1), 0);
    // The table signals only a change of current cell; the direct call redraws the band in any
    // case, as its pattern may be new under the same row.
    showBand(table->currentRow());
    saveButton->setEnabled(!shown.empty());
}

// Forgetting the run makes start compute again even for inputs that give the key held before.
// shown is emptied before the table, so a row change signalled meanwhile finds no band in
// showBand. branchWavelengths and shownBands may stay, as they are read only at rows that exist in
// shown.
void RadiationWindow::showError(const QString& text)
{
    status.showError(text);
    engine.forget(); // nothing shown stands for a run any more
    shown.clear();
    shownAlone.clear();
    changeLabel->clear();
    table->setRowCount(0);
    table->clearSpans();
    view->azimuth = {};
    view->elevation = {};
    view->update();
    idealPicture->setPicture({});
    idealLabel->setText(Quor::tr("Vue idéale :"));
    saveButton->setEnabled(false);
}

void RadiationWindow::cancel()
{
    engine.cancel();
    // Cancelled, nothing stands for the key asked: the next change asks again.
    requestKey.clear();
}

// Closing stops the run but leaves the patterns already shown. With no key kept, a later call to
// start can ask for the interrupted run again.
void RadiationWindow::closeEvent(QCloseEvent* e)
{
    cancel();
    requestKey.clear();
    QDialog::closeEvent(e);
}
