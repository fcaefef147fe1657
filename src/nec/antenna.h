// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The real antenna and its ladder line, as NEC-2 and the line math see them:
// a horizontal centre-fed wire of two equal branches at a height over a ground,
// and a line of given impedance, velocity factor, length and loss.

#include <QString>
#include <cmath>

enum class WireMaterial { Copper, Aluminium, Perfect };
enum class GroundKind { FreeSpace, Perfect, Real };

struct Ground {
    GroundKind kind = GroundKind::Real;
    double epsr = 13; // relative permittivity of a real ground
    double sigma = 0.005; // its conductivity, S/m
};

// A named real ground of the presets, or none for a typed one.
struct GroundPreset {
    const char* key; // as the command line and the settings file write it
    const char* label; // as the window shows it
    Ground ground;
};
// libre, parfait, pauvre, moyen, bon, mer.
const GroundPreset* groundPresets(int& count);
// The preset of a key, or nullptr.
const GroundPreset* groundPreset(const QString& key);

struct Antenna {
    double branchM = 20.60; // physical length of one branch, m
    double heightM = 10; // of the feed point above ground (the apex of a V), m
    double diameterMm = 2; // wire diameter, mm
    WireMaterial material = WireMaterial::Copper;
    Ground ground;
    // How it hangs. The height of the left and right ends, m (NaN: level with
    // the feed point); lower ends make an inverted V, unequal ones a sloping
    // doublet. Where a tail hangs, this is the height the tail hangs from.
    double endHeightM[2] = { NAN, NAN };
    // The angle between the legs seen from above, degrees (180: straight).
    double planAngleDeg = 180;
    // The last tailM metres of each leg hang straight down.
    double tailM = 0;
};

// The height of an end (0 left, 1 right), the feed height when not set.
double endHeight(const Antenna& a, int side);
// Straight and level: one horizontal wire.
bool isFlat(const Antenna& a);

struct Line {
    double z0 = 450; // characteristic impedance, ohms
    double vf = 0.92; // velocity factor
    double lengthM = 18; // physical length, m
    double lossDb100m = 0.55; // matched loss per 100 m at 10 MHz, dB
    // The part of that loss in the dielectric, which grows as the frequency;
    // the rest is in the conductors and grows as its square root.
    double dielectricShare = 0;
};

// Conductivity of the wire in S/m; 0 for a perfect conductor.
double conductivity(WireMaterial m);
const char* materialKey(WireMaterial m); // cuivre, aluminium, parfait
bool materialOfKey(const QString& key, WireMaterial& out);

// Limits the window and the command line accept.
constexpr double MaxHeightM = 300;
constexpr double MinZ0 = 50, MaxZ0 = 1200;
constexpr double MaxLossDb100m = 20;
// Above this the engine would take more than about 9 s per frequency.
constexpr int MaxSegments = 2000;
// Thinner than the finest wire that holds an antenna up.
constexpr double MinDiameterMm = 0.1;
// A tube, not a wire, above this.
constexpr double MaxDiameterMm = 100;
// Over a ground the wire stays this many radii above it.
constexpr double MinHeightRadii = 10;
// Over a real ground no point of the wire comes closer to it than this.
constexpr double MinClearanceM = 0.2;
constexpr double MinPlanAngleDeg = 60;

// Throws a QuorError naming the first field out of range.
void checkAntenna(const Antenna& a);
void checkLine(const Line& l);
