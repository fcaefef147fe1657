// SPDX-License-Identifier: GPL-3.0-or-later
#include "line_stress.h"
#include "toolkit/language.h"

#include "toolkit/errors.h"

#include <algorithm>
#include <cmath>

LineStress lineStress(const Line& line, Complex zb, double freqMHz, double powerIntoLineW)
{
    if (!(zb.real() > 0))
        throw QuorError(Quor::tr("La ligne ne peut pas porter de puissance vers une charge sans résistance."));
    Line perMetre = line;
    perMetre.lengthM = 1;
    const Complex g = gammaLength(perMetre, freqMHz);
    // One ampere into B; d is the distance from B.
    const Complex ib = 1, vb = zb;
    auto voltage = [&](double d) { return vb * std::cosh(g * d) + ib * line.z0 * std::sinh(g * d); };
    auto current = [&](double d) { return ib * std::cosh(g * d) + vb / line.z0 * std::sinh(g * d); };
    const Complex vc = voltage(line.lengthM), ic = current(line.lengthM);
    const double pc = (vc * std::conj(ic)).real();
    const double scale = std::sqrt(powerIntoLineW / pc); // rms amperes at B
    LineStress s;
    s.powerAtAntennaW = scale * scale * zb.real();
    s.vcPeakKv = std::sqrt(2.0) * scale * std::abs(vc) / 1000;
    s.icAmps = scale * std::abs(ic);
    // Four hundred samples a wavelength on the line: the maxima within 0.01 %.
    const double wavelength = 2 * 3.141592653589793 / g.imag();
    const int steps = std::max(2, int(std::ceil(line.lengthM / (wavelength / 400))));
    // V = A e^(gd) + B e^(-gd), I = (A e^(gd) - B e^(-gd)) / Z0: the two
    // exponentials advance by one product a sample.
    const Complex fwd = (vb + line.z0 * ib) / 2.0, back = (vb - line.z0 * ib) / 2.0;
    const Complex up = std::exp(g * (line.lengthM / steps)), down = 1.0 / up;
    Complex eu = 1, ed = 1;
    double vMax = -1, iMax = -1;
    for (int k = 0; k <= steps; ++k, eu *= up, ed *= down) {
        const double d = line.lengthM * k / steps;
        const double v = std::abs(fwd * eu + back * ed), i = std::abs(fwd * eu - back * ed) / line.z0;
        if (v > vMax) {
            vMax = v;
            s.vMaxFromCM = line.lengthM - d;
        }
        if (i > iMax) {
            iMax = i;
            s.iMaxFromCM = line.lengthM - d;
        }
    }
    s.vMaxPeakKv = std::sqrt(2.0) * scale * vMax / 1000;
    s.iMaxAmps = scale * iMax;
    return s;
}
