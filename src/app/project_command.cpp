// SPDX-License-Identifier: GPL-3.0-or-later
// quor projet --enregistrer FICHIER: a project file from the options, and
// --projet FICHIER on every subcommand: the project's settings as options,
// those given after it replacing them, those before it replaced by them.
#include "command_support.h"
#include "toolkit/language.h"

#include "bands/delivered_bands.h"
#include "notuner/feed_chain.h"
#include "project/project_file.h"
#include "station/feeders.h"

#include <QFile>
#include <optional>

using namespace cli;

namespace {

const QString Command = QStringLiteral("projet");

std::optional<Project>& lastProject()
{
    static std::optional<Project> project;
    return project;
}

// A number as the settings files write it.
QString numberKey(double v) { return QString::number(v, 'g', 10); }

// "key=value" lines of a settings file.
std::vector<std::pair<QString, QString>> pairsOf(const QByteArray& text)
{
    std::vector<std::pair<QString, QString>> out;
    for (const QString& line : QString::fromUtf8(text).split(QLatin1Char('\n'), Qt::SkipEmptyParts)) {
        const qsizetype eq = line.indexOf(QLatin1Char('='));
        if (eq > 0)
            out.emplace_back(line.left(eq).trimmed(), line.mid(eq + 1).trimmed());
    }
    return out;
}

QString optionName(const QString& key) { return QString(key).replace(QLatin1Char('_'), QLatin1Char('-')); }

// The options a project stands for, among those the command knows: each
// given once, a later value replacing an earlier one. covered holds every
// option the project speaks for, given or left at the command's default.
struct ProjectOptions {
    const QCommandLineParser& p;
    std::vector<std::pair<QString, std::optional<QString>>> given; // nullopt: a flag
    QStringList covered;

