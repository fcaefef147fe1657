// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Running the engine's processes, for the engine's own files.

#include "nec/engine.h"

#include <QByteArray>
#include <QString>
#include <atomic>
#include <vector>

namespace enginedetail {

// The engine's program as options name it, looked up in PATH; empty when
// it cannot be found.
QString programPath(const EngineOptions& o);

// Runs one engine process per deck, all at once, and returns their reports.
// Throws an EngineError when the engine is missing, fails, is cancelled or
// makes no progress within the time-out.
std::vector<QByteArray> runDecks(
    const std::vector<QString>& decks, const EngineOptions& options, const std::atomic<bool>* cancel);

} // namespace enginedetail
