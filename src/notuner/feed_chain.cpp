// SPDX-License-Identifier: GPL-3.0-or-later
#include "feed_chain.h"
#include "toolkit/language.h"

#include "impedance/impedance_table.h"
#include "nec/antenna.h"
#include "nec/engine.h"
#include "toolkit/errors.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace {

// Whole bands: the chain may turn by this fraction of a wavelength from one
// point to the next; at least MinScanPoints a band, at most MaxBandSamples.
constexpr double TurnPerStep = 1.0 / 40;
constexpr int MinScanPoints = 9;

QString fixed(double v, int decimals) { return fixedText(v, decimals); }

} // namespace

// Fields are tested in order and the first bad one throws. The section must have some length,
// while the coax may be 0 m long. choke is not examined, having no range.
void checkFeedChain(const FeedChain& c)
{
    auto range = [](double v, double low, double high, const char* field) {
        // Written as a negated "inside" test so that NaN, for which both comparisons are false, is
        // refused as well.
        if (!(v >= low && v <= high))
            throw QuorError(Quor::tr("%1 : %2 hors de %3 à %4.")
                                .arg(Quor::tr(field), numberText(v), numberText(low), numberText(high)));
    };
    range(c.section.z0, MinZ0, MaxZ0, QT_TRANSLATE_NOOP("Quor", "Z0 de la section"));
    if (!(c.section.vf > 0 && c.section.vf <= 1))
        throw QuorError(Quor::tr("Coefficient de vélocité de la section : entre 0 (exclu) et 1."));
    if (!(c.section.lengthM > 0) || c.section.lengthM > 1000)
        throw QuorError(Quor::tr("Longueur de la section : entre 0 (exclu) et 1000 m."));
    range(c.section.lossDb100m, 0, MaxLossDb100m, QT_TRANSLATE_NOOP("Quor", "pertes de la section"));
    range(c.coax.z0, 10, 200, QT_TRANSLATE_NOOP("Quor", "Z0 du coaxial"));
    if (!(c.coax.vf > 0 && c.coax.vf <= 1))
        throw QuorError(Quor::tr("Coefficient de vélocité du coaxial : entre 0 (exclu) et 1."));
    range(c.coax.lengthM, 0, 1000, QT_TRANSLATE_NOOP("Quor", "longueur du coaxial"));
    range(c.coax.lossDb100m, 0, 50, QT_TRANSLATE_NOOP("Quor", "pertes du coaxial"));
    if (!(c.targetSwr > 1) || c.targetSwr > 100)
        throw QuorError(Quor::tr("ROS visé : plus de 1 et au plus 100."));
}

double swrAgainst(Complex z, double ref)
{
    // For 100 ohms against 50, g = 50 / 150 = 1/3 and the SWR is (4/3) / (2/3) = 2. A negative
    // resistance can give g above 1: -25 ohms gives 75 / 25 = 3, hence infinity. A NaN from a zero
    // denominator also fails g < 1 and ends as infinity.
    const double g = std::abs((z - ref) / (z + ref));
    return g < 1 ? (1 + g) / (1 - g) : std::numeric_limits<double>::infinity();
}

ChainPoint chainPoint(const FeedChain& c, Complex zb, double freqMHz)
{
    // The station's feeders with no tuner: the section as its ladder line, an
    // ideal 1:1 choke as its balun, the coax.
    StationChain s;
    s.ladder = c.section;
    s.coax = c.coax;
    s.place = TunerPlace::None;
    // c.choke is not read: the balun is ideal in every case, so ticking the choke or not leaves
    // these figures unchanged.
    const FeederEnd e = throughFeeders(s, zb, freqMHz);
    ChainPoint p;
    p.zj = e.afterBalun;
    p.ztx = e.atTransmitter;
    p.lossDb = e.ladderDb + e.coaxDb;
    p.swr = swrAgainst(p.ztx);
    return p;
}

// Dividing by the velocity factor turns physical into electrical metres. The default chain gives
// 18 / 0.92 + 20 / 0.66 = 19.57 + 30.30 = 49.87 m.
double electricalLengthM(const FeedChain& c) { return c.section.lengthM / c.section.vf + c.coax.lengthM / c.coax.vf; }

