#pragma once
// Checked arithmetic and text-to-integer conversion.
// Every failure throws a QuorError whose text is shown to the user as it stands,
// so nothing ever wraps around or turns into inf/NaN silently.

#include <QString>
#include <QtGlobal>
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

// Nearest integer, an exact half going to the even neighbour. Throws on a
// non-finite value or one outside the 32-bit signed range.
qint32 rnd(double v);
// The same, for the 64-bit displayed lengths of the pointer tracking.
qint64 rnd64(double v);
// Drops the fraction (toward zero), with the same checks as rnd.
qint32 trunc32(double v);

qint32 checkedAdd(qint32 a, qint32 b);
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
