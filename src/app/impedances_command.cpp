// SPDX-License-Identifier: GPL-3.0-or-later
// quor impedances: the table of what the tuner sees, from NEC-2.
#include "command_support.h"
#include "toolkit/language.h"

#include "nec/engine.h"

using namespace cli;

namespace {

const QString Command = QStringLiteral("impedances");

} // namespace

int impedancesCommand(const QStringList& args, QTextStream& out, QTextStream& err)
{
    QCommandLineParser p;
    if (auto done
        = parse(p, Command, Quor::tr("Impédances vues par la boîte d'accord, calculées avec NEC-2."), args, out, err))
        return *done;
    return reported(Command, err, [&] {
        const QString format = text(p, QStringLiteral("format"), QStringLiteral("csv"));
        if (format != QLatin1String("csv") && format != QLatin1String("texte"))
            throw BadInput { Quor::tr("--format : choisissez csv ou texte.") };
        const ImpedanceSetup setup = setupOf(p, err);
        ImpedanceModel model;
        try {
            model = impedanceModel(setup);
        } catch (const QuorError& e) {
            throw BadInput { e.text };
        }
        const auto zb = feedImpedances(model.antenna, samplesMHz(model));
        const auto points = impedancePoints(model, zb, setup.limits, setup.tuning);
        out << (format == QLatin1String("csv") ? impedanceCsv(points)
                                               : impedanceText(points, setup.tuning, model.line));
        if (reportImpossible(zb, err) > 0)
            throw Incomplete {};
    });
}
