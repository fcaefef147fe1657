// SPDX-License-Identifier: GPL-3.0-or-later
#include "route.h"

#include "commonmode/vectors.h"
#include "toolkit/errors.h"
#include "toolkit/language.h"

#include <algorithm>
#include <cmath>
#include <numbers>

using namespace cm;

namespace {

constexpr double Degree = std::numbers::pi / 180;

// Rounded to the centimetre for the messages only; the checks themselves compare the unrounded
// values.
QString metres(double v) { return numberText(std::round(v * 100) / 100, 6); }

// Throws at the first failed check, so code after a call can rely on its condition. The message is
// an argument and is therefore built even when the check passes.
void require(bool ok, const QString& message, const QStringList& keys)
{
    if (!ok)
        throw FieldError(message, keys);
}

} // namespace

// Checks each field alone, without the antenna; lineRoute calls it before any geometry, then adds
// the checks that tie fields together. The isfinite tests are what stop an infinite value where a
// field has no upper bound, such as the descent.
void checkRouteFields(const CommonModeSettings& s)
{
    require(std::isfinite(s.descentM) && s.descentM >= 0,
        Quor::tr("Descente : %1 m, elle doit être positive ou nulle.").arg(numberText(s.descentM)),
        { QStringLiteral("descente") });
    // Zero is excluded because lineRoute divides by the sine of this angle.
    require(std::isfinite(s.slopeDeg) && s.slopeDeg > 0 && s.slopeDeg <= 90,
        Quor::tr("Pente : %1°, elle doit être entre 0 (exclu) et 90° (à la verticale).").arg(numberText(s.slopeDeg)),
        { QStringLiteral("pente") });
    require(std::isfinite(s.tunerHeightM) && s.tunerHeightM >= MinRouteHeightM,
        Quor::tr("Hauteur de la boîte : %1 m, la ligne passerait sous %2 m du sol.")
            .arg(numberText(s.tunerHeightM), decimalText(MinRouteHeightM, 1)),
        { QStringLiteral("hauteur_boite") });
    require(std::isfinite(s.azimuthDeg) && std::abs(s.azimuthDeg) <= 180,
        Quor::tr("Azimut : %1°, il doit être entre −180 et 180°.").arg(numberText(s.azimuthDeg)),
        { QStringLiteral("azimut") });
    require(
        std::isfinite(s.lineDiameterMm) && s.lineDiameterMm >= MinDiameterMm && s.lineDiameterMm <= MaxLineDiameterMm,
        Quor::tr("Diamètre des conducteurs : %1 mm, il doit être entre %2 et %3 mm.")
            .arg(numberText(s.lineDiameterMm), numberText(MinDiameterMm), numberText(MaxLineDiameterMm)),
        { QStringLiteral("diametre_ligne") });
    // A floating station uses neither the earth's resistance nor the lead, so whatever those
    // fields hold must not block it.
    if (s.earth == StationEarth::Floating)
        return;
    require(std::isfinite(s.earthOhms) && s.earthOhms >= 0 && s.earthOhms <= MaxEarthOhms,
        Quor::tr("Résistance de terre : %1 Ω, elle doit être entre 0 et %2 Ω.")
            .arg(numberText(s.earthOhms), numberText(MaxEarthOhms)),
        { QStringLiteral("r_terre") });
    require(std::isfinite(s.earthLeadM) && s.earthLeadM > 0 && s.earthLeadM <= MaxHeightM,
        Quor::tr("Fil de terre : %1 m, il doit être entre 0 (exclu) et %2 m.")
            .arg(numberText(s.earthLeadM), numberText(MaxHeightM)),
        { QStringLiteral("fil_terre") });
}

