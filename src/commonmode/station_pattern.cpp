// SPDX-License-Identifier: GPL-3.0-or-later
#include "station_pattern.h"

#include "commonmode/station_deck.h"
#include "nec/disk_cache.h"
#include "nec/engine.h"
#include "nec/engine_process.h"
#include "toolkit/errors.h"
#include "toolkit/language.h"
#include "toolkit/number_text.h"

#include <QRegularExpression>
#include <cmath>
#include <optional>

namespace {

// Runs the whole station through NEC-2 for its radiation pattern and sets the result against the
// antenna alone. stationPatterns builds one deck a frequency, takes what it can from the disk
// cache, runs the rest together, then judges and stores the new grids, returning them in the order
// asked. radiatedShares and patternChange compare station and antenna grids point for point or by
// radiated share, so both must share frequency and step. patternChangeCsv turns those comparisons
// into a table.
const QString EntryKind = QStringLiteral("\nstation pattern 2\n");

// The station deck asking for the pattern instead of the currents.
QString patternDeckOf(
    const StationStructure& st, const Complex gapVolts[2], Complex choke, double mhz, double stepDeg, bool freeSpace)
{
    // With a step of 2° the quarter is 45 steps: 46 zenith angles from 0 to 90° over ground, 91
    // down to 180° in free space, and 180 azimuths from 0 to 358°, since 360 would repeat 0.
    const int quarter = int(std::lround(90 / stepDeg));
    const QString request = QStringLiteral("PT -1 0 0 0\nRP 0 %1 %2 1001 0 0 %3 %3\nEN\n")
                                .arg((freeSpace ? 2 : 1) * quarter + 1)
                                .arg(4 * quarter)
                                .arg(stepDeg);
    QString d = loadedStationDeck(st, gapVolts, choke, mhz);
    // The currents' print card goes, and the ending is swapped for a request that needs no XQ,
    // because RP starts the calculation itself. Both edits rely on the text loadedStationDeck
    // writes.
    d.remove(QRegularExpression(QStringLiteral("PT [^\n]*\n")));
    return d.replace(QStringLiteral("XQ\nEN\n"), request);
}

// The efficiency NEC-2 prints with the power budget, percent.
double efficiencyOf(const QByteArray& report)
{
    // A report with no readable figure gives NAN, which judge then rejects.
    static const QRegularExpression efficiency(QStringLiteral("EFFICIENCY\\s*=\\s*([-+0-9.Ee]+)"));
    const QRegularExpressionMatch m = efficiency.match(QString::fromLatin1(report));
    bool ok = false;
    const double v = m.hasMatch() ? m.captured(1).toDouble(&ok) : NAN;
    return ok ? v : NAN;
}

void judge(PatternGrid& g)
{
    const bool finiteGain = std::any_of(g.gain.begin(), g.gain.end(), [](double v) { return v > NoGain; });
    // The comparisons are written as negated passes so that a NAN fails them; the plain opposites,
    // such as averageGain <= 0, would let it through.
    if (!finiteGain || !(g.averageGain > 0) || !(g.budgetEfficiencyPct >= 0 && g.budgetEfficiencyPct <= 100)
        || radiatesMoreThanFed(g))
        g.status = ResultStatus::Impossible;
}

} // namespace

