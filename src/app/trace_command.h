// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// quor trace: the zone plot drawn without a display, exactly as the window
// draws it, saved as a PNG file.

#include <QStringList>
#include <QTextStream>

// Runs in the current folder; needs a QApplication (the offscreen platform
// will do). Exit codes as the other subcommands.
int runTrace(const QStringList& args, QTextStream& out, QTextStream& err);