// The lead runs level from the case along the line's direction, then straight down to the radials'
// height. The level part takes what the drop leaves: a 2 m lead with a drop of 1.45 m goes 0.55 m
// out. A lead shorter than the drop would give a negative levelM and a corner on the other side,
// so the length must be checked beforehand, as lineRoute does.
EarthLead earthLead(Point3 middle, const LineRoute& r, const CommonModeSettings& s)
{
    EarthLead e;
    e.middle = middle;
    e.dropM = middle.z - RadialHeightM;
    e.levelM = s.earthLeadM - e.dropM;
    e.corner = plus(middle, scaled(r.along, e.levelM));
    e.foot = { e.corner.x, e.corner.y, RadialHeightM };
    // Four horizontal directions a quarter turn apart; a larger RadialCount would leave the extra
    // ones zero, and their radials without length.
    const Point3 ways[RadialCount] = { r.along, r.across, scaled(r.along, -1), scaled(r.across, -1) };
    for (int k = 0; k < RadialCount; ++k)
        e.radialEnd[k] = plus(e.foot, scaled(ways[k], RadialLengthM));
    return e;
}

// Projects p on the line through a and b and clamps the result to the segment, so beyond an end
// the distance is to that end. A segment of no length counts as the point a.
double distanceToSegment(Point3 p, Point3 a, Point3 b)
{
    const Point3 ab = minus(b, a);
    const double l2 = dot(ab, ab);
    const double t = l2 > 0 ? std::clamp(dot(minus(p, a), ab) / l2, 0.0, 1.0) : 0;
    return norm(minus(p, plus(a, scaled(ab, t))));
}

