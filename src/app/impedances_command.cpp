// SPDX-License-Identifier: GPL-3.0-or-later
// quor impedances: the table of what the tuner sees, from NEC-2.
#include "command_support.h"
#include "toolkit/language.h"

#include "nec/engine.h"

using namespace cli;

namespace {

// Prints the impedances at the tuner for one branch length, or for a series of them when --branche
// holds a sweep. branchSweep decides which: an empty result sends the command through one model
// and one table, anything else hands the whole run to sweepBranch. Both paths go from setup to
// model, then to the NEC-2 feed impedances, then to the points that are printed. Impossible points
// don't stop the output; they make the command end as Incomplete once everything is written.
const QString Command = QStringLiteral("impedances");

// At most this many branch lengths in one sweep.
constexpr int MaxSweepLengths = 500;

// "A:B:STEP" in centimetres: the branch lengths from A to B by STEP (B
// itself when the steps land on it). Empty when the text is one length.
std::vector<qint32> branchSweep(const QString& text)
{
    if (!text.contains(QLatin1Char(':')))
        return {};
    const QStringList parts = text.split(QLatin1Char(':'));
    // The flags stay false unless there are exactly three parts, so "900:1000" is refused by the
    // same test as a part that isn't a number.
    bool ok[3] = { false, false, false };
    const qint64 from = parts.size() == 3 ? parts[0].trimmed().toLongLong(&ok[0]) : 0;
    const qint64 to = parts.size() == 3 ? parts[1].trimmed().toLongLong(&ok[1]) : 0;
    const qint64 step = parts.size() == 3 ? parts[2].trimmed().toLongLong(&ok[2]) : 0;
    if (!ok[0] || !ok[1] || !ok[2] || from <= 0 || to < from || step <= 0)
        throw BadInput { Quor::tr("--branche : « %1 » : une longueur en cm, ou DEBUT:FIN:PAS en cm entiers "
                                  "(0 < DEBUT ≤ FIN, PAS > 0).")
                             .arg(text) };
    // Counted before the list is filled: 900:1000:50 makes 100 / 50 + 1 = 3 lengths, while
    // 1000:2000:2 makes 501 and is refused.
    if ((to - from) / step + 1 > MaxSweepLengths)
        throw BadInput { Quor::tr("--branche : %1 longueurs, c'est plus que les %2 d'un balayage : augmentez le pas.")
                             .arg((to - from) / step + 1)
                             .arg(MaxSweepLengths) };
    std::vector<qint32> lengths;
    // The end is left out when the steps miss it: 900:1000:30 gives 900, 930, 960 and 990.
    for (qint64 cm = from; cm <= to; cm += step)
        lengths.push_back(qint32(cm));
    return lengths;
}

} // namespace

namespace {

// One table per branch length, as one CSV with the length first, or one
// text block per length.
void sweepBranch(const ImpedanceSetup& setup, const std::vector<qint32>& lengths, const QString& format,
    QTextStream& out, QTextStream& err)
{
    int impossible = 0;
    bool header = true;
    for (const qint32 cm : lengths) {
        // Each length works on its own copy, where only the branch text changes, so the sweep text
        // never reaches the model.
        ImpedanceSetup one = setup;
        one.inputs.branch = QString::number(cm);
        ImpedanceModel model;
        // A length the model refuses ends the sweep with a message naming it. The tables of the
        // lengths before it are already written.
        try {
            model = impedanceModel(one);
        } catch (const QuorError& e) {
            throw BadInput { Quor::tr("%1 cm : %2").arg(cm).arg(e.text) };
        }
        const auto zb = feedImpedances(model.antenna, samplesMHz(model));
        const auto points = impedancePoints(model, zb, one.limits, one.tuning);
        if (format == QLatin1String("csv")) {
            const QStringList lines = impedanceCsv(points).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
            // Each table brings its own header line; it is kept for the first length only and
            // skipped from then on, so the CSV has a single header.
            for (qsizetype i = header ? 0 : 1; i < lines.size(); ++i)
                out << (i == 0 ? QStringLiteral("branche_cm") : QString::number(cm)) << QLatin1Char(',') << lines[i]
                    << QLatin1Char('\n');
            header = false;
        } else {
            out << Quor::tr("Branche de %1 cm").arg(cm) << QStringLiteral("\n\n")
                << impedanceText(points, one.tuning, model.line) << QLatin1Char('\n');
        }
        // Added up rather than thrown at once, so one impossible length doesn't cost the tables of
        // those after it.
        impossible += reportImpossible(zb, err);
    }
    if (impossible > 0)
        throw Incomplete {};
}

} // namespace

int impedancesCommand(const QStringList& args, QTextStream& out, QTextStream& err)
{
    QCommandLineParser p;
    addStationOptions(p);
    if (auto done
        = parse(p, Command, Quor::tr("Impédances vues par la boîte d'accord, calculées avec NEC-2."), args, out, err))
        return *done;
    return reported(Command, err, [&] {
        const QString format = text(p, QStringLiteral("format"), QStringLiteral("csv"));
        if (format != QLatin1String("csv") && format != QLatin1String("texte"))
            throw BadInput { Quor::tr("--format : choisissez csv ou texte.") };
        const ImpedanceSetup setup = stationSetupOf(p, err);
        // A sweep of one length, such as 900:900:10, still goes this way and keeps the branche_cm
        // column. The return leaves the lambda, so the single table below isn't printed as well.
        if (const std::vector<qint32> sweep = branchSweep(setup.inputs.branch); !sweep.empty())
            return sweepBranch(setup, sweep, format, out, err);
        const ImpedanceModel model = modelOf(setup);
        const auto zb = feedImpedances(model.antenna, samplesMHz(model));
        const auto points = impedancePoints(model, zb, setup.limits, setup.tuning);
        out << (format == QLatin1String("csv") ? impedanceCsv(points)
                                               : impedanceText(points, setup.tuning, model.line));
        // Comes after the table, which therefore shows the impossible points too.
        if (reportImpossible(zb, err) > 0)
            throw Incomplete {};
    });
}
