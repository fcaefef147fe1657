// SPDX-License-Identifier: GPL-3.0-or-later
// The main window's projects: saved, opened, the recent ones, dropped on it.

#include "app/tform1.h"
#include "budget/budget_window.h"
#include "finder/finder_window.h"
#include "impedance/impedance_window.h"
#include "measure/measure_window.h"
#include "notuner/notuner_window.h"
#include "pathswindow/paths_window.h"
#include "plot/plot_image.h"
#include "project/project_file.h"
#include "radiation/radiation_window.h"
#include "toolkit/errors.h"
#include "toolkit/guard.h"
#include "toolkit/language.h"
#include "toolkit/message_boxes.h"
#include "toolkit/widgets.h"
#include "tunerwindow/tuner_window.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFileDialog>
#include <QFileInfo>
#include <QFileSystemWatcher>
#include <QLineEdit>
#include <QMenu>
#include <QMimeData>
#include <QPushButton>
#include <QRadioButton>
#include <QSettings>
#include <QSignalBlocker>
#include <QTimer>
#include <algorithm>

namespace {

// Gathers the main window's fields and the tools' settings files into one project, and puts a
// project back into both. Saving and opening end in projectOpened, which keeps the path and the
// formatted bytes as the reference for the changed mark. Later edits, in the window or in the
// settings folder, start a short timer whose check formats the current state again and compares it
// with those bytes. The menu, the recent list and a dropped file all lead to openProjectFrom,
// which must load the file before it touches anything.
constexpr int RecentCount = 6;

QSettings recentStore()
{
    return QSettings(QSettings::IniFormat, QSettings::UserScope, QStringLiteral("Quor"), QStringLiteral("Quor"));
}

QStringList recentProjects() { return recentStore().value(QStringLiteral("projets_recents")).toStringList(); }

// The path is made absolute, removed wherever it stands and put in front, so the list has no
// duplicates and runs from newest to oldest. A seventh project pushes out the oldest; opening the
// third again only moves it to the front.
void remember(const QString& path)
{
    QStringList list = recentProjects();
    const QString full = QFileInfo(path).absoluteFilePath();
    list.removeAll(full);
    list.prepend(full);
    while (list.size() > RecentCount)
        list.removeLast();
    QSettings store = recentStore();
    store.setValue(QStringLiteral("projets_recents"), list);
}

QString projectFilter() { return Quor::tr("Projet Quor (*.quor)"); }

} // namespace

// The main window's part comes from its fields, the rest from the settings files. Edits still
// unsaved in a tool window are therefore not in the project. The notices from the loads are
// dropped, as this also runs from the timer, where a message would interrupt typing.
Project TForm1::currentProject() const
{
    Project p;
    const RunInputs in = runInputs();
    const Tuning t = tuningOf();
    p.window = { in.branch, in.line, in.branchFactor, in.lineFactor,
        t.serieBas       ? QStringLiteral("bas")
            : t.serieMoy ? QStringLiteral("moyen")
                         : QStringLiteral("parallele"),
        state.Tab_Freq };
    p.bands = state.Val_Freq;
    QString notice;
    p.antenna = loadAntennaSettings(QString::fromLatin1(AntennaSettingsFileName), notice);
    p.tuner = loadTunerSettings(QString::fromLatin1(TunerSettingsFileName), notice);
    p.station = loadStationSettings(QString::fromLatin1(StationSettingsFileName), notice);
    p.noTuner = loadNoTunerSettings(QString::fromLatin1(NoTunerSettingsFileName), notice);
    p.budget = loadBudgetSettings(QString::fromLatin1(BudgetSettingsFileName), notice);
    p.commonMode = loadCommonModeWindowSettings(QString::fromLatin1(CommonModeSettingsFileName), notice);
    p.paths = loadPathsSettings(QString::fromLatin1(PathsSettingsFileName), notice);
    return p;
}

// The order matters: the check by readProject comes before the write, so a refused project leaves
// the file on disk untouched. The recent list and the reference bytes change only after
// saveProjectFile has returned, so a failed save does not pass for a saved project.
void TForm1::saveProjectTo(const QString& path)
{
    const Project p = currentProject();
    const QByteArray bytes = formatProject(p);
    // Saved only if it reads back: a field the main window would refuse is said now.
    readProject(bytes);
    saveProjectFile(path, p);
    remember(path);
    projectOpened(path, bytes);
}

