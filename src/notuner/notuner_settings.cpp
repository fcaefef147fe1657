// SPDX-License-Identifier: GPL-3.0-or-later
#include "notuner_settings.h"
#include "toolkit/language.h"

#include "nec/antenna.h"
#include "toolkit/errors.h"
#include "toolkit/settings_file.h"

#include <QFile>
#include <QRegularExpression>
#include <QSaveFile>
#include <QStringList>
#include <cmath>

namespace {

// Converts the settings to and from key=value text. Two tables tie the numeric keys to member
// pointers, and both the writer and the reader walk them, so an entry added there is written,
// parsed and range-checked without further code; the switches, the coax key and the Z0 list are
// handled by hand on both sides. The reader starts from the defaults, replaces a field when its
// value passes, and gathers what it rejects into one notice.
QString num(double v) { return QString::number(v, 'g', 10); }

// A number key, its field and the range it must lie in.
struct NumberKey {
    const char* key;
    double low, high;
    // One of the two pointers is set in each entry: plain for a member of NoTunerSettings, coax
    // for a member of the Line inside it. fieldOf() follows coax whenever plain is null, so an
    // entry with neither would be undefined behaviour.
    double NoTunerSettings::*plain = nullptr;
    double Line::*coax = nullptr;
};
const NumberKey NumberKeys[] = {
    { "z0_section", MinZ0, MaxZ0, &NoTunerSettings::sectionZ0 },
    { "pertes_section", 0, MaxLossDb100m, &NoTunerSettings::sectionLossDb100m },
    { "z0_coax", 10, 200, nullptr, &Line::z0 },
    { "coef_coax", 0.01, 1, nullptr, &Line::vf },
    { "pertes_coax", 0, 50, nullptr, &Line::lossDb100m },
    { "longueur_coax", 0, 1000, nullptr, &Line::lengthM },
    { "ros_cible", 1.01, 100, &NoTunerSettings::targetSwr },
};
double& fieldOf(NoTunerSettings& s, const NumberKey& k) { return k.plain ? s.*(k.plain) : s.coax.*(k.coax); }

struct LengthKey {
    const char* key;
    qint32 NoTunerSettings::*field;
};
const LengthKey LengthKeys[] = {
    { "branche_de", &NoTunerSettings::branchFromCm },
    { "branche_a", &NoTunerSettings::branchToCm },
    { "section_de", &NoTunerSettings::sectionFromCm },
    { "section_a", &NoTunerSettings::sectionToCm },
};

} // namespace

// Separators may be mixed and repeated: "300, 450;300" gives 300 and 450, a repeated value being
// kept once at its first place. out is assigned only on success, so a refused text leaves the
// caller's list intact.
bool z0ListOfText(const QString& text, std::vector<double>& out)
{
    std::vector<double> z0s;
    for (const QString& part : text.split(QRegularExpression(QStringLiteral("[;,\\s]+")), Qt::SkipEmptyParts)) {
        bool ok = false;
        const double v = part.toDouble(&ok);
        if (!ok || !(v >= MinZ0 && v <= MaxZ0))
            return false;
        if (std::find(z0s.begin(), z0s.end(), v) == z0s.end())
            z0s.push_back(v);
    }
    if (z0s.empty())
        return false;
    out = z0s;
    return true;
}

QString z0ListText(const std::vector<double>& z0s)
{
    QStringList t;
    for (double z : z0s)
        t << num(z);
    return t.join(QLatin1Char(','));
}

// saveSettings() compares two of these texts to decide whether to write, so a setting left out
// here would neither be kept nor cause a save.
QByteArray formatNoTunerSettings(const NoTunerSettings& s)
{
    // fieldOf() takes a non-const reference because the reader assigns through it, hence the copy.
    NoTunerSettings copy = s;
    QString t;
    for (const NumberKey& k : NumberKeys)
        t += QStringLiteral("%1=%2\n").arg(QLatin1String(k.key), num(fieldOf(copy, k)));
    t += QStringLiteral("self=%1\ncoax=%2\ntoute_la_bande=%3\n")
             .arg(s.choke ? 1 : 0)
             .arg(s.coaxKey)
             .arg(s.wholeBand ? 1 : 0);
    for (const LengthKey& k : LengthKeys)
        t += QStringLiteral("%1=%2\n").arg(QLatin1String(k.key)).arg(s.*(k.field));
    t += QStringLiteral("z0_sections=%1\n").arg(z0ListText(s.sectionZ0s));
    return t.toUtf8();
}

// Lines apply in order, so the last valid one wins when a key is repeated. notice is left
// untouched if nothing is rejected.
NoTunerSettings readNoTunerSettings(const QByteArray& text, QString& notice)
{
    NoTunerSettings s;
    QStringList bad;
    for (const QString& raw : QString::fromUtf8(text).split(QLatin1Char('\n'))) {
        const QString line = raw.trimmed();
        if (line.isEmpty() || line.startsWith(QLatin1Char('#')))
            continue;
        const qsizetype eq = line.indexOf(QLatin1Char('='));
        // -1 means no equals sign and 0 an empty key; with no key to name, the whole line is
        // reported.
        if (eq <= 0) {
            bad << line;
            continue;
        }
        const QString key = line.left(eq).trimmed(), value = line.mid(eq + 1).trimmed();
        // Stays false when nothing below recognises the key, so an unknown key is reported like a
        // bad value.
        bool ok = false;
        for (const NumberKey& k : NumberKeys) {
            if (key != QLatin1String(k.key))
                continue;
            const double v = value.toDouble(&ok);
            ok = ok && v >= k.low && v <= k.high;
            if (ok)
                fieldOf(s, k) = v;
        }
        for (const LengthKey& k : LengthKeys) {
            if (key != QLatin1String(k.key))
                continue;
            const int v = value.toInt(&ok);
            // Whole centimetres up to 1 km; toInt() refuses "12.5".
            ok = ok && v >= 1 && v <= 100000;
            if (ok)
                s.*(k.field) = v;
        }
        if (key == QLatin1String("self") || key == QLatin1String("toute_la_bande")) {
            ok = value == QLatin1String("0") || value == QLatin1String("1");
            if (ok)
                (key == QLatin1String("self") ? s.choke : s.wholeBand) = value == QLatin1String("1");
        } else if (key == QLatin1String("coax")) {
            ok = value == QLatin1String("perso") || coaxPreset(value);
            if (ok)
                s.coaxKey = value;
        } else if (key == QLatin1String("z0_sections")) {
            // On failure the default list survives, since z0ListOfText() has not touched it.
            ok = z0ListOfText(value, s.sectionZ0s);
        }
        if (!ok)
            bad << key;
    }
    if (!bad.isEmpty())
        notice = Quor::tr("Réglages sans boîte en partie illisibles (%1) : valeurs par défaut pour ceux-là.")
                     .arg(excerptList(bad));
    return s;
}

NoTunerSettings loadNoTunerSettings(const QString& path, QString& notice)
{
    return loadSettingsFile<NoTunerSettings>(path, notice,
        Quor::tr("Réglages sans boîte illisibles (%1 : %2) : valeurs par défaut."),
        Quor::tr("Réglages sans boîte trop longs (%1) : valeurs par défaut."), readNoTunerSettings);
}

void saveNoTunerSettings(const QString& path, const NoTunerSettings& s)
{
    saveSettingsFile(path, formatNoTunerSettings(s), Quor::tr("Impossible d'écrire les réglages sans boîte %1 : %2"));
}
