// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The ladder line as NEC-2 sees it: two parallel bare wires along the route,
// cut into the same segments facing each other. The ribbon lies across the
// plane the route bends in, so both wires bend alike and keep equal lengths.
// The line is driven at the tuner's end across its ends, by the gaps of a
// short bridge (bridgeCards), so that the line modelled is its whole length.

#include "commonmode/route.h"
#include "nec/deck.h"

#include <QByteArray>
#include <QString>
#include <complex>
#include <vector>

// The centre spacing of two bare round conductors of diameterMm in air whose
// characteristic impedance is z0: Z0 = 120 acosh(s / d). The dielectric of a
// real line (its velocity factor) is not in this model.
double ladderSpacingM(double z0, double diameterMm);

// Segments per wavelength along the line, away from its ends and bends.
constexpr int LineSegmentsPerWavelength = 40;
// The segments are this long at the line's ends (where a gap sits), at
// least MinEndSegments of them, so that a gap has two equal collinear
// neighbours; twice as long at a bend; each further one twice its
// neighbour's length, up to the wavelength's share. Against the
// transmission-line formula (the line alone, 16 m on the default route,
// 300 and 450 ohms, matched and mismatched, 3.6 and 14.2 MHz), equal
// segments of 0.5 m at the ends err by up to 6 %, of 0.12 m by 1.7 %, of
// 0.06 m by 1 %.
constexpr double EndSegmentM = 0.05;
constexpr int MinEndSegments = 3;

// A run of equal segments of both wires (0 on the +across side, 1 on the
// other), from the feed end towards the tuner; both wires alike.
struct LadderPiece {
    Point3 from[2], to[2];
    int segments = 1;
    double segmentM() const;
};
struct Ladder {
    std::vector<LadderPiece> pieces;
    double spacingM = 0, radiusM = 0;
    // The length of a segment at the feed end and at the tuner's.
    double firstSegmentM() const { return pieces.front().segmentM(); }
    double lastSegmentM() const { return pieces.back().segmentM(); }
};

// The segment lengths of a straight wire of len from its start: firstCount
// segments of first, then each growth times its neighbour up to cap; the same
// from its end with last; even between. When the graded ends would take more
// than 80 % of the wire, a lower cap. A count of 0: no grading at that end.
// (A finer model halves first, last and cap and grows by the square root of
// two: twice the segments everywhere.)
std::vector<double> gradedSegments(
    double len, double first, int firstCount, double last, int lastCount, double cap, double growth = 2);

// Throws a QuorError when the line's conductors are too close for their
// thickness or a segment would be too short for it.
Ladder ladder(const LineRoute& r, double z0, double diameterMm, double freqMHz,
    int segmentsPerWavelength = LineSegmentsPerWavelength, double endSegmentM = EndSegmentM, double growth = 2);

// The tuner's output across the line's ends: a bridge of two halves, each
// from a wire's end to the middle, where the case is, cut into
// BridgeHalfSegments equal segments with the gap on the one at the middle
// (its neighbours, the half's other segment and the other gap, are equal and
// collinear). Half c runs on from wire c's direction, so a gap's current is
// the current of its wire towards the tuner. It is of the line's wire: its
// segments are shorter than the thin-wire rule wants, over millimetres.
constexpr int BridgeHalfSegments = 2;
constexpr int BridgeGapSegment = 2;
// The line's segments at the tuner: the bridge's, or as short as the
// thin-wire rule lets the line's wire be.
double tunerEndSegmentM(double spacingM, double radiusM);
// The two halves' GW cards, tags firstTag and firstTag + 1.
QString bridgeCards(const Ladder& l, Point3 end0, Point3 end1, int firstTag);

// The line alone in free space, for checking the model against the
// transmission-line formula: at the feed end a bridge across the wires
// carries the load on its middle segment, at the tuner's end the bridge's
// gaps are driven with +0.5 and -0.5 V. The differential impedance is the
// sum of the two gaps' impedances; the line between is the line's whole
// length.
QString terminatedLineDeck(const Ladder& l, std::complex<double> loadOhms, double freqMHz);

// Every row of the report's tables of sources, in order: the tag and segment
// (counted over the whole structure), the voltage and the current.
struct SourceRow {
    int tag = 0, segment = 0;
    std::complex<double> volts, amps;
};
std::vector<std::vector<SourceRow>> sourceTables(const QByteArray& report);

// Every table of currents of the report, in order: the segment (counted over
// the whole structure) and its current.
struct CurrentRow {
    int segment = 0;
    std::complex<double> amps;
};
std::vector<std::vector<CurrentRow>> currentTables(const QByteArray& report);
