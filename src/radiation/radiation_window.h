// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The radiation patterns computed with NEC-2 for the antenna at its height
// over its ground: a table of every selected band's maximum gain, azimuth and
// take-off angle, and for the band chosen in it, the azimuth pattern at the
// take-off angle and the elevation pattern through the maximum, beside the
// fixed picture the idealised radiation view shows for that band.

#include "impedance/impedance_table.h"
#include "nec/engine.h"
#include "radiation/pattern_table.h"
#include "radiation/polar_plot.h"

#include "stationwindow/engine_cycle.h"
#include "toolkit/background_job.h"
#include "toolkit/widgets.h"

#include <QDialog>
#include <functional>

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
    // Writes the two plots of the chosen band as PNG or SVG (by the name's end).
    void saveImage(const QString& path);

    QLabel* antennaLabel;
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
    void patternsComputed(const std::vector<PatternGrid>& grids);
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
    StatusRow status;
    // NEC-2 runs once the inputs have stopped changing, as in every tool window.
    EngineCycle<std::vector<PatternGrid>> engine { this, status, boxes, [this] { startEngine(); } };
};
