// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The language of the texts the user reads. The source texts are French; the
// English ones come from translations/quor_en.ts, built into the program.

#include <QCoreApplication>
#include <QLocale>
#include <QString>
#include <optional>

// Every user text goes through Quor::tr("…") (or QT_TRANSLATE_NOOP("Quor", "…")
// in a table): one translation context for the whole program, so a sentence
// written in two places is translated once.
class Quor {
    Q_DECLARE_TR_FUNCTIONS(Quor)
};

enum class Language { French, English };

// "fr" or "en"; anything else has no language.
std::optional<Language> languageNamed(const QString& code);

// French for a French locale (fr, fr_FR, fr_CA…), English for any other.
Language languageOfLocale(const QLocale& locale);

// What an unknown --langue value is told.
QString languageChoices(const QString& given);

// Installs Qt's own translations and Quor's for lang, in place of those of an
// earlier call. Needs the application object. Windows made afterwards speak it.
void useLanguage(Language lang);

// The language of the last useLanguage(); French before any.
Language currentLanguage();

// "fr" or "en".
QString languageCode(Language lang);

// A number with a fixed count of decimals as a file writes it: a point, and
// never "-0.000" for a value that rounds to zero.
QString fixedText(double v, int decimals);

// A number with a fixed count of decimals as the user reads it in a sentence
// or a table cell: a decimal comma in French (files keep the point).
QString decimalText(double v, int decimals);

// The shortest form of a number, up to significant digits, as the user reads
// it: a decimal comma in French ("20,6", "0,005").
QString numberText(double v, int significant = 8);
// The locale of the language in use, for the numbers a chart writes on its
// axes: "0,5" and "100 000" in French, "0.5" and "100,000" in English.
QLocale readersLocale();
// A whole number with its thousands apart, as the reader writes them:
// "100 000" in French, "100,000" in English.
QString groupedText(qint64 v);
// A number already written with a point ("0.92"), as the user reads it.
QString decimalComma(QString numberWithPoint);
