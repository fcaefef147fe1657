// SPDX-License-Identifier: GPL-3.0-or-later
#include "deck.h"
#include "toolkit/language.h"

#include "nec/line_math.h"
#include "nec/shape.h"
#include "toolkit/errors.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace {

Point3 plus(Point3 a, Point3 b) { return { a.x + b.x, a.y + b.y, a.z + b.z }; }
Point3 minus(Point3 a, Point3 b) { return { a.x - b.x, a.y - b.y, a.z - b.z }; }
Point3 scaled(Point3 a, double k) { return { a.x * k, a.y * k, a.z * k }; }
double dot(Point3 a, Point3 b) { return a.x * b.x + a.y * b.y + a.z * b.z; }
double length(Point3 a) { return std::sqrt(dot(a, a)); }

// A number as NEC-2 reads it, whatever the desktop's locale.
QString num(double v) { return QString::number(v, 'g', 10); }

} // namespace

int segmentCount(const Antenna& a, double freqMHz, int segmentsPerWavelength)
{
    const double lambda = LightSpeed / (freqMHz * 1e6);
    const double n = std::ceil(2 * a.branchM * segmentsPerWavelength / lambda - 1e-9);
    if (!std::isfinite(n) || n > MaxSegments)
        return MaxSegments + 1;
    int segments = std::max(3, int(n));
    if (segments % 2 == 0)
        ++segments;
    return segments;
}

void checkSegments(const Antenna& a, double freqMHz, int segments)
{
    checkSegments(a, freqMHz, segments, 2 * a.branchM / segments);
}

void checkSegments(const Antenna& a, double freqMHz, int segments, double shortestM)
{
    if (segments > MaxSegments)
        throw QuorError(Quor::tr("À %1 MHz, ce doublet demanderait plus de %2 segments, le plus que le calcul "
                                 "accepte : raccourcissez la branche ou décochez cette bande.")
                            .arg(decimalText(freqMHz, 3))
                            .arg(MaxSegments));
    // The thin-wire model holds while a segment is several times longer than
    // the wire is thick.
    const double radiusM = a.diameterMm / 2000;
    if (shortestM < ThinWireRatio * radiusM)
        throw QuorError(Quor::tr("Fil trop gros pour le modèle de fil mince de NEC-2 à %1 MHz : ses segments "
                                 "de %2 cm doivent mesurer au moins %3 fois le rayon du fil, soit un diamètre "
                                 "d'au plus %4 mm.")
                            .arg(decimalText(freqMHz, 3), decimalText(shortestM * 100, 1))
                            .arg(ThinWireRatio)
                            .arg(decimalText(2000 * shortestM / ThinWireRatio, 1)));
}

