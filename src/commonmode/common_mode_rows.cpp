// SPDX-License-Identifier: GPL-3.0-or-later
#include "common_mode_rows.h"
#include "station/station_value.h"

#include "nec/line_math.h"
#include "toolkit/errors.h"
#include "toolkit/language.h"
#include "toolkit/number_text.h"

#include <QRegularExpression>
#include <algorithm>
#include <cmath>
#include <future>
#include <map>
#include <optional>

namespace {

// Works out the common-mode current on a station's feed line at each frequency, and the choke
// needed to bring it down to a target. commonModeTable() checks the input, has stationRuns() call
// NEC-2 and add frequencies where the impedance moves fast, then hands the results to
// commonModeRows(). Samples, port matrices and feed points travel as parallel lists, where one
// index means one frequency. Bad input or an unusable choke measurement throws for the whole
// table, whereas a point that cannot be solved becomes a row with its reason.
QString mhz(double kHz) { return decimalText(kHz / 1000, 3); }

// One NaN or infinity among the figures rejects the point, so a row is never shown half valid.
bool finite(const CommonModePoint& p)
{
    for (double v : { p.zd.real(), p.zd.imag(), p.differentialMa, p.commonMa, p.commonDb, p.earthMa, p.earthW,
             p.maxCommonMa, p.maxCommonAtM })
        if (!std::isfinite(v))
            return false;
    return true;
}

} // namespace

// Reads "50", "50+j120" or "1e3 - j 20", giving 50, 50 + 120j and 1000 - 20j. A sign before the
// resistance does not match, so it cannot be negative, and neither does a decimal comma. On false,
// out is left untouched.
bool chokeOfText(const QString& text, Complex& out)
{
    static const QRegularExpression form(
        QStringLiteral("^\\s*([0-9.]+(?:[eE][-+]?[0-9]+)?)\\s*(?:([-+])\\s*j\\s*([0-9.]+(?:[eE][-+]?[0-9]+)?))?\\s*$"));
    const QRegularExpressionMatch m = form.match(text);
    if (!m.hasMatch())
        return false;
    bool ok = false;
    // The pattern lets through strings such as "1.2.3"; the conversion is what refuses them.
    const double r = m.captured(1).toDouble(&ok);
    if (!ok || !std::isfinite(r) || r > MaxChokeOhms)
        return false;
    double x = 0;
    if (m.hasCaptured(3)) {
        x = m.captured(3).toDouble(&ok);
        // The limit is tested before the sign is applied, so it holds for reactances of either
        // sign.
        if (!ok || !std::isfinite(x) || x > MaxChokeOhms)
            return false;
        if (m.captured(2) == QLatin1String("-"))
            x = -x;
    }
    out = { r, x };
    return true;
}

// The choke's impedance at one frequency: the typed value at every frequency when there is no
// sweep, else the measured one. The sweep's points must be in rising order of frequency for the
// search below.
Complex chokeAt(const Choke& c, double kHz)
{
    const std::vector<SweepPoint>& p = c.sweep.points;
    if (p.empty())
        return c.ohms;
    const double hz = kHz * 1000;
    // Nothing is extrapolated. The margin of 1e-12 only absorbs rounding in kHz × 1000, so that a
    // band edge equal to the sweep's end is accepted; such a point takes the end's own value.
    if (hz < p.front().hz * (1 - 1e-12) || hz > p.back().hz * (1 + 1e-12))
        throw QuorError(Quor::tr("Self mesurée (%1) : de %2 à %3 kHz seulement, pas à %4 kHz ; mesurez-la sur toute "
                                 "la bande ou donnez sa valeur.")
                            .arg(c.file, frequencyText(p.front().hz / 1000), frequencyText(p.back().hz / 1000),
                                frequencyText(kHz)));
    const auto after = std::lower_bound(p.begin(), p.end(), hz, [](const SweepPoint& s, double f) { return s.hz < f; });
    Complex z;
    if (after == p.end())
        z = p.back().z;
    else if (after == p.begin() || after->hz == hz)
        z = after->z;
    else {
        // Here a.hz < hz < after->hz, so the divisor is above zero. Between 100 + 200j at 7000 kHz
        // and 120 + 240j at 7200 kHz, 7050 kHz gives t = 0.25 and 105 + 210j.
        const SweepPoint& a = *(after - 1);
        const double t = (hz - a.hz) / (after->hz - a.hz);
        z = a.z + (after->z - a.z) * t;
    }
    if (z.real() < 0)
        throw QuorError(Quor::tr("Self mesurée (%1) : une résistance négative à %2 kHz (%3 Ω), ce qu'une self ne "
                                 "peut pas avoir : vérifiez l'étalonnage.")
                            .arg(c.file, frequencyText(kHz), decimalText(z.real(), 1)));
    return z;
}

