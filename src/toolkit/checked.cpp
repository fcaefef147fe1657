// SPDX-License-Identifier: GPL-3.0-or-later
#include "checked.h"
#include "toolkit/language.h"

#include <cmath>
#include <limits>

namespace {

// Converts doubles, wide integers and text to range-checked integers, throwing or returning false
// when the value does not fit. Integer operations compute in 64 bits and then narrow through one
// range test; conversions from double refuse non-finite input, round or truncate, then test the
// range. The throwing helpers also serve the inline functions of the header, so both give the same
// messages.
QString fullText(double v) { return QString::number(v, 'g', 17); }

[[noreturn]] void throwNotFinite() { throw ArithmeticError(Quor::tr("Valeur non finie dans le calcul")); }

// The one overflow message: the value as text and the width it does not fit.
[[noreturn]] void throwOutOfRange(const QString& value, int bits)
{
    throw ArithmeticError(
        Quor::tr("Dépassement de capacité : %1 sort de la plage des entiers %2 bits").arg(value).arg(bits));
}

double nearestEven(double v)
{
    if (!std::isfinite(v))
        throwNotFinite();
    // rint follows the current rounding mode, which is round-to-nearest-even.
    return std::rint(v);
}

qint32 toInt32(double r, double original)
{
    // Both limits are exact in a double. The test sees the truncated value, so 2147483647.9 is
    // accepted, while the message quotes the original.
    if (r < static_cast<double>(std::numeric_limits<qint32>::min())
        || r > static_cast<double>(std::numeric_limits<qint32>::max()))
        throwOutOfRange(fullText(original), 32);
    return static_cast<qint32>(r);
}

qint32 overflow(qint64 wide)
{
    if (wide < std::numeric_limits<qint32>::min() || wide > std::numeric_limits<qint32>::max())
        throwOverflow32(wide);
    return static_cast<qint32>(wide);
}

} // namespace

void throwOutOfRange32(double v)
{
    if (!std::isfinite(v))
        throwNotFinite();
    throwOutOfRange(fullText(v), 32);
}

void throwOverflow32(qint64 v) { throwOutOfRange(QString::number(v), 32); }

qint64 rnd64(double v)
{
    const double r = nearestEven(v);
    // 2^63 is exactly representable; anything at or beyond it does not fit.
    if (r < -9223372036854775808.0 || r >= 9223372036854775808.0)
        throwOutOfRange(fullText(v), 64);
    return static_cast<qint64>(r);
}

qint32 trunc32(double v)
{
    if (!std::isfinite(v))
        throwNotFinite();
    return toInt32(std::trunc(v), v);
}

// Widening the operands first keeps the result exact: even the largest product, (-2^31) * (-2^31)
// = 2^62, fits in 64 bits.
qint32 checkedSub(qint32 a, qint32 b) { return overflow(qint64(a) - qint64(b)); }
qint32 checkedMul(qint32 a, qint32 b) { return overflow(qint64(a) * qint64(b)); }

double checkedDiv(double a, double b)
{
    if (b == 0.0)
        throw ArithmeticError(Quor::tr("Division par zéro"));
    const double q = a / b;
    // The operands are tested too, because 1 / infinity would give a finite 0.
    if (!std::isfinite(a) || !std::isfinite(b) || !std::isfinite(q))
        throwNotFinite();
    return q;
}

bool tryStrToInt(const QString& text, qint32& out)
{
    int i = 0;
    const int n = text.size();
    while (i < n && (text[i] == u' ' || text[i] == u'\t'))
        ++i;
    bool negative = false;
    if (i < n && (text[i] == u'+' || text[i] == u'-')) {
        negative = text[i] == u'-';
        ++i;
    }
    // Empty text, blanks alone or a bare sign leave no digit to read.
    if (i == n)
        return false;
    qint64 value = 0;
    for (; i < n; ++i) {
        const char16_t c = text[i].unicode();
        if (c < u'0' || c > u'9')
            return false;
        value = value * 10 + (c - u'0');
        // Lets 2147483648 through, which is valid after a minus sign; stopping here also keeps a
        // long run of digits from overflowing value.
        if (value > qint64(std::numeric_limits<qint32>::max()) + 1)
            return false;
    }
    if (negative)
        value = -value;
    // Without a minus sign, 2147483648 is refused here; out stays unchanged on failure.
    if (value < std::numeric_limits<qint32>::min() || value > std::numeric_limits<qint32>::max())
        return false;
    out = static_cast<qint32>(value);
    return true;
}

qint32 StrToInt(const QString& text)
{
    qint32 v = 0;
    if (!tryStrToInt(text, v))
        throw ConversionError(Quor::tr("« %1 » n'est pas un nombre entier valide").arg(text));
    return v;
}

QString IntToStr(qint64 v) { return QString::number(v); }
