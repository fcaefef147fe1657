// SPDX-License-Identifier: GPL-3.0-or-later
#include "thresholds.h"

#include <cmath>

QString oneDecimal(double v)
{
    if (!std::isfinite(v))
        return QStringLiteral("0.0");
    const bool negative = v < 0;
    const double a = std::fabs(v);
    const double whole = std::floor(a);
    const long double fraction = a - whole; // exact
    // fraction * 10 is exact in long double (a 53-bit fraction times 10 needs 57 bits).
    long double tenths = std::floor(fraction * 10);
    const long double midpoint = (tenths + 0.5L) / 10;
    // A fraction that falls short of the midpoint by no more than 2^-52 of itself goes up.
    if (fraction + fraction * 0x1p-52L >= midpoint)
        tenths += 1;
    QString integer = QString::number(whole, 'f', 0);
    if (tenths >= 10) {
        tenths = 0;
        integer = QString::number(whole + 1, 'f', 0);
    }
    return (negative ? QStringLiteral("-") : QString()) + integer + QLatin1Char('.') + QString::number(int(tenths));
}

double correctLow(double v)
{
    if (v >= 1)
        v /= 10;
    if (v < 0.8)
        v = 0.8;
    return v;
}

double correctMedium(double v, double limBas)
{
    if (v >= 1)
        v /= 10;
    if (v > limBas || v < 0.6)
        v = 0.6;
    return v;
}
