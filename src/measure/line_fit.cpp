// SPDX-License-Identifier: GPL-3.0-or-later
#include "line_fit.h"

#include "toolkit/errors.h"
#include "toolkit/language.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace {

constexpr double NepersToDb = 8.685889638065037;

} // namespace

Complex atFeedPoint(const Line& line, Complex zc, double freqMHz)
{
    // Going back along the line is the same transform over minus its length.
    return lineTransform(line.z0, -gammaLength(line, freqMHz), zc);
}

Complex atTunerEnd(const Line& line, Complex zb, double freqMHz)
{
    return lineTransform(line.z0, gammaLength(line, freqMHz), zb);
}

LineFit fitLine(const Sweep& open, const Sweep& shorted, double lengthM)
{
    if (!(lengthM > 0) || !std::isfinite(lengthM))
        throw QuorError(Quor::tr("La longueur physique de la ligne mesurée doit être positive."));
    bool same = open.points.size() == shorted.points.size();
    for (size_t i = 0; same && i < open.points.size(); ++i)
        same = std::abs(open.points[i].hz - shorted.points[i].hz) <= 1e-9 * open.points[i].hz;
    if (!same)
        throw QuorError(Quor::tr("Les mesures ligne ouverte (%1 fréquences) et en court-circuit (%2) ne couvrent pas "
                                 "les mêmes fréquences : mesurez-les sur le même balayage.")
                            .arg(open.points.size())
                            .arg(shorted.points.size()));
    LineFit fit;
    double previous = 0, previousHz = 0;
    double sumZ0 = 0, sumVf = 0, sumLx = 0, sumXx = 0;
    for (size_t i = 0; i < open.points.size(); ++i) {
        if (!open.points[i].passive() || !shorted.points[i].passive())
            continue; // |S11| > 1 says nothing of the line
        const double hz = open.points[i].hz;
        const Complex zo = open.points[i].z, zs = shorted.points[i].z;
        Complex z0 = std::sqrt(zo * zs);
        if (z0.real() < 0)
            z0 = -z0;
        Complex t = std::sqrt(zs / zo);
        if (t.real() < 0) // the line loses power: the real part of gamma l is positive
            t = -t;
        const Complex gl = std::atanh(t);
        // atanh gives the electrical length modulo pi.
        const double principal = gl.imag();
        double beta = principal;
        if (i == 0) {
            // Below a quarter wave the principal value is the length; else the
            // whole half-waves that give a velocity factor nearest 0.9.
            const double nominal = 2 * std::numbers::pi * hz * lengthM / (LightSpeed * 0.9);
            beta = principal + std::round((nominal - principal) / std::numbers::pi) * std::numbers::pi;
            if (beta <= 0)
                beta += std::numbers::pi;
        } else {
            const double predicted = previous * hz / previousHz;
            beta = principal + std::round((predicted - principal) / std::numbers::pi) * std::numbers::pi;
        }
        previous = beta;
        previousHz = hz;
        LineFitPoint p;
        p.hz = hz;
        p.z0 = z0;
        p.velocityFactor = 2 * std::numbers::pi * hz * lengthM / (LightSpeed * beta);
        p.lossDb = NepersToDb * gl.real();
        fit.points.push_back(p);
        sumZ0 += z0.real();
        sumVf += p.velocityFactor;
        // Loss per 100 m against sqrt(f / 10 MHz).
        const double x = std::sqrt(hz / 10e6);
        sumLx += p.lossDb * 100 / lengthM * x;
        sumXx += x * x;
    }
    if (fit.points.empty())
        throw QuorError(Quor::tr("Aucun point des deux mesures n'a |S11| ≤ 1 : la ligne ne peut pas en être tirée."));
    if (fit.points.size() < 2)
        throw QuorError(Quor::tr("Une seule fréquence où les deux mesures sont lisibles : la ligne n'en est pas tirée, "
                                 "il en faut au moins deux pour suivre la phase le long du balayage."));
    const double n = double(fit.points.size());
    fit.z0 = sumZ0 / n;
    fit.velocityFactor = sumVf / n;
    fit.lossDb100m = sumXx > 0 ? sumLx / sumXx : 0;
    return fit;
}

namespace {

double mismatch(const Line& line, const std::vector<double>& mhz, const std::vector<Complex>& measured,
    const std::vector<Complex>& model)
{
    double sum = 0;
    for (size_t i = 0; i < mhz.size(); ++i) {
        const Complex c = atTunerEnd(line, model[i], mhz[i]);
        sum += std::norm((c - line.z0) / (c + line.z0) - (measured[i] - line.z0) / (measured[i] + line.z0));
    }
    return std::sqrt(sum / double(std::max<size_t>(1, mhz.size())));
}

} // namespace

WholeFit fitWholeLine(const Line& line, const std::vector<double>& mhz, const std::vector<Complex>& measuredAtC,
    const std::vector<Complex>& modelAtB)
{
    if (mhz.empty() || mhz.size() != measuredAtC.size() || mhz.size() != modelAtB.size())
        throw QuorError(Quor::tr("Pas de points communs entre la mesure et le modèle pour ajuster la ligne."));
    WholeFit fit;
    fit.residualBefore = mismatch(line, mhz, measuredAtC, modelAtB);
    // Only the electrical length l / vf turns the phase, so the physical
    // length is kept and the factor searched: every 0.001 from 0.5 to 1 (the
    // mismatch has a minimum every half-wave of error, the grid sees each),
    // then finer around the best.
    Line best = line;
    double bestValue = INFINITY;
    for (int i = 0; i <= 500; ++i) {
        Line l = line;
        l.vf = 0.5 + i * 0.001;
        if (const double v = mismatch(l, mhz, measuredAtC, modelAtB); v < bestValue) {
            bestValue = v;
            best = l;
        }
    }
    for (double step = 0.0002; step > 1e-6; step /= 5) {
        const double centre = best.vf;
        for (int i = -5; i <= 5; ++i) {
            Line l = line;
            l.vf = std::clamp(centre + i * step, 0.3, 1.0);
            if (const double v = mismatch(l, mhz, measuredAtC, modelAtB); v < bestValue) {
                bestValue = v;
                best = l;
            }
        }
    }
    fit.velocityFactor = best.vf;
    // The same electrical length at the factor as given.
    fit.lengthM = line.lengthM * line.vf / best.vf;
    fit.residual = bestValue;
    return fit;
}