// Throws on the first value out of range. The tests state what is valid and negate it, so a NaN,
// which fails every comparison, is refused too.
void checkCommonModeInput(const CommonModeInput& in)
{
    if (in.choke.sweep.points.empty()
        && !(std::isfinite(std::abs(in.choke.ohms)) && in.choke.ohms.real() >= 0 && in.choke.ohms.real() <= MaxChokeOhms
            && std::abs(in.choke.ohms.imag()) <= MaxChokeOhms))
        throw QuorError(Quor::tr("Self (self) : une résistance de 0 à %1 Ω et une réactance d'au plus %1 Ω.")
                            .arg(numberText(MaxChokeOhms)));
    // A measured choke counts as present whatever its values; a typed one only when it is not
    // zero.
    if (in.settings.earth == StationEarth::Floating && (!in.choke.sweep.points.empty() || in.choke.ohms != 0.0))
        throw QuorError(Quor::tr("Self (self) : une boîte flottante n'a pas de retour commun où la placer ; "
                                 "choisissez « aucune », ou une terre à radiaux dans « Ma station »."));
    if (!(std::isfinite(in.targetDb) && in.targetDb >= MinTargetDb && in.targetDb <= 0))
        throw QuorError(Quor::tr("Part de mode commun visée (cible_db) : %1 dB, elle doit être entre %2 et 0 dB.")
                            .arg(numberText(in.targetDb), numberText(MinTargetDb)));
    if (!(std::isfinite(in.powerW) && in.powerW > 0 && in.powerW <= MaxCommonModePowerW))
        throw QuorError(Quor::tr("Puissance (puissance) : %1 W, elle doit être entre 0 (exclu) et %2 W.")
                            .arg(numberText(in.powerW), numberText(MaxCommonModePowerW)));
}

// Keeps the order, so that result k of the engine belongs to sample k.
std::vector<double> samplesMHz(const std::vector<ChainSample>& samples)
{
    std::vector<double> f;
    for (const ChainSample& s : samples)
        f.push_back(s.kHz / 1000);
    return f;
}

namespace {

// The power that drives the line at one point.
double powerIntoLine(const CommonModeInput& in, const FeedPoint& feed, const PortMatrix& m, double freqMHz)
{
    // Without a chain, the power given is already the power into the line.
    if (!in.chain)
        return in.powerW;
    // A copy, since the power and perhaps the line length are changed for this point alone.
    StationChain c = *in.chain;
    c.powerW = in.powerW;
    double w = NAN;
    if (feed.possible()) {
        w = powerIntoLadderW(c, feed.z, freqMHz);
    } else {
        // The antenna alone has no figure: the station's own impedance at the line's end.
        c.ladder.lengthM = 0;
        // The impedance found here is already the one at the station's end of the line, so the
        // length was set to 0 to avoid carrying it through the line twice. Only zd is kept, and
        // the 1 W is just a drive to solve with.
        w = powerIntoLadderW(c, commonModePoint(m, in.settings.output, 0, 1).zd, freqMHz);
    }
    // Written this way round so that NaN is caught as well as zero.
    if (!(w > 0))
        throw QuorError(Quor::tr("La boîte de « Ma station » ne s'accorde pas à %1 MHz : rien n'atteint la ligne.")
                            .arg(numberText(freqMHz)));
    return w;
}

QString unsettledText(double kHz)
{
    return Quor::tr("NEC-2 ne se stabilise pas pour la station à %1 kHz : sur le sol approché, puis avec des segments "
                    "deux fois plus courts, elle donne une autre impédance (plus de %2 % d'écart) ; rien n'est montré "
                    "à ce point.")
        .arg(frequencyText(kHz))
        .arg(numberText(GroundAgreement * 100));
}

} // namespace

