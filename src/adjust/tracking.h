// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What a pointer position over the plot stands for in the armed adjustment
// mode: the texts of the result boxes it changes.

#include "core/state.h"

#include <QString>
#include <optional>

struct TrackedTexts {
    std::optional<QString> DipElec, DipPhysique, EchElec, EchPhysique, LignePhys;
};

// Lengths for the pointer column x, from the last run's coordinate system and
// the mode flags AB and ABBC. Each is rounded to the nearest integer (halves to
// even), held as 64-bit and shown in plain decimal.
TrackedTexts trackPointer(const CalcState& s, qint32 x);
