// SPDX-License-Identifier: GPL-3.0-or-later
// quor balayage: the model at every step of a frequency range, at B or at C,
// as CSV or as a Touchstone file other programs read.
#include "command_support.h"
#include "toolkit/language.h"

#include "measure/model_sweep.h"
#include "nec/deck.h"
#include "nec/engine.h"

using namespace cli;

namespace {

const QString Command = QStringLiteral("balayage");

} // namespace

// All options are checked before the model is built, so a mistyped one is reported without waiting
// for the engine. Results go to out, messages to err.
int sweepCommand(const QStringList& args, QTextStream& out, QTextStream& err)
{
    QCommandLineParser p;
    addCommandOptions(p,
        {
            { "de", "KHZ", QT_TRANSLATE_NOOP("Quor", "première fréquence, en kHz") },
            { "a", "KHZ", QT_TRANSLATE_NOOP("Quor", "dernière fréquence, en kHz") },
            { "pas", "KHZ", QT_TRANSLATE_NOOP("Quor", "pas, en kHz") },
            { "point", "b|c",
                QT_TRANSLATE_NOOP("Quor", "au point d'alimentation (b) ou au bout de la ligne (c, par défaut)") },
            { "reference", "OHM",
                QT_TRANSLATE_NOOP("Quor", "impédance de référence du ROS et du fichier Touchstone (50)") },
        });
    // --format here also takes touchstone; the shared option says csv|texte.
    if (auto done = parse(p, Command,
            Quor::tr("Le modèle à chaque pas d'une plage de fréquences, en B ou en C : CSV (--format csv) ou "
                     "fichier Touchstone (--format touchstone)."),
            args, out, err))
        return *done;
    return reported(Command, err, [&] {
        const QString format = text(p, QStringLiteral("format"), QStringLiteral("csv"));
        if (format != QLatin1String("csv") && format != QLatin1String("touchstone"))
            throw BadInput { Quor::tr("--format : choisissez csv ou touchstone.") };
        const QString point = text(p, QStringLiteral("point"), QStringLiteral("c"));
        if (point != QLatin1String("b") && point != QLatin1String("c"))
            throw BadInput { Quor::tr("--point : choisissez b ou c.") };
        // These have no default. Without this test a missing one would be read as the 0 given to
        // number below and be reported, if at all, as a wrong range.
        for (const char* name : { "de", "a", "pas" })
            if (!p.isSet(QString::fromLatin1(name)))
                throw BadInput { Quor::tr("--%1 : donnez-le, en kHz.").arg(QLatin1String(name)) };
        const double reference = number(p, QStringLiteral("reference"), 50);
        // Both ends are allowed, and a NaN fails the comparison and is refused.
        if (!(reference >= 1 && reference <= 10000))
            throw BadInput { Quor::tr("--reference : de 1 à 10000 Ω.") };
        std::vector<double> steps;
        // The steps are declared outside so that they outlive the lambda, which is there to have a
        // range refused by sweepStepsKHz reported like any other bad option.
        asBadInput([&] {
            steps = sweepStepsKHz(number(p, QStringLiteral("de"), 0), number(p, QStringLiteral("a"), 0),
                number(p, QStringLiteral("pas"), 0));
        });
        const ImpedanceModel model = modelOf(setupOf(p, err));
        const Antenna antenna = model.antenna;
        // The engine is called through this function, with the frequencies sweepEnginePoints
        // chooses. They are in kHz and feedImpedances takes MHz, so 7100 becomes 7.1; the order is
        // kept, as the impedances have to match the frequencies.
        const SweepEngineRun engine = sweepEnginePoints(steps, antenna.branchM, [&](const std::vector<double>& kHz) {
            std::vector<double> mhz;
            for (double f : kHz)
                mhz.push_back(f / 1000);
            return feedImpedances(antenna, mhz);
        });
        const bool atC = point == QLatin1String("c");
        // The engine's own frequencies go in beside the steps: do not assume that engine.points
        // has one entry per step. The line is passed for both points, and atC says at which end
        // the result is wanted.
        const std::vector<ModelSweepPoint> points = modelSweep(steps, engine.kHz, engine.points, model.line, atC);
        // Both forms use the same points and the same reference; the CSV is already text, while
        // the Touchstone content is turned from UTF-8 for the stream.
        if (format == QLatin1String("csv"))
            out << modelSweepCsv(points, reference);
        else
            out << QString::fromUtf8(
                modelSweepTouchstone(points, reference, modelSweepComment(model.antenna, model.line, atC)));
        // Comes after the output, so the points that could be computed are already written when
        // the command ends as incomplete. One impossible point is enough for that.
        if (reportImpossible(engine.points, err) > 0)
            throw Incomplete {};
    });
}
