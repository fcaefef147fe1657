// SPDX-License-Identifier: GPL-3.0-or-later
// The band file reader on any bytes, and the editor's grid conversion: the
// reader stays within the field widths, and whatever the editor accepts is
// written so that it loads back the same.

#include "bands/band_file.h"
#include "bands/band_grid.h"
#include "fuzz_support.h"
#include "toolkit/checked.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char*>(data), qsizetype(size));
    BandRows rows{};
    const bool ok = bool(readBandFile(bytes, rows));
    for (int k = 1; k <= BandCount; ++k) {
        FUZZ_CHECK(rows[k][BandMetres] >= -9 && rows[k][BandMetres] <= 99, "a band from two characters");
        FUZZ_CHECK(rows[k][BandFrequency] >= -9999 && rows[k][BandFrequency] <= 99999, "a frequency from five characters");
    }
    if (ok) {
        bool storable = true;
        for (int k = 1; k <= BandCount; ++k)
            storable = storable && rows[k][BandMetres] >= MinBand && rows[k][BandMetres] <= MaxBand && rows[k][BandFrequency] >= MinFrequency
                && rows[k][BandFrequency] <= MaxFrequency;
        if (storable) {
            BandRows again{};
            FUZZ_CHECK(readBandFile(formatBandFile(rows), again), "what is written loads");
            FUZZ_CHECK(again == rows, "what is written loads back the same");
        }
    }

    // The same bytes as sixteen grid cells.
    Input in(data, size);
    GridTexts cells;
    for (int k = 1; k <= BandCount; ++k)
        cells[k] = {in.text(8), in.text(8)};
    try {
        const BandRows table = tableFromGrid(cells);
        BandRows again{};
        FUZZ_CHECK(readBandFile(formatBandFile(table), again) && again == table, "grid round trip");
    } catch (const ConversionError& e) {
        FUZZ_CHECK(e.text.contains(QStringLiteral("Ligne ")), "the message names the row");
    }
    return 0;
}
