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

// Turns the options into a setup, an antenna model and a station chain, samples the selected
// bands, and builds the ledger rows from the samples and their patterns. The rows go to out as CSV
// or text, and the reasons for the impossible ones go to err afterwards. The work runs inside
// reported, which makes a message and an exit code of what it throws.
const QString Command = QStringLiteral("bilan");

} // namespace

int budgetCommand(const QStringList& args, QTextStream& out, QTextStream& err)
{
    QCommandLineParser p;
    addStationOptions(p);
    p.addOption({ QStringLiteral("toute-la-bande"),
        Quor::tr("calcule chaque bande sur toute sa largeur, pas seulement à ses bords et sa référence") });
    if (auto done = parse(p, Command,
            Quor::tr("Où vont les watts de l'émetteur sur chaque bande : coaxial, boîte, balun, ligne, fil, sol, "
                     "et ce qui est rayonné (--boite aucune : sans boîte d'accord)."),
            args, out, err))
        return *done;
    return reported(Command, err, [&] {
        // Checked before the setup is read, so a wrong format is refused without waiting for the
        // computation.
        const QString format = text(p, QStringLiteral("format"), QStringLiteral("csv"));
        if (format != QLatin1String("csv") && format != QLatin1String("texte"))
            throw BadInput { Quor::tr("--format : choisissez csv ou texte.") };
        const ImpedanceSetup setup = stationSetupOf(p, err);
        // A list such as "," splits into no parts, so setupOf accepts it without selecting a band.
        if (std::none_of(setup.selected.begin(), setup.selected.end(), [](bool b) { return b; }))
            throw BadInput { Quor::tr("--bandes : donnez au moins une bande.") };
        const ImpedanceModel model = modelOf(setup);
        const StationChain chain = stationOf(p, setup, model);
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
        // The rows are already written by now. Throwing just turns the exit code into
        // ExitEngineFailed, as reported prints nothing for Incomplete.
        if (impossible > 0)
            throw Incomplete {};
    });
}
