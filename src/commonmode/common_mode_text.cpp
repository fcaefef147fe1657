// SPDX-License-Identifier: GPL-3.0-or-later
#include "common_mode_text.h"

#include "nec/engine.h"
#include "toolkit/language.h"
#include "toolkit/number_text.h"

#include <cmath>

namespace {

// Writes the rows of the common-mode table as CSV, as a French text table with its notes, and as
// the one-sentence verdict on the choke. Nothing is computed again: each writer walks the rows in
// order and first sets aside those that are not possible, whose figures mean nothing. A row can be
// possible and still have no Z_C, and then only its Z_C figures are left out. Needed resistances
// are rounded up in both forms, so that the figure shown is still enough.
QString fixed(double v, int decimals) { return fixedText(v, decimals); }

// A frequency in a file: whole kHz where it is whole, else three decimals.
QString kHzKey(double kHz)
{
    // The tolerance is half of the third decimal: 7100.0003 is written 7100, while 7100.25 keeps
    // three decimals.
    return std::abs(kHz - std::round(kHz)) < 5e-4 ? QString::number(qint64(std::llround(kHz))) : fixed(kHz, 3);
}

QString complexText(Complex z)
{
    // The sign is written apart, before the j, so the reactance goes in by its magnitude: 50 −
    // j12.5 rather than 50 + j−12.5.
    return QStringLiteral("%1 %2 j%3 Ω")
        .arg(decimalText(z.real(), 1), z.imag() < 0 ? QStringLiteral("−") : QStringLiteral("+"),
            decimalText(std::abs(z.imag()), 1));
}

} // namespace

QString wholeOhmsText(double ohms)
{
    // Rounded up, as a choke rounded down would fall short of the target: 1200.1 gives 1201.
    const qint64 whole = qint64(std::ceil(ohms));
    return whole >= 10000 ? groupedText(whole) : QString::number(whole);
}

QString chokeNeedText(const CommonModeRow& r)
{
    switch (r.need) {
    case ChokeNeed::None:
        return QStringLiteral("0 Ω");
    case ChokeNeed::Ohms:
        return QStringLiteral("%1 Ω").arg(wholeOhmsText(r.chokeOhms));
    case ChokeNeed::TooMuch:
        return Quor::tr("> %1 MΩ").arg(numberText(MaxChokeOhms / 1e6));
    case ChokeNeed::NoEarth:
        break;
    }
    return Quor::tr("sans terre");
}

// A share equal to the target meets it, and an impossible row does not count as a miss.
bool missesTarget(const CommonModeRow& r, double targetDb) { return r.possible && r.at.commonDb > targetDb; }

// One pass keeps the row that decides the answer. A floating tuner comes first, then a target no
// choke reaches, then the largest resistance needed; the sentences below are tried in that order.
QString chokeVerdict(const std::vector<CommonModeRow>& rows, double targetDb)
{
    const CommonModeRow* largest = nullptr; // the largest choke needed, or none that suffices
    const CommonModeRow* floating = nullptr; // the largest current along a floating line
    bool any = false;
    for (const CommonModeRow& r : rows) {
        if (!r.possible)
            continue;
        any = true;
        if (r.need == ChokeNeed::NoEarth) {
            // The comparison is strict, so of two equal currents the first row is named.
            if (!floating || r.at.maxCommonMa > floating->at.maxCommonMa)
                floating = &r;
        } else if (r.need == ChokeNeed::TooMuch) {
            // The first such row displaces any resistance found so far and nothing displaces it
            // after, so the place named is the first in row order, not the worst.
            if (!largest || largest->need != ChokeNeed::TooMuch)
                largest = &r;
        } else if (r.need == ChokeNeed::Ohms
            && (!largest || (largest->need == ChokeNeed::Ohms && r.chokeOhms > largest->chokeOhms))) {
            // Reached by the first resistance or a larger one: of 300, 800 and 500 ohms the 800
            // stays. Once a TooMuch row is held, no resistance gets here.
            largest = &r;
        }
    }
    // Without this, a table with no possible row would fall through to the sentence saying no
    // choke is needed.
    if (!any)
        return QString();
    const QString target = signedText(targetDb, 0);
    auto where = [](const CommonModeRow& r) {
        return Quor::tr("%1 m, %2 kHz").arg(r.metres).arg(frequencyText(r.sample.kHz));
    };
    if (floating)
        return Quor::tr("Boîte flottante : pas de retour commun où placer une self. Courant de mode commun le plus "
                        "fort sur la ligne : %1 mA à %2 m du point d'alimentation (%3), contre %4 mA à la boîte.")
            .arg(decimalText(floating->at.maxCommonMa, 1), decimalText(floating->at.maxCommonAtM, 1), where(*floating),
                decimalText(floating->at.commonMa, 1));
    // Here the possible rows all have ChokeNeed::None, since any other need would have set one of
    // the two pointers.
    if (!largest)
        return Quor::tr("Aucune self nécessaire : la part de mode commun reste sous %1 dB sur toutes les bandes.")
            .arg(target);
    if (largest->need == ChokeNeed::TooMuch)
        return Quor::tr("Aucune self jusqu'à %1 MΩ ne ramène la part sous %2 dB (%3) : revoyez la ligne ou la terre.")
            .arg(numberText(MaxChokeOhms / 1e6), target, where(*largest));
    return Quor::tr("Self nécessaire : au moins %1 Ω, pour %2 ; elle ramène la part sous %3 dB sur toutes les bandes.")
        .arg(wholeOhmsText(largest->chokeOhms), where(*largest), target);
}

