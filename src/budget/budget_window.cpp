// SPDX-License-Identifier: GPL-3.0-or-later
#include "budget_window.h"
#include "station/station_value.h"
#include "toolkit/language.h"

#include "budget/budget_bars_view.h"
#include "budget/budget_settings.h"
#include "core/colours.h"
#include "nec/antenna_settings.h"
#include "nec/deck.h"
#include "stationwindow/chain_editor.h"
#include "stationwindow/station_header.h"
#include "toolkit/guard.h"
#include "toolkit/message_boxes.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QDir>
#include <QFileInfo>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QSaveFile>
#include <QSignalBlocker>
#include <QSplitter>
#include <QStyle>
#include <QTableWidget>
#include <QVBoxLayout>

// Shows where a station's power goes on each band, as a table and bars, for the user's own station
// and, if asked, a second one beside it. Data moves in two steps: recompute() reads the main
// window's set-up and gets antenna patterns from the engine, then refresh() turns patterns and
// fields into rows and calls showRows(). Editing a field needs only the second step, while a
// change of antenna, bands or sampling needs both. The patterns must match samples one for one.
// Any failure ends in showError(), which stops pending work and empties the display.
BudgetWindow::BudgetWindow(QWidget* owner, MessageBoxes& b, std::function<ImpedanceSetup()> ctx)
    : QDialog(owner)
    , boxes(b)
    , context(std::move(ctx))
{
    // The stations and the bars over the table, the user sharing the height
    // between them; made small, the window keeps a few rows of the table and
    // scrolls the rest, so that it fits beside the main window's plot.
    QVBoxLayout* layout
        = toolWindowLayout(this, "budgetWindow", Quor::tr("Bilan de puissance"), stationHeader, context().inputs);
    auto* split = new QSplitter(Qt::Vertical, this);
    split->setObjectName(QStringLiteral("split"));
    split->setChildrenCollapsible(false);
    auto* upper = new QWidget(split);
    auto* upperLayout = new QVBoxLayout(upper);
    upperLayout->setContentsMargins(0, 0, 0, 0);
    auto* top = new QHBoxLayout;
    // The upper half scrolls inside its own area, so the splitter can make it smaller than the
    // station fields need.
    addScrolledContent(upper, upperLayout)->addLayout(top);
    auto* stations = new QGroupBox(Quor::tr("Stations"), this);
    stations->setObjectName(QStringLiteral("stationsGroup"));
    auto* grid = new QGridLayout(stations);
    ChainEditor::labels(grid, stations);
    // The first is the station as "Ma station" describes it, shown here; the
    // second what it is compared with.
    first = new ChainEditor(Quor::tr("Station A (ma station)"), QStringLiteral("first"), grid, 1, stations);
    // Station A is read-only here: recompute() fills it from the main set-up, and only B's choice
    // is saved by this window.
    first->setEnabled(false);
    second = new ChainEditor(Quor::tr("Station B"), QStringLiteral("second"), grid, 2, stations);
    // A row's name leads to the second station's field, the one edited here.
    for (int row = 1; row < grid->rowCount(); ++row)
        if (auto* label = qobject_cast<QLabel*>(grid->itemAtPosition(row, 0)->widget()))
            label->setBuddy(grid->itemAtPosition(row, 2)->widget());
    compareBox = new QCheckBox(Quor::tr("Comparer"), stations);
    compareBox->setObjectName(QStringLiteral("compareBox"));
    compareBox->setToolTip(Quor::tr("Une seconde station à côté de la première, et l'écart en dB sur chaque bande"));
    grid->addWidget(compareBox, 0, 0);
    wholeBandBox = new QCheckBox(Quor::tr("Toute la bande"), stations);
    wholeBandBox->setObjectName(QStringLiteral("wholeBandBox"));
    wholeBandBox->setToolTip(Quor::tr("Le bilan aussi entre les bords de chaque bande, en des points d'autant plus "
                                      "serrés que le fil est long"));
    // rowCount() is read before the box is added, so it names the first free row under the station
    // fields; the box spans the label column and both stations.
    grid->addWidget(wholeBandBox, grid->rowCount(), 0, 1, 3);
    // The stations keep their own width, and the stretch of 1 given to the bars hands them what is
    // left.
    stations->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Preferred);
    top->addWidget(stations);
    bars = new BudgetBarsView(this);
    bars->setObjectName(QStringLiteral("bars"));
    top->addWidget(bars, 1);
    split->addWidget(upper);

    table = new QTableWidget(0, 19, this);
    table->setObjectName(QStringLiteral("table"));
    // The order of these 19 headings is a contract with showRows(), which writes cells by column
    // number. A column added or moved here must be moved there too, along with the tooltips set by
    // number below.
    table->setHorizontalHeaderLabels({ Quor::tr("Bande"), Quor::tr("Point"), QStringLiteral("f (kHz)"), Quor::tr("ROS"),
        Quor::tr("Accord"), Quor::tr("Coaxial (dB)"), Quor::tr("Boîte (dB)"), Quor::tr("Balun (dB)"),
        Quor::tr("Ligne (dB)"), Quor::tr("Fil (dB)"), Quor::tr("Sol (dB)"), Quor::tr("Total (dB)"),
        Quor::tr("Rayonné (W)"), QStringLiteral("%"), Quor::tr("Gain (dBi)"), Quor::tr("Angle"), Quor::tr("B (W)"),
        Quor::tr("B − A (dB)"), Quor::tr("Remarque") });
    table->horizontalHeaderItem(3)->setToolTip(Quor::tr("ROS vu par l'émetteur"));
    for (int c = 5; c <= 10; ++c)
        table->horizontalHeaderItem(c)->setToolTip(Quor::tr("Pertes de cet étage, en dB"));
    table->horizontalHeaderItem(17)->setToolTip(
        Quor::tr("Puissance rayonnée par la station B comparée à celle de la station A, en dB"));
    table->horizontalHeaderItem(15)->setToolTip(Quor::tr("Hauteur du gain maximal au-dessus de l'horizon"));
    table->verticalHeader()->hide();
    // Four rows at the least, under a horizontal scroll bar.
    table->setMinimumHeight(table->horizontalHeader()->sizeHint().height()
        + 4 * table->verticalHeader()->defaultSectionSize() + 2 * table->frameWidth()
        + style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, table));
    split->addWidget(table);
    split->setStretchFactor(0, 3);
    split->setStretchFactor(1, 2);
    layout->addWidget(split, 1);

    status = addStatusRow(this, layout, Quor::tr("Exporter CSV…"), "exportButton");
    exportButton = status.action;
    exportButton->setEnabled(false);
    // Retrying goes through recompute() so that it reads the set-up afresh and asks the engine
    // again if the patterns are not at hand.
    connect(status.retry, &QPushButton::clicked, this, [this] { runGuarded(boxes, [this] { recompute(); }); });
    connect(status.close, &QPushButton::clicked, this, &QDialog::close);
    resize(1270, 680); // within a 1920 x 1080 screen at 150 %

    // The size is passed as a function, since the picture depends on the bars and titles present
    // when it is saved, not on those of now.
    addChartActions(bars, boxes, [this](QPainter& p, const QRectF& area) { drawPicture(p, area); },
        { [this] { return pictureSize(); }, Quor::tr("bilan.png") });

    // Single shot, and started anew by each edit: keys struck 50 ms apart keep pushing the timeout
    // back, and it fires once, 120 ms after the last.
    typing.setSingleShot(true);
    typing.setInterval(120);
    auto guard = [this](const std::function<void()>& f) { runGuarded(boxes, f); };
    // The set-ups are written once the keys pause on valid fields, never at a
    // redraw that a drag of B or C starts.
    connect(&typing, &QTimer::timeout, this, [this, guard] {
        guard([this] {
            StationChain chains[2];
            QString error;
            // Only fields that read as valid stations are saved. refresh() runs in either case,
            // because it is what reports the error when they do not.
            if (readChains(chains, error))
                saveChoices();
            refresh();
        });
    });
    connect(status.cancel, &QPushButton::clicked, this, [this, guard] {
        // showError() cancels the engine itself, so the message and the stop come together.
        guard([this] { showError(Quor::tr("Calcul annulé : modifiez un réglage pour le relancer.")); });
    });
    connect(exportButton, &QPushButton::clicked, this, [this, guard] {
        guard([this] {
            // An empty path means the dialog was dismissed, and nothing is written.
            const QString path = askSavePath(
                this, Quor::tr("Exporter le bilan"), Quor::tr("bilan.csv"), { QStringLiteral("CSV (*.csv)") });
            if (!path.isEmpty())
                status.showDone(Quor::tr("Écrit : %1").arg(exportCsv(path).join(QStringLiteral(", "))));
        });
    });
    connect(wholeBandBox, &QCheckBox::toggled, this, [this, guard] {
        guard([this] {
            // This box changes which frequencies are sampled, so the patterns at hand may no
            // longer fit and refresh() alone would not do.
            saveChoices();
            recompute();
        });
    });
    for (ChainEditor* e : { first, second })
        connect(e, &ChainEditor::edited, this, [this, guard] { guard([this] { edited(); }); });
    connect(compareBox, &QCheckBox::toggled, this, [this, guard] {
        second->setEnabled(compareBox->isChecked());
        guard([this] { edited(); });
    });

    // The set-ups of the working folder; a damaged file gives the first set-up
    // for what it cannot give.
    QString notice;
    const BudgetSettings kept = loadBudgetSettings(QString::fromLatin1(BudgetSettingsFileName), notice);
    second->show(kept.stations[1]);
    {
        // The signals are already connected. Unblocked, ticking the whole-band box would write the
        // settings back and compute while the window is still being filled.
        const QSignalBlocker quiet(compareBox), quietToo(wholeBandBox);
        compareBox->setChecked(kept.compare);
        wholeBandBox->setChecked(kept.wholeBand);
    }
    // With its signal blocked, the box has not enabled or greyed station B, so it is done by hand.
    second->setEnabled(compareBox->isChecked());
    runGuarded(boxes, [this] { recompute(); });
}

