// SPDX-License-Identifier: GPL-3.0-or-later
#include "tuner.h"
#include "toolkit/language.h"

#include "toolkit/errors.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <limits>
#include <numbers>

namespace {

using Z = std::complex<double>;

// An automatic tuner stops searching once its input is below about this SWR.
constexpr double AutomaticTunerSwr = 1.5;

const std::vector<TunerPreset>& presetTable()
{
    static const std::vector<TunerPreset> table = {
        { "t", QT_TRANSLATE_NOOP("Quor", "boîte en T manuelle"), { TunerKind::T, 20, 250, 0.3, 30, 100, 1000, 3, 3 } },
        { "l", QT_TRANSLATE_NOOP("Quor", "boîte automatique en L"),
            { TunerKind::L, 0, 2500, 0, 10, 50, 1000, 3, 0, AutomaticTunerSwr } },
        { "ros3", QT_TRANSLATE_NOOP("Quor", "boîte intégrée au transceiver (ROS ≤ 3)"),
            { TunerKind::SwrLimit, 20, 250, 0.3, 30, 100, 1000, 3, 0, AutomaticTunerSwr } },
        { "ros10", QT_TRANSLATE_NOOP("Quor", "boîte automatique externe (ROS ≤ 10)"),
            { TunerKind::SwrLimit, 20, 250, 0.3, 30, 100, 1000, 10, 0, AutomaticTunerSwr } },
        { "perso", QT_TRANSLATE_NOOP("Quor", "boîte personnalisée"),
            { TunerKind::T, 20, 250, 0.3, 30, 100, 1000, 3, 3 } },
    };
    return table;
}

double omega(double freqMHz) { return 2 * std::numbers::pi * freqMHz * 1e6; }

// The real roots of a x^2 + b x + c.
struct Roots {
    double v[2] = { 0, 0 };
    int n = 0;
    const double* begin() const { return v; }
    const double* end() const { return v + n; }
};
Roots roots(double a, double b, double c)
{
    Roots r;
    if (a == 0) {
        if (b != 0)
            r.v[r.n++] = -c / b;
        return r;
    }
    const double d = b * b - 4 * a * c;
    if (d < 0 || !std::isfinite(d))
        return r;
    const double s = std::sqrt(d);
    // The stable pair: no cancellation between -b and the root.
    const double q = -0.5 * (b + (b >= 0 ? s : -s));
    if (q != 0)
        r.v[r.n++] = c / q;
    r.v[r.n++] = q / a;
    return r;
}

// A capacitor of reactance x (ohms) with its loss: x (1/Qc - j).
Z capacitor(double x, double capQ) { return { x / capQ, -x }; }
// A coil of reactance x with its loss: x (1/Q + j).
Z coil(double x, double coilQ) { return { x / coilQ, x }; }

bool within(double v, double lo, double hi) { return v >= lo * (1 - 1e-9) && v <= hi * (1 + 1e-9); }

// How far outside [lo, hi] a value is, as a ratio (1 inside).
double excess(double v, double lo, double hi)
{
    if (v < lo)
        return v > 0 ? lo / v : std::numeric_limits<double>::infinity();
    if (v > hi)
        return v / hi;
    return 1;
}

// Why a setting is out of the parts' limits: its worst component, kept as
// numbers and worded once at the end.
struct Shortfall {
    double ratio = std::numeric_limits<double>::infinity();
    double value = 0, lo = 0, hi = 0;
    bool coil = false;
    const char* name = "";
    QString text() const
    {
        if (!std::isfinite(ratio))
            return {};
        if (coil)
            return Quor::tr("il faudrait %1 µH, la bobine va de %2 à %3 µH")
                .arg(decimalText(value, 2), decimalText(lo, 2), decimalText(hi, 2));
        return Quor::tr("il faudrait %1 pF pour %2, le condensateur va de %3 à %4 pF")
            .arg(decimalText(value, 0), QLatin1String(name), decimalText(lo, 0), decimalText(hi, 0));
    }
};
void consider(Shortfall& worstOfBest, const TunerSetting& s, const TunerParts& p, bool hasC2)
{
    struct Part {
        double value, lo, hi;
        bool coil;
        const char* name;
    };
    const Part parts[] = { { s.lUh, p.lMinUh, p.lMaxUh, true, "L" },
        { s.c1Pf, p.cMinPf, p.cMaxPf, false, p.kind == TunerKind::L ? "C" : "C1" },
        { hasC2 ? s.c2Pf : p.cMinPf, p.cMinPf, p.cMaxPf, false, "C2" } };
    double worst = 1;
    const Part* culprit = nullptr;
    for (const Part& part : parts) {
        const double e = excess(part.value, part.lo, part.hi);
        if (e > worst) {
            worst = e;
            culprit = &part;
        }
    }
    if (!culprit || worst >= worstOfBest.ratio)
        return;
    worstOfBest = { worst, culprit->value, culprit->lo, culprit->hi, culprit->coil, culprit->name };
}

} // namespace

