// SPDX-License-Identifier: GPL-3.0-or-later
// quor sans-boite: the SWR at the transceiver of a doublet fed through a
// ladder-line matching section and coax, or the designs that need no tuner.
#include "command_support.h"
#include "station/station_value.h"
#include "toolkit/language.h"

#include "core/str_to_real.h"
#include "nec/engine.h"
#include "notuner/notuner_settings.h"
#include "notuner/optimiser.h"
#include "toolkit/checked.h"

using namespace cli;

namespace {

// Computes the SWR at the transmitter for a doublet fed through a two-wire section and then coax.
// The options shared by both jobs are read first: bands, target SWR, coax and the section's
// figures. With --optimiser these fill an OptimiserInput and the command lists the designs found;
// without it they fill a FeedChain, the antenna is computed at chosen frequencies, and each sample
// becomes a row. Exceptions thrown in the body are handled by reported().
const QString Command = QStringLiteral("sans-boite");

// The fallback serves only when the option is absent. An option that is present but not a whole
// number, such as 12.5, throws instead of being rounded or ignored.
qint32 centimetres(const QCommandLineParser& p, const QString& name, qint32 fallback)
{
    if (!p.isSet(name))
        return fallback;
    qint32 v = 0;
    if (!tryStrToInt(p.value(name), v))
        throw BadInput {
            Quor::tr("--%1 : « %2 » n'est pas un nombre entier de centimètres.").arg(name, p.value(name))
        };
    return v;
}

} // namespace

