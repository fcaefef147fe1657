// SPDX-License-Identifier: GPL-3.0-or-later
// quor station: the station as the working folder's settings files (or a
// project) describe it, in one line and then a group a line.
#include "command_support.h"
#include "toolkit/language.h"

#include "project/project_file.h"
#include "station/station_summary.h"

#include <QFile>

using namespace cli;

// Errors of syntax return straight away with ExitBadInput; values are checked later, inside
// reported, whose result becomes the exit code.
int stationCommand(const QStringList& args, QTextStream& out, QTextStream& err)
{
    const QString command = QStringLiteral("station");
    QCommandLineParser p;
    p.setApplicationDescription(Quor::tr("La station décrite par les fichiers de réglages du dossier courant "
                                         "(ou par un projet) : une ligne qui la résume, puis un groupe par ligne."));
    p.addHelpOption();
    p.addOption({ QStringLiteral("format"), Quor::tr("texte (le seul format)"), QStringLiteral("texte") });
    p.addOption({ QStringLiteral("projet"), Quor::tr("la station d'un projet plutôt que du dossier courant"),
        QStringLiteral("FICHIER") });
    // Qt's parser skips the first entry as the program's name, so one is put before the arguments;
    // without it the first real option would be lost. Unlike process, parse returns on an error
    // and lets the message be written to err.
    if (!p.parse(QStringList { QStringLiteral("quor station") } + args)) {
        err << Quor::tr("quor %1 : %2\n").arg(command, p.errorText());
        return ExitBadInput;
    }
    // Tested before the positional arguments, so help is given even when a stray word follows.
    // Where the help shows the executable's path, the reader sees the command instead.
    if (p.isSet(QStringLiteral("help"))) {
        out << p.helpText().replace(QCoreApplication::applicationFilePath(), QStringLiteral("quor station"));
        return ExitOk;
    }
    if (!p.positionalArguments().isEmpty()) {
        err << Quor::tr("quor %1 : argument inattendu « %2 ».\n").arg(command, p.positionalArguments().value(0));
        return ExitBadInput;
    }
    return reported(command, err, [&] {
        // The option may be left out; given, it accepts this one word.
        if (p.isSet(QStringLiteral("format")) && p.value(QStringLiteral("format")) != QLatin1String("texte"))
            throw BadInput { Quor::tr("--format : texte (le seul format de la station).") };
        StationView v;
        if (p.isSet(QStringLiteral("projet"))) {
            const Project pr = loadProjectFile(p.value(QStringLiteral("projet")));
            v.branchM = pr.window.branch.toDouble() / 100;
            v.lineM = pr.window.line.toDouble() / 100;
            v.antenna = pr.antenna;
            v.chain = pr.station;
            v.mine = pr.tuner;
        } else {
            // Each file's notice goes to err; what is printed is what the windows read.
            QString notice;
            v.antenna = loadAntennaSettings(QString::fromLatin1(AntennaSettingsFileName), notice);
            if (!QFile::exists(QString::fromLatin1(AntennaSettingsFileName)))
                notice.clear(); // no file yet: the defaults, not a fault
            // Loaded after the notice was cleared for a missing antenna file, so that clearing
            // cannot wipe what these two have to say.
            v.chain = loadStationSettings(QString::fromLatin1(StationSettingsFileName), notice);
            v.mine = loadTunerSettings(QString::fromLatin1(TunerSettingsFileName), notice);
            if (!notice.isEmpty())
                err << notice << '\n';
        }
        // The station goes to out and the notices to err, so the output can be sent to a file
        // without them. A line break closes the last group too.
        out << stationGroups(v).join(QLatin1Char('\n')) << '\n';
    });
}
