// SPDX-License-Identifier: GPL-3.0-or-later
#include "paths_settings.h"
#include "toolkit/language.h"

#include "paths/geo.h"
#include "paths/hops.h"
#include "paths/regions.h"
#include "toolkit/settings_file.h"

#include <algorithm>
#include <cmath>

namespace {

// Turns the settings into key=value text and back, each line judged by itself. A line that fails
// leaves the default in place and puts its key in the notice, so one bad value does not cost the
// others. Loading and saving wrap these two conversions in the shared file helpers. The name check
// also serves the window, so a target accepted there can be read back from the file.
bool heightText(const QString& text)
{
    bool ok = false;
    const double km = text.toDouble(&ok);
    return ok && km >= MinLayerKm && km <= MaxLayerKm;
}

bool validPlace(const QString& text)
{
    GeoPoint p;
    LocatorCell cell;
    // Either form will do. The parsed values are dropped, because the place is stored as typed.
    return locatorCell(text, cell) || latLonOf(text, p);
}

} // namespace

bool validTargetName(const QString& name)
{
    // A bar would split the entry into more than three parts, and a line break would cut it short.
    return !name.trimmed().isEmpty() && !name.contains(QLatin1Char('|')) && !name.contains(QLatin1Char('\n'))
        && !name.contains(QLatin1Char('\r'));
}

QByteArray formatPathsSettings(const PathsSettings& s)
{
    QString t = QStringLiteral("regions=%1\n").arg(s.regions.join(QLatin1Char(',')));
    // Numbers follow the order in memory, so they close up after a removal. A second target that
    // is shown gives "cible_2=1|FN31pr|Nom". Place and name go into one arg() call so that a "%1"
    // typed in one is not filled by the other.
    for (size_t i = 0; i < s.own.size(); ++i)
        t += QStringLiteral("cible_%1=%2|%3|%4\n")
                 .arg(i + 1)
                 .arg(s.own[i].shown ? 1 : 0)
                 .arg(s.own[i].place, s.own[i].name);
    t += QStringLiteral("couche_basse=%1\ncouche_haute=%2\nchemin_long=%3\n")
             .arg(s.lowKm, s.highKm)
             .arg(s.longPath ? 1 : 0);
    return t.toUtf8();
}

PathsSettings readPathsSettings(const QByteArray& text, QString& notice)
{
    PathsSettings s;
    QStringList bad;
    // Each target waits here with its number, as the lines may come in any order; gaps between
    // numbers do no harm.
    std::vector<std::pair<int, OwnTarget>> own;
    for (const auto& [key, value] : settingsLines(text, bad)) {
        bool ok = false;
        if (key == QLatin1String("regions")) {
            QStringList keys;
            ok = true;
            // One unknown key rejects the whole line and keeps the default regions, while a
            // repeated key is simply taken once. An empty value is accepted and means no region.
            for (const QString& k : value.split(QLatin1Char(','), Qt::SkipEmptyParts)) {
                const Region* r = regionOfKey(k.trimmed());
                ok = ok && r != nullptr;
                if (r && !keys.contains(QLatin1String(r->key)))
                    keys << QString::fromLatin1(r->key);
            }
            if (ok)
                s.regions = keys;
        } else if (key == QLatin1String("couche_basse") || key == QLatin1String("couche_haute")) {
            ok = heightText(value);
            if (ok)
                (key == QLatin1String("couche_basse") ? s.lowKm : s.highKm) = value;
        } else if (key == QLatin1String("chemin_long")) {
            ok = value == QLatin1String("0") || value == QLatin1String("1");
            s.longPath = ok ? value == QLatin1String("1") : s.longPath;
        } else if (key.startsWith(QLatin1String("cible_"))) {
            bool number = false;
            const int n = key.mid(6).toInt(&number);
            const QStringList parts = value.split(QLatin1Char('|'));
            if (number && n >= 1 && parts.size() == 3
                && (parts[0] == QLatin1String("0") || parts[0] == QLatin1String("1")) && validPlace(parts[1])
                && validTargetName(parts[2])) {
                const QString name = parts[2].trimmed();
                // The first line to use a number or a name wins; a later one is reported.
                ok = std::none_of(
                    own.begin(), own.end(), [&](const auto& o) { return o.first == n || o.second.name == name; });
                if (ok)
                    own.push_back({ n, { name, parts[1], parts[0] == QLatin1String("1") } });
            }
        }
        // A key that matches none of the branches arrives here with ok still false and is reported
        // too.
        if (!ok)
            bad << printableExcerpt(key);
    }
    std::sort(own.begin(), own.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    for (const auto& o : own)
        s.own.push_back(o.second);
    // Compared only after the loop, since each line was valid alone. A low height of 450 with no
    // high one exceeds the default 400, and both return to 250 and 400.
    if (!s.lowKm.isEmpty() && s.lowKm.toDouble() > s.highKm.toDouble()) {
        bad << QStringLiteral("couche_basse");
        s.lowKm = PathsSettings {}.lowKm;
        s.highKm = PathsSettings {}.highKm;
    }
    if (!bad.isEmpty())
        notice = Quor::tr("Réglages des trajets en partie illisibles (%1) : valeurs par défaut pour ceux-là.")
                     .arg(excerptList(bad));
    return s;
}

PathsSettings loadPathsSettings(const QString& path, QString& notice)
{
    return loadSettingsFile<PathsSettings>(path, notice,
        Quor::tr("Réglages des trajets illisibles (%1 : %2) : valeurs par défaut."),
        Quor::tr("Réglages des trajets trop longs (%1) : valeurs par défaut."), readPathsSettings);
}

void savePathsSettings(const QString& path, const PathsSettings& s)
{
    saveSettingsFile(path, formatPathsSettings(s), Quor::tr("Impossible d'écrire les réglages des trajets %1 : %2"));
}
