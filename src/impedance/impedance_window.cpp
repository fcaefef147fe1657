// SPDX-License-Identifier: GPL-3.0-or-later
#include "impedance_window.h"
#include "toolkit/language.h"

#include "core/colours.h"
#include "impedance/charts.h"
#include "nec/antenna_settings.h"
#include "nec/band_edges.h"
#include "nec/deck.h"
#include "nec/disk_cache.h"
#include "nec/engine.h"
#include "plot/curves.h"
#include "stationwindow/station_header.h"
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
#include <cmath>

namespace {

// What NEC-2 depends on: the antenna and the frequencies.
QString engineKey(const ImpedanceModel& m) { return impedanceDeck(m.antenna, samplesMHz(m)); }

} // namespace

// Builds the widgets from top to bottom, connects the buttons, then reads the stored settings and
// starts the first computation. The charts, table and buttons must exist before recompute() runs,
// since both its error path and its waiting state write to them.
ImpedanceWindow::ImpedanceWindow(QWidget* owner, MessageBoxes& b, std::function<ImpedanceSetup()> ctx)
    : QDialog(owner)
    , boxes(b)
    , context(std::move(ctx))
{
    QVBoxLayout* layout = toolWindowLayout(
        this, "impedanceWindow", Quor::tr("Impédances calculées (NEC-2)"), stationHeader, context().inputs);
    auto* top = new QHBoxLayout;
    // The doublet as it hangs as wide as it needs, the charts the rest.
    top->addWidget(buildShape());
    smith = new SmithView(this);
    smith->setObjectName(QStringLiteral("smith"));
    top->addWidget(smith, 1);
    lengthChart = new LengthChart(this);
    lengthChart->setObjectName(QStringLiteral("lengthChart"));
    top->addWidget(lengthChart, 2);
    layout->addLayout(top, 3);

    // The 11 columns match the 11 header labels below; a new column needs both changed.
    table = new QTableWidget(0, 11, this);
    table->setObjectName(QStringLiteral("table"));
    table->setHorizontalHeaderLabels({ Quor::tr("Bande"), QStringLiteral("f (kHz)"), QStringLiteral("Z_B"),
        QStringLiteral("Z_C"), QStringLiteral("|Z_C|"), Quor::tr("ROS"), Quor::tr("Pertes (dB)"), Quor::tr("Verdict"),
        Quor::tr("Tracé idéal"), Quor::tr("|Z_C| sur la bande"), Quor::tr("Au pire") });
    table->verticalHeader()->hide();
    table->setWordWrap(false);
    // Every column as wide as its widest text, the last one too: nothing wraps or is cut.
    table->horizontalHeader()->setSectionResizeMode(QHeaderView::Interactive);
    table->resizeColumnsToContents();
    layout->addWidget(table, 2);

    status = addStatusRow(this, layout, Quor::tr("Exporter CSV…"), "exportButton");
    // Retry takes the same path as a change in the main window: the context is read again, but the
    // settings file is not.
    connect(status.retry, &QPushButton::clicked, this, [this] { runGuarded(boxes, [this] { inputsChanged(); }); });
    statusLabel = status.status;
    progress = status.progress;
    cancelButton = status.cancel;
    exportButton = status.action;
    closeButton = status.close;
    necDeckButton = status.addButton(Quor::tr("Enregistrer le modèle NEC-2…"), "necDeckButton");
    necDeckButton->setToolTip(Quor::tr("Le fichier que Quor donne à NEC-2 pour ces fréquences, à relire ou à "
                                       "calculer avec un autre programme"));
    touchstoneButton = status.addButton(Quor::tr("Exporter Touchstone…"), "touchstoneButton");
    touchstoneButton->setToolTip(Quor::tr("Z_C du tableau en fichier Touchstone (S contre 50 Ω) que d'autres "
                                          "programmes lisent"));
    // There is no result yet, so all three exports start out disabled.
    setExportsEnabled(false);
    resize(1270, 680);

    // The lambda reads Z0 and the traces when it is called, so a picture taken later shows the
    // chart as it then stands.
    addChartActions(smith, boxes,
        [this](QPainter& p, const QRectF& area) { drawSmithChart(p, area, model.line.z0, smith->traces()); });
    addChartActions(lengthChart, boxes, [this](QPainter& p, const QRectF& area) { lengthChart->render(&p, area); });

    // Each connection captures its own copy of guard, because this local is gone once the
    // constructor returns.
    auto guard = [this](const std::function<void()>& f) { runGuarded(boxes, f); };
    connect(cancelButton, &QPushButton::clicked, this, [this, guard] {
        guard([this] {
            cancelEngine();
            showError(Quor::tr("Calcul NEC-2 annulé : modifiez un réglage pour le relancer."));
        });
    });
    connect(exportButton, &QPushButton::clicked, this, [this, guard] {
        guard([this] {
            const QString path = askSavePath(this, Quor::tr("Exporter le tableau"), QStringLiteral("impedances.csv"),
                { QStringLiteral("CSV (*.csv)") });
            if (!path.isEmpty())
                exportCsv(path);
        });
    });
    connect(touchstoneButton, &QPushButton::clicked, this, [this, guard] {
        guard([this] {
            const QString path = askSavePath(this, Quor::tr("Exporter Touchstone"), QStringLiteral("modele.s1p"),
                { Quor::tr("Touchstone (*.s1p)") });
            if (!path.isEmpty())
                exportTouchstone(path);
        });
    });
    connect(necDeckButton, &QPushButton::clicked, this, [this, guard] {
        guard([this] {
            const QString path = askSavePath(this, Quor::tr("Enregistrer le modèle NEC-2"), QStringLiteral("quor.nec"),
                { Quor::tr("Modèle NEC-2 (*.nec)") });
            if (!path.isEmpty())
                saveNecDeck(path);
        });
    });
    connect(closeButton, &QPushButton::clicked, this, &QDialog::close);

    // Must come before recompute(), which copies settings and edges into the setup.
    loadSettings();
    runGuarded(boxes, [this] { recompute(); });
}

