// SPDX-License-Identifier: GPL-3.0-or-later
// The main window's controls: names, places, captions, hints and colours, one
// builder per area of the window.

#include "app/tform1.h"
#include "toolkit/language.h"

#include "core/antenna_sketch.h"
#include "core/colours.h"
#include "plot/plot_image.h"
#include "toolkit/fonts.h"
#include "toolkit/widgets.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QKeySequence>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>

using namespace colours;

namespace {

// Builds the whole main window from fixed pixel positions. buildLayout makes one client widget and
// hands it to a builder per area; each builder creates its controls there and stores them in the
// form's members. The tables and helpers above the builders hold what repeats: band positions,
// length boxes, buttons. Controls inside a group box add an origin from clientOrigin, while labels
// placed straight on the client widget pass Top, a zero offset. The menu and the tab order come
// last, because the window's height depends on the first and the second links widgets that must
// already exist.
const QPoint Top(0, 0);

// Band check boxes and radiation pictures, band 1 (80 m) to 8 (10 m).
const struct {
    // Becomes the check box's object name. left and top count from the origin that buildBands gets
    // from clientOrigin, not from the window.
    const char* name;
    int left, top;
} BandCells[BandCount] = { { "Ch80m", 20, 20 }, { "Ch40m", 20, 48 }, { "Ch30m", 81, 20 }, { "Ch20m", 81, 48 },
    { "Ch17m", 143, 20 }, { "Ch15m", 143, 48 }, { "Ch12m", 204, 20 }, { "Ch10m", 204, 48 } };

// Positions in the window's client widget, unlike BandCells. Both tables must keep the same band
// order, because the builders read entry k - 1 for band k.
const struct {
    const char* name;
    int left, top, width;
} Pictures[BandCount] = { { "Image80", 9, 102, 183 }, { "Image40", 9, 271, 183 }, { "Image30", 200, 102, 184 },
    { "Image20", 200, 271, 184 }, { "Image17", 392, 103, 188 }, { "Image15", 392, 272, 188 },
    { "Image12", 584, 103, 191 }, { "Image10", 584, 272, 191 } };

// Points each band's named member at its control, band 1 first.
template <class Control> void nameByBand(const std::array<Control*, 9>& byBand, std::initializer_list<Control**> names)
{
    // Slot 0 of byBand is unused, so the first name gets byBand[1]. The names must be in band
    // order and at most eight: a ninth would index past the array.
    int k = 1;
    for (Control** name : names)
        *name = byBand[size_t(k++)];
}

// The two length inputs share column, size, colours and hint; only name, starting text and height
// in the window differ. The text is a length in centimetres, so "2060" stands for 20.60 m.
QLineEdit* lengthBox(QWidget* w, const char* name, const QString& text, int top)
{
    auto* e = place(new QLineEdit(text, w), name, 184, top, 37, 21);
    e->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    e->setToolTip(Quor::tr("En cm"));
    setEditColours(e, clGreen, clYellow);
    return e;
}

// The rectangle is x, y, width, height. Without a hint no tooltip is set, as for B_Fermer.
QPushButton* button(QWidget* w, const char* name, const QString& caption, QRect at, const QString& hint = {})
{
    auto* b = place(new QPushButton(caption, w), name, at.left(), at.top(), at.width(), at.height());
    if (!hint.isEmpty())
        b->setToolTip(hint);
    return b;
}

} // namespace

void TForm1::buildLayout()
{
    setObjectName(QStringLiteral("Form1"));
    mainTitle = Quor::tr("Visualisation des zones d'impédance sur le feeder d'alimentation d'une antenne Type QUOR");
    setWindowTitle(mainTitle);
    auto* client = new QWidget(this);
    client->setObjectName(QStringLiteral("client"));
    // The builders' coordinates assume this fixed size; nothing here is laid out again on a
    // resize.
    client->setFixedSize(803, 586);
    setCentralWidget(client);
    setBackground(client, clGradientInactiveCaption);
    setFont(uiFont(12));

    buildInputs(client);
    buildTuning(client);
    buildBands(client);
    buildPlotArea(client);
    buildResults(client);
    buildAdjustButtons(client);
    buildZones(client);
    buildMenu();
    setTabOrders();
    // The menu bar takes its height from the window, so it is added to the client's 586: a
    // 22-pixel bar gives 608. This has to follow buildMenu, since the size hint depends on the
    // menu's entries.
    setFixedSize(803, 586 + menuBar()->sizeHint().height());
}

