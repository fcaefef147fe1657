// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What the measurement tests measure: a dipole computed by nec2c from a deck
// written out here, and a line alone swept open and shorted at its far end,
// by the textbook formula.

#include "hand_deck.h"
#include "nec/nec_report.h"
#include "nec/touchstone.h"
#include "textbook_line.h"

#include <QByteArray>
#include <vector>

// A 2 x 5.1 m dipole of 2 mm copper in free space, in 99 segments, fed in
// the middle: nec2c's feed impedances at count frequencies from startMHz by
// stepMHz.
inline std::vector<FeedPoint> handDipole(int count, double startMHz, double stepMHz)
{
    const QByteArray deck = "CM hand\nCE\nGW 1 99 -5.1 0 0 5.1 0 0 0.001\nGE 0\nLD 5 1 0 0 5.8E7\n"
                            "EX 0 1 50 0 1 0\nFR 0 "
        + QByteArray::number(count) + " 0 0 " + QByteArray::number(startMHz) + ' ' + QByteArray::number(stepMHz)
        + "\nXQ\nEN\n";
    return parseNecReport(handDeckReport(deck.constData())).points;
}

// A line alone, 15 m of 600 ohms at 0.88 with 0.8 dB per 100 m at 10 MHz,
// swept from 1 to 30 MHz by 0.5 MHz, open and shorted at its far end.
struct LineSweeps {
    Sweep open, shorted;
};
inline LineSweeps openAndShortedLine()
{
    LineSweeps s;
    for (double mhz = 1; mhz <= 30.0001; mhz += 0.5) {
        s.open.points.push_back({ mhz * 1e6, textbookInput({ 1e12, 0 }, 600, 0.88, 15, 0.8, mhz * 1e6) });
        s.shorted.points.push_back({ mhz * 1e6, textbookInput({ 0, 0 }, 600, 0.88, 15, 0.8, mhz * 1e6) });
    }
    return s;
}
