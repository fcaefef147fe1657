// SPDX-License-Identifier: GPL-3.0-or-later
#include "antenna.h"
#include "shape.h"
#include "toolkit/language.h"

#include "toolkit/errors.h"

#include <cmath>
#include <iterator>

namespace {

// Holds the named grounds and the wire materials, and checks that an antenna and its line are
// within limits before they are used. The checks stop at the first bad field by throwing a
// QuorError with a message for the user; checkAntenna ends with doubletShape, which therefore gets
// only fields already found in range. The ground and material keys are the text used in the
// settings file, so changing one makes files already saved unreadable for that setting.
const GroundPreset Presets[] = {
    { "libre", QT_TRANSLATE_NOOP("Quor", "espace libre"), { GroundKind::FreeSpace, 1, 0 } },
    { "parfait", QT_TRANSLATE_NOOP("Quor", "sol parfait"), { GroundKind::Perfect, 1, 0 } },
    { "pauvre", QT_TRANSLATE_NOOP("Quor", "sol pauvre (εr 5, σ 0,001)"), { GroundKind::Real, 5, 0.001 } },
    { "moyen", QT_TRANSLATE_NOOP("Quor", "sol moyen (εr 13, σ 0,005)"), { GroundKind::Real, 13, 0.005 } },
    { "bon", QT_TRANSLATE_NOOP("Quor", "bon sol (εr 20, σ 0,03)"), { GroundKind::Real, 20, 0.03 } },
    { "mer", QT_TRANSLATE_NOOP("Quor", "eau de mer (εr 80, σ 5)"), { GroundKind::Real, 80, 5 } },
};

[[noreturn]] void refuse(const QString& message) { throw QuorError(message); }

bool isFiniteValue(double v) { return std::isfinite(v); }

} // namespace

// The array is static: the caller gets a pointer to it with its length in count, and must not free
// it.
const GroundPreset* groundPresets(int& count)
{
    count = int(std::size(Presets));
    return Presets;
}

// The match is exact, capitals and spaces included, so the caller trims the text first, as
// groundOfKey does.
const GroundPreset* groundPreset(const QString& key)
{
    for (const GroundPreset& p : Presets)
        if (key == QLatin1String(p.key))
            return &p;
    return nullptr;
}

double conductivity(WireMaterial m)
{
    switch (m) {
    case WireMaterial::Copper:
        return 5.8e7;
    case WireMaterial::Aluminium:
        return 3.77e7;
    case WireMaterial::Perfect:
        return 0;
    }
    return 0;
}

// QT_TRANSLATE_NOOP only marks the word for translation; the French key itself is returned,
// whatever the language of the window.
const char* materialKey(WireMaterial m)
{
    switch (m) {
    case WireMaterial::Copper:
        return QT_TRANSLATE_NOOP("Quor", "cuivre"); // also the settings key
    case WireMaterial::Aluminium:
        return QT_TRANSLATE_NOOP("Quor", "aluminium");
    case WireMaterial::Perfect:
        return QT_TRANSLATE_NOOP("Quor", "parfait");
    }
    return "cuivre";
}

// Compares with what materialKey writes, so reading and writing cannot drift apart. A new material
// has to be added to this list as well. When no key matches, out is left untouched.
bool materialOfKey(const QString& key, WireMaterial& out)
{
    for (WireMaterial m : { WireMaterial::Copper, WireMaterial::Aluminium, WireMaterial::Perfect }) {
        if (key == QLatin1String(materialKey(m))) {
            out = m;
            return true;
        }
    }
    return false;
}

