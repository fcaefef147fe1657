// SPDX-License-Identifier: GPL-3.0-or-later
#include "impedance_table.h"
#include "toolkit/language.h"

#include "core/str_to_real.h"
#include "nec/engine.h"
#include "plot/geometry.h"
#include "station/feeders.h"
#include "station/station_value.h"
#include "toolkit/checked.h"

#include <algorithm>
#include <cmath>

namespace {

// Carries a setup from typed inputs to finished tables. impedanceModel builds and checks the
// antenna, line and sample frequencies, throwing a QuorError at the first fault; samplesMHz lists
// the frequencies to compute. impedancePoints then joins the feedpoint results to the samples by
// index and takes them along the line, and bandSummaries folds the points of a band together. The
// CSV and text writers start from those same points. Impossible results stay in the list, so a
// reader must test possible() before using what lies at the tuner's end.
QString fixed(double v, int decimals) { return fixedText(v, decimals); }

} // namespace

// The order matters: stationInputs settles the velocity factor before runLengths uses it, and the
// line needs K_Ech from those lengths. Antenna and line are checked as soon as they are built, so
// a returned model has passed both checks and has at least one sample.
ImpedanceModel impedanceModel(const ImpedanceSetup& s)
{
    ImpedanceModel m;
    const RunInputs in = stationInputs(s);
    const qint32 branchCm = branchCentimetres(in.branch);
    const qint32 lineCm = lineCentimetres(in.line);
    m.lengths = runLengths(in);

    m.antenna = antennaOf(branchCm / 100.0, s.settings);
    checkAntenna(m.antenna);

    m.line = stationLadder(s.settings, s.chain, lineCm / 100.0, m.lengths.K_Ech);
    checkLine(m.line);

    m.Val_Freq = s.Val_Freq;
    m.samples = bandFrequencies(s.Val_Freq, s.selected, s.edges);
    if (m.samples.empty())
        throw QuorError(Quor::tr("Cochez au moins une bande."));
    // Written as a negation so that a NaN frequency is refused along with zero and negative ones.
    for (const BandSample& b : m.samples)
        if (!(b.kHz > 0))
            throw QuorError(
                Quor::tr("La bande %1 m a une fréquence nulle ou négative.").arg(s.Val_Freq[b.band][BandMetres]));
    return m;
}

RunInputs stationInputs(const ImpedanceSetup& s)
{
    RunInputs in = s.inputs.withDefaults();
    // A chosen line type overrides the typed factor; a null pointer leaves the typed one. It goes
    // back in as text because the inputs hold what was typed.
    if (const LadderPreset* type = stationLadderType(s.chain))
        in.lineFactor = QString::number(type->vf, 'g', 6);
    return in;
}

StationChain stationChainOf(const ImpedanceSetup& s, const ImpedanceModel& m)
{
    return stationChainOf(s.chain, s.mine, m.line);
}

std::vector<double> samplesMHz(const ImpedanceModel& m)
{
    std::vector<double> f;
    for (const BandSample& b : m.samples)
        f.push_back(b.kHz / 1000);
    return f;
}

std::vector<ImpedancePoint> impedancePoints(
    const ImpedanceModel& m, const std::vector<FeedPoint>& zb, const ZoneLimits& limits, Tuning tuning)
{
    std::vector<ImpedancePoint> out;
    // Stops at the shorter list, so samples without a result yet give no point.
    for (size_t i = 0; i < m.samples.size() && i < zb.size(); ++i) {
        ImpedancePoint p;
        p.sample = m.samples[i];
        p.metres = m.Val_Freq[p.sample.band][BandMetres];
        p.zb = zb[i].z;
        p.status = zb[i].status;
        // Needs no engine result, so it is worked out before the test below and impossible points
        // have it too; the CSV prints it for them.
        p.ideal = zoneOfCurve(std::fabs(curveValue(m.lengths.Ligne, p.sample.kHz / SpeedOfLight)), limits);
        if (!p.possible()) {
            // Zone and suits have no default in the struct. They are filled here so that nothing
            // indeterminate is copied, not as a verdict on the point.
            p.zone = Zone::Low;
            p.suits = false;
            out.push_back(p);
            continue;
        }
        p.end = lineEnd(m.line, p.zb, p.sample.kHz / 1000);
        const double absZc = std::abs(p.end.zc);
        p.zone = zoneOfImpedance(absZc, m.line.z0, limits);
        p.suits = tuningSuits(absZc, m.line.z0, limits, tuning);
        out.push_back(p);
    }
    return out;
}

