// SPDX-License-Identifier: GPL-3.0-or-later
#include "path_gain.h"
#include "toolkit/language.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace {

// Reads antenna gain off a sampled pattern along the directions a path uses, and tabulates the
// result. pathBands() gets the geometry of each target, turns its bearing into a pattern azimuth
// and has rangeGain() and bestElevation() sample gainAt(), which blends two zenith rows from
// alongAzimuth(). NoGain marks a direction without field throughout and must be tested before any
// arithmetic in dB. pathCsv() writes the finished rows.
double wrapped(double deg)
{
    const double a = std::fmod(deg, 360.0);
    return a < 0 ? a + 360 : a;
}

// The gain at a zenith index and an azimuth between grid columns, in dB.
double alongAzimuth(const PatternGrid& g, int theta, double phiDeg)
{
    // On a quadrant grid 250 becomes 110, then 70.
    double a = wrapped(phiDeg);
    if (!g.fullCircle) {
        // The quadrant's mirror planes fold every azimuth into 0..90.
        if (a > 180)
            a = 360 - a;
        if (a > 90)
            a = 180 - a;
    }
    // The upper column can be 360 degrees on a full circle, or one step past 90 on a quadrant, and
    // atAzimuth() is asked for it even when f is 0.
    const double x = a / g.stepDeg;
    const int p0 = int(std::floor(x));
    const double f = x - p0;
    const double g0 = g.atAzimuth(theta, p0 * g.stepDeg), g1 = g.atAzimuth(theta, (p0 + 1) * g.stepDeg);
    if (!(g0 > NoGain) || !(g1 > NoGain))
        return NoGain;
    return g0 + f * (g1 - g0);
}

} // namespace

double patternAzimuthDeg(double orientationDeg, double bearingDeg)
{
    // The +x axis points to orientation + 180, and phi runs against the compass. With orientation
    // 90, bearing 180 gives phi 90, the side a V opens to.
    return wrapped(orientationDeg + 180 - bearingDeg);
}

double gainAt(const PatternGrid& g, double phiDeg, double elevationDeg)
{
    // Rows count from the zenith: with a 2 degree step, elevation 2.7 gives x = 43.65, so rows 43
    // (4 degrees) and 44 (2 degrees) with f = 0.65.
    const double x = std::clamp(90 - elevationDeg, 0.0, 90.0) / g.stepDeg;
    const int t0 = std::min(int(std::floor(x)), g.thetaCount - 1);
    const int t1 = std::min(t0 + 1, g.thetaCount - 1);
    const double f = x - t0;
    const double a = alongAzimuth(g, t0, phiDeg), b = alongAzimuth(g, t1, phiDeg);
    if (g.freeSpace) {
        if (!(a > NoGain) || !(b > NoGain))
            return NoGain;
        return a + f * (b - a);
    }
    // Over a ground the field near the horizon grows as sin(elevation): the
    // gain less 20 log sin(elevation) is smooth down to the horizon, where
    // the gain itself falls away too steeply for a straight line (0.5 dB
    // wrong at 2.7 degrees between the 2 and 4 degree points).
    const double e0 = 90 - t0 * g.stepDeg, e1 = 90 - t1 * g.stepDeg;
    // At elevation 0 the logarithm below has no finite value, so only a gain lying exactly on a
    // row is returned.
    if (!(elevationDeg > 0) || !(a > NoGain))
        return f == 0 ? a : NoGain;
    const auto sinDb = [](double deg) { return 20 * std::log10(std::sin(deg * std::numbers::pi / 180)); };
    const double na = a - sinDb(e0);
    // The horizon row has no usable sine term, so the upper row's smoothed value is held: halfway
    // from 2 degrees to 0, the gain is the 2 degree one less 6.02 dB.
    const double nb = e1 > 0 && b > NoGain ? b - sinDb(e1) : na;
    return na + f * (nb - na) + sinDb(elevationDeg);
}

RangeGain rangeGain(const PatternGrid& g, double phiDeg, double lowDeg, double highDeg)
{
    RangeGain r;
    // Both ends are sampled: 10 to 12 degrees makes 20 steps and 21 samples. The 1e-9 stops
    // rounding from adding a step. Equal ends, as for an E mode, give 0 steps and one sample,
    // which the loop takes without dividing by 0.
    const int steps = std::max(0, int(std::ceil((highDeg - lowDeg) / SampleDeg - 1e-9)));
    double power = 0;
    int counted = 0;
    for (int i = 0; i <= steps; ++i) {
        const double e = steps == 0 ? lowDeg : lowDeg + (highDeg - lowDeg) * i / steps;
        const double dbi = gainAt(g, phiDeg, e);
        if (!(dbi > NoGain))
            continue; // no field there: nothing leaves that way
        // The first gain replaces NoGain outright, as std::min would otherwise keep NoGain.
        r.minDbi = r.minDbi > NoGain ? std::min(r.minDbi, dbi) : dbi;
        r.maxDbi = std::max(r.maxDbi, dbi);
        power += std::pow(10, dbi / 10);
        ++counted;
    }
    // Averaged as power over the angles that have a field: 0 and 10 dBi give (1 + 10) / 2 = 5.5,
    // or 7.4 dBi.
    if (counted > 0 && power > 0)
        r.meanDbi = 10 * std::log10(power / counted);
    return r;
}

