// SPDX-License-Identifier: GPL-3.0-or-later
#include "station_settings.h"
#include "toolkit/language.h"

#include "paths/geo.h"
#include "station/feeders.h"
#include "station/station.h"
#include "toolkit/errors.h"
#include "toolkit/settings_file.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QStringList>
#include <cmath>

namespace {

// The power budget's file, whose a_ keys held the station before this file.
const char* const OldStationFile = "Quor-bilan.ini";

bool numberWithin(const QString& text, double low, double high, bool openLow)
{
    bool ok = false;
    const double v = text.toDouble(&ok);
    return ok && std::isfinite(v) && v >= low && v <= high && !(openLow && v == low);
}

// A station's keys, each with how its value is checked and where it goes.
struct StationKey {
    const char* key;
    bool (*valid)(const QString&);
    QString ChainChoice::*text = nullptr; // else the balun
};
// One table serves both readChainKey and chainKeys, so a row added here is read and written, in
// this order. A new field of ChainChoice still has to be added to operator== by hand.
const StationKey StationKeys[] = {
    { "position",
        [](const QString& v) {
            TunerPlace p;
            return tunerPlaceOfKey(v, p);
        },
        &ChainChoice::place },
    { "boite",
        [](const QString& v) {
            // "mienne" stands for the user's own tuner, so it is accepted without a preset lookup;
            // "perso" is turned away even if tunerPreset finds it.
            return v == QLatin1String("mienne") || (tunerPreset(v) && v != QLatin1String("perso"));
        },
        &ChainChoice::tuner },
    { "balun", [](const QString& v) { return v == QLatin1String("1") || v == QLatin1String("4"); } },
    { "pertes_balun", [](const QString& v) { return numberWithin(v, 0, MaxBalunLossDb, false); },
        &ChainChoice::balunLossDb },
    { "coax", [](const QString& v) { return coaxKeys().contains(v); }, &ChainChoice::coax },
    { "longueur_coax", [](const QString& v) { return numberWithin(v, 0, MaxCoaxM, false); }, &ChainChoice::coaxM },
    { "ligne", [](const QString& v) { return v == QLatin1String("reglages") || ladderPreset(v); },
        &ChainChoice::ladder },
    { "puissance", [](const QString& v) { return numberWithin(v, 0, 1e5, true); }, &ChainChoice::powerW },
};

// Each key=value line of text given to take; the lines it refuses, quoted.
template <class Take> QStringList readLines(const QByteArray& text, Take take)
{
    QStringList bad;
    for (const QString& raw : QString::fromUtf8(text).split(QLatin1Char('\n'))) {
        const QString line = raw.trimmed();
        if (line.isEmpty() || line.startsWith(QLatin1Char('#')))
            continue;
        const qsizetype eq = line.indexOf(QLatin1Char('='));
        // Catches two malformed lines at once: no "=" at all (-1) and nothing in front of it (0).
        if (eq <= 0) {
            bad << printableExcerpt(line);
            continue;
        }
        const QString key = line.left(eq).trimmed();
        // The split is at the first "=", so a value may hold others. Blanks around both halves go:
        // "coax = rg213" gives "coax" and "rg213".
        if (!take(key, line.mid(eq + 1).trimmed()))
            bad << printableExcerpt(key);
    }
    return bad;
}

} // namespace

bool operator==(const ChainChoice& a, const ChainChoice& b)
{
    // Apart from the balun the figures are compared as text, so "0" and "0.0" make two stations
    // differ.
    return a.place == b.place && a.tuner == b.tuner && a.balun == b.balun && a.balunLossDb == b.balunLossDb
        && a.coax == b.coax && a.coaxM == b.coaxM && a.ladder == b.ladder && a.powerW == b.powerW
        && a.location == b.location && a.orientationDeg == b.orientationDeg;
}

