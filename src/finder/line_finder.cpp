// SPDX-License-Identifier: GPL-3.0-or-later
#include "line_finder.h"
#include "toolkit/language.h"

#include "finder/finder_tuner.h"
#include "nec/verdict.h"
#include "toolkit/checked.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <numbers>

using finderdetail::feedAt;
using finderdetail::tunerLossAt;

namespace {

// Points of a whole band: the line may turn by this fraction of a wavelength
// from one to the next at the longest length; and no more than this many.
constexpr double TurnPerStep = 1.0 / 40;
constexpr int MaxScanPoints = 400;
constexpr int NecPointsPerBand = 5;

bool parallelPassesAll(const FinderInput& in) { return in.tuning.para && in.limits.Lim_Haut >= 1; }

// How a band fares at every length of the range.
struct BandScan {
    int band = 0;
    std::vector<double> freqs; // kHz
};


std::vector<double> evenlySpread(double low, double high, int count)
{
    std::vector<double> f;
    for (int i = 0; i < count; ++i)
        f.push_back(low + (high - low) * i / (count - 1));
    return f;
}

// Folds |Z_C| of every length of the range at frequency f into worst.
template <class Worse>
void foldNec(const FinderInput& in, double kHz, bool first, std::vector<double>& worst, Worse worse)
{
    const Line line { in.z0, in.K_Ech, 0, in.lossDb100m };
    forEachLineLength(line, feedAt(in.feeds, kHz), kHz / 1000, in.from / 100.0, 0.01, worst.size(),
        [&](size_t i, double v) { worst[i] = first ? v : worse(worst[i], v); });
}

// Folds |Y| = |sin(2 pi ligne f / c)| of every length into worst. The sine
// turns as a phasor from one electrical length to the next; it is computed
// anew every so often, and exactly wherever it lies near the limit, so that
// the answer is the plot's to the last bit.
template <class Worse>
void foldIdeal(const std::vector<qint64>& ligne, qint64 lowStep, qint64 highStep, double kHz, double limit, bool first,
    std::vector<double>& worst, Worse worse)
{
    const double perCm = kHz / SpeedOfLight;
    // Rotations by every step the electrical length takes from one physical
    // centimetre to the next (one or two values).
    std::vector<Complex> rotation;
    for (qint64 d = lowStep; d <= highStep && highStep - lowStep < 64; ++d)
        rotation.push_back(std::polar(1.0, 2 * std::numbers::pi * double(d) * perCm));
    double zr = 0, zi = 0;
    for (size_t i = 0; i < ligne.size(); ++i) {
        if (i % 256 == 0 || rotation.empty()) {
            const Complex z = std::polar(1.0, 2 * std::numbers::pi * double(ligne[i]) * perCm);
            zr = z.real();
            zi = z.imag();
        } else {
            const Complex r = rotation[size_t(ligne[i] - ligne[i - 1] - lowStep)];
            const double nr = zr * r.real() - zi * r.imag();
            zi = zr * r.imag() + zi * r.real();
            zr = nr;
        }
        double v = std::fabs(zi);
        if (std::fabs(v - limit) < 1e-9)
            v = std::fabs(curveValue(ligne[i], perCm));
        worst[i] = first ? v : worse(worst[i], v);
    }
}


} // namespace

double endMargin(const FinderInput& in, int band, qint64 ligne)
{
    const double Y = std::fabs(curveValue(ligne, in.Val_Freq[band][BandFrequency] / SpeedOfLight));
    const double limit = barLimit(in.limits, in.tuning);
    return in.tuning.para ? limit - Y : Y - limit;
}

std::vector<double> bandScanKHz(const FinderInput& in, int band)
{
    const double reference = in.Val_Freq[band][BandFrequency];
    const auto edges = edgesOf(in.edges, in.Val_Freq[band][BandMetres]);
    if (!in.wholeBand || !edges)
        return { reference };
    // The longest electrical length the scan sees, in metres.
    double longest = std::max(1, in.to) / in.K_Ech / 100;
    if (in.model == FinderModel::Ideal) {
        qint32 branch = 0;
        if (tryStrToInt(in.branch, branch) && in.K_Dip != 0)
            longest += std::fabs(branch / in.K_Dip) / 100;
    }
    const double turns = (edges->highKHz - edges->lowKHz) * 1000 * longest / LightSpeed;
    const int count = std::clamp(int(std::ceil(turns / TurnPerStep)) + 1, NecPointsPerBand, MaxScanPoints);
    std::vector<double> f = evenlySpread(edges->lowKHz, edges->highKHz, count);
    f.push_back(reference);
    std::sort(f.begin(), f.end());
    f.erase(std::unique(f.begin(), f.end()), f.end());
    return f;
}

