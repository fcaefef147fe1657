// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The main window. Each handler is defined in the file of this folder named
// beside it; the pure code they call lives in the subsystem folders below.

#include "core/run_model.h"
#include "core/state.h"
#include "station/station_value.h"

#include <QMainWindow>
#include <array>
#include <functional>

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QProgressBar;
class QPushButton;
class QRadioButton;
class QAction;
class QMenu;
class Canvas;
class ClickEdit;
class MessageBoxes;
class PictureBox;
class PlotImage;
class TForm2;
class FinderWindow;
class ImpedanceWindow;
class RadiationWindow;
class PathsWindow;
class MeasureWindow;
class TunerWindow;
class NoTunerWindow;
class BudgetWindow;
class CommonModeWindow;
class StationWindow;
struct ImpedanceSetup;
struct Project;
class TForm3;
class QUrl;
class QTimer;
class QFileSystemWatcher;

// A window's section in the user guide: its anchor in the French page and in
// the English one.
struct GuideSection {
    const char* french;
    const char* english;
};
namespace guide {
constexpr GuideSection Plot { "trace", "plot" };
constexpr GuideSection Principle { "principe", "idea" };
constexpr GuideSection Bands { "bandes", "bands" };
constexpr GuideSection Finder { "longueurs", "finder" };
constexpr GuideSection Impedances { "impedances", "impedances" };
constexpr GuideSection Patterns { "diagrammes", "patterns" };
constexpr GuideSection Tuner { "boite", "tuner" };
constexpr GuideSection Measurements { "mesures", "measurements" };
constexpr GuideSection NoTuner { "sans-boite", "no-tuner" };
constexpr GuideSection Budget { "bilan", "budget" };
constexpr GuideSection CommonMode { "mode-commun", "common-mode" };
constexpr GuideSection Station { "station", "station" };
constexpr GuideSection Paths { "trajets", "paths" };
} // namespace guide

class TForm1 : public QMainWindow {
    Q_OBJECT
public:
    explicit TForm1(MessageBoxes& boxes, QWidget* parent = nullptr);
    ~TForm1() override;

    // Handlers and drawing operations, by the file that defines them.
    // activation.cpp
    void FormActivate(QObject* Sender);
    void MetAJourGBox1(QObject* Sender);
    void BandeClic(QObject* Sender);
    // run_command.cpp
    void B_LancerClick(QObject* Sender);
    void LongDipChange(QObject* Sender);
    void LanceCalcul(Canvas& Cnv);
    void PrepareCadre(Canvas& Cnv);
    void DessineSinusoide(Canvas& Cnv);
    // threshold_handlers.cpp
    void LimiteBasChange(QObject* Sender);
    void LimitMoyenneChange(QObject* Sender);
    void LimiteHautChange(QObject* Sender);
    void LimiteSelect(QObject* Sender);
    // adjust_handlers.cpp
    void ClicABClick(QObject* Sender);
    void ClicBCClick(QObject* Sender);
    void ClicBbougeClick(QObject* Sender);
    void Image1MouseMove(QObject* Sender, Qt::KeyboardModifiers Shift, qint32 X, qint32 Y);
    void Image1MouseUp(QObject* Sender, Qt::MouseButton Button, Qt::KeyboardModifiers Shift, qint32 X, qint32 Y);
    // lobes_handlers.cpp
    void LobesRayonClick(QObject* Sender);
    void DessineLobes(Canvas& Cnv);
    // editor_command.cpp
    void FrqBandeClick(QObject* Sender);
    // help_command.cpp
    void FormKeyDown(QObject* Sender, quint16& Key, Qt::KeyboardModifiers Shift);
    void B_AideClick(QObject* Sender);
    void A_ProposClick(QObject* Sender);
    // The guide opened at a section (a help file of the working folder whole).
    void openGuide(GuideSection section);
    // A window opened from the menus as the user finds it: F1 and its "Aide"
    // at its section of the guide, Alt + letters, Tab out of its tables; a
    // window that is not modal becomes an ordinary window of its own, which
    // the main window can come in front of (closed and deleted with it).
    void prepareWindow(QWidget* window, GuideSection section, bool modal);
    // finder_command.cpp
    void LongueursLigneClick(QObject* Sender);
    // impedance_command.cpp
    void impedancesClick(QObject* Sender);
    void radiationClick(QObject* Sender);
    void measureClick(QObject* Sender);
    void tunerClick(QObject* Sender);
    void noTunerClick(QObject* Sender);
    void budgetClick(QObject* Sender);
    void commonModeClick(QObject* Sender);
    void pathsClick(QObject* Sender);
    // station_handlers.cpp
    void stationClick(QObject* Sender);
    // Every open window that reads the station: it changed.
    void stationChanged(QWidget* from);
    // Every station line shown again, when a file they name changed without
    // changing what the windows compute (the tuner window's own tuner).
    void showStationEverywhere();
    // The line's velocity factor in the main window is the station's line's:
    // a measured type's when one is chosen.
    void showStationLineFactor();
    // A velocity factor typed other than the type's makes the line the
    // station's own fields ("Z0 et pertes de ma station").
    void lineFactorTyped();
    // What the impedance window computes from: the inputs as the result boxes
    // show them while a mode moves B or C, else as typed; bands, thresholds, tuning.
    ImpedanceSetup impedanceSetup() const;