void checkAntenna(const Antenna& a)
{
    // Finiteness is tested first here and below because comparisons with NaN are false: a NaN
    // would pass the range tests alone.
    if (!isFiniteValue(a.branchM) || a.branchM <= 0)
        refuse(Quor::tr("La longueur de branche doit être positive."));
    // Checked whatever the ground, free space included.
    if (!isFiniteValue(a.heightM) || a.heightM <= 0 || a.heightM > MaxHeightM)
        refuse(Quor::tr("La hauteur doit être comprise entre 0 (exclu) et %1 m.").arg(MaxHeightM));
    if (!isFiniteValue(a.diameterMm) || a.diameterMm <= 0)
        refuse(Quor::tr("Le diamètre du fil doit être positif."));
    if (a.diameterMm < MinDiameterMm || a.diameterMm > MaxDiameterMm)
        refuse(Quor::tr("Le diamètre du fil doit être compris entre %1 et %2 mm : plus fin, il ne tiendrait pas "
                        "une antenne ; plus gros, c'est un tube.")
                   .arg(decimalText(MinDiameterMm, 1))
                   .arg(MaxDiameterMm));
    // Millimetres against metres: a 2 mm wire is 0.002 m, which the branch must exceed.
    if (a.diameterMm / 1000 >= a.branchM)
        refuse(Quor::tr("Le diamètre du fil doit être plus petit que la branche."));
    // Only a real ground has these limits. The presets for free space and perfect ground carry a
    // conductivity of 0, which would be refused here.
    if (a.ground.kind == GroundKind::Real) {
        if (!isFiniteValue(a.ground.epsr) || a.ground.epsr < 1 || a.ground.epsr > 100)
            refuse(Quor::tr("La permittivité du sol doit être comprise entre 1 et 100."));
        if (!isFiniteValue(a.ground.sigma) || a.ground.sigma <= 0 || a.ground.sigma > 100)
            refuse(Quor::tr("La conductivité du sol doit être comprise entre 0 (exclu) et 100 S/m."));
    }
    // NaN is a valid value here, meaning an end level with the feed point, so it skips the range
    // test; an infinite height does not.
    for (int side = 0; side < 2; ++side)
        if (!std::isnan(a.endHeightM[side])
            && (!isFiniteValue(a.endHeightM[side]) || a.endHeightM[side] <= 0 || a.endHeightM[side] > MaxHeightM))
            refuse(Quor::tr("La hauteur des bouts doit être comprise entre 0 (exclu) et %1 m.").arg(MaxHeightM));
    if (!isFiniteValue(a.planAngleDeg) || a.planAngleDeg < MinPlanAngleDeg || a.planAngleDeg > 180)
        refuse(Quor::tr("L'angle entre les branches vu de dessus doit être compris entre %1 et 180°.")
                   .arg(MinPlanAngleDeg));
    if (!isFiniteValue(a.tailM) || a.tailM < 0)
        refuse(Quor::tr("La retombée ne peut pas être négative."));
    // Then whether it can hang so, with the wire clear of the ground.
    doubletShape(a);
}

double endHeight(const Antenna& a, int side) { return std::isnan(a.endHeightM[side]) ? a.heightM : a.endHeightM[side]; }

// Exact comparisons, through endHeight: ends left unset and ends set to the feed height, such as
// 10 and 10 for a feed at 10 m, both count as flat.
bool isFlat(const Antenna& a)
{
    return endHeight(a, 0) == a.heightM && endHeight(a, 1) == a.heightM && a.planAngleDeg == 180 && a.tailM == 0;
}

void checkLine(const Line& l)
{
    if (!isFiniteValue(l.z0) || l.z0 < MinZ0 || l.z0 > MaxZ0)
        refuse(Quor::tr("L'impédance Z0 de la ligne doit être comprise entre %1 et %2 Ω.").arg(MinZ0).arg(MaxZ0));
    if (!isFiniteValue(l.vf) || l.vf <= 0 || l.vf > 1)
        refuse(Quor::tr("Le coefficient de vélocité de la ligne doit être compris entre 0 (exclu) et 1."));
    // Zero is allowed: a line of no length.
    if (!isFiniteValue(l.lengthM) || l.lengthM < 0)
        refuse(Quor::tr("La longueur de la ligne ne peut pas être négative."));
    if (!isFiniteValue(l.lossDb100m) || l.lossDb100m < 0 || l.lossDb100m > MaxLossDb100m)
        refuse(Quor::tr("Les pertes de la ligne doivent être comprises entre 0 et %1 dB/100 m.").arg(MaxLossDb100m));
}
