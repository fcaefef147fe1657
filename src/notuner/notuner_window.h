// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The doublet without a tuner: the matching section and coax, the SWR at the
// transceiver on every selected band for the main window's branch and line
// (the line being the section), and the optimiser with its list of designs.
// The antenna's shape, height, wire and ground are the impedance window's.

#include "impedance/impedance_table.h"
#include "nec/engine.h"
#include "notuner/notuner_settings.h"
#include "notuner/optimiser.h"

#include "toolkit/background_job.h"
#include "toolkit/widgets.h"

#include <QDialog>
#include <QTimer>
#include <functional>
#include <memory>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QProgressBar;
class QPushButton;
class QTableWidget;
class MessageBoxes;
class SwrChart;

class StationHeader;

class NoTunerWindow : public QDialog {
    Q_OBJECT
public:
    // The station it computes, and the way to "Ma station".
    StationHeader* stationHeader = nullptr;
    // apply(branch, section) puts a design's lengths (cm) in the main window.
    NoTunerWindow(QWidget* owner, MessageBoxes& boxes, std::function<ImpedanceSetup()> context,
        std::function<void(qint32, qint32)> apply);
    ~NoTunerWindow() override;

    // The main window's inputs or the antenna settings may have changed.
    void inputsChanged();

    QLineEdit* sectionZ0Edit;
    QLineEdit* sectionLossEdit;
    QLabel* sectionLabel;
    QCheckBox* chokeBox;
    QComboBox* coaxBox;
    QComboBox* coaxZ0Box;
    QLineEdit* coaxVfEdit;
    QLineEdit* coaxLossEdit;
    QLineEdit* coaxLengthEdit;
    QLineEdit* targetEdit;
    QCheckBox* wholeBandBox;
    QLabel* noticeLabel;
    QTableWidget* table;
    SwrChart* chart;

    QLineEdit* branchFromEdit;
    QLineEdit* branchToEdit;
    QLineEdit* sectionFromEdit;
    QLineEdit* sectionToEdit;
    QLineEdit* z0ListEdit;
    QPushButton* optimiseButton;
    QPushButton* stopButton;
    QProgressBar* optimiserProgress;
    QLabel* optimiserLabel;
    QTableWidget* designTable;
    QPushButton* applyButton;

    QLabel* statusLabel;
    QPushButton* exportButton;
    QPushButton* closeButton;

    const std::vector<ChainRow>& rows() const { return shown; }
    const std::vector<Design>& designs() const { return listed; }
    bool busy() const;
    bool optimising() const { return optimiser.running(); }
    bool savePending() const { return saveTimer.isActive(); }
    void exportCsv(const QString& path);
    void startOptimiser();
    // Puts design i of the list in the main window and its Z0 in the section.
    void applyDesign(int i);

protected:
    void closeEvent(QCloseEvent* e) override;

private:
    using EngineResult = EngineRun<std::vector<FeedPoint>>;
    using OptimiserRun = EngineRun<OptimiserResult>;

    QWidget* buildChain();
    QWidget* buildOptimiser();
    void showSettings(const NoTunerSettings& s);
    bool readChain(NoTunerSettings& s, QString& error) const;
    bool readOptimiser(NoTunerSettings& s, QString& error) const;
    void coaxChosen();
    void fieldsEdited();
    void recompute();
    void startEngine();
    void refresh();
    void showError(const QString& text);
    void showDesigns();
    // Clears the list when what it was found for has changed since.
    void dropStaleDesigns(bool inputValid = true);
    void optimiserFieldsEdited();
    void cancelAll();
    void saveSettings();
    OptimiserInput optimiserInput() const;

    MessageBoxes& boxes;
    std::function<ImpedanceSetup()> context;
    std::function<void(qint32, qint32)> apply;
    NoTunerSettings settings;
    NoTunerSettings fileSettings; // as the file holds them
    bool loading = false;

    ImpedanceModel model;
    FeedChain chain;
    std::vector<ChainSample> nec;
    std::vector<BandEdges> edges; // the band edges nec was made from
    QString computedKey, pendingKey;
    std::vector<FeedPoint> zb;
    std::vector<ChainRow> shown;
    std::vector<Design> listed;
    QString listedKey; // the input the list was found for

    StatusRow status;
    QTimer debounce;
    QTimer saveTimer;
    BackgroundJob<EngineResult> job { this };
    BackgroundJob<OptimiserRun> optimiser { this };
    // Branch lengths done and planned, written by the optimiser's thread.
    struct OptimiserCounts {
        std::atomic<int> done { 0 }, total { 0 };
    };
    std::shared_ptr<OptimiserCounts> optimiserCounts;
    QTimer progressTimer;
};
