// SPDX-License-Identifier: GPL-3.0-or-later
#include "patterns.h"

#include <QList>
#include <algorithm>
#include <cmath>

namespace {

bool number(const QByteArray& field, double& out)
{
    bool ok = false;
    out = field.toDouble(&ok);
    return ok && std::isfinite(out);
}

// An azimuth folded into 0..90 by the pattern's two mirror planes.
double folded(double azimuthDeg)
{
    double a = std::fmod(azimuthDeg, 360.0);
    if (a < 0)
        a += 360;
    if (a > 180)
        a = 360 - a;
    if (a > 90)
        a = 180 - a;
    return a;
}

// The gain at a grid point relative to (t, p) in dB, from the printed field
// strengths (four digits) where both have them; NaN where there is no field.
// Points past the grid's edges are mirrored: the pattern is symmetric about
// the zenith, and a quadrant's about the wire's axis and its normal.
double relativeDb(const PatternGrid& g, int t, int p, int tn, int pn)
{
    if (tn < 0)
        tn = -tn;
    if (g.fullCircle) {
        pn = (pn % g.phiCount + g.phiCount) % g.phiCount;
    } else {
        if (pn < 0)
            pn = -pn;
        if (pn >= g.phiCount)
            pn = 2 * (g.phiCount - 1) - pn;
    }
    if (tn >= g.thetaCount)
        return NAN;
    const size_t k = size_t(t * g.phiCount + p), kn = size_t(tn * g.phiCount + pn);
    if (!(g.gain[kn] > NoGain))
        return NAN;
    if (g.power[k] > 0 && g.power[kn] > 0)
        return 10 * std::log10(g.power[kn] / g.power[k]);
    return g.gain[kn] - g.gain[k];
}

// How much higher than the grid's best point the lobe's top lies: a parabola
// through the point and its two neighbours along theta, and along phi. With a
// 2-degree grid, the top so found is within 0.01 dB of a 0.5-degree grid's.
double peakRise(const PatternGrid& g, int t, int p)
{
    double rise = 0;
    for (const auto& [dt, dp] : { std::pair { 1, 0 }, std::pair { 0, 1 } }) {
        const double minus = relativeDb(g, t, p, t - dt, p - dp), plus = relativeDb(g, t, p, t + dt, p + dp);
        const double curvature = minus + plus; // the centre is 0 dB
        if (!std::isfinite(curvature) || curvature >= 0)
            continue; // at an edge of the field or not a top along this axis
        const double offset = std::clamp(0.5 * (minus - plus) / curvature, -0.5, 0.5);
        rise += -0.25 * (minus - plus) * offset;
    }
    return std::max(0.0, rise);
}

} // namespace

double PatternGrid::atAzimuth(int theta, double azimuthDeg) const
{
    if (fullCircle) {
        const int p = int(std::lround(azimuthDeg / stepDeg));
        return at(theta, (p % phiCount + phiCount) % phiCount);
    }
    const int p = int(std::lround(folded(azimuthDeg) / stepDeg));
    return at(theta, std::clamp(p, 0, phiCount - 1));
}

PatternPeak patternPeak(const PatternGrid& g)
{
    // Zenith angles from the horizon outwards, so that of equal gains the one
    // nearest the horizon wins (in free space the whole broadside plane ties).
    const int horizon = int(std::lround(90 / g.stepDeg));
    std::vector<int> order { horizon };
    for (int d = 1; d < g.thetaCount; ++d)
        for (int t : { horizon - d, horizon + d })
            if (t >= 0 && t < g.thetaCount)
                order.push_back(t);
    PatternPeak peak;
    double bestPower = 0;
    for (int t : order) {
        for (int p = 0; p < g.phiCount; ++p) {
            const size_t k = size_t(t * g.phiCount + p);
            // Powers within the print's precision tie; the earlier in the order wins.
            if (g.gain[k] > NoGain && (peak.gainDbi == NoGain || g.power[k] > bestPower * (1 + 5e-5))) {
                bestPower = g.power[k];
                peak.gainDbi = g.gain[k];
                peak.theta = t;
                peak.phi = p;
            }
        }
    }
    peak.azimuthDeg = peak.phi * g.stepDeg;
    peak.elevationDeg = 90 - peak.theta * g.stepDeg;
    if (peak.gainDbi > NoGain)
        peak.gainDbi += peakRise(g, peak.theta, peak.phi);
    return peak;
}

