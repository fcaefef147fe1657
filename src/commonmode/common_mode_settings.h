// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The common-mode window's own fields, kept in the working folder
// (Quor-mode-commun.ini): one "key=value" a line, numbers with a full stop.
// self_choix (aucune, valeur, fichier), self (R, R+jX or R-jX in ohms),
// self_fichier (a .s1p file), cible_db, puissance (W; empty: the station's
// transmitter's) and toute_la_bande (1 or 0). A value missing or unreadable
// keeps its default and the notice names it. The route, the earth and the
// output are the station's (Quor-antenne.ini).

#include "commonmode/common_mode_rows.h"

#include <QByteArray>
#include <QString>

inline const char* const CommonModeSettingsFileName = "Quor-mode-commun.ini";

enum class ChokeKind { None, Ohms, File };

struct CommonModeWindowSettings {
    ChokeKind choke = ChokeKind::None;
    QString chokeText; // as chokeOfText reads it
    QString chokeFile;
    double targetDb = -20;
    double powerW = 0; // 0: none kept, the station's
    bool wholeBand = false;
};

QByteArray formatCommonModeWindowSettings(const CommonModeWindowSettings& s);
CommonModeWindowSettings readCommonModeWindowSettings(const QByteArray& text, QString& notice);
// A missing file gives the defaults and no notice; a damaged one a notice.
CommonModeWindowSettings loadCommonModeWindowSettings(const QString& path, QString& notice);
// Replaces the file atomically; throws a QuorError naming it if it cannot.
void saveCommonModeWindowSettings(const QString& path, const CommonModeWindowSettings& s);

// The choke the settings name: none, R±jX, or the measured sweep read from its
// file. Throws a QuorError in the window's words when it cannot be had.
Choke chokeOfSettings(const CommonModeWindowSettings& s);
// The choke in a few words: "aucune", "1000+j500 Ω" or the sweep's file name.
QString chokeDescription(const CommonModeWindowSettings& s);
