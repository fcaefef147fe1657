// SPDX-License-Identifier: GPL-3.0-or-later
// quor diagrammes: radiation patterns computed with NEC-2.
#include "command_support.h"
#include "toolkit/language.h"

#include "commonmode/station_pattern.h"
#include "nec/engine.h"
#include "radiation/pattern_table.h"

using namespace cli;

namespace {

// Computes the antenna's patterns on the selected bands and prints them as full grids, as one
// summary line per band, or as a comparison between the antenna alone and the whole station. Each
// form starts from the same radiationPatterns call; the comparison adds a stationPatterns run at
// the same frequencies and step, then leaves early. Tables go to out and impossible results to
// err, and one such result is enough to end the command as Incomplete once the table is written.
const QString Command = QStringLiteral("diagrammes");

} // namespace

int patternsCommand(const QStringList& args, QTextStream& out, QTextStream& err)
{
    QCommandLineParser p;
    p.addOption(
        { QStringLiteral("pas"), Quor::tr("pas de la grille, en degrés, diviseur de 90 (2)"), QStringLiteral("DEG") });
    p.addOption({ QStringLiteral("resume"), Quor::tr("une ligne par bande : gain maximal et sa direction") });
    p.addOption({ QStringLiteral("avec-ligne"),
        Quor::tr(
            "toute la station (la ligne le long de son trajet, la boîte, la terre) contre l'antenne seule : une "
            "ligne par bande, l'écart dans le lobe principal et dans le creux le plus profond, la part rayonnée") });
    p.addOption({ QStringLiteral("self"),
        Quor::tr("avec --avec-ligne : self de mode commun dans le retour commun de la boîte, R, R+jX ou R-jX en Ω (0)"),
        QStringLiteral("OHM") });
    addStationOptions(p);
    if (auto done = parse(p, Command, Quor::tr("Diagrammes de rayonnement calculés avec NEC-2."), args, out, err))
        return *done;
    return reported(Command, err, [&] {
        const double step = number(p, QStringLiteral("pas"), 2);
        // The range is tested first, so fmod never sees a zero step, and its negated form refuses
        // NaN. A step of 2 leaves no remainder in 90 and passes; a step of 4 leaves 2 and is
        // refused.
        if (!(step >= 0.5 && step <= 30) || std::fmod(90.0, step) != 0)
            throw BadInput { Quor::tr("--pas : le pas doit diviser 90 et être compris entre 0.5 et 30 degrés.") };
        const ImpedanceSetup setup = stationSetupOf(p, err);
        const ImpedanceModel m = modelOf(setup);
        const auto [mhz, metres] = selectedBands(setup);
        const std::vector<PatternGrid> grids = radiationPatterns(m.antenna, mhz, step);
        if (p.isSet(QStringLiteral("avec-ligne"))) {
            CommonModeInput in;
            in.antenna = m.antenna;
            in.line = m.line;
            in.settings = setup.settings.route;
            // chokeOfText writes straight into in.choke.ohms and returns false for text it
            // refuses. Without --self it is not called, and the choke keeps its initial value.
            if (p.isSet(QStringLiteral("self")) && !chokeOfText(p.value(QStringLiteral("self")), in.choke.ohms))
                throw BadInput { Quor::tr("--self : « %1 » : R, R+jX ou R-jX en Ω avec un point décimal, R de 0 à %2.")
                                     .arg(p.value(QStringLiteral("self")), numberText(MaxChokeOhms)) };
            // The route itself is dropped: lineRoute is called so that a line which cannot be laid
            // out is reported as bad input before stationPatterns runs.
            asBadInput([&] {
                checkCommonModeInput(in);
                lineRoute(in.antenna, in.line.lengthM, in.settings);
            });
            const std::vector<PatternGrid> station = stationPatterns(in, mhz, step);
            out << patternChangeCsv(metres, grids, station);
            int impossible = 0;
            // Each band has two grids, the antenna's and the station's. A band impossible in both
            // gives two messages.
            for (size_t i = 0; i < grids.size(); ++i)
                for (const PatternGrid* g : { &grids[i], &station[i] })
                    if (!g->possible()) {
                        err << impossibleResultText(*g) << '\n';
                        ++impossible;
                    }
            if (impossible > 0)
                throw Incomplete {};
            return;
        }
        std::vector<BandPattern> bands;
        std::vector<FeedPoint> feeds;
        int impossible = 0;
        for (size_t i = 0; i < grids.size(); ++i) {
            bands.push_back({ metres[i], grids[i] });
            if (!grids[i].possible()) {
                err << impossibleResultText(grids[i]) << '\n';
                ++impossible;
            } else {
                // Only possible grids become feed points, so a band already reported above is not
                // handed to reportImpossible as well.
                feeds.push_back({ grids[i].freqMHz, { grids[i].feedR, 0 }, NAN, grids[i].status });
            }
        }
        out << (p.isSet(QStringLiteral("resume")) ? patternSummaryCsv(bands) : patternCsv(bands));
        // The call stands first in a sum, not behind a short-circuit test, so its messages are
        // written even when impossible is already above zero.
        if (reportImpossible(feeds, err) + impossible > 0)
            throw Incomplete {};
    });
}
