// SPDX-License-Identifier: GPL-3.0-or-later
#include "band_samples.h"

#include "nec/line_math.h"

#include <algorithm>
#include <cmath>

// Chooses the frequencies at which a station is computed. necSamples goes through the selected
// bands in order, has evenlySpread divide a whole band finely enough for the wire's length, and
// lets addBandSamples merge those points with the edges and the reference. evenlySpread needs a
// count of two or more, as it divides by count - 1: three points from 7000 to 7200 are 7000, 7100
// and 7200.
std::vector<double> evenlySpread(double low, double high, int count)
{
    std::vector<double> f;
    for (int i = 0; i < count; ++i)
        f.push_back(low + (high - low) * i / (count - 1));
    return f;
}

// The samples of one band at the given frequencies between its edges, with
// its edges and reference, in frequency order.
void addBandSamples(std::vector<ChainSample>& out, int band, double reference, const std::optional<BandEdges>& edges,
    const std::vector<double>& between)
{
    std::vector<ChainSample> s;
    // Added first: the sort is stable and unique keeps the first of equals, so the order of these
    // insertions decides which sample stays.
    s.push_back({ band, BandPoint::Reference, false, reference });
    if (edges) {
        s.push_back({ band, BandPoint::Low, false, edges->lowKHz });
        s.push_back({ band, BandPoint::High, false, edges->highKHz });
        for (double f : between)
            if (f > edges->lowKHz && f < edges->highKHz && f != reference)
                s.push_back({ band, BandPoint::Reference, true, f });
    }
    std::stable_sort(s.begin(), s.end(), [](const ChainSample& a, const ChainSample& b) { return a.kHz < b.kHz; });
    // A reference on an edge is the same frequency: computed once, as the edge.
    s.erase(std::unique(s.begin(), s.end(), [](const ChainSample& a, const ChainSample& b) { return a.kHz == b.kHz; }),
        s.end());
    out.insert(out.end(), s.begin(), s.end());
}

QString sampleKey(const ChainSample& s)
{
    return s.between ? QStringLiteral("entre") : QLatin1String(bandPointKey(s.point));
}

std::vector<ChainSample> necSamples(const BandRows& Val_Freq, const std::array<bool, 9>& selected,
    const std::vector<BandEdges>& edges, bool wholeBand, double branchM)
{
    std::vector<ChainSample> out;
    for (int k = 1; k <= BandCount; ++k) {
        if (!selected[k])
            continue;
        const auto e = edgesOf(edges, Val_Freq[k][BandMetres]);
        std::vector<double> between;
        if (wholeBand && e) {
            // With 20 m a side, 28000 to 29700 kHz turns by about 0.227 wavelength: 7.6 steps,
            // rounded up to 8, so 9 points. A narrow band still gets 2 steps, hence one point
            // inside.
            const double turns = (e->highKHz - e->lowKHz) * 1000 * 2 * branchM / LightSpeed;
            const int steps = std::clamp(int(std::ceil(turns / NecTurnPerStep)), 2, MaxBandSamples);
            between = evenlySpread(e->lowKHz, e->highKHz, steps + 1);
        }
        addBandSamples(out, k, Val_Freq[k][BandFrequency], e, between);
    }
    return out;
}