// Needs one matrix and one feed point for each sample, and returns one row for each, in the same
// order.
std::vector<CommonModeRow> commonModeRows(const CommonModeInput& in, const BandRows& Val_Freq,
    const std::vector<PortMatrix>& matrices, const std::vector<FeedPoint>& feeds)
{
    checkCommonModeInput(in);
    if (matrices.size() != in.samples.size() || feeds.size() != in.samples.size())
        throw QuorError(Quor::tr("NEC-2 n'a pas rendu un résultat par fréquence."));
    const TunerOutput output = in.settings.output;
    std::vector<CommonModeRow> rows;
    for (size_t i = 0; i < in.samples.size(); ++i) {
        CommonModeRow r;
        r.sample = in.samples[i];
        r.metres = Val_Freq[r.sample.band][BandMetres];
        const PortMatrix& m = matrices[i];
        // Outside the try on purpose of scope: a choke that cannot be evaluated stops the whole
        // table, while the errors below cost only their own row.
        const Complex choke = chokeAt(in.choke, r.sample.kHz);
        try {
            if (!m.settled)
                throw QuorError(unsettledText(r.sample.kHz));
            const double lineW = powerIntoLine(in, feeds[i], m, r.sample.kHz / 1000);
            r.at = commonModePoint(m, output, choke, lineW);
            if (!finite(r.at))
                throw QuorError(
                    Quor::tr("NEC-2 donne des courants qui ne sont pas des nombres à %1 MHz.").arg(mhz(r.sample.kHz)));
            // A real part that is zero, negative or NaN means no power can enter the line, and a
            // magnitude of MaxFeedOhms or more is treated as just as impossible.
            if (!(r.at.zd.real() > 0) || std::abs(r.at.zd) >= MaxFeedOhms)
                throw QuorError(impossibleResultText(r.sample.kHz / 1000, r.at.zd.real()));
        } catch (const QuorError& e) {
            r.possible = false;
            r.unsettled = !m.settled;
            r.why = e.text;
            // The figures may already be filled when a later test fails, so they are cleared for a
            // row that is not possible.
            r.at = {};
        }
        if (r.possible) {
            const double need = chokeNeededOhms(m, output, in.targetDb);
            // The order matters: a target already met reads as None even for a station with fewer
            // ports. After that, too few ports means no earth path to choke, and a result that is
            // not finite means no choke is enough.
            if (need == 0)
                r.need = ChokeNeed::None;
            else if (m.ports < MaxPorts)
                r.need = ChokeNeed::NoEarth;
            else if (std::isfinite(need)) {
                r.need = ChokeNeed::Ohms;
                r.chokeOhms = need;
            } else
                r.need = ChokeNeed::TooMuch;
        }
        r.feed = feeds[i];
        if (r.hasZc()) {
            // The impedance window's model: the antenna alone, then the line.
            r.zc = lineEnd(in.line, r.feed.z, r.sample.kHz / 1000).zc;
            if (!std::isfinite(r.zc.real()) || !std::isfinite(r.zc.imag()))
                r.feed.status = ResultStatus::Impossible;
        }
        rows.push_back(r);
    }
    return rows;
}

std::vector<CommonModeRow> commonModeTable(
    const CommonModeInput& in, const BandRows& Val_Freq, const EngineOptions& options, const std::atomic<bool>* cancel)
{
    checkCommonModeInput(in);
    lineRoute(in.antenna, in.line.lengthM, in.settings);
    // Every choke frequency checked before the engine runs.
    for (const ChainSample& s : in.samples)
        chokeAt(in.choke, s.kHz);
    const StationRuns runs = stationRuns(in, options, cancel);
    // stationRuns() may return more samples than it was given, and commonModeRows() insists on
    // equal counts, so the copy carries the enlarged list.
    CommonModeInput all = in;
    all.samples = runs.samples;
    return commonModeRows(all, Val_Freq, runs.ports, runs.feeds);
}