const std::vector<TunerPreset>& tunerPresets() { return presetTable(); }

const TunerPreset* tunerPreset(const QString& key)
{
    for (const TunerPreset& p : presetTable())
        if (key == QLatin1String(p.key))
            return &p;
    return nullptr;
}

void checkTunerParts(const TunerParts& p)
{
    auto finite = [](double v) { return std::isfinite(v); };
    if (p.kind == TunerKind::SwrLimit) {
        if (!finite(p.swrMax) || p.swrMax < 1 || p.swrMax > 100)
            throw QuorError(Quor::tr("Le ROS maximal de la boîte doit être compris entre 1 et 100."));
        return;
    }
    const double cFloor = p.kind == TunerKind::T ? 0 : -1; // a T needs capacitors above 0 pF
    if (!finite(p.cMinPf) || !finite(p.cMaxPf) || p.cMinPf <= cFloor || p.cMaxPf <= 0 || p.cMaxPf > 1e6)
        throw QuorError(p.kind == TunerKind::T
                ? Quor::tr("Les condensateurs doivent aller de plus de 0 à au plus %1 pF.").arg(groupedText(1000000))
                : Quor::tr("Le condensateur doit aller de 0 à au plus %1 pF.").arg(groupedText(1000000)));
    if (p.cMinPf >= p.cMaxPf)
        throw QuorError(Quor::tr("Le condensateur minimal (%1 pF) doit être plus petit que le maximal (%2 pF).")
                            .arg(numberText(p.cMinPf), numberText(p.cMaxPf)));
    if (!finite(p.lMinUh) || !finite(p.lMaxUh) || p.lMinUh < 0 || p.lMaxUh <= 0 || p.lMaxUh > 1e4)
        throw QuorError(Quor::tr("La bobine doit aller de 0 à au plus %1 µH.").arg(groupedText(10000)));
    if (p.lMinUh >= p.lMaxUh)
        throw QuorError(Quor::tr("La bobine minimale (%1 µH) doit être plus petite que la maximale (%2 µH).")
                            .arg(numberText(p.lMinUh), numberText(p.lMaxUh)));
    if (!finite(p.coilQ) || p.coilQ < 1 || p.coilQ > 1e5)
        throw QuorError(Quor::tr("Le Q de la bobine doit être compris entre 1 et %1.").arg(groupedText(100000)));
    if (!finite(p.capQ) || p.capQ < 1 || p.capQ > 1e6)
        throw QuorError(Quor::tr("Le Q des condensateurs doit être compris entre 1 et %1.").arg(groupedText(1000000)));
    if (!finite(p.acceptSwr) || p.acceptSwr < 1 || p.acceptSwr > 3)
        throw QuorError(Quor::tr("Le ROS d'accord de la boîte doit être compris entre 1 (exact) et 3."));
    if (!finite(p.ratingKv) || p.ratingKv < 0 || p.ratingKv > 100)
        throw QuorError(
            Quor::tr("La tension maximale des condensateurs doit être comprise entre 0 (aucune) et 100 kV."));
}

