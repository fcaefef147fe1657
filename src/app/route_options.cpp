// SPDX-License-Identifier: GPL-3.0-or-later
// The line's route, the earth and the tuner's output as options: those of
// quor mode-commun, and of quor projet, which writes them into a project.
#include "command_support.h"
#include "toolkit/language.h"

#include "nec/antenna.h"

namespace cli {

namespace {

    // An option, its settings key, and what its value may be.
    struct RouteOption {
        // Spelled as on the command line but without the dashes, since this is what isSet and
        // value of the parser take. It must match an entry of addRouteOptions; a name not declared
        // there would never be found set.
        const char* name;
        // The same setting as readRouteKey takes it, with underscores where the option has
        // hyphens: "hauteur-boite" becomes "hauteur_boite".
        const char* key;
        // True sends the value through number() and writes it out again before readRouteKey gets
        // it; false hands over the word as typed, and then low, high and unit stay unused.
        bool number;
        // These serve the error message alone. Whether a value is accepted is readRouteKey's
        // decision, so a bound changed here must also be changed there, or the message will state
        // a range that is not the one applied.
        double low, high;
        const char* unit;
    };
    // Rows are read from top to bottom and the first refused value ends the reading, so their
    // order decides which of several bad options is reported.
    const RouteOption RouteOptions[] = {
        { "descente", "descente", true, 0, MaxHeightM, "m" },
        { "pente", "pente", true, 0, 90, "°" },
        { "hauteur-boite", "hauteur_boite", true, MinRouteHeightM, MaxHeightM, "m" },
        { "azimut", "azimut", true, -180, 180, "°" },
        { "diametre-ligne", "diametre_ligne", true, MinDiameterMm, MaxLineDiameterMm, "mm" },
        { "terre", "terre", false, 0, 0, "" },
        { "fil-terre", "fil_terre", true, 0, MaxHeightM, "m" },
        { "r-terre", "r_terre", true, 0, MaxEarthOhms, "Ω" },
        { "sortie", "sortie", false, 0, 0, "" },
        { "fil-chaud", "fil_chaud", false, 0, 0, "" },
    };

} // namespace

// The figures in brackets are help text and set nothing: an option left out keeps whatever value
// the settings given to routeOf already hold.
void addRouteOptions(QCommandLineParser& p)
{
    addCommandOptions(p,
        {
            { "descente", "M",
                QT_TRANSLATE_NOOP("Quor", "mode commun : la ligne descend d'abord à la verticale de tant, en m (4)") },
            { "pente", "DEG",
                QT_TRANSLATE_NOOP("Quor",
                    "mode commun : puis descend jusqu'à la boîte avec cette pente, en degrés "
                    "sous l'horizontale (45)") },
            { "hauteur-boite", "M",
                QT_TRANSLATE_NOOP("Quor", "mode commun : hauteur de la boîte d'accord, en m (1.5)") },
            { "azimut", "DEG",
                QT_TRANSLATE_NOOP("Quor",
                    "mode commun : direction de la ligne vue de dessus, 0 à angle droit du "
                    "doublet, 90 vers le bout gauche, -90 vers le droit (0)") },
            { "diametre-ligne", "MM",
                QT_TRANSLATE_NOOP("Quor", "mode commun : diamètre de chaque conducteur de la ligne, en mm (1.6)") },
            { "terre", "radiaux|flottante",
                QT_TRANSLATE_NOOP("Quor", "mode commun : boîte reliée à quatre radiaux, ou sans terre (radiaux)") },
            { "fil-terre", "M",
                QT_TRANSLATE_NOOP("Quor", "mode commun : longueur du fil de la boîte aux radiaux, en m (3)") },
            { "r-terre", "OHM",
                QT_TRANSLATE_NOOP("Quor", "mode commun : résistance de la terre au pied du fil, en Ω (20)") },
            { "sortie", "symetrique|asymetrique",
                QT_TRANSLATE_NOOP("Quor",
                    "mode commun : sortie de la boîte, symétrique ou un fil sur le boîtier "
                    "(symetrique)") },
            { "fil-chaud", "1|2",
                QT_TRANSLATE_NOOP("Quor",
                    "mode commun, sortie asymétrique : le conducteur venant de la branche 1 (gauche) ou 2 "
                    "est sur la borne chaude, l'autre sur le boîtier (1)") },
        });
}

// The settings come in by value and go back changed where an option was given. When a value is
// refused the exception leaves the caller's own settings as they were, with no half-read route.
CommonModeSettings routeOf(const QCommandLineParser& p, CommonModeSettings s)
{
    for (const RouteOption& o : RouteOptions) {
        const QString name = QString::fromLatin1(o.name);
        if (!p.isSet(name))
            continue;
        // Seventeen significant digits bring a double back unchanged when the text is read again:
        // 0.1 goes out as 0.10000000000000001 and returns as the same number. The default six
        // digits could lose part of a value.
        const QString value = o.number ? QString::number(number(p, name, 0), 'g', 17) : p.value(name);
        // Reset for each option, so a success from the row before cannot pass for this one's.
        bool ok = false;
        readRouteKey(QString::fromLatin1(o.key), value, s, ok);
        if (ok)
            continue;
        if (name == QLatin1String("terre"))
            throw BadInput { Quor::tr("--terre : « %1 » : choisissez radiaux ou flottante.").arg(p.value(name)) };
        if (name == QLatin1String("sortie"))
            throw BadInput { Quor::tr("--sortie : « %1 » : choisissez symetrique ou asymetrique.").arg(p.value(name)) };
        if (name == QLatin1String("fil-chaud"))
            throw BadInput { Quor::tr("--fil-chaud : « %1 » : choisissez 1 ou 2.").arg(p.value(name)) };
        // pente and fil-terre exclude their lower bound.
        const bool open = name == QLatin1String("pente") || name == QLatin1String("fil-terre");
        // Azimut at 200 reads "de -180 à 180 °", pente at 95 "plus de 0 et au plus 90 °". The five
        // texts are given to one arg call, which replaces the markers in a single pass, so a "%3"
        // inside the typed value is printed as it is.
        throw BadInput { (open ? Quor::tr("--%1 : « %2 » : plus de %3 et au plus %4 %5.")
                               : Quor::tr("--%1 : « %2 » : de %3 à %4 %5."))
                             .arg(name, p.value(name), numberText(o.low), numberText(o.high),
                                 QString::fromUtf8(o.unit)) };
    }
    return s;
}

} // namespace cli
