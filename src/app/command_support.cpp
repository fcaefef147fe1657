// SPDX-License-Identifier: GPL-3.0-or-later
#include "command_support.h"
#include "station/feeders.h"
#include "toolkit/language.h"

#include "bands/band_file.h"
#include "bands/delivered_bands.h"
#include "nec/engine.h"
#include "station/tuner_table.h"
#include "toolkit/errors.h"

#include <QCoreApplication>
#include <QFile>
#include <cmath>

namespace cli {

namespace {

    // Carries a subcommand from its arguments to an exit code. parse registers the shared options,
    // expands projects and deals with help and syntax errors; setupOf and coaxOf then read the
    // values, and reported runs the command's body and maps what it throws to a message and a
    // code. Bad values are thrown as BadInput where they are found, and worded for the user in
    // parse or reported. Bands are numbered from 1 to BandCount, so index 0 of the tables is not
    // used here.
    void addOptions(QCommandLineParser& p);
    BandRows bandTable(QTextStream& err);
    std::vector<BandEdges> edgeTable();

} // namespace

double number(const QCommandLineParser& p, const QString& name, double fallback)
{
    // Without the option the fallback is returned unchecked.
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
    // Being set is what counts: an option given with an empty value yields the empty text, not the
    // fallback.
    return p.isSet(name) ? p.value(name) : fallback;
}

namespace {

    void addOptions(QCommandLineParser& p)
    {
        // The defaults quoted in these helps are not read from here. setupOf types several of them
        // again, such as 2060 for branche and 0.8 for lim-bas, so a change has to be made in both
        // places.
        addCommandOptions(p,
            {
                { "branche", "CM",
                    QT_TRANSLATE_NOOP("Quor",
                        "longueur physique d'une branche, en cm (2060) ; pour quor impedances, "
                        "DEBUT:FIN:PAS balaie les longueurs") },
                { "coef-branche", "K", QT_TRANSLATE_NOOP("Quor", "coefficient de vélocité du fil (0.97)") },
                { "ligne", "CM", QT_TRANSLATE_NOOP("Quor", "longueur physique de la ligne, en cm (1800)") },
                { "coef-ligne", "K", QT_TRANSLATE_NOOP("Quor", "coefficient de vélocité de la ligne (0.92)") },
                { "hauteur", "M",
                    QT_TRANSLATE_NOOP("Quor", "hauteur du point d'alimentation au-dessus du sol, en m (10)") },
                { "hauteur-bouts", "H|H1,H2",
                    QT_TRANSLATE_NOOP(
                        "Quor", "hauteur des bouts (gauche,droit), en m (celle du point d'alimentation)") },
                { "angle-plan", "DEG",
                    QT_TRANSLATE_NOOP("Quor", "angle entre les branches vu de dessus, en degrés (180)") },
                { "retombee", "M",
                    QT_TRANSLATE_NOOP("Quor", "longueur pendant à la verticale au bout de chaque branche, en m (0)") },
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
                { "projet", "FICHIER",
                    QT_TRANSLATE_NOOP(
                        "Quor", "un projet .quor : ses réglages, remplacés par les options qui le suivent") },
            });
    }

    // The band table of the current folder, or the delivered one.
    BandRows bandTable(QTextStream& err)
    {
        // A project's own table comes first, and the band file of the folder is then not opened at
        // all.
        if (const std::optional<BandRows> fromProject = projectBands())
            return *fromProject;
        const QString path = QString::fromLatin1(BandFileName);
        BandRows rows {};
        const BandFileStatus status = loadBandFile(path, rows);
        if (status)
            return rows;
        // Just a missing file leads to the delivered bands. One that is there but cannot be loaded
        // is refused, because replacing it would compute other bands than the user wrote down.
        if (status.failure != BandFileStatus::Failure::Missing)
            throw BadInput { status.reason(path) };
        // Said on err, so a CSV on out keeps its header and rows undisturbed.
        err << Quor::tr("Pas de fichier des bandes %1 ici : les bandes livrées sont utilisées.\n").arg(path);
        return deliveredBands();
    }

