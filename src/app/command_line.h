// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The subcommands that run without a window: quor impedances, and what quor
// --help and quor --version say.

#include <QStringList>
#include <QTextStream>

// Exit codes of the subcommands.
constexpr int ExitOk = 0, ExitBadInput = 2, ExitEngineFailed = 3;

// Whether the arguments (without the program name) ask for a subcommand or
// for --help or --version rather than the window.
bool isCommandLine(const QStringList& args);

// Runs it in the current folder; what it prints goes to out, messages to err.
int runCommandLine(const QStringList& args, QTextStream& out, QTextStream& err);
