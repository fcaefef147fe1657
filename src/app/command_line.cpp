// SPDX-License-Identifier: GPL-3.0-or-later
#include "command_line.h"
#include "nec/disk_cache.h"
#include "toolkit/language.h"

#include "app/command_support.h"
#include "core/version.h"

#include <QCommandLineParser>
#include <QHash>

namespace {

// Picks a subcommand by the first argument, hands it the remaining ones and returns its exit code,
// once the disk cache notices have been printed. It also keeps a register of the options each
// parser was given through addCommandOptions, which knowsOption and optionTakesValue look up. The
// register is keyed by the parser's address, so forgetOptions has to be called while that parser
// still exists.
QString usage()
{
    return Quor::tr("Utilisation : quor [--help | --version]\n"
                    "              quor impedances [options]   (quor impedances --help)\n"
                    "              quor lignes [options]       (quor lignes --help)\n"
                    "              quor diagrammes [options]   (quor diagrammes --help)\n"
                    "              quor trajets --de LIEU --vers LIEUX [options]   (quor trajets --help)\n"
                    "              quor accord [options]       (quor accord --help)\n"
                    "              quor trace --png FICHIER [options]   (quor trace --help)\n"
                    "              quor mesure FICHIER.s1p [options]   (quor mesure --help)\n"
                    "              quor sans-boite [options]   (quor sans-boite --help)\n"
                    "              quor bilan [options]        (quor bilan --help)\n"
                    "              quor mode-commun [options]  (quor mode-commun --help)\n"
                    "              quor nec --frequence KHZ [options]   (quor nec --help)\n"
                    "              quor balayage --de KHZ --a KHZ --pas KHZ [options]   (quor balayage --help)\n"
                    "              quor vna --port PORT --de KHZ --a KHZ [options]   (quor vna --help)\n"
                    "              quor projet --enregistrer FICHIER [options]   (quor projet --help)\n"
                    "              quor station [--projet FICHIER]   (quor station --help)\n"
                    "Sans argument, quor ouvre sa fenêtre dans le dossier courant.\n"
                    "--langue fr|en choisit la langue (sinon celle du système).\n");
}

} // namespace

namespace {

// The options each parser was given, for a project to set only those, and
// whether each takes a value.
QHash<const QCommandLineParser*, QHash<QString, bool>>& knownOptions()
{
    // One map serves the whole process. An entry left behind could be taken for that of a later
    // parser created at the same address.
    static QHash<const QCommandLineParser*, QHash<QString, bool>> known;
    return known;
}

} // namespace

void addCommandOptions(QCommandLineParser& p, std::initializer_list<CommandOption> options)
{
    for (const CommandOption& o : options) {
        // The help is translated at this point, so the language must be chosen before any options
        // are added.
        p.addOption({ QString::fromLatin1(o.name), Quor::tr(o.help), QString::fromUtf8(o.value) });
        // An empty value name marks a switch, recorded as false; "branche" with "CM" is recorded
        // as true. The first character is read directly, so value has to point to a string even
        // when there is nothing to name.
        knownOptions()[&p].insert(QString::fromLatin1(o.name), *o.value != '\0');
    }
}

// value() gives an empty table for a parser without an entry, so asking does not create one as
// operator[] would.
bool knowsOption(const QCommandLineParser& p, const QString& name) { return knownOptions().value(&p).contains(name); }

bool optionTakesValue(const QCommandLineParser& p, const QString& name)
{
    // False stands for a switch and for an unknown name alike; knowsOption tells the two apart.
    return knownOptions().value(&p).value(name, false);
}

void forgetOptions(const QCommandLineParser& p) { knownOptions().remove(&p); }

// One argument is enough, whatever it is: a mistyped command gets an error message from dispatch
// instead of opening the window.
bool isCommandLine(const QStringList& args) { return !args.isEmpty(); }

namespace {

// The first argument is compared exactly, case included, and nothing else is searched for a
// command name, so a subcommand's options have to follow its name.
int dispatch(const QStringList& args, QTextStream& out, QTextStream& err)
{
    // An empty list gives an empty string here instead of an access out of range, and ends at the
    // unknown command message.
    const QString first = args.value(0);
    if (first == QLatin1String("--version") || first == QLatin1String("-v")) {
        out << QStringLiteral("quor %1\n").arg(QLatin1String(QuorVersion));
        return ExitOk;
    }
    if (first == QLatin1String("--help") || first == QLatin1String("-h")) {
        out << usage();
        return ExitOk;
    }
    if (first == QLatin1String("impedances"))
        return impedancesCommand(args.mid(1), out, err);
    if (first == QLatin1String("lignes"))
        return linesCommand(args.mid(1), out, err);
    if (first == QLatin1String("diagrammes"))
        return patternsCommand(args.mid(1), out, err);
    if (first == QLatin1String("trajets"))
        return pathsCommand(args.mid(1), out, err);
    if (first == QLatin1String("accord"))
        return tunerCommand(args.mid(1), out, err);
    if (first == QLatin1String("mesure"))
        return measureCommand(args.mid(1), out, err);
    if (first == QLatin1String("sans-boite"))
        return noTunerCommand(args.mid(1), out, err);
    if (first == QLatin1String("bilan"))
        return budgetCommand(args.mid(1), out, err);
    if (first == QLatin1String("mode-commun"))
        return commonModeCommand(args.mid(1), out, err);
    if (first == QLatin1String("nec"))
        return necDeckCommand(args.mid(1), out, err);
    if (first == QLatin1String("balayage"))
        return sweepCommand(args.mid(1), out, err);
    if (first == QLatin1String("vna"))
        return vnaCommand(args.mid(1), out, err);
    if (first == QLatin1String("station"))
        return stationCommand(args.mid(1), out, err);
    if (first == QLatin1String("projet"))
        return projectCommand(args.mid(1), out, err);
    // Message and usage both go to err, which keeps out empty for a program reading the results.
    err << Quor::tr("quor : commande inconnue « %1 ».\n").arg(first) << usage();
    return ExitBadInput;
}

} // namespace

int runCommandLine(const QStringList& args, QTextStream& out, QTextStream& err)
{
    // The code is held back so that the notices come after the command's own output and leave its
    // result unchanged.
    const int code = dispatch(args, out, err);
    // A damaged result kept on disk was computed again: said, not an error.
    for (const QString& notice : takeDiskCacheNotices())
        err << notice << '\n';
    return code;
}
