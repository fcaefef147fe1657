// SPDX-License-Identifier: GPL-3.0-or-later
#include "pattern_table.h"
#include "toolkit/language.h"

#include <cmath>

// Writes band patterns as CSV, either the full grid or one row for the peak. Bands keep the order
// given, and one without a possible result gets a single row from its status alone, its gains
// never read.
QString patternCsv(const std::vector<BandPattern>& patterns)
{
    QString t = QStringLiteral("bande,azimut,elevation,gain_dbi,nec\n");
    for (const BandPattern& b : patterns) {
        const PatternGrid& g = b.grid;
        if (!g.possible()) {
            // The empty fields keep five columns, with "impossible" under gain_dbi.
            t += QStringLiteral("%1,,,impossible,%2\n").arg(b.metres).arg(QLatin1String(necStatusKey(g.status)));
            continue;
        }
        const QLatin1String nec(necStatusKey(g.status));
        // The margin keeps rounding from adding a 360° row that repeats 0°: a step of 2 ends at
        // 358. The step must be above zero.
        for (int i = 0; i * g.stepDeg < 360 - 1e-9; ++i) {
            const double az = i * g.stepDeg;
            // th counts from the zenith, so going down makes the elevation rise: with a step of 2,
            // th 45 is 0° and th 0 is 90°.
            for (int th = g.thetaCount - 1; th >= 0; --th)
                t += QStringLiteral("%1,%2,%3,%4,%5\n")
                         .arg(b.metres)
                         .arg(az)
                         .arg(90 - th * g.stepDeg)
                         .arg(fixedText(g.atAzimuth(th, az), 2), nec);
        }
    }
    return t;
}

QString patternSummaryCsv(const std::vector<BandPattern>& patterns)
{
    QString t = QStringLiteral("bande,gain_max_dbi,azimut_max,elevation_max,nec\n");
    for (const BandPattern& b : patterns) {
        if (!b.grid.possible()) {
            t += QStringLiteral("%1,impossible,,,%2\n").arg(b.metres).arg(QLatin1String(necStatusKey(b.grid.status)));
            continue;
        }
        const PatternPeak peak = patternPeak(b.grid);
        t += QStringLiteral("%1,%2,%3,%4,%5\n")
                 .arg(b.metres)
                 .arg(fixedText(peak.gainDbi, 2))
                 .arg(peak.azimuthDeg)
                 .arg(peak.elevationDeg)
                 .arg(QLatin1String(necStatusKey(b.grid.status)));
    }
    return t;
}