    void cover(const QString& name)
    {
        if (knowsOption(p, name) && !covered.contains(name))
            covered << name;
    }
    void drop(const QString& name)
    {
        std::erase_if(given, [&](const auto& o) { return o.first == name; });
    }
    void put(const QString& name, const std::optional<QString>& value)
    {
        cover(name);
        drop(name);
        if (knowsOption(p, name))
            given.emplace_back(name, value);
    }
    void set(const QString& name, const QString& value) { put(name, value); }
    void flag(const QString& name, bool on)
    {
        cover(name);
        if (on)
            put(name, std::nullopt);
        else
            drop(name);
    }
    QStringList arguments() const
    {
        QStringList out;
        for (const auto& [name, value] : given) {
            out << QStringLiteral("--") + name;
            if (value)
                out << *value;
        }
        return out;
    }
};

ProjectOptions optionsOf(const Project& pr, const QCommandLineParser& p, bool optimiser)
{
    ProjectOptions o { p, {}, {} };
    const ProjectWindow& w = pr.window;
    o.set(QStringLiteral("branche"), w.branch);
    o.set(QStringLiteral("ligne"), w.line);
    o.set(QStringLiteral("coef-branche"), w.branchFactor);
    o.set(QStringLiteral("coef-ligne"), w.lineFactor);
    o.set(QStringLiteral("accord"), w.tuning);
    QStringList bands;
    for (int k = 1; k <= BandCount; ++k)
        if (w.selected[size_t(k)])
            bands << QString::number(pr.bands[k][BandMetres]);
    o.set(QStringLiteral("bandes"), bands.join(QLatin1Char(',')));
    // The antenna's and the tuner's keys are their options' names; of the
    // tuner, its preset and what differs from it (an option that does not
    // apply to the preset is refused).
    for (const auto& [key, value] : pairsOf(formatAntennaSettings(pr.antenna, AntennaKeys::All)))
        o.set(optionName(key), value);
    TunerSettings preset;
    presetSettings(pr.tuner.preset, preset);
    const auto presetPairs = pairsOf(formatTunerSettings(preset));
    QStringList tunerDiffers;
    for (const auto& pair : pairsOf(formatTunerSettings(pr.tuner))) {
        o.cover(optionName(pair.first));
        if (pair.first == QLatin1String("boite")
            || std::find(presetPairs.begin(), presetPairs.end(), pair) == presetPairs.end()) {
            o.set(optionName(pair.first), pair.second);
            tunerDiffers << optionName(pair.first);
        }
    }
    // The chain without a tuner.
    const NoTunerSettings& n = pr.noTuner;
    // The section is the station's line: the file's own keys are not read.
    o.cover(QStringLiteral("z0-section"));
    o.cover(QStringLiteral("pertes-section"));
    o.set(QStringLiteral("coax"), n.coaxKey == QLatin1String("perso") ? numberKey(n.coax.z0) : n.coaxKey);
    o.set(QStringLiteral("coef-coax"), numberKey(n.coax.vf));
    o.set(QStringLiteral("pertes-coax"), numberKey(n.coax.lossDb100m));
    o.set(QStringLiteral("longueur-coax"), numberKey(n.coax.lengthM));
    o.set(QStringLiteral("ros-cible"), numberKey(n.targetSwr));
    o.flag(QStringLiteral("sans-self"), !n.choke);
    o.flag(QStringLiteral("toute-la-bande"), n.wholeBand);
    if (optimiser) {
        o.set(QStringLiteral("branche-de"), QString::number(n.branchFromCm));
        o.set(QStringLiteral("branche-a"), QString::number(n.branchToCm));
        o.set(QStringLiteral("section-de"), QString::number(n.sectionFromCm));
        o.set(QStringLiteral("section-a"), QString::number(n.sectionToCm));
        o.set(QStringLiteral("z0-sections"), z0ListText(n.sectionZ0s));
    }
    // The station, where the command draws one: its
    // balun, coax and power replace the tuner's and the chain's.
    if (knowsOption(p, QStringLiteral("position-boite"))) {
        const ChainChoice& a = pr.station;
        o.cover(QStringLiteral("position-boite"));
        o.cover(QStringLiteral("type-ligne"));
        if (a.place == QLatin1String("aucune") || a.tuner != QLatin1String("mienne")) {
            for (const QString& name : tunerDiffers)
                o.drop(name);
            o.set(QStringLiteral("boite"), a.place == QLatin1String("aucune") ? a.place : a.tuner);
        }
        if (a.place != QLatin1String("aucune"))
            o.set(QStringLiteral("position-boite"), a.place);
        o.set(QStringLiteral("balun"), QString::number(a.balun));
        o.set(QStringLiteral("pertes-balun"), a.balunLossDb);
        Line coax;
        coaxOfKey(a.coax, coax);
        o.set(QStringLiteral("coax"), a.coax);
        o.set(QStringLiteral("coef-coax"), numberKey(coax.vf));
        o.set(QStringLiteral("pertes-coax"), numberKey(coax.lossDb100m));
        o.set(QStringLiteral("longueur-coax"), a.coaxM);
        if (a.ladder != QLatin1String("reglages"))
            o.set(QStringLiteral("type-ligne"), a.ladder);
        o.set(QStringLiteral("puissance"), a.powerW);
    }
    // The station's place and the doublet's bearing, where the command draws paths.
    if (!pr.station.location.isEmpty())
        o.set(QStringLiteral("de"), pr.station.location);
    o.set(QStringLiteral("orientation"), pr.station.orientationDeg);
    // The common-mode window's choke, target and power (which replaces the
    // transmitter's there, as in the window).
    if (knowsOption(p, QStringLiteral("self"))) {
        const CommonModeWindowSettings& m = pr.commonMode;
        o.cover(QStringLiteral("self"));
        o.cover(QStringLiteral("self-fichier"));
        if (m.choke == ChokeKind::Ohms)
            o.set(QStringLiteral("self"), m.chokeText);
        else if (m.choke == ChokeKind::File)
            o.set(QStringLiteral("self-fichier"), m.chokeFile);
        o.set(QStringLiteral("cible-db"), numberKey(m.targetDb));
        if (m.powerW > 0)
            o.set(QStringLiteral("puissance"), numberKey(m.powerW));
    }
    return o;
}

// The arguments without the options in covered: those before a project lose.
QStringList withoutOptions(const QStringList& args, const QStringList& covered, const QCommandLineParser& p)
{
    QStringList out;
    for (qsizetype i = 0; i < args.size(); ++i) {
        const QString& a = args[i];
        if (!a.startsWith(QLatin1String("--"))) {
            out << a;
            continue;
        }
        const qsizetype eq = a.indexOf(QLatin1Char('='));
        const QString name = a.mid(2, eq < 0 ? -1 : eq - 2);
        const bool valueFollows = eq < 0 && optionTakesValue(p, name) && i + 1 < args.size();
        if (!covered.contains(name)) {
            out << a;
            if (valueFollows)
                out << args[i + 1];
        }
        if (valueFollows)
            ++i;
    }
    return out;
}

} // namespace

