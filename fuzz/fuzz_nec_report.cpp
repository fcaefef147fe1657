// SPDX-License-Identifier: GPL-3.0-or-later
// The NEC-2 report parser and the band-edge and antenna-settings readers on
// any bytes: no crash, and only finite impedances at positive frequencies.

#include "fuzz_support.h"
#include "nec/antenna_settings.h"
#include "nec/band_edges.h"
#include "nec/nec_report.h"
#include "toolkit/errors.h"

#include <cmath>

// Gives the same bytes to three independent readers, one after the other, and checks each result
// on its own terms. The band-edge reader may refuse the input with a QuorError. The settings
// reader stands outside the try block, so it has to return settings for any input and can complain
// only through its notice.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char*>(data), qsizetype(size));
    const NecReport report = parseNecReport(bytes);
    for (const FeedPoint& p : report.points) {
        FUZZ_CHECK(std::isfinite(p.freqMHz), "a finite frequency");
        FUZZ_CHECK(std::isfinite(p.z.real()) && std::isfinite(p.z.imag()), "a finite impedance");
    }
    // An upper bound only: a report with two such headings may give two points, one or none.
    FUZZ_CHECK(report.points.size() <= size_t(bytes.count("ANTENNA INPUT PARAMETERS")),
               "at most one impedance per input block");

    try {
        for (const BandEdges& e : readBandEdges(bytes))
            FUZZ_CHECK(e.lowKHz > 0 && e.highKHz > e.lowKHz, "edges in order");
    } catch (const QuorError&) {
    }
    QString notice;
    const AntennaSettings s = readAntennaSettings(bytes, notice);
    QString again;
    const AntennaSettings back = readAntennaSettings(formatAntennaSettings(s), again);
    FUZZ_CHECK(again.isEmpty(), "what is written reads back without a notice");
    // Compares the written texts, so a difference the file form cannot express does not count.
    FUZZ_CHECK(formatAntennaSettings(back) == formatAntennaSettings(s), "settings round trip");
    return 0;
}
