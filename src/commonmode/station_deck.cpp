// SPDX-License-Identifier: GPL-3.0-or-later
#include "station_deck.h"

#include "commonmode/line_deck.h"
#include "commonmode/vectors.h"
#include "nec/deck.h"
#include "toolkit/errors.h"
#include "toolkit/language.h"

#include <algorithm>
#include <cmath>
#include <vector>

using namespace cm;
using Complex = std::complex<double>;

namespace {

// Writes the station as NEC-2 input text. stationStructure checks the inputs, then lays the line,
// the antenna's legs, the tuner's bridge and any earth through one Writer, noting each port's tag
// and segment as its wire is written. The result holds the shared cards; portMatrixDeck and
// loadedStationDeck append the print, load, frequency and source cards, and stationDeckFile
// reworks the loaded deck for reading. The line has to be written first, because the current print
// request counts segments from 1.
QString num(double v) { return QString::number(v, 'g', 10); }

// Wires and loads are gathered apart because NEC-2 wants the geometry closed by the ground's GE
// card before any LD card. tag is the number of the last card written, so a caller that needs a
// wire's tag reads it straight after writing the wire.
struct Writer {
    QString wires, loads;
    int tag = 0, segments = 0;
    int lastSegments = 0; // of the last card
    double thinnest = INFINITY; // the shortest segment over its wire's radius
    // A straight wire cut as lengths says, one card a run of equal segments;
    // returns the tag of its first card.
    int wire(Point3 a, Point3 b, const std::vector<double>& lengths, double r)
    {
        // The lengths must add up to the distance from a to b, which must not be zero since it
        // divides below. Lengths of 0.01, 0.02, 0.02 and 0.02 become two cards, one of 1 segment
        // and one of 3.
        const double len = norm(minus(b, a));
        const int first = tag + 1;
        double at = 0;
        for (size_t k = 0; k < lengths.size();) {
            size_t n = 1;
            // Each length is compared with the first of its run, not with its neighbour, so small
            // differences cannot build up along a run.
            while (k + n < lengths.size() && std::abs(lengths[k + n] - lengths[k]) < 1e-9)
                ++n;
            const Point3 p = plus(a, scaled(minus(b, a), at / len));
            at += n * lengths[k];
            // The last card ends on b itself rather than on a rounded sum, so that the next wire
            // meets it exactly. Between cards, q and the following p come from the same expression
            // and agree too.
            const Point3 q = k + n == lengths.size() ? b : plus(a, scaled(minus(b, a), at / len));
            card(p, q, int(n), r);
            k += n;
        }
        return first;
    }
    void card(Point3 p, Point3 q, int n, double r, bool thinWire = true)
    {
        // The ratio is segment length over radius. The tuner's short bridge passes false, or it
        // would decide the thin-wire check made for the other wires.
        if (thinWire)
            thinnest = std::min(thinnest, norm(minus(q, p)) / n / r);
        ++tag;
        segments += n;
        lastSegments = n;
        wires += QStringLiteral("GW %1 %2 %3 %4 %5 %6 %7 %8 %9\n")
                     .arg(tag)
                     .arg(n)
                     .arg(num(p.x), num(p.y), num(p.z), num(q.x), num(q.y), num(q.z), num(r));
    }
    // The conductivity of every wire from tag first to the last one written.
    void conductor(int first, double sigma)
    {
        // Without a positive conductivity no card is written and NEC-2 takes the wire as a perfect
        // conductor. The two zeros in the card cover the tag's whole length.
        if (sigma > 0)
            for (int t = first; t <= tag; ++t)
                loads += QStringLiteral("LD 5 %1 0 0 %2\n").arg(t).arg(num(sigma));
    }
};

// Prints the currents of the line's segments alone.
QString lineCurrentsCard(const StationStructure& st)
{
    // The range is in absolute segment numbers: with 40 segments a wire it prints 1 to 80, wire 0
    // and then wire 1.
    return QStringLiteral("PT 0 0 1 %1\n").arg(2 * st.lineSegments);
}

} // namespace