QString commonModeCsv(const std::vector<CommonModeRow>& rows, const CommonModeSettings& s)
{
    // Seventeen columns; every row must fill as many, in this order, with an empty field where
    // there is no figure.
    QString t = QStringLiteral(
        "bande,point,frequence_khz,zd_r,zd_x,zc_ligne_r,zc_ligne_x,idiff_ma,icm_ma,icm_db,"
        "icm_max_ma,icm_max_m,self_necessaire_ohm,courant_terre_ma,pertes_terre_w,puissance_ligne_w,nec\n");
    const bool earthed = s.earth == StationEarth::Radials;
    for (const CommonModeRow& r : rows) {
        QStringList row = { QString::number(r.metres), sampleKey(r.sample), kHzKey(r.sample.kHz) };
        if (!r.possible) {
            // Thirteen empty fields: the seventeen columns less the three that place the point and
            // the nec column. A column added to the header changes this count too.
            for (int k = 0; k < 13; ++k)
                row << QString();
            row << (r.unsettled ? QStringLiteral("instable") : QStringLiteral("impossible"));
            t += row.join(QLatin1Char(',')) + QLatin1Char('\n');
            continue;
        }
        const CommonModePoint& p = r.at;
        row << fixed(p.zd.real(), 2) << fixed(p.zd.imag(), 2);
        if (r.hasZc())
            row << fixed(r.zc.real(), 2) << fixed(r.zc.imag(), 2);
        else
            row << QString() << QString();
        row << fixed(p.differentialMa, 1) << fixed(p.commonMa, 2) << fixed(p.commonDb, 2) << fixed(p.maxCommonMa, 2)
            << fixed(p.maxCommonAtM, 2);
        // An empty field and "0" say different things: empty when no choke reaches the target or
        // there is no common return, "0" when none is needed.
        row << (r.need == ChokeNeed::None   ? QStringLiteral("0")
                : r.need == ChokeNeed::Ohms ? fixed(std::ceil(r.chokeOhms), 0)
                                            : QString());
        if (earthed)
            row << fixed(p.earthMa, 2) << fixed(p.earthW, 3);
        else
            row << QString() << QString();
        row << fixed(p.powerW, 2);
        // Only the approximate ground is passed on; any other status of the feed point is written
        // as exact. A row without Z_C is therefore told by its empty zc_ligne fields, not by this
        // column.
        row << QLatin1String(
            necStatusKey(r.feed.status == ResultStatus::ApproximateGround ? r.feed.status : ResultStatus::Exact));
        t += row.join(QLatin1Char(',')) + QLatin1Char('\n');
    }
    return t;
}

