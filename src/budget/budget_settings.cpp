// SPDX-License-Identifier: GPL-3.0-or-later
#include "budget_settings.h"
#include "toolkit/language.h"

#include "station/feeders.h"
#include "station/station.h"
#include "toolkit/errors.h"
#include "toolkit/settings_file.h"

#include <QFile>
#include <QSaveFile>
#include <QStringList>
#include <cmath>

namespace {

// Turns the budget window's settings into key=value text and back, and compares two stations apart
// from their power. A prefix's index is its station's index, so a_ goes with stations[0] and b_
// with stations[1]. Reading accepts both prefixes, while writing produces only the second
// station's keys and the two switches. A bad entry is collected for the notice and reading goes on
// with the next line.
const char* const Prefixes[2] = { "a_", "b_" };

} // namespace

ChainChoice shackStation()
{
    ChainChoice c;
    c.place = QStringLiteral("emetteur");
    c.balun = 4;
    c.coaxM = QStringLiteral("20");
    return c;
}

QByteArray formatBudgetSettings(const BudgetSettings& s)
{
    QString t = chainKeys(s.stations[1], QLatin1String(Prefixes[1]));
    t += QStringLiteral("comparer=%1\ntoute_la_bande=%2\n").arg(s.compare ? 1 : 0).arg(s.wholeBand ? 1 : 0);
    return t.toUtf8();
}

BudgetSettings readBudgetSettings(const QByteArray& text, QString& notice)
{
    BudgetSettings s;
    QStringList bad;
    for (const QString& raw : QString::fromUtf8(text).split(QLatin1Char('\n'))) {
        const QString line = raw.trimmed();
        if (line.isEmpty() || line.startsWith(QLatin1Char('#')))
            continue;
        const qsizetype eq = line.indexOf(QLatin1Char('='));
        // Catches both a line without "=" (-1) and one with an empty key (0).
        if (eq <= 0) {
            bad << printableExcerpt(line);
            continue;
        }
        const QString key = line.left(eq).trimmed(), value = line.mid(eq + 1).trimmed();
        // Stays false for a key that nothing below recognises, so unknown keys are listed in the
        // notice too.
        bool ok = false;
        if (key == QLatin1String("comparer") || key == QLatin1String("toute_la_bande")) {
            ok = value == QLatin1String("0") || value == QLatin1String("1");
            // The conditional picks which field to assign. A value such as "2" assigns neither and
            // the default remains.
            if (ok)
                (key == QLatin1String("comparer") ? s.compare : s.wholeBand) = value == QLatin1String("1");
        }
        // Each key is tried with both prefixes. Other leaves ok as it was, so the result for a
        // switch survives this loop.
        for (int i = 0; i < 2; ++i)
            if (const ChainKey read = readChainKey(key, value, QLatin1String(Prefixes[i]), s.stations[i]);
                read != ChainKey::Other)
                ok = read == ChainKey::Read;
        if (!ok)
            bad << printableExcerpt(key);
    }
    // The notice is left untouched when every line was read.
    if (!bad.isEmpty())
        notice = Quor::tr("Réglages du bilan en partie illisibles (%1) : valeurs par défaut pour ceux-là.")
                     .arg(excerptList(bad));
    return s;
}

BudgetSettings loadBudgetSettings(const QString& path, QString& notice)
{
    return loadSettingsFile<BudgetSettings>(path, notice,
        Quor::tr("Réglages du bilan illisibles (%1 : %2) : valeurs par défaut."),
        Quor::tr("Réglages du bilan trop longs (%1) : valeurs par défaut."), readBudgetSettings);
}

void saveBudgetSettings(const QString& path, const BudgetSettings& s)
{
    saveSettingsFile(path, formatBudgetSettings(s), Quor::tr("Impossible d'écrire les réglages du bilan %1 : %2"));
}

// Exact comparison, with no tolerance: the slightest difference makes it another line.
static bool sameLine(const Line& a, const Line& b)
{
    return a.z0 == b.z0 && a.vf == b.vf && a.lengthM == b.lengthM && a.lossDb100m == b.lossDb100m
        && a.dielectricShare == b.dielectricShare;
}

// Compares field by field, so a new field that affects the computed rows must be added here, or
// rows of a different station would pass as still valid.
bool sameButPower(const StationChain& a, const StationChain& b)
{
    const TunerParts &s = a.tuner, &t = b.tuner;
    return sameLine(a.ladder, b.ladder) && sameLine(a.coax, b.coax) && a.balun == b.balun
        && a.balunLossDb == b.balunLossDb && a.place == b.place && s.kind == t.kind && s.cMinPf == t.cMinPf
        && s.cMaxPf == t.cMaxPf && s.lMinUh == t.lMinUh && s.lMaxUh == t.lMaxUh && s.coilQ == t.coilQ
        && s.capQ == t.capQ && s.swrMax == t.swrMax && s.ratingKv == t.ratingKv && s.acceptSwr == t.acceptSwr;
}
