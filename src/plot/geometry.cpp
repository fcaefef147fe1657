// SPDX-License-Identifier: GPL-3.0-or-later
#include "geometry.h"

#include "toolkit/checked.h"

#include <cmath>
#include <numbers>

// Sets the scale and origin that the fixed-row functions below depend on, so it runs before them.
// X0 comes first because KX reads it.
void setCoordinates(CalcState& s, int width, int height)
{
    s.X0 = 0;
    s.KX = checkedDiv(width - s.X0, s.Ligne);
    s.KY = checkedDiv(height, s.Amplitude);
    s.Y0 = rnd(checkedDiv(height, s.PosY0));
    s.OffX = 0;
    s.OffY = 0;
}

qint32 labelRow(const CalcState& s, int band)
{
    const qint64 product = qint64(band - 1) * s.Y0;
    // With Y0 = 240, band 1 gets row 246 and band 2 row 276, Y0 / 8 lower.
    return rnd(double(product) / 8 + s.Y0 + s.Y0 / 33.0 - 1);
}

qint32 markRow(const CalcState& s)
{
    return rnd(7.0 * s.Y0 / 8 + s.Y0 / 33.0 + s.Y0 - 1);
}

qint32 barPitch(const CalcState& s)
{
    return trunc32(s.Y0 / 6.875 / 8);
}

qint32 barRow(const CalcState& s, int band)
{
    const qint32 pitch = barPitch(s);
    return checkedAdd(checkedAdd(s.OffY, checkedMul(band - 1, pitch)), pitch - 1);
}