// The engine's callbacks hold this, so the run is cancelled before the members they use are
// destroyed.
BudgetWindow::~BudgetWindow() { engine.cancel(); }

void BudgetWindow::saveChoices() const
{
    BudgetSettings s;
    // Entry 0 keeps its default, since station A belongs to the main set-up and is never read back
    // from this file.
    s.stations[1] = second->choice();
    s.compare = compareBox->isChecked();
    s.wholeBand = wholeBandBox->isChecked();
    saveBudgetSettings(QString::fromLatin1(BudgetSettingsFileName), s);
}

// Called for each change in a station's fields or the comparison box. Fields that do not read yet
// leave the display alone for now; the error appears when the timer reaches refresh().
void BudgetWindow::edited()
{
    // Every key shows at once in its field; a new power alone in the figures
    // too (a rescale), anything else once the keys pause.
    typing.start();
    StationChain chains[2];
    QString error;
    if (!readChains(chains, error))
        return;
    // Rows can be redrawn at once only if each station in use already has rows for the same chain.
    // Going from 100 W to 50 W passes; a changed line length waits for the timer.
    for (int k = 0; k < (compareBox->isChecked() ? 2 : 1); ++k)
        if (!computed[k].valid || !sameButPower(chains[k], computed[k].chain))
            return;
    refresh();
}

