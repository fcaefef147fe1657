// SPDX-License-Identifier: GPL-3.0-or-later
#include "station.h"
#include "toolkit/language.h"

#include "toolkit/errors.h"

#include <algorithm>

// Models a station from antenna to transmitter: it checks the chain's settings, turns a pattern
// into shares of power, and computes the losses and watts at one frequency. Impedance is followed
// from the antenna back to the transmitter, as each part's input depends on its load, while power
// is followed the other way. stationPoint does both and relies on antennaLosses having been run on
// the pattern first. Stages pass losses as positive dB, and NaN stands for what could not be
// worked out.
const char* tunerPlaceKey(TunerPlace place)
{
    switch (place) {
    case TunerPlace::None:
        return "aucune";
    case TunerPlace::Transmitter:
        return "emetteur";
    case TunerPlace::LineEnd:
        break;
    }
    return "ligne";
}

bool tunerPlaceOfKey(const QString& key, TunerPlace& out)
{
    // Searching through tunerPlaceKey keeps reading and writing of the keys in step. An unknown
    // key leaves out untouched.
    for (TunerPlace p : { TunerPlace::None, TunerPlace::LineEnd, TunerPlace::Transmitter })
        if (key == QLatin1String(tunerPlaceKey(p))) {
            out = p;
            return true;
        }
    return false;
}

void checkStationChain(const StationChain& c)
{
    checkLine(c.ladder);
    if (c.balun != 1 && c.balun != 4)
        throw QuorError(Quor::tr("Balun : 1:1 ou 4:1 seulement."));
    // The ranges are written as a negated test so that NaN, which fails each comparison, is
    // refused too.
    if (!(c.balunLossDb >= 0 && c.balunLossDb <= MaxBalunLossDb))
        throw QuorError(Quor::tr("Pertes du balun : %1 dB hors de 0 à %2 dB.")
                            .arg(numberText(c.balunLossDb), numberText(MaxBalunLossDb)));
    if (!(c.coax.lengthM >= 0 && c.coax.lengthM <= MaxCoaxM))
        throw QuorError(
            Quor::tr("Longueur du coaxial : %1 m hors de 0 à %2 m.").arg(numberText(c.coax.lengthM), numberText(MaxCoaxM)));
    // A length of zero means no coax, so its other figures are not looked at and may hold
    // anything.
    if (c.coax.lengthM > 0) {
        if (!(c.coax.z0 >= 25 && c.coax.z0 <= 150))
            throw QuorError(Quor::tr("Impédance du coaxial : %1 Ω hors de 25 à 150 Ω.").arg(numberText(c.coax.z0)));
        if (!(c.coax.vf >= 0.5 && c.coax.vf <= 1))
            throw QuorError(Quor::tr("Coefficient de vélocité du coaxial : %1 hors de 0,5 à 1.").arg(numberText(c.coax.vf)));
        if (!(c.coax.lossDb100m >= 0 && c.coax.lossDb100m <= MaxLossDb100m))
            throw QuorError(Quor::tr("Pertes du coaxial : %1 dB/100 m hors de 0 à %2.")
                                .arg(numberText(c.coax.lossDb100m), numberText(MaxLossDb100m)));
    }
    if (c.place != TunerPlace::None)
        checkTunerParts(c.tuner);
    checkPower(c.powerW);
}

// Splits the feed power into wire, ground and radiated shares that add up to 1. With a budget
// efficiency of 90 % and a radiated share of 0.6, the wire takes 0.1 and the ground 0.3. Only the
// full path sets known; an early return may leave some shares filled in, so callers must test
// known first.
AntennaLosses antennaLosses(const PatternGrid& g, GroundKind ground)
{
    AntennaLosses a;
    if (!g.possible() || !(g.budgetEfficiencyPct >= 0 && g.budgetEfficiencyPct <= 100))
        return a;
    a.wireShare = 1 - g.budgetEfficiencyPct / 100;
    const double left = 1 - a.wireShare;
    if (ground == GroundKind::Real) {
        const double share = radiatedShare(g);
        if (!(share >= 0))
            return a;
        // NEC-2's average gain may exceed its power budget by its grid's and
        // its own error (AverageGainTolerancePct); beyond, the engine's files
        // refuse the result.
        a.radiatedShare = std::min(share, left);
    } else {
        // Over any other ground kind no ground loss is counted: what the wire leaves is all
        // radiated, and the ground share comes out as 0.
        a.radiatedShare = left;
    }
    a.groundShare = left - a.radiatedShare;
    const PatternPeak peak = patternPeak(g);
    // A pattern without a usable peak keeps the default gain and angle, but its shares still count
    // as known.
    if (peak.gainDbi > NoGain) {
        a.gainDbi = peak.gainDbi;
        a.takeoffDeg = peak.elevationDeg;
    }
    a.known = true;
    return a;
}

