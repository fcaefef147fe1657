// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The station in one line, as every tool window shows it at its top:
// "Doublet 2 × 20,60 m à 10 m, sol moyen ; ligne 450 Ω de 18 m ; balun 1:1 ;
// boîte T au bout de la ligne ; 100 W".
#include "nec/antenna_settings.h"
#include "station/station_settings.h"
#include "tuner/tuner_settings.h"
#include <QString>
#include <QStringList>

// The whole description: what the main window gives (the branch and the
// line's physical length, m) and the three settings files.
struct StationView {
    double branchM = 20.6, lineM = 18;
    AntennaSettings antenna;
    ChainChoice chain;
    TunerSettings mine;
};

// The line, with the figures the station's fields give it.
QString stationSummary(const StationView& v);
// The same, a group a line: the summary, then Antenne, Ligne bifilaire, Au
// bout de la ligne, Coaxial and Émetteur with every field.
QStringList stationGroups(const StationView& v);
