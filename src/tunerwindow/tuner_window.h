// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The tuner window: the user's tuner and power, what it does on every band
// point at the current line length (settings, losses, power at the antenna,
// voltages), and the total loss against the line length. It follows the main
// window and the antenna settings as the other NEC-2 windows do.

#include "impedance/impedance_table.h"
#include "nec/engine.h"
#include "station/tuner_table.h"
#include "tuner/tuner_settings.h"
#include "tunerwindow/loss_chart.h"

#include "stationwindow/engine_cycle.h"
#include "toolkit/background_job.h"
#include "toolkit/widgets.h"

#include <QDialog>
#include <QFutureWatcher>
#include <QTimer>
#include <functional>

class QComboBox;
class QLabel;
class QLineEdit;
class QProgressBar;
class QPushButton;
class QTableWidget;
class MessageBoxes;
class LossChart;

class StationHeader;

class TunerWindow : public QDialog {
    Q_OBJECT
public:
    // The station it computes, and the way to "Ma station".
    StationHeader* stationHeader = nullptr;
    TunerWindow(QWidget* owner, MessageBoxes& boxes, std::function<ImpedanceSetup()> context);
    ~TunerWindow() override;

    // The main window's inputs or the antenna settings may have changed.
    void inputsChanged();

    QComboBox* presetBox;
    QLineEdit* cMinEdit;
    QLineEdit* cMaxEdit;
    QLineEdit* lMinEdit;
    QLineEdit* lMaxEdit;
    QLineEdit* coilQEdit;
    QLineEdit* capQEdit;
    QLineEdit* swrMaxEdit;
    QLineEdit* acceptSwrEdit;
    QLineEdit* ratingEdit;
    QLabel* noticeLabel;
    // Where the station puts the tuner, and what it sees there.
    QLabel* placeLabel;
    QLabel* statusLabel;
    QProgressBar* progress;
    QPushButton* cancelButton;
    QTableWidget* table;
    LossChart* chart;
    QPushButton* exportButton;
    QPushButton* closeButton;

    // The rows shown, empty while none are.
    const std::vector<TunerRow>& rows() const { return shown; }
    // Whether NEC-2 or the chart is being computed.
    bool busy() const;
    // Whether settings typed in the window wait to be written to the file.
    bool savePending() const { return saveTimer.isActive(); }
    void exportCsv(const QString& path);

signals:
    // The tuner's settings file was written: windows that use the tuner follow.
    void settingsSaved();

protected:
    void closeEvent(QCloseEvent* e) override;

private:
    void buildSettings();
    void showSettings(const TunerSettings& s);
    bool readFields(TunerSettings& out);
    void showPresetNames(const TunerSettings& s);
    void presetChosen();
    void fieldsEdited();
    void recompute();
    void startEngine();
    void refresh();
    void startChart();
    void showError(const QString& text);
    void cancelAll();
    void saveSettings();
    void writeSettings();

    MessageBoxes& boxes;
    std::function<ImpedanceSetup()> context;
    TunerSettings tuner;
    int fileBalun = 1;
    double filePowerW = 100;
    bool loading = false;

    ImpedanceModel model;
    StationChain chain; // the station's, with the tuner of the fields
    std::vector<FeedPoint> zb;
    std::vector<TunerRow> shown;
    QString chartKey;
    int fittedRows = -1;

    StatusRow status;
    // NEC-2 runs once the text has stopped changing.
    EngineCycle<std::vector<FeedPoint>> engine { this, status, boxes, [this] { startEngine(); }, 150 };
    QTimer typing; // the table follows a typed field once the keys pause
    QTimer saveTimer; // and the file is written then
    int chartGeneration = 0;
    QFutureWatcher<LossCurve>* chartWatcher = nullptr;
    void stopChart();
};
