// SPDX-License-Identifier: GPL-3.0-or-later
// The station as options, the same in every subcommand that computes it:
// the tuner and its place, the balun, the coax, the line's type, the power,
// the route and the earth. Read into the setup as "Ma station" writes them,
// so that the command computes by the rule every window follows.
#include "command_support.h"
#include "toolkit/language.h"

#include "station/feeders.h"
#include "station/station_value.h"

namespace cli {

namespace {

    // Feeds both the help and the refusal message, so a preset added to the table appears in the
    // two without further change.
    QStringList ladderKeys()
    {
        QStringList keys;
        for (const LadderPreset& l : ladderPresets())
            keys << QLatin1String(l.key);
        return keys;
    }

    // ChainChoice holds its figures as text. Twelve digits drop the rounding noise of a double:
    // 0.1 + 0.2 is written 0.3.
    QString numberKey(double v) { return QString::number(v, 'g', 12); }

} // namespace

void addStationOptions(QCommandLineParser& p)
{
    addTunerOptions(p);
    // Static because the option entry receives a bare pointer to these bytes; they must not vanish
    // when the function returns. The list is built once, on the first call.
    static const QByteArray ladderValue = ladderKeys().join(QLatin1Char('|')).toUtf8();
    addCommandOptions(p,
        {
            { "position-boite", "ligne|emetteur",
                QT_TRANSLATE_NOOP("Quor",
                    "ligne : la boîte au bout de la ligne, le coaxial vers l'émetteur ; emetteur : ligne, balun, "
                    "coaxial, boîte à l'émetteur (ligne)") },
            { "pertes-balun", "DB", QT_TRANSLATE_NOOP("Quor", "pertes du balun, en dB (0)") },
            { "type-ligne", ladderValue.constData(),
                QT_TRANSLATE_NOOP("Quor",
                    "ligne bifilaire d'un type mesuré : remplace son impédance, son coefficient et ses pertes") },
        });
    addCoaxOptions(p, QT_TRANSLATE_NOOP("Quor", "longueur du coaxial, en m (0 : pas de coaxial)"));
    addRouteOptions(p);
}

// Starts from what setupOf reads, then lays the route, the line type, the tuner, the balun and the
// coax over it. Checks run in that order and the first refusal throws, so one bad option is
// reported at a time.
ImpedanceSetup stationSetupOf(const QCommandLineParser& p, QTextStream& err)
{
    ImpedanceSetup s = setupOf(p, err);
    // The route already in the settings is the starting point, so options not given leave it in
    // place.
    s.settings.route = routeOf(p, s.settings.route);
    ChainChoice& c = s.chain;
    if (p.isSet(QStringLiteral("type-ligne"))) {
        const QString key = p.value(QStringLiteral("type-ligne"));
        if (!ladderPreset(key))
            throw BadInput { Quor::tr("--type-ligne : « %1 » n'est pas connu ; choisissez %2.")
                                 .arg(key, ladderKeys().join(QStringLiteral(", "))) };
        c.ladder = key;
    }
    const QString tunerKey = text(p, QStringLiteral("boite"), QStringLiteral("t"));
    const bool noTuner = tunerKey == QLatin1String("aucune");
    // "aucune" is no preset, so it is let through before the lookup.
    if (!noTuner && !tunerPreset(tunerKey))
        throw BadInput { Quor::tr("--boite : choisissez t, l, ros3, ros10, perso ou aucune.") };
    TunerPlace place = TunerPlace::LineEnd;
    const QString placeKey = text(p, QStringLiteral("position-boite"), QStringLiteral("ligne"));
    // A place that reads as None is refused as well: doing without a tuner is said with --boite
    // aucune and in no other way.
    if (!tunerPlaceOfKey(placeKey, place) || place == TunerPlace::None)
        throw BadInput { Quor::tr("--position-boite : choisissez ligne ou emetteur.") };
    // Asks whether the option was typed, not what it holds, because placeKey is "ligne" by default
    // and would always look like a choice.
    if (noTuner && p.isSet(QStringLiteral("position-boite")))
        throw BadInput { Quor::tr("--position-boite ne vaut pas avec --boite aucune.") };
    c.place = QString::fromLatin1(tunerPlaceKey(noTuner ? TunerPlace::None : place));
    // The tuner of the options is the user's; without one, its parts are the
    // T preset's and unused.
    c.tuner = QStringLiteral("mienne");
    if (noTuner) {
        const QString balun = text(p, QStringLiteral("balun"), QStringLiteral("1"));
        if (balun != QLatin1String("1") && balun != QLatin1String("4"))
            throw BadInput { Quor::tr("--balun : choisissez 1 ou 4.") };
        // The preset must be loaded first: the balun and the power written next replace its own,
        // and its power serves as the default when --puissance is absent.
        presetSettings(QStringLiteral("t"), s.mine);
        s.mine.setup.balun = balun.toInt();
        s.mine.setup.powerW = number(p, QStringLiteral("puissance"), s.mine.setup.powerW);
        asBadInput([&] { checkPower(s.mine.setup.powerW); });
    } else {
        s.mine.preset = tunerKey;
        s.mine.setup = tunerSetupOf(p);
    }
    // Taken from the tuner's setup after both branches, so the chain and the tuner cannot disagree
    // on balun or power.
    c.balun = s.mine.setup.balun;
    c.powerW = numberKey(s.mine.setup.powerW);
    const double balunLoss = number(p, QStringLiteral("pertes-balun"), 0);
    // Written as a negated range so that a NaN is refused too: every comparison with it is false,
    // and "< 0 || > max" would let it through.
    if (!(balunLoss >= 0 && balunLoss <= MaxBalunLossDb))
        throw BadInput { Quor::tr("--pertes-balun : de 0 à %1 dB.").arg(numberText(MaxBalunLossDb)) };
    c.balunLossDb = numberKey(balunLoss);
    c.coax = text(p, QStringLiteral("coax"), QStringLiteral("rg213"));
    const Line coax = coaxOf(p); // refuses an unknown type
    if (!(coax.lengthM >= 0 && coax.lengthM <= MaxCoaxM))
        throw BadInput { Quor::tr("--longueur-coax : de 0 à %1 m.").arg(numberText(MaxCoaxM)) };
    c.coaxM = numberKey(coax.lengthM);
    return s;
}

// The second half of the work, once the model exists. The setup carries the coax's type and length
// but not its own factor and loss, so those are read from the options again here.
StationChain stationOf(const QCommandLineParser& p, const ImpedanceSetup& s, const ImpedanceModel& m)
{
    StationChain c;
    asBadInput([&] { c = stationChainOf(s, m); });
    // A coax's own figures typed beside its type.
    const Line coax = coaxOf(p);
    // They replace the values stationChainOf put there, and so need the range checks that follow.
    c.coax.vf = coax.vf;
    c.coax.lossDb100m = coax.lossDb100m;
    if (!(c.coax.vf >= 0.5 && c.coax.vf <= 1))
        throw BadInput { Quor::tr("--coef-coax : de 0,5 à 1.") };
    if (!(c.coax.lossDb100m >= 0 && c.coax.lossDb100m <= MaxLossDb100m))
        throw BadInput { Quor::tr("--pertes-coax : de 0 à %1 dB/100 m.").arg(numberText(MaxLossDb100m)) };
    // Last, so that it judges the chain with the replaced coax figures.
    asBadInput([&] { checkStationChain(c); });
    return c;
}

} // namespace cli
