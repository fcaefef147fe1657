// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Shared by the benchmarks: message boxes that say nothing, and a working
// folder holding the delivered band file.

#include "bands/delivered_bands.h"
#include "toolkit/message_boxes.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

struct SilentBoxes : MessageBoxes {
    void warning(const QString&, const QString&) override {}
    void error(const QString&) override {}
    void message(const QString&) override {}
    Answer question(const QString&) override { return Answer::Cancel; }
};

// A temporary working folder with the delivered band file, the current one
// while it lives.
struct BandFileFolder {
    QTemporaryDir dir;
    QString old = QDir::currentPath();
    BandFileFolder()
    {
        QDir::setCurrent(dir.path());
        QFile f(QStringLiteral("Quor.ini"));
        f.open(QIODevice::WriteOnly);
        f.write(deliveredBandFile());
    }
    ~BandFileFolder() { QDir::setCurrent(old); }
    BandFileFolder(const BandFileFolder&) = delete;
    BandFileFolder& operator=(const BandFileFolder&) = delete;
};