StationStructure stationStructure(
    const Antenna& a, const Line& line, const CommonModeSettings& s, double freqMHz, int refine)
{
    checkAntenna(a);
    checkLine(line);
    const LineRoute route = lineRoute(a, line.lengthM, s);
    // Finer: every length halved and the grading twice as gentle, so that
    // each zone has twice the segments (the bridge and the common return's
    // gap, at the case, stay).
    const double e = EndSegmentM / refine, growth = std::pow(2.0, 1.0 / refine);
    // With refine 2 the growth is the square root of 2, about 1.414, so two steps of grading
    // enlarge a segment as much as one step does with refine 1.
    const Ladder l = ladder(route, line.z0, s.lineDiameterMm, freqMHz, LineSegmentsPerWavelength * refine, e, growth);
    const DoubletShape shape = doubletShape(a);
    const double lambda = LightSpeed / (freqMHz * 1e6);
    const double copper = conductivity(WireMaterial::Copper);
    StationStructure st;
    Writer w;

    // The line: the runs of wire 0, then those of wire 1.
    double along = 0;
    // The distance carries on from piece to piece. Two segments of 0.1 m followed by one of 0.2 m
    // give centres at 0.05, 0.15 and 0.3 m.
    for (const LadderPiece& p : l.pieces)
        for (int k = 0; k < p.segments; ++k, along += p.segmentM())
            st.lineSampleM.push_back(along + p.segmentM() / 2);
    st.lineSegments = int(st.lineSampleM.size());
    // Both wires are cut from the same pieces, so segment i of wire 0 faces segment i +
    // lineSegments of wire 1.
    for (int c = 0; c < 2; ++c) {
        const int first = w.tag + 1;
        for (const LadderPiece& p : l.pieces)
            w.card(p.from[c], p.to[c], p.segments, l.radiusM);
        w.conductor(first, copper);
    }
    // The antenna's legs start at the line's wires, the right leg (towards +x)
    // on the wire whose side of the ribbon is towards +x.
    const int rightWire = route.across.x >= 0 ? 0 : 1;
    // With across.x = -1 the right wire is 1, so branch 1 hangs on wire 0 and branch 2 on wire 1.
    // Matching sides this way keeps the legs from crossing over the ribbon.
    st.branchWire[0] = 1 - rightWire;
    st.branchWire[1] = rightWire;
    st.hotWire = st.branchWire[s.hotBranch == 2 ? 1 : 0];
    const double antennaCap = lambda / DefaultSegmentsPerWavelength / refine;
    const int antennaFirst = w.tag + 1;
    for (int side = 0; side < 2; ++side) {
        // The leg starts on the line wire's own end point, which is what joins the two
        // electrically in NEC-2. Its length is therefore measured from that wire, not from the
        // ribbon's centre.
        const Point3 top = l.pieces.front().from[side == 1 ? rightWire : 1 - rightWire];
        const bool tail = a.tailM > 0;
        w.wire(top, shape.bend[side],
            gradedSegments(norm(minus(shape.bend[side], top)), e, 1, 2 * e, tail ? 1 : 0, antennaCap, growth),
            a.diameterMm / 2000);
        if (tail)
            w.wire(shape.bend[side], shape.end[side], gradedSegments(a.tailM, 2 * e, 1, 0, 0, antennaCap, growth),
                a.diameterMm / 2000);
    }
    w.conductor(antennaFirst, conductivity(a.material));

    // The tuner's output across the line's ends, the case at its middle,
    // where the earth starts.
    const Point3 end0 = l.pieces.back().to[0], end1 = l.pieces.back().to[1];
    const Point3 middle = scaled(plus(end0, end1), 0.5);
    const int caseFirst = w.tag + 1;
    for (int c = 0; c < 2; ++c) {
        // Both halves run from the line's end towards the middle, so the gap's segment number and
        // the sense of a positive voltage are the same in each.
        w.card(c == 0 ? end0 : end1, middle, BridgeHalfSegments, l.radiusM, false);
        st.port[c] = { w.tag, BridgeGapSegment };
    }
    if (s.earth == StationEarth::Radials) {
        const EarthLead lead = earthLead(middle, route, s);
        const double drop = lead.dropM, level = lead.levelM;
        const Point3 corner = lead.corner, foot = lead.foot;
        const double cap = lambda / LineSegmentsPerWavelength / refine;
        // The common return on the lead's second segment, between equal
        // neighbours: its middle LeadPortM from the case.
        const double first = 2 * LeadPortM / 3;
        // With LeadPortM at 0.015 the first segments are 0.01 m long; the second spans 0.01 to
        // 0.02 m, centred on 0.015. The radius is limited so that these short segments still meet
        // the thin-wire ratio.
        const double leadRadius = std::min(l.radiusM, first / ThinWireRatio);
        // A lead with no level part has its corner on the middle, and a wire between them would
        // have zero length. The drop then starts at the case and carries the common return itself.
        if (level > 1e-6) {
            st.port[2] = { w.wire(middle, corner, gradedSegments(level, first, 3, 2 * e, 1, cap, growth), leadRadius),
                BridgeGapSegment };
            w.wire(corner, foot, gradedSegments(drop, 2 * e, 1, e, 1, cap, growth), leadRadius);
        } else {
            st.port[2] = { w.wire(middle, foot, gradedSegments(drop, first, 3, e, 1, cap, growth), leadRadius),
                BridgeGapSegment };
        }
        // The earth's resistance on the lead's last segment, at its foot.
        const int footTag = w.tag, footSegments = w.lastSegments;
        for (const Point3& end : lead.radialEnd)
            w.wire(foot, end, gradedSegments(RadialLengthM, e, 1, 0, 0, cap, growth), leadRadius);
        // Covers the bridge, the lead and the radials in one go, which is why it waits until they
        // are written.
        w.conductor(caseFirst, copper);
        st.port[3] = { footTag, footSegments };
        st.earthOhms = s.earthOhms;
        st.ports = MaxPorts;
    } else {
        w.conductor(caseFirst, copper);
    }
    if (w.segments > MaxSegments)
        throw QuorError(Quor::tr("À %1 MHz, la station demanderait plus de %2 segments, le plus que le calcul "
                                 "accepte : raccourcissez l'antenne ou la ligne, ou décochez cette bande.")
                            .arg(decimalText(freqMHz, 3))
                            .arg(MaxSegments));
    // leadRadius can put the lead exactly on the limit, and the small tolerance keeps rounding
    // from refusing it.
    if (w.thinnest < ThinWireRatio * (1 - 1e-9))
        throw QuorError(Quor::tr("Fil de l'antenne trop gros pour le modèle de la station à %1 MHz : ses segments "
                                 "près du point d'alimentation doivent mesurer au moins %2 fois son rayon (diamètre).")
                            .arg(decimalText(freqMHz, 3))
                            .arg(ThinWireRatio));
    st.segments = w.segments;

    QString ground;
    switch (a.ground.kind) {
    case GroundKind::FreeSpace:
        ground = QStringLiteral("GE 0\n");
        break;
    case GroundKind::Perfect:
        ground = QStringLiteral("GE 1\nGN 1\n");
        break;
    case GroundKind::Real:
        ground = QStringLiteral("GE 1\nGN 2 0 0 0 %1 %2\n").arg(num(a.ground.epsr), num(a.ground.sigma));
        break;
    }
    // stationDeckFile finds this comment card by its exact text to replace it, so the two strings
    // must change together.
    st.cards = QStringLiteral("CM Quor: station with its line as two wires\nCE\n") + w.wires + ground + w.loads;
    return st;
}