std::vector<PatternGrid> stationPatterns(const CommonModeInput& in, const std::vector<double>& freqsMHz, double stepDeg,
    const EngineOptions& options, const std::atomic<bool>* cancel)
{
    // The range is tested first, so fmod never divides by zero, and the negated form refuses a
    // NAN. A step of 2.5 passes; 7 leaves a remainder of 6 and is refused.
    if (!(stepDeg >= 0.5 && stepDeg <= 30) || std::fmod(90.0, stepDeg) != 0)
        throw QuorError(Quor::tr("Le pas de la grille doit diviser 90° et être compris entre 0,5 et 30°."));
    const bool freeSpace = in.antenna.ground.kind == GroundKind::FreeSpace;
    std::vector<QString> decks;
    for (double f : freqsMHz) {
        // The decks are built before the engine starts, so a frequency the model refuses throws
        // without costing a run.
        const StationStructure st = stationStructure(in.antenna, in.line, in.settings, f);
        Complex v[2];
        outputVolts(in.settings.output, 1, v, st.hotWire);
        // The choke is asked for in kHz while the deck takes MHz. A drive of 1 is enough because
        // gain does not depend on the power fed.
        decks.push_back(patternDeckOf(st, v, chokeAt(in.choke, f * 1000), f, stepDeg, freeSpace));
    }
    const QString program = enginedetail::programPath(options);
    // The cache key is the engine's identity, this kind of entry and the full deck text, so a
    // change in any of them misses the old entry. With no program path the identity stays empty,
    // and the cache is neither read nor written.
    const QString identity = program.isEmpty() ? QString() : engineIdentity(program) + EntryKind;
    std::vector<std::optional<PatternGrid>> out(decks.size());
    // missing[k] is the place in out that missingDecks[k] fills. If only the second of three
    // frequencies is cached, missing holds 0 and 2, and reports[1] goes to out[2].
    std::vector<QString> missingDecks;
    std::vector<size_t> missing;
    for (size_t i = 0; i < decks.size(); ++i) {
        if (!identity.isEmpty())
            out[i] = cachedPattern(identity + decks[i], freqsMHz[i]);
        if (!out[i]) {
            missing.push_back(i);
            missingDecks.push_back(decks[i]);
        }
    }
    if (!missing.empty()) {
        const std::vector<QByteArray> reports = enginedetail::runDecks(missingDecks, options, cancel);
        for (size_t k = 0; k < missing.size(); ++k) {
            std::vector<PatternGrid> g = parsePatterns(reports[k], stepDeg, freeSpace, true);
            // One deck must yield exactly one pattern. Grids from earlier turns of this loop have
            // already been handed to the cache when this throws.
            if (g.size() != 1)
                throw EngineError(EngineError::Kind::Failed,
                    Quor::tr("NEC-2 n'a pas rendu le diagramme de la station à %1 MHz.")
                        .arg(decimalText(freqsMHz[missing[k]], 3)));
            g[0].freqMHz = freqsMHz[missing[k]];
            g[0].budgetEfficiencyPct = efficiencyOf(reports[k]);
            g[0].feedR = 1; // the tuner's ports are the matrix's business; the pattern stands alone
            g[0].feedX = 0;
            // Has to follow the efficiency, which it reads, and come before keepPattern, so that
            // the grid handed over carries its verdict.
            judge(g[0]);
            if (!identity.isEmpty())
                keepPattern(identity + missingDecks[k], g[0]);
            out[missing[k]] = std::move(g[0]);
        }
    }
    std::vector<PatternGrid> grids;
    // Each slot is filled by now, from the cache or from a run, or an exception has left the
    // function.
    for (auto& g : out)
        grids.push_back(std::move(*g));
    return grids;
}

std::vector<RadiatedShare> radiatedShares(const CommonModeInput& in, const std::vector<double>& freqsMHz,
    const EngineOptions& options, const std::atomic<bool>* cancel)
{
    const std::vector<PatternGrid> alone = radiationPatterns(in.antenna, freqsMHz, SharedStepDeg, options, cancel);
    const std::vector<PatternGrid> station = stationPatterns(in, freqsMHz, SharedStepDeg, options, cancel);
    std::vector<RadiatedShare> out;
    for (size_t i = 0; i < freqsMHz.size(); ++i) {
        RadiatedShare r;
        r.freqMHz = freqsMHz[i];
        // The antenna is looked at first, so its reason is the one given when both patterns are
        // impossible. The percentages then stay NAN.
        if (!alone[i].possible())
            r.why = impossibleResultText(alone[i]);
        else if (!station[i].possible())
            r.why = impossibleResultText(station[i]);
        else {
            // Shares are fractions turned into percent: 0.95 alone and 0.80 for the station give
            // 95 and 80, from which takenW makes 15 W of 100 W fed.
            r.alonePct = 100 * radiatedShare(alone[i]);
            r.stationPct = 100 * radiatedShare(station[i]);
        }
        out.push_back(r);
    }
    return out;
}

