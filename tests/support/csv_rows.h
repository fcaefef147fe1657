// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The rows of a CSV with a header, by column name; a quoted cell keeps its
// commas (the reasons of the tuner's and the budget's CSV).

#include <QString>
#include <QStringList>
#include <cmath>
#include <gtest/gtest.h>
#include <map>
#include <vector>

inline std::vector<std::map<QString, QString>> csvRows(const QString& text)
{
    std::vector<std::map<QString, QString>> rows;
    const QStringList lines = text.trimmed().split(QLatin1Char('\n'));
    const QStringList header = lines.value(0).split(QLatin1Char(','));
    for (qsizetype i = 1; i < lines.size(); ++i) {
        QStringList cells { QString() };
        bool quoted = false;
        for (const QChar ch : lines[i]) {
            if (ch == QLatin1Char('"'))
                quoted = !quoted;
            else if (ch == QLatin1Char(',') && !quoted)
                cells << QString();
            else
                cells.back() += ch;
        }
        std::map<QString, QString> row;
        for (qsizetype c = 0; c < header.size(); ++c)
            row[header[c]] = cells.value(c);
        rows.push_back(row);
    }
    return rows;
}

// A number of a CSV row by column; a test failure when the column is missing,
// the cell empty or not a number (read as 0 otherwise).
inline double cell(const std::map<QString, QString>& row, const char* column)
{
    const auto it = row.find(QString::fromLatin1(column));
    if (it == row.end()) {
        ADD_FAILURE() << "no column " << column;
        return NAN;
    }
    bool ok = false;
    const double v = it->second.toDouble(&ok);
    EXPECT_TRUE(ok) << column << " = \"" << it->second.toStdString() << "\"";
    return ok ? v : NAN;
}

// A number as a window shows it ("−1 234,5", "12.3"), or a CSV cell by
// position; a test failure when the text is empty or not a number.
inline double shownNumber(const QString& text)
{
    QString t = text;
    t.replace(QLatin1Char(','), QLatin1Char('.')).replace(QChar(0x2212), QLatin1Char('-'));
    t.remove(QChar(0x202F)).remove(QChar(0x00A0)).remove(QLatin1Char(' '));
    bool ok = false;
    const double v = t.toDouble(&ok);
    EXPECT_TRUE(ok) << "not a number: \"" << text.toStdString() << "\"";
    return ok ? v : NAN;
}