// The drive voltages are ones plus the identity: 2, 1 then 1, 2 for two ports. These sets are
// independent (determinant 3, or 5 with four ports), so the matrix can be solved for, and each
// port, being a source in each run, has its current reported.
QString portMatrixDeck(const StationStructure& st, double freqMHz)
{
    QString d = st.cards + lineCurrentsCard(st) + QStringLiteral("FR 0 1 0 0 %1 0\n").arg(num(freqMHz));
    for (int k = 0; k < st.ports; ++k) {
        for (int j = 0; j < st.ports; ++j)
            d += QStringLiteral("EX 0 %1 %2 0 %3 0\n").arg(st.port[j].tag).arg(st.port[j].segment).arg(j == k ? 2 : 1);
        d += QStringLiteral("XQ\n");
    }
    return d + QStringLiteral("EN\n");
}

QString stationDeckFile(
    const StationStructure& st, const std::complex<double> gapVolts[2], std::complex<double> chokeOhms, double freqMHz)
{
    // The print card is removed by rebuilding the same text. Without it NEC-2 falls back to
    // printing the currents of the whole structure.
    QString d = loadedStationDeck(st, gapVolts, chokeOhms, freqMHz).remove(lineCurrentsCard(st));
    QString about = QStringLiteral("CM Quor: the whole station at %1 MHz, the line as two wires\n").arg(num(freqMHz));
    about += QStringLiteral("CM tuner output: the gaps on tag %1 segment %2 and tag %3 segment %4\n")
                 .arg(st.port[0].tag)
                 .arg(st.port[0].segment)
                 .arg(st.port[1].tag)
                 .arg(st.port[1].segment);
    // The reactance's sign is written apart from its size, so 50 - 20i reads "50 - j20 ohms".
    if (st.ports == MaxPorts)
        about += QStringLiteral("CM common-mode choke: tag %1 segment %2, %3 %4 j%5 ohms; earth: tag %6 segment %7, "
                                "%8 ohms\n")
                     .arg(st.port[2].tag)
                     .arg(st.port[2].segment)
                     .arg(num(chokeOhms.real()), chokeOhms.imag() < 0 ? QStringLiteral("-") : QStringLiteral("+"),
                         num(std::abs(chokeOhms.imag())))
                     .arg(st.port[3].tag)
                     .arg(st.port[3].segment)
                     .arg(num(st.earthOhms));
    else
        about += QStringLiteral("CM floating tuner: no earth\n");
    return d.replace(QStringLiteral("CM Quor: station with its line as two wires\n"), about);
}

