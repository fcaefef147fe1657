// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What the small "key=value" settings files share: how much of one is read,
// and how a notice quotes what it could not read.

#include <QString>
#include <QStringList>

// A settings file is a few lines; a longer one is not ours and is not read.
constexpr qint64 MaxSettingsFileBytes = 64 * 1024;

// At most max characters of text, each run of unprintable ones shown as one
// U+FFFD: what a notice quotes of a damaged file.
QString printableExcerpt(const QString& text, int max = 20);

// The names of the unreadable entries for a notice: the first few readable
// ones, then "…", and how many lines held nothing readable at all.
QString excerptList(const QStringList& names);