void TForm1::buildInputs(QWidget* w)
{
    Label1 = placeLabel(w, "Label1", Top, { 12, 8, 167, 13 }, Quor::tr("Longueur physique d'une branche :"));
    LongDip = lengthBox(w, "LongDip", QStringLiteral("2060"), 8);
    StaticTextAB = placeLabel(w, "StaticTextAB", Top, { 229, 12, 25, 17 }, QStringLiteral("AB"));
    Label11 = placeLabel(w, "Label11", Top, { 272, 12, 83, 13 }, Quor::tr("Coef de vélocité :"));
    CoefDip = place(new QLineEdit(QStringLiteral("0.97"), w), "CoefDip", 364, 8, 29, 21);
    CoefDip->setToolTip(Quor::tr("Choix du coefficient de vélocité pour le dipole"));
    setEditColours(CoefDip, clYellow, clWindowText);
    Label2 = placeLabel(w, "Label2", Top, { 12, 30, 144, 13 }, Quor::tr("Longueur physique du feeder :"));
    LongEch = lengthBox(w, "LongEch", QStringLiteral("1800"), 28);
    StaticTextBC = placeLabel(w, "StaticTextBC", Top, { 229, 30, 20, 17 }, QStringLiteral("BC"));
    Label4 = placeLabel(w, "Label4", Top, { 272, 32, 83, 13 }, Quor::tr("Coef de vélocité :"));
    CbCoefEch = place(new QComboBox(w), "CbCoefEch", 364, 28, 45, 21);
    CbCoefEch->setEditable(true);
    // The user may type a coefficient that is not in the list; NoInsert keeps it out of the list
    // when Enter is pressed.
    CbCoefEch->setInsertPolicy(QComboBox::NoInsert);
    CbCoefEch->addItems({ QStringLiteral("0.97"), QStringLiteral("0.95"), QStringLiteral("0.92"),
        QStringLiteral("0.82"), QStringLiteral("0.66") });
    // Qt selects the first item when a list is filled from empty. Index -1 undoes that, so the box
    // starts with no coefficient rather than with 0.97.
    CbCoefEch->setCurrentIndex(-1);
    CbCoefEch->setEditText(QString());
    CbCoefEch->setToolTip(Quor::tr("Choix du coefficient de vélocité de la ligne d'alimentation"));
    setEditColours(CbCoefEch, clYellow, clWindowText);
    // An editable combo box holds a line edit of its own, which is coloured separately.
    setEditColours(CbCoefEch->lineEdit(), clYellow, clWindowText);
    // Starts from the current palette, so that only the Button role changes and the colours set
    // above remain.
    QPalette p = CbCoefEch->palette();
    p.setColor(QPalette::Button, clYellow);
    CbCoefEch->setPalette(p);

    B_Lancer = button(w, "B_Lancer", Quor::tr("Lancer"), { 704, 18, 82, 25 }, Quor::tr("Lancement des calculs"));
    B_Lancer->setFont(uiFont(13));
    B_Fermer = button(w, "B_Fermer", Quor::tr("Quitter"), { 704, 64, 81, 26 });
    B_Fermer->setIcon(style()->standardIcon(QStyle::SP_DialogCloseButton));
    B_Fermer->setFont(uiFont(13));
}

