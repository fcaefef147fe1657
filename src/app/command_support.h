// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What the subcommands share: the antenna, line and band options, their
// reading into a setup, the parse, and the turning of errors into messages
// and exit codes. Each subcommand lives in a file of its own.

#include "app/command_line.h"
#include "impedance/impedance_table.h"
#include "nec/nec_report.h"
#include "station/tuner_table.h"

#include <QCommandLineParser>
#include <QString>
#include <QTextStream>
#include <functional>
#include <optional>
#include <vector>

namespace cli {

// A bad option value: its name and why.
struct BadInput {
    QString text;
};
// Thrown once the output is written when some requested value could not be computed.
struct Incomplete { };

// An option's number (C locale), or fallback when it is not given.
double number(const QCommandLineParser& p, const QString& name, double fallback);
QString text(const QCommandLineParser& p, const QString& name, const QString& fallback);

// The antenna, line and band options of quor impedances, read into a setup
// (band file and band edges of the current folder, or the delivered ones).
ImpedanceSetup setupOf(const QCommandLineParser& p, QTextStream& err);

// Runs check; a QuorError it throws (a value out of range) becomes a BadInput.
void asBadInput(const std::function<void()>& check);
// The antenna and line of a setup, its errors as a BadInput.
ImpedanceModel modelOf(const ImpedanceSetup& s);
// The reference frequencies (MHz) and bands (m) of the bands a setup selects, in order.
struct SelectedBands {
    std::vector<double> mhz;
    std::vector<qint32> metres;
};
SelectedBands selectedBands(const ImpedanceSetup& s);

// Parses the options shared by the subcommands and those of one; on --help,
// bad options or more than positional arguments, says so and gives the exit
// code to return.
std::optional<int> parse(QCommandLineParser& p, const QString& command, const QString& description,
    const QStringList& args, QTextStream& out, QTextStream& err, int positional = 0);

// The tuner's options of quor accord and quor lignes --modele boite, and
// their reading (the preset, edited by the options given).
void addTunerOptions(QCommandLineParser& p);
TunerSetup tunerSetupOf(const QCommandLineParser& p);

// --coax, --longueur-coax, --coef-coax and --pertes-coax, as coaxOf reads
// them; lengthHelp says what a length of 0 means to the command.
void addCoaxOptions(QCommandLineParser& p, const char* lengthHelp);
// The coax of --coax (a preset, or 50 / 75 ohms), edited by --coef-coax,
// --pertes-coax and --longueur-coax (0 when not given).
Line coaxOf(const QCommandLineParser& p);

// The line's route, the earth and the tuner's output (--descente, --pente,
// --hauteur-boite, --azimut, --diametre-ligne, --terre, --fil-terre,
// --r-terre, --sortie: the keys of nec/route_settings.h), and their reading
// over s: a value out of its range is a BadInput naming the option.
void addRouteOptions(QCommandLineParser& p);
CommonModeSettings routeOf(const QCommandLineParser& p, CommonModeSettings s);

// The station's options, the same in every subcommand that computes the
// station: the tuner's (--boite aucune too), --position-boite,
// --pertes-balun, --type-ligne, the coax's and the route's.
void addStationOptions(QCommandLineParser& p);
// setupOf, with the station of those options in its chain, tuner and route
// (as "Ma station" would write them). A BadInput names the option.
ImpedanceSetup stationSetupOf(const QCommandLineParser& p, QTextStream& err);
// The station's chain on the model's line, by the windows' rule, with the
// coax's own figures when they are typed. A BadInput names the option.
StationChain stationOf(const QCommandLineParser& p, const ImpedanceSetup& s, const ImpedanceModel& m);

// Says on err which results were impossible and which were computed over the
// approximate ground; returns how many were impossible.
int reportImpossible(const std::vector<FeedPoint>& points, QTextStream& err);

// The arguments with each "--projet FICHIER" replaced by the options the
// project stands for (those p knows; the options after it replace them);
// the project's band table is then the one setupOf reads. Throws a BadInput
// naming the file and its line when the project cannot be read.
QStringList expandProjects(const QStringList& args, const QCommandLineParser& p);
std::optional<BandRows> projectBands();

// Runs body, turning its errors into a message and an exit code.
int reported(const QString& command, QTextStream& err, const std::function<void()>& body);

} // namespace cli

// The subcommands.
int impedancesCommand(const QStringList& args, QTextStream& out, QTextStream& err);
int linesCommand(const QStringList& args, QTextStream& out, QTextStream& err);
int patternsCommand(const QStringList& args, QTextStream& out, QTextStream& err);
int pathsCommand(const QStringList& args, QTextStream& out, QTextStream& err);
int tunerCommand(const QStringList& args, QTextStream& out, QTextStream& err);
int measureCommand(const QStringList& args, QTextStream& out, QTextStream& err);
int noTunerCommand(const QStringList& args, QTextStream& out, QTextStream& err);
int necDeckCommand(const QStringList& args, QTextStream& out, QTextStream& err);
int sweepCommand(const QStringList& args, QTextStream& out, QTextStream& err);
int vnaCommand(const QStringList& args, QTextStream& out, QTextStream& err);
int budgetCommand(const QStringList& args, QTextStream& out, QTextStream& err);
int commonModeCommand(const QStringList& args, QTextStream& out, QTextStream& err);
int projectCommand(const QStringList& args, QTextStream& out, QTextStream& err);
int stationCommand(const QStringList& args, QTextStream& out, QTextStream& err);
