// SPDX-License-Identifier: GPL-3.0-or-later
// quor trajets: the take-off angles of paths against the doublet's lobes.
#include "command_support.h"
#include "toolkit/language.h"

#include "nec/engine.h"
#include "paths/path_gain.h"
#include "paths/regions.h"
#include "toolkit/settings_file.h"

using namespace cli;

namespace {

// Turns the options into a station, a list of targets and two mirror heights, then prints as CSV
// the paths to those targets with the antenna's gain on each selected band. targetsOf and
// placeOption read the places, and pathsCommand checks them and each path before it computes any
// pattern. The patterns come from one radiationPatterns call, and pathBands joins them to the
// paths. The table goes to out and messages go to err; a band with an impossible result still lets
// the table be written, but the command then ends as Incomplete.
const QString Command = QStringLiteral("trajets");

// The grid step of the patterns, the radiation window's: its results serve both.
constexpr double StepDeg = 2;

// The error from placeOf carries no option name, so it is rethrown as BadInput with the name in
// front: a bad station reads "--de : " and then the reason. Coordinate pairs inside --vers come
// through here too.
GeoPoint placeOption(const QString& option, const QString& value)
{
    try {
        return placeOf(value);
    } catch (const QuorError& e) {
        throw BadInput { QStringLiteral("--%1 : %2").arg(option, e.text) };
    }
}

// --vers: locators, latitude,longitude pairs and region keys, by commas; a
// number followed by a number is one place.
std::vector<PathTarget> targetsOf(const QString& value)
{
    const QStringList parts = value.split(QLatin1Char(','));
    std::vector<PathTarget> targets;
    for (qsizetype i = 0; i < parts.size(); ++i) {
        const QString part = parts[i].trimmed();
        // Both start false because the last part has no neighbour to test. A lone number at the
        // end is therefore no pair and goes on to the region and locator tests.
        bool latitude = false, longitude = false;
        part.toDouble(&latitude);
        if (i + 1 < parts.size())
            parts[i + 1].trimmed().toDouble(&longitude);
        if (latitude && longitude) {
            const QString pair = part + QLatin1Char(',') + parts[i + 1].trimmed();
            targets.push_back({ pair, placeOption(QStringLiteral("vers"), pair) });
            // The longitude is used up here. With "JN18,48.85,2.35" the pair is found at i = 1, i
            // becomes 2 here and 3 in the loop header, so 2.35 is not read again as a target of
            // its own.
            ++i;
        } else if (const Region* r = regionOfKey(part)) {
            // Regions are tried before locators, so a text that fits both is a region. The target
            // is named by the table's key, not by what was typed.
            targets.push_back({ QString::fromLatin1(r->key), r->centre() });
        } else {
            LocatorCell cell;
            if (!locatorCell(part, cell))
                throw BadInput { Quor::tr("--vers : « %1 » n'est ni un localisateur (JN18, JN18du), ni une latitude "
                                          "et une longitude (48.85,2.35), ni une région (quor trajets --regions).")
                                     .arg(printableExcerpt(part)) };
            // A locator stands for a whole cell, so the path goes to its centre. The name is put
            // in capitals: jn18du is shown as JN18DU.
            targets.push_back({ part.toUpper(), cell.centre() });
        }
    }
    return targets;
}

} // namespace