void TForm1::buildTuning(QWidget* w)
{
    GroupBox_AccordSerie = place(new QGroupBox(Quor::tr(" Accord Série "), w), "GroupBox_AccordSerie", 12, 56, 245, 41);
    setBackground(GroupBox_AccordSerie, clGradientActiveCaption);
    GroupBox_AccordSerie->setFont(uiFont(8));
    GroupBox_AccordPara
        = place(new QGroupBox(Quor::tr(" Accord Parallèle "), w), "GroupBox_AccordPara", 280, 56, 129, 41);
    setBackground(GroupBox_AccordPara, clGradientActiveCaption);

    // The radio buttons lie over the group boxes, as children of the window.
    auto radio = [&](const char* name, QRect at, const QString& caption, const QString& hint) {
        auto* r = place(new QRadioButton(caption, w), name, at.left(), at.top(), at.width(), at.height());
        r->setToolTip(hint);
        setBackground(r, clActiveCaption);
        setTextColour(r, clBlack);
        r->setFont(uiFont(11));
        // Keeps the radio button above its sibling group box, which would otherwise cover it and
        // take its clicks.
        r->raise();
        return r;
    };
    // Radio buttons with the same parent exclude one another in Qt. Because all three belong to
    // the client widget, choosing ChPara clears the two series choices; as children of their
    // separate group boxes, ChPara could be checked along with one of them.
    ChSerie_bas = radio("ChSerie_bas", { 16, 71, 108, 23 }, Quor::tr("Impédance basse"),
        Quor::tr("Accord Série, calcul basse impédance"));
    ChSerie_moy = radio("ChSerie_moy", { 132, 71, 123, 23 }, Quor::tr("Impédance moyenne"),
        Quor::tr("Accord Série, calcul basse ou moyenne impédance"));
    ChSerie_moy->setChecked(true);
    ChPara = radio("ChPara", { 296, 72, 107, 23 }, Quor::tr("Impédance haute"),
        Quor::tr("Accord Parallèle, calcul haute impédance"));
}

void TForm1::buildBands(QWidget* w)
{
    GroupBoxBandes = place(new QGroupBox(Quor::tr(" Bandes à utiliser "), w), "GroupBoxBandes", 424, 8, 265, 89);
    GroupBoxBandes->setToolTip(Quor::tr("Choix des bandes de travail de l'antenne"));
    setBackground(GroupBoxBandes, clGradientActiveCaption);
    GroupBoxBandes->setFont(uiFont(13));
    // The controls are children of the group box, and the table's positions start at this origin.
    // The first argument repeats the box's height, 89, so a change to one needs the other;
    // buildResults and buildZones follow the same pattern.
    const QPoint o = clientOrigin(89, 68);
    // Bands count from 1 and the table from 0: band 3 reads BandCells[2], which is Ch30m, and goes
    // to bandBoxes[3].
    for (int k = 1; k <= BandCount; ++k) {
        const auto& cell = BandCells[k - 1];
        // The boxes are as tall as their caption, so the lower row stays inside the frame.
        auto* c = place(new QCheckBox(GroupBoxBandes), cell.name, o.x() + cell.left, o.y() + cell.top, 24, 19);
        // Every band starts selected.
        c->setChecked(true);
        bandBoxes[k] = c;
    }
    // The named members point at the same widgets as bandBoxes, so a change through one shows
    // through the other. The list must follow the order of BandCells, or a name would lead to
    // another band's box.
    nameByBand(bandBoxes, { &Ch80m, &Ch40m, &Ch30m, &Ch20m, &Ch17m, &Ch15m, &Ch12m, &Ch10m });
}

void TForm1::buildPlotArea(QWidget* w)
{
    // The plot, the antenna sketch and the radiation pictures share one place.
    Image1 = place(new PlotImage(w, 784, 337), "Image1", 8, 104, 784, 337);
    Image1->hide();
    ImageAntenne = place(new PictureBox(w, PictureBox::Fit::Unscaled), "ImageAntenne", 272, 138, 248, 254);
    ImageAntenne->setPicture(antennaSketch());
    // Mouse events over the sketch go to the widget beneath it, as if the sketch were not there.
    ImageAntenne->setAttribute(Qt::WA_TransparentForMouseEvents);
    for (int k = 1; k <= BandCount; ++k) {
        const auto& p = Pictures[k - 1];
        // The height is the same for all eight: the upper row ends at 102 + 160 = 262, above the
        // lower one, which starts at 271.
        pictureBoxes[k] = place(new PictureBox(w, PictureBox::Fit::Proportional), p.name, p.left, p.top, p.width, 160);
    }
    nameByBand(pictureBoxes, { &Image80, &Image40, &Image30, &Image20, &Image17, &Image15, &Image12, &Image10 });
    ProgressBar1 = place(new QProgressBar(w), "ProgressBar1", 192, 260, 401, 11);
    // Progress is counted in steps up to 160, so code that sets the value must count on that
    // scale: 80 shows as 50 %.
    ProgressBar1->setRange(0, 160);
    // A new bar is in Qt's reset state, below its minimum; this makes it start at 0 %.
    ProgressBar1->setValue(0);
    ProgressBar1->setTextVisible(true);
    ProgressBar1->setCursor(Qt::WaitCursor);
    // Stays out of sight until other code shows it.
    ProgressBar1->hide();
}

