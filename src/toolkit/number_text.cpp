// SPDX-License-Identifier: GPL-3.0-or-later
#include "number_text.h"
#include "toolkit/language.h"

#include <QRegularExpression>
#include <cmath>

QString signedText(double v, int decimals)
{
    QString t = decimalText(v, decimals);
    if (t.startsWith(QLatin1Char('-')))
        return QStringLiteral("\u2212") + t.mid(1);
    if (t.contains(QRegularExpression(QStringLiteral("[1-9]"))))
        return QLatin1Char('+') + t;
    return t;
}

QString frequencyText(double kHz)
{
    // Whole kilohertz as the band file writes them, a point between the
    // edges to a tenth.
    const bool whole = std::abs(kHz - std::round(kHz)) < 0.05;
    return decimalText(kHz, whole ? 0 : 1);
}

namespace {

// Plain ASCII number characters only: no "inf", "nan", no hex.
bool plainNumber(const QString& t, double& out)
{
    if (t.isEmpty())
        return false;
    for (QChar c : t)
        if (!((c >= u'0' && c <= u'9') || c == u'.' || c == u'+' || c == u'-' || c == u'e' || c == u'E'))
            return false;
    bool ok = false;
    const double v = QLocale::c().toDouble(t, &ok);
    if (!ok || !std::isfinite(v))
        return false;
    out = v;
    return true;
}

// Digits in groups of three after a first group of one to three, apart by sep,
// then an optional decimal part.
bool grouped(const QString& t, const QString& sep, const QString& decimal)
{
    const QRegularExpression pattern(QStringLiteral("^[+-]?[0-9]{1,3}(%1[0-9]{3})+(%2[0-9]+)?$")
                                         .arg(QRegularExpression::escape(sep), decimal));
    return pattern.match(t).hasMatch();
}

} // namespace

TypedNumber readTypedNumber(const QString& text, double& out)
{
    QString t = text.trimmed();
    static const QRegularExpression blanks(QStringLiteral("[ \\x{00A0}\\x{202F}\\x{2009}]"));
    auto read = [&](QString plain) {
        return plainNumber(plain.replace(QLatin1Char(','), QLatin1Char('.')), out) ? TypedNumber::Read
                                                                                  : TypedNumber::NotANumber;
    };
    if (t.contains(blanks)) {
        // Blanks between thousands, in either language; the decimal part after a comma or a point.
        t.replace(blanks, QStringLiteral(" "));
        if (!grouped(t, QStringLiteral(" "), QStringLiteral("[.,]")))
            return TypedNumber::NotANumber;
        return read(t.remove(QLatin1Char(' ')));
    }
    const bool english = currentLanguage() == Language::English;
    const QString group = english ? QStringLiteral(",") : QStringLiteral(".");
    const QString decimal = english ? QStringLiteral("\\.") : QStringLiteral(",");
    const bool hasComma = t.contains(QLatin1Char(',')), hasPoint = t.contains(QLatin1Char('.'));
    if (hasComma && hasPoint) {
        // Both: only the reader's way, thousands then decimals.
        if (!grouped(t, group, decimal))
            return TypedNumber::NotANumber;
        return read(t.remove(group));
    }
    if (t.contains(group) && grouped(t, group, decimal) && !t.contains(QRegularExpression(QStringLiteral("^[+-]?0")))) {
        // "1,000" in English is a thousand. "1.000" in French may be one: the
        // point is also read as a decimal one there, so it is refused unless it
        // can only be thousands ("1.000.000").
        if (english || t.count(group) > 1)
            return read(t.remove(group));
        return TypedNumber::Ambiguous;
    }
    return read(t);
}

QString typedNumberError(const QString& fieldName, const QString& text)
{
    double v = 0;
    if (readTypedNumber(text, v) != TypedNumber::Ambiguous)
        return Quor::tr("Le champ « %1 » n'est pas un nombre.").arg(fieldName);
    QString t = text.trimmed();
    double asDecimal = 0, asThousands = 0;
    plainNumber(t, asDecimal);
    plainNumber(t.remove(QLatin1Char('.')), asThousands);
    return Quor::tr("Le champ « %1 » : « %2 » se lit %3 ou %4 ; écrivez-le sans séparateur de milliers.")
        .arg(fieldName, text.trimmed(), numberText(asDecimal), numberText(asThousands));
}
