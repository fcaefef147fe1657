// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// One station's set-up, in "Ma station" and in the power budget window:
// where the tuner is and which, the balun, the coax, the ladder line and the
// power.

#include "station/station.h"
#include "station/station_settings.h"
#include "tuner/tuner_settings.h"

#include <QObject>

class QCheckBox;
class QComboBox;
class QGridLayout;
class QLabel;
class QLineEdit;
class QWidget;

// The fields of one station in a column of a grid whose first column holds
// their names (labels() puts them there).
class ChainEditor : public QObject {
    Q_OBJECT
public:
    ChainEditor(const QString& title, const QString& prefix, QGridLayout* grid, int column, QWidget* parent);
    // The names of the fields, in column 0 of the grid from row 1.
    static void labels(QGridLayout* grid, QWidget* parent);

    QLabel* titleLabel;
    QComboBox* placeBox;
    QComboBox* tunerBox;
    QComboBox* balunBox;
    QLineEdit* balunLossEdit;
    QComboBox* coaxBox;
    QLineEdit* coaxLengthEdit;
    QComboBox* ladderBox;
    QLineEdit* powerEdit;

    void show(const ChainChoice& c);
    ChainChoice choice() const;
    // The chain of the fields on the settings' line and the tuner window's
    // tuner, or false with the sentence that says which field is wrong.
    bool chain(const Line& line, const TunerSettings& mine, StationChain& out, QString& error) const;
    // "Station A : 100 W ; boîte en T manuelle ; …": the station of chain, as
    // the fields name it, in one line.
    QString inWords(const StationChain& chain, const TunerSettings& mine) const;
    // Names the settings' line by its figures.
    void setSettingsLine(const Line& line);
    void setEnabled(bool on);
    QString title() const { return name; }

signals:
    void edited();

private:
    QString name;
    bool loading = false;
    bool editable = true; // a station shown, not edited, keeps every field off
};
