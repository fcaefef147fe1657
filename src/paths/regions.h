// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The regions radio amateurs aim at, shipped with the program: each a key for
// the command line, a name, its usual prefixes and a centre (public
// coordinates of the country or region, rounded to the degree or so).

#include "paths/geo.h"

#include <QString>
#include <span>

struct Region {
    const char* key; // "japon"
    const char* name; // in French, translated where shown
    const char* prefixes; // "JA JE JF…"
    double latDeg, lonDeg;
    GeoPoint centre() const { return { latDeg, lonDeg }; }
};

std::span<const Region> regions();
// The region of a key, any case; nullptr when there is none.
const Region* regionOfKey(const QString& key);
// region,nom,prefixes,latitude_deg,longitude_deg: one line per region.
QString regionsCsv();
