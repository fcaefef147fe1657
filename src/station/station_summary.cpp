// SPDX-License-Identifier: GPL-3.0-or-later
#include "station_summary.h"
#include "toolkit/language.h"

#include "nec/shape.h"
#include "station/feeders.h"
#include "station/station.h"
#include "toolkit/number_text.h"

namespace {

// "sol moyen", "espace libre", "sol εr 13, σ 0,005": the ground in a few words.
QString groundWords(const Ground& g)
{
    // The kind alone identifies a preset unless the ground is real, when permittivity and
    // conductivity must also be equal to the preset's, with no tolerance. A real ground that
    // equals none is described by its two figures at the end.
    int count = 0;
    const GroundPreset* presets = groundPresets(count);
    for (int i = 0; i < count; ++i)
        if (presets[i].ground.kind == g.kind
            && (g.kind != GroundKind::Real
                || (presets[i].ground.epsr == g.epsr && presets[i].ground.sigma == g.sigma))) {
            // Translated first and cut afterwards, so a translation is shortened too if it keeps
            // the " (" before its details; a label without one is returned whole.
            const QString label = Quor::tr(presets[i].label);
            const qsizetype paren = label.indexOf(QStringLiteral(" ("));
            return paren > 0 ? label.left(paren) : label;
        }
    return Quor::tr("sol εr %1, σ %2").arg(numberText(g.epsr), numberText(g.sigma));
}

// The tuner by its kind: "boîte T", "boîte L", "boîte (ROS ≤ 3)".
QString tunerWords(const TunerParts& p)
{
    // T and L return from the switch; SwrLimit leaves it for the text below, the one that needs
    // swrMax.
    switch (p.kind) {
    case TunerKind::T:
        return Quor::tr("boîte T");
    case TunerKind::L:
        return Quor::tr("boîte L");
    case TunerKind::SwrLimit:
        break;
    }
    return Quor::tr("boîte (ROS ≤ %1)").arg(numberText(p.swrMax));
}

TunerParts tunerOf(const StationView& v)
{
    if (v.chain.tuner == QLatin1String("mienne"))
        return v.mine.setup.parts;
    // A key that names no preset gives default parts rather than a null pointer to read through.
    const TunerPreset* p = tunerPreset(v.chain.tuner);
    return p ? p->parts : TunerParts {};
}

QString ladderWords(const StationView& v)
{
    // The length is the view's lineM in both wordings; a preset changes the name, while the plain
    // wording shows the antenna settings' Z0.
    if (const LadderPreset* p = ladderPreset(v.chain.ladder))
        return Quor::tr("%1 de %2 m").arg(Quor::tr(p->label), numberText(v.lineM));
    return Quor::tr("ligne %1 Ω de %2 m").arg(numberText(v.antenna.z0), numberText(v.lineM));
}

QString placeWords(const StationView& v)
{
    // Worked out ahead of the tests because two of the three answers use it. A place that is
    // neither "emetteur" nor "aucune" reads as the line's end, which is the default "ligne".
    const QString tuner = tunerWords(tunerOf(v));
    if (v.chain.place == QLatin1String("emetteur"))
        return Quor::tr("%1 à l'émetteur").arg(tuner);
    if (v.chain.place == QLatin1String("aucune"))
        return Quor::tr("sans boîte d'accord");
    return Quor::tr("%1 au bout de la ligne").arg(tuner);
}

QString coaxWords(const StationView& v)
{
    // An unknown coax key is shown as it stands, so the summary still says what the file holds.
    const CoaxPreset* p = coaxPreset(v.chain.coax);
    const QString name = p ? Quor::tr(p->label) : v.chain.coax;
    return Quor::tr("coaxial %1 de %2 m").arg(name, numberText(v.chain.coaxM.toDouble()));
}

} // namespace

QString stationSummary(const StationView& v)
{
    const Antenna a = antennaOf(v.branchM, v.antenna);
    QStringList parts;
    // The shape's text follows "m" with no space or comma between them, so any separator has to
    // come from shapeDescription itself.
    parts << Quor::tr("Doublet 2 × %1 m à %2 m%3, %4")
                 .arg(decimalText(v.branchM, 2), numberText(v.antenna.heightM), shapeDescription(a),
                     groundWords(v.antenna.ground));
    parts << ladderWords(v);
    parts << Quor::tr("balun %1:1").arg(v.chain.balun);
    if (v.chain.coaxM.toDouble() > 0 && v.chain.place != QLatin1String("ligne"))
        parts << coaxWords(v);
    parts << placeWords(v);
    if (v.chain.coaxM.toDouble() > 0 && v.chain.place == QLatin1String("ligne"))
        parts << coaxWords(v);
    parts << Quor::tr("%1 W").arg(numberText(v.chain.powerW.toDouble()));
    // The reader's punctuation: a space before the semicolon in French only.
    return parts.join(Quor::tr(" ; "));
}

QStringList stationGroups(const StationView& v)
{
    const Antenna a = antennaOf(v.branchM, v.antenna);
    const LadderPreset* ladder = ladderPreset(v.chain.ladder);
    // Z0 and loss come from the same source, the preset or the antenna settings, as in
    // stationLadder; mixing them would describe a line that is not the one computed.
    const double z0 = ladder ? ladder->z0 : v.antenna.z0;
    const double loss = ladder ? ladder->lossDb100m : v.antenna.lossDb100m;
    QStringList t;
    t << stationSummary(v);
    t << Quor::tr("Antenne : branches de %1 m, point d'alimentation à %2 m%3 ; fil de %4 mm (%5) ; %6")
             .arg(decimalText(v.branchM, 2), numberText(v.antenna.heightM), shapeDescription(a),
                 numberText(v.antenna.diameterMm), Quor::tr(materialKey(v.antenna.material)),
                 groundWords(v.antenna.ground));
    t << Quor::tr("Ligne bifilaire : %1 ; %2 Ω, %3 dB/100 m à 10 MHz")
             .arg(ladderWords(v), numberText(z0), numberText(loss));
    // The balun goes through QString::number because this form of arg takes strings.
    t << Quor::tr("Au bout de la ligne : balun %1:1 (%2 dB) ; %3")
             .arg(QString::number(v.chain.balun), numberText(v.chain.balunLossDb.toDouble()), placeWords(v));
    // Without coax the row says so instead of being left out, so the list has six entries whatever
    // the station.
    t << (v.chain.coaxM.toDouble() > 0 ? Quor::tr("Coaxial : %1").arg(coaxWords(v)) : Quor::tr("Coaxial : aucun"));
    t << Quor::tr("Émetteur : %1 W").arg(numberText(v.chain.powerW.toDouble()));
    return t;
}
