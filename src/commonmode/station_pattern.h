// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The whole station's radiation pattern: the station deck (station_deck.h)
// driven as the tuner drives it, the choke and the earth's resistance as
// loads, so that the line radiates what its currents radiate; on a full
// circle of azimuth, the line breaking the doublet's symmetry. Beside the
// antenna alone's pattern: the difference in its main lobe and deepest null,
// and the share of the power each radiates.

#include "commonmode/common_mode_rows.h"
#include "nec/patterns.h"

#include <QString>
#include <vector>

// The station's patterns at freqsMHz on a grid of stepDeg (which divides 90),
// kept on disk as the antenna's are. A pattern that radiates more than it is
// fed, or has no finite gain, is marked Impossible. Throws as
// stationPortMatrices does.
std::vector<PatternGrid> stationPatterns(const CommonModeInput& in, const std::vector<double>& freqsMHz, double stepDeg,
    const EngineOptions& options = {}, const std::atomic<bool>* cancel = nullptr);

// What the line and the earth take from the antenna at one frequency: the
// share of the power fed that the antenna alone radiates beside the share the
// whole station radiates, its line's own radiation included (both by the
// average gain over a grid of SharedStepDeg, the radiation window's, so that
// both windows read the same runs).
constexpr double SharedStepDeg = 2;
struct RadiatedShare {
    double freqMHz = 0;
    double alonePct = NAN, stationPct = NAN;
    QString why; // why there is no figure, when a pattern is impossible
    bool possible() const { return why.isEmpty(); }
    // Watts at powerW fed into the line: what the antenna alone would radiate
    // of them less what the station radiates.
    double takenW(double powerW) const { return powerW * (alonePct - stationPct) / 100; }
};
// Throws as stationPatterns does.
std::vector<RadiatedShare> radiatedShares(const CommonModeInput& in, const std::vector<double>& freqsMHz,
    const EngineOptions& options = {}, const std::atomic<bool>* cancel = nullptr);

// The station's NEC-2 file at kHz as computed (stationDeckFile): the output
// the settings give, the choke at that frequency. Throws a QuorError.
QString stationDeckAt(const CommonModeInput& in, double kHz);

// The antenna alone against the whole station at one frequency.
struct PatternChange {
    double lobeAzimuthDeg = 0, lobeElevationDeg = 0; // the antenna alone's main lobe, azimuth from the wire
    double lobeAloneDbi = NoGain, lobeStationDbi = NoGain; // the gain there
    double nullAzimuthDeg = 0, nullElevationDeg = 0; // its deepest null above 5° of elevation
    double nullAloneDbi = NoGain, nullStationDbi = NoGain;
    double radiatedAlonePct = NAN, radiatedStationPct = NAN; // of the power fed
};
PatternChange patternChange(const PatternGrid& alone, const PatternGrid& station);

// bande,frequence_khz,lobe_azimut_deg,lobe_elevation_deg,lobe_antenne_dbi,lobe_station_dbi,ecart_lobe_db,
// creux_azimut_deg,creux_elevation_deg,creux_antenne_dbi,creux_station_dbi,ecart_creux_db,
// rayonne_antenne_pct,rayonne_station_pct; a band whose pattern is impossible keeps its first two.
QString patternChangeCsv(
    const std::vector<qint32>& metres, const std::vector<PatternGrid>& alone, const std::vector<PatternGrid>& station);
