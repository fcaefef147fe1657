// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A whole station written card by card in a test, independent of the
// program's own deck writer: the default doublet (2 x 20.6 m of 2 mm copper
// at 10 m over average ground), its 450-ohm line of 1.6 mm wires going
// straight down to 1.5 m and then level along an azimuth, the tuner's output
// on a bridge across the line's ends (two halves of two segments, each gap on
// the segment at the middle), the earth lead from the bridge's middle (first
// level along the line, then down to 5 cm) with the choke as an LD 4 card
// 1.5 cm from the case and 20 ohms at its foot, and four radials of 2 m.

#include "hand_deck.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <cmath>
#include <complex>
#include <numbers>

struct HandStation {
    double mhz = 3.65;
    double azimuthDeg = 60;
    double lineM = 18;
    std::complex<double> choke = 0;
    bool balanced = true; // else the conductor from branch 1 driven, the other on the case
};

// The currents in the bridge's two gaps (amps per volt peak), each flowing
// from its wire's end towards the bridge's middle.
struct HandStationCurrents {
    std::complex<double> gap[2]; // the half on the wire from branch 1, from branch 2
    std::complex<double> earth; // through the 20 ohms at the earth lead's foot
    double inputPowerW = 0; // what the engine reports fed, at 1 V peak across the output
    double shareDb() const { return 20 * std::log10(std::abs(gap[0] + gap[1]) / std::abs((gap[0] - gap[1]) / 2.0)); }
};

namespace handstation {

struct P {
    double x, y, z;
};
inline P at(P a, P d, double t) { return { a.x + d.x * t, a.y + d.y * t, a.z + d.z * t }; }

struct Cards {
    QString text;
    int tag = 0;
    // A straight wire from a to b of n equal segments; returns its tag.
    int wire(P a, P b, int n, double r)
    {
        ++tag;
        text += QStringLiteral("GW %1 %2 %3 %4 %5 %6 %7 %8 %9\n")
                    .arg(tag)
                    .arg(n)
                    .arg(a.x, 0, 'g', 12)
                    .arg(a.y, 0, 'g', 12)
                    .arg(a.z, 0, 'g', 12)
                    .arg(b.x, 0, 'g', 12)
                    .arg(b.y, 0, 'g', 12)
                    .arg(b.z, 0, 'g', 12)
                    .arg(r, 0, 'g', 12);
        return tag;
    }
};

// The segment currents of one tag's segment (1-based within the card), read
// from the report's table of currents: its columns are segment, tag, x, y,
// z, length, real, imaginary.
inline std::complex<double> currentOf(const QByteArray& report, int tag, int segmentInCard)
{
    const QList<QByteArray> lines = report.split('\n');
    int seen = 0;
    bool inTable = false;
    for (const QByteArray& line : lines) {
        if (line.contains("CURRENTS AND LOCATION"))
            inTable = true;
        if (!inTable)
            continue;
        const QList<QByteArray> f = line.simplified().split(' ');
        bool okSeg = false, okTag = false;
        if (f.size() < 10)
            continue;
        f[0].toInt(&okSeg);
        const int t = f[1].toInt(&okTag);
        if (!okSeg || !okTag || t != tag)
            continue;
        if (++seen == segmentInCard)
            return { f[6].toDouble(), f[7].toDouble() };
    }
    ADD_FAILURE() << "no current for tag " << tag << " segment " << segmentInCard;
    return 0;
}

} // namespace handstation

