// SPDX-License-Identifier: GPL-3.0-or-later
#include "measure/model_sweep.h"

#include "measure/line_fit.h"
#include "nec/deck.h"
#include "toolkit/errors.h"
#include "toolkit/language.h"

#include <QStringList>
#include <algorithm>
#include <cmath>
#include <map>
#include <set>

// Computes an antenna's impedance over a range of frequencies while running NEC-2 at only some of
// them. sweepStepsKHz checks the range and lays out the steps; sweepEnginePoints picks the steps
// to compute, adding more where interpolation does not yet agree with NEC-2. modelSweep takes
// those frequencies and points, which must match one for one and rise in frequency, and fills in
// the remaining steps. Its result goes to the CSV or Touchstone writer, and both treat impossible
// and unreliable steps apart from the others.
std::vector<double> sweepStepsKHz(double fromKHz, double toKHz, double stepKHz)
{
    // The comparisons are written negated so that NaN, for which each comparison is false, is
    // refused too.
    if (!(fromKHz > 0) || !std::isfinite(fromKHz) || fromKHz > 1e6)
        throw QuorError(Quor::tr("--de : une fréquence de plus de 0 à %1 kHz.").arg(groupedText(1000000)));
    if (!(toKHz >= fromKHz) || !std::isfinite(toKHz) || toKHz > 1e6)
        throw QuorError(Quor::tr("--a : une fréquence de --de à %1 kHz.").arg(groupedText(1000000)));
    if (!(stepKHz > 0) || !std::isfinite(stepKHz))
        throw QuorError(Quor::tr("--pas : un pas de plus de 0 kHz."));
    // Both ends count: 7000 to 7200 by 50 gives 5 steps. The 1e-6 keeps the last step when the
    // division falls just short of a whole number.
    const double count = std::floor((toKHz - fromKHz) / stepKHz + 1e-6) + 1;
    if (count > double(MaxModelSweepSteps))
        throw QuorError(Quor::tr("--pas : %1 fréquences, c'est plus que les %2 d'un balayage : augmentez le pas.")
                            .arg(groupedText(qint64(count)), groupedText(qint64(MaxModelSweepSteps))));
    std::vector<double> steps;
    steps.reserve(size_t(count));
    // Each step is computed from the start rather than from the one before, so rounding errors do
    // not add up along the sweep.
    for (size_t i = 0; i < size_t(count); ++i)
        steps.push_back(fromKHz + double(i) * stepKHz);
    return steps;
}

namespace {

// The step indices NEC-2 starts from.
std::vector<size_t> startIndices(const std::vector<double>& steps, double branchM)
{
    std::vector<size_t> out;
    const size_t n = steps.size();
    const double span = n > 1 ? steps.back() - steps.front() : 0;
    // LightSpeed / branchM is the frequency at which the branch is one wavelength long, so the
    // longer the branch, the closer together the starting points.
    const double widest = SweepStartTurn * LightSpeed / branchM / 1000; // kHz
    // At least one point between the ends, as over a whole band.
    const size_t intervals = std::max<size_t>(2, size_t(std::ceil(span / widest - 1e-9)));
    // With so few steps all are computed; neighbours then lie one index apart and no refinement
    // follows.
    if (n <= 2 || intervals + 1 >= n) {
        for (size_t i = 0; i < n; ++i)
            out.push_back(i);
        return out;
    }
    // Spread evenly with both ends included: 101 steps in 4 intervals give 0, 25, 50, 75 and 100.
    // There are fewer intervals than gaps between steps, so no index comes twice.
    for (size_t i = 0; i <= intervals; ++i)
        out.push_back(size_t(std::llround(double(i) * double(n - 1) / double(intervals))));
    return out;
}

// The parabola through three points at f.
Complex throughThree(const std::pair<double, Complex>* p, double f)
{
    // Lagrange's form: each weight is 1 at its own point and 0 at the other two. The three
    // frequencies must differ, or the division is by zero.
    Complex z = 0;
    for (int i = 0; i < 3; ++i) {
        double w = 1;
        for (int j = 0; j < 3; ++j)
            if (j != i)
                w *= (f - p[j].first) / (p[i].first - p[j].first);
        z += w * p[i].second;
    }
    return z;
}

using Interval = std::pair<size_t, size_t>; // step indices of two neighbouring NEC-2 points

} // namespace