double LedgerPoint::totalDb() const { return radiates() ? 10 * std::log10(powerW / radiatedW) : NAN; }

double LedgerPoint::radiatedPct() const { return radiates() ? 100 * radiatedW / powerW : NAN; }

namespace {

// A loss is a positive figure: a ratio of 0.5 is 3.01 dB, and ratioOf turns it back. A ratio of 0
// gives infinity, which ratioOf turns back into 0.
double dbOf(double ratio) { return -10 * std::log10(ratio); }
double ratioOf(double db) { return std::pow(10.0, -db / 10); }

// 1 - |reflection|^2 of z against 50 ohms.
double mismatch(Complex z)
{
    // A resistance that is zero, negative or NaN is taken to accept no power, which also keeps the
    // division below away from a zero denominator at -50 ohms.
    if (!(z.real() > 0))
        return 0;
    // std::norm is already the squared magnitude. For 100 ohms the reflection is 50 / 150, so 1 -
    // 1/9 = 0.889 of the power goes in.
    return 1 - std::norm((z - TransmitterOhms) / (z + TransmitterOhms));
}

// The tuner's own loss (its network, not what its input reflects).
double networkShare(const TunerMatch& m)
{
    if (!m.hasSetting)
        return 1;
    // The setting's efficiency includes what the input reflects, so dividing that out leaves the
    // network: 0.8 / 0.889 is 0.9. A tuner without a setting counts as lossless.
    const double reflected = mismatch(m.setting.inputZ);
    return reflected > 0 ? m.setting.efficiency / reflected : 0;
}

QString builtInReason(double swr)
{
    const auto [seen, limit] = swrTexts(swr, BuiltInTunerSwr);
    return Quor::tr("ROS %1 à l'émetteur : au-delà de %2, ce que l'accord intégré d'un émetteur rattrape.")
        .arg(seen, limit);
}

} // namespace

FeederEnd throughFeeders(const StationChain& c, Complex zb, double freqMHz)
{
    FeederEnd e;
    const LineEnd ladder = lineEnd(c.ladder, zb, freqMHz);
    e.ladderDb = ladder.lossDb;
    // The balun transforms the ladder line's input before the coax sees it, so the coax must be
    // computed from this value and not from the line's.
    e.afterBalun = throughBalun(ladder.zc, c.balun);
    e.atTransmitter = e.afterBalun;
    if (c.coax.lengthM > 0) {
        const LineEnd coax = lineEnd(c.coax, e.afterBalun, freqMHz);
        e.atTransmitter = coax.zc;
        e.coaxDb = coax.lossDb;
    }
    return e;
}

