// SPDX-License-Identifier: GPL-3.0-or-later
#include "geo.h"
#include "toolkit/language.h"

#include "toolkit/errors.h"
#include "toolkit/settings_file.h"

#include <QRegularExpression>
#include <QStringList>
#include <algorithm>
#include <cmath>
#include <numbers>

namespace {

// Reads typed text into a point, and turns points into a locator or a distance and bearing.
// placeOf() tries locatorCell() first, then latLonOf(), and throws with badPlaceText() when both
// refuse. Those two fill a local value and assign the caller's out only on success, so a refused
// text leaves it as it was.
constexpr double Degree = std::numbers::pi / 180;

bool angleOf(QString text, double low, double high, double& out)
{
    text = text.trimmed().replace(QLatin1Char(','), QLatin1Char('.'));
    bool ok = false;
    out = text.toDouble(&ok);
    return ok && std::isfinite(out) && out >= low && out <= high;
}

} // namespace

bool locatorCell(const QString& text, LocatorCell& out)
{
    const QString t = text.trimmed().toUpper();
    static const QRegularExpression shape(QStringLiteral("^[A-R]{2}[0-9]{2}([A-X]{2})?$"));
    if (!shape.match(t).hasMatch())
        return false;
    LocatorCell c;
    // "JN18du": J is 9 and 1 is 1, so west is -180 + 180 + 2 = 2; N is 13 and 8 is 8, so south is
    // 48. Then d (3) adds 3 * 2/24 = 0.25 and u (20) adds 20/24, giving 2.25 and 48.83.
    c.westDeg = -180 + (t[0].unicode() - 'A') * 20 + (t[2].unicode() - '0') * 2;
    c.southDeg = -90 + (t[1].unicode() - 'A') * 10 + (t[3].unicode() - '0');
    c.widthDeg = 2;
    c.heightDeg = 1;
    if (t.size() == 6) {
        c.widthDeg = 2.0 / 24;
        c.heightDeg = 1.0 / 24;
        c.westDeg += (t[4].unicode() - 'A') * c.widthDeg;
        c.southDeg += (t[5].unicode() - 'A') * c.heightDeg;
    }
    out = c;
    return true;
}

bool latLonOf(const QString& text, GeoPoint& out)
{
    const QString t = text.trimmed();
    // The comma comes last as a separator because it may be a decimal mark: "48,85;2,35" and
    // "48,85 2,35" must split before it is tried.
    QStringList parts = t.split(QLatin1Char(';'));
    if (parts.size() != 2)
        parts = t.split(QRegularExpression(QStringLiteral("\\s+")), Qt::SkipEmptyParts);
    if (parts.size() != 2)
        parts = t.split(QLatin1Char(','));
    if (parts.size() != 2)
        return false;
    GeoPoint p;
    if (!angleOf(parts[0], -90, 90, p.latDeg) || !angleOf(parts[1], -180, 180, p.lonDeg))
        return false;
    out = p;
    return true;
}

QString badPlaceText(const QString& text)
{
    return Quor::tr("« %1 » n'est ni un localisateur de 4 ou 6 caractères (JN18, JN18du), ni une latitude et une "
                    "longitude en degrés (48.85,2.35 ; latitude de −90 à 90, longitude de −180 à 180).")
        .arg(printableExcerpt(text));
}

GeoPoint placeOf(const QString& text)
{
    LocatorCell cell;
    if (locatorCell(text, cell))
        return cell.centre();
    GeoPoint p;
    if (latLonOf(text, p))
        return p;
    throw QuorError(badPlaceText(text));
}

QString locatorOf(const GeoPoint& p)
{
    // Kept just under the top edge: longitude 180 would otherwise give field 18, the letter S,
    // past the last valid one, R.
    const double lon = std::clamp(p.lonDeg + 180, 0.0, 360 - 1e-9);
    const double lat = std::clamp(p.latDeg + 90, 0.0, 180 - 1e-9);
    const int field[2] = { int(lon / 20), int(lat / 10) };
    const int square[2] = { int(std::fmod(lon, 20) / 2), int(std::fmod(lat, 10)) };
    const int sub[2] = { int(std::fmod(lon, 2) * 12), int(std::fmod(lat, 1) * 24) };
    QString t;
    t += QChar('A' + field[0]);
    t += QChar('A' + field[1]);
    t += QChar('0' + square[0]);
    t += QChar('0' + square[1]);
    t += QChar('a' + sub[0]);
    t += QChar('a' + sub[1]);
    return t;
}

GreatCircle greatCircle(const GeoPoint& a, const GeoPoint& b, bool longPath)
{
    const double f1 = a.latDeg * Degree, f2 = b.latDeg * Degree, dl = (b.lonDeg - a.lonDeg) * Degree;
    // The central angle by atan2 of its sine and cosine: exact near 0 and pi alike.
    const double sx = std::cos(f2) * std::sin(dl);
    const double sy = std::cos(f1) * std::sin(f2) - std::sin(f1) * std::cos(f2) * std::cos(dl);
    const double c = std::sin(f1) * std::sin(f2) + std::cos(f1) * std::cos(f2) * std::cos(dl);
    // hypot(sx, sy) is the sine of the central angle, and the same pair gives the bearing below.
    const double angle = std::atan2(std::hypot(sx, sy), c);
    GreatCircle g;
    g.distanceKm = EarthRadiusKm * angle;
    // Tested on the short distance, before longPath can turn a near-zero path into almost a full
    // circle.
    if (g.distanceKm < MinPathKm)
        throw QuorError(Quor::tr("La cible est à moins de %1 km de la station : pas de trajet.").arg(MinPathKm));
    double bearing = std::atan2(sx, sy) / Degree;
    if (longPath) {
        g.distanceKm = 2 * std::numbers::pi * EarthRadiusKm - g.distanceKm;
        bearing += 180;
    }
    // From (0, 0) to (0, 90): 10008 km at 90 degrees, or 30023 km at 270 by the long path. Adding
    // 360 first lifts atan2's negative angles.
    g.bearingDeg = std::fmod(bearing + 360, 360);
    return g;
}
