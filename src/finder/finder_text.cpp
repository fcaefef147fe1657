// SPDX-License-Identifier: GPL-3.0-or-later
#include "finder_text.h"
#include "toolkit/language.h"

#include <QStringList>
#include <cmath>

namespace {

// Turns search results into text: one line of the window's list through intervalText, or a whole
// CSV through finderCsv. The model decides the unit and precision of each number, and the list
// goes through the two helpers here while the CSV formats its own values. Band indices stored in a
// result are looked up in Val_Freq to print the band in metres.
QString reached(double value, FinderModel model)
{
    // tunerLossAt gives HUGE_VAL where the tuner finds no match, so an infinite loss becomes words
    // here.
    if (model == FinderModel::Tuner)
        return std::isfinite(value) ? QStringLiteral("%1 dB").arg(decimalText(value, 2)) : Quor::tr("pas d'accord");
    return model == FinderModel::Nec ? QStringLiteral("%1 Ω").arg(std::lround(value))
                                     : QStringLiteral("|Y| = %1").arg(decimalText(value, 2));
}

QString marginText(double margin, FinderModel model)
{
    if (model == FinderModel::Tuner)
        return QStringLiteral("%1 dB").arg(decimalText(margin, 2));
    return model == FinderModel::Nec ? QStringLiteral("%1 Ω").arg(std::lround(margin))
                                     : QStringLiteral("|Y| %1").arg(decimalText(margin, 2));
}

} // namespace

QString intervalText(const LineInterval& in, const BandRows& Val_Freq, FinderModel model)
{
    // One length is one value, not a range from it to itself.
    const QString lengths
        = in.from == in.to ? Quor::tr("%1 cm").arg(in.from) : Quor::tr("%1 – %2 cm").arg(in.from).arg(in.to);
    // No failures means every scanned band suits, and worstBand then names the one with the
    // smallest margin.
    if (in.failures.empty())
        return Quor::tr("%1, marge %2, bande la plus juste : %3 m")
            .arg(lengths, marginText(in.margin, model))
            .arg(Val_Freq[in.worstBand][BandMetres]);
    QString t = Quor::tr("%1 : %2 bandes sur %3").arg(lengths).arg(in.bandsOk).arg(in.bandsTotal);
    // Each value was computed at the middle of the interval, so it is not the worst over its whole
    // length.
    for (const auto& [band, value] : in.failures)
        t += Quor::tr(" ; %1 m : jusqu'à %2").arg(Val_Freq[band][BandMetres]).arg(reached(value, model));
    // This margin covers the suiting bands alone; the failing ones above do not lower it.
    t += Quor::tr(" ; marge %1").arg(marginText(in.margin, model));
    return t;
}

QString finderCsv(const FinderResult& result, const BandRows& Val_Freq, FinderModel model)
{
    QString t = QStringLiteral("de_cm,a_cm,milieu_cm,bandes_ok,bandes_total,marge,bandes_en_defaut\n");
    // Compromises are filled when no interval suits every band. If every length passes, both lists
    // are empty and the header stands alone.
    const auto& listed = result.intervals.empty() ? result.compromises : result.intervals;
    for (const LineInterval& in : listed) {
        QStringList failing;
        // Pairs are joined by semicolons within one column: NEC values of 612.4 at 80 m and 950 at
        // 40 m give 80:612;40:950.
        for (const auto& [band, value] : in.failures)
            failing << QStringLiteral("%1:%2")
                           .arg(Val_Freq[band][BandMetres])
                           .arg(model == FinderModel::Nec ? QString::number(std::lround(value))
                                   : model == FinderModel::Tuner
                                   ? (std::isfinite(value) ? fixedText(value, 2) : QStringLiteral("non"))
                                   : fixedText(value, 3));
        // QString::number writes a decimal point whatever the locale, so the margin cannot split a
        // comma-separated row.
        t += QStringLiteral("%1,%2,%3,%4,%5,%6,%7\n")
                 .arg(in.from)
                 .arg(in.to)
                 .arg(in.middle)
                 .arg(in.bandsOk)
                 .arg(in.bandsTotal)
                 .arg(model == FinderModel::Nec        ? QString::number(in.margin, 'f', 1)
                         : model == FinderModel::Tuner ? QString::number(in.margin, 'f', 3)
                                                       : QString::number(in.margin, 'f', 4))
                 .arg(failing.join(QLatin1Char(';')));
    }
    return t;
}
