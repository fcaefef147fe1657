// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// "Ma station": the one window that describes the station, which every tool
// window reads. The doublet and its ladder line (Quor-antenne.ini), what is at
// the line's end, the coax and the transmitter (Quor-station.ini), in groups,
// with the station drawn from the side. The branch and the line's length
// are the main window's, shown here. An edit is written once the text has
// stayed as it is; the tool windows are then told.

#include "core/run_model.h"
#include "nec/antenna_settings.h"
#include "station/station_settings.h"
#include "stationwindow/station_picture.h"

#include <QDialog>
#include <QTimer>
#include <QWidget>
#include <functional>

class AntennaFields;
class ChainEditor;
class RouteFields;
class RouteView;
class MessageBoxes;
class QLabel;
class QLineEdit;

// The side view, blank until the fields make a station.
class StationPictureView : public QWidget {
    Q_OBJECT
public:
    explicit StationPictureView(QWidget* parent);
    void setPicture(const StationPicture* picture);
    bool hasPicture() const { return shown; }

protected:
    void paintEvent(QPaintEvent*) override;

private:
    StationPicture current;
    bool shown = false;
};

class StationWindow : public QDialog {
    Q_OBJECT
public:
    // inputs gives the main window's branch, line and factors as they stand.
    StationWindow(QWidget* owner, MessageBoxes& boxes, std::function<RunInputs()> inputs);
    ~StationWindow() override;

    // The main window's lengths may have changed.
    void inputsChanged();
    // Another window wrote a settings file: the fields show it, and an edit
    // still waiting to be written is dropped rather than written over it.
    void settingsChangedElsewhere();
    bool savePending() const { return saveTimer.isActive(); }

    QLabel* summaryLabel;
    AntennaFields* antenna;
    ChainEditor* chain;
    RouteFields* route; // the line's route, the earth and the tuner's output
    RouteView* routeView; // the route drawn, when it fits the doublet and the line
    QLabel* lineLengthLabel;
    // Where the station is and where branch 1's end points, for the paths.
    QLineEdit* locationEdit;
    QLineEdit* orientationEdit;
    QLabel* errorLabel;
    QLabel* noticeLabel;
    StationPictureView* picture;

signals:
    // The fields were written to the settings files.
    void settingsSaved();

protected:
    // Escape puts the saved station back into fields that make none; else closes.
    void reject() override;
    void closeEvent(QCloseEvent* e) override;

private:
    void build();
    void load();
    void edited();
    // What the fields show, or false with the error shown.
    bool read(AntennaSettings& a, ChainChoice& c);
    void refresh();
    void save();

    MessageBoxes& boxes;
    std::function<RunInputs()> inputs;
    AntennaSettings antennaSettings;
    ChainChoice station;
    // As the files hold them: shown while the fields make no station.
    AntennaSettings savedAntenna;
    ChainChoice savedStation;
    QString antennaNotice, stationNotice;
    // The station file could not be read whole: kept aside before the first
    // write, so that nothing of it is lost.
    bool keepDamaged = false;
    bool loading = false;
    QTimer saveTimer;
};
