// SPDX-License-Identifier: GPL-3.0-or-later
#include "ledger.h"
#include "toolkit/language.h"
#include "toolkit/number_text.h"

#include "toolkit/errors.h"

// Works out where a station's transmitter power goes at a series of frequencies, and writes the
// result as CSV or as translated prose. ledgerPatterns gets one radiation pattern per sample;
// ledgerRows pairs them by index and hands each usable feed impedance to stationPoint. The
// finished rows can be rescaled by atPower without another engine run, then go to ledgerCsv or
// ledgerText. A non-empty why marks a row whose pattern was impossible, and NaN marks a figure
// that is not known; both writers depend on these two conventions.
std::vector<PatternGrid> ledgerPatterns(const Antenna& a, const std::vector<ChainSample>& samples,
    const EngineOptions& options, const std::atomic<bool>* cancel)
{
    std::vector<double> mhz;
    for (const ChainSample& s : samples)
        mhz.push_back(s.kHz / 1000);
    return radiationPatterns(a, mhz, LedgerStepDeg, options, cancel);
}

std::vector<LedgerRow> ledgerRows(const StationChain& c, const BandRows& Val_Freq, GroundKind ground,
    const std::vector<ChainSample>& samples, const std::vector<PatternGrid>& patterns)
{
    // Patterns and samples are matched by position alone, so a shorter list would be read past its
    // end. Only the count is checked here: the caller must also keep the order.
    if (patterns.size() != samples.size())
        throw QuorError(Quor::tr("Il manque des diagrammes de l'antenne."));
    std::vector<LedgerRow> rows;
    for (size_t i = 0; i < samples.size(); ++i) {
        LedgerRow r;
        r.sample = samples[i];
        r.metres = Val_Freq[samples[i].band][BandMetres];
        const PatternGrid& g = patterns[i];
        r.status = g.status;
        if (!g.possible()) {
            // A copy takes the sample's own frequency, so that the explanation names the point
            // asked for: 3650 kHz becomes 3.65 MHz.
            PatternGrid at = g;
            at.freqMHz = samples[i].kHz / 1000;
            r.why = impossibleResultText(at);
            // This row never goes through stationPoint, so its power is set here; atPower divides
            // by it later. The NaN fill turns into empty cells in the CSV instead of losses of
            // zero.
            r.at.powerW = c.powerW;
            r.at.matched = false;
            r.at.reason = r.why;
            r.at.db.fill(NAN);
            r.at.watts.fill(NAN);
        } else {
            r.at = stationPoint(c, { g.feedR, g.feedX }, samples[i].kHz / 1000, antennaLosses(g, ground));
        }
        rows.push_back(std::move(r));
    }
    return rows;
}

std::vector<LedgerRow> atPower(std::vector<LedgerRow> rows, double powerW)
{
    for (LedgerRow& r : rows) {
        // The old power is the divisor, so it must be non-zero and read before it is overwritten.
        // From 100 W to 400 W the scale is 4 and a 20 W loss becomes 80 W; NaN entries stay NaN.
        const double scale = powerW / r.at.powerW;
        r.at.powerW = powerW;
        for (double& w : r.at.watts)
            w *= scale;
        r.at.radiatedW *= scale;
    }
    return rows;
}

namespace {

// NaN and both infinities give an empty cell, which is why ledgerCsv spells out an infinite SWR
// itself.
QString cell(double v, int decimals) { return std::isfinite(v) ? fixedText(v, decimals) : QString(); }

QString quoted(QString text)
{
    // An absent reason stays a bare empty cell, not a pair of quotes.
    if (text.isEmpty())
        return text;
    // A quote inside a quoted CSV field is written twice: say "no" becomes "say ""no""" once the
    // outer quotes are added.
    text.replace(QLatin1Char('"'), QLatin1String("\"\""));
    return QStringLiteral("\"%1\"").arg(text);
}

} // namespace

