// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Runs the command line as a user would, in the current folder, with its
// output and errors as text; or in a fresh empty folder (the delivered band
// files), with its CSV rows by column.

#include "app/command_line.h"
#include "csv_rows.h"

#include <QDir>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <QTextStream>
#include <map>
#include <vector>

inline int runQuor(const QStringList& args, QString& out, QString& err)
{
    out.clear();
    err.clear();
    QTextStream o(&out), e(&err);
    return runCommandLine(args, o, e);
}

struct QuorRun {
    int code = 0;
    QString out, err;
    std::vector<std::map<QString, QString>> rows; // the CSV printed, by column
    bool folderEmpty = true; // nothing was written there
};

inline QuorRun runQuorInEmptyFolder(const QStringList& args)
{
    QTemporaryDir dir;
    const QString here = QDir::currentPath();
    QDir::setCurrent(dir.path());
    QuorRun r;
    r.code = runQuor(args, r.out, r.err);
    r.folderEmpty = QDir(dir.path()).entryList(QDir::NoDotAndDotDot | QDir::AllEntries).isEmpty();
    QDir::setCurrent(here);
    r.rows = csvRows(r.out);
    return r;
}
