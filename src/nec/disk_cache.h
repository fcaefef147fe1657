// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// NEC-2's results kept on disk across runs, in quor/nec2 under the user's
// cache folder (QStandardPaths::GenericCacheLocation: ~/.cache, or
// XDG_CACHE_HOME, on Linux), for the window and the command line: one small
// file per frequency, named by a hash of the engine's identity (its path,
// size and date: an upgrade starts afresh) and of the deck that computed it.
// Each file is written whole under a new name and renamed (two processes
// writing at once leave one whole file) and carries a checksum of its
// contents and the hash of its key: a damaged file, or one that holds another
// question's result, is removed, said once, and computed again. The
// folder is kept under MaxDiskCacheBytes, the oldest files dropped first.

#include "nec/nec_report.h"
#include "nec/patterns.h"

#include <QString>
#include <QStringList>
#include <optional>

constexpr qint64 MaxDiskCacheBytes = 64LL * 1024 * 1024;

// The folder, made when first written.
QString diskCacheFolder();

// What identifies the engine's results: its path, size and modification time.
QString engineIdentity(const QString& programPath);

// The result computed for key (the engine's identity and the deck) at
// freqMHz, if kept, whole and named as asked: an entry whose first line names
// another key, or whose result names another frequency, is removed, said, and
// computed again.
std::optional<FeedPoint> cachedFeed(const QString& key, double freqMHz);
std::optional<PatternGrid> cachedPattern(const QString& key, double freqMHz);
// Any other result, as a text its owner writes and reads (the station's
// port matrices, commonmode/): the body kept at key, whole and named as
// asked, or nothing. An owner that cannot read the body drops it with
// dropCachedEntry.
std::optional<QByteArray> cachedText(const QString& key);
void keepText(const QString& key, const QByteArray& body);
// Removes the entry at key and says so, as for a damaged one (the engine's
// checks refuse what it holds).
void dropCachedEntry(const QString& key);
// Keeps a result; a folder that cannot be written is said once, never an error.
void keepFeed(const QString& key, const FeedPoint& p);
void keepPattern(const QString& key, const PatternGrid& g);

// What went wrong with the cache since the last call (damaged entries,
// a folder that cannot be written), to be said to the user.
QStringList takeDiskCacheNotices();

// Drops the oldest results until the folder holds three quarters of
// maxBytes, when it holds more than maxBytes (done now and then by keepFeed
// and keepPattern).
void trimDiskCache(qint64 maxBytes = MaxDiskCacheBytes);

// Removes every kept result (for tests and benchmarks).
void clearDiskCache();
