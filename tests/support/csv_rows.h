// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The rows of a CSV with a header, by column name; a quoted cell keeps its
// commas (the reasons of the tuner's and the budget's CSV).

#include <QString>
#include <QStringList>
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