    // image_commands.cpp: the picture in the plot's place as it is shown (the
    // plot's own pixels, or the radiation view, or the sketch), saved as PNG,
    // copied, or printed.
    QImage shownImage();
    void saveImageClick(QObject* Sender);
    void saveImageTo(const QString& path);
    void copyImageClick(QObject* Sender);
    void printImageClick(QObject* Sender);

    // project_handlers.cpp: a project (.quor) saved from the main window and
    // the settings files, or opened: every settings file written, the main
    // window set, the open windows made again from it. Both throw a
    // QuorError naming the file and, for a damaged project, its line; a
    // project refused changes nothing.
    void saveProjectTo(const QString& path);
    void openProjectFrom(const QString& path);
    void saveProjectClick(QObject* Sender);
    void openProjectClick(QObject* Sender);
    void showRecentProjects();
    // The project's file name in the title, before the program's.
    void showProjectName(const QString& path);
    // The project the main window and the working folder's settings files make now.
    Project currentProject() const;
    // The title marked while that differs from the project as last opened or saved.
    void checkProjectChanged();
    // Closing with the project changed asks: true once it is saved or left,
    // false to stay (a save that failed has said why).
    bool projectMayClose();

    // The four inputs as their boxes hold them now (run_command.cpp).
    RunInputs runInputs() const;
    // The checked tuning radio button (run_command.cpp).
    Tuning tuningOf() const;

    CalcState state;

    // Where the program's collaborators are reached; tests replace them.
    MessageBoxes& boxes;
    std::function<void()> terminateApplication;
    std::function<void(const QUrl& document)> openDocument;
    std::function<QString()> userGuide; // where the user guide is, empty if nowhere

    // Controls, by the names the program's texts use.
    QLabel* Label1;
    QLineEdit* LongDip;
    QLabel* StaticTextAB;
    QLabel* Label11;
    QLineEdit* CoefDip;
    QLabel* Label2;
    QLineEdit* LongEch;
    QLabel* StaticTextBC;
    QLabel* Label4;
    QComboBox* CbCoefEch;
    QGroupBox* GroupBox_AccordSerie;
    QRadioButton* ChSerie_bas;
    QRadioButton* ChSerie_moy;
    QGroupBox* GroupBox_AccordPara;
    QRadioButton* ChPara;
    QGroupBox* GroupBoxBandes;
    QCheckBox* Ch80m;
    QCheckBox* Ch40m;
    QCheckBox* Ch30m;
    QCheckBox* Ch20m;
    QCheckBox* Ch17m;
    QCheckBox* Ch15m;
    QCheckBox* Ch12m;
    QCheckBox* Ch10m;
    QPushButton* B_Lancer;
    QPushButton* B_Fermer;
    PlotImage* Image1;
    PictureBox* ImageAntenne;
    QProgressBar* ProgressBar1;
    PictureBox* Image80;
    PictureBox* Image40;
    PictureBox* Image30;
    PictureBox* Image20;
    PictureBox* Image17;
    PictureBox* Image15;
    PictureBox* Image12;
    PictureBox* Image10;
    QGroupBox* GroupBox2;
    QLabel* L_AB;
    QLineEdit* DipPhysique;
    QLineEdit* DipElec;
    QLabel* L_BC;
    QLineEdit* EchPhysique;
    QLineEdit* EchElec;
    QLabel* Dipole;
    QLabel* Feeder;
    QLabel* L_AC;
    QLineEdit* LignePhys;
    QPushButton* ClicAB;
    QPushButton* ClicBC;
    QPushButton* ClicBbouge;
    QPushButton* LobesRayon;
    QPushButton* B_Aide;
    QGroupBox* GroupBox_Zones;
    QLabel* Label5;
    QLabel* Label6;
    QLabel* Label7;
    ClickEdit* LimiteBasse;
    ClickEdit* LimitMoyenne;
    ClickEdit* LimiteHaute;
    QMenu* MenuEdit;
    QAction* FrqBande;
    QAction* A_Propos;
    QMenu* MenuOutils;
    QAction* LongueursLigne;
    QAction* impedancesAction;
    QAction* radiationAction;
    QAction* measureAction;
    QAction* tunerAction;
    QAction* noTunerAction;
    QAction* budgetAction;
    QAction* commonModeAction;
    QAction* pathsAction;
    QMenu* projectMenu;
    QAction* stationAction;
    QAction* openProjectAction;
    QAction* saveProjectAction;
    QMenu* recentProjectsMenu;
    QMenu* imageMenu;
    QAction* saveImageAction;
    QAction* copyImageAction;
    QAction* printImageAction;

