// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The window of the impedances computed with NEC-2: the antenna and line
// settings, a table per band, a Smith chart and |Z_C| against the line's
// length. NEC-2 runs in the background; the window follows the main window's
// inputs, live while an adjustment mode moves B or C.

#include "impedance/branch_grid.h"
#include "impedance/impedance_table.h"
#include "nec/engine.h"
#include "toolkit/background_job.h"
#include "toolkit/widgets.h"

#include <QDialog>
#include <QTimer>
#include <functional>

class QComboBox;
class QLabel;
class QLineEdit;
class ShapeView;
class QProgressBar;
class QPushButton;
class QTableWidget;
class MessageBoxes;
class SmithView;
class LengthChart;

class StationHeader;

class ImpedanceWindow : public QDialog {
    Q_OBJECT
public:
    // The station it computes, and the way to "Ma station".
    StationHeader* stationHeader = nullptr;
    // context gives the main window's inputs, bands, thresholds and tuning as
    // they stand; the window reads it whenever inputsChanged() is called.
    ImpedanceWindow(QWidget* owner, MessageBoxes& boxes, std::function<ImpedanceSetup()> context);
    ~ImpedanceWindow() override;

    // The main window's inputs may have changed: recompute what they touch.
    void inputsChanged();

    // The doublet as the station's settings make it, and what the files said.
    QLabel* shapeLabel;
    ShapeView* shapeView;
    QLabel* noticeLabel;
    QLabel* statusLabel;
    QProgressBar* progress;
    QPushButton* cancelButton;
    QTableWidget* table;
    SmithView* smith;
    LengthChart* lengthChart;
    QPushButton* exportButton;
    QPushButton* necDeckButton;
    QPushButton* touchstoneButton;
    QPushButton* closeButton;

    // The last table computed, empty while none is.
    const std::vector<ImpedancePoint>& points() const { return shown; }
    // Whether NEC-2 is running or about to run for the window.
    bool busy() const;
    // The export, given a file name (the button asks for one).
    void exportCsv(const QString& path);
    // The deck NEC-2 is given for the window's frequencies (each its own
    // structure, its comment naming the antenna). Throws a QuorError.
    void saveNecDeck(const QString& path);
    // The impedances at C of the table, as a Touchstone file against 50 ohms.
    void exportTouchstone(const QString& path);
    // "Ma station" or a project wrote the settings file: computed anew.
    void settingsChangedElsewhere();

protected:
    void closeEvent(QCloseEvent* e) override;

private:
    using EngineResult = EngineRun<std::vector<FeedPoint>>;

    void setExportsEnabled(bool on);
    QWidget* buildShape();
    void loadSettings();
    void recompute();
    void startEngine();
    void engineFinished();
    void refreshLine();
    void showTable();
    // Clears every result and says why: nothing shown is then out of date.
    void showError(const QString& text);
    void cancelEngine();
    void showShape(const Antenna* antenna);
    void showNotices();

    MessageBoxes& boxes;
    std::function<ImpedanceSetup()> context;
    AntennaSettings settings;
    std::vector<BandEdges> edges;
    QString settingsNotice, edgesNotice;
    bool firstStart = false; // no settings file yet
    QString referenceNotice; // references outside their band's edges

    // What NEC-2 last answered, and for which antenna and frequencies.
    ImpedanceModel model;
    QString computedKey;
    std::vector<FeedPoint> zb;
    ImpedanceSetup setup;
    std::vector<ImpedancePoint> shown;
    QString chartKey; // what the length chart's curves were drawn for

    StatusRow status;
    QTimer debounce; // NEC-2 runs once the text has stopped changing
    QString pendingKey;
    BackgroundJob<EngineResult> job { this };

    // While B is dragged: the impedances of neighbouring branch lengths,
    // computed one length at a time, nearest to the pointer first.
    struct GridResult {
        qint32 cm = 0;
        EngineResult run;
    };
    void followDraggedBranch(qint32 cm);
    void continueGrid();
    BranchGrid grid;
    bool gridUsable = false; // grid belongs to the current antenna
    qint32 gridTarget = 0; // the branch length under the pointer
    QString gridError; // why a length of the grid has no result
    BackgroundJob<GridResult> gridJob { this };

public:
    // For tests and benchmarks: the grid's computed lengths, and whether the
    // table shows an interpolated result.
    int gridLengths() const { return gridUsable ? grid.computedCount() : 0; }
    bool showsInterpolated() const { return interpolated; }

private:
    bool interpolated = false;
};
