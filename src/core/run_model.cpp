// SPDX-License-Identifier: GPL-3.0-or-later
#include "run_model.h"
#include "toolkit/language.h"

#include "core/str_to_real.h"
#include "toolkit/checked.h"

namespace {

// Turns the typed lengths and factors into whole centimetres, and picks the threshold for the zone
// bars. runLengths() fills in no defaults, so withDefaults() has to come first: an empty factor
// would read as 0 and be refused by the division. The two centimetre readers stand apart from that
// path and check a physical length alone.
QString orDefault(const QString& text, const QString& fallback) { return text.isEmpty() ? fallback : text; }

} // namespace

RunInputs RunInputs::withDefaults() const
{
    return { orDefault(branch, InputDefaults::length), orDefault(line, InputDefaults::length),
        orDefault(branchFactor, InputDefaults::factor), orDefault(lineFactor, InputDefaults::factor) };
}

// 1000 cm at a factor of 0.97 gives 1030.93, hence 1031 cm.
qint32 electricalLength(qint32 physicalCm, double factor) { return rnd(checkedDiv(physicalCm, factor)); }

qint32 branchCentimetres(const QString& text)
{
    qint32 cm = 0;
    if (!tryStrToInt(text, cm) || cm <= 0)
        throw QuorError(
            Quor::tr("La longueur de branche « %1 » doit être un nombre entier positif de centimètres.").arg(text));
    return cm;
}

qint32 lineCentimetres(const QString& text)
{
    qint32 cm = 0;
    if (!tryStrToInt(text, cm) || cm < 0)
        throw QuorError(Quor::tr("La longueur de ligne « %1 » doit être un nombre entier de centimètres.").arg(text));
    return cm;
}

RunLengths runLengths(const RunInputs& in)
{
    RunLengths r;
    r.K_Dip = StrToReal(in.branchFactor);
    r.K_Ech = StrToReal(in.lineFactor);
    r.Dip_Elec = electricalLength(StrToInt(in.branch), r.K_Dip);
    r.Ech_Elec = electricalLength(StrToInt(in.line), r.K_Ech);
    // Widened before the addition, since two 32-bit lengths can add up to more than 32 bits.
    r.Ligne = qint64(r.Dip_Elec) + r.Ech_Elec;
    return r;
}

double barLimit(const ZoneLimits& limits, Tuning t)
{
    double limit = t.para ? limits.Lim_Haut : limits.Lim_Moy;
    if (t.serieBas)
        limit = limits.Lim_Bas;
    return limit;
}