std::vector<ChainSample> scanSamples(const std::vector<ChainSample>& nec, const std::vector<BandEdges>& edges,
    const BandRows& Val_Freq, bool wholeBand, double electricalM)
{
    if (!wholeBand)
        return nec;
    std::vector<ChainSample> out;
    // No increment here: the inner loop consumes a whole run of equal band numbers. nec must
    // therefore be grouped by band, or a band would be sampled twice.
    for (size_t i = 0; i < nec.size();) {
        const int k = nec[i].band;
        std::vector<double> between;
        for (; i < nec.size() && nec[i].band == k; ++i)
            between.push_back(nec[i].kHz);
        const auto e = edgesOf(edges, Val_Freq[k][BandMetres]);
        if (e) {
            // Bandwidth in Hz times electrical length over the speed of light is how many
            // wavelengths the chain gains from one edge to the other.
            const double turns = (e->highKHz - e->lowKHz) * 1000 * electricalM / LightSpeed;
            // From 28000 to 29700 kHz with 49.87 m, turns is about 0.283, or 11.3 steps of 1/40,
            // rounded up to 12; 12 steps need 13 points. A narrow band of 350 kHz would need only
            // 4 and is raised to 9.
            const int count = std::clamp(int(std::ceil(turns / TurnPerStep)) + 1, MinScanPoints, MaxBandSamples);
            const std::vector<double> even = evenlySpread(e->lowKHz, e->highKHz, count);
            // The even points join the NEC-2 frequencies instead of replacing them: chainRows
            // needs those exact kHz values to recognise a computed point. A band without edges
            // keeps its NEC-2 frequencies alone.
            between.insert(between.end(), even.begin(), even.end());
        }
        addBandSamples(out, k, Val_Freq[k][BandFrequency], e, between);
    }
    return out;
}

std::vector<ChainRow> chainRows(const FeedChain& c, const BandRows& Val_Freq, const std::vector<ChainSample>& nec,
    const std::vector<FeedPoint>& zb, const std::vector<ChainSample>& scan)
{
    // zb and nec are paired by index from here on, so a length mismatch has to stop the work.
    if (zb.size() != nec.size())
        throw QuorError(Quor::tr("Il manque des impédances de l'antenne."));
    std::vector<ChainRow> rows;
    for (const ChainSample& s : scan) {
        ChainRow r;
        r.sample = s;
        r.metres = Val_Freq[s.band][BandMetres];
        // This band's possible NEC-2 points, and whether s is one of them.
        std::vector<std::pair<double, Complex>> band;
        std::vector<double> approximate; // kHz of this band's points over the approximate ground
        const FeedPoint* exact = nullptr;
        // The starting values mean that no impossible point was found on that side: frequencies
        // are above -1 and below HUGE_VAL.
        double below = -1, above = HUGE_VAL; // the band's impossible points around s
        for (size_t i = 0; i < nec.size(); ++i) {
            if (nec[i].band != s.band)
                continue;
            // Exact comparison of doubles is intended: a scan sample taken from nec carries the
            // same value, and any other frequency is to be interpolated.
            if (nec[i].kHz == s.kHz)
                exact = &zb[i];
            if (zb[i].status == ResultStatus::ApproximateGround)
                approximate.push_back(nec[i].kHz);
            if (zb[i].possible())
                band.push_back({ nec[i].kHz, zb[i].z });
            else if (nec[i].kHz <= s.kHz)
                below = std::max(below, nec[i].kHz);
            else
                above = std::min(above, nec[i].kHz);
        }
        if (exact) {
            r.possible = exact->possible();
            r.status = exact->status;
            r.zb = exact->z;
            if (!r.possible)
                r.why = impossibleResultText(*exact);
        } else {
            // Only from the possible points on either side that have no
            // impossible one between them and s.
            std::vector<std::pair<double, Complex>> near;
            // With possible points at 7000 and 7200 kHz and an impossible one at 7100, a sample at
            // 7050 has above = 7100 and uses 7000 alone. Using 7200 would draw a curve across a
            // gap where NEC-2 gave nothing.
            for (const auto& p : band)
                if (p.first > below && p.first < above)
                    near.push_back(p);
            r.computed = false;
            r.possible = !near.empty();
            if (r.possible) {
                r.zb = feedBetween(near, s.kHz);
                // The parabola rests on the three nearest points.
                std::sort(near.begin(), near.end(), [&](const auto& a, const auto& b) {
                    return std::fabs(a.first - s.kHz) < std::fabs(b.first - s.kHz);
                });
                // One approximate-ground point among the three nearest marks the whole row; with
                // fewer than three points, all of them are looked at.
                for (size_t k = 0; k < std::min<size_t>(3, near.size()); ++k)
                    if (std::find(approximate.begin(), approximate.end(), near[k].first) != approximate.end())
                        r.status = ResultStatus::ApproximateGround;
            }
            else
                r.why = Quor::tr("%1 kHz : pas d'impédance de NEC-2 autour de ce point.").arg(s.kHz);
        }
        if (r.possible) {
            r.at = chainPoint(c, r.zb, s.kHz / 1000);
            // A parabola through positive resistances can still dip to zero or below between them,
            // so the result is tested again here. The negated form also catches NaN. r.at is
            // already filled by then, and readers must look at possible before using it.
            if (!(r.zb.real() > 0)) {
                r.possible = false;
                r.status = ResultStatus::Impossible;
                r.why = impossibleResultText(s.kHz / 1000, r.zb.real());
            }
        }
        rows.push_back(r);
    }
    return rows;
}