std::vector<DeckWire> deckWires(const Antenna& a, double freqMHz, int segmentsPerWavelength)
{
    const DoubletShape shape = doubletShape(a);
    // In free space the feed point is the origin.
    const double dz = a.ground.kind == GroundKind::FreeSpace ? -a.heightM : 0;
    auto lifted = [dz](Point3 p) { return Point3 { p.x, p.y, p.z + dz }; };
    std::vector<DeckWire> wires;
    if (shape.straight) {
        const int segments = segmentCount(a, freqMHz, segmentsPerWavelength);
        checkSegments(a, freqMHz, segments);
        wires.push_back({ lifted(shape.end[0]), lifted(shape.end[1]), segments });
        return wires;
    }
    // A bent wire: a feed wire across the feed point, in the direction from
    // one leg to the other, then each leg and each tail cut into segments no
    // longer than the feed wire. Across a bend the feed region converges
    // slowly, so a bent wire takes BentSegmentFactor times the segments.
    const double lambda = LightSpeed / (freqMHz * 1e6);
    const double legM = a.branchM - a.tailM;
    const double s = std::min(lambda / (segmentsPerWavelength * BentSegmentFactor), legM / 2);
    // The feed wire in ApexSegments, the source on the middle one, and the
    // legs in segments as short for ApexSegments * ApexLegSegments of their
    // length (see ApexSegments); one segment where the wire is too thick.
    const int apex = s / ApexSegments >= ThinWireRatio * a.diameterMm / 2000 ? ApexSegments : 1;
    const Point3 f = shape.feed;
    const Point3 u0 = scaled(minus(shape.bend[0], f), 1 / legM), u1 = scaled(minus(shape.bend[1], f), 1 / legM);
    if (dot(u0, u1) > std::cos(MinLegAngleDeg * std::numbers::pi / 180))
        throw QuorError(Quor::tr("Les deux branches pendent presque l'une contre l'autre (moins de %1° entre elles) "
                                 ": écartez les bouts.")
                            .arg(MinLegAngleDeg));
    // The feed wire lies across the bisector of the legs, moved along it
    // until feed wire and legs are as long as the two branches: at the feed
    // point itself the legs would be longer, with its ends on the legs
    // shorter, and either error grows with the segment.
    const Point3 across = scaled(minus(u1, u0), 1 / length(minus(u1, u0)));
    // Legs in one straight line (a straight wire with tails): no bisector, no offset.
    const double between = length(plus(u0, u1));
    const Point3 bisector = between > 1e-9 ? scaled(plus(u0, u1), 1 / between) : Point3 {};
    auto feedEnd = [&](int side, double offset) {
        return plus(plus(f, scaled(across, side == 0 ? -s / 2 : s / 2)), scaled(bisector, offset));
    };
    auto wireLength = [&](double offset) {
        return s + length(minus(shape.bend[0], feedEnd(0, offset))) + length(minus(shape.bend[1], feedEnd(1, offset)));
    };
    // At offset 0 the wire is at least 2 legs long; where the feed wire's
    // ends reach the legs, shorter.
    double lo = 0, hi = s / length(minus(u1, u0)) * dot(u0, bisector);
    for (int i = 0; i < 60; ++i)
        (wireLength((lo + hi) / 2) > 2 * legM ? lo : hi) = (lo + hi) / 2;
    const Point3 start[2] = { feedEnd(0, (lo + hi) / 2), feedEnd(1, (lo + hi) / 2) };
    auto cut = [s](Point3 p, Point3 q) { return std::max(1, int(std::ceil(length(minus(q, p)) / s - 1e-9))); };
    wires.push_back({ lifted(start[0]), lifted(start[1]), apex });
    for (int side = 0; side < 2; ++side) {
        const double run = length(minus(shape.bend[side], start[side]));
        // A leg shorter than twice its finely cut part is cut as the rest.
        const double fine = apex > 1 && run > 2 * ApexLegSegments * s / apex ? ApexLegSegments * s / apex : 0;
        const Point3 joint = plus(start[side], scaled(minus(shape.bend[side], start[side]), fine / run));
        if (fine > 0)
            wires.push_back({ lifted(start[side]), lifted(joint), ApexLegSegments });
        wires.push_back({ lifted(joint), lifted(shape.bend[side]), cut(joint, shape.bend[side]) });
    }
    if (a.tailM > 0)
        for (int side = 0; side < 2; ++side)
            wires.push_back(
                { lifted(shape.bend[side]), lifted(shape.end[side]), cut(shape.bend[side], shape.end[side]) });
    int total = 0;
    double shortest = s;
    for (const DeckWire& w : wires) {
        total += w.segments;
        shortest = std::min(shortest, length(minus(w.to, w.from)) / w.segments);
    }
    checkSegments(a, freqMHz, total, shortest);
    return wires;
}

namespace {

// Everything before the frequency card: the wire, the ground, the load, the feed.
QString antennaCards(const Antenna& a, double freqMHz, int segmentsPerWavelength, GroundModel model)
{
    const std::vector<DeckWire> wires = deckWires(a, freqMHz, segmentsPerWavelength);
    QString d;
    d += QStringLiteral("CM Quor: centre-fed doublet\nCE\n");
    const QString radius = num(a.diameterMm / 2000);
    for (size_t i = 0; i < wires.size(); ++i) {
        const DeckWire& w = wires[i];
        d += QStringLiteral("GW %1 %2 %3 %4 %5 %6 %7 %8 %9\n")
                 .arg(i + 1)
                 .arg(w.segments)
                 .arg(num(w.from.x), num(w.from.y), num(w.from.z), num(w.to.x), num(w.to.y), num(w.to.z), radius);
    }
    switch (a.ground.kind) {
    case GroundKind::FreeSpace:
        d += QStringLiteral("GE 0\n");
        break;
    case GroundKind::Perfect:
        d += QStringLiteral("GE 1\nGN 1\n");
        break;
    case GroundKind::Real:
        d += QStringLiteral("GE 1\nGN %1 0 0 0 %2 %3\n")
                 .arg(model == GroundModel::Sommerfeld ? 2 : 0)
                 .arg(num(a.ground.epsr), num(a.ground.sigma));
        break;
    }
    // One wire: the load on it. Bent: the load on every wire. The feed on
    // the first wire's middle segment.
    if (a.material != WireMaterial::Perfect)
        d += QStringLiteral("LD 5 %1 0 0 %2\n").arg(wires.size() == 1 ? 1 : 0).arg(num(conductivity(a.material)));
    d += QStringLiteral("PT -1\nEX 0 1 %1 0 1 0\n").arg(wires[0].segments / 2 + 1);
    d += QStringLiteral("FR 0 1 0 0 %1 0\n").arg(num(freqMHz));
    return d;
}

// One structure per frequency, each with its request, chained by NX.
template <class Request>
QString chained(const Antenna& a, const std::vector<double>& freqsMHz, int segmentsPerWavelength, GroundModel model,
    Request request)
{
    QString d;
    for (size_t i = 0; i < freqsMHz.size(); ++i) {
        if (i > 0)
            d += QStringLiteral("NX\n");
        d += antennaCards(a, freqsMHz[i], segmentsPerWavelength, model) + request();
    }
    d += QStringLiteral("EN\n");
    return d;
}

} // namespace

