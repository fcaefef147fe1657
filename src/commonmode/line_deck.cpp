// SPDX-License-Identifier: GPL-3.0-or-later
#include "line_deck.h"

#include "commonmode/vectors.h"
#include "toolkit/errors.h"
#include "toolkit/language.h"

#include <QList>
#include <algorithm>
#include <cmath>

using namespace cm;

namespace {

// Builds the NEC-2 input for a two-wire line and reads the engine's printed tables back. The route
// is cut, straight by straight, into segment lengths that grow from short ends up to a cap, and
// runs of equal lengths become the paired wires of a Ladder. From it terminatedLineDeck writes the
// wire cards, with a load across the feed end and the sources on a bridge at the tuner's. The two
// table readers work on a report's text alone. Geometry is in metres, while the conductor's
// diameter comes in millimetres.
QString num(double v) { return QString::number(v, 'g', 10); }

QString wireCard(int tag, int segments, Point3 a, Point3 b, double radius)
{
    return QStringLiteral("GW %1 %2 %3 %4 %5 %6 %7 %8 %9\n")
        .arg(tag)
        .arg(segments)
        .arg(num(a.x), num(a.y), num(a.z), num(b.x), num(b.y), num(b.z), num(radius));
}

} // namespace

// The two-wire line in air, Z0 = 120 acosh(D/d), solved for the spacing D between centres: 600 Ω
// with 2 mm wire gives 0.002 × cosh 5, about 0.148 m.
double ladderSpacingM(double z0, double diameterMm) { return diameterMm / 1000 * std::cosh(z0 / 120); }

double tunerEndSegmentM(double spacingM, double radiusM)
{
    // The length of a bridge segment, half the spacing shared among BridgeHalfSegments, but never
    // under what the thin-wire rule asks of the line's own radius.
    return std::max(spacingM / 2 / BridgeHalfSegments, ThinWireRatio * radiusM);
}

// Measured on the first wire only: both are the same line shifted sideways, so their lengths
// agree.
double LadderPiece::segmentM() const { return norm(minus(to[0], from[0])) / segments; }

namespace {

// A graded end of a piece: count segments of e, then each growth times the
// last, up to cap; nothing when count is 0.
std::vector<double> gradedZone(double e, int count, double cap, double growth)
{
    if (count == 0)
        return {};
    // growth must be above 1, or the loop below would not end. With e = 1, count = 2, cap = 5 and
    // growth = 2 the zone is 1, 1, 2, 4.
    std::vector<double> z(count, std::min(e, cap));
    for (double next = growth * e; next <= cap; next *= growth)
        z.push_back(next);
    return z;
}

double sum(const std::vector<double>& v)
{
    double s = 0;
    for (double x : v)
        s += x;
    return s;
}

} // namespace

std::vector<double> gradedSegments(
    double len, double first, int firstCount, double last, int lastCount, double cap, double growth)
{
    std::vector<double> head, tail;
    // The cap is halved until the graded ends leave a fifth of the length to the middle, or until
    // it is no longer than the ends' own segments. For a length of 10, ends of two segments of 1,
    // growth 2 and cap 4, each end takes 8; at cap 2 each takes 4 and the loop stops.
    for (;; cap /= 2) {
        head = gradedZone(first, firstCount, cap, growth);
        tail = gradedZone(last, lastCount, cap, growth);
        if (sum(head) + sum(tail) <= 0.8 * len || cap <= std::min(firstCount ? first : cap, lastCount ? last : cap))
            break;
    }
    // A piece too short for its graded ends: equal segments as near the
    // ends' length as it allows, one at least.
    if (sum(head) + sum(tail) > len) {
        const double end = std::min(firstCount ? first : cap, lastCount ? last : cap);
        const int n = std::max(1, int(std::lround(len / end)));
        return std::vector<double>(size_t(n), len / n);
    }
    const double rest = len - sum(head) - sum(tail);
    std::vector<double> lengths = head;
    // The small subtraction keeps rounding from adding a segment when the rest is a whole number
    // of caps. In the example above the rest of 2 at cap 2 gives one segment, hence 1, 1, 2, 2, 2,
    // 1, 1.
    int middle = int(std::ceil(rest / cap - 1e-9));
    // What the graded ends leave may be a sliver: shared among the others then.
    const double neighbour = std::min(head.empty() ? cap : head.back(), tail.empty() ? cap : tail.back());
    // A rest of 0.4 between segments of 1 makes no segment of its own; the scaling at the end
    // stretches the others over it.
    if (middle == 1 && rest < neighbour / 2)
        middle = 0;
    for (int i = 0; i < middle; ++i)
        lengths.push_back(rest / middle);
    // The tail was built from its own end inwards, so it goes in reversed, its shortest segments
    // last.
    lengths.insert(lengths.end(), tail.rbegin(), tail.rend());
    // Whatever rounding left: the lengths add up to the piece.
    const double scale = len / sum(lengths);
    for (double& v : lengths)
        v *= scale;
    return lengths;
}