// A new summary starts whenever the band differs from the previous point's, so the points of a
// band must be consecutive or it would appear twice. The worst zone is found by comparing
// enumerators, which requires Zone to be declared in rising order: parallel tuning keeps the
// lowest, series tuning the highest.
std::vector<BandSummary> bandSummaries(const std::vector<ImpedancePoint>& points, Tuning tuning)
{
    std::vector<BandSummary> out;
    // Runs parallel to out: tells whether the band has had a possible point, which zeros in the
    // range could not.
    std::vector<bool> started;
    for (const ImpedancePoint& p : points) {
        if (out.empty() || out.back().band != p.sample.band) {
            out.push_back({ p.sample.band, 0, 0, Zone::Low, true, 0 });
            started.push_back(false);
        }
        BandSummary& s = out.back();
        if (!p.possible()) {
            ++s.impossible;
            continue;
        }
        const double a = std::abs(p.end.zc);
        if (!started.back()) {
            started.back() = true;
            // The first possible point sets the range to its own value, otherwise the initial 0
            // would remain the minimum. The impossible points counted before it are carried over.
            // Moduli of 80, 900 and 300 end as 80 to 900.
            s = { p.sample.band, a, a, p.zone, p.suits, s.impossible };
            continue;
        }
        s.minAbsZc = std::min(s.minAbsZc, a);
        s.maxAbsZc = std::max(s.maxAbsZc, a);
        s.suits = s.suits && p.suits;
        // Series tuning fears high impedances, parallel tuning low ones.
        if (tuning.para ? p.zone < s.worst : p.zone > s.worst)
            s.worst = p.zone;
    }
    return out;
}

// The sign is chosen apart and the magnitude printed without it, giving "− j30" rather than "+
// j-30". A zero reactance gets the plus.
QString complexText(Complex z)
{
    return QStringLiteral("%1 %2 j%3 Ω")
        .arg(decimalText(z.real(), 1), z.imag() < 0 ? QStringLiteral("−") : QStringLiteral("+"),
            decimalText(std::fabs(z.imag()), 1));
}

QString impedanceCsv(const std::vector<ImpedancePoint>& points)
{
    QString t = QStringLiteral(
        "bande,point,frequence_khz,zb_r,zb_x,zc_r,zc_x,zc_module,ros,pertes_db,verdict,verdict_ideal,nec\n");
    for (const ImpedancePoint& p : points) {
        if (!p.possible()) {
            // Seven fields stay empty, from zb_r to pertes_db, so the row keeps the header's
            // thirteen columns. A column added to one must be added to both kinds of row.
            t += QStringLiteral("%1,%2,%3,,,,,,,,impossible,%4,%5\n")
                     .arg(p.metres)
                     .arg(QLatin1String(bandPointKey(p.sample.point)), QString::number(p.sample.kHz, 'g', 10),
                         QLatin1String(zoneKey(p.ideal)), QLatin1String(necStatusKey(p.status)));
            continue;
        }
        QStringList row = { QString::number(p.metres), QLatin1String(bandPointKey(p.sample.point)),
            QString::number(p.sample.kHz, 'g', 10), fixed(p.zb.real(), 2), fixed(p.zb.imag(), 2),
            fixed(p.end.zc.real(), 2), fixed(p.end.zc.imag(), 2), fixed(std::abs(p.end.zc), 2), fixed(p.end.swr, 2),
            fixed(p.end.lossDb, 3), QLatin1String(zoneKey(p.zone)), QLatin1String(zoneKey(p.ideal)) };
        row << QLatin1String(necStatusKey(p.status));
        t += row.join(QLatin1Char(',')) + QLatin1Char('\n');
    }
    return t;
}