void TForm1::buildResults(QWidget* w)
{
    GroupBox2
        = place(new QGroupBox(Quor::tr(" Longueur Physique - Longueur Electrique "), w), "GroupBox2", 8, 456, 304, 124);
    GroupBox2->setFont(uiFont(13));
    QWidget* g = GroupBox2;
    const QPoint o = clientOrigin(124, 103);
    // Makes the four output boxes, which differ in name, column and hint. They are read-only: the
    // program fills them and the user can only select and copy.
    auto result = [&](const char* name, int left, const QString& hint) {
        auto* e = place(new QLineEdit(g), name, o.x() + left, o.y() + 24, 37, 24);
        e->setReadOnly(true);
        e->setAlignment(Qt::AlignCenter);
        e->setToolTip(hint);
        setEditColours(e, clWindow, clBlack);
        return e;
    };
    L_AB = placeLabel(g, "L_AB", o, { 16, 29, 28, 16 }, QStringLiteral("AB ="));
    DipPhysique = result("DipPhysique", 48, Quor::tr("Longueur physique d'une branche"));
    DipElec = result("DipElec", 96, Quor::tr("Longueur électrique d'une branche"));
    L_BC = placeLabel(g, "L_BC", o, { 160, 29, 28, 16 }, QStringLiteral("BC ="));
    EchPhysique = result("EchPhysique", 192, Quor::tr("Longueur physique du feeder"));
    EchElec = result("EchElec", 240, Quor::tr("Longueur éléctrique du feeder"));
    Dipole = placeLabel(g, "Dipole", o, { 48, 54, 86, 16 }, Quor::tr("----- Dipole -----"));
    Feeder = placeLabel(g, "Feeder", o, { 195, 56, 82, 16 }, Quor::tr("---- Feeder ----"));
    L_AC = placeLabel(g, "L_AC", o, { 112, 80, 28, 16 }, QStringLiteral("AC ="));
    // Built apart from the result boxes because it is not read-only: the user can type a length
    // here. It also has the colours of the length inputs instead of the white of the results.
    LignePhys = place(new QLineEdit(g), "LignePhys", o.x() + 146, o.y() + 75, 38, 21);
    LignePhys->setAlignment(Qt::AlignCenter);
    LignePhys->setFont(uiFont(12));
    setEditColours(LignePhys, clGreen, clYellow);
}

void TForm1::buildAdjustButtons(QWidget* w)
{
    ClicAB = button(
        w, "ClicAB", QStringLiteral("A <---> B"), { 340, 456, 69, 25 }, Quor::tr("Modification longueur demi-dipôle"));
    ClicBC = button(
        w, "ClicBC", QStringLiteral("B <---> C"), { 468, 456, 69, 25 }, Quor::tr("Modification longueur echelle"));
    ClicBbouge = button(w, "ClicBbouge", QStringLiteral("A <----> |B| <----> C"), { 340, 496, 197, 24 },
        Quor::tr("AB et BC varient alors que la longueur AC reste fixe"));
    LobesRayon = button(w, "LobesRayon", Quor::tr("Lobes de rayonnement de lantenne"), { 340, 536, 198, 25 },
        Quor::tr("Visualisation des diagrammes de rayonnement dans le plan"));
    setTextColour(LobesRayon, clRed);
    LobesRayon->setFont(uiFont(11));
    // These four start disabled, and other code has to enable them. DessineLobes disables the same
    // four again when it shows the radiation pictures. B_Aide is left out, so help is available
    // from the start.
    for (QPushButton* b : { ClicAB, ClicBC, ClicBbouge, LobesRayon })
        b->setEnabled(false);
    B_Aide = button(w, "B_Aide", Quor::tr("Aide"), { 719, 496, 73, 34 }, Quor::tr("Ouverture du fichier d'aide"));
    B_Aide->setIcon(style()->standardIcon(QStyle::SP_DialogHelpButton));
    B_Aide->setFont(uiFont(13));
}

