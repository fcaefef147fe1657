// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The textbook lossy line, written out for the tests: Z at the far end zl
// seen through lengthM of a line of z0 ohms, with gamma = alpha + j beta,
// Z0 (ZL + Z0 tanh(gl)) / (Z0 + ZL tanh(gl)), the loss scaling with sqrt(f).

#include <cmath>
#include <complex>
#include <numbers>

inline std::complex<double> textbookInput(
    std::complex<double> zl, double z0, double vf, double lengthM, double lossDb100mAt10MHz, double hz)
{
    const double alpha = lossDb100mAt10MHz * std::sqrt(hz / 10e6) / 100 / 8.685889638; // Np/m
    const double beta = 2 * std::numbers::pi * hz / (299792458.0 * vf);
    const std::complex<double> t = std::tanh(std::complex<double>(alpha, beta) * lengthM);
    return z0 * (zl + z0 * t) / (z0 + zl * t);
}
