// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The finder's answers as the window lists them and the command line writes them.

#include "finder/line_finder.h"

#include <QString>

// One line of the list: an interval suiting every band, or a compromise
// naming the bands that fail and what they reach.
QString intervalText(const LineInterval& interval, const BandRows& Val_Freq, FinderModel model = FinderModel::Ideal);

// The CSV: a header, then one row per listed interval, best first.
QString finderCsv(const FinderResult& result, const BandRows& Val_Freq, FinderModel model);