    std::vector<BandEdges> edgeTable()
    {
        QFile f(QString::fromLatin1(BandEdgesFileName));
        // Without a file the delivered edges are taken with no notice, unlike the band table.
        if (!f.exists())
            return deliveredBandEdges();
        if (!f.open(QIODevice::ReadOnly))
            throw BadInput { Quor::tr("%1 : %2").arg(f.fileName(), f.errorString()) };
        try {
            return readBandEdges(f.readAll());
        } catch (const QuorError& e) {
            throw BadInput { e.text };
        }
    }

} // namespace

// Stops at the first value it refuses, so a command line with two mistakes reports one per run.
// The options of the antenna, line and tuning are read before the band files are opened.
ImpedanceSetup setupOf(const QCommandLineParser& p, QTextStream& err)
{
    ImpedanceSetup s;
    // These four stay as text in the setup; here number is applied to the two coefficients alone,
    // and its result is used for the zero test and then dropped.
    s.inputs = { text(p, QStringLiteral("branche"), QStringLiteral("2060")),
        text(p, QStringLiteral("ligne"), QStringLiteral("1800")),
        text(p, QStringLiteral("coef-branche"), QStringLiteral("0.97")),
        text(p, QStringLiteral("coef-ligne"), QStringLiteral("0.92")) };
    // The fallback of 1 lets an option that was not given pass, since its default text is already
    // in place. A coefficient that is not a number is refused by the same call.
    for (const char* name : { "coef-branche", "coef-ligne" })
        if (number(p, QString::fromLatin1(name), 1) == 0)
            throw BadInput {
                Quor::tr("--%1 : un coefficient de vélocité ne peut pas être nul.").arg(QLatin1String(name))
            };
    // A reference into s: each setting serves as its own fallback below, so an option that is not
    // given leaves the default of AntennaSettings.
    AntennaSettings& a = s.settings;
    a.heightM = number(p, QStringLiteral("hauteur"), a.heightM);
    a.diameterMm = number(p, QStringLiteral("diametre"), a.diameterMm);
    a.z0 = number(p, QStringLiteral("z0"), a.z0);
    a.lossDb100m = number(p, QStringLiteral("pertes"), a.lossDb100m);
    if (p.isSet(QStringLiteral("hauteur-bouts"))
        && !endHeightsOfText(p.value(QStringLiteral("hauteur-bouts")), a.endHeightM))
        throw BadInput { Quor::tr(
            "--hauteur-bouts : « %1 » : une hauteur H pour les deux bouts ou H1,H2 (gauche,droit), "
            "en m, entre 0 (exclu) et %2.")
                             .arg(p.value(QStringLiteral("hauteur-bouts")))
                             .arg(MaxHeightM) };
    a.planAngleDeg = number(p, QStringLiteral("angle-plan"), a.planAngleDeg);
    a.tailM = number(p, QStringLiteral("retombee"), a.tailM);
    // The order of the test matters: materialOfKey runs just when the option is given, otherwise
    // the default material stays and no error is raised. The ground below follows the same
    // pattern.
    if (p.isSet(QStringLiteral("materiau")) && !materialOfKey(p.value(QStringLiteral("materiau")), a.material))
        throw BadInput { Quor::tr("--materiau : choisissez cuivre, aluminium ou parfait.") };
    if (p.isSet(QStringLiteral("sol")) && !groundOfKey(p.value(QStringLiteral("sol")), a.ground))
        throw BadInput { Quor::tr("--sol : choisissez libre, parfait, pauvre, moyen, bon, mer ou EPSR,SIGMA.") };
    s.limits.Lim_Bas = number(p, QStringLiteral("lim-bas"), 0.8);
    s.limits.Lim_Moy = number(p, QStringLiteral("lim-moy"), 0.6);
    s.limits.Lim_Haut = number(p, QStringLiteral("lim-haut"), 1);

    const QString tuning = text(p, QStringLiteral("accord"), QStringLiteral("moyen"));
    // Exactly one of the three flags is set, in the order bas, moyen, parallele; any other word is
    // refused.
    if (tuning == QLatin1String("bas"))
        s.tuning = { true, false, false };
    else if (tuning == QLatin1String("moyen"))
        s.tuning = { false, true, false };
    else if (tuning == QLatin1String("parallele"))
        s.tuning = { false, false, true };
    else
        throw BadInput { Quor::tr("--accord : choisissez bas, moyen ou parallele.") };

    // Loaded before --bandes is read, because the names given there are looked up in this table.
    s.Val_Freq = bandTable(err);
    if (p.isSet(QStringLiteral("bandes"))) {
        // "80, 40," gives "80" and " 40": the empty part at the end is dropped and the space is
        // trimmed before the comparison.
        for (const QString& band : p.value(QStringLiteral("bandes")).split(QLatin1Char(','), Qt::SkipEmptyParts)) {
            bool found = false;
            // The search goes on after a match, so two rows with the same wavelength in metres are
            // both selected.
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
    // Read after the selection and before the check below, which needs the rows, the selection and
    // the edges together.
    s.edges = edgeTable();
    // Computed as asked, but said: a 20 m row at 7 MHz is rarely meant.
    const QString outside = referencesOutsideEdges(s.Val_Freq, s.selected, s.edges);
    if (!outside.isEmpty())
        err << Quor::tr("quor : attention — %1").arg(outside) << QLatin1Char('\n');
    return s;
}

namespace {

    // A refusal named by its fields, with the options that change them.
    QString withOptions(const FieldError& e)
    {
        QStringList options;
        // The key is taken by value because replace changes it in place: lim_bas becomes
        // --lim-bas.
        for (QString key : e.keys)
            options << QStringLiteral("--") + key.replace(QLatin1Char('_'), QLatin1Char('-'));
        // An error without keys keeps its bare text; one with two keys ends in both options,
        // separated by a comma, in brackets.
        return options.isEmpty() ? e.text : QStringLiteral("%1 (%2)").arg(e.text, options.join(QStringLiteral(", ")));
    }

} // namespace

void asBadInput(const std::function<void()>& check)
{
    try {
        // The two handlers differ in what they add: a FieldError gets its option names through
        // withOptions, a QuorError passes on its text alone.
        check();
    } catch (const FieldError& e) {
        throw BadInput { withOptions(e) };
    } catch (const QuorError& e) {
        throw BadInput { e.text };
    }
}

ImpedanceModel modelOf(const ImpedanceSetup& s)
{
    ImpedanceModel m;
    // The model comes out through the captured reference, as asBadInput returns nothing. When the
    // check throws, the half-made m is not returned.
    asBadInput([&] { m = impedanceModel(s); });
    return m;
}

SelectedBands selectedBands(const ImpedanceSetup& s)
{
    SelectedBands b;
    for (int k = 1; k <= BandCount; ++k)
        if (s.selected[k]) {
            // The table holds kHz, so 7050 becomes 7.05 MHz. Both vectors grow together, and one
            // index names the same band in each.
            b.mhz.push_back(s.Val_Freq[k][BandFrequency] / 1000.0);
            b.metres.push_back(s.Val_Freq[k][BandMetres]);
        }
    return b;
}

// A command adds its own options before calling this, so that a project can set them too: the
// register of names is dropped as soon as projects are expanded. An empty result means the command
// may go on; a value is the exit code to return at once.
std::optional<int> parse(QCommandLineParser& p, const QString& command, const QString& description,
    const QStringList& args, QTextStream& out, QTextStream& err, int positional)
{
    p.setApplicationDescription(description);
    p.addHelpOption();
    addOptions(p);
    QStringList expanded;
    try {
        // Needs the names registered by addOptions, and must come before the parser sees the list,
        // as it replaces --projet by ordinary options.
        expanded = expandProjects(args, p);
    } catch (const BadInput& e) {
        // This path returns early, so the register is cleared here as well as below; otherwise it
        // would keep the address of a parser that is gone.
        forgetOptions(p);
        err << Quor::tr("quor %1 : %2\n").arg(command, e.text);
        return ExitBadInput;
    }
    forgetOptions(p);
    // Qt skips the first element as the program name. Without the one put in front, the first real
    // argument would be lost.
    if (!p.parse(QStringList { QStringLiteral("quor ") + command } + expanded)) {
        err << Quor::tr("quor %1 : %2\n").arg(command, p.errorText());
        return ExitBadInput;
    }
    // Looked at after the parse has succeeded, so an unknown option next to --help gives an error
    // and not the help.
    if (p.isSet(QStringLiteral("help"))) {
        // The usage line names the subcommand, not the executable's path.
        QString help = p.helpText();
        const qsizetype eol = help.indexOf(QLatin1Char('\n'));
        QString usage = help.left(eol);
        // The usage line may hold the name as typed or the full path, so both are tried. An empty
        // name is passed over because every text contains it. The loop stops at the first match,
        // which keeps the replaced text from being searched again.
        for (const QString& program :
            { QCoreApplication::arguments().value(0), QCoreApplication::applicationFilePath() })
            if (!program.isEmpty() && usage.contains(program)) {
                usage.replace(program, QStringLiteral("quor ") + command);
                break;
            }
        help.replace(0, eol, usage);
        out << help;
        return ExitOk;
    }
    // With positional at 1, one file name is accepted and the message quotes the second, which is
    // value(1).
    if (p.positionalArguments().size() > positional) {
        err << Quor::tr("quor %1 : argument inattendu « %2 ».\n")
                   .arg(command, p.positionalArguments().value(positional));
        return ExitBadInput;
    }
    return std::nullopt;
}

int reportImpossible(const std::vector<FeedPoint>& points, QTextStream& err)
{
    int impossible = 0, approximate = 0;
    for (const FeedPoint& p : points) {
        // Each impossible point gets a line with its reason, while those over the approximate
        // ground are just counted and summed up in one line at the end.
        if (!p.possible()) {
            err << impossibleResultText(p) << '\n';
            ++impossible;
        }
        // The comparison adds 1 or 0.
        approximate += p.status == ResultStatus::ApproximateGround;
    }
    if (approximate > 0)
        err << approximateGroundCount(approximate) << '\n';
    // Returned and not thrown, so the caller can finish its output before deciding on the exit
    // code.
    return impossible;
}

// Bad values end in ExitBadInput, engine failures and incomplete results in ExitEngineFailed, so a
// script can tell them apart. An exception of a type not listed here goes on to the caller.
int reported(const QString& command, QTextStream& err, const std::function<void()>& body)
{
    try {
        body();
        return ExitOk;
    } catch (const BadInput& e) {
        err << Quor::tr("quor %1 : %2\n").arg(command, e.text);
        return ExitBadInput;
    } catch (const Incomplete&) {
        // Nothing is printed: Incomplete carries no text, and the command reports the reasons
        // itself before throwing it.
        return ExitEngineFailed;
    } catch (const EngineError& e) {
        err << Quor::tr("quor %1 : %2\n").arg(command, e.text);
        return ExitEngineFailed;
    } catch (const FieldError& e) {
        // FieldError has a handler of its own so that the message names the options to change.
        err << Quor::tr("quor %1 : %2\n").arg(command, withOptions(e));
        return ExitBadInput;
    } catch (const QuorError& e) {
        err << Quor::tr("quor %1 : %2\n").arg(command, e.text);
        return ExitBadInput;
    }
}

void addCoaxOptions(QCommandLineParser& p, const char* lengthHelp)
{
    // Kept in a variable because the option table below holds a bare pointer into it.
    // addCommandOptions copies the text, so it has to last just until that call returns.
    const QByteArray keys = coaxKeys().join(QLatin1Char('|')).toUtf8();
    // lengthHelp is translated by addCommandOptions like the other helps, so it should be passed
    // as the marked source text and not already translated.
    addCommandOptions(p,
        {
            { "coax", keys.constData(),
                QT_TRANSLATE_NOOP("Quor", "coaxial : un type connu, ou 50 ou 75 Ω à régler (rg213)") },
            { "longueur-coax", "M", lengthHelp },
            { "coef-coax", "K", QT_TRANSLATE_NOOP("Quor", "coefficient de vélocité du coaxial (celui du type)") },
            { "pertes-coax", "DB",
                QT_TRANSLATE_NOOP("Quor", "pertes du coaxial adapté, dB/100 m à 10 MHz (celles du type)") },
        });
}

Line coaxOf(const QCommandLineParser& p)
{
    const QString key = text(p, QStringLiteral("coax"), QStringLiteral("rg213"));
    Line coax;
    // Comes first because it fills in the type's own figures, which then serve as fallbacks:
    // --pertes-coax alone changes the loss and keeps the velocity factor of the type.
    if (!coaxOfKey(key, coax))
        throw BadInput {
            Quor::tr("--coax : « %1 » n'est pas connu ; choisissez %2.").arg(key, coaxKeys().join(QStringLiteral(", ")))
        };
    coax.vf = number(p, QStringLiteral("coef-coax"), coax.vf);
    coax.lossDb100m = number(p, QStringLiteral("pertes-coax"), coax.lossDb100m);
    // The length has no figure from the type to fall back on, so a coax without --longueur-coax
    // gets 0.
    coax.lengthM = number(p, QStringLiteral("longueur-coax"), 0);
    return coax;
}

} // namespace cli
