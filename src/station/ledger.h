// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The ledger of a station over the bands: at each band point, where the
// transceiver's watts go, from NEC-2's patterns at those points.

#include "nec/engine.h"
#include "station/band_samples.h"
#include "station/station.h"

#include <QString>
#include <atomic>
#include <vector>

// The grid of the patterns the ledger asks for. Against a grid of 1 degree
// the average gain is within 0.03 percentage point on 3 degrees (flat doublet
// of 2 x 20.6 m at 10 m, free space, average, poor and perfect ground, 3.6 to
// 28.5 MHz; 2 degrees: 0.02, 5: 0.09, 10: 0.37). One run a point gives the
// feed impedance, the power budget, the average and the peak; 8 bands of 3
// points take 1.1 s cold on 2 cores on 3 degrees, 1.5 s on the radiation
// window's 2.
constexpr double LedgerStepDeg = 3;

struct LedgerRow {
    ChainSample sample;
    qint32 metres = 0;
    ResultStatus status = ResultStatus::Exact;
    QString why; // what NEC-2 gave where its result is impossible
    LedgerPoint at;
};

// NEC-2's patterns at the samples, in order (cached as every engine result).
std::vector<PatternGrid> ledgerPatterns(const Antenna& a, const std::vector<ChainSample>& samples,
    const EngineOptions& options = {}, const std::atomic<bool>* cancel = nullptr);

// The station at every sample from its pattern (one each, in order).
std::vector<LedgerRow> ledgerRows(const StationChain& c, const BandRows& Val_Freq, GroundKind ground,
    const std::vector<ChainSample>& samples, const std::vector<PatternGrid>& patterns);

// False for a tuner that only states the SWR it takes: its loss is counted
// as nothing, but it is not known.
inline bool tunerLossKnown(const LedgerPoint& p) { return !p.hasTuner || p.match.hasSetting || !p.matched; }

// The same rows for another transceiver power: every loss in dB the same,
// every watt in proportion (nothing in a station depends on its power).
std::vector<LedgerRow> atPower(std::vector<LedgerRow> rows, double powerW);

// bande,point,frequence_khz,puissance_w,ros_emetteur,accorde,raison,
// pertes_coax_db,pertes_boite_db,pertes_balun_db,pertes_ligne_db,pertes_fil_db,
// pertes_sol_db,pertes_totales_db,puissance_rayonnee_w,rendement_pct,gain_dbi,
// angle_depart_deg,nec: empty cells where a figure cannot be told.
QString ledgerCsv(const std::vector<LedgerRow>& rows);
// The same for a person, in the user's language, with the chain described first.
QString ledgerText(const std::vector<LedgerRow>& rows, const StationChain& c);
// "Coaxial 20 m, boîte au bout de la ligne, balun 4:1": the chain in words.
QString chainInWords(const StationChain& c);
