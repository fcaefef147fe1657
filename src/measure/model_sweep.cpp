// SPDX-License-Identifier: GPL-3.0-or-later
#include "measure/model_sweep.h"

#include "measure/line_fit.h"
#include "nec/deck.h"
#include "toolkit/errors.h"
#include "toolkit/language.h"

#include <QStringList>
#include <algorithm>
#include <cmath>

std::vector<double> sweepStepsKHz(double fromKHz, double toKHz, double stepKHz)
{
    if (!(fromKHz > 0) || !std::isfinite(fromKHz) || fromKHz > 1e6)
        throw QuorError(Quor::tr("--de : une fréquence de plus de 0 à %1 kHz.").arg(groupedText(1000000)));
    if (!(toKHz >= fromKHz) || !std::isfinite(toKHz) || toKHz > 1e6)
        throw QuorError(Quor::tr("--a : une fréquence de --de à %1 kHz.").arg(groupedText(1000000)));
    if (!(stepKHz > 0) || !std::isfinite(stepKHz))
        throw QuorError(Quor::tr("--pas : un pas de plus de 0 kHz."));
    const double count = std::floor((toKHz - fromKHz) / stepKHz + 1e-6) + 1;
    if (count > double(MaxModelSweepSteps))
        throw QuorError(Quor::tr("--pas : %1 fréquences, c'est plus que les %2 d'un balayage : augmentez le pas.")
                            .arg(groupedText(qint64(count)), groupedText(qint64(MaxModelSweepSteps))));
    std::vector<double> steps;
    steps.reserve(size_t(count));
    for (size_t i = 0; i < size_t(count); ++i)
        steps.push_back(fromKHz + double(i) * stepKHz);
    return steps;
}

std::vector<double> sweepEngineKHz(const std::vector<double>& steps, double branchM)
{
    if (steps.size() <= 2)
        return steps;
    const double span = steps.back() - steps.front();
    const double widest = SweepTurnPerStep * LightSpeed / branchM / 1000; // kHz
    // At least one point between the ends, as over a whole band.
    const size_t intervals = std::max<size_t>(2, size_t(std::ceil(span / widest - 1e-9)));
    if (intervals + 1 >= steps.size())
        return steps; // the steps themselves are no finer than the rule
    std::vector<double> out;
    for (size_t i = 0; i <= intervals; ++i)
        out.push_back(steps.front() + span * double(i) / double(intervals));
    out.back() = steps.back();
    return out;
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
        const size_t lo = above >= 2 ? above - 2 : 0, hi = std::min(engine.size() - 1, above + 1);
        p.computed = above < engineKHz.size() && std::abs(engineKHz[above] - f) <= 1e-9 * f;
        for (size_t i = p.computed ? above : lo; i <= (p.computed ? above : hi); ++i) {
            if (!engine[i].possible())
                p.status = engine[i].status;
            else if (engine[i].status == ResultStatus::ApproximateGround && p.status == ResultStatus::Exact)
                p.status = ResultStatus::ApproximateGround;
        }
        const Complex zb = p.computed ? engine[above].z : feedBetween(known, f);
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
        if (p.status == ResultStatus::Impossible || p.status == ResultStatus::Unreliable) {
            t += QStringLiteral("%1,,,,%2\n").arg(f, QLatin1String(necStatusKey(p.status)));
            continue;
        }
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
        if (p.status == ResultStatus::Impossible || p.status == ResultStatus::Unreliable)
            ++impossible;
        else
            sweep.points.push_back({ p.kHz * 1000, p.z });
    }
    TouchstoneForm form;
    form.referenceOhms = referenceOhms;
    QByteArray head;
    for (const QString& line : comment)
        head += "! " + line.toUtf8() + '\n';
    if (impossible > 0)
        head += "! " + Quor::tr("%1 fréquence(s) sans résultat possible de NEC-2 laissée(s) de côté.")
                           .arg(impossible)
                           .toUtf8()
            + '\n';
    return head + writeTouchstone(sweep, form);
}
