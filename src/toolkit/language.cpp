// SPDX-License-Identifier: GPL-3.0-or-later
#include "language.h"

#include <QRegularExpression>

#include <QLibraryInfo>
#include <QTranslator>
#include <cmath>

namespace {

// Holds the language in use with its two translators, and formats numbers for the reader to match.
// useLanguage() swaps the translators and then records the language; the number functions look it
// up at each call, so a switch changes later texts but not strings already made.
Language current = Language::French;

QTranslator& qtTranslator()
{
    // Lives until the program ends, as installTranslator() keeps only a pointer to it.
    static QTranslator t;
    return t;
}

QTranslator& quorTranslator()
{
    static QTranslator t;
    return t;
}

} // namespace

std::optional<Language> languageNamed(const QString& code)
{
    if (code == QLatin1String("fr"))
        return Language::French;
    if (code == QLatin1String("en"))
        return Language::English;
    return std::nullopt;
}

Language languageOfLocale(const QLocale& locale)
{
    return locale.language() == QLocale::French ? Language::French : Language::English;
}

QString languageChoices(const QString& given)
{
    return Quor::tr("quor : langue « %1 » inconnue ; les choix sont --langue fr (français) ou --langue en (anglais).")
        .arg(given);
}

QString languageCode(Language lang) { return lang == Language::French ? QStringLiteral("fr") : QStringLiteral("en"); }

QString fixedText(double v, int decimals)
{
    QString t = QString::number(v, 'f', decimals);
    // For example, -0.0004 to three decimals gives "-0.000"; with no digit from 1 to 9 left, the
    // sign is dropped.
    if (t.startsWith(QLatin1Char('-')) && !t.contains(QRegularExpression(QStringLiteral("[1-9]"))))
        t.remove(0, 1);
    return t;
}

QString decimalText(double v, int decimals)
{
    QString t = fixedText(v, decimals);
    if (currentLanguage() == Language::French)
        t.replace(QLatin1Char('.'), QLatin1Char(','));
    return t;
}

void useLanguage(Language lang)
{
    // Removed before loading, so the earlier language does not linger when nothing is installed in
    // its place, as with French for Quor's own texts.
    QCoreApplication::removeTranslator(&qtTranslator());
    QCoreApplication::removeTranslator(&quorTranslator());
    const QString code = languageCode(lang);
    // Qt's standard buttons, dialogs and context menus.
    if (qtTranslator().load(QStringLiteral("qtbase_") + code, QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QCoreApplication::installTranslator(&qtTranslator());
    // French is the language of the sources: only English needs a table.
    if (lang == Language::English && quorTranslator().load(QStringLiteral(":/i18n/quor_en.qm")))
        QCoreApplication::installTranslator(&quorTranslator());
    current = lang;
}

Language currentLanguage() { return current; }

QString numberText(double v, int significant)
{
    // Five digits and more before the point: thousands apart, no exponent
    // below a thousand billion ("100 000", "1 000 000 000").
    if (std::isfinite(v) && std::abs(v) >= 1e4 && std::abs(v) < 1e15) {
        // Digits before the point: 20600.5 has a log10 of about 4.31, so 5 digits, leaving 3 of 8
        // significant ones as decimals.
        const int digits = int(std::floor(std::log10(std::abs(v)))) + 1;
        // Stops at zero, so a whole part longer than significant is still written in full:
        // 123456789 keeps its nine digits.
        const int decimals = std::max(0, significant - digits);
        QString t = readersLocale().toString(v, 'f', decimals);
        // Without this test, the loop would eat the zeros of a whole number such as 100000.
        if (decimals > 0) {
            // No trailing zeros, as 'g' writes it.
            const QString point = readersLocale().decimalPoint();
            while (t.endsWith(QLatin1Char('0')))
                t.chop(1);
            if (t.endsWith(point))
                t.chop(point.size());
        }
        return t;
    }
    // Smaller, larger and non-finite values come here; 'g' may use an exponent, as for 0.00001.
    QString t = QString::number(v, 'g', significant);
    if (currentLanguage() == Language::French)
        t.replace(QLatin1Char('.'), QLatin1Char(','));
    return t;
}

QLocale readersLocale()
{
    return currentLanguage() == Language::French ? QLocale(QLocale::French, QLocale::France)
                                                 : QLocale(QLocale::English, QLocale::UnitedStates);
}

QString groupedText(qint64 v) { return readersLocale().toString(v); }

QString decimalComma(QString numberWithPoint)
{
    if (currentLanguage() == Language::French)
        numberWithPoint.replace(QLatin1Char('.'), QLatin1Char(','));
    return numberWithPoint;
}