std::vector<double> necFrequenciesKHz(const FinderInput& in)
{
    std::vector<double> out;
    for (int k = 1; k <= BandCount; ++k) {
        if (!in.Tab_Freq[k])
            continue;
        const auto edges = edgesOf(in.edges, in.Val_Freq[k][BandMetres]);
        if (in.wholeBand && edges) {
            for (double f : evenlySpread(edges->lowKHz, edges->highKHz, NecPointsPerBand))
                out.push_back(f);
        }
        out.push_back(in.Val_Freq[k][BandFrequency]);
    }
    std::sort(out.begin(), out.end());
    out.erase(std::unique(out.begin(), out.end()), out.end());
    return out;
}

FinderResult findLineLengths(const FinderInput& in)
{
    if (in.from < 1)
        throw QuorError(Quor::tr("La longueur de départ doit être d'au moins 1 cm."));
    if (in.from > in.to)
        throw QuorError(Quor::tr("La plage est inversée : « de » doit être inférieur ou égal à « à »."));
    if (qint64(in.to) - in.from + 1 > MaxFinderRange)
        throw QuorError(Quor::tr("La plage dépasse %1 cm : réduisez-la.").arg(groupedText(MaxFinderRange)));

    bool anyBand = false;
    for (int k = 1; k <= BandCount; ++k) {
        if (!in.Tab_Freq[k])
            continue;
        anyBand = true;
        if (in.Val_Freq[k][BandFrequency] == 0)
            throw QuorError(Quor::tr("La bande %1 m a une fréquence nulle.").arg(in.Val_Freq[k][BandMetres]));
    }
    if (!anyBand)
        throw QuorError(Quor::tr("Cochez au moins une bande."));

    qint32 branch = 0;
    if (!tryStrToInt(in.branch, branch))
        throw QuorError(
            Quor::tr("La longueur de branche « %1 » n'est pas un nombre entier de centimètres.").arg(in.branch));
    if (in.K_Dip == 0)
        throw QuorError(Quor::tr("Le coefficient de vélocité de la branche est nul."));
    if (in.K_Ech <= 0)
        throw QuorError(Quor::tr("Le coefficient de vélocité de la ligne doit être positif."));
    const qint32 dip = electricalLength(branch, in.K_Dip);
    if (dip <= 0)
        throw QuorError(Quor::tr("La branche n'a pas de longueur électrique positive."));
    const bool tuner = in.model == FinderModel::Tuner;
    const bool nec = in.model == FinderModel::Nec || tuner;
    if (tuner) {
        checkTunerSetup(in.tuner);
        if (!(in.maxLossDb > 0) || !std::isfinite(in.maxLossDb))
            throw QuorError(Quor::tr("La perte admise doit être positive."));
    }
    if (nec) {
        checkLine(Line { in.z0, in.K_Ech, 0, in.lossDb100m });
        if (in.feeds.empty())
            throw QuorError(Quor::tr("Le modèle NEC-2 n'a pas encore les impédances de l'antenne."));
    }

    FinderResult result;
    if (!tuner && parallelPassesAll(in)) {
        result.everyLengthPasses = true;
        return result;
    }

    const size_t n = size_t(in.to - in.from + 1);
    const double limit = barLimit(in.limits, in.tuning);
    const double ohms = thresholdOhms(in.z0, limit);
    const bool para = in.tuning.para;
    // Series tuning fears a small |Y| (a large |Z_C|), parallel tuning the reverse.
    auto worse = [&](double a, double b) {
        if (tuner)
            return std::max(a, b); // the highest loss
        return (para != nec) ? std::max(a, b) : std::min(a, b);
    };
    auto margin = [&](double worst) {
        if (tuner)
            return in.maxLossDb - worst;
        if (nec)
            return para ? worst - ohms : ohms - worst;
        return para ? limit - worst : worst - limit;
    };

    // The electrical length A->C of every physical line length (idealised model).
    // Scratch arrays of up to 100,000 lengths, kept from one search to the next
    // (a search runs at every keystroke in the range boxes): fresh ones would
    // cost more in page faults than the search itself.
    thread_local std::vector<qint64> ligne;
    thread_local std::vector<unsigned> masks;
    thread_local std::vector<double> worst; // one band's worst |Y| or |Z_C| at every length
    qint64 lowStep = 0, highStep = 0; // of ligne from one centimetre to the next
    if (!nec) {
        ligne.resize(n);
        for (size_t i = 0; i < n; ++i) {
            ligne[i] = qint64(dip) + electricalLength(in.from + qint32(i), in.K_Ech);
            if (i > 0) {
                const qint64 d = ligne[i] - ligne[i - 1];
                lowStep = i == 1 ? d : std::min(lowStep, d);
                highStep = i == 1 ? d : std::max(highStep, d);
            }
        }
    }

    std::vector<BandScan> scans;
    masks.assign(n, 0);
    // The same at one length, computed directly, for the middles of the runs.
    auto worstAt = [&](const BandScan& scan, size_t i) {
        double w = 0;
        for (double f : scan.freqs) {
            double v;
            if (tuner) {
                v = tunerLossAt(in, f, (in.from + qint32(i)) / 100.0);
            } else if (nec) {
                const Line l { in.z0, in.K_Ech, (in.from + qint32(i)) / 100.0, in.lossDb100m };
                v = std::abs(lineTransform(in.z0, gammaLength(l, f / 1000), feedAt(in.feeds, f)));
            } else {
                v = std::fabs(curveValue(ligne[i], f / SpeedOfLight));
            }
            w = f == scan.freqs.front() ? v : worse(w, v);
        }
        return w;
    };
    for (int k = 1; k <= BandCount; ++k) {
        if (!in.Tab_Freq[k])
            continue;
        const std::vector<double> freqs = bandScanKHz(in, k);
        result.frequenciesPerBand = std::max(result.frequenciesPerBand, int(freqs.size()));
        if (in.wholeBand && freqs.size() == 1)
            result.notes << Quor::tr("%1 m : pas de limites de bande connues, fréquence de référence seule.")
                                .arg(in.Val_Freq[k][BandMetres]);
        BandScan scan;
        scan.band = k;
        scan.freqs = freqs;
        worst.resize(n);
        if (tuner)
            finderdetail::foldTuner(in, freqs, worst);
        for (double f : freqs) {
            const bool first = f == freqs.front();
            if (tuner)
                break;
            if (nec)
                foldNec(in, f, first, worst, worse);
            else
                foldIdeal(ligne, lowStep, highStep, f, limit, first, worst, worse);
        }
        std::vector<char> suits(n);
        const unsigned bit = 1u << scans.size();
        for (size_t i = 0; i < n; ++i) {
            const bool ok = margin(worst[i]) >= 0;
            suits[i] = ok;
            masks[i] |= ok ? bit : 0;
        }
        result.suits.emplace_back(k, std::move(suits));
        scans.push_back(std::move(scan));
    }

    // Runs of lengths that suit the same bands; their margins and failures
    // are worked out only for the runs that can be listed.
    struct Run {
        qint32 from, to;
        unsigned mask;
    };
    std::vector<Run> runs;
    for (size_t i = 0; i < n;) {
        size_t end = i;
        while (end + 1 < n && masks[end + 1] == masks[i])
            ++end;
        if (masks[i] != 0)
            runs.push_back({ in.from + qint32(i), in.from + qint32(end), masks[i] });
        i = end + 1;
    }
    auto detail = [&](const Run& run) {
        LineInterval r;
        r.from = run.from;
        r.to = run.to;
        r.middle = qint32((qint64(r.from) + r.to) / 2);
        r.bandsOk = std::popcount(run.mask);
        r.bandsTotal = int(scans.size());
        const size_t mid = size_t(r.middle - in.from);
        for (size_t s = 0; s < scans.size(); ++s) {
            if (run.mask & (1u << s)) {
                const double m = margin(worstAt(scans[s], mid));
                if (r.worstBand == 0 || m < r.margin) {
                    r.margin = m;
                    r.worstBand = scans[s].band;
                }
            } else {
                r.failures.emplace_back(scans[s].band, worstAt(scans[s], mid));
            }
        }
        return r;
    };
    const unsigned all = (1u << scans.size()) - 1;
    for (const Run& run : runs)
        if (run.mask == all)
            result.intervals.push_back(detail(run));
    std::stable_sort(result.intervals.begin(), result.intervals.end(),
        [](const LineInterval& a, const LineInterval& b) { return a.margin > b.margin; });
    if (result.intervals.empty()) {
        // Most bands first: whole groups of equal band counts, until the list is full.
        std::stable_sort(runs.begin(), runs.end(),
            [](const Run& a, const Run& b) { return std::popcount(a.mask) > std::popcount(b.mask); });
        for (size_t i = 0; i < runs.size(); ++i) {
            if (result.compromises.size() >= size_t(MaxCompromises)
                && std::popcount(runs[i].mask) < result.compromises.back().bandsOk)
                break;
            result.compromises.push_back(detail(runs[i]));
        }
        std::stable_sort(
            result.compromises.begin(), result.compromises.end(), [](const LineInterval& a, const LineInterval& b) {
                return a.bandsOk != b.bandsOk ? a.bandsOk > b.bandsOk : a.margin > b.margin;
            });
        if (result.compromises.size() > size_t(MaxCompromises))
            result.compromises.resize(size_t(MaxCompromises));
    }
    return result;
}
