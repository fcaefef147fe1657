// SPDX-License-Identifier: GPL-3.0-or-later
// The checks of a project read whole: nothing missing, the model whole.
#include "project/project_sections.h"

#include "nec/route_settings.h"

#include "impedance/impedance_table.h"
#include "nec/deck.h"

#include <algorithm>

namespace projectdetail {

namespace {

    // Throws what a command would refuse in the project's antenna and line
    // built whole, as at its ticked bands' frequencies.
    void checkModel(const Project& p)
    {
        ImpedanceSetup s;
        s.inputs = { p.window.branch, p.window.line, p.window.branchFactor, p.window.lineFactor };
        s.settings = p.antenna;
        s.Val_Freq = p.bands;
        s.selected = p.window.selected;
        const bool ticked = std::any_of(s.selected.begin() + 1, s.selected.end(), [](bool b) { return b; });
        if (!ticked)
            s.selected[1] = true; // the antenna and line only
        const ImpedanceModel m = impedanceModel(s);
        if (ticked)
            for (const BandSample& b : m.samples)
                impedanceDeck(m.antenna, { b.kHz / 1000 });
    }

    QString refusalOf(const Project& p)
    {
        try {
            checkModel(p);
            return QString();
        } catch (const QuorError& e) {
            return e.text;
        }
    }

    // A project of before the station had a section of its own: the budget's
    // holds the station as its first (a_ keys).
    bool stationInBudget(const std::vector<Section>& sections)
    {
        return std::any_of(sections.begin(), sections.end(), [](const Section& s) {
            return s.name == QLatin1String(BudgetSettingsFileName) && s.keys.contains(QStringLiteral("a_position"));
        });
    }

    // The keys of the line's route and the station's earth, which a project
    // written before them lacks altogether (it then has the defaults).
    bool routeKey(const QString& key)
    {
        CommonModeSettings s;
        bool ok = false;
        return readRouteKey(key, QString(), s, ok);
    }

    bool hasRouteKeys(const Section& s)
    {
        return std::any_of(s.keys.keyBegin(), s.keys.keyEnd(), [](const QString& k) { return routeKey(k); });
    }

} // namespace

// Every section and every key the writer writes for what was read must be in
// the file: a cut or damaged project never gets a default in their place.
void requireWhatTheWriterWrites(const std::vector<Section>& sections, const Project& p, int lastLine)
{
    const Section* in = nullptr;
    for (QByteArray line : formatProject(p).split('\n')) {
        line = line.trimmed();
        if (line.startsWith('[')) {
            const QString name = QString::fromUtf8(line.mid(1, line.size() - 2));
            const auto found
                = std::find_if(sections.begin(), sections.end(), [&](const Section& s) { return s.name == name; });
            if (found == sections.end() && name == QLatin1String(StationSettingsFileName)
                && stationInBudget(sections)) {
                in = nullptr; // written before the station had a section: it is the budget's first
                continue;
            }
            if (found == sections.end()
                && (name == QLatin1String(CommonModeSettingsFileName)
                    || name == QLatin1String(PathsSettingsFileName))) {
                in = nullptr; // written before that window: its first fields
                continue;
            }
            if (found == sections.end())
                refuse(lastLine, Quor::tr("la section [%1] manque : le projet est coupé ou abîmé.").arg(name));
            in = &*found;
        } else if (const qsizetype eq = line.indexOf('='); in && eq > 0 && !line.startsWith('#')) {
            const QString key = QString::fromUtf8(line.left(eq));
            if (!in->keys.contains(key) && in->name == QLatin1String(AntennaSettingsFileName) && routeKey(key)
                && !hasRouteKeys(*in))
                continue;
            // Written before the station's place, which it then lacks
            // altogether: not said, branch 1 to the north.
            if (!in->keys.contains(key) && in->name == QLatin1String(StationSettingsFileName)
                && (key == QLatin1String("lieu") || key == QLatin1String("orientation"))
                && !in->keys.contains(QStringLiteral("lieu")) && !in->keys.contains(QStringLiteral("orientation")))
                continue;
            if (!in->keys.contains(key))
                refuse(
                    in->last, Quor::tr("[%1] : la clé %2 manque : le projet est coupé ou abîmé.").arg(in->name, key));
        }
    }
}

// A project whose values each pass alone but not together (a wire too thick
// for its segments, an end height the branch cannot reach) is refused at the
// line of the last value that, alone set back to its default, would let it
// pass; else at the antenna section's heading.
void requireAWholeModel(const Project& p, const std::vector<Section>& sections)
{
    const QString why = refusalOf(p);
    if (why.isEmpty())
        return;
    int blamed = 0;
    for (const Section& s : sections) {
        const bool window = s.name == QLatin1String(WindowSection);
        if (!window && s.name != QLatin1String(AntennaSettingsFileName))
            continue;
        if (!window && blamed == 0)
            blamed = s.line;
        for (size_t i = 0; i < s.lines.size(); ++i) {
            const QByteArray t = s.lines[i].second.trimmed();
            if (t.isEmpty() || t.startsWith('#'))
                continue;
            Project q = p;
            if (window) {
                const ProjectWindow defaults;
                const QByteArray key = t.left(t.indexOf('=')).trimmed();
                if (key == "branche")
                    q.window.branch = defaults.branch;
                else if (key == "ligne")
                    q.window.line = defaults.line;
                else if (key == "coef_branche")
                    q.window.branchFactor = defaults.branchFactor;
                else if (key == "coef_ligne")
                    q.window.lineFactor = defaults.lineFactor;
                else
                    continue;
            } else {
                Section without = s;
                without.lines.erase(without.lines.begin() + qsizetype(i));
                QString notice;
                q.antenna = readAntennaSettings(without.text(), notice);
            }
            if (refusalOf(q).isEmpty())
                blamed = s.lines[i].first;
        }
    }
    refuse(blamed, why);
}

} // namespace projectdetail
