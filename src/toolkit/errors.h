// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The program's exceptions. Their text is shown to the user as it stands, by
// the guard around every handler or by the command line.

#include <QString>
#include <QStringList>
#include <stdexcept>

class QuorError : public std::runtime_error {
public:
    explicit QuorError(const QString& message)
        : std::runtime_error(message.toStdString())
        , text(message)
    {
    }
    QString text;
};

// A value refused, with the settings keys of the fields to change (the
// command line's options, an underscore there a hyphen); the text names the
// fields as the windows label them.
class FieldError : public QuorError {
public:
    FieldError(const QString& message, const QStringList& fieldKeys)
        : QuorError(message)
        , keys(fieldKeys)
    {
    }
    QStringList keys;
};

// A text that is not an integer, or not one in range.
class ConversionError : public QuorError {
public:
    using QuorError::QuorError;
};

// Division by zero, a non-finite value, an integer overflow.
class ArithmeticError : public QuorError {
public:
    using QuorError::QuorError;
};
