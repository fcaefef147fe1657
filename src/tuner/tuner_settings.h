// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The user's tuner, kept beside the antenna settings in the working folder
// (Quor-boite.ini): one "key=value" a line, numbers with a full stop. boite
// (a preset key: t, l, ros3, ros10, perso), cmin and cmax (pF), lmin and lmax
// (uH), q_bobine, q_condo, ros_max, tension_max (kV), balun (1 or 4),
// puissance (W). A value missing, unreadable or out of range keeps the
// preset's (or the default) and the notice names it.

#include "tuner/tuner.h"

#include <QByteArray>
#include <QString>

inline const char* const TunerSettingsFileName = "Quor-boite.ini";

struct TunerSettings {
    QString preset = QStringLiteral("t");
    TunerSetup setup; // the preset's parts, as edited
};

// The settings of a preset key (its parts, 1:1, 100 W); nullopt-like false if unknown.
bool presetSettings(const QString& key, TunerSettings& out);

QByteArray formatTunerSettings(const TunerSettings& s);
TunerSettings readTunerSettings(const QByteArray& text, QString& notice);
// A missing file gives the defaults and no notice; a damaged one the defaults
// and a one-line notice. At most 64 KiB are read.
TunerSettings loadTunerSettings(const QString& path, QString& notice);
// Replaces the file atomically; throws a QuorError naming it if it cannot.
void saveTunerSettings(const QString& path, const TunerSettings& s);
