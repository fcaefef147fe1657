// SPDX-License-Identifier: GPL-3.0-or-later
// quor mode-commun: the common-mode current on the ladder line, from NEC-2
// on the whole station, for each band point.
#include "command_support.h"
#include "toolkit/language.h"

#include "commonmode/common_mode_text.h"
#include "commonmode/station_pattern.h"
#include "nec/engine.h"

#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSaveFile>

using namespace cli;

namespace {

// Reads the command line into a CommonModeInput, runs the common-mode table over the band samples
// and prints it as CSV or text. The shared station options give a setup, the setup a model of
// antenna and line, and chokeOf adds the choke; all of it is checked before the engine starts, so
// a wrong option is refused early. writeDecks works from the finished rows and so covers the same
// points as the table. Points that could not be computed are named on err after the table, and the
// command then ends as Incomplete.
const QString Command = QStringLiteral("mode-commun");

// The choke of --self or --self-fichier (none: 0 ohm).
Choke chokeOf(const QCommandLineParser& p)
{
    const bool ohms = p.isSet(QStringLiteral("self")), file = p.isSet(QStringLiteral("self-fichier"));
    if (ohms && file)
        throw BadInput { Quor::tr("--self et --self-fichier : donnez l'un ou l'autre.") };
    Choke c;
    // chokeOfText fills c.ohms itself and its false result is what refuses the text. With neither
    // option set, c is returned as constructed.
    if (ohms && !chokeOfText(p.value(QStringLiteral("self")), c.ohms))
        throw BadInput { Quor::tr("--self : « %1 » : R, R+jX ou R-jX en Ω avec un point décimal, R de 0 à %2.")
                             .arg(p.value(QStringLiteral("self")), numberText(MaxChokeOhms)) };
    if (file) {
        c.file = p.value(QStringLiteral("self-fichier"));
        // A file that can't be read raises QuorError; it is thrown again as BadInput so that the
        // message names the option and counts as a wrong argument.
        try {
            c.sweep = readTouchstoneFile(c.file);
        } catch (const QuorError& e) {
            throw BadInput { Quor::tr("--self-fichier : %1").arg(e.text) };
        }
    }
    return c;
}

// The station's deck at each point, into path with the point's frequency
// before its suffix: station.nec gives station-3650kHz.nec.
void writeDecks(const QString& path, const CommonModeInput& in, const std::vector<CommonModeRow>& rows)
{
    const QFileInfo file(path);
    // A path without a suffix still gets one: "out" gives out-3650kHz.nec.
    const QString suffix = file.suffix().isEmpty() ? QStringLiteral("nec") : file.suffix();
    for (const CommonModeRow& r : rows) {
        // Only the frequency is taken from the row, the rest from the input. The row's status
        // isn't looked at, so a point marked impossible gets its deck as well.
        const QByteArray deck = stationDeckAt(in, r.sample.kHz).toLatin1();
        // Three fixed decimals guarantee a decimal point, which protects the zeros of the whole
        // part: 3650.000 becomes 3650 and 10120.500 becomes 10120.5. Without the point, the
        // pattern would cut 3650 to 365.
        const QString kHz = QString::number(r.sample.kHz, 'f', 3).remove(QRegularExpression(QStringLiteral("\\.?0+$")));
        // completeBaseName stops at the last dot only, so a.b.nec gives a.b-3650kHz.nec.
        const QString name
            = file.dir().filePath(file.completeBaseName() + QLatin1Char('-') + kHz + QStringLiteral("kHz.") + suffix);
        // QSaveFile replaces the target only at commit, so a failed write leaves an older deck of
        // that name whole. Decks of earlier rows stay written.
        QSaveFile out(name);
        if (!out.open(QIODevice::WriteOnly) || out.write(deck) < 0 || !out.commit())
            throw QuorError(Quor::tr("--deck : impossible d'écrire %1.").arg(QDir::toNativeSeparators(name)));
    }
}

} // namespace

