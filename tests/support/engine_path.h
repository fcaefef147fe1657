// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// PATH without the engine, or with one that never answers, for as long as it lives.

#include "nec/engine.h"

#include <QByteArray>
#include <QFile>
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

// An nec2c on PATH that never answers.
struct HangingEngineOnPath {
    QTemporaryDir dir;
    QByteArray old = qgetenv("PATH");
    HangingEngineOnPath()
    {
        QFile f(dir.filePath(QStringLiteral("nec2c")));
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("#!/bin/sh\nexec sleep 60\n");
        f.close();
        f.setPermissions(f.permissions() | QFileDevice::ExeOwner);
        qputenv("PATH", dir.path().toLocal8Bit() + ":" + old);
        clearEngineCache();
    }
    ~HangingEngineOnPath()
    {
        qputenv("PATH", old);
        clearEngineCache();
    }
};
