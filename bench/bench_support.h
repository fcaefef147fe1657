// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Shared by the benchmarks: message boxes that say nothing.

#include "toolkit/message_boxes.h"

struct SilentBoxes : MessageBoxes {
    void warning(const QString&, const QString&) override {}
    void error(const QString&) override {}
    void message(const QString&) override {}
    Answer question(const QString&) override { return Answer::Cancel; }
};