QString ledgerCsv(const std::vector<LedgerRow>& rows)
{
    QString t = QStringLiteral(
        "bande,point,frequence_khz,puissance_w,ros_emetteur,accorde,raison,pertes_coax_db,pertes_boite_db,"
        "pertes_balun_db,pertes_ligne_db,pertes_fil_db,pertes_sol_db,pertes_totales_db,puissance_rayonnee_w,"
        "rendement_pct,gain_dbi,angle_depart_deg,nec\n");
    for (const LedgerRow& r : rows) {
        const LedgerPoint& p = r.at;
        // The cells must stay in the order of the header's 19 names, since nothing else ties a
        // value to its column. Only the reason is free text that may hold a comma, so it alone is
        // quoted. A tuner loss that is merely counted as zero is left empty.
        const QStringList row = {
            QString::number(r.metres),
            sampleKey(r.sample),
            QString::number(r.sample.kHz, 'g', 10),
            cell(p.powerW, 1),
            std::isinf(p.txSwr) ? QStringLiteral("inf") : cell(p.txSwr, 2),
            // A point NEC-2 refused was never offered to the tuner.
            !r.why.isEmpty() ? QString()
                : p.matched  ? QStringLiteral("oui")
                             : QStringLiteral("non"),
            quoted(p.reason),
            cell(p.loss(Stage::Coax), 3),
            tunerLossKnown(p) ? cell(p.loss(Stage::Tuner), 3) : QString(),
            cell(p.loss(Stage::Balun), 3),
            cell(p.loss(Stage::Ladder), 3),
            cell(p.loss(Stage::Wire), 3),
            cell(p.loss(Stage::Ground), 3),
            cell(p.totalDb(), 3),
            cell(p.radiatedW, 2),
            cell(p.radiatedPct(), 1),
            cell(p.gainDbi, 2),
            cell(p.takeoffDeg, 0),
            QLatin1String(necStatusKey(r.status)),
        };
        t += row.join(QLatin1Char(',')) + QLatin1Char('\n');
    }
    return t;
}

QString chainInWords(const StationChain& c)
{
    QStringList parts;
    // A coax of length zero means there is none; the empty string then makes each case below leave
    // it out.
    const QString coax = c.coax.lengthM > 0
        ? Quor::tr("coaxial de %1 m (%2 Ω, %3 dB/100 m à 10 MHz)")
              .arg(numberText(c.coax.lengthM), numberText(c.coax.z0), numberText(c.coax.lossDb100m))
        : QString();
    // The tuner's place decides what the coax joins: with the tuner at the line's end it runs on
    // to the transmitter, otherwise it runs to the balun.
    switch (c.place) {
    case TunerPlace::LineEnd:
        parts << Quor::tr("boîte d'accord au bout de la ligne");
        if (!coax.isEmpty())
            parts << Quor::tr("puis %1 jusqu'à l'émetteur").arg(coax);
        break;
    case TunerPlace::Transmitter:
        parts << Quor::tr("boîte d'accord à l'émetteur");
        if (!coax.isEmpty())
            parts << Quor::tr("%1 jusqu'au balun").arg(coax);
        break;
    case TunerPlace::None:
        parts << Quor::tr("sans boîte d'accord");
        if (!coax.isEmpty())
            parts << Quor::tr("%1 jusqu'au balun").arg(coax);
        break;
    }
    parts << Quor::tr("balun %1:1 (%2 dB)").arg(c.balun).arg(decimalText(c.balunLossDb, 2));
    parts << Quor::tr("ligne de %1 m, %2 Ω").arg(numberText(c.ladder.lengthM), numberText(c.ladder.z0));
    return parts.join(QStringLiteral(", "));
}

QString ledgerText(const std::vector<LedgerRow>& rows, const StationChain& c)
{
    QString t = Quor::tr("%1 W ; %2.\n\n").arg(numberText(c.powerW), chainInWords(c));
    for (const LedgerRow& r : rows) {
        const LedgerPoint& p = r.at;
        t += Quor::tr("%1 m %2 %3 kHz : ")
                 .arg(
                     QString::number(r.metres), Quor::tr(qPrintable(sampleKey(r.sample))), frequencyText(r.sample.kHz));
        // This test must come before the one on matched, because a refused row also has matched
        // false and would otherwise be reported as a failed match.
        if (!r.why.isEmpty()) {
            t += Quor::tr("NEC-2 refusé (%1)").arg(r.why) + QLatin1Char('\n');
            continue;
        }
        if (!p.matched) {
            t += Quor::tr("pas d'accord (%1)").arg(p.reason) + QLatin1Char('\n');
            continue;
        }
        // The stored tuner loss is zero when the tuner gives no setting, so printing it would pass
        // off an unknown loss as a perfect tuner.
        auto db = [&](Stage s) {
            return s == Stage::Tuner && !tunerLossKnown(p) ? Quor::tr("inconnue") : decimalText(p.loss(s), 2);
        };
        t += Quor::tr("ROS %1 ; coaxial %2, boîte %3, balun %4, ligne %5, fil %6, sol %7 dB")
                 .arg(decimalText(p.txSwr, 2), db(Stage::Coax), db(Stage::Tuner), db(Stage::Balun), db(Stage::Ladder),
                     db(Stage::Wire), db(Stage::Ground));
        // A matched point may still have no radiated power, when the antenna's shares are unknown;
        // its line then ends after the stage losses.
        if (p.radiates())
            t += Quor::tr(" ; total %1 dB, %2 W rayonnés (%3 %), gain %4 dBi à %5°")
                     .arg(decimalText(p.totalDb(), 2), decimalText(p.radiatedW, 1), decimalText(p.radiatedPct(), 1),
                         decimalText(p.gainDbi, 1), decimalText(p.takeoffDeg, 0));
        t += QLatin1Char('\n');
    }
    return t;
}
