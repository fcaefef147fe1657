// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The common-mode table written out: CSV for a program, text for a person.

#include "commonmode/common_mode_rows.h"

#include <QString>
#include <vector>

// One row per point, with a header line. The nec column says how the row
// was computed: impossible when the station's result is (every number of the
// row empty), sol_approche when the line model's Z_C rests on NEC-2's
// approximate ground, else exact. The choke needed is empty when none up to
// MaxChokeOhms does and when the tuner floats (nor the earth's columns then).
QString commonModeCsv(const std::vector<CommonModeRow>& rows, const CommonModeSettings& s);

// The same for a person, in French: what was computed for, a table, and
// what the choke needed and the impossible results mean.
QString commonModeText(const std::vector<CommonModeRow>& rows, const CommonModeInput& in);

// What to say of the rows whose station or Z_C is impossible, one line each.
QStringList impossibleRowTexts(const std::vector<CommonModeRow>& rows);
