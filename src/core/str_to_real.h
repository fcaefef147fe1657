// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QString>

// Decimal text to number, independent of the desktop's locale: a full stop or a
// comma as decimal separator, surrounding blanks allowed, an optional sign and
// exponent. An empty text, a text that is not a number, or one whose value is
// not finite gives 0.
double StrToReal(const QString& text);