// The engine's callbacks hold this, so the runs are cancelled while the members still exist.
ImpedanceWindow::~ImpedanceWindow() { cancelEngine(); }

void ImpedanceWindow::inputsChanged()
{
    stationHeader->showStation(context().inputs);
    recompute();
}

// Unlike inputsChanged(), this reloads the settings first: recompute() works from the copies held
// in the window and would otherwise keep the old ones.
void ImpedanceWindow::settingsChangedElsewhere()
{
    loadSettings();
    stationHeader->showStation(context().inputs);
    recompute();
}

// Builds the model from the current inputs, then takes one of three ways: the branch grid during a
// drag, the line part alone when the engine already holds this key, or a new NEC-2 run. The key is
// the deck's text, so a new Z0 leaves it equal while another frequency changes it.
void ImpedanceWindow::recompute()
{
    setup = context();
    // The window's own settings and edges replace whatever the context put there.
    setup.settings = settings;
    setup.edges = edges;
    ImpedanceModel next;
    QString key;
    try {
        // Built in a local: if either call throws, model keeps its last good value, whose Z0
        // showError() still uses for the empty Smith chart.
        next = impedanceModel(setup);
        key = engineKey(next); // refuses a wire the engine cannot model
    } catch (const QuorError& e) {
        showError(e.text);
        showShape(nullptr);
        return;
    }
    showShape(&next.antenna);
    referenceNotice = referencesOutsideEdges(setup.Val_Freq, setup.selected, edges);
    showNotices();
    model = next;
    if (setup.branchDragged) {
        // The grid counts in whole centimetres, rounded to the nearest: 10.254 m becomes 1025.
        followDraggedBranch(qint32(std::lround(model.antenna.branchM * 100)));
        return;
    }
    // The drag is over: what it showed was interpolated, a direct run follows.
    gridJob.cancel();
    interpolated = false;
    // The key alone is not enough: a failed run empties zb, and there must be one feed impedance
    // for each sample.
    if (engine.holds(key) && zb.size() == model.samples.size()) {
        // Only the line, Z0, loss, thresholds or tuning changed: no NEC-2.
        refreshLine();
        return;
    }
    // What is shown no longer matches the fields until NEC-2 has answered.
    setExportsEnabled(false);
    // The old rows stay visible but greyed until an answer or an error comes.
    table->setEnabled(false);
    engine.ask(key, qsizetype(model.samples.size()));
}