Ladder ladder(const LineRoute& r, double z0, double diameterMm, double freqMHz, int segmentsPerWavelength,
    double endSegmentM, double growth)
{
    Ladder l;
    l.spacingM = ladderSpacingM(z0, diameterMm);
    l.radiusM = diameterMm / 2000;
    // The longest segment allowed: a wavelength over segmentsPerWavelength, about 0.5 m at 30 MHz
    // with 20 of them.
    const double cap = LightSpeed / (freqMHz * 1e6) / segmentsPerWavelength;
    // The wires lie this far on either side of the route, so the spacing holds only if r.across
    // has unit length.
    const Point3 half = scaled(r.across, l.spacingM / 2);
    // At the tuner the segments grow from the bridge's, as short as the
    // thin-wire rule lets them be.
    const double tunerEnd = std::min(endSegmentM, tunerEndSegmentM(l.spacingM, l.radiusM));
    // The route must have at least two points: the subtraction is unsigned and wraps round on an
    // empty one, and a single point gives no piece.
    const size_t count = r.points.size() - 1;
    double shortest = INFINITY;
    for (size_t i = 0; i < count; ++i) {
        const Point3 a = r.points[i], b = r.points[i + 1];
        const double len = norm(minus(b, a));
        // The line's two ends get MinEndSegments short segments; at a bend in between, the grading
        // starts from a single one of twice endSegmentM.
        const bool lineStart = i == 0, lineEnd = i + 1 == count;
        const std::vector<double> lengths
            = gradedSegments(len, lineStart ? endSegmentM : 2 * endSegmentM, lineStart ? MinEndSegments : 1,
                lineEnd ? tunerEnd : 2 * endSegmentM, lineEnd ? MinEndSegments : 1, cap, growth);
        // Runs of equal segments, one wire card each.
        double at = 0;
        for (size_t k = 0; k < lengths.size();) {
            size_t n = 1;
            // Equal to within 1e-9 m, as the lengths carry rounding: 1, 1, 2, 2, 2, 1, 1 becomes
            // three pieces of 2, 3 and 2 segments.
            while (k + n < lengths.size() && std::abs(lengths[k + n] - lengths[k]) < 1e-9)
                ++n;
            LadderPiece p;
            p.segments = int(n);
            for (int c = 0; c < 2; ++c) {
                const Point3 side = c == 0 ? half : scaled(half, -1);
                p.from[c] = plus(plus(a, scaled(minus(b, a), at / len)), side);
                p.to[c] = plus(plus(a, scaled(minus(b, a), (at + n * lengths[k]) / len)), side);
            }
            // This advances by the same product that placed the piece's end, so the next piece
            // starts on that very point and NEC-2 joins the two wires.
            at += n * lengths[k];
            shortest = std::min(shortest, lengths[k]);
            l.pieces.push_back(p);
            k += n;
        }
    }
    // Both wires obey the thin-wire rule (the bridge at the tuner is thinner).
    if (shortest < ThinWireRatio * l.radiusM * (1 - 1e-9))
        throw QuorError(Quor::tr("Ligne trop courte ou conducteurs trop gros pour NEC-2 à %1 MHz : un segment de "
                                 "%2 cm doit mesurer au moins %3 fois le rayon du conducteur (diametre_ligne).")
                            .arg(decimalText(freqMHz, 3), decimalText(shortest * 100, 1))
                            .arg(ThinWireRatio));
    return l;
}

QString bridgeCards(const Ladder& l, Point3 end0, Point3 end1, int firstTag)
{
    // Both halves run from their line wire to the middle, so they point against each other;
    // whoever puts sources on them must give the second the opposite sign.
    const Point3 middle = scaled(plus(end0, end1), 0.5);
    return wireCard(firstTag, BridgeHalfSegments, end0, middle, l.radiusM)
        + wireCard(firstTag + 1, BridgeHalfSegments, end1, middle, l.radiusM);
}

