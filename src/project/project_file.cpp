// SPDX-License-Identifier: GPL-3.0-or-later
#include "project/project_file.h"

#include "bands/delivered_bands.h"
#include "project/project_sections.h"
#include "toolkit/errors.h"
#include "toolkit/language.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QSaveFile>
#include <QStringList>
#include <cmath>
#include <functional>
#include <vector>

using namespace projectdetail;

namespace {

// Turns a Project into one text and back, and unpacks it into the separate settings files. Reading
// goes in two stages: the text is cut into sections whose lines keep their numbers, then each
// section goes to the reader of its own settings, with [fenetre] left for last because its bands
// are looked up in the project's band table. A refusal is thrown, so the caller gets a complete
// Project or none. Writing and reading are a pair: a section or window key added to one must be
// known to the other.
const char* const Tunings[] = { "bas", "moyen", "parallele" };

// Each line of a settings section read alone, then the section whole: the
// first notice refuses the project at the line it comes from.
// Where a line's meaning rests on another (the tuner's parts on its preset),
// that one is read before it: context is the key of that line.
template <class Settings>
Settings readSection(const Section& s, Settings (*read)(const QByteArray&, QString&), const char* context = nullptr)
{
    // Stays empty when no context is given or the section lacks that key; each line is then read
    // alone.
    QByteArray before;
    if (context)
        for (const auto& [n, l] : s.lines)
            if (l.trimmed().startsWith(QByteArray(context) + '='))
                before = l + '\n';
    for (const auto& [n, l] : s.lines) {
        const QByteArray trimmed = l.trimmed();
        if (trimmed.isEmpty() || trimmed.startsWith('#'))
            continue;
        // The reader's notice speaks of defaults put in the value's place; a
        // project refused puts nothing anywhere, so it is not quoted.
        QString notice;
        // Only the notice matters here; the settings returned are dropped. With the context
        // "boite", another line is read after the boite line, and the boite line itself is just
        // read twice.
        read(before + l, notice);
        if (!notice.isEmpty())
            refuse(n,
                Quor::tr("[%1] « %2 » : valeur illisible ou hors limites.")
                    .arg(s.name, QString::fromUtf8(trimmed).left(60)));
    }
    // Trouble that shows only when the lines are combined has no single line to cite, so this
    // refusal points at the section's header.
    QString notice;
    Settings out = read(s.text(), notice);
    if (!notice.isEmpty())
        refuse(s.line, Quor::tr("[%1] : réglages illisibles ou hors limites.").arg(s.name));
    return out;
}

bool factorOf(const QString& t, double& v)
{
    bool ok = false;
    v = t.toDouble(&ok);
    return ok && v > 0 && v <= 1;
}

// Parsed in 64 bits so that 2147483648 is read as it stands and refused by the bound, the largest
// 32-bit signed integer. An empty text or "20.5" already fails in toLongLong.
bool lengthOf(const QString& t)
{
    bool ok = false;
    const qint64 v = t.toLongLong(&ok);
    return ok && v >= 1 && v <= 2147483647;
}

} // namespace