    // The band editor lives while it is open; the About window lives as long
    // as the main window.
    TForm2* Form2 = nullptr;
    // The tool windows are not modal: made at first use, kept, shown again.
    FinderWindow* finderWindow = nullptr;
    ImpedanceWindow* impedanceWindow = nullptr;
    RadiationWindow* radiationWindow = nullptr;
    MeasureWindow* measureWindow = nullptr;
    TunerWindow* tunerWindow = nullptr;
    NoTunerWindow* noTunerWindow = nullptr;
    BudgetWindow* budgetWindow = nullptr;
    CommonModeWindow* commonModeWindow = nullptr;
    PathsWindow* pathsWindow = nullptr;
    StationWindow* stationWindow = nullptr;
    TForm3* Form3;
    // The station every window computes, read from the files "Ma station" writes.
    mutable StationFileCache stationFiles;

    // The band check boxes and radiation picture boxes by band index 1..8.
    std::array<QCheckBox*, 9> bandBoxes {};
    std::array<PictureBox*, 9> pictureBoxes {};

signals:
    // An input the impedance window follows may have changed.
    void inputsChanged();

protected:
    bool event(QEvent* e) override;
    void closeEvent(QCloseEvent* e) override;
    void showEvent(QShowEvent* e) override;
    bool eventFilter(QObject* watched, QEvent* e) override;
    // A .quor dropped on the window is opened.
    void dragEnterEvent(QDragEnterEvent* e) override;
    void dropEvent(QDropEvent* e) override;

private:
    // main_window_layout.cpp
    void buildLayout();
    void buildInputs(QWidget* client);
    void buildTuning(QWidget* client);
    void buildBands(QWidget* client);
    void buildPlotArea(QWidget* client);
    void buildResults(QWidget* client);
    void buildAdjustButtons(QWidget* client);
    void buildZones(QWidget* client);
    void buildMenu();
    void setTabOrders();
    // tform1.cpp
    void wireEvents();
    void guarded(const std::function<void()>& handler);
    void firstActivation();
    void enterMode(bool ab, bool bc);
    // The non-modal windows made so far, each with the menu command that shows it.
    QList<std::pair<QWidget*, QAction*>> toolWindows() const;
    QString mainTitle; // the title without a project
    // project_handlers.cpp: the project open, and what it held when last opened or saved.
    void projectOpened(const QString& path, const QByteArray& bytes);
    QString projectPath;
    QByteArray projectBytes;
    QTimer* projectCheck = nullptr;
    QFileSystemWatcher* folderWatcher = nullptr;
    bool activated = false;
};

// The user guide's page in the desktop's language (French for fr*, else
// English), installed or in the sources; empty if there is none.
QString userGuidePath();

// Key code of F1 as the key handler sees it.
constexpr quint16 KeyF1 = 112;

// Shows a window that lives while it is open: slot refers to it until it
// closes, then it is deleted and slot is null again.
template <class Dialog> void runModal(Dialog*& slot, Dialog* dialog)
{
    slot = dialog;
    slot->exec();
    delete slot;
    slot = nullptr;
}
