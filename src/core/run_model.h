// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// One model of a run's lengths, shared by the run, the finder and every
// calculation that starts from the main window's four inputs: the texts as
// typed, the defaults of empty boxes, the electrical lengths and the tuning.

#include "core/state.h"

#include <QString>
#include <QtGlobal>

// What an empty input box stands for.
struct InputDefaults {
    static inline const QString length = QStringLiteral("0");    // LongDip, LongEch
    static inline const QString factor = QStringLiteral("0.97"); // CoefDip, CbCoefEch
};

// The four inputs as typed: physical lengths in whole cm, velocity factors.
struct RunInputs {
    QString branch;       // LongDip
    QString line;         // LongEch
    QString branchFactor; // CoefDip
    QString lineFactor;   // CbCoefEch

    // The same inputs with every empty text replaced by its default.
    RunInputs withDefaults() const;
};

struct RunLengths {
    double K_Dip = 0, K_Ech = 0;
    qint32 Dip_Elec = 0; // electrical length of one branch, cm
    qint32 Ech_Elec = 0; // electrical length of the ladder line, cm
    qint64 Ligne = 0;    // A->C, Dip_Elec + Ech_Elec

    // A run draws only when both lengths are positive.
    bool drawable() const { return Dip_Elec > 0 && Ech_Elec > 0; }
};

// Electrical length of a physical length: rnd(cm / factor). Throws a
// QuorError on a factor of 0 (or not a number) and beyond 32 bits.
qint32 electricalLength(qint32 physicalCm, double factor);

// The physical length of one branch of the real antenna, in whole positive
// centimetres, and of the real line, in whole centimetres (0 allowed). Throw a
// QuorError naming the length and its text otherwise.
qint32 branchCentimetres(const QString& text);
qint32 lineCentimetres(const QString& text);

// The lengths of a run. Throws a QuorError naming a length that is not a
// whole number, and as electricalLength() does.
RunLengths runLengths(const RunInputs& in);

// Which tuning radio button is checked. They form one exclusive group, but the
// frame and the curves each pick their limit by their own rule, kept as is.
struct Tuning {
    bool serieBas = false; // ChSerie_bas: series, low impedance
    bool serieMoy = true;  // ChSerie_moy: series, low or medium impedance
    bool para = false;     // ChPara: parallel
};

// The zone thresholds of the main window.
struct ZoneLimits {
    double Lim_Bas = 0.8;
    double Lim_Moy = 0.6;
    double Lim_Haut = 1;
};
inline ZoneLimits limitsOf(const CalcState& s)
{
    return {s.Lim_Bas, s.Lim_Moy, s.Lim_Haut};
}

// Limit the zone bars compare with: Lim_Haut in parallel, else Lim_Moy; then
// Lim_Bas if series at low impedance is checked.
double barLimit(const ZoneLimits& limits, Tuning t);