SweepEngineRun sweepEnginePoints(const std::vector<double>& steps, double branchM, const SweepEngine& engine)
{
    SweepEngineRun run;
    // The map's order by step index is also the order by frequency, which the interpolation and
    // the returned lists rely on.
    std::map<size_t, FeedPoint> known; // by step index
    auto compute = [&](const std::vector<size_t>& at) {
        std::vector<double> kHz;
        for (size_t i : at)
            kHz.push_back(steps[i]);
        const std::vector<FeedPoint> got = engine(kHz);
        // Checked before anything is stored, since results are matched to steps by position alone.
        if (got.size() != at.size())
            throw QuorError(Quor::tr("Il manque des impédances de l'antenne."));
        for (size_t k = 0; k < at.size(); ++k)
            known[at[k]] = got[k];
        ++run.rounds;
    };
    // The points known, in order: frequency and impedance, step index, possible.
    std::vector<std::pair<double, Complex>> points;
    std::vector<size_t> index;
    std::vector<bool> possible;
    // To be called again after each compute: the three vectors are copies of the map, parallel to
    // one another, and do not follow it by themselves.
    auto gather = [&] {
        points.clear();
        index.clear();
        possible.clear();
        for (const auto& [i, p] : known) {
            points.emplace_back(steps[i], p.z);
            index.push_back(i);
            possible.push_back(p.possible());
        }
    };
    const std::vector<size_t> start = startIndices(steps, branchM);
    compute(start);
    std::set<Interval> check;
    // An interval needs at least one step strictly inside it to be worth checking.
    for (size_t i = 0; i + 1 < start.size(); ++i)
        if (start[i + 1] - start[i] >= 2)
            check.insert({ start[i], start[i + 1] });
    // Each round computes the middle of every interval in check, which splits it for good.
    // Intervals only get shorter and those without an inner step are never queued, so the loop
    // ends, at the latest when all steps are known.
    while (!check.empty()) {
        // The points so far, and the parabolas they give at each middle.
        gather();
        // Whether the parabola at f rests on possible points alone (the four
        // around it, as modelSweep marks a step).
        auto restsOnPossible = [&](double f) {
            const size_t above = size_t(std::lower_bound(points.begin(), points.end(), f,
                                            [](const std::pair<double, Complex>& p, double x) { return p.first < x; })
                - points.begin());
            for (size_t i = above >= 2 ? above - 2 : 0; i <= std::min(points.size() - 1, above + 1); ++i)
                if (!possible[i])
                    return false;
            return true;
        };
        // A fixed order for this round: asked, middles, read and comparable share the same index.
        std::vector<Interval> asked(check.begin(), check.end());
        std::vector<size_t> middles;
        std::vector<Complex> read;
        std::vector<bool> comparable;
        for (const Interval& iv : asked) {
            // Strictly inside the interval because its ends are at least 2 apart: 10 and 13 give
            // 11.
            const size_t m = (iv.first + iv.second) / 2;
            middles.push_back(m);
            // Read before the middles are computed; afterwards the curve would pass through the
            // very point it is to be tested against.
            read.push_back(feedBetween(points, steps[m]));
            comparable.push_back(restsOnPossible(steps[m]));
        }
        compute(middles);
        std::set<Interval> next;
        for (size_t k = 0; k < asked.size(); ++k) {
            const FeedPoint& p = known[middles[k]];
            // The interval is settled when the prediction lies within the relative tolerance. It
            // is also left here when an impossible point is involved, as the comparison would mean
            // nothing; the edges of impossible stretches are queued separately below.
            if (!comparable[k] || !p.possible() || std::abs(read[k] - p.z) <= SweepTolerance * std::abs(p.z))
                continue;
            for (const Interval& half :
                { Interval { asked[k].first, middles[k] }, Interval { middles[k], asked[k].second } })
                if (half.second - half.first >= 2)
                    next.insert(half);
        }
        // Every interval between a possible point and an impossible one (to
        // find where the impossible results end), and every interval whose
        // two parabolas disagree at its middle.
        gather();
        // Halving such an interval round after round narrows the edge down to two neighbouring
        // steps.
        for (size_t j = 0; j + 1 < points.size(); ++j)
            if (index[j + 1] - index[j] >= 2 && possible[j] != possible[j + 1])
                next.insert({ index[j], index[j + 1] });
        // Needs two known points on each side, hence the bounds on j: the first parabola runs
        // through j - 1 to j + 1, the second through j to j + 2.
        for (size_t j = 1; j + 2 < points.size(); ++j) {
            if (index[j + 1] - index[j] < 2 || !possible[j - 1] || !possible[j] || !possible[j + 1] || !possible[j + 2])
                continue;
            const double f = steps[(index[j] + index[j + 1]) / 2];
            const Complex before = throughThree(&points[j - 1], f), after = throughThree(&points[j], f);
            if (std::abs(before - after) > SweepTolerance * std::abs(feedBetween(points, f)))
                next.insert({ index[j], index[j + 1] });
        }
        check = next;
    }
    for (const auto& [i, p] : known) {
        run.kHz.push_back(steps[i]);
        run.points.push_back(p);
    }
    return run;
}

