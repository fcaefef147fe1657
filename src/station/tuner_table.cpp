// SPDX-License-Identifier: GPL-3.0-or-later
#include "tuner_table.h"
#include "toolkit/language.h"

#include "station/station_value.h"
#include "toolkit/errors.h"

#include <QRegularExpression>
#include <QStringList>
#include <cmath>

namespace {

// Works out what a tuner does for a given feed-point impedance and presents it as rows, sweeps and
// text. A row starts from stationPoint, or from matchLoad when the impedance at C is given
// directly, and gets its voltages and powers after a match is found. The sweeps repeat this over
// line lengths and keep the worst loss among the frequencies, with NaN for a length where one has
// no match. The CSV and the readable report both rely on the row's flags to tell which figures
// mean something. Typed impedances are parsed at the end.
QString fixed(double v, int decimals) { return fixedText(v, decimals); }

// "accorde à ROS 1,09": a setting within the tuner's acceptance, not exact.
QString tunedText(const TunerMatch& m) { return Quor::tr("accorde à ROS %1").arg(decimalText(m.tunedSwr, 2)); }

// The tuner's voltages and what it passes on, once its match is known.
void stress(TunerRow& r, double freqMHz, const TunerSetup& s, const Line* line, Complex zb)
{
    // Without a match there is no power to share out, so the stress fields keep their initial
    // values.
    if (!r.match.matched)
        return;
    r.tuner = tunerStress(r.match, freqMHz, s.parts, s.powerW);
    // A match without a setting, as with a tuner known by its SWR limit alone, counts as lossless.
    // With a setting of efficiency 0.9, 100 W leave 90 W.
    const double intoLine = s.powerW * (r.match.hasSetting ? r.match.setting.efficiency : 1.0);
    if (line) {
        r.line = lineStress(*line, zb, freqMHz, intoLine);
    } else {
        // No line: the power reaches the load at C.
        r.line.powerAtAntennaW = intoLine;
        // P = V² Re(1/Z), because the voltage stands across the whole impedance, reactance
        // included. For 100 W into 50 + j50 Ω, Re(1/Z) is 0.01 S: 100 V rms, 0.141 kV peak and 100
        // / 70.7 = 1.41 A, which gives 100 W back in the 50 Ω.
        const double vRms = std::sqrt(intoLine / (1.0 / r.zc).real());
        r.line.vcPeakKv = std::sqrt(2.0) * vRms / 1000;
        r.line.icAmps = vRms / std::abs(r.zc);
    }
}

} // namespace

TunerRow tunerRow(const Line& line, Complex zb, double freqMHz, const TunerSetup& setup)
{
    // The station with the tuner at the line's end and nothing after it.
    StationChain c;
    // balunLossDb is not set and stays at 0, in line with the heading tunerText prints. With the
    // coax length at 0 too, the tuner receives the full powerW.
    c.ladder = line;
    c.balun = setup.balun;
    c.place = TunerPlace::LineEnd;
    c.tuner = setup.parts;
    c.powerW = setup.powerW;
    c.coax.lengthM = 0;
    return stationTunerRow(c, zb, freqMHz);
}

TunerRow stationTunerRow(const StationChain& c, Complex zb, double freqMHz)
{
    const LedgerPoint p = stationPoint(c, zb, freqMHz, {});
    TunerRow r;
    r.kHz = freqMHz * 1000;
    r.zc = p.zLineEnd;
    r.lineLossDb = p.loss(Stage::Ladder);
    r.match = p.match;
    // The load the tuner faces, rebuilt in the order of the chain: the balun first, then the coax
    // if the tuner is at the transceiver's end of it. At the line's end the coax lies on the other
    // side of the tuner and must not transform the load.
    r.zTuner = throughBalun(p.zLineEnd, c.balun);
    const bool hasCoax = c.coax.lengthM > 0;
    if (c.place == TunerPlace::Transmitter && hasCoax)
        r.zTuner = lineEnd(c.coax, r.zTuner, freqMHz).zc;
    // A refused row leaves here with its impedances, line loss and reason already set, which is
    // what the table and the text print for it.
    if (!r.match.matched)
        return r;
    const double coaxDb = std::isnan(p.loss(Stage::Coax)) ? 0 : p.loss(Stage::Coax);
    // The ladder's loss is not in this sum; it is kept apart in lineLossDb.
    r.feedersDb = coaxDb + c.balunLossDb;
    // A tuner in the shack gets the transceiver's watts; one at the line's
    // end what the coax leaves of them.
    const double intoTuner = c.place == TunerPlace::LineEnd ? c.powerW * std::pow(10.0, -coaxDb / 10) : c.powerW;
    // The tuner's voltages follow the power that enters it: with 100 W and 1 dB lost in the coax,
    // a tuner at the line's end is rated for 79.4 W, one at the transceiver for 100 W.
    r.tuner = tunerStress(r.match, freqMHz, c.tuner, intoTuner);
    // powerIntoLadderW goes through stationPoint again and gives NaN if a stage's loss cannot be
    // told; the line is then computed with 0 W so that NaN does not spread through its figures.
    const double intoLine = powerIntoLadderW(c, zb, freqMHz);
    r.line = lineStress(c.ladder, zb, freqMHz, std::isnan(intoLine) ? 0 : intoLine);
    return r;
}

