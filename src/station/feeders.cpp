// SPDX-License-Identifier: GPL-3.0-or-later
#include "feeders.h"
#include "toolkit/language.h"

const std::vector<CoaxPreset>& coaxPresets()
{
    // Typical published figures of each type (solid or foam dielectric as the
    // type usually comes), loss per 100 m at 10 MHz.
    static const std::vector<CoaxPreset> presets = {
        { "rg58", QT_TRANSLATE_NOOP("Quor", "RG-58 (50 Ω)"), 50, 0.66, 4.6 },
        { "rg8x", QT_TRANSLATE_NOOP("Quor", "RG-8X (50 Ω)"), 50, 0.78, 3.3 },
        { "rg213", QT_TRANSLATE_NOOP("Quor", "RG-213 (50 Ω)"), 50, 0.66, 2.0 },
        { "7mm", QT_TRANSLATE_NOOP("Quor", "7 mm faibles pertes (50 Ω)"), 50, 0.83, 2.1 },
        { "10mm", QT_TRANSLATE_NOOP("Quor", "10 mm faibles pertes (50 Ω)"), 50, 0.85, 1.3 },
        { "rg59", QT_TRANSLATE_NOOP("Quor", "RG-59 (75 Ω)"), 75, 0.66, 3.6 },
        { "rg11", QT_TRANSLATE_NOOP("Quor", "RG-11 (75 Ω)"), 75, 0.66, 2.2 },
    };
    return presets;
}

const CoaxPreset* coaxPreset(const QString& key)
{
    for (const CoaxPreset& p : coaxPresets())
        if (key == QLatin1String(p.key))
            return &p;
    return nullptr;
}

bool coaxOfKey(const QString& key, Line& out)
{
    if (const CoaxPreset* preset = coaxPreset(key)) {
        out = { preset->z0, preset->vf, 0, preset->lossDb100m };
        return true;
    }
    if (key == QLatin1String("50") || key == QLatin1String("75")) {
        out = { key.toDouble(), 0.66, 0, 2.0 };
        return true;
    }
    return false;
}

QStringList coaxKeys()
{
    QStringList keys = { QStringLiteral("50"), QStringLiteral("75") };
    for (const CoaxPreset& c : coaxPresets())
        keys << QLatin1String(c.key);
    return keys;
}

const std::vector<LadderPreset>& ladderPresets()
{
    // Measured lines, dry and clean, loss per 100 m at 10 MHz:
    // - 300 ohm ribbon (two 20 AWG stranded wires in solid polyethylene): the
    //   skin-effect loss of its wires, 0.94 dB, and the catalogue's 1.1 dB per
    //   100 ft at 100 MHz, which leaves about 6 % to the dielectric at 10 MHz;
    // - 450 ohm window line (18 AWG): measured 370 to 410 ohms, velocity factor
    //   0.90, and losses about twice the catalogue figure, 0.33 dB per 100 ft at
    //   30 MHz, the loss of its two wires;
    // - 600 ohm open wire (12 AWG, 15 cm apart, air): 0.06 dB per 100 ft at
    //   10 MHz, the skin-effect loss of its wires, no dielectric to speak of.
    static const std::vector<LadderPreset> presets = {
        { "ruban300", QT_TRANSLATE_NOOP("Quor", "ruban 300 Ω"), 300, 0.80, 1.0, 0.06 },
        { "fenetres450", QT_TRANSLATE_NOOP("Quor", "ligne à fenêtres 450 Ω"), 400, 0.90, 0.62, 0.03 },
        { "ouverte600", QT_TRANSLATE_NOOP("Quor", "ligne ouverte 600 Ω"), 600, 0.97, 0.2, 0 },
    };
    return presets;
}

const LadderPreset* ladderPreset(const QString& key)
{
    for (const LadderPreset& p : ladderPresets())
        if (key == QLatin1String(p.key))
            return &p;
    return nullptr;
}

Line withLadder(Line line, const LadderPreset& preset)
{
    line.z0 = preset.z0;
    line.vf = preset.vf;
    line.lossDb100m = preset.lossDb100m;
    line.dielectricShare = preset.dielectricShare;
    return line;
}
