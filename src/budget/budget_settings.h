// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The power budget window's own settings, kept in the working folder
// (Quor-bilan.ini): one "key=value" a line, numbers with a full stop. Its
// first station is the station (Quor-station.ini, station_settings.h); the
// second, what the window compares it with, is the station's keys with b_ in
// front (b_position, b_boite…); comparer and toute_la_bande (1 or 0). A
// file of before the station had its own holds the first one's keys with a_:
// they are read (loadStationSettings takes them when Quor-station.ini is
// missing) and no longer written. A value missing, unreadable or out of range
// keeps its default and the notice names it.

#include "station/station.h"
#include "station/station_settings.h"

#include <QByteArray>
#include <QString>

inline const char* const BudgetSettingsFileName = "Quor-bilan.ini";

// The second station at first: the tuner in the shack through 20 m of coax
// and a 4:1 balun, against the first's tuner at the end of the line.
ChainChoice shackStation();

struct BudgetSettings {
    // The first is the station's as read from an old file's a_ keys (only
    // for taking it over), the second the window's own.
    ChainChoice stations[2] = { ChainChoice {}, shackStation() };
    bool compare = false;
    bool wholeBand = false;
};

QByteArray formatBudgetSettings(const BudgetSettings& s);
BudgetSettings readBudgetSettings(const QByteArray& text, QString& notice);
// A missing file gives the defaults and no notice; a damaged one a notice.
BudgetSettings loadBudgetSettings(const QString& path, QString& notice);
// Replaces the file atomically; throws a QuorError naming it if it cannot.
void saveBudgetSettings(const QString& path, const BudgetSettings& s);
// The same station but for its power: the rows computed for one hold for the other.
bool sameButPower(const StationChain& a, const StationChain& b);