void TForm1::buildZones(QWidget* w)
{
    GroupBox_Zones = place(new QGroupBox(Quor::tr("Zones à privilégier"), w), "GroupBox_Zones", 552, 456, 160, 97);
    GroupBox_Zones->setToolTip(Quor::tr("Réservé à une utilisation future"));
    GroupBox_Zones->setFont(uiFont(13));
    QWidget* g = GroupBox_Zones;
    const QPoint o = clientOrigin(97, 76);
    Label5 = placeLabel(g, "Label5", o, { 8, 8, 84, 13 }, Quor::tr("Basse impédance"));
    Label6 = placeLabel(g, "Label6", o, { 8, 32, 99, 13 }, Quor::tr("Moyenne impédance"));
    Label7 = placeLabel(g, "Label7", o, { 8, 56, 77, 13 }, Quor::tr("Accord Parallèle"));
    // Set on each label, because a child widget otherwise inherits the group box's larger font.
    for (QLabel* l : { Label5, Label6, Label7 })
        l->setFont(uiFont(11));
    // A swatch is an edit box used as a patch of colour. It holds a text as well, which can be
    // read from the widget although it does not show on screen.
    auto swatch
        = [&](const char* name, int t, const QString& text, const QColor& colour, int fontPx, const QString& hint) {
              auto* e = place(new ClickEdit(text, g), name, o.x() + 120, o.y() + t, 29, 13);
              // Without frame or margins the colour fills the whole 29 by 13 pixels.
              e->setFrame(false);
              e->setTextMargins(0, 0, 0, 0);
              e->setFont(monoFont(fontPx));
              e->setToolTip(hint);
              // Text and background get the same colour, which is what hides the value.
              setEditColours(e, colour, colour);
              return e;
          };
    LimiteBasse
        = swatch("LimiteBasse", 8, QStringLiteral("0.8"), clLime, 11, Quor::tr("Correspond à une valeur < à 150 ohms"));
    LimitMoyenne
        = swatch("LimitMoyenne", 32, QStringLiteral("0.6"), clGreen, 8, Quor::tr("Correspond à une valeur < 500 ohms"));
    LimiteHaute
        = swatch("LimiteHaute", 56, QStringLiteral("1"), clWhite, 8, Quor::tr("Correspond à une valeur > 1000 Ohms"));
}