QString loadedStationDeck(
    const StationStructure& st, const std::complex<double> gapVolts[2], std::complex<double> chokeOhms, double freqMHz)
{
    QString d = st.cards;
    const Complex loads[2] = { chokeOhms, st.earthOhms };
    // loads[0] belongs to port 2 and loads[1] to port 3, which exist only with an earth. A zero
    // load gets no card and leaves plain wire. The reactance is a fixed number of ohms, so the
    // deck holds for this one frequency.
    for (int k = 0; k < 2 && st.ports == MaxPorts; ++k)
        if (loads[k] != 0.0)
            d += QStringLiteral("LD 4 %1 %2 %2 %3 %4\n")
                     .arg(st.port[2 + k].tag)
                     .arg(st.port[2 + k].segment)
                     .arg(num(loads[k].real()), num(loads[k].imag()));
    d += lineCurrentsCard(st) + QStringLiteral("FR 0 1 0 0 %1 0\n").arg(num(freqMHz));
    // A gap at 0 V needs no source card: an undriven segment is continuous wire, which is the same
    // short circuit.
    for (int j = 0; j < 2; ++j)
        if (gapVolts[j] != 0.0)
            d += QStringLiteral("EX 0 %1 %2 0 %3 %4\n")
                     .arg(st.port[j].tag)
                     .arg(st.port[j].segment)
                     .arg(num(gapVolts[j].real()), num(gapVolts[j].imag()));
    // patternDeckOf replaces this exact ending with its own request.
    return d + QStringLiteral("XQ\nEN\n");
}
