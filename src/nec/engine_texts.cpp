// SPDX-License-Identifier: GPL-3.0-or-later
// What the windows and the command line say of the engine's results.
#include "engine.h"
#include "toolkit/language.h"

#include <cmath>

// Words the refusal of an engine result as translatable sentences with French source text. A
// pattern grid goes to the unreliable-ground text, to a text of its own about too much radiated
// power, or is repacked as a feedpoint. The feedpoint overload then adds the efficiency to the
// sentence built from frequency and resistance. None of these functions checks that a result is
// really bad: given a possible one, they still word it as impossible, so the caller judges first.
QString impossibleResultText(double freqMHz, double feedR)
{
    const QString r = !std::isfinite(feedR) ? QStringLiteral("?")
        : std::fabs(feedR) >= MaxFeedOhms   ? QString::number(feedR, 'g', 2).replace(QLatin1Char('-'), QChar(0x2212))
                                            : QString::number(feedR, 'f', 0).replace(QLatin1Char('-'), QChar(0x2212));
    return Quor::tr("NEC-2 donne un résultat impossible à %1 MHz (R = %2 Ω) : fil trop près du sol ?")
        .arg(decimalText(freqMHz, 3), r);
}

QString unreliableResultText(double freqMHz)
{
    return Quor::tr("NEC-2 ne donne pas de résultat fiable à %1 MHz : pour un fil aussi long et aussi bas, son sol "
                    "exact et son sol approché ne s'accordent pas. Montez le fil.")
        .arg(decimalText(freqMHz, 3));
}

QString impossibleResultText(double freqMHz, double feedR, ResultStatus status)
{
    return status == ResultStatus::Unreliable ? unreliableResultText(freqMHz) : impossibleResultText(freqMHz, feedR);
}

QString impossibleResultText(const PatternGrid& g)
{
    if (g.status == ResultStatus::Unreliable)
        return unreliableResultText(g.freqMHz);
    // NaN fails these comparisons, so a grid without a budget falls through to the feedpoint text.
    // Over a ground, an average gain of 2.2 is a share of 1.1, worded as 110 %.
    if (std::isfinite(g.feedR) && g.feedR > 0 && g.budgetEfficiencyPct >= 0 && g.budgetEfficiencyPct <= 100
        && radiatesMoreThanFed(g))
        return Quor::tr("NEC-2 donne un résultat impossible à %1 MHz : par son gain moyen, %2 % de la puissance "
                        "fournie serait rayonnée, plus que les %3 % que laisse le fil. Fil trop près du sol ?")
            .arg(decimalText(g.freqMHz, 3), decimalText(100 * radiatedShare(g), 1),
                decimalText(g.budgetEfficiencyPct, 1));
    FeedPoint p;
    p.freqMHz = g.freqMHz;
    // Only the real part reaches the text, so a zero for a missing reactance changes nothing in
    // it.
    p.z = { g.feedR, std::isnan(g.feedX) ? 0.0 : g.feedX };
    p.efficiencyPct = g.budgetEfficiencyPct;
    return impossibleResultText(p);
}

QString impossibleResultText(const FeedPoint& p)
{
    if (p.status == ResultStatus::Unreliable)
        return unreliableResultText(p.freqMHz);
    QString text = impossibleResultText(p.freqMHz, p.z.real());
    // A NaN efficiency fails both tests and adds no parenthesis.
    if (p.efficiencyPct < 0 || p.efficiencyPct > 100)
        text += QLatin1Char(' ')
            + Quor::tr("(rendement %1 %)").arg(decimalText(p.efficiencyPct, 2).replace(QLatin1Char('-'), QChar(0x2212)));
    return text;
}

QString approximateGroundCount(int count)
{
    return Quor::tr("%1 fréquence(s) calculée(s) avec le sol approché (coefficient de réflexion), le sol exact y "
                    "donnant un résultat impossible.")
        .arg(count);
}

QString approximateGroundText()
{
    return Quor::tr("calculé avec le sol approché (coefficient de réflexion) : le sol exact donnait un résultat "
                    "impossible");
}