std::vector<ModelSweepPoint> modelSweep(const std::vector<double>& steps, const std::vector<double>& engineKHz,
    const std::vector<FeedPoint>& engine, const Line& line, bool atLineEnd)
{
    if (engine.size() != engineKHz.size() || engine.empty())
        throw QuorError(Quor::tr("Il manque des impédances de l'antenne."));
    std::vector<std::pair<double, Complex>> known;
    for (size_t i = 0; i < engine.size(); ++i)
        known.emplace_back(engineKHz[i], engine[i].z);
    std::vector<ModelSweepPoint> out;
    out.reserve(steps.size());
    for (const double f : steps) {
        ModelSweepPoint p;
        p.kHz = f;
        // The NEC-2 points this step rests on: itself, or the three nearest.
        const size_t above = size_t(std::lower_bound(engineKHz.begin(), engineKHz.end(), f - 1e-9) - engineKHz.begin());
        // Up to two points below the step and two from it upwards: with above = 5, points 3 to 6.
        // The range is cut short at either end of the sweep.
        const size_t lo = above >= 2 ? above - 2 : 0, hi = std::min(engine.size() - 1, above + 1);
        p.computed = above < engineKHz.size() && std::abs(engineKHz[above] - f) <= 1e-9 * f;
        // Anything not possible overrides the status, while approximate ground replaces only an
        // exact one, so it cannot hide a worse result met earlier.
        for (size_t i = p.computed ? above : lo; i <= (p.computed ? above : hi); ++i) {
            if (!engine[i].possible())
                p.status = engine[i].status;
            else if (engine[i].status == ResultStatus::ApproximateGround && p.status == ResultStatus::Exact)
                p.status = ResultStatus::ApproximateGround;
        }
        const Complex zb = p.computed ? engine[above].z : feedBetween(known, f);
        // The line model takes MHz, hence the division. It is applied after the interpolation,
        // which is done at the feed point.
        p.z = atLineEnd ? atTunerEnd(line, zb, f / 1000) : zb;
        out.push_back(p);
    }
    return out;
}

QString modelSweepCsv(const std::vector<ModelSweepPoint>& points, double referenceOhms)
{
    QString t = QStringLiteral("frequence_khz,r,x,ros,nec\n");
    for (const ModelSweepPoint& p : points) {
        const QString f = QString::number(p.kHz, 'g', 12);
        // The row stays, with r, x and ros empty, so the file still has one line per step.
        if (p.status == ResultStatus::Impossible || p.status == ResultStatus::Unreliable) {
            t += QStringLiteral("%1,,,,%2\n").arg(f, QLatin1String(necStatusKey(p.status)));
            continue;
        }
        // A reflection of 0.2 gives 1.2 / 0.8 = 1.5; from 1 upwards the ratio is not finite or
        // turns negative, and the cell stays empty.
        const double g = std::abs(reflectionOf(p.z, referenceOhms));
        t += QStringLiteral("%1,%2,%3,%4,%5\n")
                 .arg(f, fixedText(p.z.real(), 3), fixedText(p.z.imag(), 3),
                     g < 1 ? fixedText((1 + g) / (1 - g), 3) : QString(), QLatin1String(necStatusKey(p.status)));
    }
    return t;
}

QByteArray modelSweepTouchstone(
    const std::vector<ModelSweepPoint>& points, double referenceOhms, const QStringList& comment)
{
    Sweep sweep;
    sweep.referenceOhms = referenceOhms;
    int impossible = 0;
    for (const ModelSweepPoint& p : points) {
        // Left out of the data but counted, so that the header can say how many steps are absent.
        if (p.status == ResultStatus::Impossible || p.status == ResultStatus::Unreliable)
            ++impossible;
        else
            sweep.points.push_back({ p.kHz * 1000, p.z });
    }
    TouchstoneForm form;
    form.referenceOhms = referenceOhms;
    QByteArray head;
    // The exclamation mark opens a Touchstone comment that lasts to the end of the line, so an
    // entry must not contain a line break.
    for (const QString& line : comment)
        head += "! " + line.toUtf8() + '\n';
    if (impossible > 0)
        head += "! "
            + Quor::tr("%1 fréquence(s) sans résultat possible de NEC-2 laissée(s) de côté.").arg(impossible).toUtf8()
            + '\n';
    return head + writeTouchstone(sweep, form);
}