inline HandStationCurrents handStationCurrents(const HandStation& h)
{
    using namespace handstation;
    const double lambda = 299.792458 / h.mhz;
    const double cap = std::min(0.25, lambda / 80);
    auto count = [&](double len) { return std::max(1, int(std::ceil(len / cap))); };
    const double wireR = 0.001, lineR = 0.0008;
    const double spacing = 0.0016 * std::cosh(450.0 / 120); // 120 acosh(s / d) = 450
    const double az = h.azimuthDeg * std::numbers::pi / 180;
    const P along { -std::sin(az), -std::cos(az), 0 }; // seen from above, towards branch 1 at 90°
    const P across { std::cos(az), -std::sin(az), 0 };
    Cards c;
    // The line: the conductor on the +across side (towards +x here) carries
    // branch 2 (+x), the other branch 1.
    P top[2], end[2];
    const double descent = 8.5, level = h.lineM - descent;
    for (int w = 0; w < 2; ++w) {
        const double side = w == 0 ? -0.5 : 0.5; // w 0: branch 1's wire
        top[w] = at({ 0, 0, 10 }, across, side * spacing);
        const P foot = { top[w].x, top[w].y, 1.5 };
        const P fine = at(top[w], { 0, 0, -1 }, 0.2);
        c.wire(top[w], fine, 4, lineR);
        c.wire(fine, foot, count(descent - 0.2), lineR);
        const P nearEnd = at(foot, along, level - 0.2);
        end[w] = at(foot, along, level);
        c.wire(foot, nearEnd, count(level - 0.2), lineR);
        c.wire(nearEnd, end[w], 8, lineR);
    }
    // The doublet's legs from the line's tops: branch 1 to -x, branch 2 to +x.
    for (int w = 0; w < 2; ++w) {
        const P tip { w == 0 ? -20.6 : 20.6, 0, 10 };
        const P d { tip.x - top[w].x, tip.y - top[w].y, 0 };
        const double len = std::hypot(d.x, d.y);
        const P fine = at(top[w], d, 0.2 / len);
        c.wire(top[w], fine, 4, wireR);
        c.wire(fine, tip, count(len - 0.2), wireR);
    }
    // The bridge, its middle the case.
    const P middle = at(end[0], { end[1].x - end[0].x, end[1].y - end[0].y, 0 }, 0.5);
    int half[2];
    for (int w = 0; w < 2; ++w)
        half[w] = c.wire(end[w], middle, 2, lineR);
    // The earth lead: 3 m in all, level first, then down to 5 cm.
    const double drop = 1.5 - 0.05, run = 3 - drop;
    const P near = at(middle, along, 0.03), corner = at(middle, along, run);
    const int chokeTag = c.wire(middle, near, 3, lineR);
    c.wire(near, corner, std::max(8, count(run - 0.03)), lineR);
    const P foot { corner.x, corner.y, 0.05 };
    const int drops = std::max(8, count(drop));
    const int footTag = c.wire(corner, foot, drops, lineR);
    const P ways[4] = { along, across, { -along.x, -along.y, 0 }, { -across.x, -across.y, 0 } };
    for (const P& way : ways)
        c.wire(foot, at(foot, way, 2), 16, lineR);
    QString deck = QStringLiteral("CM station written in the test\nCE\n") + c.text;
    deck += QStringLiteral("GE 1\nGN 2 0 0 0 13 0.005\n");
    for (int t = 1; t <= c.tag; ++t)
        deck += QStringLiteral("LD 5 %1 0 0 5.8e7\n").arg(t);
    if (h.choke != 0.0)
        deck += QStringLiteral("LD 4 %1 2 2 %2 %3\n").arg(chokeTag).arg(h.choke.real()).arg(h.choke.imag());
    deck += QStringLiteral("LD 4 %1 %2 %2 20 0\n").arg(footTag).arg(drops);
    deck += QStringLiteral("FR 0 1 0 0 %1 0\n").arg(h.mhz, 0, 'g', 12);
    // Across the output from branch 1's wire to branch 2's: + on half 0
    // (towards the middle), - on half 1 (its way points back).
    if (h.balanced) {
        deck += QStringLiteral("EX 0 %1 2 0 0.5 0\n").arg(half[0]);
        deck += QStringLiteral("EX 0 %1 2 0 -0.5 0\n").arg(half[1]);
    } else {
        deck += QStringLiteral("EX 0 %1 2 0 1 0\n").arg(half[0]);
    }
    deck += QStringLiteral("XQ\nEN\n");
    const QByteArray report = handDeckReport(deck.toLatin1().constData());
    HandStationCurrents out;
    for (int w = 0; w < 2; ++w)
        out.gap[w] = currentOf(report, half[w], 2);
    out.earth = currentOf(report, footTag, drops);
    out.inputPowerW = inputPowerOf(report);
    return out;
}