void BudgetWindow::inputsChanged()
{
    stationHeader->showStation(context().inputs);
    recompute();
}

// Reads the whole set-up again and decides whether the engine must run. It is also called when a
// run delivers its patterns: that second pass finds the key held and goes on to refresh().
void BudgetWindow::recompute()
{
    // Rows kept for a chain also depend on the antenna, the ground and the samples, which
    // sameButPower() does not compare, so they are dropped here.
    for (Computed& c : computed)
        c.valid = false;
    ImpedanceSetup setup = context();
    QString notice;
    setup.edges = loadBandEdges(QString::fromLatin1(BandEdgesFileName), notice);
    mine = setup.mine;
    station = setup.chain;
    first->show(station);
    QString key;
    try {
        model = impedanceModel(setup);
        samples
            = necSamples(setup.Val_Freq, setup.selected, setup.edges, wholeBandBox->isChecked(), model.antenna.branchM);
        std::vector<double> mhz;
        for (const ChainSample& s : samples)
            mhz.push_back(s.kHz / 1000);
        // The engine's input text for these frequencies serves as the key: the same antenna at the
        // same frequencies gives the same text, and the results can be used again.
        key = patternDeck(model.antenna, mhz, LedgerStepDeg); // refuses a wire the engine cannot model
    } catch (const QuorError& e) {
        showError(e.text);
        return;
    }
    // Station B's "Z0 et pertes de ma station" is the fields' line, whatever type A has.
    fieldsLine = stationLadder(setup.settings, ChainChoice {}, model.line.lengthM, model.lengths.K_Ech);
    // Both editors get the line before any exit below, so their fields agree with the current
    // set-up even when no band is chosen.
    first->setSettingsLine(fieldsLine);
    second->setSettingsLine(fieldsLine);
    if (samples.empty()) {
        showError(Quor::tr("Choisissez au moins une bande dans la fenêtre principale."));
        return;
    }
    // The key alone is not enough: patterns is emptied when a run fails, and refresh() needs one
    // pattern for each sample.
    if (engine.holds(key) && patterns.size() == samples.size()) {
        refresh();
        return;
    }
    exportButton->setEnabled(false); // the rows shown are for the antenna before
    engine.ask(key, qsizetype(samples.size()));
}

