// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The paths window's own fields, kept in the working folder (Quor-trajets.ini):
// one "key=value" a line, numbers with a full stop. regions (the shipped
// regions shown, their keys by commas), cible_N (the user's targets, N from
// 1: shown 1 or 0, the place as typed and the name, by |), couche_basse and
// couche_haute (km) and chemin_long (1 or 0). A value missing, unreadable or
// out of range keeps its default and the notice names it. The place and the
// doublet's bearing are the station's (Quor-station.ini).

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <vector>

inline const char* const PathsSettingsFileName = "Quor-trajets.ini";

// A target of the user's: a name and a place as typed (a locator or lat,lon).
struct OwnTarget {
    QString name;
    QString place;
    bool shown = true;
    bool operator==(const OwnTarget&) const = default;
};

struct PathsSettings {
    QStringList regions = { QStringLiteral("usa-est"), QStringLiteral("japon"), QStringLiteral("afrique-sud") };
    std::vector<OwnTarget> own;
    // The mirror's heights as the fields show them, km.
    QString lowKm = QStringLiteral("250"), highKm = QStringLiteral("400");
    bool longPath = false;
    bool operator==(const PathsSettings&) const = default;
};

// Whether a target's name can be kept: not empty, no | and on one line.
bool validTargetName(const QString& name);

QByteArray formatPathsSettings(const PathsSettings& s);
PathsSettings readPathsSettings(const QByteArray& text, QString& notice);
// A missing file gives the defaults and no notice; a damaged one a notice.
PathsSettings loadPathsSettings(const QString& path, QString& notice);
// Replaces the file atomically; throws a QuorError naming it if it cannot.
void savePathsSettings(const QString& path, const PathsSettings& s);
