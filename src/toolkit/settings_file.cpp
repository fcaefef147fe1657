// SPDX-License-Identifier: GPL-3.0-or-later
#include "settings_file.h"
#include "toolkit/errors.h"
#include "toolkit/language.h"

#include <QDateTime>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <algorithm>

namespace {

// A notice names this many entries at most.
constexpr int MaxListed = 5;

} // namespace

QString printableExcerpt(const QString& text, int max)
{
    // A run of unprintable characters (bytes that are no text decode to
    // U+FFFD) is one mark, not a line of them.
    QString t;
    for (QChar c : text.left(max)) {
        const bool printable = c.isPrint() && c != QChar(0xFFFD);
        if (printable)
            t += c;
        else if (!t.endsWith(QChar(0xFFFD)))
            t += QChar(0xFFFD);
    }
    // The mark comes on top of max: "abcdef" with a max of 3 gives "abc…".
    if (text.size() > max)
        t += QChar(0x2026);
    return t;
}

QString excerptList(const QStringList& names)
{
    // The first few readable entries quoted, the others only counted.
    QStringList shown;
    int readable = 0, unreadable = 0;
    for (const QString& n : names) {
        // A line mostly of bytes that are no text (decoded as U+FFFD) is counted, not quoted.
        const auto marks
            = std::count_if(n.begin(), n.end(), [](QChar c) { return !c.isPrint() || c == QChar(0xFFFD); });
        // Quoted if it has a letter or digit and at most a quarter of marks: 2 in 8 characters
        // pass (8 <= 8), 3 do not (12 > 8).
        const bool text
            = std::any_of(n.begin(), n.end(), [](QChar c) { return c.isLetterOrNumber(); }) && marks * 4 <= n.size();
        if (!text) {
            ++unreadable;
            continue;
        }
        // Counts beyond the limit too, so the test after the loop knows that entries were left
        // out.
        if (readable++ < MaxListed)
            shown << printableExcerpt(n);
    }
    if (readable > MaxListed)
        shown << QStringLiteral("…");
    if (unreadable > 0)
        shown << Quor::tr("%1 ligne(s) illisible(s)").arg(unreadable);
    return shown.join(QStringLiteral(", "));
}

// Gives the pairs in file order and keeps a repeated key as separate pairs, leaving the choice to
// the caller. Refused lines are appended to bad, which is not cleared first.
std::vector<std::pair<QString, QString>> settingsLines(const QByteArray& text, QStringList& bad)
{
    std::vector<std::pair<QString, QString>> lines;
    for (const QString& raw : QString::fromUtf8(text).split(QLatin1Char('\n'))) {
        // Trimming also removes the carriage return of Windows line ends.
        const QString line = raw.trimmed();
        if (line.isEmpty() || line.startsWith(QLatin1Char('#')))
            continue;
        const qsizetype eq = line.indexOf(QLatin1Char('='));
        // Refuses a line with no "=" (-1) or with nothing before it (0). Only the first "="
        // separates: "a = b=c" gives "a" and "b=c".
        if (eq <= 0)
            bad << printableExcerpt(line);
        else
            lines.emplace_back(line.left(eq).trimmed(), line.mid(eq + 1).trimmed());
    }
    return lines;
}

// Fills error only for Unreadable and bytes only for Read; the other results leave both untouched.
SettingsFileRead readSettingsFile(const QString& path, QByteArray& bytes, QString& error)
{
    QFile f(path);
    if (!f.exists())
        return SettingsFileRead::Missing;
    if (!f.open(QIODevice::ReadOnly)) {
        error = f.errorString();
        return SettingsFileRead::Unreadable;
    }
    if (f.size() > MaxSettingsFileBytes)
        return SettingsFileRead::TooLong;
    // The limit is repeated here so that a file growing after the size test cannot exceed it.
    bytes = f.read(MaxSettingsFileBytes);
    return SettingsFileRead::Read;
}

// The throwing form of writeSettingsFile; failed is a message template that receives the path,
// then the reason.
void saveSettingsFile(const QString& path, const QByteArray& bytes, const QString& failed)
{
    QString error;
    if (!writeSettingsFile(path, bytes, error))
        throw QuorError(failed.arg(path, error));
}

SettingsFileStamp settingsFileStamp(const QString& path)
{
    const QFileInfo f(path);
    if (!f.exists())
        return {};
    return { true, f.size(), f.lastModified().toMSecsSinceEpoch(), f.metadataChangeTime().toMSecsSinceEpoch() };
}

bool writeSettingsFile(const QString& path, const QByteArray& bytes, QString& error)
{
    QSaveFile f(path);
    // commit() is reached only once all bytes are accepted; otherwise the file already at path
    // keeps its content.
    if (f.open(QIODevice::WriteOnly) && f.write(bytes) == bytes.size() && f.commit())
        return true;
    error = f.errorString();
    return false;
}
