// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The common-mode table written out: CSV for a program, text for a person.

#include "commonmode/common_mode_rows.h"

#include <QString>
#include <vector>

// Below this share the common mode is the computation's own zero (a
// symmetric station gives -130 to -300 dB): said so, not as a figure.
constexpr double NegligibleCommonDb = -100;

// One row per point, with a header line. The nec column says how the row
// was computed: impossible when the station's result is (every number of the
// row empty), sol_approche when the line model's Z_C rests on NEC-2's
// approximate ground, else exact. The choke needed is empty when none up to
// MaxChokeOhms does and when the tuner floats (nor the earth's columns then).
QString commonModeCsv(const std::vector<CommonModeRow>& rows, const CommonModeSettings& s);

// The same for a person, in French: what was computed for, a table, and
// what the choke needed and the impossible results mean.
QString commonModeText(const std::vector<CommonModeRow>& rows, const CommonModeInput& in);

// Whole ohms as a person reads them: thousands apart from five digits on
// ("1200", "12 345").
QString wholeOhmsText(double ohms);
// The choke needed as a person reads it: "0 Ω", "1 200 Ω", "> 10 MΩ" when
// none up to MaxChokeOhms does, "sans terre" when the tuner floats.
QString chokeNeedText(const CommonModeRow& r);

// What a user who asks "do I need a choke?" reads first, in one sentence:
// the largest choke needed and where, "aucune self nécessaire", none that
// suffices, or, for a floating tuner, the largest current along the line
// beside the one at the tuner.
QString chokeVerdict(const std::vector<CommonModeRow>& rows, double targetDb);
// Whether a row's share misses the target.
bool missesTarget(const CommonModeRow& r, double targetDb);

// What to say of the rows whose station or Z_C is impossible, one line each.
QStringList impossibleRowTexts(const std::vector<CommonModeRow>& rows);
