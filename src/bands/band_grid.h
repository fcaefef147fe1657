// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The band editor's grid texts, converted and checked as a whole.

#include "core/state.h"

#include <QString>
#include <array>

// cells[k][0]: band in metres, cells[k][1]: frequency in kHz, for k = 1..8.
using GridTexts = std::array<std::array<QString, 2>, 9>;

GridTexts gridFromTable(const BandRows& Val_Freq);

// Converts every cell, row by row (frequency, then band), and checks that the
// band file can hold each value. Throws a ConversionError naming the row and
// column of the first cell that fails; nothing is returned half-converted.
BandRows tableFromGrid(const GridTexts& cells);