void checkPower(double watts)
{
    if (!std::isfinite(watts) || watts <= 0 || watts > 1e5)
        throw QuorError(Quor::tr("La puissance doit être comprise entre 0 (exclu) et %1 W.").arg(groupedText(100000)));
}

std::complex<double> throughBalun(std::complex<double> z, int ratio)
{
    if (ratio != 1 && ratio != 4)
        throw QuorError(Quor::tr("Le balun est de rapport 1:1 ou 4:1."));
    return z / double(ratio);
}

double swrAgainst50(std::complex<double> z)
{
    if (!(z.real() > 0) || !std::isfinite(z.real()) || !std::isfinite(z.imag()))
        return std::numeric_limits<double>::infinity();
    const double g = std::abs((z - TransmitterOhms) / (z + TransmitterOhms));
    return g < 1 ? (1 + g) / (1 - g) : std::numeric_limits<double>::infinity();
}

double TunerMatch::lossDb() const
{
    return hasSetting && setting.efficiency > 0 ? -10 * std::log10(setting.efficiency) : 0;
}

namespace {

// The T settings at one C2 into out (two at most); returns how many.
int tSettingsInto(Z load, double w, double c2Pf, const TunerParts& p, TunerSetting out[2])
{
    if (!(load.real() > 0) || !(c2Pf > 0))
        return 0;
    const Z za = load + capacitor(1 / (w * c2Pf * 1e-12), p.capQ);
    const Z ya = 1.0 / za;
    // The coil's admittance is u k, u = 1 / (omega L); C1's loss adds
    // Im(Zb) / Qc to the input's resistance: Re((1 - j/Qc) / (Ya + u k)) = 50.
    const Z k = 1.0 / Z(1 / p.coilQ, 1);
    const double a = k.real(), b = k.imag(), e = 1 / p.capQ, g = ya.real(), bb = ya.imag();
    int n = 0;
    for (double u : roots(TransmitterOhms * (a * a + b * b), 2 * TransmitterOhms * (g * a + bb * b) - a + e * b,
             TransmitterOhms * (g * g + bb * bb) - g + e * bb)) {
        if (!(u > 0))
            continue;
        const Z zb = 1.0 / (ya + u * k);
        if (!(zb.imag() > 0))
            continue; // C1 can only take reactance away
        TunerSetting& s = out[n++];
        s = {};
        s.lUh = 1e6 / (w * u);
        s.c1Pf = 1e12 / (w * zb.imag());
        s.c2Pf = c2Pf;
        // One ampere into C1: the node voltage, then each branch.
        const Z zcoil = coil(w * s.lUh * 1e-6, p.coilQ);
        const Z i2 = zb / za, il = zb / zcoil;
        const double pin = (capacitor(zb.imag(), p.capQ) + zb).real();
        s.efficiency = std::norm(i2) * load.real() / pin;
        s.c1Amps = 1;
        s.c2Amps = std::abs(i2);
        s.coilAmps = std::abs(il);
    }
    return n;
}

} // namespace

std::vector<TunerSetting> tSettingsAt(std::complex<double> load, double freqMHz, double c2Pf, const TunerParts& p)
{
    TunerSetting found[2];
    const int n = tSettingsInto(load, omega(freqMHz), c2Pf, p, found);
    return std::vector<TunerSetting>(found, found + n);
}

