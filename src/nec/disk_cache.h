// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// NEC-2's results kept on disk across runs, in the user's cache folder
// (QStandardPaths::CacheLocation, under XDG_CACHE_HOME on Linux): one small
// file per frequency, named by a hash of the engine's identity (its path,
// size and date: an upgrade starts afresh) and of the deck that computed it.
// Each file is written whole under a new name and renamed (two processes
// writing at once leave one whole file) and carries a checksum of its
// contents: a damaged file is removed, said once, and computed again. The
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

// The result computed for key (the engine's identity and the deck), if kept and whole.
std::optional<FeedPoint> cachedFeed(const QString& key);
std::optional<PatternGrid> cachedPattern(const QString& key);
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