Project readProject(const QByteArray& text)
{
    if (text.size() > MaxProjectFileBytes)
        throw QuorError(Quor::tr("Projet trop long : plus de %1 octets.").arg(groupedText(MaxProjectFileBytes)));
    std::vector<Section> sections;
    // lastLine is the last line that is not blank, once a section has begun. number cannot serve
    // for it: a text ending in '\n' splits into one more, empty piece, which is counted as well.
    int number = 0, lastLine = 0;
    for (QByteArray raw : text.split('\n')) {
        ++number;
        if (raw.endsWith('\r'))
            raw.chop(1);
        // The trimmed copy only serves to recognise headers, comments and keys. The section keeps
        // raw, with its leading spaces, for the settings readers.
        const QByteArray t = raw.trimmed();
        if (t.startsWith('[')) {
            if (!t.endsWith(']'))
                refuse(number, Quor::tr("« %1 » : une section s'écrit [nom].").arg(QString::fromUtf8(t).left(60)));
            Section s;
            s.name = QString::fromUtf8(t.mid(1, t.size() - 2)).trimmed();
            s.line = number;
            s.last = number;
            lastLine = number;
            for (const Section& before : sections)
                if (before.name == s.name)
                    refuse(number,
                        Quor::tr("la section [%1] est déjà plus haut (ligne %2).").arg(s.name).arg(before.line));
            // A name added here also needs its own branch in the dispatch further down: the last
            // else there takes whatever is left as the budget section.
            const QStringList known
                = { QLatin1String(WindowSection), QLatin1String(BandFileName), QLatin1String(AntennaSettingsFileName),
                      QLatin1String(TunerSettingsFileName), QLatin1String(StationSettingsFileName),
                      QLatin1String(NoTunerSettingsFileName), QLatin1String(BudgetSettingsFileName),
                      QLatin1String(CommonModeSettingsFileName), QLatin1String(PathsSettingsFileName) };
            if (!known.contains(s.name))
                refuse(number,
                    Quor::tr("section [%1] inconnue ; les sections sont [%2].")
                        .arg(s.name, known.join(QStringLiteral("], ["))));
            sections.push_back(s);
            continue;
        }
        // Only blank lines and comments may come before the first header, such as the "# Quor
        // project" line that formatProject puts on top.
        if (sections.empty()) {
            if (t.isEmpty() || t.startsWith('#'))
                continue;
            refuse(number, Quor::tr("« %1 » avant toute section.").arg(QString::fromUtf8(t).left(60)));
        }
        // fromUtf8 puts U+FFFD in place of bytes that are not valid UTF-8, so finding it reveals a
        // damaged line. Comment lines inside a section are held to this as well.
        if (QString::fromUtf8(raw).contains(QChar::ReplacementCharacter) || raw.contains('\0'))
            refuse(number, Quor::tr("caractères illisibles."));
        Section& s = sections.back();
        // The key is trimmed before the lookup, so "ligne=1800" and "ligne =1900" count as a
        // repeat. Rows without '=', like those of the band table, record no key.
        if (const qsizetype eq = t.indexOf('='); eq > 0 && !t.startsWith('#')) {
            const QString key = QString::fromUtf8(t.left(eq)).trimmed();
            if (const auto before = s.keys.constFind(key); before != s.keys.constEnd())
                refuse(
                    number, Quor::tr("[%1] : la clé %2 est déjà plus haut (ligne %3).").arg(s.name, key).arg(*before));
            s.keys.insert(key, number);
        }
        s.lines.emplace_back(number, raw);
        if (!t.isEmpty())
            s.last = number;
        lastLine = t.isEmpty() ? lastLine : number;
    }
    if (sections.empty())
        throw QuorError(Quor::tr("Projet vide : aucune section [fenetre], [Quor.ini]…"));

    Project p;
    p.bands = deliveredBands();
    // Only noted during the loop, so that [fenetre] may stand before the band section in the file.
    // The pointer holds because sections no longer changes.
    const Section* window = nullptr;
    for (const Section& s : sections) {
        if (s.name == QLatin1String(WindowSection))
            window = &s;
        else if (s.name == QLatin1String(BandFileName)) {
            // Blank lines are dropped but each row keeps its number in the project, so that row k
            // of the table can be traced back to its line. A comment would count as a row here.
            std::vector<std::pair<int, QByteArray>> rows;
            for (const auto& l : s.lines)
                if (!l.second.trimmed().isEmpty())
                    rows.push_back(l);
            if (rows.size() != size_t(BandCount))
                refuse(s.line,
                    Quor::tr("[%1] : %2 lignes de bandes au lieu de %3.").arg(s.name).arg(rows.size()).arg(BandCount));
            // The line ends removed when the text was cut are put back as "\r\n", the form
            // formatProject converts from when it writes this section.
            QByteArray bytes;
            for (const auto& r : rows)
                bytes += r.second + "\r\n";
            BandRows table {};
            const BandFileStatus status = readBandFile(bytes, table);
            // status.line counts from 1 within these bytes. The clamp keeps the index inside rows
            // whatever the status holds: 0 would cite the first row.
            if (!status)
                refuse(rows[size_t(std::clamp(status.line, 1, BandCount) - 1)].first,
                    Quor::tr("[%1] : %2").arg(s.name, status.reason(s.name)));
            // The table is indexed from 1 and rows from 0, hence k - 1 for the line cited. The
            // limits themselves are accepted.
            for (int k = 1; k <= BandCount; ++k)
                if (table[k][BandMetres] < MinBand || table[k][BandMetres] > MaxBand
                    || table[k][BandFrequency] < MinFrequency || table[k][BandFrequency] > MaxFrequency)
                    refuse(rows[size_t(k - 1)].first,
                        Quor::tr("[%1] : bande %2 m à %3 kHz hors des limites du fichier des bandes.")
                            .arg(s.name)
                            .arg(table[k][BandMetres])
                            .arg(table[k][BandFrequency]));
            p.bands = table;
        } else if (s.name == QLatin1String(AntennaSettingsFileName))
            p.antenna = readSection(s, readAntennaSettings);
        else if (s.name == QLatin1String(TunerSettingsFileName))
            p.tuner = readSection(s, readTunerSettings, "boite");
        else if (s.name == QLatin1String(NoTunerSettingsFileName))
            p.noTuner = readSection(s, readNoTunerSettings);
        else if (s.name == QLatin1String(StationSettingsFileName))
            p.station = readSection(s, readStationSettings);
        else if (s.name == QLatin1String(CommonModeSettingsFileName))
            p.commonMode = readSection(s, readCommonModeWindowSettings);
        else if (s.name == QLatin1String(PathsSettingsFileName))
            p.paths = readSection(s, readPathsSettings);
        else
            p.budget = readSection(s, readBudgetSettings);
    }
    // Waits for the end of the loop because the budget section may stand anywhere in the file, and
    // its first station is the one copied.
    if (std::none_of(sections.begin(), sections.end(),
            [](const Section& s) { return s.name == QLatin1String(StationSettingsFileName); }))
        p.station = p.budget.stations[0];
    // The main window last: its bands are those of the project's table.
    for (int k = 1; k <= BandCount; ++k)
        p.window.selected[size_t(k)] = true;
    // Without this section or its bandes key, every band stays ticked and the other fields keep
    // the defaults of ProjectWindow.
    if (window)
        for (const auto& [n, raw] : window->lines) {
            const QString l = QString::fromUtf8(raw).trimmed();
            if (l.isEmpty() || l.startsWith(QLatin1Char('#')))
                continue;
            // Without '=', eq is -1 and left(-1) returns the whole line: it becomes the key, with
            // an empty value. "branche" alone is thus refused for its length.
            const qsizetype eq = l.indexOf(QLatin1Char('='));
            const QString key = l.left(eq).trimmed(), value = eq < 0 ? QString() : l.mid(eq + 1).trimmed();
            double v = 0;
            if (key == QLatin1String("branche") || key == QLatin1String("ligne")) {
                // The number is parsed only to check it. The window keeps the text as written, so
                // saving the project again gives back the same digits; the factors are treated
                // alike.
                if (!lengthOf(value))
                    refuse(n, Quor::tr("%1 : une longueur en cm entiers, de 1 à 2147483647.").arg(key));
                (key == QLatin1String("branche") ? p.window.branch : p.window.line) = value;
            } else if (key == QLatin1String("coef_branche") || key == QLatin1String("coef_ligne")) {
                if (!factorOf(value, v))
                    refuse(n, Quor::tr("%1 : un coefficient de vélocité de plus de 0 à 1.").arg(key));
                (key == QLatin1String("coef_branche") ? p.window.branchFactor : p.window.lineFactor) = value;
            } else if (key == QLatin1String("accord")) {
                if (!std::any_of(std::begin(Tunings), std::end(Tunings),
                        [&](const char* t) { return value == QLatin1String(t); }))
                    refuse(n, Quor::tr("accord : bas, moyen ou parallele."));
                p.window.tuning = value;
            } else if (key == QLatin1String("bandes")) {
                // Starts with nothing ticked, so the list replaces the default instead of adding
                // to it. "80,,40" reads as "80,40", and an empty value unticks every band, which
                // is what formatProject writes when none is ticked. Entry 0 is unused, as rows
                // count from 1.
                std::array<bool, 9> selected {};
                for (const QString& band : value.split(QLatin1Char(','), Qt::SkipEmptyParts)) {
                    bool found = false;
                    for (int k = 1; k <= BandCount; ++k)
                        if (band.trimmed() == QString::number(p.bands[k][BandMetres])) {
                            selected[size_t(k)] = true;
                            found = true;
                        }
                    if (!found)
                        refuse(n,
                            Quor::tr("bandes : la bande %1 m n'est pas dans la table des bandes.").arg(band.trimmed()));
                }
                p.window.selected = selected;
            } else {
                refuse(n,
                    Quor::tr("[fenetre] « %1 » : les clés sont branche, ligne, coef_branche, coef_ligne, accord "
                             "et bandes.")
                        .arg(l.left(60)));
            }
        }
    // Both checks take p as a whole, so they come after the last section is read. The test for a
    // final line end follows them: a value 1800 cut to 18 is still a valid length, and only the
    // absent '\n' tells.
    requireWhatTheWriterWrites(sections, p, lastLine);
    requireAWholeModel(p, sections);
    // A last line without its end may have been cut within its value.
    if (!text.endsWith('\n'))
        refuse(lastLine, Quor::tr("la dernière ligne est coupée (elle ne finit pas par un retour à la ligne)."));
    return p;
}