std::vector<TunerSetting> lSettings(std::complex<double> load, double freqMHz, const TunerParts& p)
{
    std::vector<TunerSetting> out;
    if (!(load.real() > 0))
        return out;
    const double w = omega(freqMHz), e = 1 / p.capQ, q = p.coilQ;
    // A capacitor's admittance is v kc, v = omega C.
    const Z kc = Z(e, 1) / (1 + e * e);
    // Capacitor across the load, coil towards the transmitter:
    // Re(Z1 (1 + j/Q)) = 50 with Z1 = 1 / (YL + v kc), then omega L = -Im(Z1).
    const Z yl = 1.0 / load;
    {
        const double kr = kc.real(), ki = kc.imag(), g = yl.real(), b = yl.imag();
        for (double v :
            roots(TransmitterOhms * (kr * kr + ki * ki), 2 * TransmitterOhms * (g * kr + b * ki) - kr - ki / q,
                TransmitterOhms * (g * g + b * b) - g - b / q)) {
            if (v < 0)
                continue;
            const Z z1 = 1.0 / (yl + v * kc);
            if (z1.imag() > 1e-9 * std::abs(z1))
                continue;
            const double x = std::max(0.0, -z1.imag());
            TunerSetting s;
            s.capOnLoadSide = true;
            s.c1Pf = v / w * 1e12;
            s.lUh = x / w * 1e6;
            // One ampere through the coil.
            const Z v1 = z1;
            s.efficiency = std::norm(v1) * yl.real() / (z1 + coil(x, q)).real();
            s.coilAmps = 1;
            s.c1Amps = std::abs(v1 * v * kc);
            out.push_back(s);
        }
    }
    // Coil in series with the load, capacitor across the input:
    // Rz + Xz / Qc = |Z2|^2 / 50 with Z2 = ZL + t (1/Q + j), t = omega L.
    {
        const double r = load.real(), x = load.imag();
        const double a = (1 / (q * q) + 1) / TransmitterOhms;
        const double b = 2 * (r / q + x) / TransmitterOhms - 1 / q - e;
        const double c = (r * r + x * x) / TransmitterOhms - r - e * x;
        for (double t : roots(a, b, c)) {
            if (t < -1e-12)
                continue;
            t = std::max(0.0, t);
            const Z z2 = load + coil(t, q);
            if (z2.imag() < -1e-9 * std::abs(z2))
                continue;
            const double v = std::max(0.0, z2.imag()) / std::norm(z2) / kc.imag();
            TunerSetting s;
            s.capOnLoadSide = false;
            s.c1Pf = v / w * 1e12;
            s.lUh = t / w * 1e6;
            // One ampere into the input: 50 V across it.
            const Z zin = 1.0 / (1.0 / z2 + v * kc);
            const Z vin = zin;
            const Z icoil = vin / z2;
            s.efficiency = std::norm(icoil) * r / zin.real();
            s.coilAmps = std::abs(icoil);
            s.c1Amps = std::abs(vin * v * kc);
            out.push_back(s);
        }
    }
    return out;
}

namespace {

double reflection(Z zin)
{
    if (!(zin.real() > 0) || !std::isfinite(zin.real()) || !std::isfinite(zin.imag()))
        return 1;
    return std::min(1.0, std::abs((zin - TransmitterOhms) / (zin + TransmitterOhms)));
}

// Where a part's value lies in its range, as u from 0 to 1: logarithmic from
// a positive minimum, cubic from 0 (fine near 0, where small values matter).
double valueAt(double lo, double hi, double u)
{
    u = std::clamp(u, 0.0, 1.0);
    return lo > 0 ? lo * std::pow(hi / lo, u) : hi * u * u * u;
}

// The lowest |Gamma| at the input near u by a compass search over the box,
// the step halved until it is below finest.
double descend(const std::function<double(const double*)>& gammaAt, double* u, int dims, double step, double finest)
{
    double best = gammaAt(u);
    while (step > finest) {
        bool moved = false;
        for (int d = 0; d < dims; ++d) {
            for (const double sign : { 1.0, -1.0 }) {
                const double before = u[d];
                u[d] = std::clamp(before + sign * step, 0.0, 1.0);
                const double g = u[d] == before ? best : gammaAt(u);
                if (g < best) {
                    best = g;
                    moved = true;
                    break;
                }
                u[d] = before;
            }
        }
        if (!moved)
            step /= 2;
    }
    return best;
}

} // namespace

