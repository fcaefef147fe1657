// SPDX-License-Identifier: GPL-3.0-or-later
// The optimiser's designs as a key, a CSV and a line of text.
#include "optimiser.h"
#include "toolkit/language.h"
#include "nec/deck.h"
#include "nec/engine.h"
#include "toolkit/errors.h"
#include <algorithm>
#include <cmath>
#include <map>
#include <set>

// Numbers are written with 12 significant digits, so values that differ only beyond that share a
// key. A field that starts to influence the designs must be added here, or two different inputs
// would look the same.
QString optimiserKey(const OptimiserInput& in)
{
    QString key = QString::fromUtf8(formatAntennaSettings(in.antenna));
    // The bands, their edges and the selection enter through the samples they produce, not as
    // fields.
    for (const ChainSample& s : optimiserSamples(in))
        key += QStringLiteral("%1:%2 ").arg(s.band).arg(s.kHz, 0, 'g', 12);
    key += QStringLiteral("\n%1 %2 %3 %4 %5 %6 %7 %8 %9 ")
               .arg(in.sectionVf, 0, 'g', 12)
               .arg(in.sectionLossDb100m, 0, 'g', 12)
               .arg(in.choke)
               .arg(in.coax.z0, 0, 'g', 12)
               .arg(in.coax.vf, 0, 'g', 12)
               .arg(in.coax.lengthM, 0, 'g', 12)
               .arg(in.coax.lossDb100m, 0, 'g', 12)
               .arg(in.targetSwr, 0, 'g', 12)
               .arg(in.branchFromCm);
    key += QStringLiteral("%1 %2 %3 ").arg(in.branchToCm).arg(in.sectionFromCm).arg(in.sectionToCm);
    // The order counts: the same values listed differently make another key.
    for (double z0 : in.sectionZ0s)
        key += QStringLiteral("%1,").arg(z0, 0, 'g', 12);
    return key;
}

// Numbers use a decimal point whatever the language, so commas only separate columns. The bands
// share one column, joined by semicolons, as in 40:1.31;20:1.42.
QString designsCsv(const std::vector<Design>& designs)
{
    QString t = QStringLiteral(
        "branche_cm,section_cm,z0_section,bandes_ok,bandes_total,ros_pire,ros_par_bande,reference_convergee\n");
    for (const Design& d : designs) {
        QStringList bands;
        for (const auto& [metres, swr] : d.bandSwr)
            bands << QStringLiteral("%1:%2").arg(metres).arg(QString::number(swr, 'f', 2));
        t += QStringLiteral("%1,%2,%3,%4,%5,%6,%7,%8\n")
                 .arg(d.branchCm)
                 .arg(d.sectionCm)
                 .arg(QString::number(d.z0, 'g', 10))
                 .arg(d.bandsOk)
                 .arg(d.bandsTotal)
                 .arg(QString::number(d.worstSwr, 'f', 2), bands.join(QLatin1Char(';')),
                     d.converged ? QStringLiteral("oui") : QStringLiteral("non"));
    }
    return t;
}

// The reading counterpart of the CSV column: decimals and separators follow the language. A design
// without band figures gives an empty string.
QString bandSwrText(const Design& d)
{
    QStringList bands;
    for (const auto& [metres, swr] : d.bandSwr)
        bands << Quor::tr("%1 : %2").arg(metres).arg(decimalText(swr, 2));
    return bands.join(Quor::tr(" ; "));
}