QString stationDeckAt(const CommonModeInput& in, double kHz)
{
    // Builds and drives the station as stationPatterns does, with the same unit drive, so the file
    // describes the structure behind the pattern. Only the choke takes kHz directly.
    const StationStructure st = stationStructure(in.antenna, in.line, in.settings, kHz / 1000);
    Complex v[2];
    outputVolts(in.settings.output, 1, v, st.hotWire);
    return stationDeckFile(st, v, chokeAt(in.choke, kHz), kHz / 1000);
}

PatternChange patternChange(const PatternGrid& alone, const PatternGrid& station)
{
    PatternChange c;
    const PatternPeak peak = patternPeak(alone);
    c.lobeAzimuthDeg = peak.azimuthDeg;
    c.lobeElevationDeg = peak.elevationDeg;
    c.lobeAloneDbi = peak.gainDbi;
    // The station is read in the direction of the antenna's lobe, not at its own strongest point,
    // which may lie elsewhere. The row number comes from the antenna's grid, so the two steps must
    // be equal.
    c.lobeStationDbi = station.atAzimuth(peak.theta, peak.azimuthDeg);
    // The deepest null over the sky above 5°, on the full circle.
    const int top = int(std::lround((90 - 5) / alone.stepDeg));
    const int around = int(std::lround(360 / alone.stepDeg));
    // Rows count down from the zenith: t = 0 is an elevation of 90°.
    for (int t = 0; t <= top; ++t)
        for (int p = 0; p < around; ++p) {
            const double az = p * alone.stepDeg;
            const double a = alone.atAzimuth(t, az);
            // Points without gain are passed over, as they would otherwise win as the deepest
            // null. NoGain in the result means nothing has been found yet, and the strict
            // comparison keeps the first of equal nulls, the one nearest the zenith.
            if (a > NoGain && (c.nullAloneDbi == NoGain || a < c.nullAloneDbi)) {
                c.nullAloneDbi = a;
                c.nullAzimuthDeg = az;
                c.nullElevationDeg = 90 - t * alone.stepDeg;
                c.nullStationDbi = station.atAzimuth(t, az);
            }
        }
    c.radiatedAlonePct = 100 * radiatedShare(alone);
    c.radiatedStationPct = 100 * radiatedShare(station);
    return c;
}

QString patternChangeCsv(
    const std::vector<qint32>& metres, const std::vector<PatternGrid>& alone, const std::vector<PatternGrid>& station)
{
    QString t = QStringLiteral("bande,frequence_khz,lobe_azimut_deg,lobe_elevation_deg,lobe_antenne_dbi,"
                               "lobe_station_dbi,ecart_lobe_db,creux_azimut_deg,creux_elevation_deg,creux_antenne_dbi,"
                               "creux_station_dbi,ecart_creux_db,rayonne_antenne_pct,rayonne_station_pct\n");
    // Stops at the shortest of the three lists, which are matched by position alone.
    for (size_t i = 0; i < alone.size() && i < station.size() && i < metres.size(); ++i) {
        QStringList row { QString::number(metres[i]), QString::number(std::lround(alone[i].freqMHz * 1000)) };
        if (alone[i].possible() && station[i].possible()) {
            const PatternChange c = patternChange(alone[i], station[i]);
            // Differences are station less antenna, so 6.10 falling to 5.40 dBi gives -0.70. They
            // are taken before rounding and can differ in the last digit from the printed columns.
            row << fixedText(c.lobeAzimuthDeg, 1) << fixedText(c.lobeElevationDeg, 1) << fixedText(c.lobeAloneDbi, 2)
                << fixedText(c.lobeStationDbi, 2) << fixedText(c.lobeStationDbi - c.lobeAloneDbi, 2)
                << fixedText(c.nullAzimuthDeg, 1) << fixedText(c.nullElevationDeg, 1) << fixedText(c.nullAloneDbi, 2)
                << fixedText(c.nullStationDbi, 2) << fixedText(c.nullStationDbi - c.nullAloneDbi, 2)
                << fixedText(c.radiatedAlonePct, 1) << fixedText(c.radiatedStationPct, 1);
        }
        t += row.join(QLatin1Char(',')) + QLatin1Char('\n');
    }
    return t;
}