std::vector<double> azimuthCut(const PatternGrid& g, int theta)
{
    std::vector<double> cut;
    for (int i = 0; i * g.stepDeg < 360 - 1e-9; ++i)
        cut.push_back(g.atAzimuth(theta, i * g.stepDeg));
    return cut;
}

std::vector<double> elevationCut(const PatternGrid& g, double azimuthDeg)
{
    std::vector<double> cut;
    const int quarter = int(std::lround(90 / g.stepDeg));
    const int points = g.freeSpace ? 4 * quarter : 2 * quarter + 1;
    for (int i = 0; i < points; ++i) {
        // Elevation e = i * step: up from the horizon at the azimuth to the
        // zenith, down to the horizon opposite, then (in free space) below.
        int e = i;
        double az = azimuthDeg;
        if (e > quarter && e <= 3 * quarter) {
            e = 2 * quarter - e;
            az += 180;
        } else if (e > 3 * quarter) {
            e -= 4 * quarter;
        }
        cut.push_back(g.atAzimuth(quarter - e, az));
    }
    return cut;
}

double radiatedShare(const PatternGrid& g)
{
    // Over a ground the grid spans the upper half-space, 2 pi of the 4 pi.
    return g.averageGain * (g.freeSpace ? 1.0 : 0.5);
}

std::vector<PatternGrid> parsePatterns(const QByteArray& report, double stepDeg, bool freeSpace, bool fullCircle)
{
    std::vector<PatternGrid> grids;
    const QList<QByteArray> lines = report.split('\n');
    double freq = 0;
    const int quarter = int(std::lround(90 / stepDeg));
    for (qsizetype i = 0; i < lines.size(); ++i) {
        const QByteArray line = lines[i].trimmed();
        if (line.startsWith("FREQUENCY :")) {
            const QList<QByteArray> f = line.mid(11).simplified().split(' ');
            if (f.isEmpty() || !number(f[0], freq))
                freq = 0;
            continue;
        }
        if (!line.contains("RADIATION PATTERNS"))
            continue;
        PatternGrid g;
        g.freqMHz = freq;
        g.stepDeg = stepDeg;
        g.freeSpace = freeSpace;
        g.thetaCount = (freeSpace ? 2 : 1) * quarter + 1;
        g.fullCircle = fullCircle;
        g.phiCount = fullCircle ? 4 * quarter : quarter + 1;
        g.gain.assign(size_t(g.thetaCount * g.phiCount), NoGain);
        g.power.assign(g.gain.size(), 0);
        std::vector<bool> seen(g.gain.size(), false);
        size_t filled = 0;
        qsizetype j = i + 1;
        for (; j < lines.size(); ++j) {
            const QList<QByteArray> f = lines[j].simplified().split(' ');
            double theta = 0, phi = 0, total = 0;
            if (f.size() < 5 || !number(f[0], theta) || !number(f[1], phi) || !number(f[4], total)) {
                if (filled > 0)
                    break; // the end of the block
                continue; // its headings
            }
            const int t = int(std::lround(theta / stepDeg)), p = int(std::lround(phi / stepDeg));
            if (t < 0 || t >= g.thetaCount || p < 0 || p >= g.phiCount)
                continue;
            const size_t k = size_t(t * g.phiCount + p);
            g.gain[k] = total;
            // The last four fields: |E_theta|, its phase, |E_phi|, its phase.
            double et = 0, ep = 0;
            if (f.size() >= 9 && number(f[f.size() - 4], et) && number(f[f.size() - 2], ep))
                g.power[k] = et * et + ep * ep;
            filled += !seen[k];
            seen[k] = true;
        }
        if (filled != g.gain.size())
            break;
        // "AVERAGE POWER GAIN: 1.1484E+00 - SOLID ANGLE ..." follows the table.
        for (qsizetype k = j; k < lines.size(); ++k) {
            const QByteArray after = lines[k].trimmed();
            if (after.startsWith("FREQUENCY :") || after.contains("RADIATION PATTERNS"))
                break;
            if (after.startsWith("AVERAGE POWER GAIN:")) {
                const QList<QByteArray> f = after.mid(19).simplified().split(' ');
                double average = 0;
                if (!f.isEmpty() && number(f[0], average))
                    g.averageGain = average;
                j = k + 1;
                break;
            }
        }
        grids.push_back(std::move(g));
        i = j - 1;
    }
    return grids;
}