LedgerPoint stationPoint(const StationChain& c, Complex zb, double freqMHz, const AntennaLosses& antenna)
{
    LedgerPoint p;
    p.powerW = c.powerW;
    // Starting from NaN lets each early return below leave the stages it did not reach as unknown,
    // not as lossless.
    p.db.fill(NAN);
    p.watts.fill(NAN);
    p.gainDbi = antenna.gainDbi;
    p.takeoffDeg = antenna.takeoffDeg;
    const bool hasCoax = c.coax.lengthM > 0;
    p.hasTuner = c.place != TunerPlace::None;

    const LineEnd ladder = lineEnd(c.ladder, zb, freqMHz);
    p.zLineEnd = ladder.zc;
    p.db[size_t(Stage::Ladder)] = ladder.lossDb;
    p.db[size_t(Stage::Balun)] = c.balunLossDb;
    const Complex afterBalun = throughBalun(ladder.zc, c.balun);
    if (antenna.known) {
        p.db[size_t(Stage::Wire)] = dbOf(1 - antenna.wireShare);
        // The ground's loss is taken relative to what the wire leaves, since the stages are
        // applied one after another. For shares of 0.1 and 0.6, the wire is 0.46 dB and the ground
        // 1.76 dB, together the 2.22 dB of a ratio of 0.6.
        p.db[size_t(Stage::Ground)] = dbOf(antenna.radiatedShare / (1 - antenna.wireShare));
    }

    double coaxDb = 0, tunerShare = 1;
    switch (c.place) {
    case TunerPlace::LineEnd: {
        p.match = matchLoad(afterBalun, freqMHz, c.tuner);
        // Without a match the coax has no defined load, so its loss stays NaN.
        if (!p.match.matched)
            break;
        // A tuner that gives no setting is taken to present exactly 50 ohms.
        const Complex zin = p.match.hasSetting ? p.match.setting.inputZ : Complex(TransmitterOhms, 0);
        p.zTx = zin;
        if (hasCoax) {
            const LineEnd coax = lineEnd(c.coax, zin, freqMHz);
            p.zTx = coax.zc;
            coaxDb = coax.lossDb;
        }
        // The reflection is taken at the transmitter's end of the coax, not at the tuner's input,
        // so networkShare first removes the latter to avoid counting it twice. The tuner's entry
        // thus carries the mismatch as well.
        tunerShare = networkShare(p.match) * mismatch(p.zTx);
        break;
    }
    case TunerPlace::Transmitter: {
        Complex atTuner = afterBalun;
        if (hasCoax) {
            // Here the coax lies on the antenna's side of the tuner, so it is loaded by the
            // unmatched impedance and the tuner sees its far end.
            const LineEnd coax = lineEnd(c.coax, afterBalun, freqMHz);
            atTuner = coax.zc;
            coaxDb = coax.lossDb;
        }
        p.match = matchLoad(atTuner, freqMHz, c.tuner);
        p.zTx = p.match.hasSetting ? p.match.setting.inputZ : Complex(TransmitterOhms, 0);
        // The tuner's input is the transmitter's load here, so the efficiency is used whole,
        // reflection included.
        tunerShare = p.match.hasSetting ? p.match.setting.efficiency : 1;
        break;
    }
    case TunerPlace::None: {
        const FeederEnd e = throughFeeders(c, zb, freqMHz);
        p.zTx = e.atTransmitter;
        coaxDb = e.coaxDb;
        break;
    }
    }
    if (p.hasTuner) {
        p.matched = p.match.matched;
        p.reason = p.match.reason;
    }
    // With a failed match there is no meaningful load to measure, hence NaN. The built-in limit on
    // the next line applies only to stations without a tuner.
    p.txSwr = p.hasTuner && !p.matched ? NAN : swrAgainst50(p.zTx);
    if (!p.hasTuner && p.txSwr > BuiltInTunerSwr) {
        p.matched = false;
        p.reason = builtInReason(p.txSwr);
    }
    // The coax before a tuner at the transceiver does not depend on the tuner.
    if (c.place != TunerPlace::LineEnd || p.matched)
        p.db[size_t(Stage::Coax)] = hasCoax ? coaxDb : 0;
    // An unmatched point keeps the losses in dB found so far but has no tuner loss and no watts.
    if (!p.matched)
        return p;
    p.db[size_t(Stage::Tuner)] = p.hasTuner ? dbOf(tunerShare) : 0;
    if (!antenna.known)
        return p;

    // The watts, stage by stage from the transceiver.
    const std::array<Stage, StageCount> order = c.place == TunerPlace::Transmitter
        ? std::array { Stage::Tuner, Stage::Coax, Stage::Balun, Stage::Ladder, Stage::Wire, Stage::Ground }
        : std::array { Stage::Coax, Stage::Tuner, Stage::Balun, Stage::Ladder, Stage::Wire, Stage::Ground };
    // The order matters for watts though not for total dB: from 100 W, a first stage of 3.01 dB
    // takes 50 W and an equal second one only 25 W. Whatever is left after the last stage is the
    // radiated power, so losses and radiation add up to the transmitter's power.
    double watts = c.powerW;
    for (Stage s : order) {
        const double after = watts * ratioOf(p.db[size_t(s)]);
        p.watts[size_t(s)] = watts - after;
        watts = after;
    }
    p.radiatedW = watts;
    return p;
}
