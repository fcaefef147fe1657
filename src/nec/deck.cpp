// SPDX-License-Identifier: GPL-3.0-or-later
#include "deck.h"
#include "toolkit/language.h"

#include "nec/line_math.h"
#include "toolkit/errors.h"

#include <cmath>

namespace {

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
    if (segments > MaxSegments)
        throw QuorError(Quor::tr("À %1 MHz, ce doublet demanderait plus de %2 segments, le plus que le calcul "
                                 "accepte : raccourcissez la branche ou décochez cette bande.")
                            .arg(decimalText(freqMHz, 3))
                            .arg(MaxSegments));
    // The thin-wire model holds while a segment is several times longer than
    // the wire is thick.
    const double segmentM = 2 * a.branchM / segments;
    const double radiusM = a.diameterMm / 2000;
    if (segmentM < ThinWireRatio * radiusM)
        throw QuorError(Quor::tr("Fil trop gros pour le modèle de fil mince de NEC-2 à %1 MHz : ses segments "
                                 "de %2 cm doivent mesurer au moins %3 fois le rayon du fil, soit un diamètre "
                                 "d'au plus %4 mm.")
                            .arg(decimalText(freqMHz, 3), decimalText(segmentM * 100, 1))
                            .arg(ThinWireRatio)
                            .arg(decimalText(2000 * segmentM / ThinWireRatio, 1)));
}

namespace {

// Everything before the frequency card: the wire, the ground, the load, the feed.
QString antennaCards(const Antenna& a, double freqMHz, int segmentsPerWavelength, GroundModel model)
{
    const int segments = segmentCount(a, freqMHz, segmentsPerWavelength);
    checkSegments(a, freqMHz, segments);
    QString d;
    d += QStringLiteral("CM Quor: centre-fed doublet\nCE\n");
    const double h = a.ground.kind == GroundKind::FreeSpace ? 0 : a.heightM;
    d += QStringLiteral("GW 1 %1 %2 0 %3 %4 0 %3 %5\n")
             .arg(segments)
             .arg(num(-a.branchM), num(h), num(a.branchM), num(a.diameterMm / 2000));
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
    if (a.material != WireMaterial::Perfect)
        d += QStringLiteral("LD 5 1 0 0 %1\n").arg(num(conductivity(a.material)));
    d += QStringLiteral("PT -1\nEX 0 1 %1 0 1 0\n").arg(segments / 2 + 1);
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
    const QString request
        = QStringLiteral("RP 0 %1 %2 1000 0 0 %3 %3\n").arg(thetas).arg(quarter + 1).arg(num(stepDeg));
    return chained(a, freqsMHz, segmentsPerWavelength, ground, [&] { return request; });
}