QString impedanceDeck(
    const Antenna& a, const std::vector<double>& freqsMHz, int segmentsPerWavelength, GroundModel ground)
{
    return chained(a, freqsMHz, segmentsPerWavelength, ground, [] { return QStringLiteral("XQ\n"); });
}

QString patternDeck(const Antenna& a, const std::vector<double>& freqsMHz, double stepDeg, int segmentsPerWavelength,
    GroundModel ground)
{
    const int quarter = int(std::lround(90 / stepDeg));
    const int thetas = (a.ground.kind == GroundKind::FreeSpace ? 2 : 1) * quarter + 1;
    const int phis = doubletShape(a).quarterSymmetric ? quarter + 1 : 4 * quarter;
    const QString request = QStringLiteral("RP 0 %1 %2 1001 0 0 %3 %3\n").arg(thetas).arg(phis).arg(num(stepDeg));
    return chained(a, freqsMHz, segmentsPerWavelength, ground, [&] { return request; });
}

QString antennaInWords(const Antenna& a)
{
    QString ground;
    int count = 0;
    const GroundPreset* presets = groundPresets(count);
    for (int i = 0; i < count; ++i)
        if (presets[i].ground.kind == a.ground.kind
            && (a.ground.kind != GroundKind::Real
                || (presets[i].ground.epsr == a.ground.epsr && presets[i].ground.sigma == a.ground.sigma)))
            ground = Quor::tr(presets[i].label);
    if (ground.isEmpty())
        ground = Quor::tr("sol εr %1, σ %2 S/m").arg(numberText(a.ground.epsr), numberText(a.ground.sigma));
    const QString wire = a.material == WireMaterial::Copper ? Quor::tr("cuivre")
        : a.material == WireMaterial::Aluminium             ? Quor::tr("aluminium")
                                                            : Quor::tr("conducteur parfait");
    const QString where = a.ground.kind == GroundKind::FreeSpace
        ? ground
        : Quor::tr("à %1 m au-dessus : %2").arg(numberText(a.heightM), ground);
    return Quor::tr("doublet alimenté au centre, branches de %1 m, fil de %2 de %3 mm, %4")
               .arg(numberText(a.branchM), wire, numberText(a.diameterMm), where)
        + shapeDescription(a);
}

QString readableImpedanceDeck(const Antenna& a, const std::vector<double>& freqsMHz)
{
    // In plain ASCII, which every engine and every file encoding reads: the
    // Greek letters and signs spelt out, the accents dropped.
    QString words = antennaInWords(a);
    for (const auto& [from, to] : { std::pair { u"εr", "er" }, std::pair { u"σ", "sigma" }, std::pair { u"°", " deg" },
             std::pair { u"−", "-" }, std::pair { u"\u202f", " " }, std::pair { u"\u00a0", " " } })
        words.replace(QString::fromUtf16(from), QLatin1String(to));
    words = words.normalized(QString::NormalizationForm_D);
    words.removeIf([](QChar c) { return c.category() == QChar::Mark_NonSpacing; });
    for (QChar& c : words)
        if (c.unicode() > 0x7E)
            c = QLatin1Char('?');
    // Comment cards of at most 72 characters: an engine reads a card's first 80 or so.
    QString cards;
    QString line = QStringLiteral("CM Quor :");
    for (const QString& word : words.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
        if (line.size() + 1 + word.size() > 72) {
            cards += line + QLatin1Char('\n');
            line = QStringLiteral("CM");
        }
        line += QLatin1Char(' ') + word;
    }
    cards += line + QLatin1Char('\n');
    QString deck = impedanceDeck(a, freqsMHz);
    deck.replace(QStringLiteral("CM Quor: centre-fed doublet\n"), cards);
    return deck;
}

QStringList modelSweepComment(const Antenna& a, const Line& line, bool atLineEnd)
{
    QStringList c { Quor::tr("Quor, modèle NEC-2 : %1").arg(antennaInWords(a)) };
    c << (atLineEnd ? Quor::tr("au bout de la ligne (C) : Z0 %1 Ω, coefficient %2, %3 m, pertes %4 dB/100 m à 10 MHz")
                          .arg(numberText(line.z0), numberText(line.vf), numberText(line.lengthM),
                              numberText(line.lossDb100m))
                    : Quor::tr("au point d'alimentation (B)"));
    return c;
}
