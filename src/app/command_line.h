// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The subcommands that run without a window: quor impedances, and what quor
// --help and quor --version say.

#include <QStringList>
#include <QTextStream>
#include <initializer_list>

class QCommandLineParser;

// Exit codes of the subcommands.
constexpr int ExitOk = 0, ExitBadInput = 2, ExitEngineFailed = 3;

// Whether the arguments (without the program name) ask for a subcommand or
// for --help or --version rather than the window.
bool isCommandLine(const QStringList& args);

// One option of a subcommand: its name, the name of its value, and its help,
// marked with QT_TRANSLATE_NOOP("Quor", …) and translated when added.
struct CommandOption {
    const char* name;
    const char* value;
    const char* help;
};
void addCommandOptions(QCommandLineParser& p, std::initializer_list<CommandOption> options);
// Whether p was given the option name by addCommandOptions; forgetOptions
// drops what was kept of p (called once it has parsed).
bool knowsOption(const QCommandLineParser& p, const QString& name);
bool optionTakesValue(const QCommandLineParser& p, const QString& name);
void forgetOptions(const QCommandLineParser& p);

// Runs it in the current folder; what it prints goes to out, messages to err.
int runCommandLine(const QStringList& args, QTextStream& out, QTextStream& err);
