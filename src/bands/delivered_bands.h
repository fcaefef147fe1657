// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The band file delivered with the program (data/Quor.ini, built in).

#include "core/state.h"

#include <QByteArray>

// Its bytes, exactly as in data/Quor.ini.
QByteArray deliveredBandFile();
// Its table.
BandRows deliveredBands();
