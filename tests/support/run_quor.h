// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Runs the command line as a user would, in the current folder, with its
// output and errors as text.

#include "app/command_line.h"

#include <QString>
#include <QStringList>
#include <QTextStream>

inline int runQuor(const QStringList& args, QString& out, QString& err)
{
    out.clear();
    err.clear();
    QTextStream o(&out), e(&err);
    return runCommandLine(args, o, e);
}
