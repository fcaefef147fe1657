// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Numbers as the user reads and types them, beyond language.h's: differences,
// frequencies, and what a field's text means.

#include <QString>

// A difference as the user reads it: "+1,2", "−0,4" with a true minus sign,
// and "0,0" with none when it rounds to nothing.
QString signedText(double v, int decimals);

// A frequency in kHz as the user reads it: "14150", or "28566,7" between a
// band's edges (files keep every digit).
QString frequencyText(double kHz);

// A number as the user types it in a field: a decimal point or comma, a sign,
// an exponent, and thousands apart as the reader's language writes them
// ("1,000" and "1,000.5" in English, "1 000" and "1.000,5" in French), read as
// meant. "1.000" in French, where the point is also a decimal one, reads two
// ways and is refused as Ambiguous, unless it can only be thousands
// ("1.000.000").
enum class TypedNumber { Read, NotANumber, Ambiguous };
TypedNumber readTypedNumber(const QString& text, double& out);
// Why a field's text was refused, naming the field: "Le champ « puissance » n'est
// pas un nombre." or, for Ambiguous, its two readings.
QString typedNumberError(const QString& fieldName, const QString& text);