QString tunerPlaceText(const StationChain& c, bool otherModel)
{
    // In each sentence the first arg takes %1 for the balun, and the call after it fills the
    // remaining markers in order, so a translation may move them but must keep their numbers.
    QString t;
    if (c.place == TunerPlace::Transmitter && c.coax.lengthM > 0)
        t = Quor::tr("Boîte à l'émetteur : elle voit la ligne à travers le balun %1:1 et %2 m de coaxial (%3 Ω), "
                     "et reçoit les %4 W de l'émetteur.")
                .arg(c.balun)
                .arg(numberText(c.coax.lengthM), numberText(c.coax.z0), numberText(c.powerW));
    else if (c.place == TunerPlace::Transmitter)
        t = Quor::tr("Boîte à l'émetteur, sans coaxial : elle voit la ligne à travers le balun %1:1 et reçoit les "
                     "%2 W de l'émetteur.")
                .arg(c.balun)
                .arg(numberText(c.powerW));
    else if (c.coax.lengthM > 0)
        t = Quor::tr("Boîte au bout de la ligne, derrière le balun %1:1 ; %2 m de coaxial (%3 Ω) la relient à "
                     "l'émetteur de %4 W.")
                .arg(c.balun)
                .arg(numberText(c.coax.lengthM), numberText(c.coax.z0), numberText(c.powerW));
    else
        t = Quor::tr("Boîte au bout de la ligne, derrière le balun %1:1 ; l'émetteur de %2 W la touche.")
                .arg(c.balun)
                .arg(numberText(c.powerW));
    t += QLatin1Char(' ') + Quor::tr("Sa place, le balun, le coaxial et la puissance sont ceux de « Ma station ».");
    if (otherModel)
        t += QLatin1Char(' ')
            + Quor::tr("« Ma station » utilise un autre modèle de boîte : cette fenêtre calcule la vôtre.");
    return t;
}

TunerRow tunerRowAtC(Complex zc, double freqMHz, const TunerSetup& setup)
{
    // With throughLine false, tunerCsv leaves the line's columns empty and tunerText omits its
    // loss. zc is the impedance before the balun: the match is sought behind the balun, while
    // stress takes zc itself for the voltage at C.
    TunerRow r;
    r.kHz = freqMHz * 1000;
    r.throughLine = false;
    r.zc = zc;
    r.match = matchLoad(throughBalun(zc, setup.balun), freqMHz, setup.parts);
    stress(r, freqMHz, setup, nullptr, zc);
    return r;
}

std::vector<double> worstStationLossSweep(
    StationChain chain, const std::vector<FeedAt>& points, double firstM, double stepM, int count)
{
    std::vector<double> worst(size_t(std::max(0, count)), 0.0);
    chain.powerW = 100; // losses in dB do not depend on it
    for (int i = 0; i < count; ++i) {
        // chain is this function's own copy, so its length can be changed freely. Each length is
        // computed from the start rather than accumulated: firstM 10 and stepM 0.5 give 12 m at i
        // = 4, without drift.
        chain.ladder.lengthM = firstM + i * stepM;
        for (const FeedAt& p : points) {
            const TunerRow r = stationTunerRow(chain, p.zb, p.freqMHz);
            // Two points losing 0.8 and 1.3 dB give 1.3 for this length. One point without a match
            // rules the length out, and the break skips the others, which could not bring it back.
            worst[size_t(i)] = r.matched() ? std::max(worst[size_t(i)], r.totalLossDb()) : NAN;
            if (std::isnan(worst[size_t(i)]))
                break;
        }
    }
    return worst;
}