BestElevation bestElevation(const PatternGrid& g, double phiDeg)
{
    BestElevation best;
    // Counting in whole steps avoids accumulated drift; on a tie the lower elevation stays.
    for (int i = 0; i * SampleDeg <= 90 + 1e-9; ++i) {
        const double dbi = gainAt(g, phiDeg, i * SampleDeg);
        if (dbi > best.gainDbi)
            best = { i * SampleDeg, dbi };
    }
    return best;
}

double PathBand::figureDbi() const
{
    const int k = bestMode();
    return k < 0 ? NoGain : modes[size_t(k)].gain.meanDbi;
}

int PathBand::bestMode() const
{
    int best = -1;
    // Strictly greater, so the earlier mode wins a tie: E first, then fewer hops.
    for (size_t k = 0; k < modes.size(); ++k)
        if (modes[k].gain.meanDbi > NoGain && (best < 0 || modes[k].gain.meanDbi > modes[size_t(best)].gain.meanDbi))
            best = int(k);
    return best;
}

std::vector<PathBand> pathBands(
    const PathInputs& in, const std::vector<PathTarget>& targets, const std::vector<BandGrid>& bands)
{
    std::vector<PathBand> rows;
    for (const PathTarget& t : targets) {
        // Worked out once per target, as it does not depend on the band. An exception here
        // abandons the rows already built.
        const GreatCircle path = greatCircle(in.station, t.place, in.longPath);
        const std::vector<HopMode> modes = hopModes(path.distanceKm, in.lowKm, in.highKm);
        for (const BandGrid& b : bands) {
            PathBand r;
            r.target = t.name;
            r.metres = b.metres;
            r.freqKHz = b.grid.freqMHz * 1000;
            r.path = path;
            r.phiDeg = patternAzimuthDeg(in.orientationDeg, path.bearingDeg);
            r.status = b.grid.status;
            // Otherwise the row keeps its path and status, with no modes and best at NoGain.
            if (r.possible() && !b.grid.freeSpace) {
                for (const HopMode& m : modes)
                    r.modes.push_back({ m, rangeGain(b.grid, r.phiDeg, m.lowDeg, m.highDeg) });
                r.best = bestElevation(b.grid, r.phiDeg);
            }
            rows.push_back(std::move(r));
        }
    }
    return rows;
}

QString pathCsv(const std::vector<PathBand>& rows)
{
    QString t = QStringLiteral("cible,bande,frequence_khz,distance_km,azimut_deg,mode,sauts,angle_min_deg,"
                               "angle_max_deg,gain_min_dbi,gain_max_dbi,gain_moyen_dbi,meilleur_angle_deg,"
                               "gain_meilleur_dbi,nec\n");
    const auto gain = [](double dbi) { return dbi > NoGain ? fixedText(dbi, 2) : QString(); };
    for (const PathBand& r : rows) {
        QString name = r.target;
        // CSV quoting: inner quotes are doubled before the name is wrapped.
        if (name.contains(QLatin1Char(',')) || name.contains(QLatin1Char('"')))
            name = QLatin1Char('"') + name.replace(QLatin1Char('"'), QStringLiteral("\"\"")) + QLatin1Char('"');
        const QString head
            = QStringLiteral("%1,%2,%3,%4,%5")
                  .arg(name)
                  .arg(r.metres)
                  .arg(fixedText(r.freqKHz, 1), fixedText(r.path.distanceKm, 0), fixedText(r.path.bearingDeg, 1));
        const QLatin1String nec(necStatusKey(r.status));
        // Seven commas after the five head fields put the word in column 12, and three more put
        // the status in column 15.
        if (!r.possible()) {
            // Nothing but the verdict, in the mean gain's column.
            t += head + QStringLiteral(",,,,,,,impossible,,,") + nec + QLatin1Char('\n');
            continue;
        }
        for (const ModeRow& m : r.modes)
            t += QStringLiteral("%1,%2,%3,%4,%5,%6,%7,%8,%9,%10,%11\n")
                     .arg(head, QString(QLatin1Char(m.mode.layer)))
                     .arg(m.mode.hops)
                     .arg(fixedText(m.mode.lowDeg, 1), fixedText(m.mode.highDeg, 1), gain(m.gain.minDbi),
                         gain(m.gain.maxDbi), gain(m.gain.meanDbi), fixedText(r.best.elevationDeg, 1),
                         gain(r.best.gainDbi), nec);
    }
    return t;
}