// Checks nothing: the window's texts go out as they are, and readProject will refuse a bad one.
// Each settings formatter must end its text with a line end, or the next header would be glued to
// the last value.
QByteArray formatProject(const Project& p)
{
    QByteArray t = "# Quor project\n[" + QByteArray(WindowSection) + "]\n";
    QStringList bands;
    for (int k = 1; k <= BandCount; ++k)
        if (p.window.selected[size_t(k)])
            bands << QString::number(p.bands[k][BandMetres]);
    // The texts are given in a single arg() call, which replaces all the markers at once, so a '%'
    // inside a value is not taken for a marker.
    t += QStringLiteral("branche=%1\nligne=%2\ncoef_branche=%3\ncoef_ligne=%4\naccord=%5\nbandes=%6\n")
             .arg(p.window.branch, p.window.line, p.window.branchFactor, p.window.lineFactor, p.window.tuning,
                 bands.join(QLatin1Char(',')))
             .toUtf8();
    t += "[" + QByteArray(BandFileName) + "]\n" + formatBandFile(p.bands).replace("\r\n", "\n");
    t += "[" + QByteArray(AntennaSettingsFileName) + "]\n" + formatAntennaSettings(p.antenna, AntennaKeys::All);
    t += "[" + QByteArray(TunerSettingsFileName) + "]\n" + formatTunerSettings(p.tuner);
    t += "[" + QByteArray(StationSettingsFileName) + "]\n" + formatStationSettings(p.station);
    t += "[" + QByteArray(NoTunerSettingsFileName) + "]\n" + formatNoTunerSettings(p.noTuner);
    // Before the budget's: a project cut after the no-tuner section is refused
    // for the budget it lacks, not read as one of before the common-mode window.
    t += "[" + QByteArray(CommonModeSettingsFileName) + "]\n" + formatCommonModeWindowSettings(p.commonMode);
    t += "[" + QByteArray(PathsSettingsFileName) + "]\n" + formatPathsSettings(p.paths);
    t += "[" + QByteArray(BudgetSettingsFileName) + "]\n" + formatBudgetSettings(p.budget);
    return t;
}

