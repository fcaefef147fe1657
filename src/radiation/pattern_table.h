// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The computed patterns as the command line writes them.

#include "nec/patterns.h"

#include <QString>
#include <vector>

struct BandPattern {
    qint32 metres = 0;
    PatternGrid grid;
};

// bande,azimut,elevation,gain_dbi: every azimuth from 0 to 360 - step (the
// computed quadrant mirrored), every elevation of the grid. A band without a
// possible result has one row with "impossible" for its gain.
QString patternCsv(const std::vector<BandPattern>& patterns);
// bande,gain_max_dbi,azimut_max,elevation_max: one row per band.
QString patternSummaryCsv(const std::vector<BandPattern>& patterns);
