// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The antenna and line settings the main window does not hold, kept in the
// working folder (Quor-antenne.ini): one "key=value" a line, numbers with a
// full stop. hauteur (m, of the feed point), diametre (mm), materiau, sol (a
// preset key or "EPSR,SIGMA"), z0 (ohms), pertes (dB per 100 m at 10 MHz);
// for a doublet that is not flat, hauteur_bouts ("H" for both ends or
// "LEFT,RIGHT", m), angle_plan (degrees seen from above) and retombee (m).
// A file without them is a flat doublet. The common-mode model's route,
// earth and tuner output (route_settings.h) are kept here too, each only
// when it differs from its default.

#include "nec/antenna.h"
#include "nec/route_settings.h"

#include <QByteArray>
#include <QString>

inline const char* const AntennaSettingsFileName = "Quor-antenne.ini";

struct AntennaSettings {
    double heightM = 10;
    double diameterMm = 2;
    WireMaterial material = WireMaterial::Copper;
    Ground ground; // average ground
    double z0 = 450;
    double lossDb100m = 0.55;
    double endHeightM[2] = { NAN, NAN }; // NaN: level with the feed point
    double planAngleDeg = 180;
    double tailM = 0;
    CommonModeSettings route; // the line's route, the earth, the tuner's output
};

// The end heights as written: "" (level with the feed point), "H" for both,
// or "LEFT,RIGHT"; with a full stop. False, and out untouched, when the text
// is none of these or a height is out of (0, MaxHeightM].
bool endHeightsOfText(const QString& text, double out[2]);
// The end heights as endHeightsOfText reads them.
QString endHeightsText(const double heights[2]);

// The ground as a key: a preset's key, or "EPSR,SIGMA" for a typed one.
QString groundKey(const Ground& g);
// The ground of a key; false if it is neither.
bool groundOfKey(const QString& key, Ground& out);

// The antenna of a branch length and these settings.
Antenna antennaOf(double branchM, const AntennaSettings& s);

// AsNeeded leaves out what a flat doublet does not need and the route's
// keys at their defaults (the file stays as it always was); All writes every
// key, as a project does.
enum class AntennaKeys { AsNeeded, All };
QByteArray formatAntennaSettings(const AntennaSettings& s, AntennaKeys keys = AntennaKeys::AsNeeded);
// Reads what it can; each missing or damaged value keeps its default and
// notice says so in one line (empty when everything was read).
AntennaSettings readAntennaSettings(const QByteArray& text, QString& notice);

// The file in the working folder: missing gives the defaults and a notice.
AntennaSettings loadAntennaSettings(const QString& path, QString& notice);
// Replaces the file atomically; throws a QuorError naming it if it cannot.
void saveAntennaSettings(const QString& path, const AntennaSettings& s);
