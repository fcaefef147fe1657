// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// PATH without the engine, or with one that never answers, for as long as it lives.

#include "nec/engine.h"

#include <QByteArray>
#include <QFile>
#include <QList>
#include <QTemporaryDir>
#include <QtGlobal>
#include <gtest/gtest.h>

struct NoEngineOnPath {
    QByteArray old = qgetenv("PATH");
    NoEngineOnPath()
    {
        qputenv("PATH", "/nonexistent");
        clearEngineCache();
    }
    ~NoEngineOnPath() { qputenv("PATH", old); }
    NoEngineOnPath(const NoEngineOnPath&) = delete;
    NoEngineOnPath& operator=(const NoEngineOnPath&) = delete;
};

// A stand-in engine: a shell script named name in dir, whose every run first
// adds its process id to dir's "started" (see startedEngines). Returns its path.
inline QString standInEngine(const QTemporaryDir& dir, const QByteArray& body, const QString& name = "fake-nec2c")
{
    const QString path = dir.filePath(name);
    QFile f(path);
    EXPECT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("#!/bin/sh\necho $$ >> '" + dir.filePath(QStringLiteral("started")).toLocal8Bit() + "'\n" + body);
    f.close();
    f.setPermissions(f.permissions() | QFileDevice::ExeOwner);
    return path;
}

// The process ids of the stand-in engines of dir started so far.
inline QList<qint64> startedEngines(const QTemporaryDir& dir)
{
    QFile f(dir.filePath(QStringLiteral("started")));
    QList<qint64> pids;
    if (f.open(QIODevice::ReadOnly))
        for (const QByteArray& line : f.readAll().split('\n'))
            if (!line.trimmed().isEmpty())
                pids << line.trimmed().toLongLong();
    return pids;
}

// Whether a process still runs: not when it is gone, nor when it has ended
// and waits to be reaped.
inline bool processRuns(qint64 pid)
{
    QFile stat(QStringLiteral("/proc/%1/stat").arg(pid));
    if (!stat.open(QIODevice::ReadOnly))
        return false;
    const QByteArray text = stat.readAll();
    const qsizetype close = text.lastIndexOf(')');
    return close >= 0 && text.mid(close + 2, 1) != "Z";
}

// An nec2c on PATH that never answers; startedEngines(dir) says which ran.
struct HangingEngineOnPath {
    QTemporaryDir dir;
    QByteArray old = qgetenv("PATH");
    HangingEngineOnPath()
    {
        standInEngine(dir, "exec sleep 60\n", QStringLiteral("nec2c"));
        qputenv("PATH", dir.path().toLocal8Bit() + ":" + old);
        clearEngineCache();
    }
    ~HangingEngineOnPath()
    {
        qputenv("PATH", old);
        clearEngineCache();
    }
};