namespace {

// The differential impedance a balanced output sees, or nothing where the
// station takes no power (the points do not depend on the output chosen).
std::optional<Complex> differentialOf(const PortMatrix& m)
{
    // Both a refusal by commonModePoint() and a result that is not finite become an empty value,
    // which lets the caller compare points without handling exceptions.
    try {
        const Complex z = commonModePoint(m, TunerOutput::Symmetric, 0, 1).zd;
        return std::isfinite(std::abs(z)) ? std::optional<Complex>(z) : std::nullopt;
    } catch (const QuorError&) {
        return std::nullopt;
    }
}

} // namespace

// Runs the engine for the samples given and, if they cover whole bands, halves the gaps where the
// impedance changes too much, for 12 rounds at most. The three lists returned have the same
// length.
StationRuns stationRuns(const CommonModeInput& in, const EngineOptions& options, const std::atomic<bool>* cancel)
{
    StationRuns r;
    r.samples = in.samples;
    // The antenna alone's feed points beside the station's matrices: two
    // sets of runs at once keep the processors busy.
    std::future<std::vector<FeedPoint>> feeds = std::async(
        std::launch::async, [&] { return feedImpedances(in.antenna, samplesMHz(in.samples), options, cancel); });
    // If this throws, the future's destructor waits for the other task, so the arguments that task
    // holds by reference are still there until it ends.
    r.ports = stationPortMatrices(in.antenna, in.line, in.settings, samplesMHz(r.samples), options, cancel);
    const bool wholeBand
        = std::any_of(r.samples.begin(), r.samples.end(), [](const ChainSample& s) { return s.between; });
    for (int round = 0; wholeBand && round < 12; ++round) {
        std::map<int, int> perBand;
        for (const ChainSample& s : r.samples)
            ++perBand[s.band];
        std::vector<ChainSample> added;
        for (size_t k = 0; k + 1 < r.samples.size(); ++k) {
            const ChainSample &a = r.samples[k], &b = r.samples[k + 1];
            // A gap is left alone if its halves would be narrower than MinSampleKHz or the band
            // has its full number of points. The count goes up with each point added, so the limit
            // holds within a round too.
            if (a.band != b.band || b.kHz - a.kHz < 2 * MinSampleKHz || perBand[a.band] >= MaxBandSamples)
                continue;
            const std::optional<Complex> za = differentialOf(r.ports[k]);
            const std::optional<Complex> zb = differentialOf(r.ports[k + 1]);
            // The change is measured against the larger of the two: from 100 Ω to 130 Ω it is 30 /
            // 130, about 0.23, to be compared with WholeBandStep. A gap with just one possible end
            // is always split, which closes in on where the station stops working.
            if (za && zb && std::abs(*zb - *za) <= WholeBandStep * std::max(std::abs(*za), std::abs(*zb)))
                continue;
            if (!za && !zb)
                continue; // nothing to follow between impossible points
            ChainSample mid = a;
            mid.point = BandPoint::Reference;
            mid.between = true;
            // Between 7000 and 7200 kHz this adds 7100; the next round may then add 7050 and 7150.
            mid.kHz = (a.kHz + b.kHz) / 2;
            added.push_back(mid);
            ++perBand[a.band];
        }
        if (added.empty())
            break;
        // Only the new frequencies are run; the matrices already at hand are kept.
        const std::vector<PortMatrix> more
            = stationPortMatrices(in.antenna, in.line, in.settings, samplesMHz(added), options, cancel);
        std::vector<std::pair<ChainSample, PortMatrix>> all;
        for (size_t k = 0; k < r.samples.size(); ++k)
            all.emplace_back(r.samples[k], r.ports[k]);
        for (size_t k = 0; k < added.size(); ++k)
            all.emplace_back(added[k], more[k]);
        std::stable_sort(all.begin(), all.end(), [](const auto& x, const auto& y) {
            return x.first.band != y.first.band ? false : x.first.kHz < y.first.kHz;
        });
        r.samples.clear();
        r.ports.clear();
        for (auto& [s, m] : all) {
            r.samples.push_back(s);
            r.ports.push_back(std::move(m));
        }
    }
    // get() waits for the task and throws again here any error it met.
    r.feeds = feeds.get();
    // The first feed points cover only the original samples, so once points have been added the
    // full list is run to give one for each.
    if (r.samples.size() != in.samples.size()) // points added over whole bands
        r.feeds = feedImpedances(in.antenna, samplesMHz(r.samples), options, cancel);
    return r;
}
