// SPDX-License-Identifier: GPL-3.0-or-later
// quor lignes: the line lengths that suit the chosen bands.
#include "command_support.h"
#include "toolkit/language.h"

#include "core/str_to_real.h"
#include "finder/finder_text.h"
#include "finder/line_finder.h"
#include "nec/engine.h"
#include "toolkit/checked.h"

#include <optional>

using namespace cli;

namespace {

// Gathers the bands, the length range and the chosen model into a FinderInput, lets
// findLineLengths search it, and prints the result as CSV with one more column for the NEC-2
// status. The ideal model goes straight to the search; the two others first need the antenna's
// feed impedances from NEC-2, and one impossible point ends the command before any length is
// proposed. Notes and explanations go to err, so out holds the CSV alone.
const QString Command = QStringLiteral("lignes");

} // namespace

int linesCommand(const QStringList& args, QTextStream& out, QTextStream& err)
{
    QCommandLineParser p;
    p.addOption({ QStringLiteral("de"), Quor::tr("début de la plage de longueurs de ligne, en cm (500)"),
        QStringLiteral("CM") });
    p.addOption({ QStringLiteral("a"), Quor::tr("fin de la plage, en cm (3000)"), QStringLiteral("CM") });
    p.addOption({ QStringLiteral("modele"),
        Quor::tr("modèle : tracé idéal, antenne réelle, ou antenne réelle et votre boîte d'accord (ideal)"),
        QStringLiteral("ideal|nec|boite") });
    p.addOption({ QStringLiteral("perte-max"),
        Quor::tr("avec --modele boite : pertes totales admises, boîte et ligne, en dB (1)"), QStringLiteral("DB") });
    addTunerOptions(p);
    p.addOption({ QStringLiteral("toute-la-bande"),
        Quor::tr("vérifie chaque bande sur toute sa largeur, pas seulement à sa référence") });
    if (auto done
        = parse(p, Command, Quor::tr("Longueurs de ligne qui conviennent aux bandes choisies."), args, out, err))
        return *done;
    return reported(Command, err, [&] {
        const ImpedanceSetup setup = setupOf(p, err);
        FinderInput in;
        // Defaults are filled in before the factors are converted, so StrToReal works on the
        // completed texts.
        const RunInputs typed = setup.inputs.withDefaults();
        in.branch = typed.branch;
        in.K_Dip = StrToReal(typed.branchFactor);
        in.K_Ech = StrToReal(typed.lineFactor);
        in.Val_Freq = setup.Val_Freq;
        in.Tab_Freq = setup.selected;
        in.tuning = setup.tuning;
        in.limits = setup.limits;
        in.edges = setup.edges;
        in.z0 = setup.settings.z0;
        in.lossDb100m = setup.settings.lossDb100m;
        in.wholeBand = p.isSet(QStringLiteral("toute-la-bande"));
        // Pairs each option with the field it fills. An option not given leaves FinderInput's own
        // value in place.
        for (const auto& [name, field] :
            { std::pair { QStringLiteral("de"), &in.from }, std::pair { QStringLiteral("a"), &in.to } }) {
            if (p.isSet(name) && !tryStrToInt(p.value(name), *field))
                throw BadInput {
                    Quor::tr("--%1 : « %2 » n'est pas un nombre entier de centimètres.").arg(name, p.value(name))
                };
        }
        const QString model = text(p, QStringLiteral("modele"), QStringLiteral("ideal"));
        // Every length rests on all the NEC-2 points: one over the approximate ground marks them all.
        std::optional<ResultStatus> necStatus;
        if (model == QLatin1String("nec"))
            in.model = FinderModel::Nec;
        else if (model == QLatin1String("boite"))
            in.model = FinderModel::Tuner;
        else if (model != QLatin1String("ideal"))
            throw BadInput { Quor::tr("--modele : choisissez ideal, nec ou boite.") };
        if (in.model == FinderModel::Tuner) {
            in.tuner = tunerSetupOf(p);
            // Read for the tuner model only; with the others --perte-max has no effect, even when
            // its value is wrong.
            in.maxLossDb = number(p, QStringLiteral("perte-max"), 1);
            // Written as a negated comparison so that NaN, which fails every comparison, is
            // refused along with zero and negative values.
            if (!(in.maxLossDb > 0) || in.maxLossDb > 100)
                throw BadInput { Quor::tr("--perte-max : donnez une perte positive en dB.") };
        }
        if (in.model != FinderModel::Ideal) {
            // Starts as exact and is lowered below by a single point over the approximate ground.
            // For the ideal model it stays unset.
            necStatus = ResultStatus::Exact;
            // The antenna is checked before NEC-2 is asked anything.
            ImpedanceSetup check = setup;
            // Only the antenna of this model is used, so the line's length has no part in the
            // impedances; the finder varies that length itself.
            check.inputs.line = QStringLiteral("0");
            const ImpedanceModel m = modelOf(check);
            std::vector<double> mhz;
            // The finder counts in kHz and the engine is given MHz: 3650 becomes 3.65.
            for (double f : necFrequenciesKHz(in))
                mhz.push_back(f / 1000);
            const auto z = feedImpedances(m.antenna, mhz);
            // Stops before the search, so no CSV is written at all.
            if (reportImpossible(z, err) > 0) {
                err << Quor::tr("Aucune longueur n'est proposée sur un résultat impossible.") << '\n';
                throw Incomplete {};
            }
            // Impedances are matched to frequencies by position, so mhz must keep the order it was
            // passed in. Each one is stored with its frequency back in kHz.
            for (size_t i = 0; i < mhz.size(); ++i) {
                in.feeds.emplace_back(mhz[i] * 1000, z[i].z);
                if (z[i].status == ResultStatus::ApproximateGround)
                    necStatus = ResultStatus::ApproximateGround;
            }
        }
        // Everything in the input must be set by now, the feeds included when the model isn't
        // ideal.
        const FinderResult r = findLineLengths(in);
        for (const QString& note : r.notes)
            err << note << '\n';
        // The order of the tests counts: compromises are announced only when no interval was
        // found, and the plain failure message is left for when there are none of these either.
        if (r.everyLengthPasses)
            err << Quor::tr("En accord parallèle avec une limite de 1 ou plus, toutes les longueurs conviennent.\n");
        else if (r.intervals.empty() && !r.compromises.empty())
            err << Quor::tr("Aucune longueur ne convient à toutes les bandes : les meilleurs compromis suivent.\n");
        else if (r.intervals.empty())
            err << Quor::tr("Aucune longueur ne convient entre %1 et %2 cm.").arg(in.from).arg(in.to) << '\n';
        // The key is looked up only if NEC-2 was used.
        const QLatin1String nec(necStatus ? necStatusKey(*necStatus) : "");
        const QStringList lines = finderCsv(r, in.Val_Freq, in.model).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
        for (qsizetype i = 0; i < lines.size(); ++i)
            out << lines[i] << QLatin1Char(',') << (i == 0 ? QLatin1String("nec") : nec) << QLatin1Char('\n');
    });
}
