// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The default doublet alone, written card by card in a test: 2 x 20.6 m of
// 2 mm copper at 10 m over average ground (εr 13, σ 0.005 S/m, Sommerfeld),
// one straight wire fed at its centre; and its feed impedance read from the
// engine's report here, not by the program's reader.

#include "hand_deck.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <complex>

// segments is odd: the source sits on the middle one.
inline QByteArray defaultDoubletDeck(double mhz, int segments)
{
    EXPECT_EQ(segments % 2, 1) << "the source on the middle segment";
    return QStringLiteral("CM default doublet alone, written in the test\nCE\n"
                          "GW 1 %1 -20.6 0 10 20.6 0 10 0.001\nGE 1\nGN 2 0 0 0 13 0.005\n"
                          "LD 5 1 0 0 5.8E7\nEX 0 1 %2 0 1 0\nFR 0 1 0 0 %3 0\nXQ\nEN\n")
        .arg(segments)
        .arg(segments / 2 + 1)
        .arg(mhz, 0, 'g', 12)
        .toLatin1();
}

// The impedance of the first line of the report's "ANTENNA INPUT
// PARAMETERS": tag, segment, voltage (2), current (2), impedance (2).
inline std::complex<double> handFeedImpedance(const QByteArray& report)
{
    const qsizetype at = report.indexOf("ANTENNA INPUT PARAMETERS");
    if (at >= 0) {
        const QList<QByteArray> lines = report.mid(at).split('\n');
        for (qsizetype i = 1; i < lines.size() && i < 8; ++i) {
            const QList<QByteArray> f = lines[i].simplified().split(' ');
            bool okTag = false, okR = false, okX = false;
            if (f.size() < 8)
                continue;
            f[0].toInt(&okTag);
            const double r = f[6].toDouble(&okR), x = f[7].toDouble(&okX);
            if (okTag && okR && okX)
                return { r, x };
        }
    }
    ADD_FAILURE() << "no feed impedance in the report";
    return NAN;
}

// The default doublet's feed impedance from nec2c, ohms.
inline std::complex<double> defaultDoubletFeed(double mhz, int segments)
{
    return handFeedImpedance(handDeckReport(defaultDoubletDeck(mhz, segments).constData()));
}