QString terminatedLineDeck(const Ladder& l, std::complex<double> loadOhms, double freqMHz)
{
    const int pieces = int(l.pieces.size());
    QString d = QStringLiteral("CM Quor: two-wire line alone\nCE\n");
    // Tags run through the first wire's pieces, then the second's, then the load and the two
    // bridge halves: with 3 pieces, 1 to 3, 4 to 6, 7, 8 and 9.
    for (int c = 0; c < 2; ++c)
        for (int i = 0; i < pieces; ++i)
            d += wireCard(1 + c * pieces + i, l.pieces[i].segments, l.pieces[i].from[c], l.pieces[i].to[c], l.radiusM);
    // The load on a bridge across the feed end, the gaps on the tuner's.
    const int load = 2 * pieces + 1, tuner = 2 * pieces + 2;
    // Three segments, so that the load sits on the middle one, the segment 2 named on the LD card.
    d += wireCard(load, 3, l.pieces.front().from[0], l.pieces.front().from[1], l.radiusM);
    d += bridgeCards(l, l.pieces.back().to[0], l.pieces.back().to[1], tuner);
    d += QStringLiteral("GE 0\n");
    d += QStringLiteral("LD 4 %1 2 2 %2 %3\n").arg(load).arg(num(loadOhms.real()), num(loadOhms.imag()));
    // Half a volt on each half of the bridge. The second is negative because its wire runs the
    // other way, so the two add up to 1 V from one line wire to the other.
    d += QStringLiteral("EX 0 %1 %2 0 0.5 0\n").arg(tuner).arg(BridgeGapSegment);
    d += QStringLiteral("EX 0 %1 %2 0 -0.5 0\n").arg(tuner + 1).arg(BridgeGapSegment);
    d += QStringLiteral("FR 0 1 0 0 %1 0\nXQ\nEN\n").arg(num(freqMHz));
    return d;
}

std::vector<std::vector<SourceRow>> sourceTables(const QByteArray& report)
{
    std::vector<std::vector<SourceRow>> tables;
    const QList<QByteArray> lines = report.split('\n');
    for (qsizetype i = 0; i < lines.size(); ++i) {
        if (!lines[i].contains("ANTENNA INPUT PARAMETERS"))
            continue;
        std::vector<SourceRow> rows;
        // Two heading lines, then one row a source until a line that is not one.
        for (i += 3; i < lines.size(); ++i) {
            const QList<QByteArray> f = lines[i].simplified().split(' ');
            // A blank or short line ends the table. The rows are kept even when there are none, so
            // there is one table per heading found, in the report's order.
            if (f.size() < 8)
                break;
            bool ok[6] = {};
            SourceRow row;
            row.tag = f[0].toInt(&ok[0]);
            row.segment = f[1].toInt(&ok[1]);
            row.volts = { f[2].toDouble(&ok[2]), f[3].toDouble(&ok[3]) };
            row.amps = { f[4].toDouble(&ok[4]), f[5].toDouble(&ok[5]) };
            if (!std::all_of(std::begin(ok), std::end(ok), [](bool b) { return b; }))
                break;
            rows.push_back(row);
        }
        tables.push_back(rows);
    }
    return tables;
}

std::vector<std::vector<CurrentRow>> currentTables(const QByteArray& report)
{
    std::vector<std::vector<CurrentRow>> tables;
    const QList<QByteArray> lines = report.split('\n');
    for (qsizetype i = 0; i < lines.size(); ++i) {
        if (!lines[i].contains("CURRENTS AND LOCATION"))
            continue;
        std::vector<CurrentRow> rows;
        // Headings, then one row a segment: number, tag, centre, length, real, imaginary...
        for (++i; i < lines.size(); ++i) {
            const QList<QByteArray> f = lines[i].simplified().split(' ');
            bool ok[4] = {};
            CurrentRow row;
            // A line with fewer fields leaves every ok false and so counts as no row.
            if (f.size() >= 10) {
                row.segment = f[0].toInt(&ok[0]);
                f[1].toInt(&ok[1]);
                row.amps = { f[6].toDouble(&ok[2]), f[7].toDouble(&ok[3]) };
            }
            // Lines that are not rows are passed over until the first row, so the number of
            // heading lines does not matter; after that the first such line ends the table.
            if (std::all_of(std::begin(ok), std::end(ok), [](bool b) { return b; }))
                rows.push_back(row);
            else if (!rows.empty())
                break;
        }
        tables.push_back(rows);
    }
    return tables;
}
