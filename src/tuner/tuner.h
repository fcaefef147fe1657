// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The tuner at the end of the ladder line: whether it matches the impedance it
// sees to 50 ohms, with which settings, at what loss, and with what voltages
// and currents on its parts.
//
// Networks, from the transmitter to the load:
// - T (high pass): series C1, shunt coil L to ground, series C2. One setting
//   is free; C2 is scanned over its range and the lowest-loss setting kept.
// - L: series coil and one shunt capacitor, switched to the transmitter side
//   or to the load side, as automatic tuners build it.
// - a tuner that only states its range: it matches when the SWR at its input
//   is at most N; no settings, no loss figure.
// Losses: the coil as a series resistance omega L / Q, each capacitor as a
// series resistance X_C / Q_C. The balun is ideal: the tuner sees Z / ratio.
// Where no setting within the parts' limits gives 50 ohms, the one that comes
// closest is found by a search over the parts' ranges; the tuner takes it
// when the SWR at its input is within its acceptance: 1.5 by default (an
// automatic tuner stops there, a user tuning by hand transmits there), 1 for
// an exact match only. The power its input reflects counts in its loss.

#include <QString>
#include <complex>
#include <vector>

// The reference impedance of the transmitter.
constexpr double TransmitterOhms = 50;

enum class TunerKind { T, L, SwrLimit };

struct TunerParts {
    TunerKind kind = TunerKind::T;
    double cMinPf = 20, cMaxPf = 250; // each capacitor
    double lMinUh = 0.3, lMaxUh = 30; // the coil
    double coilQ = 100;
    double capQ = 1000;
    double swrMax = 3; // for TunerKind::SwrLimit
    double ratingKv = 3; // capacitor voltage rating, peak kV (0: none)
    double acceptSwr = 1; // T and L: the input SWR the tuner takes as tuned (1: exact)
};

// The presets by their generic names.
struct TunerPreset {
    const char* key; // t, l, ros3, ros10, perso: as the command line and the settings file write it
    const char* label; // as the window shows it
    TunerParts parts;
};
const std::vector<TunerPreset>& tunerPresets();
const TunerPreset* tunerPreset(const QString& key);

// Throws a QuorError naming the first field that is wrong.
void checkTunerParts(const TunerParts& p);
// Throws a QuorError unless the power is positive and finite.
void checkPower(double watts);

// What the tuner sees through an ideal balun of ratio 1 or 4 (Z / ratio);
// throws a QuorError for any other ratio.
std::complex<double> throughBalun(std::complex<double> z, int ratio);

// The SWR of z against 50 ohms (infinite for R <= 0).
double swrAgainst50(std::complex<double> z);

// One setting of the tuner and what it does, per ampere (rms) at its input.
struct TunerSetting {
    double c1Pf = 0; // T: the input capacitor; L: the shunt capacitor
    double lUh = 0;
    double c2Pf = 0; // T only
    bool capOnLoadSide = false; // L only
    std::complex<double> inputZ { 50, 0 }; // what the transmitter sees
    // Power into the load over the power the transmitter offers: the
    // network's own loss and what its input reflects back.
    double efficiency = 1;
    // Currents (rms) per ampere rms at the input.
    double c1Amps = 0, c2Amps = 0, coilAmps = 0;
};

// Decimals that print a setting so that, typed back, it gives the same match.
struct SettingDigits {
    int pf = 0, uh = 2;
};

struct TunerMatch {
    bool matched = false;
    QString reason; // when not matched: why, in one short sentence with numbers
    double inputSwr = 0; // of the load against 50 ohms, before the tuner
    bool hasSetting = false; // false for a range-only tuner
    TunerSetting setting;
    double tunedSwr = 1; // what the transmitter sees through the setting (1: exact)
    SettingDigits digits; // of the setting, or of the closest one when not matched
    double lossDb() const; // 0 without a setting
};

// A T or L setting at given values (pF, µH) and what it does.
TunerSetting settingAt(std::complex<double> load, double freqMHz, double c1Pf, double lUh, double c2Pf,
    bool capOnLoadSide, const TunerParts& parts);
// The setting within the parts' limits whose input SWR is lowest; quick
// searches a coarser grid from one start, enough to tell whether it is
// within an acceptance (for the loss chart's thousands of lengths).
TunerSetting closestSetting(
    std::complex<double> load, double freqMHz, const TunerParts& parts, bool quick = false);
// The fewest decimals (at least those of `at_least`) that print s so that its
// values typed back give an input SWR of at most 1.05, or within 1 % of its
// own where it is not exact.
SettingDigits settingDigits(const TunerSetting& s, std::complex<double> load, double freqMHz,
    const TunerParts& parts, SettingDigits atLeast = {});
// "C1 120 pF, L 2,15 µH, C2 88 pF" or "L 1,2 µH, C 35 pF côté charge".
QString settingText(const TunerSetting& s, SettingDigits digits);
// Two SWR printed with the decimals that tell them apart (atLeast at least):
// 3,01 against 3,0 is "3,01" and "3,00".
std::pair<QString, QString> swrTexts(double swr, double limit, int atLeast = 1);

// Every T setting at one C2 that gives 50 ohms at the input, whatever the
// limits of C1 and L (zero, one or two).
std::vector<TunerSetting> tSettingsAt(std::complex<double> load, double freqMHz, double c2Pf, const TunerParts& parts);
// Every L setting that gives 50 ohms at the input, capacitor on either side,
// whatever the limits (zero to four).
std::vector<TunerSetting> lSettings(std::complex<double> load, double freqMHz, const TunerParts& parts);

// The lowest-loss setting within the parts' limits for the impedance the
// tuner sees (after the balun), or why there is none; Fast leaves the reason
// and the best SWR out (for charts and the finder, which need only the loss).
enum class MatchDetail { WithReason, Fast };
TunerMatch matchLoad(
    std::complex<double> load, double freqMHz, const TunerParts& parts, MatchDetail detail = MatchDetail::WithReason);

// The user's tuner, the balun before it and the transmitter's power.
struct TunerSetup {
    TunerParts parts;
    int balun = 1; // 1 or 4
    double powerW = 100; // transmitter power
};
// Throws a QuorError naming the first field that is wrong.
void checkTunerSetup(const TunerSetup& s);

// Voltages and currents in the tuner for a transmitter power.
struct TunerStress {
    double c1PeakKv = 0, c2PeakKv = 0;
    double coilAmps = 0, coilWatts = 0;
    bool overRating = false; // a capacitor above the rating
};
TunerStress tunerStress(const TunerMatch& m, double freqMHz, const TunerParts& parts, double powerW);
