// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The power budget window: where the transceiver's watts go on every band,
// stage by stage from the coax to the ground, for one station or two side
// by side. It follows the main window, the antenna settings and the tuner
// window's tuner as the tuner window does.

#include "impedance/impedance_table.h"
#include "nec/engine.h"
#include "station/ledger.h"
#include "tuner/tuner_settings.h"

#include "stationwindow/engine_cycle.h"
#include "toolkit/background_job.h"
#include "toolkit/widgets.h"

#include <QDialog>
#include <QTimer>
#include <functional>

class ChainEditor;
class BudgetBarsView;
class QCheckBox;
class MessageBoxes;
class QTableWidget;
class QPushButton;

class StationHeader;

class BudgetWindow : public QDialog {
    Q_OBJECT
public:
    // The station it computes, and the way to "Ma station".
    StationHeader* stationHeader = nullptr;
    BudgetWindow(QWidget* owner, MessageBoxes& boxes, std::function<ImpedanceSetup()> context);
    ~BudgetWindow() override;

    // The main window's inputs or the settings may have changed.
    void inputsChanged();

    ChainEditor* first;
    ChainEditor* second;
    QCheckBox* compareBox;
    QCheckBox* wholeBandBox;
    BudgetBarsView* bars;
    QTableWidget* table;
    QPushButton* exportButton;

    const std::vector<LedgerRow>& rows() const { return shown[0]; }
    const std::vector<LedgerRow>& comparedRows() const { return shown[1]; }
    bool busy() const { return engine.busy() || typing.isActive(); }
    // Writes the first station's CSV to path and, when comparing, the second's beside it.
    QStringList exportCsv(const QString& path);
    // The picture as saved, copied and printed: the bars under a title that
    // says what each station is.
    QStringList pictureTitle() const { return titleLines; }
    QSize pictureSize() const;
    void drawPicture(QPainter& p, const QRectF& area) const;

protected:
    void closeEvent(QCloseEvent* e) override;

private:
    void recompute();
    void startEngine();
    // The rows of the set-ups from NEC-2's results at hand.
    void refresh();
    // The stations of the fields (the second when compared), or false and why.
    bool readChains(StationChain (&chains)[2], QString& error) const;
    void showRows();
    void showError(const QString& text);
    void edited();
    void saveChoices() const;

    MessageBoxes& boxes;
    std::function<ImpedanceSetup()> context;
    ImpedanceModel model;
    std::vector<ChainSample> samples;
    TunerSettings mine;
    ChainChoice station; // as "Ma station" wrote it
    Line fieldsLine; // the line of the station's Z0 and loss fields
    std::vector<PatternGrid> patterns;
    std::vector<LedgerRow> shown[2];
    // Each station's rows as computed for its chain: a new power alone only
    // rescales them. Dropped when the antenna's results change.
    struct Computed {
        bool valid = false;
        StationChain chain;
        std::vector<LedgerRow> rows;
    };
    Computed computed[2];
    QStringList titleLines; // of the stations shown
    int fittedRows = -1;

    StatusRow status;
    // NEC-2 runs once the main window's text has stopped changing.
    EngineCycle<std::vector<PatternGrid>> engine { this, status, boxes, [this] { startEngine(); }, 150 };
    QTimer typing; // the bars follow a typed field once the keys pause
};
