// SPDX-License-Identifier: GPL-3.0-or-later
// quor bilan: where the transceiver's watts go on every band, from the coax
// to the ground under the wire.
#include "command_support.h"
#include "toolkit/language.h"

#include "nec/engine.h"
#include "station/feeders.h"
#include "station/ledger.h"

using namespace cli;

namespace {

const QString Command = QStringLiteral("bilan");

QStringList ladderKeys()
{
    QStringList keys;
    for (const LadderPreset& l : ladderPresets())
        keys << QLatin1String(l.key);
    return keys;
}

// The chain of the options, on the line of the antenna options.
StationChain chainOf(const QCommandLineParser& p, const Line& line)
{
    StationChain c;
    c.ladder = line;
    if (p.isSet(QStringLiteral("type-ligne"))) {
        const QString key = p.value(QStringLiteral("type-ligne"));
        const LadderPreset* preset = ladderPreset(key);
        if (!preset)
            throw BadInput { Quor::tr("--type-ligne : « %1 » n'est pas connu ; choisissez %2.")
                                 .arg(key, ladderKeys().join(QStringLiteral(", "))) };
        c.ladder = withLadder(line, *preset);
    }
    const QString tunerKey = text(p, QStringLiteral("boite"), QStringLiteral("t"));
    const bool noTuner = tunerKey == QLatin1String("aucune");
    if (!noTuner && !tunerPreset(tunerKey))
        throw BadInput { Quor::tr("--boite : choisissez t, l, ros3, ros10, perso ou aucune.") };
    const QString place = text(p, QStringLiteral("position-boite"), QStringLiteral("ligne"));
    if (!tunerPlaceOfKey(place, c.place) || c.place == TunerPlace::None)
        throw BadInput { Quor::tr("--position-boite : choisissez ligne ou emetteur.") };
    if (noTuner) {
        if (p.isSet(QStringLiteral("position-boite")))
            throw BadInput { Quor::tr("--position-boite ne vaut pas avec --boite aucune.") };
        c.place = TunerPlace::None;
        const QString balun = text(p, QStringLiteral("balun"), QStringLiteral("1"));
        if (balun != QLatin1String("1") && balun != QLatin1String("4"))
            throw BadInput { Quor::tr("--balun : choisissez 1 ou 4.") };
        c.balun = balun.toInt();
        c.powerW = number(p, QStringLiteral("puissance"), c.powerW);
        asBadInput([&] { checkPower(c.powerW); });
    } else {
        const TunerSetup tuner = tunerSetupOf(p);
        c.tuner = tuner.parts;
        c.balun = tuner.balun;
        c.powerW = tuner.powerW;
    }
    c.balunLossDb = number(p, QStringLiteral("pertes-balun"), 0);
    if (!(c.balunLossDb >= 0 && c.balunLossDb <= MaxBalunLossDb))
        throw BadInput { Quor::tr("--pertes-balun : de 0 à %1 dB.").arg(numberText(MaxBalunLossDb)) };
    c.coax = coaxOf(p);
    if (!(c.coax.lengthM >= 0 && c.coax.lengthM <= MaxCoaxM))
        throw BadInput { Quor::tr("--longueur-coax : de 0 à %1 m.").arg(numberText(MaxCoaxM)) };
    if (!(c.coax.vf >= 0.5 && c.coax.vf <= 1))
        throw BadInput { Quor::tr("--coef-coax : de 0,5 à 1.") };
    if (!(c.coax.lossDb100m >= 0 && c.coax.lossDb100m <= MaxLossDb100m))
        throw BadInput { Quor::tr("--pertes-coax : de 0 à %1 dB/100 m.").arg(numberText(MaxLossDb100m)) };
    asBadInput([&] { checkStationChain(c); });
    return c;
}

} // namespace

int budgetCommand(const QStringList& args, QTextStream& out, QTextStream& err)
{
    QCommandLineParser p;
    addTunerOptions(p);
    const QByteArray ladderValue = ladderKeys().join(QLatin1Char('|')).toUtf8();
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
    p.addOption({ QStringLiteral("toute-la-bande"),
        Quor::tr("calcule chaque bande sur toute sa largeur, pas seulement à ses bords et sa référence") });
    if (auto done = parse(p, Command,
            Quor::tr("Où vont les watts de l'émetteur sur chaque bande : coaxial, boîte, balun, ligne, fil, sol, "
                     "et ce qui est rayonné (--boite aucune : sans boîte d'accord)."),
            args, out, err))
        return *done;
    return reported(Command, err, [&] {
        const QString format = text(p, QStringLiteral("format"), QStringLiteral("csv"));
        if (format != QLatin1String("csv") && format != QLatin1String("texte"))
            throw BadInput { Quor::tr("--format : choisissez csv ou texte.") };
        const ImpedanceSetup setup = setupOf(p, err);
        if (std::none_of(setup.selected.begin(), setup.selected.end(), [](bool b) { return b; }))
            throw BadInput { Quor::tr("--bandes : donnez au moins une bande.") };
        const ImpedanceModel model = modelOf(setup);
        const StationChain chain = chainOf(p, model.line);
        const std::vector<ChainSample> samples = necSamples(setup.Val_Freq, setup.selected, setup.edges,
            p.isSet(QStringLiteral("toute-la-bande")), model.antenna.branchM);
        const std::vector<PatternGrid> patterns = ledgerPatterns(model.antenna, samples);
        const std::vector<LedgerRow> rows
            = ledgerRows(chain, setup.Val_Freq, model.antenna.ground.kind, samples, patterns);
        out << (format == QLatin1String("csv") ? ledgerCsv(rows) : ledgerText(rows, chain));
        int impossible = 0;
        for (const LedgerRow& r : rows) {
            if (r.why.isEmpty())
                continue;
            err << r.why << '\n';
            ++impossible;
        }
        if (impossible > 0)
            throw Incomplete {};
    });
}