TunerSetting settingAt(
    std::complex<double> load, double freqMHz, double c1Pf, double lUh, double c2Pf, bool side, const TunerParts& p)
{
    const double w = omega(freqMHz);
    TunerSetting s;
    s.c1Pf = c1Pf;
    s.lUh = lUh;
    s.c2Pf = p.kind == TunerKind::T ? c2Pf : 0;
    s.capOnLoadSide = side;
    const Z zl = coil(w * lUh * 1e-6, p.coilQ);
    double intoLoad = 0; // per ampere rms at the input
    if (p.kind == TunerKind::T) {
        const Z zc2 = capacitor(1 / (w * c2Pf * 1e-12), p.capQ) + load;
        const Z node = zl * zc2 / (zl + zc2);
        s.inputZ = capacitor(1 / (w * c1Pf * 1e-12), p.capQ) + node;
        const Z i2 = node / zc2, il = node / zl;
        intoLoad = std::norm(i2) * load.real();
        s.c1Amps = 1;
        s.c2Amps = std::abs(i2);
        s.coilAmps = std::abs(il);
    } else {
        const Z yc = c1Pf > 0 ? 1.0 / capacitor(1 / (w * c1Pf * 1e-12), p.capQ) : Z {};
        if (side) {
            const Z z1 = 1.0 / (1.0 / load + yc);
            s.inputZ = zl + z1;
            intoLoad = std::norm(z1 / load) * load.real();
            s.coilAmps = 1;
            s.c1Amps = std::abs(z1 * yc);
        } else {
            s.inputZ = 1.0 / (1.0 / (load + zl) + yc);
            const Z icoil = s.inputZ / (load + zl);
            intoLoad = std::norm(icoil) * load.real();
            s.coilAmps = std::abs(icoil);
            s.c1Amps = std::abs(s.inputZ * yc);
        }
    }
    const double g = reflection(s.inputZ);
    s.efficiency = s.inputZ.real() > 0 ? intoLoad / s.inputZ.real() * (1 - g * g) : 0;
    return s;
}

TunerSetting closestSetting(std::complex<double> load, double freqMHz, const TunerParts& p, bool quick)
{
    const bool isT = p.kind == TunerKind::T;
    const int dims = isT ? 3 : 2;
    TunerSetting best;
    double bestGamma = 2;
    for (const bool side : isT ? std::vector<bool> { false } : std::vector<bool> { false, true }) {
        auto at = [&](const double* u) {
            return settingAt(load, freqMHz, valueAt(p.cMinPf, p.cMaxPf, u[0]), valueAt(p.lMinUh, p.lMaxUh, u[1]),
                isT ? valueAt(p.cMinPf, p.cMaxPf, u[2]) : 0, side, p);
        };
        auto gammaAt = [&](const double* u) { return reflection(at(u).inputZ); };
        // A coarse grid over the box, then a descent from its three best points.
        const int N = quick ? 8 : 12;
        struct Start {
            double g;
            double u[3];
        };
        std::vector<Start> starts;
        const int count = isT ? N * N * N : N * N;
        for (int i = 0; i < count; ++i) {
            Start st { 0, { (i % N + 0.5) / N, (i / N % N + 0.5) / N, (i / (N * N) + 0.5) / N } };
            st.g = gammaAt(st.u);
            starts.push_back(st);
        }
        const int tries = quick ? 1 : 3;
        std::partial_sort(starts.begin(), starts.begin() + tries, starts.end(),
            [](const Start& a, const Start& b) { return a.g < b.g; });
        for (int k = 0; k < tries; ++k) {
            double u[3] = { starts[size_t(k)].u[0], starts[size_t(k)].u[1], starts[size_t(k)].u[2] };
            const double g = descend(gammaAt, u, dims, 0.5 / N, quick ? 1e-4 : 1e-7);
            if (g < bestGamma) {
                bestGamma = g;
                best = at(u);
            }
        }
    }
    return best;
}

