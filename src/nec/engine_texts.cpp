// SPDX-License-Identifier: GPL-3.0-or-later
// What the windows and the command line say of the engine's results.
#include "engine.h"
#include "toolkit/language.h"

#include <cmath>

QString impossibleResultText(double freqMHz, double feedR)
{
    const QString r = !std::isfinite(feedR) ? QStringLiteral("?")
        : std::fabs(feedR) >= MaxFeedOhms   ? QString::number(feedR, 'g', 2).replace(QLatin1Char('-'), QChar(0x2212))
                                            : QString::number(feedR, 'f', 0).replace(QLatin1Char('-'), QChar(0x2212));
    return Quor::tr("NEC-2 donne un résultat impossible à %1 MHz (R = %2 Ω) : fil trop près du sol ?")
        .arg(decimalText(freqMHz, 3), r);
}

QString impossibleResultText(const FeedPoint& p)
{
    QString text = impossibleResultText(p.freqMHz, p.z.real());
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
