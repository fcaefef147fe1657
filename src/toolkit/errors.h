// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The program's exceptions. Their text is shown to the user as it stands, by
// the guard around every handler or by the command line.

#include <QString>
#include <stdexcept>

class QuorError : public std::runtime_error {
public:
    explicit QuorError(const QString& message)
        : std::runtime_error(message.toStdString()), text(message) {}
    QString text;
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
