// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The calculation state the main window's handlers share. Plain fields with
// the names used throughout the program; band-indexed arrays have nine slots
// so that bands are numbered 1 to 8 as everywhere else (slot 0 unused).

#include <QPoint>
#include <QtGlobal>
#include <array>

// Row k (1..8): the reference frequency in kHz and the band designation in
// metres, in the columns named below (column 0 unused).
using BandRows = std::array<std::array<qint32, 3>, 9>;
constexpr int BandFrequency = 1;
constexpr int BandMetres = 2;

constexpr int BandCount = 8;

struct CalcState {
    BandRows Val_Freq{};
    qint32 Ligne = 0;    // electrical length A->C, cm
    qint32 Dip_Elec = 0; // electrical length of one branch A-B, cm
    qint32 Ech_Elec = 0; // electrical length of the ladder line B-C, cm
    qint32 Y0 = 0;       // pixel row of the plot's axis
    qint32 X0 = 0;       // pixel column of point A
    qint32 OffX = 0;
    qint32 OffY = 0;
    qint32 PosY0 = 0;      // divisor of the plot height placing the axis
    double Amplitude = 0.0; // divisor of the plot height giving the vertical scale
    double K_Dip = 0.0;
    double K_Ech = 0.0;
    double Lim_Bas = 0.0;
    double Lim_Moy = 0.0;
    double Lim_Haut = 0.0;
    double KX = 0.0; // pixels per cm of electrical length
    double KY = 0.0; // pixels per unit of the plotted value
    bool AB = false;
    bool BC = false;
    bool ABBC = false;
    bool Move = false;
    std::array<bool, 9> Tab_Freq{};
    std::array<double, 9> Tab_Lamda{}; // branch length in wavelengths, per band
    QPoint NewXY;
};
