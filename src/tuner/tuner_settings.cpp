// SPDX-License-Identifier: GPL-3.0-or-later
#include "tuner_settings.h"
#include "toolkit/language.h"

#include "toolkit/errors.h"
#include "toolkit/settings_file.h"

#include <QFile>
#include <QSaveFile>
#include <QStringList>
#include <cmath>

namespace {

// Turns the tuner's settings into the text of the settings file and back. Writing puts the preset
// key first, then the numbers through the NumberKeys table, then the balun. Reading collects the
// key=value pairs, lays down the preset, then tries each remaining number on a copy of the setup
// and keeps it only if checkTunerSetup accepts the result. Loading and saving hand these two
// conversions to the shared settings file helpers.
QString num(double v) { return QString::number(v, 'g', 10); }

// A row sets just one of the two member pointers: field for a number held by TunerSetup itself,
// part for one in its parts. fieldOf tests part first, so a row with both null would go through a
// null field.
struct NumberKey {
    const char* key;
    double TunerSetup::*field = nullptr;
    double TunerParts::*part = nullptr;
};
const NumberKey NumberKeys[] = {
    { "cmin", nullptr, &TunerParts::cMinPf },
    { "cmax", nullptr, &TunerParts::cMaxPf },
    { "lmin", nullptr, &TunerParts::lMinUh },
    { "lmax", nullptr, &TunerParts::lMaxUh },
    { "q_bobine", nullptr, &TunerParts::coilQ },
    { "q_condo", nullptr, &TunerParts::capQ },
    { "ros_max", nullptr, &TunerParts::swrMax },
    { "tension_max", nullptr, &TunerParts::ratingKv },
    { "ros_accord", nullptr, &TunerParts::acceptSwr },
    { "puissance", &TunerSetup::powerW, nullptr },
};

double& fieldOf(TunerSetup& s, const NumberKey& k) { return k.part ? s.parts.*(k.part) : s.*(k.field); }
double fieldOf(const TunerSetup& s, const NumberKey& k) { return k.part ? s.parts.*(k.part) : s.*(k.field); }

bool valid(const TunerSetup& s)
{
    try {
        checkTunerSetup(s);
        return true;
    } catch (const QuorError&) {
        return false;
    }
}

} // namespace

bool presetSettings(const QString& key, TunerSettings& out)
{
    const TunerPreset* p = tunerPreset(key);
    if (!p)
        return false;
    // Balun and power fall back to their defaults here too, so a preset applied after other values
    // would wipe them. An unknown key has returned by now with out untouched.
    out = {};
    out.preset = key;
    out.setup.parts = p->parts;
    return true;
}

QByteArray formatTunerSettings(const TunerSettings& s)
{
    QString t = QStringLiteral("boite=%1\n").arg(s.preset);
    for (const NumberKey& k : NumberKeys)
        t += QStringLiteral("%1=%2\n").arg(QLatin1String(k.key), num(fieldOf(s.setup, k)));
    t += QStringLiteral("balun=%1\n").arg(s.setup.balun);
    return t.toUtf8();
}

TunerSettings readTunerSettings(const QByteArray& text, QString& notice)
{
    // The preset first: the values that follow edit its parts.
    TunerSettings s;
    QStringList bad;
    const QStringList lines = QString::fromUtf8(text).split(QLatin1Char('\n'));
    std::vector<std::pair<QString, QString>> pairs;
    for (const QString& raw : lines) {
        const QString line = raw.trimmed();
        if (line.isEmpty() || line.startsWith(QLatin1Char('#')))
            continue;
        const qsizetype eq = line.indexOf(QLatin1Char('='));
        // -1 is a line without '=', 0 one without a key, such as "=5". "cmin=" gets past here and
        // fails later, as an empty value is no number.
        if (eq <= 0) {
            bad << printableExcerpt(line);
            continue;
        }
        pairs.emplace_back(line.left(eq).trimmed(), line.mid(eq + 1).trimmed());
    }
    for (const auto& [key, value] : pairs)
        if (key == QLatin1String("boite") && !presetSettings(value, s))
            bad << QStringLiteral("boite");
    for (const auto& [key, value] : pairs) {
        if (key == QLatin1String("boite"))
            continue;
        bool ok = false;
        if (key == QLatin1String("balun")) {
            ok = value == QLatin1String("1") || value == QLatin1String("4");
            if (ok)
                s.setup.balun = value.toInt();
        }
        for (const NumberKey& k : NumberKeys) {
            if (key != QLatin1String(k.key))
                continue;
            bool isNumber = false;
            const double v = value.toDouble(&isNumber);
            TunerSetup trial = s.setup;
            fieldOf(trial, k) = v;
            ok = isNumber && std::isfinite(v) && valid(trial);
            if (ok)
                s.setup = trial;
        }
        // A key found in no table row leaves ok false, so unknown keys are named in the notice as
        // well.
        if (!ok)
            bad << printableExcerpt(key);
    }
    if (!bad.isEmpty())
        notice = Quor::tr("Réglages de la boîte en partie illisibles (%1) : valeurs par défaut pour ceux-là.")
                     .arg(excerptList(bad));
    return s;
}

TunerSettings loadTunerSettings(const QString& path, QString& notice)
{
    return loadSettingsFile<TunerSettings>(path, notice,
        Quor::tr("Réglages de la boîte illisibles (%1 : %2) : valeurs par défaut."),
        Quor::tr("Réglages de la boîte trop longs (%1) : valeurs par défaut."), readTunerSettings);
}

void saveTunerSettings(const QString& path, const TunerSettings& s)
{
    saveSettingsFile(path, formatTunerSettings(s), Quor::tr("Impossible d'écrire les réglages de la boîte %1 : %2"));
}