namespace cli {

std::optional<BandRows> projectBands()
{
    return lastProject() ? std::optional<BandRows>(lastProject()->bands) : std::nullopt;
}

QStringList expandProjects(const QStringList& args, const QCommandLineParser& p)
{
    lastProject().reset();
    const bool optimiser = args.contains(QStringLiteral("--optimiser"));
    QStringList out;
    for (qsizetype i = 0; i < args.size(); ++i) {
        QString path;
        if (args[i] == QLatin1String("--projet")) {
            if (i + 1 >= args.size())
                throw BadInput { Quor::tr("--projet : donnez le fichier du projet.") };
            path = args[++i];
        } else if (args[i].startsWith(QLatin1String("--projet="))) {
            path = args[i].mid(9);
        } else {
            out << args[i];
            // An option's value is never read as --projet.
            if (args[i].startsWith(QLatin1String("--")) && !args[i].contains(QLatin1Char('='))
                && optionTakesValue(p, args[i].mid(2)) && i + 1 < args.size())
                out << args[++i];
            continue;
        }
        Project pr;
        try {
            pr = loadProjectFile(path);
        } catch (const QuorError& e) {
            throw BadInput { Quor::tr("--projet : %1").arg(e.text) };
        }
        const ProjectOptions options = optionsOf(pr, p, optimiser);
        out = withoutOptions(out, options.covered, p) + options.arguments();
        lastProject() = pr;
    }
    return out;
}

} // namespace cli

int projectCommand(const QStringList& args, QTextStream& out, QTextStream& err)
{
    QCommandLineParser p;
    addStationOptions(p);
    addCommandOptions(p,
        {
            { "enregistrer", "FICHIER", QT_TRANSLATE_NOOP("Quor", "le projet à écrire (.quor)") },
            { "z0-section", "OHM", QT_TRANSLATE_NOOP("Quor", "impédance caractéristique de la section (--z0)") },
            { "pertes-section", "DB", QT_TRANSLATE_NOOP("Quor", "pertes de la section, dB/100 m à 10 MHz (--pertes)") },
            { "ros-cible", "N", QT_TRANSLATE_NOOP("Quor", "ROS visé à l'émetteur (2)") },
            { "toute-la-bande", "",
                QT_TRANSLATE_NOOP("Quor", "chaîne sans boîte : chaque bande sur toute sa largeur") },
            { "sans-self", "", QT_TRANSLATE_NOOP("Quor", "chaîne sans boîte : pas de self de choc à la jonction") },
        });
    if (auto done = parse(p, Command,
            Quor::tr("Écrit un projet (.quor) : la fenêtre principale, les bandes, l'antenne, la boîte d'accord et la "
                     "chaîne sans boîte, tels que les options les donnent."),
            args, out, err))
        return *done;
    return reported(Command, err, [&] {
        if (!p.isSet(QStringLiteral("enregistrer")))
            throw BadInput { Quor::tr("--enregistrer : donnez le fichier du projet à écrire.") };
        const ImpedanceSetup setup = stationSetupOf(p, err);
        stationOf(p, setup, modelOf(setup)); // the station as the other commands would refuse it
        // What no option of this command sets comes from the project given, if any.
        Project pr = lastProject().value_or(Project {});
        pr.window = { setup.inputs.branch, setup.inputs.line, setup.inputs.branchFactor, setup.inputs.lineFactor,
            text(p, QStringLiteral("accord"), QStringLiteral("moyen")), setup.selected };
        pr.bands = setup.Val_Freq;
        pr.antenna = setup.settings;
        pr.station = setup.chain;
        // Without a tuner, the project keeps the one it had (or the default).
        // The tuner file's balun and power, and the no-tuner file's coax, are
        // the station's now: their old keys stay as the project had them.
        if (setup.chain.place != QLatin1String("aucune")) {
            const TunerSetup kept = pr.tuner.setup;
            pr.tuner = setup.mine;
            pr.tuner.setup.balun = kept.balun;
            pr.tuner.setup.powerW = kept.powerW;
        }
        NoTunerSettings& n = pr.noTuner;
        n.sectionZ0 = number(p, QStringLiteral("z0-section"), n.sectionZ0);
        n.sectionLossDb100m = number(p, QStringLiteral("pertes-section"), n.sectionLossDb100m);
        n.targetSwr = number(p, QStringLiteral("ros-cible"), DefaultTargetSwr);
        n.choke = !p.isSet(QStringLiteral("sans-self"));
        n.wholeBand = p.isSet(QStringLiteral("toute-la-bande"));
        // What is written must read back: the same rules as a project opened.
        const QByteArray bytes = formatProject(pr);
        asBadInput([&] { readProject(bytes); });
        saveProjectFile(p.value(QStringLiteral("enregistrer")), pr);
    });
}
