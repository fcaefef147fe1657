// SPDX-License-Identifier: GPL-3.0-or-later
#include "shape.h"

#include "toolkit/errors.h"
#include "toolkit/language.h"

#include <algorithm>
#include <numbers>

namespace {

// Works out where the doublet's wire runs from the antenna's fields, and words the same fields for
// a sentence. Each leg is solved as a right triangle: the sloping length is the hypotenuse, the
// drop to its end one side, the horizontal run the other. Span, symmetry and lowest point follow
// from the resulting points. The first condition that fails throws, so a returned shape has passed
// them all; the wording makes no such checks.
constexpr double Degree = std::numbers::pi / 180;

// Metres to the centimetre, as short as it goes: "9,5", "12".
QString metres(double v) { return numberText(std::round(v * 100) / 100, 6); }

QString sideName(int side) { return side == 0 ? Quor::tr("gauche") : Quor::tr("droit"); }

} // namespace

DoubletShape doubletShape(const Antenna& a)
{
    DoubletShape s;
    s.feed = { 0, 0, a.heightM };
    const double leg = a.branchM - a.tailM; // the sloping part
    // Keeps the sloping part longer than zero, which the division by leg further down relies on.
    if (!(a.tailM < a.branchM))
        throw QuorError(Quor::tr("La retombée (%1 m) doit être plus courte que la branche (%2 m).")
                            .arg(metres(a.tailM), metres(a.branchM)));
    // Seen from above the legs open by planAngleDeg, symmetric about the y axis.
    const double half = (180 - a.planAngleDeg) / 2 * Degree;
    for (int side = 0; side < 2; ++side) {
        // Positive when the end hangs below the feed point, negative when it is above.
        const double drop = a.heightM - endHeight(a, side);
        // The tiny relative margin lets a vertical leg through when rounding makes its drop just
        // exceed its length.
        if (std::abs(drop) > leg * (1 + 1e-12)) {
            // The height of the end with the leg vertical: from 12 m, a 5 m leg reaches 7 m down
            // or 17 m up.
            const double reach = a.heightM + (drop > 0 ? -leg : leg);
            throw QuorError(
                (drop > 0 ? Quor::tr("Hauteur du bout %1 : %2 m. Une branche de %3 m%4 partant de "
                                     "%5 m ne descend pas plus bas que %6 m.")
                          : Quor::tr("Hauteur du bout %1 : %2 m. Une branche de %3 m%4 partant de "
                                     "%5 m ne monte pas plus haut que %6 m."))
                    .arg(sideName(side), metres(endHeight(a, side)), metres(leg),
                        a.tailM > 0 ? Quor::tr(" (sans sa retombée)") : QString(), metres(a.heightM), metres(reach)));
        }
        // A drop let through by the margin above could make the difference slightly negative, and
        // its root a NaN. A 5 m leg dropping 3 m runs 4 m.
        const double run = std::sqrt(std::max(0.0, leg * leg - drop * drop));
        const double sign = side == 0 ? -1 : 1;
        // At 180° half is 0 and both legs lie along x. At 120° it is 30°, so a 10 m run ends at x
        // = ±8.66 m, y = 5 m.
        s.bend[side] = { sign * run * std::cos(half), run * std::sin(half), endHeight(a, side) };
        s.end[side] = { s.bend[side].x, s.bend[side].y, s.bend[side].z - a.tailM };
        s.slopeDeg[side] = std::asin(std::clamp(drop / leg, -1.0, 1.0)) / Degree;
    }
    s.spanM = std::hypot(s.bend[1].x - s.bend[0].x, s.bend[1].y - s.bend[0].y);
    // Equal and opposite slopes also cover a tilted wire, such as ends at 8 m and 12 m with the
    // feed at 10 m.
    s.straight = a.tailM == 0 && a.planAngleDeg == 180 && s.slopeDeg[0] == -s.slopeDeg[1];
    // Tails do not matter here, since both legs share one tail length.
    s.quarterSymmetric = a.planAngleDeg == 180 && endHeight(a, 0) == endHeight(a, 1);
    // The bends are left out because a tail puts each end at or below its bend.
    s.lowestM = std::min({ s.feed.z, s.end[0].z, s.end[1].z });
    // Dividing the diameter in millimetres by 2000 gives the radius in metres; the message divides
    // by 20 for centimetres.
    if (a.ground.kind != GroundKind::FreeSpace && s.lowestM < MinHeightRadii * a.diameterMm / 2000)
        throw QuorError(Quor::tr("Le fil doit être au-dessus du sol d'au moins %1 fois son rayon (%2 cm) : plus bas, "
                                 "le modèle de fil mince de NEC-2 ne s'applique plus.")
                            .arg(MinHeightRadii)
                            .arg(numberText(MinHeightRadii * a.diameterMm / 20, 3)));
    if (a.ground.kind == GroundKind::Real && s.lowestM < MinClearanceM)
        throw QuorError(Quor::tr("Le fil descend à %1 m du sol : au-dessus d'un sol réel, il doit en rester à au "
                                 "moins %2 m (hauteurs des bouts, retombée).")
                            .arg(metres(s.lowestM), decimalText(MinClearanceM, 1)));
    return s;
}

QString shapeDescription(const Antenna& a)
{
    QString t;
    const double left = endHeight(a, 0), right = endHeight(a, 1);
    // One end off the feed height is enough to mention both: feed at 6 m with ends at 6 and 4 m
    // names the two heights.
    if (left != a.heightM || right != a.heightM)
        t += left == right ? Quor::tr(", bouts à %1 m").arg(metres(left))
                           : Quor::tr(", bouts à %1 et %2 m").arg(metres(left), metres(right));
    if (a.planAngleDeg != 180)
        t += Quor::tr(", branches à %1° vues de dessus").arg(numberText(a.planAngleDeg, 4));
    if (a.tailM > 0)
        t += Quor::tr(", retombées de %1 m").arg(metres(a.tailM));
    return t;
}
