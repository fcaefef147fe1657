// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Outils › Trajets: the station's NEC-2 pattern where its paths need it. The
// targets (shipped regions and the user's own), the F layer's mirror heights
// and the long path are the window's fields (Quor-trajets.ini); the place and
// the doublet's bearing are the station's. A table per band and target, the
// azimuth pattern north up with the targets' bearings, and the gain against
// elevation towards the chosen target with its modes' ranges.

#include "impedance/impedance_table.h"
#include "nec/patterns.h"
#include "paths/path_gain.h"
#include "pathswindow/path_charts.h"
#include "pathswindow/paths_settings.h"
#include "stationwindow/engine_cycle.h"
#include "toolkit/widgets.h"

#include <QDialog>
#include <QTimer>
#include <functional>

class QCheckBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QProgressBar;
class QPushButton;
class QTableWidget;
class MessageBoxes;
class StationHeader;

// The two charts side by side.
class PathChartsView : public QWidget {
    Q_OBJECT
public:
    explicit PathChartsView(QWidget* parent);
    AzimuthChart azimuth;
    ElevationChart elevation;
    bool empty = true;
    void paintTo(QPainter& p, const QRectF& area) const;

protected:
    void paintEvent(QPaintEvent*) override;
};

// A target list item's role holding the index of one of the user's own targets.
constexpr int OwnTargetRole = Qt::UserRole + 1;

class PathsWindow : public QDialog {
    Q_OBJECT
public:
    StationHeader* stationHeader = nullptr;
    PathsWindow(QWidget* owner, MessageBoxes& boxes, std::function<ImpedanceSetup()> context);
    ~PathsWindow() override;

    // The main window's inputs or the station may have changed.
    void inputsChanged();
    bool busy() const { return engine.busy() || fieldsTimer.isActive(); }
    const std::vector<PathBand>& rows() const { return shown; }
    // What the CSV export writes: the columns of quor trajets.
    QString csvText() const;
    void exportCsv(const QString& path) const;
    // Writes the two charts as PNG or SVG (by the name's end).
    void saveImage(const QString& path) const;

    QLabel* placeLabel;
    QListWidget* targetList;
    QLineEdit* nameEdit;
    QLineEdit* placeEdit;
    QPushButton* addButton;
    QPushButton* removeButton;
    QLineEdit* lowEdit;
    QLineEdit* highEdit;
    QCheckBox* longPathBox;
    PathChartsView* charts;
    QTableWidget* table;
    QLabel* statusLabel;
    QProgressBar* progress;
    QPushButton* cancelButton;
    QPushButton* exportButton;
    QPushButton* imageButton;
    QPushButton* closeButton;

protected:
    void closeEvent(QCloseEvent* e) override;

private:
    void buildFields(class QVBoxLayout* column);
    void fillTargetList();
    // The fields as the user left them: the list's ticks, the heights typed.
    void fieldsChanged();
    void addTarget();
    void removeTarget();
    void start();
    void startEngine();
    void patternsComputed(const std::vector<PatternGrid>& result);
    // The rows from the patterns kept and the fields; nothing on bad input.
    void showRows();
    void fillTable();
    void showChosen();
    void clearResults();
    void showError(const QString& text);
    void cancel();

    MessageBoxes& boxes;
    std::function<ImpedanceSetup()> context;
    PathsSettings settings;
    QString settingsNotice;
    // The station's path inputs as last read; empty when its place is missing.
    bool stationPlaced = false;
    PathInputs inputs;
    std::vector<PathTarget> targets; // shown ones: the CSV's names (region keys)
    QStringList targetLabels; // as the window names them
    QString requestKey;
    Antenna requestAntenna;
    std::vector<double> requestMhz;
    std::vector<qint32> requestMetres;
    std::vector<int> requestBands;
    std::vector<BandGrid> grids; // the patterns of engine.key()
    std::vector<int> gridBands; // their band indices, for colours
    QString engineNotes; // what the run said of its bands
    std::vector<PathBand> shown;
    // The row chosen, kept across a new table.
    QString chosenTarget;
    qint32 chosenMetres = 0;
    QTimer fieldsTimer;
    StatusRow status;
    EngineCycle<std::vector<PatternGrid>> engine { this, status, boxes, [this] { startEngine(); } };
};