QString commonModeText(const std::vector<CommonModeRow>& rows, const CommonModeInput& in)
{
    const CommonModeSettings& s = in.settings;
    const bool earthed = s.earth == StationEarth::Radials;
    QString t
        = Quor::tr("Ligne de %1 m, Z0 %2 Ω, conducteurs de %3 mm nus dans l'air : descente %4 m, pente %5°, "
                   "azimut %6°, boîte à %7 m, sortie %8.\n")
              .arg(numberText(in.line.lengthM), numberText(in.line.z0), numberText(s.lineDiameterMm),
                  numberText(s.descentM), numberText(s.slopeDeg), numberText(s.azimuthDeg), numberText(s.tunerHeightM),
                  s.output == TunerOutput::Symmetric ? Quor::tr("symétrique") : Quor::tr("asymétrique"));
    t += earthed ? Quor::tr("Terre : fil de %1 m jusqu'à quatre radiaux de 2 m, %2 Ω au pied.\n")
                       .arg(numberText(s.earthLeadM), numberText(s.earthOhms))
                 : Quor::tr("Boîte flottante : pas de terre.\n");
    // The sweep is tested before the ohms: a choke read from a file keeps ohms at 0 and would
    // otherwise be described as "aucune".
    t += Quor::tr("Self de mode commun : %1 ; puissance %2 W ; part visée %3 dB.\n\n")
             .arg(!in.choke.sweep.points.empty() ? in.choke.file
                     : in.choke.ohms == 0.0      ? Quor::tr("aucune")
                                                 : complexText(in.choke.ohms),
                 numberText(in.powerW), signedText(in.targetDb, 1));
    // The widths here are repeated in the two line formats below and must change with them. A
    // negative width aligns to the left, a positive one to the right.
    t += QStringLiteral("%1 %2 %3 %4 %5 %6 %7 %8 %9 %10 %11 %12\n")
             .arg(Quor::tr("bande"), -6)
             .arg(Quor::tr("point"), -5)
             .arg(QStringLiteral("f (kHz)"), 9)
             .arg(Quor::tr("Z_d (station)"), 22)
             .arg(Quor::tr("Z_C (ligne)"), 22)
             .arg(Quor::tr("écart"), 7)
             .arg(QStringLiteral("Idiff mA"), 9)
             .arg(QStringLiteral("Icm mA"), 8)
             .arg(QStringLiteral("Icm dB"), 7)
             .arg(Quor::tr("Icm max (à m)"), 17)
             .arg(Quor::tr("self nécessaire"), 16)
             .arg(earthed ? Quor::tr("terre mA / W") : QString());
    bool noEarth = false, tooMuch = false;
    for (const CommonModeRow& r : rows) {
        QString line = QStringLiteral("%1 %2 %3 ")
                           .arg(QStringLiteral("%1 m").arg(r.metres), -6)
                           .arg(r.sample.between ? Quor::tr("entre") : Quor::tr(bandPointKey(r.sample.point)), -5)
                           .arg(frequencyText(r.sample.kHz), 9);
        if (!r.possible) {
            t += line + Quor::tr("impossible") + QLatin1Char('\n');
            continue;
        }
        const CommonModePoint& p = r.at;
        // The gap is relative to |Z_C|, so a zero Z_C gives a dash instead of a division by zero.
        // With Z_d = 110 Ω and Z_C = 100 Ω it reads 10 %.
        const QString gap = r.hasZc() && std::abs(r.zc) > 0
            ? QStringLiteral("%1 %").arg(decimalText(100 * std::abs(p.zd - r.zc) / std::abs(r.zc), 0))
            : QStringLiteral("—");
        // Below NegligibleCommonDb the share is shown as a bound and the largest current with its
        // place as a dash, though the current at the tuner still appears as its figure.
        line += QStringLiteral("%1 %2 %3 %4 %5 %6 %7 %8")
                    .arg(complexText(p.zd), 22)
                    .arg(r.hasZc() ? complexText(r.zc) : QStringLiteral("—"), 22)
                    .arg(gap, 7)
                    .arg(decimalText(p.differentialMa, 0), 9)
                    .arg(decimalText(p.commonMa, 1), 8)
                    .arg(p.commonDb < NegligibleCommonDb ? QStringLiteral("< %1").arg(signedText(NegligibleCommonDb, 0))
                                                         : signedText(p.commonDb, 1),
                        7)
                    .arg(p.commonDb < NegligibleCommonDb ? QStringLiteral("—")
                                                         : QStringLiteral("%1 (%2)").arg(decimalText(p.maxCommonMa, 1),
                                                             decimalText(p.maxCommonAtM, 1)),
                        17)
                    .arg(chokeNeedText(r), 16);
        if (earthed)
            line += QStringLiteral(" %1 / %2").arg(decimalText(p.earthMa, 1), decimalText(p.earthW, 2));
        t += line + QLatin1Char('\n');
        // Both flags gather over the possible rows, so that each note is printed once under the
        // table however many rows call for it.
        noEarth = noEarth || r.need == ChokeNeed::NoEarth;
        tooMuch = tooMuch || r.need == ChokeNeed::TooMuch;
    }
    t += Quor::tr(
        "\nZ_d : ce que la boîte voit de toute la station (antenne, ligne en deux fils, terre) ; Z_C : la "
        "ligne seule au bout de l'antenne seule, comme la fenêtre des impédances ; l'écart est |Z_d − Z_C| "
        "rapporté à |Z_C| (la ligne de Z_d est nue dans l'air, celle de Z_C a son coefficient de vélocité : "
        "l'écart vient surtout de là). Icm dB : |I1 + I2| rapporté à |I1 − I2| / 2 à la boîte. Self nécessaire : la "
        "résistance dans le retour commun qui ramène la part à %1 dB.\n")
             .arg(signedText(in.targetDb, 1));
    if (noEarth)
        t += Quor::tr("Boîte sans terre : le mode commun n'a pas de retour commun où placer une self ; il vient de la "
                      "dissymétrie de la station, qu'un balun de courant à la sortie de la boîte réduit.\n");
    if (tooMuch)
        t += Quor::tr("> %1 MΩ : aucune self résistive n'atteint la part visée à cette fréquence.\n")
                 .arg(numberText(MaxChokeOhms / 1e6));
    return t;
}

QStringList impossibleRowTexts(const std::vector<CommonModeRow>& rows)
{
    QStringList out;
    for (const CommonModeRow& r : rows) {
        // A row gives one line at most: the station's reason comes first, and the missing Z_C is
        // mentioned only when the station itself has a result.
        if (!r.possible)
            out << r.why;
        else if (!r.hasZc())
            out << Quor::tr("Z_C de la ligne à %1 kHz : %2")
                       .arg(frequencyText(r.sample.kHz), impossibleResultText(r.feed));
    }
    return out;
}
