// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Checked arithmetic and text-to-integer conversion.
// Every failure throws a QuorError whose text is shown to the user as it stands,
// so nothing ever wraps around or turns into inf/NaN silently.

#include "toolkit/errors.h"

#include <QString>
#include <QtGlobal>
#include <cmath>

[[noreturn]] void throwOutOfRange32(double v);

// Nearest integer, an exact half going to the even neighbour. Throws on a
// non-finite value or one outside the 32-bit signed range.
inline qint32 rnd(double v)
{
    // rint follows the current rounding mode, which is round-to-nearest-even.
    const double r = std::rint(v);
    if (!(r >= -2147483648.0 && r <= 2147483647.0)) // also catches NaN
        throwOutOfRange32(v);
    return static_cast<qint32>(r);
}
// The same, for the 64-bit displayed lengths of the pointer tracking.
qint64 rnd64(double v);
// Drops the fraction (toward zero), with the same checks as rnd.
qint32 trunc32(double v);

[[noreturn]] void throwOverflow32(qint64 v);

inline qint32 checkedAdd(qint32 a, qint32 b)
{
    const qint64 r = qint64(a) + qint64(b);
    if (r < -2147483648LL || r > 2147483647LL)
        throwOverflow32(r);
    return qint32(r);
}
qint32 checkedSub(qint32 a, qint32 b);
qint32 checkedMul(qint32 a, qint32 b);
// a / b in double; throws on b == 0 and on a non-finite operand or result.
double checkedDiv(double a, double b);

// The standard text-to-integer conversion: leading blanks and tabs skipped,
// optional sign, then decimal digits only, in the 32-bit signed range.
// Anything else, a trailing blank included, throws a ConversionError naming the text.
qint32 StrToInt(const QString& text);
// The same test without throwing.
bool tryStrToInt(const QString& text, qint32& out);

// Plain decimal text of an integer, with a leading "-" when negative.
QString IntToStr(qint64 v);
