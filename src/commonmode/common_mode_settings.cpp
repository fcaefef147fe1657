// SPDX-License-Identifier: GPL-3.0-or-later
#include "common_mode_settings.h"
#include "toolkit/language.h"

#include "commonmode/common_mode_rows.h"
#include "toolkit/errors.h"
#include "toolkit/number_text.h"
#include "toolkit/settings_file.h"

#include <QFileInfo>
#include <QStringList>
#include <cmath>

namespace {

// Turns the common-mode window's fields into "key=value" text and back, and makes from them the
// Choke the calculation uses. Reading starts from the defaults and replaces a field only when its
// value passes its check, so a bad value costs that field alone and its key goes into the notice.
// Loading hands the file's bytes to the same reader, and saving writes the formatter's text. A
// choke that cannot be had throws only later, in chokeOfSettings. The keys below stand in the
// order of ChokeKind, whose value indexes them both ways.
const char* const ChokeKeys[] = { "aucune", "valeur", "fichier" };

QString num(double v) { return QString::number(v, 'g', 10); }

} // namespace

QByteArray formatCommonModeWindowSettings(const CommonModeWindowSettings& s)
{
    QString t = QStringLiteral("self_choix=%1\n").arg(QLatin1String(ChokeKeys[int(s.choke)]));
    // The three texts go in with one arg call, so a "%1" inside a file path is not taken for a
    // place to fill.
    t += QStringLiteral("self=%1\nself_fichier=%2\ncible_db=%3\n").arg(s.chokeText, s.chokeFile, num(s.targetDb));
    // No power is written as an empty value, not as 0: the reader takes empty back to 0 but
    // refuses a written 0.
    t += QStringLiteral("puissance=%1\n").arg(s.powerW > 0 ? num(s.powerW) : QString());
    t += QStringLiteral("toute_la_bande=%1\n").arg(s.wholeBand ? 1 : 0);
    return t.toUtf8();
}

CommonModeWindowSettings readCommonModeWindowSettings(const QByteArray& text, QString& notice)
{
    CommonModeWindowSettings s;
    QStringList bad;
    for (const auto& [key, value] : settingsLines(text, bad)) {
        bool ok = false;
        if (key == QLatin1String("self_choix")) {
            for (int k = 0; k < 3; ++k)
                if (value == QLatin1String(ChokeKeys[k])) {
                    s.choke = ChokeKind(k);
                    ok = true;
                }
        } else if (key == QLatin1String("self")) {
            Complex z;
            // chokeOfText serves only as a check here: z is dropped and the text kept as typed, to
            // be converted in chokeOfSettings.
            ok = value.isEmpty() || chokeOfText(value, z);
            if (ok)
                s.chokeText = value;
        } else if (key == QLatin1String("self_fichier")) {
            // Any path is accepted; the file is opened only when chokeOfSettings needs the sweep.
            ok = true;
            s.chokeFile = value;
        } else if (key == QLatin1String("cible_db")) {
            const double v = value.toDouble(&ok);
            // Written so that a NaN, which fails both comparisons, is refused too.
            ok = ok && v >= MinTargetDb && v <= 0;
            if (ok)
                s.targetDb = v;
        } else if (key == QLatin1String("puissance")) {
            const double v = value.isEmpty() ? 0 : value.toDouble(&ok);
            // An empty value never sets ok on the line above, so emptiness is tested again here.
            ok = value.isEmpty() || (ok && v > 0 && v <= MaxCommonModePowerW);
            if (ok)
                s.powerW = v;
        } else if (key == QLatin1String("toute_la_bande")) {
            ok = value == QLatin1String("0") || value == QLatin1String("1");
            if (ok)
                s.wholeBand = value == QLatin1String("1");
        }
        // An unknown key lands here as well, since no branch has set ok.
        if (!ok)
            bad << printableExcerpt(key);
    }
    if (!bad.isEmpty())
        notice = Quor::tr("Réglages du mode commun en partie illisibles (%1) : valeurs par défaut pour ceux-là.")
                     .arg(excerptList(bad));
    return s;
}

CommonModeWindowSettings loadCommonModeWindowSettings(const QString& path, QString& notice)
{
    QByteArray bytes;
    QString error;
    switch (readSettingsFile(path, bytes, error)) {
    case SettingsFileRead::Missing:
        // The notice is left as the caller passed it, since a missing file is no damage.
        return {};
    case SettingsFileRead::Unreadable:
        notice = Quor::tr("Réglages du mode commun illisibles (%1 : %2) : valeurs par défaut.").arg(path, error);
        return {};
    case SettingsFileRead::TooLong:
        notice = Quor::tr("Réglages du mode commun trop longs (%1) : valeurs par défaut.").arg(path);
        return {};
    case SettingsFileRead::Read:
        break;
    }
    return readCommonModeWindowSettings(bytes, notice);
}

void saveCommonModeWindowSettings(const QString& path, const CommonModeWindowSettings& s)
{
    QString error;
    if (!writeSettingsFile(path, formatCommonModeWindowSettings(s), error))
        throw QuorError(Quor::tr("Impossible d'écrire les réglages du mode commun %1 : %2").arg(path, error));
}

Choke chokeOfSettings(const CommonModeWindowSettings& s)
{
    Choke c;
    // The test also fills c.ohms. With no choke chosen neither it nor the sweep is touched, which
    // leaves 0 ohm at every frequency.
    if (s.choke == ChokeKind::Ohms && !chokeOfText(s.chokeText, c.ohms))
        throw QuorError(
            Quor::tr("Self de mode commun : « %1 » : R, R+jX ou R-jX en Ω avec un point décimal, R de 0 à %2 Ω.")
                .arg(s.chokeText, numberText(MaxChokeOhms)));
    if (s.choke == ChokeKind::File && s.chokeFile.isEmpty())
        throw QuorError(Quor::tr("Self de mode commun : choisissez le fichier .s1p de sa mesure."));
    if (s.choke == ChokeKind::File) {
        try {
            c.sweep = readTouchstoneFile(s.chokeFile);
            c.file = s.chokeFile;
        } catch (const QuorError& e) {
            throw QuorError(Quor::tr("Self de mode commun : %1").arg(e.text));
        }
    }
    return c;
}

QString chokeDescription(const CommonModeWindowSettings& s)
{
    switch (s.choke) {
    case ChokeKind::None:
        return Quor::tr("aucune");
    case ChokeKind::Ohms:
        return QStringLiteral("%1 Ω").arg(s.chokeText);
    case ChokeKind::File:
        return QFileInfo(s.chokeFile).fileName();
    }
    return {};
}
