// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The power budget window's two stations, kept in the working folder
// (Quor-bilan.ini) beside the antenna and tuner settings: one "key=value" a
// line, numbers with a full stop. For station A the keys a_position (ligne,
// emetteur, aucune), a_boite (mienne: the tuner window's, or a preset key),
// a_balun (1 or 4), a_pertes_balun (dB), a_coax (a coax key), a_longueur_coax
// (m), a_ligne (reglages: the antenna settings' line, or a ladder key) and
// a_puissance (W); b_… the same for station B; comparer and toute_la_bande
// (1 or 0). A value missing, unreadable or out of range keeps its default and
// the notice names it.

#include "station/station.h"

#include <QByteArray>
#include <QString>

inline const char* const BudgetSettingsFileName = "Quor-bilan.ini";

// One station as the window's fields hold it.
struct ChainChoice {
    QString place = QStringLiteral("ligne");
    QString tuner = QStringLiteral("mienne"); // a preset key, or the tuner window's own
    int balun = 1;
    QString balunLossDb = QStringLiteral("0");
    QString coax = QStringLiteral("rg213");
    QString coaxM = QStringLiteral("0");
    QString ladder = QStringLiteral("reglages"); // a ladder preset key, or the antenna settings' line
    QString powerW = QStringLiteral("100");
};

// The second station at first: the tuner in the shack through 20 m of coax
// and a 4:1 balun, against the first's tuner at the end of the line.
ChainChoice shackStation();

struct BudgetSettings {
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