ChainKey readChainKey(const QString& key, const QString& value, const QString& prefix, ChainChoice& c)
{
    if (!key.startsWith(prefix))
        return ChainKey::Other;
    // With the prefix "b_", "b_coax" is looked up as "coax"; an empty prefix leaves the key whole.
    const QStringView name = QStringView(key).mid(prefix.size());
    for (const StationKey& k : StationKeys) {
        if (name != QLatin1String(k.key))
            continue;
        // Checked before anything is stored, so a refused value leaves c as it was.
        if (!k.valid(value))
            return ChainKey::Refused;
        // The text is kept as it was given, not as a number. A null member marks the balun, the
        // one int field; its toInt needs no check because valid lets through just "1" and "4".
        if (k.text)
            c.*(k.text) = value;
        else
            c.balun = value.toInt();
        return ChainKey::Read;
    }
    return ChainKey::Other;
}

QString chainKeys(const ChainChoice& c, const QString& prefix)
{
    QString t;
    // With the prefix "b_" and a 4:1 balun one of the lines is "b_balun=4". The three arguments go
    // in by a single arg call, so a "%1" inside a value would not be expanded again.
    for (const StationKey& k : StationKeys)
        t += QStringLiteral("%1%2=%3\n")
                 .arg(prefix, QLatin1String(k.key), k.text ? c.*(k.text) : QString::number(c.balun));
    return t;
}

bool validLocation(const QString& text)
{
    // Both are thrown away: the parsers are called for their verdict alone, and the place stays
    // text.
    GeoPoint p;
    LocatorCell cell;
    return text.isEmpty() || locatorCell(text, cell) || latLonOf(text, p);
}

// 0 and 360 both pass, although they are the same bearing.
bool validOrientation(const QString& text) { return numberWithin(text, 0, 360, false); }

QByteArray formatStationSettings(const ChainChoice& s)
{
    return (chainKeys(s, QString()) + QStringLiteral("lieu=%1\norientation=%2\n").arg(s.location, s.orientationDeg))
        .toUtf8();
}

ChainChoice readStationSettings(const QByteArray& text, QString& notice)
{
    ChainChoice s;
    const QStringList bad = readLines(text, [&](const QString& key, const QString& value) {
        // A lieu or orientation that fails its check falls through to readChainKey, which has no
        // such key and answers Other. So it is reported exactly like an unknown key or a refused
        // value, and the field keeps its default. When a key is repeated, the last valid value
        // wins.
        if (key == QLatin1String("lieu") && validLocation(value))
            s.location = value;
        else if (key == QLatin1String("orientation") && validOrientation(value))
            s.orientationDeg = value;
        else
            return readChainKey(key, value, {}, s) == ChainKey::Read;
        return true;
    });
    // notice is written just when some line was refused; otherwise the caller's text is left
    // untouched.
    if (!bad.isEmpty())
        notice = Quor::tr("Réglages de la station en partie illisibles (%1) : valeurs par défaut pour ceux-là.")
                     .arg(excerptList(bad));
    return s;
}

ChainChoice loadStationSettings(const QString& path, QString& notice)
{
    if (!QFile::exists(path)) {
        // The station as the power budget's first station had it: its values
        // that read, quietly (the budget's own file names the others).
        QFile old(QFileInfo(path).dir().filePath(QString::fromLatin1(OldStationFile)));
        ChainChoice s;
        // With no old file either, open fails and the defaults are returned. The "a_" prefix
        // leaves the second station's b_ keys aside, and the list of bad lines from readLines is
        // dropped, which keeps this path silent.
        if (old.size() <= MaxSettingsFileBytes && old.open(QIODevice::ReadOnly))
            readLines(old.read(MaxSettingsFileBytes), [&](const QString& key, const QString& value) {
                readChainKey(key, value, QStringLiteral("a_"), s);
                return true;
            });
        return s;
    }
    return loadSettingsFile<ChainChoice>(path, notice,
        Quor::tr("Réglages de la station illisibles (%1 : %2) : valeurs par défaut."),
        Quor::tr("Réglages de la station trop longs (%1) : valeurs par défaut."), readStationSettings);
}

void saveStationSettings(const QString& path, const ChainChoice& s)
{
    saveSettingsFile(
        path, formatStationSettings(s), Quor::tr("Impossible d'écrire les réglages de la station %1 : %2"));
}
