// SPDX-License-Identifier: GPL-3.0-or-later
#include "regions.h"
#include "toolkit/language.h"

namespace {

// Holds a fixed table of aiming points and serves it as a list, by key and as CSV. regions() and
// regionOfKey() hand out views of the table itself, while regionsCsv() builds new text in table
// order. Names are stored in French and only marked for translation by QT_TRANSLATE_NOOP, so
// whoever shows one must pass it through Quor::tr(). Prefixes are not unique: K and N stand in
// three rows and LU in two, so a prefix alone cannot pick a region. South and west are negative.
const Region Regions[] = {
    { "usa-est", QT_TRANSLATE_NOOP("Quor", "États-Unis, côte est"), "W1 W2 W3 W4 K N", 39.5, -77.0 },
    { "usa-centre", QT_TRANSLATE_NOOP("Quor", "États-Unis, centre"), "W5 W8 W9 W0 K N", 39.0, -95.0 },
    { "usa-ouest", QT_TRANSLATE_NOOP("Quor", "États-Unis, côte ouest"), "W6 W7 K N", 37.0, -120.0 },
    { "alaska", QT_TRANSLATE_NOOP("Quor", "Alaska"), "KL7 AL7 NL7 WL7", 64.0, -150.0 },
    { "hawaii", QT_TRANSLATE_NOOP("Quor", "Hawaï"), "KH6 AH6 NH6 WH6", 20.8, -156.3 },
    { "canada-est", QT_TRANSLATE_NOOP("Quor", "Canada, est"), "VE1 VE2 VE3 VA2 VA3", 46.0, -73.0 },
    { "canada-ouest", QT_TRANSLATE_NOOP("Quor", "Canada, ouest"), "VE6 VE7 VA6 VA7", 52.0, -118.0 },
    { "saint-pierre", QT_TRANSLATE_NOOP("Quor", "Saint-Pierre-et-Miquelon"), "FP", 46.8, -56.2 },
    { "mexique", QT_TRANSLATE_NOOP("Quor", "Mexique"), "XE XF", 23.6, -102.5 },
    { "caraibes", QT_TRANSLATE_NOOP("Quor", "Caraïbes"), "KP4 CO HI 8P J3", 18.5, -70.0 },
    { "antilles", QT_TRANSLATE_NOOP("Quor", "Martinique et Guadeloupe"), "FM FG", 15.5, -61.3 },
    { "guyane", QT_TRANSLATE_NOOP("Quor", "Guyane"), "FY", 4.0, -53.0 },
    { "venezuela", QT_TRANSLATE_NOOP("Quor", "Venezuela"), "YV YY", 7.0, -66.0 },
    { "bresil", QT_TRANSLATE_NOOP("Quor", "Brésil"), "PY PP PU PT", -14.2, -51.9 },
    { "perou", QT_TRANSLATE_NOOP("Quor", "Pérou"), "OA OB", -9.2, -75.0 },
    { "argentine", QT_TRANSLATE_NOOP("Quor", "Argentine"), "LU LW AY", -34.6, -64.0 },
    { "chili", QT_TRANSLATE_NOOP("Quor", "Chili"), "CE CA XQ", -33.5, -70.7 },
    { "antarctique", QT_TRANSLATE_NOOP("Quor", "Antarctique (péninsule)"), "KC4 CE9 LU VP8", -64.0, -60.0 },
    { "groenland", QT_TRANSLATE_NOOP("Quor", "Groenland"), "OX", 72.0, -40.0 },
    { "islande", QT_TRANSLATE_NOOP("Quor", "Islande"), "TF", 64.9, -18.6 },
    { "acores", QT_TRANSLATE_NOOP("Quor", "Açores"), "CU", 38.5, -28.0 },
    { "canaries", QT_TRANSLATE_NOOP("Quor", "Canaries"), "EA8 EC8", 28.3, -15.7 },
    { "royaume-uni", QT_TRANSLATE_NOOP("Quor", "Royaume-Uni"), "G M GW GI", 54.0, -2.0 },
    { "scandinavie", QT_TRANSLATE_NOOP("Quor", "Scandinavie"), "SM LA OZ OH", 62.0, 15.0 },
    { "europe-est", QT_TRANSLATE_NOOP("Quor", "Europe de l'Est"), "SP OK OM HA YO LZ", 48.0, 22.0 },
    { "ukraine", QT_TRANSLATE_NOOP("Quor", "Ukraine"), "UR UT UX US", 49.0, 32.0 },
    { "russie-europe", QT_TRANSLATE_NOOP("Quor", "Russie d'Europe"), "UA RA RU RW R", 55.8, 37.6 },
    { "siberie", QT_TRANSLATE_NOOP("Quor", "Sibérie"), "UA9 RA9 UA0 R9 R0", 60.0, 90.0 },
    { "russie-orient", QT_TRANSLATE_NOOP("Quor", "Extrême-Orient russe"), "UA0 RA0 R0", 48.5, 135.1 },
    { "turquie", QT_TRANSLATE_NOOP("Quor", "Turquie"), "TA TC YM", 39.0, 35.0 },
    { "israel", QT_TRANSLATE_NOOP("Quor", "Israël"), "4X 4Z", 31.0, 35.0 },
    { "golfe", QT_TRANSLATE_NOOP("Quor", "Golfe Persique"), "A6 A7 A9 HZ 9K", 24.5, 51.0 },
    { "maroc", QT_TRANSLATE_NOOP("Quor", "Maroc"), "CN 5C", 31.8, -7.1 },
    { "egypte", QT_TRANSLATE_NOOP("Quor", "Égypte"), "SU", 26.8, 30.8 },
    { "afrique-ouest", QT_TRANSLATE_NOOP("Quor", "Afrique de l'Ouest"), "6W 5U TU 9G 5N", 12.0, -6.0 },
    { "afrique-centre", QT_TRANSLATE_NOOP("Quor", "Afrique centrale"), "9Q TN TR TJ", -1.0, 20.0 },
    { "afrique-est", QT_TRANSLATE_NOOP("Quor", "Afrique de l'Est"), "5Z 5H 5X ET", 0.0, 37.0 },
    { "afrique-sud", QT_TRANSLATE_NOOP("Quor", "Afrique du Sud"), "ZS ZR ZT ZU", -29.0, 24.0 },
    { "reunion", QT_TRANSLATE_NOOP("Quor", "La Réunion et Madagascar"), "FR 5R", -21.1, 55.5 },
    { "inde", QT_TRANSLATE_NOOP("Quor", "Inde"), "VU AT", 21.0, 78.0 },
    { "chine", QT_TRANSLATE_NOOP("Quor", "Chine"), "BY BA BD BG BH", 35.0, 105.0 },
    { "japon", QT_TRANSLATE_NOOP("Quor", "Japon"), "JA JE JF JG JH JI JJ JK JL JM JN JO JP JQ JR JS 7J 8J", 36.2,
        138.3 },
    { "coree", QT_TRANSLATE_NOOP("Quor", "Corée du Sud"), "HL DS 6K", 36.5, 127.9 },
    { "taiwan", QT_TRANSLATE_NOOP("Quor", "Taïwan"), "BV BX BM", 23.7, 121.0 },
    { "philippines", QT_TRANSLATE_NOOP("Quor", "Philippines"), "DU DX DZ 4I", 12.9, 121.8 },
    { "asie-sud-est", QT_TRANSLATE_NOOP("Quor", "Asie du Sud-Est"), "HS 9M 9V XV", 13.0, 103.0 },
    { "indonesie", QT_TRANSLATE_NOOP("Quor", "Indonésie"), "YB YC YD YE", -2.5, 118.0 },
    { "australie-est", QT_TRANSLATE_NOOP("Quor", "Australie, est"), "VK2 VK3 VK4", -30.0, 148.0 },
    { "australie-ouest", QT_TRANSLATE_NOOP("Quor", "Australie, ouest"), "VK6", -27.0, 121.0 },
    { "nouvelle-zelande", QT_TRANSLATE_NOOP("Quor", "Nouvelle-Zélande"), "ZL ZM", -41.0, 174.0 },
    { "nouvelle-caledonie", QT_TRANSLATE_NOOP("Quor", "Nouvelle-Calédonie"), "FK", -21.3, 165.5 },
    { "polynesie", QT_TRANSLATE_NOOP("Quor", "Polynésie française"), "FO", -17.6, -149.5 },
};

} // namespace