void ImpedanceWindow::showNotices()
{
    QStringList parts;
    for (const QString& t : { settingsNotice, edgesNotice, referenceNotice })
        if (!t.isEmpty())
            parts << t;
    // One notice per line, in the order settings, edges, references; with none, the label becomes
    // empty.
    noticeLabel->setText(parts.join(QLatin1Char('\n')));
    // Only the first start's word: said plainly; anything else: in the notice colour.
    const bool onlyFirstStart = firstStart && parts.size() == 1 && parts.front() == settingsNotice;
    setTextColour(noticeLabel, onlyFirstStart ? QColor(Qt::black) : QColor(colours::clMaroon));
}

// Hands the engine three functions: the computation, what to do with its result, and what to do
// with its error.
void ImpedanceWindow::startEngine()
{
    // The computation gets copies and not this, so recompute() may replace model while NEC-2 is
    // still running.
    const Antenna antenna = model.antenna;
    const std::vector<double> freqs = samplesMHz(model);
    engine.run(
        [antenna, freqs](const std::atomic<bool>* cancelled) { return feedImpedances(antenna, freqs, {}, cancelled); },
        [this](const std::vector<FeedPoint>& z) {
            zb = z;
            engineFinished();
        },
        [this](const QString& error) {
            // With zb empty, recompute() cannot take the short way for a model that has samples,
            // even if the key is unchanged.
            zb.clear();
            showError(error);
        });
}

// If only Z0 was edited during the run, the key still matches and the new line is applied to the
// fresh impedances. If the branch length was edited, the key differs and recompute() asks for
// another run.
void ImpedanceWindow::engineFinished()
{
    // The inputs may have moved on while NEC-2 ran; the line part follows them.
    if (engineKey(model) != engine.key()) {
        recompute();
        return;
    }
    refreshLine();
}

void ImpedanceWindow::showError(const QString& text)
{
    // Nothing may run on for a station that no longer holds.
    cancelEngine();
    status.showError(text);
    // From here points() is empty and exportCsv() refuses to write.
    shown.clear();
    // Emptied together with the curves, so that the key does not claim curves that are no longer
    // drawn.
    chartKey.clear();
    table->setRowCount(0);
    table->clearSpans();
    // recompute() may have greyed the table while waiting for the run that ends here.
    table->setEnabled(true);
    smith->setTraces(model.line.z0, {});
    lengthChart->clearCurves();
    setExportsEnabled(false);
}

// Counts the grid's background job as well as the direct run, so it is also true while
// neighbouring branch lengths are being computed.
bool ImpedanceWindow::busy() const { return engine.busy() || gridJob.running(); }

void ImpedanceWindow::cancelEngine()
{
    engine.cancel();
    gridJob.cancel();
    // The grid may be only partly filled, so it is no longer used; gridLengths() then gives 0.
    gridUsable = false;
}

void ImpedanceWindow::exportCsv(const QString& path)
{
    if (shown.empty())
        throw QuorError(Quor::tr("Rien à exporter : aucun résultat à jour."));
    // QSaveFile writes to a temporary file and replaces the target only on commit(), so a failed
    // export leaves an existing file as it was.
    QSaveFile f(path);
    const QByteArray bytes = impedanceCsv(shown).toUtf8();
    // The order matters: open, write, commit, stopping at the first failure. A short write counts
    // as a failure too.
    if (!f.open(QIODevice::WriteOnly) || f.write(bytes) != bytes.size() || !f.commit())
        throw QuorError(Quor::tr("Impossible d'écrire %1 : %2").arg(path, f.errorString()));
}

void ImpedanceWindow::closeEvent(QCloseEvent* e)
{
    // Closing a dialog does not necessarily destroy it, so the destructor alone would let NEC-2
    // run on behind a hidden window.
    cancelEngine();
    QDialog::closeEvent(e);
}
