// SPDX-License-Identifier: GPL-3.0-or-later
#include "tuner.h"
#include "toolkit/language.h"

#include "toolkit/errors.h"
#include "tuner/network.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <limits>
#include <numbers>

using namespace tunernet;

namespace {

// A setting whose input SWR is within this counts as tuned: an automatic
// tuner stops searching there, and a user tuning a manual one transmits at it.
constexpr double TunedSwr = 1.5;

// The table is a function-local static: built on the first call and kept until the program ends,
// so references and pointers into it stay valid. QT_TRANSLATE_NOOP only marks a label for
// translation; the table holds the source text.
const std::vector<TunerPreset>& presetTable()
{
    // Each inner list fills TunerParts by position: kind, capacitor range, coil range, coil Q,
    // capacitor Q, swrMax, ratingKv, acceptSwr. A field added in the middle of that struct shifts
    // every value after it here. In "ros10" the 10 is swrMax and the 0 after it means no voltage
    // rating.
    static const std::vector<TunerPreset> table = {
        { "t", QT_TRANSLATE_NOOP("Quor", "boîte en T manuelle"), { TunerKind::T, 20, 250, 0.3, 30, 100, 1000, 3, 3, TunedSwr } },
        { "l", QT_TRANSLATE_NOOP("Quor", "boîte automatique en L"),
            { TunerKind::L, 0, 2500, 0, 10, 50, 1000, 3, 0, TunedSwr } },
        { "ros3", QT_TRANSLATE_NOOP("Quor", "boîte intégrée au transceiver (ROS ≤ 3)"),
            { TunerKind::SwrLimit, 20, 250, 0.3, 30, 100, 1000, 3, 0, TunedSwr } },
        { "ros10", QT_TRANSLATE_NOOP("Quor", "boîte automatique externe (ROS ≤ 10)"),
            { TunerKind::SwrLimit, 20, 250, 0.3, 30, 100, 1000, 10, 0, TunedSwr } },
        { "perso", QT_TRANSLATE_NOOP("Quor", "boîte personnalisée"),
            { TunerKind::T, 20, 250, 0.3, 30, 100, 1000, 3, 3, TunedSwr } },
    };
    return table;
}

// The real roots of a x^2 + b x + c.
struct Roots {
    // Room for both roots; begin() and end() span only the n found, so a range-for over the result
    // skips the unused slots.
    double v[2] = { 0, 0 };
    int n = 0;
    const double* begin() const { return v; }
    const double* end() const { return v + n; }
};
// Returns no root, one or two, in no set order. A double root normally comes back twice: x^2 - 2x
// + 1 gives 1 and 1.
Roots roots(double a, double b, double c)
{
    Roots r;
    // A zero leading term makes the equation linear, and dividing by a below would fail.
    if (a == 0) {
        if (b != 0)
            r.v[r.n++] = -c / b;
        return r;
    }
    const double d = b * b - 4 * a * c;
    // The finite test also catches a NaN or an overflow, which the comparison with 0 alone would
    // let through.
    if (d < 0 || !std::isfinite(d))
        return r;
    const double s = std::sqrt(d);
    // The stable pair: no cancellation between -b and the root.
    const double q = -0.5 * (b + (b >= 0 ? s : -s));
    // q is 0 when b and c are both 0; the only root is then 0, given by q / a. Otherwise, for x^2
    // - 3x + 2, s = 1 and q = 2, so c / q = 1 and q / a = 2.
    if (q != 0)
        r.v[r.n++] = c / q;
    r.v[r.n++] = q / a;
    return r;
}

} // namespace

const std::vector<TunerPreset>& tunerPresets() { return presetTable(); }

// The match is exact and case-sensitive. The result points into the static table, so the caller
// must not free it, and it is null for an unknown key.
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
    // A range-only tuner uses none of the capacitor, coil or Q fields, so they are not checked for
    // it.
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
    // Equal ends are refused too, here and for the coil: the searches need a range with some
    // width.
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

