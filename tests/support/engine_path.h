// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// PATH without the engine, for as long as it lives.

#include "nec/engine.h"

#include <QByteArray>
#include <QtGlobal>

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
