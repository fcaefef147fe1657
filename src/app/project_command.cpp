// SPDX-License-Identifier: GPL-3.0-or-later
// quor projet --enregistrer FICHIER: a project file from the options, and
// --projet FICHIER on every subcommand: the project's settings as options,
// those given after it replacing them.
#include "command_support.h"
#include "toolkit/language.h"

#include "bands/delivered_bands.h"
#include "notuner/feed_chain.h"
#include "project/project_file.h"

#include <QFile>

using namespace cli;

namespace {

const QString Command = QStringLiteral("projet");

std::optional<BandRows>& projectBandTable()
{
    static std::optional<BandRows> table;
    return table;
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

} // namespace

namespace cli {

std::optional<BandRows> projectBands() { return projectBandTable(); }

QStringList expandProjects(const QStringList& args, const QCommandLineParser& p)
{
    projectBandTable().reset();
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
            continue;
        }
        Project pr;
        try {
            pr = loadProjectFile(path);
        } catch (const QuorError& e) {
            throw BadInput { Quor::tr("--projet : %1").arg(e.text) };
        }
        QStringList options;
        auto add = [&](const QString& name, const QString& value) {
            if (knowsOption(p, name))
                options << QStringLiteral("--") + name << value;
        };
        auto flag = [&](const QString& name, bool on) {
            if (on && knowsOption(p, name))
                options << QStringLiteral("--") + name;
        };
        const ProjectWindow& w = pr.window;
        add(QStringLiteral("branche"), w.branch);
        add(QStringLiteral("ligne"), w.line);
        add(QStringLiteral("coef-branche"), w.branchFactor);
        add(QStringLiteral("coef-ligne"), w.lineFactor);
        add(QStringLiteral("accord"), w.tuning);
        QStringList bands;
        for (int k = 1; k <= BandCount; ++k)
            if (w.selected[size_t(k)])
                bands << QString::number(pr.bands[k][BandMetres]);
        add(QStringLiteral("bandes"), bands.join(QLatin1Char(',')));
        // The antenna's and the tuner's keys are their options' names; of the
        // tuner, its preset and what differs from it (an option that does not
        // apply to the preset is refused).
        for (const auto& [key, value] : pairsOf(formatAntennaSettings(pr.antenna)))
            add(QString(key).replace(QLatin1Char('_'), QLatin1Char('-')), value);
        TunerSettings preset;
        presetSettings(pr.tuner.preset, preset);
        const auto presetPairs = pairsOf(formatTunerSettings(preset));
        for (const auto& pair : pairsOf(formatTunerSettings(pr.tuner)))
            if (pair.first == QLatin1String("boite")
                || std::find(presetPairs.begin(), presetPairs.end(), pair) == presetPairs.end())
                add(QString(pair.first).replace(QLatin1Char('_'), QLatin1Char('-')), pair.second);
        // The chain without a tuner.
        const NoTunerSettings& n = pr.noTuner;
        add(QStringLiteral("z0-section"), numberKey(n.sectionZ0));
        add(QStringLiteral("pertes-section"), numberKey(n.sectionLossDb100m));
        add(QStringLiteral("coax"), n.coaxKey == QLatin1String("perso") ? numberKey(n.coax.z0) : n.coaxKey);
        add(QStringLiteral("coef-coax"), numberKey(n.coax.vf));
        add(QStringLiteral("pertes-coax"), numberKey(n.coax.lossDb100m));
        add(QStringLiteral("longueur-coax"), numberKey(n.coax.lengthM));
        add(QStringLiteral("ros-cible"), numberKey(n.targetSwr));
        flag(QStringLiteral("sans-self"), !n.choke);
        flag(QStringLiteral("toute-la-bande"), n.wholeBand);
        if (optimiser) {
            add(QStringLiteral("branche-de"), QString::number(n.branchFromCm));
            add(QStringLiteral("branche-a"), QString::number(n.branchToCm));
            add(QStringLiteral("section-de"), QString::number(n.sectionFromCm));
            add(QStringLiteral("section-a"), QString::number(n.sectionToCm));
            add(QStringLiteral("z0-sections"), z0ListText(n.sectionZ0s));
        }
        out << options;
        projectBandTable() = pr.bands;
    }
    return out;
}

} // namespace cli

int projectCommand(const QStringList& args, QTextStream& out, QTextStream& err)
{
    QCommandLineParser p;
    addTunerOptions(p);
    addCommandOptions(p,
        {
            { "enregistrer", "FICHIER", QT_TRANSLATE_NOOP("Quor", "le projet à écrire (.quor)") },
            { "coax", "50|75|rg58|...", QT_TRANSLATE_NOOP("Quor", "coaxial de la chaîne sans boîte (rg213)") },
            { "longueur-coax", "M", QT_TRANSLATE_NOOP("Quor", "longueur du coaxial, en m (0)") },
            { "coef-coax", "K", QT_TRANSLATE_NOOP("Quor", "coefficient de vélocité du coaxial (celui du type)") },
            { "pertes-coax", "DB", QT_TRANSLATE_NOOP("Quor", "pertes du coaxial, dB/100 m à 10 MHz (celles du type)") },
            { "z0-section", "OHM", QT_TRANSLATE_NOOP("Quor", "impédance caractéristique de la section (--z0)") },
            { "pertes-section", "DB", QT_TRANSLATE_NOOP("Quor", "pertes de la section, dB/100 m à 10 MHz (--pertes)") },
            { "ros-cible", "N", QT_TRANSLATE_NOOP("Quor", "ROS visé à l'émetteur (2)") },
            { "toute-la-bande", "", QT_TRANSLATE_NOOP("Quor", "chaîne sans boîte : chaque bande sur toute sa largeur") },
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
        const ImpedanceSetup setup = setupOf(p, err);
        modelOf(setup); // the antenna and line as the other commands would refuse them
        Project pr;
        pr.window = { setup.inputs.branch, setup.inputs.line, setup.inputs.branchFactor, setup.inputs.lineFactor,
            text(p, QStringLiteral("accord"), QStringLiteral("moyen")), setup.selected };
        pr.bands = setup.Val_Freq;
        pr.antenna = setup.settings;
        pr.tuner.preset = text(p, QStringLiteral("boite"), QStringLiteral("t"));
        pr.tuner.setup = tunerSetupOf(p);
        NoTunerSettings& n = pr.noTuner;
        n.coaxKey = text(p, QStringLiteral("coax"), QStringLiteral("rg213"));
        n.coax = coaxOf(p);
        if (!coaxPreset(n.coaxKey))
            n.coaxKey = QStringLiteral("perso"); // 50 or 75 ohms, to be set
        n.sectionZ0 = number(p, QStringLiteral("z0-section"), setup.settings.z0);
        n.sectionLossDb100m = number(p, QStringLiteral("pertes-section"), setup.settings.lossDb100m);
        n.targetSwr = number(p, QStringLiteral("ros-cible"), DefaultTargetSwr);
        n.choke = !p.isSet(QStringLiteral("sans-self"));
        n.wholeBand = p.isSet(QStringLiteral("toute-la-bande"));
        // What is written must read back: the same rules as a project opened.
        const QByteArray bytes = formatProject(pr);
        asBadInput([&] { readProject(bytes); });
        saveProjectFile(p.value(QStringLiteral("enregistrer")), pr);
    });
}