void TForm1::openProjectFrom(const QString& path)
{
    Project p;
    try {
        p = loadProjectFile(path); // a damaged project throws here, before anything changes
    } catch (const QuorError& e) {
        throw QuorError(e.text + QLatin1Char('\n') + Quor::tr("Le projet n'est pas ouvert : rien n'a changé."));
    }
    // The windows made from the settings go; those open come back from the project.
    struct Open {
        QWidget** window;
        QAction* action;
        bool visible = false;
    };
    // Each entry holds the address of the window's pointer, not its value, so that the loop below
    // can clear the member itself after deleting the window.
    Open open[] = { { reinterpret_cast<QWidget**>(&stationWindow), stationAction },
        { reinterpret_cast<QWidget**>(&impedanceWindow), impedancesAction },
        { reinterpret_cast<QWidget**>(&radiationWindow), radiationAction },
        { reinterpret_cast<QWidget**>(&tunerWindow), tunerAction },
        { reinterpret_cast<QWidget**>(&noTunerWindow), noTunerAction },
        { reinterpret_cast<QWidget**>(&measureWindow), measureAction },
        { reinterpret_cast<QWidget**>(&budgetWindow), budgetAction },
        { reinterpret_cast<QWidget**>(&commonModeWindow), commonModeAction },
        { reinterpret_cast<QWidget**>(&pathsWindow), pathsAction } };
    for (Open& o : open) {
        // Visibility is noted before the delete, for the reopening at the end. Deleting a null
        // pointer does nothing, so windows never opened need no test.
        o.visible = *o.window && (*o.window)->isVisible();
        delete *o.window; // unsaved edits there are the old design's
        *o.window = nullptr;
    }
    // The files must be written before the steps below: the station's line factor, currentProject
    // and the reopened windows all depend on them.
    writeProjectSettings(p, QDir::currentPath());
    state.Val_Freq = p.bands;
    for (int k = 1; k <= BandCount; ++k) {
        state.Tab_Freq[k] = p.window.selected[size_t(k)];
        // The box's signals are held back while it is set, so no handler runs on a band selection
        // that is only half loaded.
        const QSignalBlocker quiet(bandBoxes[k]);
        bandBoxes[k]->setChecked(p.window.selected[size_t(k)]);
    }
    MetAJourGBox1(this);
    LongDip->setText(p.window.branch);
    LongEch->setText(p.window.line);
    CoefDip->setText(p.window.branchFactor);
    CbCoefEch->setEditText(p.window.lineFactor);
    // The project's station, read once; a measured line type gives the velocity factor.
    stationFiles.forget();
    // Comes after the project's own line factor has been put in the field, so that a factor from
    // the station's line type has the last word.
    showStationLineFactor();
    (p.window.tuning == QLatin1String("bas")            ? ChSerie_bas
            : p.window.tuning == QLatin1String("moyen") ? ChSerie_moy
                                                        : ChPara)
        ->setChecked(true);
    // A new design: the old plot goes; the project's is drawn when it has a band.
    ClicAB->setEnabled(false);
    // These stay off until a new plot is made; otherwise they would act on the previous design.
    ClicBC->setEnabled(false);
    ClicBbouge->setEnabled(false);
    LobesRayon->setEnabled(false);
    for (int k = 1; k <= BandCount; ++k)
        pictureBoxes[k]->hide();
    Image1->hide();
    Image1->clear(); // a plot drawn over another leaves some of its pixels
    ImageAntenne->show();
    remember(path);
    // What the project's sections made here, not its bytes: a project of an
    // older version, or a line type's own velocity factor, is no change.
    projectOpened(path, formatProject(currentProject()));
    // Only now are the settings files and the main window both the new project's, so the windows
    // that were visible can be made again from them.
    for (const Open& o : open)
        if (o.visible)
            o.action->trigger();
    // This window is not among those deleted above. It stays open and is told that the station
    // under it has changed.
    if (finderWindow && finderWindow->isVisible())
        finderWindow->stationChanged();
    // The search starts at index 1 because bands are numbered from 1 to BandCount. With no band
    // selected, nothing is drawn and the antenna image stays.
    if (std::any_of(state.Tab_Freq.begin() + 1, state.Tab_Freq.end(), [](bool on) { return on; }))
        B_LancerClick(this);
}

// A "[*]" in the file name itself is doubled, which Qt shows as plain text: "a[*].quor" becomes
// "a[*][*].quor[*]" in the title, and only the last one is the mark.
void TForm1::showProjectName(const QString& path)
{
    // [*] is where Qt marks a changed project.
    setWindowTitle(
        QStringLiteral("%1[*] — %2")
            .arg(QFileInfo(path).fileName().replace(QLatin1String("[*]"), QLatin1String("[*][*]")), mainTitle));
}