int noTunerCommand(const QStringList& args, QTextStream& out, QTextStream& err)
{
    QCommandLineParser p;
    addCommandOptions(p,
        {
            { "section", "CM",
                QT_TRANSLATE_NOOP("Quor", "longueur physique de la section bifilaire, en cm (--ligne)") },
            { "z0-section", "OHM", QT_TRANSLATE_NOOP("Quor", "impédance caractéristique de la section (--z0)") },
            { "coef-section", "K", QT_TRANSLATE_NOOP("Quor", "coefficient de vélocité de la section (--coef-ligne)") },
            { "pertes-section", "DB",
                QT_TRANSLATE_NOOP("Quor", "pertes de la section adaptée, dB/100 m à 10 MHz (--pertes)") },
        });
    // The help lists options in the order they are added, so the station's come between those of
    // the section and those of the optimiser.
    addStationOptions(p);
    addCommandOptions(p,
        {
            { "ros-cible", "N", QT_TRANSLATE_NOOP("Quor", "ROS visé à l'émetteur (2)") },
            { "optimiser", "",
                QT_TRANSLATE_NOOP("Quor", "cherche les branches et sections qui couvrent le plus de bandes") },
            { "branche-de", "CM",
                QT_TRANSLATE_NOOP("Quor", "--optimiser : branche la plus courte essayée, en cm (1000)") },
            { "branche-a", "CM",
                QT_TRANSLATE_NOOP("Quor", "--optimiser : branche la plus longue essayée, en cm (2500)") },
            { "section-de", "CM",
                QT_TRANSLATE_NOOP("Quor", "--optimiser : section la plus courte essayée, en cm (300)") },
            { "section-a", "CM",
                QT_TRANSLATE_NOOP("Quor", "--optimiser : section la plus longue essayée, en cm (2500)") },
            { "z0-sections", "300,450,...",
                QT_TRANSLATE_NOOP("Quor", "--optimiser : Z0 des sections essayées (--z0-section)") },
        });
    addCommandOptions(p,
        { { "toute-la-bande", "",
              QT_TRANSLATE_NOOP(
                  "Quor", "calcule chaque bande sur toute sa largeur, pas seulement à ses bords et sa référence") },
            { "sans-self", "", QT_TRANSLATE_NOOP("Quor", "pas de self de choc à la jonction (noté seulement)") } });
    if (auto done = parse(p, Command,
            Quor::tr("Le ROS à l'émetteur d'un doublet alimenté par une section de ligne bifilaire puis du coaxial, "
                     "sans boîte d'accord ; ou, avec --optimiser, les branches et sections qui en demandent le moins."),
            args, out, err))
        return *done;
    return reported(Command, err, [&] {
        const QString format = text(p, QStringLiteral("format"), QStringLiteral("csv"));
        if (format != QLatin1String("csv") && format != QLatin1String("texte"))
            throw BadInput { Quor::tr("--format : choisissez csv ou texte.") };
        const ImpedanceSetup setup = stationSetupOf(p, err);
        // Both jobs go through the selected bands and would have nothing to compute without one.
        if (std::none_of(setup.selected.begin(), setup.selected.end(), [](bool b) { return b; }))
            throw BadInput { Quor::tr("--bandes : donnez au moins une bande.") };
        const double target = number(p, QStringLiteral("ros-cible"), DefaultTargetSwr);
        // An SWR of 1 is a perfect match and none is lower, so such a target could not be beaten.
        // The negation also refuses a NaN.
        if (!(target > 1))
            throw BadInput { Quor::tr("--ros-cible : le ROS visé doit être plus grand que 1.") };
        const Line coax = coaxOf(p);
        // The section is the station's line (a measured type's figures when one is chosen).
        const Line stationLine
            = stationLadder(setup.settings, setup.chain, 1, StrToReal(stationInputs(setup).lineFactor));
        // Each figure falls back on its own: --z0-section 300 changes the impedance and keeps the
        // station's velocity factor and losses.
        const double sectionZ0 = number(p, QStringLiteral("z0-section"), stationLine.z0);
        const double sectionVf = number(p, QStringLiteral("coef-section"), stationLine.vf);
        const double sectionLoss = number(p, QStringLiteral("pertes-section"), stationLine.lossDb100m);

        if (p.isSet(QStringLiteral("optimiser"))) {
            OptimiserInput in;
            in.antenna = setup.settings;
            in.Val_Freq = setup.Val_Freq;
            in.selected = setup.selected;
            in.edges = setup.edges;
            in.sectionVf = sectionVf;
            in.sectionLossDb100m = sectionLoss;
            // One impedance by default; a list given with --z0-sections takes its place, so
            // "300,450" makes the search try both.
            in.sectionZ0s = { sectionZ0 };
            if (p.isSet(QStringLiteral("z0-sections"))
                && !z0ListOfText(p.value(QStringLiteral("z0-sections")), in.sectionZ0s))
                throw BadInput { Quor::tr("--z0-sections : « %1 » : des Z0 de %2 à %3 Ω séparés par des virgules.")
                                     .arg(p.value(QStringLiteral("z0-sections")), numberText(MinZ0),
                                         numberText(MaxZ0)) };
            in.choke = !p.isSet(QStringLiteral("sans-self"));
            in.coax = coax;
            in.targetSwr = target;
            // The field's present value is passed as the fallback, so an absent option leaves the
            // default of OptimiserInput as it is.
            in.branchFromCm = centimetres(p, QStringLiteral("branche-de"), in.branchFromCm);
            in.branchToCm = centimetres(p, QStringLiteral("branche-a"), in.branchToCm);
            in.sectionFromCm = centimetres(p, QStringLiteral("section-de"), in.sectionFromCm);
            in.sectionToCm = centimetres(p, QStringLiteral("section-a"), in.sectionToCm);
            // Comes after the last field is set, because it judges the input as a whole;
            // asBadInput lets a refusal reach the user like any other bad option.
            asBadInput([&] { checkOptimiserInput(in); });
            // The three feed sources are all made from in, so it must be complete and checked
            // before this call.
            const OptimiserResult r = optimise(in, engineFeeds(in, nullptr), {}, nullptr,
                convergedEngineFeeds(in, nullptr), directEngineFeeds(in, nullptr));
            // Written to err, apart from the designs. Unlike the impossible points of the single
            // design below, discarded branches do not make the run incomplete: the search goes on
            // without them.
            if (r.branchesImpossible > 0)
                err << Quor::tr("%1 longueurs de branche sur %2 écartées : NEC-2 y donne un résultat impossible.")
                           .arg(r.branchesImpossible)
                           .arg(r.branchesComputed)
                    << '\n';
            if (format == QLatin1String("csv")) {
                out << designsCsv(r.designs);
                // Ends the lambda, not the command; reported() still gives the status.
                return;
            }
            // One line for each design, in the order optimise() returned them. An empty list
            // prints nothing.
            for (const Design& d : r.designs)
                out << Quor::tr("branche %1 cm, section %2 cm de %3 Ω : %4/%5 bandes, ROS pire %6 (%7)\n")
                           .arg(d.branchCm)
                           .arg(d.sectionCm)
                           .arg(numberText(d.z0))
                           .arg(d.bandsOk)
                           .arg(d.bandsTotal)
                           .arg(decimalText(d.worstSwr, 2), bandSwrText(d));
            return;
        }

        // Options that only the search reads are refused here, since ignoring them would let the
        // user believe they had an effect.
        for (const char* name : { "branche-de", "branche-a", "section-de", "section-a", "z0-sections" })
            if (p.isSet(QLatin1String(name)))
                throw BadInput { Quor::tr("--%1 ne vaut qu'avec --optimiser.").arg(QLatin1String(name)) };
        const ImpedanceModel model = modelOf(setup);
        FeedChain chain;
        // In order: impedance, velocity factor, length in metres, losses. The length is that of
        // the station's line unless --section replaces it just below.
        chain.section = { sectionZ0, sectionVf, model.line.lengthM, sectionLoss };
        if (p.isSet(QStringLiteral("section"))) {
            const qint32 cm = centimetres(p, QStringLiteral("section"), 0);
            // The 100.0 keeps the fraction: 1250 cm gives 12.5 m, where an integer division would
            // give 12.
            chain.section.lengthM = cm / 100.0;
        }
        // The choke is assumed present unless the option removes it.
        chain.choke = !p.isSet(QStringLiteral("sans-self"));
        chain.coax = coax;
        chain.targetSwr = target;
        // Checked once the section, coax and target are all in place, and before the engine is
        // run.
        asBadInput([&] { checkFeedChain(chain); });
        const bool whole = p.isSet(QStringLiteral("toute-la-bande"));
        const std::vector<ChainSample> nec
            = necSamples(setup.Val_Freq, setup.selected, setup.edges, whole, model.antenna.branchM);
        // Filled in the order of nec, converted from kHz to MHz, so that the impedances computed
        // from it can be matched with the samples.
        std::vector<double> mhz;
        for (const ChainSample& s : nec)
            mhz.push_back(s.kHz / 1000);
        const std::vector<FeedPoint> zb = feedImpedances(model.antenna, mhz);
        // Two sets of samples go in: those the engine has computed, and a scan that also depends
        // on the electrical length of the chain. The scan causes no further call to the engine
        // here, as feedImpedances has already run on nec alone.
        const std::vector<ChainRow> rows = chainRows(chain, setup.Val_Freq, nec, zb,
            scanSamples(nec, setup.edges, setup.Val_Freq, whole, electricalLengthM(chain)));
        out << (format == QLatin1String("csv") ? chainCsv(rows) : chainText(rows, chain));
        // The rows are already written at this point, so the user keeps the valid ones although
        // the run ends as incomplete.
        if (reportImpossible(zb, err) > 0)
            throw Incomplete {};
    });
}