Project loadProjectFile(const QString& path)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        throw QuorError(Quor::tr("%1 : %2").arg(path, f.errorString()));
    if (f.size() > MaxProjectFileBytes)
        throw QuorError(Quor::tr("%1 : plus de %2 octets, ce n'est pas un projet.")
                            .arg(QFileInfo(path).fileName(), groupedText(MaxProjectFileBytes)));
    try {
        // One byte more than the limit is asked for, so a file that grew after the size check is
        // refused by readProject instead of being read cut short. A failed read gives no bytes and
        // is refused as an empty project.
        return readProject(f.read(MaxProjectFileBytes + 1));
    } catch (const QuorError& e) {
        throw QuorError(Quor::tr("%1 : %2").arg(QFileInfo(path).fileName(), e.text));
    }
}

void saveProjectFile(const QString& path, const Project& p)
{
    QSaveFile f(path);
    const QByteArray bytes = formatProject(p);
    // Each step runs only if the one before succeeded, so a short write never reaches commit;
    // QSaveFile then drops its temporary file and the old project stays in place.
    if (!f.open(QIODevice::WriteOnly) || f.write(bytes) != bytes.size() || !f.commit())
        throw QuorError(Quor::tr("Impossible d'écrire %1 : %2").arg(path, f.errorString()));
}

// Each file is replaced on its own, not the set together: if the tuner's throws, the bands and
// antenna are already written. The window has no settings file, so p.window is left to the caller.
void writeProjectSettings(const Project& p, const QString& folder)
{
    const QDir d(folder);
    saveBandFile(d.filePath(QString::fromLatin1(BandFileName)), p.bands);
    saveAntennaSettings(d.filePath(QString::fromLatin1(AntennaSettingsFileName)), p.antenna);
    saveTunerSettings(d.filePath(QString::fromLatin1(TunerSettingsFileName)), p.tuner);
    saveStationSettings(d.filePath(QString::fromLatin1(StationSettingsFileName)), p.station);
    saveNoTunerSettings(d.filePath(QString::fromLatin1(NoTunerSettingsFileName)), p.noTuner);
    saveBudgetSettings(d.filePath(QString::fromLatin1(BudgetSettingsFileName)), p.budget);
    saveCommonModeWindowSettings(d.filePath(QString::fromLatin1(CommonModeSettingsFileName)), p.commonMode);
    savePathsSettings(d.filePath(QString::fromLatin1(PathsSettingsFileName)), p.paths);
}