void checkTunerSetup(const TunerSetup& s)
{
    checkTunerParts(s.parts);
    if (s.balun != 1 && s.balun != 4)
        throw QuorError(Quor::tr("Le balun est de rapport 1:1 ou 4:1."));
    checkPower(s.powerW);
}

// 200 + j40 ohms through a 4:1 balun becomes 50 + j10. The ratio is tested here as well as in
// checkTunerSetup, so a direct call cannot divide by 0.
std::complex<double> throughBalun(std::complex<double> z, int ratio)
{
    if (ratio != 1 && ratio != 4)
        throw QuorError(Quor::tr("Le balun est de rapport 1:1 ou 4:1."));
    return z / double(ratio);
}

double swrAgainst50(std::complex<double> z)
{
    // Written as !(R > 0) so that a NaN resistance also counts as unusable.
    if (!(z.real() > 0) || !std::isfinite(z.real()) || !std::isfinite(z.imag()))
        return std::numeric_limits<double>::infinity();
    // 100 ohms gives g = 50 / 150 = 1/3, so an SWR of (4/3) / (2/3) = 2. An extreme load can round
    // g to 1, which is why the division is guarded below.
    const double g = std::abs((z - TransmitterOhms) / (z + TransmitterOhms));
    return g < 1 ? (1 + g) / (1 - g) : std::numeric_limits<double>::infinity();
}

// An efficiency of 0.5 gives 3.01 dB. The test for a positive efficiency keeps log10 away from 0.
double TunerMatch::lossDb() const
{
    return hasSetting && setting.efficiency > 0 ? -10 * std::log10(setting.efficiency) : 0;
}

// The T settings at one C2 into out (two at most); returns how many.
int tunernet::tSettingsInto(Z load, double w, double c2Pf, const TunerParts& p, TunerSetting out[2])
{
    if (!(load.real() > 0) || !(c2Pf > 0))
        return 0;
    // C2 in series with the load is one branch; the coil hangs across it, so from here on the sum
    // is done in admittances.
    const Z za = load + capacitor(1 / (w * c2Pf * 1e-12), p.capQ);
    const Z ya = 1.0 / za;
    // The coil's admittance is u k, u = 1 / (omega L); C1's loss adds
    // Im(Zb) / Qc to the input's resistance: Re((1 - j/Qc) / (Ya + u k)) = 50.
    const Z k = 1.0 / Z(1 / p.coilQ, 1);
    // With Y = Ya + u k = G + jB, the condition above becomes 50 |Y|^2 - G + e B = 0. Putting G =
    // g + a u and B = bb + b u into it gives the three coefficients passed to roots().
    const double a = k.real(), b = k.imag(), e = 1 / p.capQ, g = ya.real(), bb = ya.imag();
    int n = 0;
    for (double u : roots(TransmitterOhms * (a * a + b * b), 2 * TransmitterOhms * (g * a + bb * b) - a + e * b,
             TransmitterOhms * (g * g + bb * bb) - g + e * bb)) {
        // A root at or below 0 would need an infinite or negative inductance.
        if (!(u > 0))
            continue;
        const Z zb = 1.0 / (ya + u * k);
        if (!(zb.imag() > 0))
            continue; // C1 can only take reactance away
        // Only accepted roots advance n, so the results fill out from index 0 without gaps.
        // Resetting the slot also leaves inputZ at its default of 50 ohms, which an exact setting
        // presents and tunerStress reads later.
        TunerSetting& s = out[n++];
        s = {};
        s.lUh = 1e6 / (w * u);
        s.c1Pf = 1e12 / (w * zb.imag());
        s.c2Pf = c2Pf;
        // One ampere into C1: the node voltage, then each branch.
        const Z zcoil = coil(w * s.lUh * 1e-6, p.coilQ);
        const Z i2 = zb / za, il = zb / zcoil;
        // At one ampere rms, power equals resistance: pin is the resistance at the input, C1's
        // loss included, and the efficiency is the load's power over it.
        const double pin = (capacitor(zb.imag(), p.capQ) + zb).real();
        s.efficiency = std::norm(i2) * load.real() / pin;
        s.c1Amps = 1;
        s.c2Amps = std::abs(i2);
        s.coilAmps = std::abs(il);
    }
    return n;
}


