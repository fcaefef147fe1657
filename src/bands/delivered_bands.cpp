// SPDX-License-Identifier: GPL-3.0-or-later
#include "delivered_bands.h"

#include "bands/band_file.h"

// Runs the built-in bytes through the ordinary band file reader.
BandRows deliveredBands()
{
    BandRows rows{};
    readBandFile(deliveredBandFile(), rows);
    return rows;
}