SettingDigits settingDigits(
    const TunerSetting& s, std::complex<double> load, double freqMHz, const TunerParts& p, SettingDigits atLeast)
{
    const double own = swrAgainst50(s.inputZ);
    const double allowed = std::max(1.05, own * 1.01);
    auto rounded = [](double v, int decimals) {
        const double scale = std::pow(10.0, decimals);
        return std::round(v * scale) / scale;
    };
    SettingDigits d = atLeast;
    for (int extra = 0; extra <= 4; ++extra) {
        const TunerSetting typed = settingAt(load, freqMHz, rounded(s.c1Pf, d.pf), rounded(s.lUh, d.uh),
            rounded(s.c2Pf, d.pf), s.capOnLoadSide, p);
        if (swrAgainst50(typed.inputZ) <= allowed)
            return d;
        ++d.pf;
        ++d.uh;
    }
    return d;
}

QString settingText(const TunerSetting& s, SettingDigits d)
{
    if (s.c2Pf > 0)
        return Quor::tr("C1 %1 pF, L %2 µH, C2 %3 pF")
            .arg(decimalText(s.c1Pf, d.pf), decimalText(s.lUh, d.uh), decimalText(s.c2Pf, d.pf));
    return Quor::tr("L %1 µH, C %2 pF côté %3")
        .arg(decimalText(s.lUh, d.uh), decimalText(s.c1Pf, d.pf),
            s.capOnLoadSide ? Quor::tr("charge") : Quor::tr("émetteur"));
}

std::pair<QString, QString> swrTexts(double swr, double limit, int atLeast)
{
    if (!std::isfinite(swr))
        return { QStringLiteral("∞"), decimalText(limit, atLeast) };
    int decimals = atLeast;
    while (decimals < 4 && decimalText(swr, decimals) == decimalText(limit, decimals))
        ++decimals;
    return { decimalText(swr, decimals), decimalText(limit, decimals) };
}

