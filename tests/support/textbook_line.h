// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The textbook lossy line, written out for the tests: Z at the far end zl
// seen through lengthM of a line of z0 ohms, with gamma = alpha + j beta,
// Z0 (ZL + Z0 tanh(gl)) / (Z0 + ZL tanh(gl)), the loss scaling with sqrt(f);
// and the loss of a mismatched line.

#include <cmath>
#include <complex>
#include <numbers>

// The matched loss of lengthM, dB, from the loss per 100 m at 10 MHz.
inline double textbookMatchedLossDb(double lossDb100mAt10MHz, double lengthM, double hz)
{
    return lossDb100mAt10MHz * std::sqrt(hz / 10e6) * lengthM / 100;
}

inline std::complex<double> textbookInput(
    std::complex<double> zl, double z0, double vf, double lengthM, double lossDb100mAt10MHz, double hz)
{
    const double alpha = lossDb100mAt10MHz * std::sqrt(hz / 10e6) / 100 / 8.685889638; // Np/m
    const double beta = 2 * std::numbers::pi * hz / (299792458.0 * vf);
    const std::complex<double> t = std::tanh(std::complex<double>(alpha, beta) * lengthM);
    return z0 * (zl + z0 * t) / (z0 + zl * t);
}

// The loss of a line of matched loss matchedDb with zl at its far end, dB:
// 10 log((a^2 - |G|^2) / (a (1 - |G|^2))), a = 10^(matchedDb / 10) and G
// the reflection at the load.
inline double textbookMismatchedLossDb(double matchedDb, std::complex<double> zl, double z0)
{
    const double a = std::pow(10.0, matchedDb / 10);
    const double g2 = std::norm((zl - z0) / (zl + z0));
    return 10 * std::log10((a * a - g2) / (a * (1 - g2)));
}