// Called after each save and each opening. The path and bytes are replaced every time, but the
// timer, the watcher and their connections are made once, or each change would start several
// checks.
void TForm1::projectOpened(const QString& path, const QByteArray& bytes)
{
    projectPath = QFileInfo(path).absoluteFilePath();
    projectBytes = bytes;
    if (!projectCheck) {
        // Compared once changes pause: the settings files are read again for it.
        projectCheck = new QTimer(this);
        // Each change restarts the single shot, so a burst of typing or file writes gives one
        // check, 300 ms after the last of them.
        projectCheck->setSingleShot(true);
        projectCheck->setInterval(300);
        connect(projectCheck, &QTimer::timeout, this, [this] { guarded([this] { checkProjectChanged(); }); });
        connect(this, &TForm1::inputsChanged, projectCheck, qOverload<>(&QTimer::start));
        // The tool windows replace their settings files without telling.
        folderWatcher = new QFileSystemWatcher(this);
        connect(folderWatcher, &QFileSystemWatcher::directoryChanged, projectCheck, qOverload<>(&QTimer::start));
    }
    // The old folder is dropped first, so only the current one is watched. The test is there
    // because Qt warns when removePaths is given an empty list.
    if (!folderWatcher->directories().isEmpty())
        folderWatcher->removePaths(folderWatcher->directories());
    folderWatcher->addPath(QDir::currentPath());
    showProjectName(path);
    setWindowModified(false);
}

// Compares content and does not count edits, so typing a value and then putting the old one back
// clears the mark. Before a first project there is nothing to compare with.
void TForm1::checkProjectChanged()
{
    if (!projectPath.isEmpty())
        setWindowModified(formatProject(currentProject()) != projectBytes);
}

// True means the caller may go on. Answering no also gives true and the changes are dropped;
// cancelling, or a save that fails, gives false.
bool TForm1::projectMayClose()
{
    if (projectPath.isEmpty())
        return true;
    // Checked directly, because an edit made less than 300 ms ago may still be waiting for the
    // timer.
    checkProjectChanged();
    if (!isWindowModified())
        return true;
    const MessageBoxes::Answer answer = boxes.question(
        Quor::tr("Enregistrer les modifications du projet « %1 » ?").arg(QFileInfo(projectPath).fileName()));
    if (answer == MessageBoxes::Answer::Cancel)
        return false;
    if (answer == MessageBoxes::Answer::Yes) {
        try {
            saveProjectTo(projectPath);
        } catch (const QuorError& e) {
            boxes.error(e.text); // the window stays, with the project as it is
            return false;
        }
    }
    return true;
}

void TForm1::saveProjectClick(QObject*)
{
    const QString path
        = askSavePath(this, Quor::tr("Enregistrer le projet"), QStringLiteral("doublet.quor"), { projectFilter() });
    // An empty path means the dialog was cancelled. An error from saving is not caught here and
    // passes to the caller.
    if (!path.isEmpty())
        saveProjectTo(path);
}

void TForm1::openProjectClick(QObject*)
{
    const QString path = QFileDialog::getOpenFileName(this, Quor::tr("Ouvrir un projet"), QString(),
        projectFilter() + QStringLiteral(";;") + Quor::tr("Tous les fichiers (*)"));
    if (!path.isEmpty())
        openProjectFrom(path);
}

// The menu is rebuilt from the stored list on each call. Entries show the file name alone, so the
// tooltip gives the full path to tell apart projects of the same name in different folders.
void TForm1::showRecentProjects()
{
    recentProjectsMenu->clear();
    const QStringList list = recentProjects();
    for (const QString& path : list) {
        QAction* a = recentProjectsMenu->addAction(QFileInfo(path).fileName());
        a->setToolTip(path);
        // The path is captured by value, since the list is gone by the time the entry is clicked.
        connect(
            a, &QAction::triggered, this, [this, path] { runGuarded(boxes, [this, path] { openProjectFrom(path); }); });
    }
    if (list.isEmpty())
        recentProjectsMenu->addAction(Quor::tr("(aucun)"))->setEnabled(false);
}

// Accepts one local .quor file and nothing else. Without the acceptance Qt sends no drop, so
// dropEvent does not test the suffix again.
void TForm1::dragEnterEvent(QDragEnterEvent* e)
{
    const QList<QUrl> urls = e->mimeData()->urls();
    if (urls.size() == 1 && urls[0].isLocalFile() && urls[0].toLocalFile().endsWith(QLatin1String(".quor")))
        e->acceptProposedAction();
}

void TForm1::dropEvent(QDropEvent* e)
{
    const QList<QUrl> urls = e->mimeData()->urls();
    // runGuarded handles what openProjectFrom throws, so an exception does not escape into Qt's
    // event delivery.
    if (urls.size() == 1 && urls[0].isLocalFile())
        runGuarded(boxes, [this, path = urls[0].toLocalFile()] { openProjectFrom(path); });
}
