// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Tools › Measurements…: a sweep saved by an analyser beside the model. The
// measurement where it was taken (C, the tuner end of the line, or B, the
// feed point), the antenna behind the line with its spread for the velocity
// factor ± 1 %, NEC-2's model of the antenna; on a Smith chart and against
// frequency, band edges shaded; a table per band at its reference; the line
// fitted from two sweeps of it alone.

#include "impedance/impedance_table.h"
#include "measure/line_fit.h"
#include "measure/measure_table.h"
#include "nec/engine.h"
#include "stationwindow/engine_cycle.h"
#include "toolkit/background_job.h"
#include "toolkit/widgets.h"
#include "vna/vna_device.h"

#include <QDialog>
#include <functional>
#include <optional>

class MessageBoxes;
class QChartView;
class QComboBox;
class QLabel;
class QLineEdit;
class QTableWidget;
class SmithView;

class StationHeader;
class VnaDialog;

class MeasureWindow : public QDialog {
    Q_OBJECT
public:
    // The station it computes, and the way to "Ma station".
    StationHeader* stationHeader = nullptr;
    MeasureWindow(QWidget* owner, MessageBoxes& boxes, std::function<ImpedanceSetup()> context,
        std::function<void(double)> applyVelocityFactor);

    // Reads a sweep (the button asks for the file; dropping one does the
    // same). Throws a QuorError naming the file and the line.
    void openSweep(const QString& path);
    // Several at once: each is added to the list of measurements, the first
    // one read is shown; throws a QuorError naming those that could not be
    // read (the others are kept).
    void openSweeps(const QStringList& paths);
    // Reads the two sweeps of the line alone and fits it once the length is
    // given (at once when it is; else when it is typed). Throws a QuorError
    // naming a file that cannot be read, and then keeps the ones before.
    void fitLineFiles(const QString& openPath, const QString& shortPath);
    void exportCsv(const QString& path);
    // "Lire l'analyseur…": the dialog, made at first use.
    void openAnalyser();
    // A sweep read from the analyser, added to the measurements and shown.
    void addReading(const VnaReading& reading);
    // The analyser's sweep shown, as a Touchstone file. Throws a QuorError.
    void saveReading(const QString& path);
    // The model at the measured point (B or C) at the frequencies where it
    // was computed, as a Touchstone file. Throws a QuorError.
    void exportModelTouchstone(const QString& path);
    // The antenna, the line or the bands changed elsewhere: the model follows.
    void inputsChanged();
    bool busy() const { return engine.busy(); }
    const std::vector<MeasureRow>& rows() const { return shown; }
    const LineFit& lineFit() const { return fit; }
    // Measured at C: the velocity factor that brings it closest to the model.
    const WholeFit& wholeFit() const { return whole; }

    QComboBox* sweepBox;
    QLabel* fileLabel;
    QComboBox* pointBox;
    QComboBox* quantityBox;
    SmithView* smith;
    QChartView* chart;
    QTableWidget* table;
    QLineEdit* fitLengthEdit;
    QLabel* fitLabel;
    QPushButton* openButton;
    QPushButton* analyserButton;
    QPushButton* saveReadingButton;
    VnaDialog* analyser = nullptr;
    QPushButton* applyFitButton;
    QLabel* statusLabel;
    QPushButton* exportButton;
    QPushButton* touchstoneButton;

signals:
    // "Appliquer à la ligne" wrote Z0 and the loss into the antenna settings.
    void lineApplied();
    // A window of its own was made (the analyser's): the main window gives it help and mnemonics.
    void windowMade(QWidget* window);

protected:
    void dragEnterEvent(QDragEnterEvent* e) override;
    void dropEvent(QDropEvent* e) override;

private:
    using EngineResult = EngineRun<std::vector<FeedPoint>>;
    void recompute();
    void startEngine();
    void showSweep(int index);
    void showRows();
    void showDone();
    void drawChart();
    void applyFit();
    void refit();

    MessageBoxes& boxes;
    std::function<ImpedanceSetup()> context;
    std::function<void(double)> applyVelocity;
    std::vector<std::pair<QString, Sweep>> opened; // path and sweep, in sweepBox's order
    std::vector<std::optional<VnaReading>> readings; // beside opened: what the analyser read
    Sweep sweep; // the one shown
    QString sweepName;
    ImpedanceModel model;
    std::vector<BandEdges> edges;
    std::vector<FeedPoint> modelPoints, references;
    std::vector<MeasureRow> shown;
    Sweep lineOpen, lineShorted; // the line alone, far end open and shorted
    QString lineFileNames;
    LineFit fit;
    WholeFit whole;
    StatusRow status;
    // The model at the bands' references, then along the sweep, in one run of
    // the shared cycle; the references stand even when the sweep's part fails.
    struct ModelRun {
        std::vector<FeedPoint> references;
        EngineResult sweep;
    };
    Antenna requestAntenna;
    std::vector<double> requestRefs, requestMhz;
    EngineCycle<ModelRun> engine { this, status, boxes, [this] { startEngine(); } };
};
