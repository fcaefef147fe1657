// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What the small "key=value" settings files share: how much of one is read,
// and how a notice quotes what it could not read.

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <utility>
#include <vector>

// A settings file is a few lines; a longer one is not ours and is not read.
constexpr qint64 MaxSettingsFileBytes = 64 * 1024;

// At most max characters of text, each run of unprintable ones shown as one
// U+FFFD: what a notice quotes of a damaged file.
QString printableExcerpt(const QString& text, int max = 20);

// The names of the unreadable entries for a notice: the first few readable
// ones, then "…", and how many lines held nothing readable at all.
QString excerptList(const QStringList& names);

// The "key=value" lines of a settings file's text, trimmed, blank lines and
// "#" comments left out; a line without a key goes to bad, quoted as
// printableExcerpt quotes it.
std::vector<std::pair<QString, QString>> settingsLines(const QByteArray& text, QStringList& bad);

// How a settings file was read: none there (the defaults, nothing to say),
// not readable or too long (error says why), or read into bytes.
enum class SettingsFileRead { Missing, Unreadable, TooLong, Read };
SettingsFileRead readSettingsFile(const QString& path, QByteArray& bytes, QString& error);
// What a settings file is on disk now, to tell whether it changed since it
// was read without reading it again: there or not, its size and its last
// change (a save replaces the file, which changes them).
struct SettingsFileStamp {
    bool exists = false;
    qint64 size = -1, modifiedMs = 0, changedMs = 0;
    bool operator==(const SettingsFileStamp&) const = default;
};
SettingsFileStamp settingsFileStamp(const QString& path);

// Replaces the file atomically, whole or not at all; false with the reason
// when it cannot.
bool writeSettingsFile(const QString& path, const QByteArray& bytes, QString& error);

// The settings of the file at path as read(bytes, notice) reads them, or the
// defaults: quietly when there is no file; with unreadable (%1 the path, %2
// why) or tooLong (%1 the path) in notice when it cannot be read whole.
template <class Settings, class Read>
Settings loadSettingsFile(
    const QString& path, QString& notice, const QString& unreadable, const QString& tooLong, Read&& read)
{
    QByteArray bytes;
    QString error;
    switch (readSettingsFile(path, bytes, error)) {
    case SettingsFileRead::Missing:
        return Settings {};
    case SettingsFileRead::Unreadable:
        notice = unreadable.arg(path, error);
        return Settings {};
    case SettingsFileRead::TooLong:
        notice = tooLong.arg(path);
        return Settings {};
    case SettingsFileRead::Read:
        break;
    }
    return read(bytes, notice);
}

// Writes bytes to path whole or not at all; throws a QuorError of failed
// (%1 the path, %2 why) when it cannot.
void saveSettingsFile(const QString& path, const QByteArray& bytes, const QString& failed);
