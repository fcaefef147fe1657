// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// "Courant de mode commun": the common-mode current on the ladder line at
// every band point, from NEC-2 on the whole station (the doublet, the line
// along its route, the tuner, its earth). The route, the earth and the
// output are the station's ("Ma station"); the choke, the target share and
// the power are the window's own, and a change of them is a circuit
// calculation on the port matrices kept, without NEC-2. It follows the main
// window and the station as the budget window does.

#include "commonmode/common_mode_rows.h"
#include "commonmode/common_mode_settings.h"
#include "commonmode/station_pattern.h"
#include "impedance/impedance_table.h"
#include "stationwindow/engine_cycle.h"
#include "toolkit/widgets.h"

#include <QDialog>
#include <QTimer>
#include <functional>

class MessageBoxes;
class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTableWidget;
class RouteView;
class AlongChart;
class StationHeader;

// A band's reference, not an edge or a point between.
inline bool isBandReference(const ChainSample& s) { return s.point == BandPoint::Reference && !s.between; }

class CommonModeWindow : public QDialog {
    Q_OBJECT
public:
    CommonModeWindow(QWidget* owner, MessageBoxes& boxes, std::function<ImpedanceSetup()> context);
    ~CommonModeWindow() override;

    // The main window's inputs may have changed.
    void inputsChanged();
    // Another window wrote the settings files (the station's route among them).
    void settingsChangedElsewhere();

    // The station it computes, and the way to "Ma station".
    StationHeader* stationHeader;
    RouteView* routeView;
    QComboBox* chokeBox;
    QLineEdit* chokeEdit;
    QPushButton* chokeFileButton;
    QLabel* chokeFileLabel;
    QLineEdit* targetEdit;
    QLineEdit* powerEdit;
    QCheckBox* wholeBandBox;
    QLabel* errorLabel;
    QLabel* verdictLabel; // do I need a choke? in one sentence
    QTableWidget* table;
    AlongChart* chart;
    QPushButton* exportButton;
    QPushButton* deckButton;

    const std::vector<CommonModeRow>& rows() const { return shown; }
    // Whether the table's run is asked for or going on.
    bool busy() const { return engine.busy(); }
    // Whether the last column's patterns are.
    bool radiatedBusy() const { return radiatedEngine.busy(); }
    // How many times NEC-2 was started for the window (a run may read its
    // results back from the disk instead).
    int engineStarts() const { return starts; }
    // A measured choke, as the file dialog gives it.
    void setChokeFile(const QString& path);
    // The CSV of quor mode-commun for the rows shown. Throws a QuorError.
    void exportCsv(const QString& path) const;
    // The station's NEC-2 deck at kHz as computed, the choke as a load card.
    // Throws a QuorError.
    void saveDeck(const QString& path, double kHz) const;

signals:
    // The choke, target or power were written to the window's file.
    void fieldsSaved();

protected:
    void closeEvent(QCloseEvent* e) override;

private:
    using Matrices = StationRuns; // with the points added over whole bands

    void build();
    void recompute();
    void startEngine();
    // The rows from the matrices kept and the window's fields.
    void refresh();
    // The window's fields into in, or false with the error shown.
    bool readFields(CommonModeInput& in, CommonModeWindowSettings& kept);
    void showRows();
    void showChart();
    void showError(const QString& text);
    // The station's line, and the power field while none is typed.
    void showStation(const ImpedanceSetup& setup);
    void fieldsEdited();
    // What the line and the earth take from the antenna, per band, for the
    // choke and output shown: NEC-2 patterns, after the table.
    void askRadiated();
    void startRadiated();
    QString takenText(const CommonModeRow& r, QString& tip) const;
    void cancelRuns();

    MessageBoxes& boxes;
    std::function<ImpedanceSetup()> context;
    CommonModeWindowSettings fields;
    QString fieldsNotice;
    double stationPowerW = 100;
    bool loading = false;
    CommonModeInput input; // the antenna, line, route and samples; the fields as last read
    BandRows Val_Freq {};
    QString pendingKey; // what the run asked for computes
    Matrices kept;
    std::vector<CommonModeRow> shown;
    int starts = 0;

    StatusRow status;
    // NEC-2 runs once the main window's text has stopped changing.
    EngineCycle<Matrices> engine { this, status, boxes, [this] { startEngine(); }, 150 };
    QString radiatedKey;
    std::vector<double> radiatedMhz; // the band references asked for
    std::vector<RadiatedShare> radiated; // for radiatedKey
    EngineCycle<std::vector<RadiatedShare>> radiatedEngine { this, status, boxes, [this] { startRadiated(); }, 150 };
};