std::vector<ChainBand> chainBands(const std::vector<ChainRow>& rows)
{
    std::vector<ChainBand> out;
    for (const ChainRow& r : rows) {
        // A new band opens whenever the number changes from the previous row, so rows must arrive
        // grouped by band, as scanSamples leaves them when nec is grouped.
        if (out.empty() || out.back().band != r.sample.band) {
            out.push_back({});
            out.back().band = r.sample.band;
            out.back().metres = r.metres;
        }
        ChainBand& b = out.back();
        // An impossible row is only counted. It leaves the worst SWR and the loss alone, but a
        // single one makes meetsTarget false.
        if (!r.possible) {
            ++b.impossible;
            continue;
        }
        // Only the edge and reference rows fill the three named values; they stay NAN where that
        // row is absent or impossible.
        if (!r.sample.between) {
            double& at = r.sample.point == BandPoint::Low ? b.swrLow
                : r.sample.point == BandPoint::High       ? b.swrHigh
                                                          : b.swrReference;
            at = r.at.swr;
        }
        // worstKHz stays 0 until a possible row is met, which chainText uses to spot a band with
        // no result. At equal SWR the first frequency is kept.
        if (r.at.swr > b.worstSwr || b.worstKHz == 0) {
            b.worstSwr = r.at.swr;
            b.worstKHz = r.sample.kHz;
        }
        b.maxLossDb = std::max(b.maxLossDb, r.at.lossDb);
    }
    return out;
}

QString chainCsv(const std::vector<ChainRow>& rows)
{
    QString t = QStringLiteral("bande,point,frequence_khz,zb_r,zb_x,z_emetteur_r,z_emetteur_x,ros,pertes_db,nec\n");
    for (const ChainRow& r : rows) {
        QStringList row = { QString::number(r.metres), sampleKey(r.sample), QString::number(r.sample.kHz, 'g', 10) };
        // Both branches add six fields, so every line has the header's ten columns: three before
        // them and the status after.
        if (r.possible)
            row << fixed(r.zb.real(), 2) << fixed(r.zb.imag(), 2) << fixed(r.at.ztx.real(), 2)
                << fixed(r.at.ztx.imag(), 2) << fixed(r.at.swr, 3) << fixed(r.at.lossDb, 3);
        else
            row << QString() << QString() << QString() << QString() << QString() << QString();
        // An interpolated row with no usable neighbour still has its default status Exact; writing
        // it as it stands would contradict its empty numbers. Unreliable alone keeps its own key
        // when the row is not possible.
        row << QLatin1String(necStatusKey(r.possible || r.status == ResultStatus::Unreliable ? r.status : ResultStatus::Impossible));
        t += row.join(QLatin1Char(',')) + QLatin1Char('\n');
    }
    return t;
}

QString chainText(const std::vector<ChainRow>& rows, const FeedChain& c)
{
    QString t = Quor::tr("Section : Z0 %1 Ω, coefficient %2, %3 m, pertes %4 dB/100 m à 10 MHz\n")
                    .arg(numberText(c.section.z0), numberText(c.section.vf), numberText(c.section.lengthM),
                        numberText(c.section.lossDb100m));
    if (c.coax.lengthM > 0)
        t += Quor::tr("Coaxial : Z0 %1 Ω, coefficient %2, %3 m, pertes %4 dB/100 m à 10 MHz%5\n")
                 .arg(numberText(c.coax.z0), numberText(c.coax.vf), numberText(c.coax.lengthM),
                     numberText(c.coax.lossDb100m), c.choke ? Quor::tr(", self de choc 1:1 à la jonction") : QString());
    else
        t += Quor::tr("Sans coaxial : le ROS est celui de la jonction, contre 50 Ω.\n");
    t += Quor::tr("ROS visé %1\n\n").arg(decimalText(c.targetSwr, 2));
    for (const ChainRow& r : rows) {
        t += QStringLiteral("%1 m %2 %3 kHz  ")
                 .arg(r.metres, 3)
                 .arg(r.sample.between ? Quor::tr("entre") : Quor::tr(bandPointKey(r.sample.point)), -5)
                 .arg(decimalText(r.sample.kHz, 1), 9);
        if (!r.possible) {
            t += r.why + QLatin1Char('\n');
            continue;
        }
        t += Quor::tr("Z_B %1  Z émetteur %2  ROS %3  pertes %4 dB\n")
                 .arg(complexText(r.zb), complexText(r.at.ztx), decimalText(r.at.swr, 2), decimalText(r.at.lossDb, 2));
    }
    t += QLatin1Char('\n');
    for (const ChainBand& b : chainBands(rows)) {
        // Both conditions together mean that every row was impossible. A band with some possible
        // rows goes on to the summary line, with its worst SWR taken over those rows only.
        if (b.impossible > 0 && b.worstKHz == 0) {
            t += Quor::tr("%1 m : aucun résultat possible.\n").arg(b.metres);
            continue;
        }
        t += Quor::tr("%1 m : ROS pire %2 à %3 kHz, pertes jusqu'à %4 dB — %5\n")
                 .arg(b.metres)
                 .arg(decimalText(b.worstSwr, 2), decimalText(b.worstKHz, 1), decimalText(b.maxLossDb, 2),
                     b.meetsTarget(c.targetSwr)           ? Quor::tr("sans boîte")
                         : b.meetsTarget(BuiltInTunerSwr) ? Quor::tr("avec la boîte intégrée")
                                                          : Quor::tr("boîte externe nécessaire"));
    }
    return t;
}
