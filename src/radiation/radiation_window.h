// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The radiation patterns computed with NEC-2 for the antenna at its height
// over its ground: a table of every selected band's maximum gain, azimuth and
// take-off angle, and for the band chosen in it, the azimuth pattern at the
// take-off angle and the elevation pattern through the maximum, beside the
// fixed picture the idealised radiation view shows for that band. With the
// line and the earth, the whole station's pattern (the line along its route,
// the tuner's earth, the common-mode window's choke) over the antenna
// alone's, and what changes in the main lobe and the deepest null.

#include "commonmode/station_pattern.h"
#include "impedance/impedance_table.h"
#include "nec/engine.h"
#include "radiation/pattern_table.h"
#include "radiation/polar_plot.h"

#include "stationwindow/engine_cycle.h"
#include "toolkit/background_job.h"
#include "toolkit/widgets.h"

#include <QDialog>
#include <functional>

class QComboBox;
class QLabel;
class QProgressBar;
class QPushButton;
class QTableWidget;
class MessageBoxes;
class PictureBox;

// The two plots of one band, side by side.
class PatternView : public QWidget {
    Q_OBJECT
public:
    explicit PatternView(QWidget* parent);
    PolarPlot azimuth, elevation;
    void paintTo(QPainter& p, const QRectF& area) const;

protected:
    void paintEvent(QPaintEvent*) override;
};

class StationHeader;

// The antenna alone's patterns, and the whole station's when asked for.
struct PatternRuns {
    std::vector<PatternGrid> alone, station;
};

class RadiationWindow : public QDialog {
    Q_OBJECT
public:
    // The station it computes, and the way to "Ma station".
    StationHeader* stationHeader = nullptr;
    RadiationWindow(QWidget* owner, MessageBoxes& boxes, std::function<ImpedanceSetup()> context);
    ~RadiationWindow() override;

    // The main window's inputs may have changed.
    void inputsChanged();
    bool busy() const { return engine.busy(); }
    const std::vector<BandPattern>& patterns() const { return shown; }
    // With the line and the earth: the antenna alone's, beside those shown.
    const std::vector<BandPattern>& antennaAlonePatterns() const { return shownAlone; }
    // Writes the two plots of the chosen band as PNG or SVG (by the name's end).
    void saveImage(const QString& path);

    QLabel* antennaLabel;
    QComboBox* patternBox; // the antenna alone, or with the line and the earth
    QLabel* changeLabel; // with the line: what changes in the main lobe and the deepest null
    QTableWidget* table;
    PatternView* view;
    PictureBox* idealPicture;
    QLabel* idealLabel;
    QLabel* conventionLabel;
    QLabel* statusLabel;
    QProgressBar* progress;
    QPushButton* cancelButton;
    QPushButton* saveButton;
    QPushButton* closeButton;

protected:
    void closeEvent(QCloseEvent* e) override;

private:
    void start();
    void startEngine();
    void patternsComputed(const PatternRuns& runs);
    // The whole station of the setup with the common-mode window's choke, its
    // description into text and its part of the key into key; false with the
    // error shown when it cannot be computed.
    bool stationRequest(const ImpedanceSetup& setup, const std::vector<double>& mhz, QString& text, QString& key);
    void showChange(int row);
    void showPatterns();
    void showBand(int row);
    void cancel();
    // Clears every pattern and says why.
    void showError(const QString& text);

    MessageBoxes& boxes;
    std::function<ImpedanceSetup()> context;
    QString requestKey;
    Antenna requestAntenna;
    std::vector<double> requestMhz;
    std::vector<qint32> requestMetres;
    std::vector<int> requestBands;
    double requestDipElec = 0; // the branch's electrical length, cm
    std::vector<double> branchWavelengths; // per shown band, for the idealised picture
    std::vector<int> shownBands;
    std::vector<BandPattern> shown;
    std::vector<BandPattern> shownAlone; // with the line and the earth
    bool requestStation = false;
    CommonModeInput requestInput;
    StatusRow status;
    // NEC-2 runs once the inputs have stopped changing, as in every tool window.
    EngineCycle<PatternRuns> engine { this, status, boxes, [this] { startEngine(); } };
};