void BudgetWindow::startEngine()
{
    // The job works on its own copies, because recompute() may replace model and samples while it
    // runs.
    const Antenna antenna = model.antenna;
    const std::vector<ChainSample> at = samples;
    engine.run([antenna, at](const std::atomic<bool>* cancelled) { return ledgerPatterns(antenna, at, {}, cancelled); },
        [this](const std::vector<PatternGrid>& p) {
            patterns = p;
            // Going back through recompute() rather than refresh() checks the key against the
            // set-up as it is now.
            recompute();
        },
        [this](const QString& error) {
            patterns.clear();
            showError(error);
        });
}

// Gives chains[0] always, or fails, and chains[1] only when comparing; otherwise the second is
// left as the caller made it and must not be used. Station A reports trouble by an exception and B
// by its return value, and both become false with a text in error.
bool BudgetWindow::readChains(StationChain (&chains)[2], QString& error) const
{
    // Station A is the station, by the rule every window follows.
    try {
        chains[0] = stationChainOf(station, mine, model.line);
    } catch (const QuorError& e) {
        error = Quor::tr("%1 : %2").arg(first->title(), e.text);
        return false;
    }
    return !compareBox->isChecked() || second->chain(fieldsLine, mine, chains[1], error);
}

void BudgetWindow::refresh()
{
    // No error is shown here: the counts differ while a run is still awaited, and its delivery
    // leads back to this method.
    if (patterns.size() != samples.size())
        return;
    StationChain chains[2];
    QString error;
    if (!readChains(chains, error)) {
        showError(error);
        return;
    }
    titleLines.clear();
    for (int k = 0; k < 2; ++k) {
        const bool used = k == 0 || compareBox->isChecked();
        shown[k].clear();
        if (!used)
            continue;
        Computed& c = computed[k];
        // The costly step is skipped when only the power differs. With rows computed at 100 W and
        // 50 W now in the field, the kept rows stay as they are and atPower() makes the 50 W copy,
        // so repeated changes always start from the same rows.
        if (!c.valid || !sameButPower(c.chain, chains[k]))
            c = { true, chains[k],
                ledgerRows(chains[k], model.Val_Freq, model.antenna.ground.kind, samples, patterns) };
        shown[k] = atPower(c.rows, chains[k].powerW);
        titleLines << (k == 0 ? first : second)->inWords(chains[k], mine);
    }
    showRows();
}

void BudgetWindow::showError(const QString& text)
{
    // Nothing may stay on screen for fields that no longer hold it.
    engine.cancel();
    typing.stop();
    status.setBusy(false);
    status.showError(text);
    // shown is emptied along with the table, so an export or a caller of rows() finds nothing
    // either.
    shown[0].clear();
    shown[1].clear();
    titleLines.clear();
    table->setRowCount(0);
    table->clearSpans();
    bars->setBars({});
    exportButton->setEnabled(false);
}

QSize BudgetWindow::pictureSize() const
{
    // The picture is at least 1000 wide however narrow the window: a view 700 wide gives 1000, one
    // 1400 wide gives 1400.
    return budgetPictureSize(std::max(bars->width(), 1000), bars->shownBars().size(), titleLines);
}

void BudgetWindow::drawPicture(QPainter& p, const QRectF& area) const
{
    drawBudgetBars(p, area, bars->shownBars(), titleLines);
}

// Returns the paths written, in station order. A failure on the second file throws after the first
// has been written, and that one stays.
QStringList BudgetWindow::exportCsv(const QString& path)
{
    QStringList written;
    for (int k = 0; k < 2; ++k) {
        if (shown[k].empty())
            continue;
        QString where = path;
        // Station B's file goes in the same folder: bilan.csv leads to bilan-b.csv, and only the
        // last suffix is split off, so essai.1.csv leads to essai.1-b.csv.
        if (k == 1) {
            const QFileInfo info(path);
            where = info.dir().filePath(info.completeBaseName() + QStringLiteral("-b.") + info.suffix());
        }
        QSaveFile f(where);
        const QByteArray bytes = ledgerCsv(shown[k]).toUtf8();
        // QSaveFile writes to a temporary file and puts it in place at commit(), so a failed or
        // short write leaves an existing file as it was.
        if (!f.open(QIODevice::WriteOnly) || f.write(bytes) != bytes.size() || !f.commit())
            throw QuorError(Quor::tr("Impossible d'écrire %1 : %2").arg(where, f.errorString()));
        written << where;
    }
    return written;
}

void BudgetWindow::closeEvent(QCloseEvent* e)
{
    // Closing only hides the dialog unless it is set to delete itself, so the run and the timer
    // have to be stopped here rather than left to the destructor.
    engine.cancel();
    typing.stop();
    QDialog::closeEvent(e);
}
