// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The ladder line's route, the station's earth and the tuner's output, as the
// common-mode model (commonmode/) reads them; kept with the antenna settings
// (Quor-antenne.ini) under the keys in the comments, which are also the
// command line's options (an underscore there a hyphen).

#include <QString>

enum class StationEarth { Radials, Floating };
enum class TunerOutput { Symmetric, Asymmetric };

struct CommonModeSettings {
    double descentM = 4; // descente: straight down from the feed point
    double slopeDeg = 45; // pente: below the horizontal, 90 = straight down
    double tunerHeightM = 1.5; // hauteur_boite
    double azimuthDeg = 0; // azimut
    double lineDiameterMm = 1.6; // diametre_ligne: each conductor of the line
    StationEarth earth = StationEarth::Radials; // terre: radiaux or flottante
    double earthLeadM = 3; // fil_terre: from the tuner's case to the radials, in all
    double earthOhms = 20; // r_terre: in series at the lead's foot
    TunerOutput output = TunerOutput::Symmetric; // sortie: symetrique or asymetrique
    // fil_chaud: with an unbalanced output, the conductor from this branch of
    // the doublet (1, the left one, or 2) is driven, the other is on the case.
    int hotBranch = 1;
};

// No point of the route comes nearer the ground than this.
constexpr double MinRouteHeightM = 0.2;
// The widest conductor a ladder line is made of.
constexpr double MaxLineDiameterMm = 10;
// The most an earth's resistance (r_terre) is taken to be: beyond, the earth
// is as good as none (terre=flottante).
constexpr double MaxEarthOhms = 1e6;

// radiaux, flottante; symetrique, asymetrique.
QString earthKey(StationEarth e);
bool earthOfKey(const QString& key, StationEarth& out);
QString outputKey(TunerOutput o);
bool outputOfKey(const QString& key, TunerOutput& out);

// "key=value" lines of the settings that differ from the defaults (all of
// them when all is true), in the order of the struct.
QString formatRouteSettings(const CommonModeSettings& s, bool all);
// Reads one key's value into s when it is a key of these settings; ok says
// whether its value was read (in range; a value out of range leaves s as it
// was). False when the key is not one of them.
bool readRouteKey(const QString& key, const QString& value, CommonModeSettings& s, bool& ok);
