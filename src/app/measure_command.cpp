// SPDX-License-Identifier: GPL-3.0-or-later
// quor mesure: a measured sweep beside the model, and the line fitted from
// two sweeps of it alone.
#include "command_support.h"
#include "toolkit/language.h"

#include "measure/line_fit.h"
#include "measure/measure_table.h"
#include "nec/engine.h"

using namespace cli;

namespace {

// Runs one of two jobs on Touchstone files, chosen by the options. With the two line sweeps and a
// length it fits the line and prints one CSV row. Otherwise it reads one sweep, builds the
// station's model from the options, computes the antenna's feed impedances and prints measurement
// and model side by side. Results go to out and remarks to err, so the CSV can be redirected. Bad
// input and incomplete results leave the body as exceptions, and reported() supplies the return
// value.
const QString Command = QStringLiteral("mesure");

// Above this many frequencies, the model is computed at every n-th one.
constexpr size_t MaxModelFrequencies = 400;
// A measurement file larger than this is not one.

QString fixed(double v, int decimals) { return fixedText(v, decimals); }

} // namespace

int measureCommand(const QStringList& args, QTextStream& out, QTextStream& err)
{
    QCommandLineParser p;
    addCommandOptions(p,
        {
            { "point", "c|b",
                QT_TRANSLATE_NOOP("Quor",
                    "où la mesure a été faite : c, au bout de la ligne côté boîte (par défaut) ; b, au "
                    "point d'alimentation") },
            { "ligne-ouverte", "FICHIER", QT_TRANSLATE_NOOP("Quor", "mesure de la ligne seule, bout éloigné ouvert") },
            { "ligne-court-circuit", "FICHIER",
                QT_TRANSLATE_NOOP("Quor", "mesure de la ligne seule, bout éloigné en court-circuit") },
            { "longueur", "M", QT_TRANSLATE_NOOP("Quor", "longueur physique de la ligne mesurée seule, en m") },
        });
    // parse() may settle the call by itself; its value is then returned and no file is read.
    if (auto done = parse(p, Command,
            Quor::tr("Une mesure d'analyseur (Touchstone à un port) à côté du modèle : mesure, antenne derrière la "
                     "ligne (modèle de ligne), modèle NEC-2 de l'antenne, ROS contre la référence du fichier. "
                     "Ou, avec --ligne-ouverte, --ligne-court-circuit et --longueur, la ligne ajustée."),
            args, out, err, 1))
        return *done;
    return reported(Command, err, [&] {
        // One of the two options is enough to choose the fit, so that a forgotten second file gets
        // the message below instead of a comparison.
        const bool fitting = p.isSet(QStringLiteral("ligne-ouverte")) || p.isSet(QStringLiteral("ligne-court-circuit"));
        if (fitting) {
            if (!p.isSet(QStringLiteral("ligne-ouverte")) || !p.isSet(QStringLiteral("ligne-court-circuit"))
                || !p.isSet(QStringLiteral("longueur")))
                throw BadInput { Quor::tr("--ligne-ouverte, --ligne-court-circuit et --longueur vont ensemble.") };
            const Sweep open = readTouchstoneFile(p.value(QStringLiteral("ligne-ouverte")));
            const Sweep shorted = readTouchstoneFile(p.value(QStringLiteral("ligne-court-circuit")));
            // Points that a passive load could not give are reported but not removed; the fit
            // still uses both sweeps whole.
            for (const Sweep* s : { &open, &shorted })
                if (const QString faults = nonPassiveText(*s); !faults.isEmpty())
                    err << faults << '\n';
            // The fallback 0 is not reached, as --longueur was required above.
            const LineFit fit = fitLine(open, shorted, number(p, QStringLiteral("longueur"), 0));
            out << QStringLiteral("z0_ohms,coef_velocite,pertes_db_100m_10mhz\n%1,%2,%3\n")
                       .arg(fixed(fit.z0, 1), fixed(fit.velocityFactor, 4), fixed(fit.lossDb100m, 3));
            // Leaves the lambda only. A measurement file or --point given along with the line's
            // options is ignored.
            return;
        }
        // Checked here and not by the parser, because the fit needs no such file.
        if (p.positionalArguments().isEmpty())
            throw BadInput { Quor::tr("donnez le fichier de mesure (.s1p).") };
        const QString point = text(p, QStringLiteral("point"), QStringLiteral("c"));
        if (point != QLatin1String("c") && point != QLatin1String("b"))
            throw BadInput { Quor::tr("--point : choisissez c ou b.") };
        const Sweep sweep = readTouchstoneFile(p.positionalArguments().first());
        // A remark only: the comparison goes on with these points.
        if (const QString faults = nonPassiveText(sweep); !faults.isEmpty())
            err << faults << '\n';
        const ImpedanceSetup setup = setupOf(p, err);
        const ImpedanceModel model = modelOf(setup);
        // The model at the file's frequencies, or at every n-th of a long sweep.
        const std::vector<double> mhz = modelFrequenciesMHz(sweep, MaxModelFrequencies);
        // The second test ties the message to long sweeps. The step it names is rounded up: 1001
        // points give (1001 + 399) / 400 = 3, hence at most 334 computed frequencies.
        if (mhz.size() < sweep.points.size() && sweep.points.size() > MaxModelFrequencies)
            err << Quor::tr("%1 fréquences : le modèle NEC-2 est calculé une fréquence sur %2.")
                       .arg(sweep.points.size())
                       .arg((sweep.points.size() + MaxModelFrequencies - 1) / MaxModelFrequencies)
                << '\n';
        const std::vector<FeedPoint> zb = feedImpedances(model.antenna, mhz);
        // The model gives impedances at the feed point, so measureRows has to know whether the
        // sweep was taken there or across the line, at c.
        out << measureCsv(measureRows(sweep, point == QLatin1String("c"), model.line, zb));
        // Tested after the CSV is written: the rows remain usable, and Incomplete marks the run as
        // partial.
        if (reportImpossible(zb, err) > 0)
            throw Incomplete {};
    });
}