// Lays the line from the feed point straight down, then along the slope to the tuner's height,
// then level for whatever length is left. Each check relies on those before it, and a route is
// returned only when it also clears the antenna's wires.
LineRoute lineRoute(const Antenna& a, double lineLengthM, const CommonModeSettings& s)
{
    checkRouteFields(s);
    const DoubletShape shape = doubletShape(a);
    const double feedZ = shape.feed.z;
    const double slopeTop = feedZ - s.descentM;
    require(s.tunerHeightM <= feedZ + 1e-9,
        Quor::tr("Hauteur de la boîte : %1 m, au-dessus du point d'alimentation à %2 m ; la ligne descend vers elle.")
            .arg(metres(s.tunerHeightM), metres(feedZ)),
        { QStringLiteral("hauteur_boite") });
    require(slopeTop >= s.tunerHeightM - 1e-9,
        Quor::tr("Descente : %1 m depuis le point d'alimentation à %2 m, la ligne passerait sous la "
                 "boîte d'accord à %3 m.")
            .arg(metres(s.descentM), metres(feedZ), metres(s.tunerHeightM)),
        { QStringLiteral("descente") });
    // The drop over the sine: 6 m down at 30° takes 12 m of line. The max absorbs a drop just
    // below zero that the tolerance above lets through.
    const double slopeM = std::max(0.0, slopeTop - s.tunerHeightM) / std::sin(s.slopeDeg * Degree);
    require(s.descentM + slopeM <= lineLengthM + 1e-9,
        Quor::tr("Longueur de la ligne : %1 m n'atteignent pas la boîte à %5 m en descendant de %2 m puis à %3° ; "
                 "il en faudrait %4 m (ou une boîte plus haute).")
            .arg(metres(lineLengthM), metres(s.descentM), numberText(s.slopeDeg, 4), metres(s.descentM + slopeM),
                metres(s.tunerHeightM)),
        { QStringLiteral("ligne"), QStringLiteral("hauteur_boite") });
    if (s.earth == StationEarth::Radials)
        require(s.earthLeadM >= s.tunerHeightM - 0.05,
            Quor::tr("Fil de terre : %1 m ne descend pas de la boîte à %2 m jusqu'aux radiaux à 5 cm du sol.")
                .arg(metres(s.earthLeadM), metres(s.tunerHeightM)),
            { QStringLiteral("fil_terre") });

    LineRoute r;
    const double az = s.azimuthDeg * Degree;
    // Horizontal unit vectors at right angles: azimuth 0 gives along (0, -1, 0) and across (1, 0,
    // 0), azimuth 90 gives (-1, 0, 0) and (0, -1, 0).
    r.along = { -std::sin(az), -std::cos(az), 0 };
    r.across = { std::cos(az), -std::sin(az), 0 };
    r.lengthM = lineLengthM;
    constexpr double Tiny = 1e-6;
    r.points.push_back(shape.feed);
    // Skips a point that falls on the last one, as with no descent, no slope or no length left, so
    // that no leg of the route has zero length.
    auto add = [&](Point3 p) {
        if (norm(minus(p, r.points.back())) > Tiny)
            r.points.push_back(p);
    };
    add({ shape.feed.x, shape.feed.y, slopeTop });
    const double run = slopeM * std::cos(s.slopeDeg * Degree);
    // Placed from the tuner's height rather than from slopeTop, so the level leg lies exactly at
    // that height.
    add(plus({ shape.feed.x, shape.feed.y, s.tunerHeightM }, scaled(r.along, run)));
    add(plus(r.points.back(), scaled(r.along, lineLengthM - s.descentM - slopeM)));

    // The clearance, checked every centimetre of the route past the first metre.
    const Point3 wire[][2] = { { shape.feed, shape.bend[0] }, { shape.feed, shape.bend[1] },
        { shape.bend[0], shape.end[0] }, { shape.bend[1], shape.end[1] } };
    // Walks the pieces end to end and keeps the smallest distance to the four antenna wires. The
    // steps are rounded up, so a piece of 2.505 m gets 251 of just under a centimetre. skipM
    // counts from the start of the first piece across all of them; when it exceeds the whole
    // length, the result stays infinite.
    auto nearestOf = [&](const std::vector<std::pair<Point3, Point3>>& pieces, double skipM) {
        double nearest = INFINITY, walked = 0;
        for (const auto& [from, to] : pieces) {
            const double len = norm(minus(to, from));
            const int steps = std::max(1, int(std::ceil(len / 0.01)));
            for (int k = 0; k <= steps; ++k) {
                if (walked + len * k / steps < skipM)
                    continue;
                const Point3 p = plus(from, scaled(minus(to, from), double(k) / steps));
                for (const auto& w : wire)
                    nearest = std::min(nearest, distanceToSegment(p, w[0], w[1]));
            }
            walked += len;
        }
        return nearest;
    };
    std::vector<std::pair<Point3, Point3>> route;
    for (size_t i = 1; i < r.points.size(); ++i)
        route.emplace_back(r.points[i - 1], r.points[i]);
    // The line starts on the antenna's wire, where the distance is zero, so its first stretch has
    // to be left out.
    const double nearest = nearestOf(route, FeedLeaveM);
    require(nearest >= MinWireClearanceM,
        Quor::tr("Trajet de la ligne (descente, pente, azimut) : il passe à %1 m du fil de l'antenne ; il doit en "
                 "rester à au moins %2 m.")
            .arg(metres(nearest), decimalText(MinWireClearanceM, 1)),
        { QStringLiteral("descente"), QStringLiteral("pente"), QStringLiteral("azimut") });
    // The earth lead and the radials, which the antenna's ends may hang near.
    if (s.earth == StationEarth::Radials) {
        const EarthLead e = earthLead(r.points.back(), r, s);
        std::vector<std::pair<Point3, Point3>> earth = { { e.middle, e.corner }, { e.corner, e.foot } };
        for (const Point3& end : e.radialEnd)
            earth.emplace_back(e.foot, end);
        // Nothing is skipped here: the lead starts at the tuner's end of the line, not on the
        // antenna.
        const double near = nearestOf(earth, 0);
        require(near >= MinWireClearanceM,
            Quor::tr("Fil de terre et radiaux (fil de terre, azimut) : ils passent à %1 m du fil de l'antenne ; ils "
                     "doivent en rester à au moins %2 m.")
                .arg(metres(near), decimalText(MinWireClearanceM, 1)),
            { QStringLiteral("fil_terre"), QStringLiteral("azimut") });
    }
    return r;
}
