// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The feeders a station is built of, by their generic names: coax and ladder
// lines with published figures.

#include "nec/antenna.h"

#include <QString>
#include <QStringList>
#include <vector>

// A coax: Z0, velocity factor, matched loss per 100 m at 10 MHz.
struct CoaxPreset {
    const char* key; // as the command line and the settings file write it
    const char* label; // as the window shows it
    double z0, vf, lossDb100m;
};
const std::vector<CoaxPreset>& coaxPresets();
// The preset of a key, or nullptr.
const CoaxPreset* coaxPreset(const QString& key);
// A coax of its key (a preset, or "50" / "75": a generic coax of that
// impedance), lengthM 0; false for an unknown key.
bool coaxOfKey(const QString& key, Line& out);
// "50, 75, rg58, …": every key coaxOfKey knows.
QStringList coaxKeys();

// A ladder line: Z0, velocity factor, matched loss per 100 m at 10 MHz and
// the part of it that grows as the frequency (the dielectric's).
struct LadderPreset {
    const char* key;
    const char* label;
    double z0, vf, lossDb100m, dielectricShare;
};
const std::vector<LadderPreset>& ladderPresets();
const LadderPreset* ladderPreset(const QString& key);
// The line with a preset's figures, its length kept.
Line withLadder(Line line, const LadderPreset& preset);
