// SPDX-License-Identifier: GPL-3.0-or-later
#include "line_finder.h"

#include "toolkit/checked.h"

#include <algorithm>
#include <cmath>

double endMargin(const FinderInput& in, int band, qint64 ligne)
{
    const double Y = std::fabs(curveValue(ligne, in.Val_Freq[band][BandFrequency] / SpeedOfLight));
    const double limit = barLimit(in.limits, in.tuning);
    return in.tuning.para ? limit - Y : Y - limit;
}

FinderResult findLineLengths(const FinderInput& in)
{
    if (in.from < 1)
        throw QuorError(QStringLiteral("La longueur de départ doit être d'au moins 1 cm."));
    if (in.from > in.to)
        throw QuorError(QStringLiteral("La plage est inversée : « de » doit être inférieur ou égal à « à »."));
    if (qint64(in.to) - in.from + 1 > MaxFinderRange)
        throw QuorError(QStringLiteral("La plage dépasse %1 cm : réduisez-la.").arg(MaxFinderRange));

    bool anyBand = false;
    for (int k = 1; k <= BandCount; ++k) {
        if (!in.Tab_Freq[k])
            continue;
        anyBand = true;
        if (in.Val_Freq[k][BandFrequency] == 0)
            throw QuorError(QStringLiteral("La bande %1 m a une fréquence nulle.").arg(in.Val_Freq[k][BandMetres]));
    }
    if (!anyBand)
        throw QuorError(QStringLiteral("Cochez au moins une bande."));

    qint32 branch = 0;
    if (!tryStrToInt(in.branch, branch))
        throw QuorError(
            QStringLiteral("La longueur de branche « %1 » n'est pas un nombre entier de centimètres.").arg(in.branch));
    if (in.K_Dip == 0)
        throw QuorError(QStringLiteral("Le coefficient de vélocité de la branche est nul."));
    if (in.K_Ech <= 0)
        throw QuorError(QStringLiteral("Le coefficient de vélocité de la ligne doit être positif."));
    const qint32 dip = electricalLength(branch, in.K_Dip);
    if (dip <= 0)
        throw QuorError(QStringLiteral("La branche n'a pas de longueur électrique positive."));

    FinderResult result;
    if (in.tuning.para && barLimit(in.limits, in.tuning) >= 1) {
        result.everyLengthPasses = true;
        return result;
    }

    // The worst band and its margin at one physical line length.
    auto worst = [&](qint32 length, int& band) {
        const qint64 ligne = qint64(dip) + electricalLength(length, in.K_Ech);
        double margin = 0;
        band = 0;
        for (int k = 1; k <= BandCount; ++k) {
            if (!in.Tab_Freq[k])
                continue;
            const double m = endMargin(in, k, ligne);
            if (band == 0 || m < margin) {
                margin = m;
                band = k;
            }
        }
        return margin;
    };

    int band = 0;
    for (qint32 length = in.from; length <= in.to; ++length) {
        if (worst(length, band) < 0)
            continue;
        qint32 end = length;
        while (end < in.to && worst(end + 1, band) >= 0)
            ++end;
        LineInterval interval;
        interval.from = length;
        interval.to = end;
        interval.middle = qint32((qint64(length) + end) / 2);
        interval.margin = worst(interval.middle, interval.worstBand);
        result.intervals.push_back(interval);
        length = end;
    }
    std::stable_sort(result.intervals.begin(), result.intervals.end(),
                     [](const LineInterval& a, const LineInterval& b) { return a.margin > b.margin; });
    return result;
}