std::vector<double> worstLossSweep(const Line& line, const std::vector<FeedAt>& points, const TunerSetup& setup,
    double firstM, double stepM, int count)
{
    std::vector<double> worst(size_t(std::max(0, count)), 0.0);
    // With a length of 1 m, gammaLength gives the propagation constant per metre, which the
    // exponentials below multiply by firstM and stepM.
    Line perMetre = line;
    perMetre.lengthM = 1;
    for (const FeedAt& p : points) {
        // Z_C = Z0 (1 + G e^-2gl) / (1 - G e^-2gl), the exponential advancing by
        // one product a step; the line's loss from |G| and the matched loss a:
        // 10 log((a^2 - |G|^2) / (a (1 - |G|^2))), a = e^2al.
        const Complex g = gammaLength(perMetre, p.freqMHz);
        // The reflection at the feed point depends on the frequency but not on the length, so it
        // is computed once per point. The loss formula below needs its squared size to be under 1,
        // as it is for a load that absorbs power.
        const Complex gb = (p.zb - line.z0) / (p.zb + line.z0);
        const double g2 = std::norm(gb);
        Complex e = std::exp(-2.0 * g * firstM);
        const Complex step = std::exp(-2.0 * g * stepM);
        // The product sits in the loop's increment so that the continue below still advances e;
        // inside the body, a skipped length would leave the later ones with the wrong phase.
        for (size_t i = 0; i < worst.size(); ++i, e *= step) {
            // An earlier frequency had no match at this length, and that verdict stands.
            if (std::isnan(worst[i]))
                continue;
            const Complex r = gb * e;
            const Complex zc = line.z0 * (1.0 + r) / (1.0 - r);
            const double a = std::exp(2 * g.real() * (firstM + stepM * double(i)));
            // With |G|² = 0.25 and a = 1.1, this is 10 log(0.96 / 0.825) = 0.66 dB, against 0.41
            // dB for the same line matched.
            const double lineLoss = 10 * std::log10((a * a - g2) / (a * (1 - g2)));
            // Here the balun transforms the impedance but its loss is not added, nor is there a
            // coax; worstStationLossSweep is the one that takes the whole chain.
            const TunerMatch m = matchLoad(throughBalun(zc, setup.balun), p.freqMHz, setup.parts, MatchDetail::Fast);
            worst[i] = m.matched ? std::max(worst[i], m.lossDb() + lineLoss) : NAN;
        }
    }
    return worst;
}

QString tunerCsv(const std::vector<TunerRow>& rows)
{
    QString t = QStringLiteral(
        "bande,point,frequence_khz,zc_r,zc_x,accorde,raison,c1_pf,l_uh,c2_pf,cote_condo,ros_entree,pertes_boite_db,"
        "pertes_ligne_db,pertes_totales_db,puissance_antenne_w,tension_c_kv,tension_ligne_max_kv,"
        "position_tension_max_m,courant_ligne_max_a,tension_c1_kv,tension_c2_kv,courant_bobine_a,"
        "dissipation_bobine_w,ros_emetteur,nec\n");
    for (const TunerRow& r : rows) {
        const TunerMatch& m = r.match;
        // A tuner can match without giving a setting; its component columns then stay empty.
        const bool set = m.matched && m.hasSetting;
        // A second capacitor marks a T. For an L that column is empty, and cote_condo tells which
        // side its capacitor is on.
        const bool isT = set && m.setting.c2Pf > 0;
        // The text is built before ok is looked at, so figures without meaning are formatted too
        // and then discarded.
        auto when = [](bool ok, const QString& v) { return ok ? v : QString(); };
        QString reason = m.reason;
        // Quotes are doubled and the reason is put between quotes below, so a comma or a quote in
        // it does not break the columns.
        reason.replace(QLatin1Char('"'), QLatin1String("\"\""));
        // The cells must stay in the order of the heading above. A blank keeps its place, so a row
        // without a band (metres 0) still has its columns aligned.
        const QStringList row = {
            r.metres > 0 ? QString::number(r.metres) : QString(),
            r.metres > 0 ? QLatin1String(bandPointKey(r.point)) : QString(),
            QString::number(r.kHz, 'g', 10),
            fixed(r.zc.real(), 2),
            fixed(r.zc.imag(), 2),
            m.matched ? QStringLiteral("oui") : QStringLiteral("non"),
            reason.isEmpty() ? QString() : QStringLiteral("\"%1\"").arg(reason),
            when(set, fixed(m.setting.c1Pf, std::max(1, m.digits.pf))),
            when(set, fixed(m.setting.lUh, std::max(3, m.digits.uh))),
            when(isT, fixed(m.setting.c2Pf, std::max(1, m.digits.pf))),
            when(set && !isT, m.setting.capOnLoadSide ? QStringLiteral("charge") : QStringLiteral("emetteur")),
            std::isfinite(m.inputSwr) ? fixed(m.inputSwr, 2) : QStringLiteral("inf"),
            when(set, fixed(r.tunerLossDb(), 3)),
            when(r.throughLine, fixed(r.lineLossDb, 3)),
            when(m.matched && (set || r.throughLine), fixed(r.totalLossDb(), 3)),
            when(m.matched, fixed(r.line.powerAtAntennaW, 2)),
            when(m.matched, fixed(r.line.vcPeakKv, 3)),
            when(m.matched && r.throughLine, fixed(r.line.vMaxPeakKv, 3)),
            when(m.matched && r.throughLine, fixed(r.line.vMaxFromCM, 2)),
            when(m.matched && r.throughLine, fixed(r.line.iMaxAmps, 3)),
            when(set, fixed(r.tuner.c1PeakKv, 3)),
            when(isT, fixed(r.tuner.c2PeakKv, 3)),
            when(set, fixed(r.tuner.coilAmps, 3)),
            when(set, fixed(r.tuner.coilWatts, 2)),
            when(set, fixed(m.tunedSwr, 2)),
            when(r.metres > 0, QLatin1String(necStatusKey(r.status))),
        };
        t += row.join(QLatin1Char(',')) + QLatin1Char('\n');
    }
    return t;
}

