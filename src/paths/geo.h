// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Places on the Earth as a sphere of EarthRadiusKm: a Maidenhead locator or a
// latitude and longitude in degrees, and the great circle between two of
// them, by the short path or the long one.

#include <QString>

constexpr double EarthRadiusKm = 6371;

struct GeoPoint {
    double latDeg = 0; // north positive
    double lonDeg = 0; // east positive
};

// The square a locator names: its south-west corner and its size.
struct LocatorCell {
    double southDeg = 0, westDeg = 0;
    double heightDeg = 0, widthDeg = 0;
    GeoPoint centre() const { return { southDeg + heightDeg / 2, westDeg + widthDeg / 2 }; }
};

// A locator of 4 or 6 characters, any case ("JN18", "jn18du"); false for
// anything else.
bool locatorCell(const QString& text, LocatorCell& out);

// A latitude and a longitude in degrees: "48.85,2.35", "48,85;2,35" or
// "48.85 2.35"; false when it does not read so or lies out of range.
bool latLonOf(const QString& text, GeoPoint& out);

// A locator (its centre) or a latitude and longitude; throws a QuorError
// whose sentence says what is expected.
GeoPoint placeOf(const QString& text);
// The sentence placeOf() throws for text.
QString badPlaceText(const QString& text);

// The locator of 6 characters of a point ("JN18du").
QString locatorOf(const GeoPoint& p);

struct GreatCircle {
    double distanceKm = 0;
    double bearingDeg = 0; // the direction to leave in, from north clockwise, 0..360
};
// From a to b by the short path, or by the long one (the rest of the circle,
// leaving the opposite way). Throws a QuorError when the two points are
// closer than MinPathKm, where no direction stands.
GreatCircle greatCircle(const GeoPoint& a, const GeoPoint& b, bool longPath = false);
constexpr double MinPathKm = 1;
