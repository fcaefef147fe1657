// SPDX-License-Identifier: GPL-3.0-or-later
#include "command_line.h"
#include "toolkit/language.h"

#include "bands/band_file.h"
#include "bands/delivered_bands.h"
#include "core/str_to_real.h"
#include "core/version.h"
#include "finder/finder_text.h"
#include "finder/line_finder.h"
#include "impedance/impedance_table.h"
#include "nec/engine.h"
#include "radiation/pattern_table.h"
#include "toolkit/checked.h"

#include <QCommandLineParser>
#include <QFile>
#include <cmath>
#include <functional>
#include <optional>

namespace {

const QString Impedances = QStringLiteral("impedances");
const QString Lines = QStringLiteral("lignes");
const QString Patterns = QStringLiteral("diagrammes");

// A bad option value: its name and why.
// Thrown once the output is written when some requested value could not be computed.
struct Incomplete { };

struct BadInput {
    QString text;
};

double number(const QCommandLineParser& p, const QString& name, double fallback)
{
    if (!p.isSet(name))
        return fallback;
    bool ok = false;
    const double v = p.value(name).toDouble(&ok);
    if (!ok || !std::isfinite(v))
        throw BadInput { Quor::tr("--%1 : « %2 » n'est pas un nombre (point décimal).").arg(name, p.value(name)) };
    return v;
}

QString text(const QCommandLineParser& p, const QString& name, const QString& fallback)
{
    return p.isSet(name) ? p.value(name) : fallback;
}

void addOptions(QCommandLineParser& p)
{
    addCommandOptions(p,
        {
            { "branche", "CM", QT_TRANSLATE_NOOP("Quor", "longueur physique d'une branche, en cm (2060)") },
            { "coef-branche", "K", QT_TRANSLATE_NOOP("Quor", "coefficient de vélocité du fil (0.97)") },
            { "ligne", "CM", QT_TRANSLATE_NOOP("Quor", "longueur physique de la ligne, en cm (1800)") },
            { "coef-ligne", "K", QT_TRANSLATE_NOOP("Quor", "coefficient de vélocité de la ligne (0.92)") },
            { "hauteur", "M", QT_TRANSLATE_NOOP("Quor", "hauteur du fil au-dessus du sol, en m (10)") },
            { "diametre", "MM", QT_TRANSLATE_NOOP("Quor", "diamètre du fil, en mm (2)") },
            { "materiau", "cuivre|aluminium|parfait", QT_TRANSLATE_NOOP("Quor", "matériau du fil (cuivre)") },
            { "sol", "libre|parfait|pauvre|moyen|bon|mer|EPSR,SIGMA", QT_TRANSLATE_NOOP("Quor", "sol (moyen)") },
            { "z0", "OHM", QT_TRANSLATE_NOOP("Quor", "impédance caractéristique de la ligne (450)") },
            { "pertes", "DB", QT_TRANSLATE_NOOP("Quor", "pertes de la ligne adaptée, dB/100 m à 10 MHz (0.55)") },
            { "bandes", "80,40,...",
                QT_TRANSLATE_NOOP("Quor", "bandes à calculer (toutes celles du fichier des bandes)") },
            { "accord", "bas|moyen|parallele", QT_TRANSLATE_NOOP("Quor", "accord choisi (moyen)") },
            { "lim-bas", "L", QT_TRANSLATE_NOOP("Quor", "limite basse impédance (0.8)") },
            { "lim-moy", "L", QT_TRANSLATE_NOOP("Quor", "limite moyenne impédance (0.6)") },
            { "lim-haut", "L", QT_TRANSLATE_NOOP("Quor", "limite accord parallèle (1)") },
            { "format", "csv|texte", QT_TRANSLATE_NOOP("Quor", "format de sortie (csv)") },
        });
}

// The band table of the current folder, or the delivered one.
BandRows bandTable(QTextStream& err)
{
    const QString path = QString::fromLatin1(BandFileName);
    BandRows rows {};
    const BandFileStatus status = loadBandFile(path, rows);
    if (status)
        return rows;
    if (status.failure != BandFileStatus::Failure::Missing)
        throw BadInput { status.reason(path) };
    err << Quor::tr("Pas de fichier des bandes %1 ici : les bandes livrées sont utilisées.\n").arg(path);
    return deliveredBands();
}

std::vector<BandEdges> edgeTable()
{
    QFile f(QString::fromLatin1(BandEdgesFileName));
    if (!f.exists())
        return deliveredBandEdges();
    if (!f.open(QIODevice::ReadOnly))
        throw BadInput { QStringLiteral("%1 : %2").arg(f.fileName(), f.errorString()) };
    try {
        return readBandEdges(f.readAll());
    } catch (const QuorError& e) {
        throw BadInput { e.text };
    }
}

ImpedanceSetup setupOf(const QCommandLineParser& p, QTextStream& err)
{
    ImpedanceSetup s;
    s.inputs = { text(p, QStringLiteral("branche"), QStringLiteral("2060")),
        text(p, QStringLiteral("ligne"), QStringLiteral("1800")),
        text(p, QStringLiteral("coef-branche"), QStringLiteral("0.97")),
        text(p, QStringLiteral("coef-ligne"), QStringLiteral("0.92")) };
    for (const char* name : { "coef-branche", "coef-ligne" })
        if (number(p, QString::fromLatin1(name), 1) == 0)
            throw BadInput {
                Quor::tr("--%1 : un coefficient de vélocité ne peut pas être nul.").arg(QLatin1String(name))
            };
    AntennaSettings& a = s.settings;
    a.heightM = number(p, QStringLiteral("hauteur"), a.heightM);
    a.diameterMm = number(p, QStringLiteral("diametre"), a.diameterMm);
    a.z0 = number(p, QStringLiteral("z0"), a.z0);
    a.lossDb100m = number(p, QStringLiteral("pertes"), a.lossDb100m);
    if (p.isSet(QStringLiteral("materiau")) && !materialOfKey(p.value(QStringLiteral("materiau")), a.material))
        throw BadInput { Quor::tr("--materiau : choisissez cuivre, aluminium ou parfait.") };
    if (p.isSet(QStringLiteral("sol")) && !groundOfKey(p.value(QStringLiteral("sol")), a.ground))
        throw BadInput { Quor::tr("--sol : choisissez libre, parfait, pauvre, moyen, bon, mer ou EPSR,SIGMA.") };
    s.limits.Lim_Bas = number(p, QStringLiteral("lim-bas"), 0.8);
    s.limits.Lim_Moy = number(p, QStringLiteral("lim-moy"), 0.6);
    s.limits.Lim_Haut = number(p, QStringLiteral("lim-haut"), 1);

    const QString tuning = text(p, QStringLiteral("accord"), QStringLiteral("moyen"));
    if (tuning == QLatin1String("bas"))
        s.tuning = { true, false, false };
    else if (tuning == QLatin1String("moyen"))
        s.tuning = { false, true, false };
    else if (tuning == QLatin1String("parallele"))
        s.tuning = { false, false, true };
    else
        throw BadInput { Quor::tr("--accord : choisissez bas, moyen ou parallele.") };

    s.Val_Freq = bandTable(err);
    if (p.isSet(QStringLiteral("bandes"))) {
        for (const QString& band : p.value(QStringLiteral("bandes")).split(QLatin1Char(','), Qt::SkipEmptyParts)) {
            bool found = false;
            for (int k = 1; k <= BandCount; ++k) {
                if (band.trimmed() == QString::number(s.Val_Freq[k][BandMetres])) {
                    s.selected[k] = true;
                    found = true;
                }
            }
            if (!found)
                throw BadInput { Quor::tr("--bandes : la bande %1 m n'est pas dans le fichier des bandes.").arg(band) };
        }
    } else {
        for (int k = 1; k <= BandCount; ++k)
            s.selected[k] = true;
    }
    s.edges = edgeTable();
    return s;
}

// Parses the options shared by the subcommands and those of one; on --help,
// bad options or stray arguments, says so and gives the exit code to return.
std::optional<int> parse(QCommandLineParser& p, const QString& command, const QString& description,
    const QStringList& args, QTextStream& out, QTextStream& err)
{
    p.setApplicationDescription(description);
    p.addHelpOption();
    addOptions(p);
    if (!p.parse(QStringList { QStringLiteral("quor ") + command } + args)) {
        err << QStringLiteral("quor %1 : %2\n").arg(command, p.errorText());
        return ExitBadInput;
    }
    if (p.isSet(QStringLiteral("help"))) {
        out << p.helpText();
        return ExitOk;
    }
    if (!p.positionalArguments().isEmpty()) {
        err << Quor::tr("quor %1 : argument inattendu « %2 ».\n").arg(command, p.positionalArguments().first());
        return ExitBadInput;
    }
    return std::nullopt;
}

// Says on err which results were impossible and which were computed over the
// approximate ground; returns how many were impossible.
int reportImpossible(const std::vector<FeedPoint>& points, QTextStream& err)
{
    int impossible = 0, approximate = 0;
    for (const FeedPoint& p : points) {
        if (!p.possible()) {
            err << impossibleResultText(p.freqMHz, p.z.real()) << '\n';
            ++impossible;
        }
        approximate += p.status == ResultStatus::ApproximateGround;
    }
    if (approximate > 0)
        err << approximateGroundCount(approximate) << '\n';
    return impossible;
}

// Runs body, turning its errors into a message and an exit code.
int reported(const QString& command, QTextStream& err, const std::function<void()>& body)
{
    try {
        body();
        return ExitOk;
    } catch (const BadInput& e) {
        err << QStringLiteral("quor %1 : %2\n").arg(command, e.text);
        return ExitBadInput;
    } catch (const Incomplete&) {
        return ExitEngineFailed;
    } catch (const EngineError& e) {
        err << QStringLiteral("quor %1 : %2\n").arg(command, e.text);
        return ExitEngineFailed;
    } catch (const QuorError& e) {
        err << QStringLiteral("quor %1 : %2\n").arg(command, e.text);
        return ExitBadInput;
    }
}

int impedances(const QStringList& args, QTextStream& out, QTextStream& err)
{
    QCommandLineParser p;
    if (auto done = parse(
            p, Impedances, Quor::tr("Impédances vues par la boîte d'accord, calculées avec NEC-2."), args, out, err))
        return *done;
    return reported(Impedances, err, [&] {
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

int lines(const QStringList& args, QTextStream& out, QTextStream& err)
{
    QCommandLineParser p;
    p.addOption({ QStringLiteral("de"), Quor::tr("début de la plage de longueurs de ligne, en cm (500)"),
        QStringLiteral("CM") });
    p.addOption({ QStringLiteral("a"), Quor::tr("fin de la plage, en cm (3000)"), QStringLiteral("CM") });
    p.addOption({ QStringLiteral("modele"), Quor::tr("modèle : tracé idéal ou antenne réelle (ideal)"),
        QStringLiteral("ideal|nec") });
    p.addOption({ QStringLiteral("toute-la-bande"),
        Quor::tr("vérifie chaque bande sur toute sa largeur, pas seulement à sa référence") });
    if (auto done
        = parse(p, Lines, Quor::tr("Longueurs de ligne qui conviennent aux bandes choisies."), args, out, err))
        return *done;
    return reported(Lines, err, [&] {
        const ImpedanceSetup setup = setupOf(p, err);
        FinderInput in;
        const RunInputs typed = setup.inputs.withDefaults();
        in.branch = typed.branch;
        in.K_Dip = StrToReal(typed.branchFactor);
        in.K_Ech = StrToReal(typed.lineFactor);
        in.Val_Freq = setup.Val_Freq;
        in.Tab_Freq = setup.selected;
        in.tuning = setup.tuning;
        in.limits = setup.limits;
        in.edges = setup.edges;
        in.z0 = setup.settings.z0;
        in.lossDb100m = setup.settings.lossDb100m;
        in.wholeBand = p.isSet(QStringLiteral("toute-la-bande"));
        for (const auto& [name, field] :
            { std::pair { QStringLiteral("de"), &in.from }, std::pair { QStringLiteral("a"), &in.to } }) {
            if (p.isSet(name) && !tryStrToInt(p.value(name), *field))
                throw BadInput {
                    Quor::tr("--%1 : « %2 » n'est pas un nombre entier de centimètres.").arg(name, p.value(name))
                };
        }
        const QString model = text(p, QStringLiteral("modele"), QStringLiteral("ideal"));
        if (model == QLatin1String("nec"))
            in.model = FinderModel::Nec;
        else if (model != QLatin1String("ideal"))
            throw BadInput { Quor::tr("--modele : choisissez ideal ou nec.") };
        if (in.model == FinderModel::Nec) {
            // The antenna is checked before NEC-2 is asked anything.
            ImpedanceSetup check = setup;
            check.inputs.line = QStringLiteral("0");
            ImpedanceModel m;
            try {
                m = impedanceModel(check);
            } catch (const QuorError& e) {
                throw BadInput { e.text };
            }
            std::vector<double> mhz;
            for (double f : necFrequenciesKHz(in))
                mhz.push_back(f / 1000);
            const auto z = feedImpedances(m.antenna, mhz);
            if (reportImpossible(z, err) > 0) {
                err << Quor::tr("Aucune longueur n'est proposée sur un résultat impossible.") << '\n';
                throw Incomplete {};
            }
            for (size_t i = 0; i < mhz.size(); ++i)
                in.feeds.emplace_back(mhz[i] * 1000, z[i].z);
        }
        const FinderResult r = findLineLengths(in);
        for (const QString& note : r.notes)
            err << note << '\n';
        if (r.everyLengthPasses)
            err << Quor::tr("En accord parallèle avec une limite de 1 ou plus, toutes les longueurs conviennent.\n");
        else if (r.intervals.empty() && !r.compromises.empty())
            err << Quor::tr("Aucune longueur ne convient à toutes les bandes : les meilleurs compromis suivent.\n");
        else if (r.intervals.empty())
            err << Quor::tr("Aucune longueur ne convient entre %1 et %2 cm.").arg(in.from).arg(in.to) << '\n';
        out << finderCsv(r, in.Val_Freq, in.model);
    });
}

int patterns(const QStringList& args, QTextStream& out, QTextStream& err)
{
    QCommandLineParser p;
    p.addOption(
        { QStringLiteral("pas"), Quor::tr("pas de la grille, en degrés, diviseur de 90 (2)"), QStringLiteral("DEG") });
    p.addOption({ QStringLiteral("resume"), Quor::tr("une ligne par bande : gain maximal et sa direction") });
    if (auto done = parse(p, Patterns, Quor::tr("Diagrammes de rayonnement calculés avec NEC-2."), args, out, err))
        return *done;
    return reported(Patterns, err, [&] {
        const double step = number(p, QStringLiteral("pas"), 2);
        if (!(step >= 0.5 && step <= 30) || std::fmod(90.0, step) != 0)
            throw BadInput { Quor::tr("--pas : le pas doit diviser 90 et être compris entre 0.5 et 30 degrés.") };
        const ImpedanceSetup setup = setupOf(p, err);
        ImpedanceModel m;
        try {
            m = impedanceModel(setup);
        } catch (const QuorError& e) {
            throw BadInput { e.text };
        }
        std::vector<double> mhz;
        std::vector<qint32> metres;
        for (int k = 1; k <= BandCount; ++k) {
            if (setup.selected[k]) {
                mhz.push_back(setup.Val_Freq[k][BandFrequency] / 1000.0);
                metres.push_back(setup.Val_Freq[k][BandMetres]);
            }
        }
        const std::vector<PatternGrid> grids = radiationPatterns(m.antenna, mhz, step);
        std::vector<BandPattern> bands;
        std::vector<FeedPoint> feeds;
        for (size_t i = 0; i < grids.size(); ++i) {
            bands.push_back({ metres[i], grids[i] });
            feeds.push_back({ grids[i].freqMHz, { grids[i].feedR, 0 }, NAN, grids[i].status });
        }
        out << (p.isSet(QStringLiteral("resume")) ? patternSummaryCsv(bands) : patternCsv(bands));
        if (reportImpossible(feeds, err) > 0)
            throw Incomplete {};
    });
}

QString usage()
{
    return Quor::tr("Utilisation : quor [--help | --version]\n"
                    "              quor impedances [options]   (quor impedances --help)\n"
                    "              quor lignes [options]       (quor lignes --help)\n"
                    "              quor diagrammes [options]   (quor diagrammes --help)\n"
                    "              quor trace --png FICHIER [options]   (quor trace --help)\n"
                    "Sans argument, quor ouvre sa fenêtre dans le dossier courant.\n"
                    "--langue fr|en choisit la langue (sinon celle du système).\n");
}

} // namespace

void addCommandOptions(QCommandLineParser& p, std::initializer_list<CommandOption> options)
{
    for (const CommandOption& o : options)
        p.addOption({ QString::fromLatin1(o.name), Quor::tr(o.help), QString::fromUtf8(o.value) });
}

bool isCommandLine(const QStringList& args) { return !args.isEmpty(); }

int runCommandLine(const QStringList& args, QTextStream& out, QTextStream& err)
{
    const QString first = args.value(0);
    if (first == QLatin1String("--version") || first == QLatin1String("-v")) {
        out << QStringLiteral("quor %1\n").arg(QLatin1String(QuorVersion));
        return ExitOk;
    }
    if (first == QLatin1String("--help") || first == QLatin1String("-h")) {
        out << usage();
        return ExitOk;
    }
    if (first == Impedances)
        return impedances(args.mid(1), out, err);
    if (first == Lines)
        return lines(args.mid(1), out, err);
    if (first == Patterns)
        return patterns(args.mid(1), out, err);
    err << Quor::tr("quor : commande inconnue « %1 ».\n").arg(first) << usage();
    return ExitBadInput;
}