TunerMatch matchLoad(std::complex<double> load, double freqMHz, const TunerParts& p, MatchDetail detail)
{
    const bool full = detail == MatchDetail::WithReason;
    TunerMatch m;
    m.inputSwr = swrAgainst50(load);
    if (p.kind == TunerKind::SwrLimit) {
        m.matched = m.inputSwr <= p.swrMax * (1 + 1e-12);
        if (!m.matched && full) {
            const auto [seen, limit] = swrTexts(m.inputSwr, p.swrMax);
            m.reason = Quor::tr("ROS %1 à l'entrée de la boîte, elle accorde jusqu'à %2").arg(seen, limit);
        }
        return m;
    }
    if (!(load.real() > 0) || !std::isfinite(load.real()) || !std::isfinite(load.imag())) {
        m.reason = Quor::tr("la charge n'a pas de résistance positive");
        return m;
    }
    Shortfall shortfall;
    bool found = false;
    auto keep = [&](const TunerSetting& s) {
        const bool inside = within(s.lUh, p.lMinUh, p.lMaxUh) && within(s.c1Pf, p.cMinPf, p.cMaxPf)
            && (p.kind != TunerKind::T || within(s.c2Pf, p.cMinPf, p.cMaxPf));
        if (!inside) {
            if (full)
                consider(shortfall, s, p, p.kind == TunerKind::T);
            return false;
        }
        if (!found || s.efficiency > m.setting.efficiency) {
            m.setting = s;
            found = true;
        }
        return true;
    };
    if (p.kind == TunerKind::L) {
        for (const TunerSetting& s : lSettings(load, freqMHz, p))
            keep(s);
    } else {
        // C2 over its range on a logarithmic grid, then a golden-section
        // search for the lowest loss between the best point's neighbours.
        constexpr int Coarse = 24, Refine = 14;
        const double w = omega(freqMHz);
        const double logLo = std::log(p.cMinPf), logHi = std::log(p.cMaxPf);
        auto at = [&](double x) { // x: log C2; the best efficiency kept there, -1 for none
            TunerSetting s[2];
            const int n = tSettingsInto(load, w, std::exp(x), p, s);
            double best = -1;
            for (int i = 0; i < n; ++i)
                if (keep(s[i]))
                    best = std::max(best, s[i].efficiency);
            return best;
        };
        int bestIndex = -1;
        double bestValue = -1;
        for (int i = 0; i < Coarse; ++i) {
            const double v = at(logLo + (logHi - logLo) * i / (Coarse - 1));
            if (v > bestValue) {
                bestValue = v;
                bestIndex = i;
            }
        }
        if (bestIndex >= 0 && bestValue > 0) {
            const double step = (logHi - logLo) / (Coarse - 1);
            double a = logLo + step * std::max(0, bestIndex - 1),
                   b = logLo + step * std::min(Coarse - 1, bestIndex + 1);
            constexpr double Golden = 0.6180339887498949;
            double x1 = b - Golden * (b - a), x2 = a + Golden * (b - a);
            double f1 = at(x1), f2 = at(x2);
            for (int i = 0; i < Refine; ++i) {
                if (f1 < f2) {
                    a = x1;
                    x1 = x2;
                    f1 = f2;
                    x2 = a + Golden * (b - a);
                    f2 = at(x2);
                } else {
                    b = x2;
                    x2 = x1;
                    f2 = f1;
                    x1 = b - Golden * (b - a);
                    f1 = at(x1);
                }
            }
        }
    }
    m.matched = found;
    m.hasSetting = found;
    // No exact setting within the limits: the closest one, taken when the
    // tuner accepts its SWR. A manual tuner needs no search in a quick pass.
    if (!found && (full || p.acceptSwr > 1 + 1e-9)) {
        const TunerSetting closest = closestSetting(load, freqMHz, p, !full);
        const double swr = swrAgainst50(closest.inputZ);
        if (swr <= p.acceptSwr * (1 + 1e-9)) {
            m.matched = m.hasSetting = true;
            m.setting = closest;
            m.tunedSwr = swr;
        } else if (full) {
            m.digits = settingDigits(closest, load, freqMHz, p);
            const QString best = Quor::tr("au mieux ROS %1 (%2)")
                                     .arg(swrTexts(swr, p.acceptSwr, 2).first, settingText(closest, m.digits));
            const QString why = shortfall.text();
            m.reason = why.isEmpty() ? Quor::tr("aucun réglage n'accorde cette charge ; %1").arg(best)
                                     : Quor::tr("%1 ; %2").arg(why, best);
        }
    }
    if (m.hasSetting && full)
        m.digits = settingDigits(m.setting, load, freqMHz, p);
    return m;
}

TunerStress tunerStress(const TunerMatch& m, double freqMHz, const TunerParts& p, double powerW)
{
    TunerStress st;
    if (!m.hasSetting)
        return st;
    const double w = omega(freqMHz);
    // rms amperes into the input: what it takes of the offered power, through its own resistance
    const double g = reflection(m.setting.inputZ);
    const double in = std::sqrt(powerW * (1 - g * g) / m.setting.inputZ.real());
    auto peakKv = [&](double amps, double pf) {
        return pf > 0 ? std::sqrt(2.0) * amps * in * std::abs(capacitor(1 / (w * pf * 1e-12), p.capQ)) / 1000 : 0;
    };
    st.c1PeakKv = peakKv(m.setting.c1Amps, m.setting.c1Pf);
    st.c2PeakKv = p.kind == TunerKind::T ? peakKv(m.setting.c2Amps, m.setting.c2Pf) : 0;
    st.coilAmps = m.setting.coilAmps * in;
    st.coilWatts = st.coilAmps * st.coilAmps * w * m.setting.lUh * 1e-6 / p.coilQ;
    st.overRating = p.ratingKv > 0 && std::max(st.c1PeakKv, st.c2PeakKv) > p.ratingKv;
    return st;
}