QString tunerText(const std::vector<TunerRow>& rows, const TunerSetup& setup)
{
    QString t
        = Quor::tr("Puissance %1 W, balun %2:1 (pertes du balun non comptées)\n\n").arg(setup.powerW).arg(setup.balun);
    for (const TunerRow& r : rows) {
        const QString where = r.metres > 0
            ? QStringLiteral("%1 m %2 %3 kHz").arg(r.metres).arg(Quor::tr(bandPointKey(r.point))).arg(r.kHz, 0, 'g', 10)
            : QStringLiteral("%1 kHz").arg(r.kHz, 0, 'g', 10);
        // The reactance's sign is written apart from its size, so 35 − 120j comes out as "35,0 −
        // j120,0".
        t += Quor::tr("%1 : Z_C %2 %3 j%4 Ω, ROS %5 : ")
                 .arg(where, decimalText(r.zc.real(), 1), r.zc.imag() < 0 ? QStringLiteral("−") : QStringLiteral("+"),
                     decimalText(std::fabs(r.zc.imag()), 1),
                     // Refused by its range: the digit that decides, as the reason says it.
                     setup.parts.kind == TunerKind::SwrLimit ? swrTexts(r.match.inputSwr, setup.parts.swrMax).first
                         : std::isfinite(r.match.inputSwr)   ? decimalText(r.match.inputSwr, 1)
                                                             : QStringLiteral("∞"));
        if (!r.matched()) {
            t += Quor::tr("pas d'accord (%1)").arg(r.match.reason) + QLatin1Char('\n');
            continue;
        }
        if (r.match.hasSetting) {
            t += settingText(r.match.setting, r.match.digits);
            // Below this limit two decimals would read 1,00, so the match is shown as exact; 1.02
            // gets its "accorde à ROS 1,02".
            if (r.match.tunedSwr > 1.005)
                t += QStringLiteral(" (") + tunedText(r.match) + QLatin1Char(')');
        } else {
            t += Quor::tr("accordé");
        }
        if (r.match.hasSetting)
            t += Quor::tr(", pertes boîte %1 dB").arg(decimalText(r.tunerLossDb(), 2));
        if (r.throughLine)
            t += Quor::tr(", ligne %1 dB").arg(decimalText(r.lineLossDb, 2));
        t += Quor::tr(" ; %1 W à l'antenne, %2 kV crête en C")
                 .arg(decimalText(r.line.powerAtAntennaW, 1), decimalText(r.line.vcPeakKv, 2));
        if (r.tuner.overRating)
            t += Quor::tr(" ; tension des condensateurs au-delà de leur limite");
        t += QLatin1Char('\n');
    }
    return t;
}

bool parseImpedance(const QString& text, Complex& out)
{
    // Group 1 is the resistance, 2 the reactance's sign and 3 its size. "35 - j120" and "50" are
    // taken; "j50", "50j" and decimal commas are not. Static, so the pattern is built once.
    static const QRegularExpression form(QStringLiteral(
        R"(^\s*([-+]?(?:\d+\.?\d*|\.\d+)(?:[eE][-+]?\d+)?)\s*(?:([-+])\s*[jJ]\s*((?:\d+\.?\d*|\.\d+)(?:[eE][-+]?\d+)?))?\s*$)"));
    const QRegularExpressionMatch m = form.match(text);
    if (!m.hasMatch())
        return false;
    const double r = m.captured(1).toDouble();
    double x = m.captured(3).isEmpty() ? 0 : m.captured(3).toDouble();
    if (m.captured(2) == QLatin1String("-"))
        x = -x;
    // The pattern puts no limit on the exponent: "1e999" matches it but overflows to infinity, and
    // is refused here. out is written after this test, so a refusal leaves it unchanged.
    if (!std::isfinite(r) || !std::isfinite(x))
        return false;
    out = { r, x };
    return true;
}
