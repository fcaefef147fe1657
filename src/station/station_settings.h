// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The station from the end of the ladder line to the transceiver, kept in the
// working folder (Quor-station.ini) beside the antenna settings (the doublet
// and its line) and the tuner's (the tuner of "mine"): one "key=value" a
// line. position (ligne, emetteur, aucune), boite (mienne: the tuner
// window's, or a preset key), balun (1 or 4), pertes_balun (dB), coax (a coax
// key), longueur_coax (m, 0: none), ligne (reglages: the antenna settings'
// line, or a ladder key) and puissance (W). The power budget's second station
// is the same keys with b_ in front, in its own file. A value missing,
// unreadable or out of range keeps its default and the notice names it.
#include <QByteArray>
#include <QString>

inline const char* const StationSettingsFileName = "Quor-station.ini";

// One station as fields hold it.
struct ChainChoice {
    QString place = QStringLiteral("ligne");
    QString tuner = QStringLiteral("mienne"); // a preset key, or the tuner window's own
    int balun = 1;
    QString balunLossDb = QStringLiteral("0");
    QString coax = QStringLiteral("rg213");
    QString coaxM = QStringLiteral("0");
    QString ladder = QStringLiteral("reglages"); // a ladder preset key, or the antenna settings' line
    QString powerW = QStringLiteral("100");
    // Where the station is (a locator or "lat,lon"; empty: not said) and the
    // bearing of branch 1's end from north, degrees: the station file's own
    // keys lieu and orientation, not a budget station's.
    QString location;
    QString orientationDeg = QStringLiteral("0");
};
bool operator==(const ChainChoice& a, const ChainChoice& b);

// What a key=value line did to a station.
enum class ChainKey { Other, Read, Refused };
// key is one of the station's keys after prefix: the value is checked and
// put in c (Read) or refused (Refused); any other key is left alone.
ChainKey readChainKey(const QString& key, const QString& value, const QString& prefix, ChainChoice& c);
// Whether a place and an orientation read as the station file keeps them.
bool validLocation(const QString& text);
bool validOrientation(const QString& text);
// The station's keys, each with prefix, one a line.
QString chainKeys(const ChainChoice& c, const QString& prefix);

QByteArray formatStationSettings(const ChainChoice& s);
ChainChoice readStationSettings(const QByteArray& text, QString& notice);
// A missing file gives the station of the power budget's file beside it
// (Quor-bilan.ini, whose first station was the station before it had a file
// of its own), else the defaults, and no notice; a damaged one a notice.
ChainChoice loadStationSettings(const QString& path, QString& notice);
// Replaces the file atomically; throws a QuorError naming it if it cannot.
void saveStationSettings(const QString& path, const ChainChoice& s);
