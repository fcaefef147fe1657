// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// How readable a colour is on white.

#include <QColor>
#include <cmath>

// The contrast of c with white, by relative luminance as the web's
// accessibility guidelines define them: 4.5 to 1 at least reads well.
inline double contrastOnWhite(const QColor& c)
{
    auto linear = [](double v) { return v <= 0.04045 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4); };
    return 1.05 / (0.2126 * linear(c.redF()) + 0.7152 * linear(c.greenF()) + 0.0722 * linear(c.blueF()) + 0.05);
}
