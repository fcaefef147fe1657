// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The line at the top of every tool window: the station it computes, as
// "Ma station" describes it, and a button that opens that window.

#include "core/run_model.h"
#include "station/station_summary.h"
#include "station/station_value.h"

#include <QWidget>

class QDialog;
class QLabel;
class QPushButton;
class QVBoxLayout;

// The station as the settings files describe it, with the main window's
// branch and line; what a file could not give is said in notice.
StationView currentStation(const RunInputs& inputs, QString& notice);

class StationHeader : public QWidget {
    Q_OBJECT
public:
    explicit StationHeader(QWidget* parent);
    // The summary of the station the files and inputs make now.
    void showStation(const RunInputs& inputs);

    QLabel* summaryLabel;
    QPushButton* stationButton;

private:
    // The files as last read, read again only when one has changed: the
    // line follows every move of a drag of B or C.
    StationFileCache cache;
    StationView station;

signals:
    void stationRequested();
};

// A tool window's frame: its object name, title and colour, not modal, and
// the layout of its content with the station's line first in it.
QVBoxLayout* toolWindowLayout(
    QDialog* window, const char* name, const QString& title, StationHeader*& header, const RunInputs& inputs);