// A view, not a copy: the array has static storage, so the span and pointers to its elements stay
// valid for the whole run, and the caller frees nothing.
std::span<const Region> regions() { return Regions; }

// Compares the trimmed key with each row in turn, so " Japon " finds "japon". The first match
// wins, so a new row needs a key of its own. The key must match whole: "usa" finds nothing, and
// neither does an empty text. The result points into the table and must not be deleted.
const Region* regionOfKey(const QString& key)
{
    for (const Region& r : Regions)
        if (key.trimmed().compare(QLatin1String(r.key), Qt::CaseInsensitive) == 0)
            return &r;
    return nullptr;
}

QString regionsCsv()
{
    // The column order here must stay in step with the arguments of the row format below.
    QString t = QStringLiteral("region,nom,prefixes,latitude_deg,longitude_deg\n");
    for (const Region& r : Regions) {
        // Translated at the time of the call, so the name column follows the current language
        // while the key column does not change.
        QString name = Quor::tr(r.name);
        // Tested on the translated text, because a translation may have a comma where the French
        // has none, or the reverse. "États-Unis, côte est" has one and would otherwise spread over
        // two columns and shift the coordinates.
        if (name.contains(QLatin1Char(',')))
            name = QLatin1Char('"') + name + QLatin1Char('"');
        // The key and prefixes go in unquoted: a new row must keep commas out of both and separate
        // its prefixes with spaces, as these do. They are read as Latin-1, so they should stay
        // plain ASCII; accents belong in the name. One decimal is enough for the coordinates as
        // the table gives them.
        t += QStringLiteral("%1,%2,%3,%4,%5\n")
                 .arg(QLatin1String(r.key), name, QLatin1String(r.prefixes), fixedText(r.latDeg, 1),
                     fixedText(r.lonDeg, 1));
    }
    return t;
}