// Creates the menus, their actions and shortcuts, and stores them in members. No action is
// connected here, so adding an entry also means connecting it elsewhere.
void TForm1::buildMenu()
{
    // The menu owns the action it creates. The object name is set from the same word as the
    // member, so the action can also be found by name.
    auto action = [](QMenu* menu, const char* name, const QString& caption) {
        QAction* a = menu->addAction(caption);
        a->setObjectName(QString::fromLatin1(name));
        return a;
    };
    menuBar()->setObjectName(QStringLiteral("MainMenu"));
    MenuEdit = menuBar()->addMenu(Quor::tr("Editer"));
    MenuEdit->setObjectName(QStringLiteral("MenuEdit"));
    FrqBande = action(MenuEdit, "FrqBande", Quor::tr("Fréquences des bandes"));
    FrqBande->setToolTip(Quor::tr("Permet de changer la valeur des fréquences de références"));
    FrqBande->setStatusTip(FrqBande->toolTip());
    // Qt does not show the tooltips of menu entries unless the menu asks for it. The status tip
    // above repeats the same text for the status bar.
    MenuEdit->setToolTipsVisible(true);
    // An action placed directly in the bar, with no menu under it: one click triggers it.
    A_Propos = menuBar()->addAction(Quor::tr("A Propos"));
    A_Propos->setObjectName(QStringLiteral("A_Propos"));
    MenuOutils = menuBar()->addMenu(Quor::tr("Outils"));
    MenuOutils->setObjectName(QStringLiteral("MenuOutils"));
    LongueursLigne = action(MenuOutils, "LongueursLigne", Quor::tr("Longueurs de ligne conseillées…"));
    impedancesAction = action(MenuOutils, "impedancesAction", Quor::tr("Impédances calculées (NEC-2)…"));
    radiationAction = action(MenuOutils, "radiationAction", Quor::tr("Diagrammes calculés (NEC-2)…"));
    pathsAction = action(MenuOutils, "pathsAction", Quor::tr("Trajets…"));
    tunerAction = action(MenuOutils, "tunerAction", Quor::tr("Boîte d'accord…"));
    noTunerAction = action(MenuOutils, "noTunerAction", Quor::tr("Doublet sans boîte d'accord…"));
    budgetAction = action(MenuOutils, "budgetAction", Quor::tr("Bilan de puissance…"));
    measureAction = action(MenuOutils, "measureAction", Quor::tr("Mesures…"));
    commonModeAction = action(MenuOutils, "commonModeAction", Quor::tr("Courant de mode commun…"));
    imageMenu = menuBar()->addMenu(Quor::tr("Image"));
    imageMenu->setObjectName(QStringLiteral("imageMenu"));
    saveImageAction = action(imageMenu, "saveImageAction", Quor::tr("Enregistrer l'image…"));
    copyImageAction = action(imageMenu, "copyImageAction", Quor::tr("Copier l'image"));
    printImageAction = action(imageMenu, "printImageAction", Quor::tr("Imprimer…"));
    projectMenu = menuBar()->addMenu(Quor::tr("Projet"));
    projectMenu->setObjectName(QStringLiteral("projectMenu"));
    stationAction = action(projectMenu, "stationAction", Quor::tr("Ma station…"));
    stationAction->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_M));
    projectMenu->addSeparator();
    openProjectAction = action(projectMenu, "openProjectAction", Quor::tr("Ouvrir un projet…"));
    saveProjectAction = action(projectMenu, "saveProjectAction", Quor::tr("Enregistrer le projet…"));
    // Left empty here; the entries are added by other code.
    recentProjectsMenu = projectMenu->addMenu(Quor::tr("Projets récents"));
    recentProjectsMenu->setObjectName(QStringLiteral("recentProjectsMenu"));
    // The standard keys follow the platform's own habits, whereas the shortcut of stationAction is
    // fixed.
    openProjectAction->setShortcut(QKeySequence::Open);
    saveProjectAction->setShortcut(QKeySequence::Save);
}

// Must run after all the builders, since it uses the pointers they set. A control added to the
// window needs a place in one of these lists to be reached in the intended order.
void TForm1::setTabOrders()
{
    const QList<QWidget*> results = { DipElec, EchElec, DipPhysique, EchPhysique, LignePhys };
    // Links neighbours from front to back: five widgets give four links, i = 0 to 3. The direction
    // matters, because each call moves the second widget to just after the first.
    for (int i = 0; i + 1 < results.size(); ++i)
        setTabOrder(results[i], results[i + 1]);

    // The window's direct children.
    const QList<QWidget*> order = { LongDip, LongEch, CoefDip, CbCoefEch, B_Fermer, B_Lancer, GroupBox2, ClicAB, ClicBC,
        B_Aide, GroupBox_Zones, ChSerie_bas, ChSerie_moy, LobesRayon, ProgressBar1, GroupBoxBandes, ChPara,
        GroupBox_AccordSerie, GroupBox_AccordPara, ClicBbouge };
    for (int i = 0; i + 1 < order.size(); ++i)
        setTabOrder(order[i], order[i + 1]);
    // These stay in the chain, but Tab passes over them. The casts give the list a single element
    // type, which the loop needs to deduce it.
    for (QWidget* skip : { static_cast<QWidget*>(ProgressBar1), static_cast<QWidget*>(GroupBox_AccordSerie),
             static_cast<QWidget*>(GroupBox_AccordPara) })
        skip->setFocusPolicy(Qt::NoFocus);
}