std::vector<TunerSetting> tSettingsAt(std::complex<double> load, double freqMHz, double c2Pf, const TunerParts& p)
{
    TunerSetting found[2];
    const int n = tSettingsInto(load, omega(freqMHz), c2Pf, p, found);
    return std::vector<TunerSetting>(found, found + n);
}

// Solves each of the two layouts as a quadratic in its shunt or series element, then derives the
// other element from the reactance left to cancel. The parts' limits are not applied here;
// matchLoad does that.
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
        // With losses neglected, a 200 ohm load gives v = +/-0.00866 S. The positive root makes Z1
        // = 50 - j86.6, so the coil must supply 86.6 ohms.
        const double kr = kc.real(), ki = kc.imag(), g = yl.real(), b = yl.imag();
        for (double v :
            roots(TransmitterOhms * (kr * kr + ki * ki), 2 * TransmitterOhms * (g * kr + b * ki) - kr - ki / q,
                TransmitterOhms * (g * g + b * b) - g - b / q)) {
            // Zero is kept: it means no shunt capacitor at all.
            if (v < 0)
                continue;
            const Z z1 = 1.0 / (yl + v * kc);
            // A coil can cancel only capacitive reactance, so an inductive Z1 is dropped. The
            // small tolerance spares a purely resistive Z1 whose reactance is rounding noise, and
            // the clamp below turns that noise into 0.
            if (z1.imag() > 1e-9 * std::abs(z1))
                continue;
            const double x = std::max(0.0, -z1.imag());
            TunerSetting s;
            s.capOnLoadSide = true;
            s.c1Pf = v / w * 1e12;
            s.lUh = x / w * 1e6;
            // One ampere through the coil.
            const Z v1 = z1;
            // Power in the load is |V|^2 times its conductance; the capacitor's own loss is left
            // out of it but is inside the real part of Z1.
            s.efficiency = std::norm(v1) * yl.real() / (z1 + coil(x, q)).real();
            s.coilAmps = 1;
            s.c1Amps = std::abs(v1 * v * kc);
            out.push_back(s);
        }
    }
    // Coil in series with the load, capacitor across the input:
    // Rz + Xz / Qc = |Z2|^2 / 50 with Z2 = ZL + t (1/Q + j), t = omega L.
    {
        // With losses neglected, a 20 ohm load needs (400 + t^2) / 50 = 20, so t = 24.5 ohms;
        // |Z2|^2 is then 1000 and the capacitor's v is 0.0245 S.
        const double r = load.real(), x = load.imag();
        const double a = (1 / (q * q) + 1) / TransmitterOhms;
        const double b = 2 * (r / q + x) / TransmitterOhms - 1 / q - e;
        const double c = (r * r + x * x) / TransmitterOhms - r - e * x;
        for (double t : roots(a, b, c)) {
            if (t < -1e-12)
                continue;
            t = std::max(0.0, t);
            const Z z2 = load + coil(t, q);
            // The shunt capacitor adds only positive susceptance, so it can tune out Z2 only when
            // Z2 is inductive or resistive.
            if (z2.imag() < -1e-9 * std::abs(z2))
                continue;
            // Chosen so that v times Im(kc) cancels the susceptance of 1 / Z2, leaving the input
            // purely resistive.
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

QString settingText(const TunerSetting& s, SettingDigits d)
{
    // A positive C2 is what marks a T setting; L settings leave it at 0.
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
    // Stops at four decimals, so a value that is equal to the limit, or nearly so, prints the same
    // text as it.
    while (decimals < 4 && decimalText(swr, decimals) == decimalText(limit, decimals))
        ++decimals;
    return { decimalText(swr, decimals), decimalText(limit, decimals) };
}
