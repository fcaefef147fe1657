// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The report of an NEC-2 deck written out by hand in a test, run through
// nec2c directly (never through the program's own deck writer or engine).

#include <QByteArray>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <cmath>
#include <gtest/gtest.h>

inline QByteArray handDeckReport(const char* deck)
{
    QTemporaryDir dir;
    QFile in(dir.filePath(QStringLiteral("hand.nec")));
    EXPECT_TRUE(in.open(QIODevice::WriteOnly));
    in.write(deck);
    in.close();
    QProcess p;
    p.start(QStringLiteral("nec2c"),
        { QStringLiteral("-i"), in.fileName(), QStringLiteral("-o"), dir.filePath(QStringLiteral("hand.out")) });
    EXPECT_TRUE(p.waitForFinished(120000));
    QFile out(dir.filePath(QStringLiteral("hand.out")));
    EXPECT_TRUE(out.open(QIODevice::ReadOnly));
    return out.readAll();
}

// What the engine reports fed ("INPUT POWER = …" of its power budget), W;
// NaN when the report has none.
inline double inputPowerOf(const QByteArray& report)
{
    const qsizetype at = report.indexOf("INPUT POWER");
    if (at < 0)
        return NAN;
    bool ok = false;
    const double w = report.mid(report.indexOf('=', at) + 1, 20).simplified().split(' ').first().toDouble(&ok);
    return ok ? w : NAN;
}
