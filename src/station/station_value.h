// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// One rule for the station every window and subcommand computes: the ladder
// line is a measured type's when one is chosen (its Z0, loss and velocity
// factor), else the antenna settings' Z0 and loss with the velocity factor
// typed in the main window; the tuner is the user's or a preset; the place,
// the balun, the coax and the power are the station's.

#include "nec/antenna_settings.h"
#include "station/feeders.h"
#include "station/station.h"
#include "station/station_settings.h"
#include "tuner/tuner_settings.h"

#include "toolkit/settings_file.h"

#include <QString>
#include <array>

// The station's files read once: the antenna with its line's fields and
// route (Quor-antenne.ini), the chain (Quor-station.ini) and the user's tuner
// (Quor-boite.ini).
struct StationFiles {
    AntennaSettings antenna;
    ChainChoice chain;
    TunerSettings mine;
};
// The three files of the working folder; notice names what one could not
// give (a missing antenna file is the first start, not a fault).
StationFiles loadStationFiles(QString& notice);

// The station's files as last read, read again only when one has changed on
// disk (or after forget()): a drag of B reads nothing.
class StationFileCache {
public:
    const StationFiles& current();
    const QString& notice() const { return lastNotice; }
    void forget() { loaded = false; }

private:
    StationFiles files;
    QString lastNotice;
    std::array<SettingsFileStamp, 3> stamps {};
    bool loaded = false;
};

// The measured type chosen for the line, or nullptr for the fields' Z0 and loss.
const LadderPreset* stationLadderType(const ChainChoice& c);
// The line of lengthM metres the station has; typedVf is the main window's
// velocity factor, which a type replaces.
Line stationLadder(const AntennaSettings& a, const ChainChoice& c, double lengthM, double typedVf);
// The tuner the station uses: the user's, or the preset it names.
TunerParts stationTunerParts(const ChainChoice& c, const TunerSettings& mine);
// The whole chain on that line. Throws a QuorError naming the field that is
// out of range.
StationChain stationChainOf(const ChainChoice& c, const TunerSettings& mine, const Line& ladder);

// The power that reaches the bottom of the ladder line (after the coax, the
// tuner and the balun) for the feed-point impedance zb; NaN when the tuner
// cannot match it.
double powerIntoLadderW(const StationChain& c, Complex zb, double freqMHz);