int commonModeCommand(const QStringList& args, QTextStream& out, QTextStream& err)
{
    QCommandLineParser p;
    addStationOptions(p);
    // The common-mode window's fields, which a project holds.
    addCommandOptions(p,
        {
            { "self", "OHM",
                QT_TRANSLATE_NOOP(
                    "Quor", "self de mode commun dans le retour commun de la boîte : R, R+jX ou R-jX en Ω (0)") },
            { "self-fichier", "FICHIER",
                QT_TRANSLATE_NOOP("Quor",
                    "self de mode commun mesurée (.s1p) : son impédance à chaque fréquence, entre ses points") },
            { "cible-db", "DB",
                QT_TRANSLATE_NOOP(
                    "Quor", "part de mode commun visée à la boîte, en dB, pour la self nécessaire (-20)") },
        });
    p.addOption({ QStringLiteral("deck"),
        Quor::tr("écrit aussi le fichier NEC-2 de la station à chaque point, la self en carte LD : FICHIER-3650kHz.nec "
                 "pour FICHIER.nec à 3650 kHz"),
        QStringLiteral("FICHIER") });
    p.addOption({ QStringLiteral("toute-la-bande"),
        Quor::tr("chaque bande sur toute sa largeur, pas seulement à ses bords et sa référence") });
    // A value from parse is already the command's exit code, and nothing below runs.
    if (auto done = parse(p, Command,
            Quor::tr("Courant de mode commun sur la ligne : toute la station (antenne, ligne en deux fils, boîte, "
                     "terre) calculée avec NEC-2, à chaque bord et référence des bandes. Colonne nec : exact, "
                     "sol_approche (Z_C de la ligne sur le sol approché), impossible (rien de calculé), instable "
                     "(NEC-2 ne se "
                     "stabilise pas pour la station : rien de montré)."),
            args, out, err))
        return *done;
    // The steps inside report failure by throwing; reported turns the outcome into the exit code.
    return reported(Command, err, [&] {
        const QString format = text(p, QStringLiteral("format"), QStringLiteral("csv"));
        if (format != QLatin1String("csv") && format != QLatin1String("texte"))
            throw BadInput { Quor::tr("--format : choisissez csv ou texte.") };
        const ImpedanceSetup setup = stationSetupOf(p, err);
        const ImpedanceModel model = modelOf(setup);
        CommonModeInput in;
        in.antenna = model.antenna;
        in.line = model.line;
        in.settings = setup.settings.route;
        // The line gets what the station's coax, tuner and balun leave of the transmitter's power.
        in.chain = stationOf(p, setup, model);
        in.choke = chokeOf(p);
        in.targetDb = number(p, QStringLiteral("cible-db"), DefaultTargetDb);
        // Must follow the line that fills in.chain, since the power is read from there.
        in.powerW = in.chain->powerW;
        // The last argument is branch plus line in metres: a 10 m branch on a 12 m line gives 22.
        in.samples = necSamples(setup.Val_Freq, setup.selected, setup.edges, p.isSet(QStringLiteral("toute-la-bande")),
            model.antenna.branchM + model.line.lengthM);
        // Every value checked, and the route, before the engine runs.
        asBadInput([&] {
            checkCommonModeInput(in);
            // The choke's value is dropped here: the call is made for what it throws when the
            // choke can't be given at a sample's frequency.
            for (const ChainSample& s : in.samples)
                chokeAt(in.choke, s.kHz);
        });
        const std::vector<CommonModeRow> rows = commonModeTable(in, setup.Val_Freq);
        // Decks come before the table, so if one can't be written, no table is printed.
        if (p.isSet(QStringLiteral("deck")))
            writeDecks(p.value(QStringLiteral("deck")), in, rows);
        out << (format == QLatin1String("csv") ? commonModeCsv(rows, in.settings) : commonModeText(rows, in));
        const QStringList impossible = impossibleRowTexts(rows);
        for (const QString& t : impossible)
            err << t << '\n';
        // Thrown last: the table and the decks are already out, and only the exit status tells
        // that points are lacking.
        if (!impossible.isEmpty())
            throw Incomplete {};
    });
}
