// SPDX-License-Identifier: GPL-3.0-or-later
#include "fonts.h"

#include <cmath>

namespace {
// Liberation's line height is 1.149 em.
int emFromCell(int cellHeightPx)
{
    // A 16 px cell gives 16 / 1.149 = 13.93, so 14. The minimum of 1 matters because
    // setPixelSize() needs a size above zero.
    return std::max(1, int(std::lround(cellHeightPx / 1.149)));
}
} // namespace

QFont uiFont(int cellHeightPx, bool bold)
{
    QFont f(QStringLiteral("Liberation Sans"));
    // Guides Qt's choice of a substitute if the family is not installed.
    f.setStyleHint(QFont::SansSerif);
    f.setPixelSize(emFromCell(cellHeightPx));
    f.setBold(bold);
    return f;
}

QFont monoFont(int cellHeightPx)
{
    QFont f(QStringLiteral("Liberation Mono"));
    f.setStyleHint(QFont::Monospace);
    f.setPixelSize(emFromCell(cellHeightPx));
    return f;
}