int pathsCommand(const QStringList& args, QTextStream& out, QTextStream& err)
{
    QCommandLineParser p;
    p.addOption({ QStringLiteral("vers"),
        Quor::tr("les cibles, séparées par des virgules : localisateurs, latitude,longitude ou régions"),
        QStringLiteral("LIEUX") });
    // A project's station gives these two (its keys lieu and orientation).
    addCommandOptions(p,
        { { "de", "LIEU", QT_TRANSLATE_NOOP("Quor", "la station : localisateur ou latitude,longitude en degrés") },
            { "orientation", "DEG",
                QT_TRANSLATE_NOOP("Quor", "direction du bout de la branche 1, en degrés depuis le nord (0)") } });
    p.addOption({ QStringLiteral("couche-basse"), Quor::tr("hauteur basse du miroir de la couche F, en km (250)"),
        QStringLiteral("KM") });
    p.addOption({ QStringLiteral("couche-haute"), Quor::tr("hauteur haute du miroir de la couche F, en km (400)"),
        QStringLiteral("KM") });
    p.addOption({ QStringLiteral("long"), Quor::tr("par le grand arc (le chemin long)") });
    p.addOption({ QStringLiteral("regions"), Quor::tr("liste les régions connues et s'arrête") });
    addStationOptions(p);
    // A value from parse means the command ends here with that value as its result; an empty one
    // means go on.
    if (auto done = parse(p, Command,
            Quor::tr("Angles de départ des trajets vers des cibles, et gain du doublet calculé avec NEC-2 à ces "
                     "angles, bande par bande."),
            args, out, err))
        return *done;
    // The body returns no code of its own: it throws BadInput for a refused option and Incomplete
    // for a partial result, and reported supplies the int.
    return reported(Command, err, [&] {
        // Tested before the required options, so the list can be asked for without --de or --vers.
        if (p.isSet(QStringLiteral("regions"))) {
            out << regionsCsv();
            return;
        }
        if (!p.isSet(QStringLiteral("de")))
            throw BadInput { Quor::tr("--de : donnez le lieu de la station (localisateur ou latitude,longitude).") };
        if (!p.isSet(QStringLiteral("vers")))
            throw BadInput { Quor::tr("--vers : donnez au moins une cible.") };
        PathInputs in;
        in.station = placeOption(QStringLiteral("de"), p.value(QStringLiteral("de")));
        const std::vector<PathTarget> targets = targetsOf(p.value(QStringLiteral("vers")));
        in.orientationDeg = number(p, QStringLiteral("orientation"), 0);
        // Written as a negated range so that NaN, which fails every comparison, is refused as
        // well. The layer heights below are tested the same way.
        if (!(in.orientationDeg >= -360 && in.orientationDeg <= 360))
            throw BadInput { Quor::tr("--orientation : de −360 à 360 degrés.") };
        in.lowKm = number(p, QStringLiteral("couche-basse"), DefaultLowLayerKm);
        in.highKm = number(p, QStringLiteral("couche-haute"), DefaultHighLayerKm);
        for (const QString& option : { QStringLiteral("couche-basse"), QStringLiteral("couche-haute") }) {
            const double km = option == QLatin1String("couche-basse") ? in.lowKm : in.highKm;
            if (!(km >= MinLayerKm && km <= MaxLayerKm))
                throw BadInput { Quor::tr("--%1 : de %2 à %3 km.").arg(option).arg(MinLayerKm).arg(MaxLayerKm) };
        }
        // Equal heights pass. The test also covers defaults: a low height given alone is compared
        // with DefaultHighLayerKm.
        if (in.lowKm > in.highKm)
            throw BadInput { Quor::tr("--couche-basse : %1 km dépasse --couche-haute (%2 km).")
                                 .arg(numberText(in.lowKm), numberText(in.highKm)) };
        in.longPath = p.isSet(QStringLiteral("long"));
        // Every target's path before the engine runs: a bad one costs nothing.
        for (const PathTarget& t : targets) {
            // The result is dropped; the call is made only for the error it may throw. The
            // target's name goes into the message because --vers can hold several.
            try {
                greatCircle(in.station, t.place, in.longPath);
            } catch (const QuorError& e) {
                throw BadInput { QStringLiteral("--vers : %1 : %2").arg(t.name, e.text) };
            }
        }
        const ImpedanceSetup setup = stationSetupOf(p, err);
        const ImpedanceModel m = modelOf(setup);
        // mhz, metres and the grids computed from mhz run in parallel: index i is the same band in
        // all three.
        const auto [mhz, metres] = selectedBands(setup);
        const std::vector<PatternGrid> grids = radiationPatterns(m.antenna, mhz, StepDeg);
        std::vector<BandGrid> bands;
        int impossible = 0;
        for (size_t i = 0; i < grids.size(); ++i) {
            // An impossible band is passed on too, so pathBands receives every band that was asked
            // for.
            bands.push_back({ metres[i], grids[i] });
            if (!grids[i].possible()) {
                err << impossibleResultText(grids[i]) << '\n';
                ++impossible;
            }
        }
        out << pathCsv(pathBands(in, targets, bands));
        // Thrown only after the table is written, so the possible bands are not lost.
        if (impossible > 0)
            throw Incomplete {};
    });
}