// Writes the line's data, one row per point, then a sentence per band. Negative field widths align
// to the left, positive ones to the right, and the heading uses the same widths as the rows.
QString impedanceText(const std::vector<ImpedancePoint>& points, Tuning tuning, const Line& line)
{
    QString t
        = Quor::tr("Ligne : Z0 %1 Ω, coefficient %2, %3 m, pertes %4 dB/100 m à 10 MHz\n\n")
              .arg(numberText(line.z0), numberText(line.vf), numberText(line.lengthM), numberText(line.lossDb100m));
    t += QStringLiteral("%1 %2 %3 %4 %5 %6 %7  %8 / %9\n")
             .arg(Quor::tr("bande"), -6)
             .arg(Quor::tr("point"), -5)
             .arg(QStringLiteral("f (kHz)"), 9)
             .arg(QStringLiteral("Z_B"), 22)
             .arg(QStringLiteral("Z_C"), 22)
             .arg(QStringLiteral("|Z_C|"), 8)
             .arg(Quor::tr("ROS"), 7)
             .arg(Quor::tr("verdict"), Quor::tr("tracé idéal"));
    bool approximate = false;
    for (const ImpedancePoint& p : points) {
        const QString start = QStringLiteral("%1 %2 %3 ")
                                  .arg(QStringLiteral("%1 m").arg(p.metres), -6)
                                  .arg(Quor::tr(bandPointKey(p.sample.point)), -5)
                                  .arg(QString::number(p.sample.kHz, 'g', 10), 9);
        if (!p.possible()) {
            t += start + impossibleResultText(p.sample.kHz / 1000, p.zb.real(), p.status) + QLatin1Char('\n');
            continue;
        }
        // Remembered over all rows so that the footnote explaining the asterisk is printed once,
        // after the table.
        approximate = approximate || p.status == ResultStatus::ApproximateGround;
        t += start
            + QStringLiteral("%1 %2 %3 %4  %5 / %6%7%8\n")
                  .arg(complexText(p.zb), 22)
                  .arg(complexText(p.end.zc), 22)
                  .arg(fixed(std::abs(p.end.zc), 0), 8)
                  .arg(decimalText(p.end.swr, 1), 7)
                  .arg(Quor::tr(zoneKey(p.zone)), Quor::tr(zoneKey(p.ideal)))
                  .arg(p.zone != p.ideal ? QStringLiteral("  ≠") : QString())
                  .arg(p.status == ResultStatus::ApproximateGround ? QStringLiteral("  *") : QString());
    }
    if (approximate)
        t += QStringLiteral("* ") + approximateGroundText() + QLatin1Char('\n');
    t += QLatin1Char('\n');
    for (const BandSummary& s : bandSummaries(points, tuning)) {
        // The summary holds the band's index but neither its name in metres nor its number of
        // points, so both are gathered from the points again.
        qint32 metres = 0;
        int count = 0;
        for (const ImpedancePoint& p : points)
            if (p.sample.band == s.band) {
                metres = p.metres;
                ++count;
            }
        // With no possible point the range is still 0 to 0, which must not be printed as a
        // measurement.
        if (s.impossible == count) {
            t += Quor::tr("%1 m : aucun résultat possible de NEC-2 sur cette bande\n").arg(metres);
            continue;
        }
        // The impossible count is looked at before suits, because suits speaks for the computed
        // points alone: two good points and one impossible one are reported as not judged
        // everywhere.
        t += Quor::tr("%1 m sur toute la bande : |Z_C| de %2 à %3 Ω, au pire %4 ; l'accord choisi %5\n")
                 .arg(metres)
                 .arg(fixed(s.minAbsZc, 0), fixed(s.maxAbsZc, 0), zoneLabel(s.worst),
                     s.impossible > 0 ? Quor::tr("n'est pas jugé partout (résultat impossible)")
                         : s.suits    ? Quor::tr("convient")
                                      : Quor::tr("ne convient pas partout"));
    }
    return t;
}

std::vector<double> lengthSweep(const Line& line, Complex zb, double freqMHz, double firstM, double stepM, int count)
{
    // A negative count gives an empty result; converted to size_t directly it would become a huge
    // size.
    std::vector<double> out(size_t(std::max(0, count)));
    // Entry i belongs to firstM + i * stepM: from 5 m in steps of 0.01, entry 250 is 7.5 m.
    // LengthChart relies on this to place its points.
    forEachLineLength(line, zb, freqMHz, firstM, stepM, out.size(), [&](size_t i, double v) { out[i] = v; });
    return out;
}
