#include "tform1.h"

#include "app/antenna_sketch.h"
#include "app/colours.h"
#include "help/tform3.h"
#include "plot/plot_image.h"
#include "toolkit/fonts.h"
#include "toolkit/guard.h"
#include "toolkit/widgets.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDesktopServices>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QUrl>

using namespace colours;

namespace {

template <class W>
W* place(W* w, const char* name, int left, int top, int width, int height)
{
    w->setObjectName(QString::fromLatin1(name));
    w->setGeometry(left, top, width, height);
    return w;
}

void setBackground(QWidget* w, const QColor& colour)
{
    QPalette p = w->palette();
    p.setColor(QPalette::Window, colour);
    p.setColor(QPalette::Base, colour);
    p.setColor(QPalette::Button, colour);
    w->setPalette(p);
    w->setAutoFillBackground(true);
}

// Text colour of an enabled control; a disabled one keeps the greyed text.
void setTextColour(QWidget* w, const QColor& text)
{
    QPalette p = w->palette();
    for (auto group : {QPalette::Active, QPalette::Inactive}) {
        p.setColor(group, QPalette::WindowText, text);
        p.setColor(group, QPalette::ButtonText, text);
        p.setColor(group, QPalette::Text, text);
    }
    w->setPalette(p);
}

// Children of a group box are placed relative to its client area, which lies
// below the caption.
QPoint clientOrigin(int outerHeight, int clientHeight)
{
    return QPoint(2, outerHeight - clientHeight - 2);
}

QLabel* label(QWidget* parent, const char* name, QPoint origin, int left, int top, int width, int height,
              const QString& caption)
{
    auto* l = place(new QLabel(caption, parent), name, origin.x() + left, origin.y() + top, width, height);
    l->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    return l;
}

} // namespace

TForm1::TForm1(MessageBoxes& b, QWidget* parent)
    : QMainWindow(parent), boxes(b)
{
    terminateApplication = [] {
        QMetaObject::invokeMethod(qApp, &QCoreApplication::quit, Qt::QueuedConnection);
    };
    openDocument = [](const QUrl& document) { QDesktopServices::openUrl(document); };
    buildLayout();
    wireEvents();
    Form3 = new TForm3(this);
    qApp->installEventFilter(this);
}

TForm1::~TForm1()
{
    qApp->removeEventFilter(this);
}

void TForm1::buildLayout()
{
    setObjectName(QStringLiteral("Form1"));
    setWindowTitle(QStringLiteral(
        "Visualisation des zones d'impédance sur le feeder d'alimentation d'une antenne Type QUOR"));
    auto* client = new QWidget(this);
    client->setObjectName(QStringLiteral("client"));
    client->setFixedSize(803, 586);
    setCentralWidget(client);
    setBackground(client, clGradientInactiveCaption);
    setFont(uiFont(12));
    QWidget* w = client;
    const QPoint top(0, 0);

    // Input area.
    Label1 = label(w, "Label1", top, 12, 8, 167, 13, QStringLiteral("Longueur physique d'une branche :"));
    LongDip = place(new QLineEdit(QStringLiteral("2060"), w), "LongDip", 184, 8, 37, 21);
    LongDip->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    LongDip->setToolTip(QStringLiteral("En cm"));
    setEditColours(LongDip, clGreen, clYellow);
    StaticTextAB = label(w, "StaticTextAB", top, 229, 12, 25, 17, QStringLiteral("AB"));
    Label11 = label(w, "Label11", top, 272, 12, 83, 13, QStringLiteral("Coef de vélocité :"));
    CoefDip = place(new QLineEdit(QStringLiteral("0.97"), w), "CoefDip", 364, 8, 29, 21);
    CoefDip->setToolTip(QStringLiteral("Choix du coefficient de vélocité pour le dipole"));
    setEditColours(CoefDip, clYellow, clWindowText);
    Label2 = label(w, "Label2", top, 12, 30, 144, 13, QStringLiteral("Longueur physique du feeder :"));
    LongEch = place(new QLineEdit(QStringLiteral("1800"), w), "LongEch", 184, 28, 37, 21);
    LongEch->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    LongEch->setToolTip(QStringLiteral("En cm"));
    setEditColours(LongEch, clGreen, clYellow);
    StaticTextBC = label(w, "StaticTextBC", top, 229, 30, 20, 17, QStringLiteral("BC"));
    Label4 = label(w, "Label4", top, 272, 32, 83, 13, QStringLiteral("Coef de vélocité :"));
    CbCoefEch = place(new QComboBox(w), "CbCoefEch", 364, 28, 45, 21);
    CbCoefEch->setEditable(true);
    CbCoefEch->setInsertPolicy(QComboBox::NoInsert);
    CbCoefEch->addItems({QStringLiteral("0.97"), QStringLiteral("0.95"), QStringLiteral("0.92"),
                         QStringLiteral("0.82"), QStringLiteral("0.66")});
    CbCoefEch->setCurrentIndex(-1);
    CbCoefEch->setEditText(QString());
    CbCoefEch->setToolTip(QStringLiteral("Choix du coefficient de vélocité de la ligne d'alimentation"));
    setEditColours(CbCoefEch, clYellow, clWindowText);
    setEditColours(CbCoefEch->lineEdit(), clYellow, clWindowText);
    {
        QPalette p = CbCoefEch->palette();
        p.setColor(QPalette::Button, clYellow);
        CbCoefEch->setPalette(p);
    }

    GroupBox_AccordSerie = place(new QGroupBox(QStringLiteral(" Accord Série "), w), "GroupBox_AccordSerie", 12, 56,
                                 245, 41);
    setBackground(GroupBox_AccordSerie, clGradientActiveCaption);
    GroupBox_AccordSerie->setFont(uiFont(8));
    GroupBox_AccordPara = place(new QGroupBox(QStringLiteral(" Accord Parallèle "), w), "GroupBox_AccordPara", 280,
                                56, 129, 41);
    setBackground(GroupBox_AccordPara, clGradientActiveCaption);

    auto radio = [&](const char* name, int left, int t, int width, const QString& caption, const QString& hint) {
        auto* r = place(new QRadioButton(caption, w), name, left, t, width, 23);
        r->setToolTip(hint);
        setBackground(r, clActiveCaption);
        setTextColour(r, clBlack);
        r->setFont(uiFont(11));
        r->raise();
        return r;
    };
    ChSerie_bas = radio("ChSerie_bas", 16, 71, 108, QStringLiteral("Impédance basse"),
                        QStringLiteral("Accord Série, calcul basse impédance"));
    ChSerie_moy = radio("ChSerie_moy", 132, 71, 123, QStringLiteral("Impédance moyenne"),
                        QStringLiteral("Accord Série, calcul basse ou moyenne impédance"));
    ChSerie_moy->setChecked(true);
    ChPara = radio("ChPara", 296, 72, 107, QStringLiteral("Impédance haute"),
                   QStringLiteral("Accord Parallèle, calcul haute impédance"));

    GroupBoxBandes = place(new QGroupBox(QStringLiteral(" Bandes à utiliser "), w), "GroupBoxBandes", 424, 8, 265,
                           89);
    GroupBoxBandes->setToolTip(QStringLiteral("Choix des bandes de travail de l'antenne"));
    setBackground(GroupBoxBandes, clGradientActiveCaption);
    GroupBoxBandes->setFont(uiFont(13));
    {
        const QPoint o = clientOrigin(89, 68);
        const struct {
            const char* name;
            int left, top;
        } cells[BandCount] = {{"Ch80m", 20, 20}, {"Ch40m", 20, 48},  {"Ch30m", 81, 20},  {"Ch20m", 81, 48},
                              {"Ch17m", 143, 20}, {"Ch15m", 143, 48}, {"Ch12m", 204, 20}, {"Ch10m", 204, 48}};
        for (int k = 1; k <= BandCount; ++k) {
            // The boxes are as tall as their caption, so the lower row stays inside the frame.
            auto* c = place(new QCheckBox(GroupBoxBandes), cells[k - 1].name, o.x() + cells[k - 1].left,
                            o.y() + cells[k - 1].top, 24, 19);
            c->setChecked(true);
            bandBoxes[k] = c;
        }
        Ch80m = bandBoxes[1];
        Ch40m = bandBoxes[2];
        Ch30m = bandBoxes[3];
        Ch20m = bandBoxes[4];
        Ch17m = bandBoxes[5];
        Ch15m = bandBoxes[6];
        Ch12m = bandBoxes[7];
        Ch10m = bandBoxes[8];
    }

    B_Lancer = place(new QPushButton(QStringLiteral("Lancer"), w), "B_Lancer", 704, 18, 82, 25);
    B_Lancer->setToolTip(QStringLiteral("Lancement des calculs"));
    B_Lancer->setFont(uiFont(13));
    B_Fermer = place(new QPushButton(style()->standardIcon(QStyle::SP_DialogCloseButton), QStringLiteral("Quitter"), w),
                     "B_Fermer", 704, 64, 81, 26);
    B_Fermer->setFont(uiFont(13));

    // Plot area; the pictures overlap it.
    Image1 = place(new PlotImage(w, 784, 337), "Image1", 8, 104, 784, 337);
    Image1->hide();
    ImageAntenne = place(new PictureBox(w, PictureBox::Fit::Unscaled), "ImageAntenne", 272, 138, 248, 254);
    ImageAntenne->setPicture(antennaSketch());
    ImageAntenne->setAttribute(Qt::WA_TransparentForMouseEvents);
    const struct {
        const char* name;
        int left, top, width;
    } pictures[BandCount] = {{"Image80", 9, 102, 183},  {"Image40", 9, 271, 183},  {"Image30", 200, 102, 184},
                             {"Image20", 200, 271, 184}, {"Image17", 392, 103, 188}, {"Image15", 392, 272, 188},
                             {"Image12", 584, 103, 191}, {"Image10", 584, 272, 191}};
    for (int k = 1; k <= BandCount; ++k) {
        const auto& p = pictures[k - 1];
        pictureBoxes[k] = place(new PictureBox(w, PictureBox::Fit::Proportional), p.name, p.left, p.top, p.width, 160);
    }
    Image80 = pictureBoxes[1];
    Image40 = pictureBoxes[2];
    Image30 = pictureBoxes[3];
    Image20 = pictureBoxes[4];
    Image17 = pictureBoxes[5];
    Image15 = pictureBoxes[6];
    Image12 = pictureBoxes[7];
    Image10 = pictureBoxes[8];
    ProgressBar1 = place(new QProgressBar(w), "ProgressBar1", 192, 260, 401, 11);
    ProgressBar1->setRange(0, 160);
    ProgressBar1->setValue(0);
    ProgressBar1->setTextVisible(true);
    ProgressBar1->setCursor(Qt::WaitCursor);
    ProgressBar1->hide();

    // Results.
    GroupBox2 = place(new QGroupBox(QStringLiteral(" Longueur Physique - Longueur Electrique "), w), "GroupBox2", 8,
                      456, 304, 124);
    GroupBox2->setFont(uiFont(13));
    {
        QWidget* g = GroupBox2;
        const QPoint o = clientOrigin(124, 103);
        auto result = [&](const char* name, int left, int t, const QString& hint) {
            auto* e = place(new QLineEdit(g), name, o.x() + left, o.y() + t, 37, 24);
            e->setReadOnly(true);
            e->setAlignment(Qt::AlignCenter);
            e->setToolTip(hint);
            setEditColours(e, clWindow, clBlack);
            return e;
        };
        L_AB = label(g, "L_AB", o, 16, 29, 28, 16, QStringLiteral("AB ="));
        DipPhysique = result("DipPhysique", 48, 24, QStringLiteral("Longueur physique d'une branche"));
        DipElec = result("DipElec", 96, 24, QStringLiteral("Longueur électrique d'une branche"));
        L_BC = label(g, "L_BC", o, 160, 29, 28, 16, QStringLiteral("BC ="));
        EchPhysique = result("EchPhysique", 192, 24, QStringLiteral("Longueur physique du feeder"));
        EchElec = result("EchElec", 240, 24, QStringLiteral("Longueur éléctrique du feeder"));
        Dipole = label(g, "Dipole", o, 48, 54, 86, 16, QStringLiteral("----- Dipole -----"));
        Feeder = label(g, "Feeder", o, 195, 56, 82, 16, QStringLiteral("---- Feeder ----"));
        L_AC = label(g, "L_AC", o, 112, 80, 28, 16, QStringLiteral("AC ="));
        LignePhys = place(new QLineEdit(g), "LignePhys", o.x() + 146, o.y() + 75, 38, 21);
        LignePhys->setAlignment(Qt::AlignCenter);
        LignePhys->setFont(uiFont(12));
        setEditColours(LignePhys, clGreen, clYellow);
        setTabOrder(DipElec, EchElec);
        setTabOrder(EchElec, DipPhysique);
        setTabOrder(DipPhysique, EchPhysique);
        setTabOrder(EchPhysique, LignePhys);
    }

    ClicAB = place(new QPushButton(QStringLiteral("A <---> B"), w), "ClicAB", 340, 456, 69, 25);
    ClicAB->setToolTip(QStringLiteral("Modification longueur demi-dipôle"));
    ClicBC = place(new QPushButton(QStringLiteral("B <---> C"), w), "ClicBC", 468, 456, 69, 25);
    ClicBC->setToolTip(QStringLiteral("Modification longueur echelle"));
    ClicBbouge = place(new QPushButton(QStringLiteral("A <----> |B| <----> C"), w), "ClicBbouge", 340, 496, 197, 24);
    ClicBbouge->setToolTip(QStringLiteral("AB et BC varient alors que la longueur AC reste fixe"));
    LobesRayon = place(new QPushButton(QStringLiteral("Lobes de rayonnement de lantenne"), w), "LobesRayon", 340, 536,
                       198, 25);
    LobesRayon->setToolTip(QStringLiteral("Visualisation des diagrammes de rayonnement dans le plan"));
    setTextColour(LobesRayon, clRed);
    LobesRayon->setFont(uiFont(11));
    for (QPushButton* b : {ClicAB, ClicBC, ClicBbouge, LobesRayon})
        b->setEnabled(false);
    B_Aide = place(new QPushButton(style()->standardIcon(QStyle::SP_DialogHelpButton), QStringLiteral("Aide"), w),
                   "B_Aide", 719, 496, 73, 34);
    B_Aide->setToolTip(QStringLiteral("Ouverture du fichier d'aide"));
    B_Aide->setFont(uiFont(13));

    GroupBox_Zones = place(new QGroupBox(QStringLiteral("Zones à privilégier"), w), "GroupBox_Zones", 552, 456, 160, 97);
    GroupBox_Zones->setToolTip(QStringLiteral("Réservé à une utilisation future"));
    GroupBox_Zones->setFont(uiFont(13));
    {
        QWidget* g = GroupBox_Zones;
        const QPoint o = clientOrigin(97, 76);
        Label5 = label(g, "Label5", o, 8, 8, 84, 13, QStringLiteral("Basse impédance"));
        Label6 = label(g, "Label6", o, 8, 32, 99, 13, QStringLiteral("Moyenne impédance"));
        Label7 = label(g, "Label7", o, 8, 56, 77, 13, QStringLiteral("Accord Parallèle"));
        for (QLabel* l : {Label5, Label6, Label7})
            l->setFont(uiFont(11));
        auto swatch = [&](const char* name, int t, const QString& text, const QColor& colour, int fontPx,
                          const QString& hint) {
            auto* e = place(new ClickEdit(text, g), name, o.x() + 120, o.y() + t, 29, 13);
            e->setFrame(false);
            e->setTextMargins(0, 0, 0, 0);
            e->setFont(monoFont(fontPx));
            e->setToolTip(hint);
            setEditColours(e, colour, colour);
            return e;
        };
        LimiteBasse = swatch("LimiteBasse", 8, QStringLiteral("0.8"), clLime, 11,
                             QStringLiteral("Correspond à une valeur < à 150 ohms"));
        LimitMoyenne = swatch("LimitMoyenne", 32, QStringLiteral("0.6"), clGreen, 8,
                              QStringLiteral("Correspond à une valeur < 500 ohms"));
        LimiteHaute = swatch("LimiteHaute", 56, QStringLiteral("1"), clWhite, 8,
                             QStringLiteral("Correspond à une valeur > 1000 Ohms"));
    }

    // Menu.
    menuBar()->setObjectName(QStringLiteral("MainMenu"));
    MenuEdit = menuBar()->addMenu(QStringLiteral("Editer"));
    MenuEdit->setObjectName(QStringLiteral("MenuEdit"));
    FrqBande = MenuEdit->addAction(QStringLiteral("Fréquences des bandes"));
    FrqBande->setObjectName(QStringLiteral("FrqBande"));
    FrqBande->setToolTip(QStringLiteral("Permet de changer la valeur des fréquences de références"));
    FrqBande->setStatusTip(FrqBande->toolTip());
    MenuEdit->setToolTipsVisible(true);
    A_Propos = menuBar()->addAction(QStringLiteral("A Propos"));
    A_Propos->setObjectName(QStringLiteral("A_Propos"));
    MenuOutils = menuBar()->addMenu(QStringLiteral("Outils"));
    MenuOutils->setObjectName(QStringLiteral("MenuOutils"));
    LongueursLigne = MenuOutils->addAction(QStringLiteral("Longueurs de ligne conseillées…"));
    LongueursLigne->setObjectName(QStringLiteral("LongueursLigne"));

    // Tab order of the window's direct children.
    const QList<QWidget*> order = {LongDip,   LongEch,       CoefDip, CbCoefEch,      B_Fermer, B_Lancer,
                                   GroupBox2, ClicAB,        ClicBC,  B_Aide,         GroupBox_Zones,
                                   ChSerie_bas, ChSerie_moy, LobesRayon, ProgressBar1, GroupBoxBandes,
                                   ChPara,    GroupBox_AccordSerie, GroupBox_AccordPara, ClicBbouge};
    for (int i = 0; i + 1 < order.size(); ++i)
        setTabOrder(order[i], order[i + 1]);
    for (QWidget* skip : {static_cast<QWidget*>(ProgressBar1), static_cast<QWidget*>(GroupBox_AccordSerie),
                          static_cast<QWidget*>(GroupBox_AccordPara)})
        skip->setFocusPolicy(Qt::NoFocus);

    setFixedSize(803, 586 + menuBar()->sizeHint().height());
}

void TForm1::guarded(const std::function<void()>& handler)
{
    runGuarded(boxes, handler);
}

void TForm1::wireEvents()
{
    auto on = [this](auto* sender, auto signal, auto handler) {
        connect(sender, signal, this, [this, handler](auto&&...) { guarded(handler); });
    };
    for (QLineEdit* e : {LongDip, LongEch, CoefDip})
        on(e, &QLineEdit::textChanged, [this] { LongDipChange(sender()); });
    on(CbCoefEch, &QComboBox::editTextChanged, [this] { LongDipChange(CbCoefEch); });
    on(B_Lancer, &QPushButton::clicked, [this] { B_LancerClick(B_Lancer); });
    for (QRadioButton* r : {ChSerie_bas, ChSerie_moy, ChPara})
        on(r, &QRadioButton::clicked, [this, r] { B_LancerClick(r); });
    for (int k = 1; k <= BandCount; ++k) {
        QCheckBox* c = bandBoxes[k];
        on(c, &QCheckBox::clicked, [this, c] { BandeClic(c); });
    }
    on(ClicAB, &QPushButton::clicked, [this] { ClicABClick(ClicAB); });
    on(ClicBC, &QPushButton::clicked, [this] { ClicBCClick(ClicBC); });
    on(ClicBbouge, &QPushButton::clicked, [this] { ClicBbougeClick(ClicBbouge); });
    connect(Image1, &PlotImage::mouseMoved, this, [this](int x, int y, Qt::KeyboardModifiers shift) {
        guarded([&] { Image1MouseMove(Image1, shift, x, y); });
    });
    connect(Image1, &PlotImage::mouseReleased, this,
            [this](Qt::MouseButton button, int x, int y, Qt::KeyboardModifiers shift) {
                guarded([&] { Image1MouseUp(Image1, button, shift, x, y); });
            });
    on(LobesRayon, &QPushButton::clicked, [this] { LobesRayonClick(LobesRayon); });
    on(LimiteBasse, &QLineEdit::textChanged, [this] { LimiteBasChange(LimiteBasse); });
    on(LimitMoyenne, &QLineEdit::textChanged, [this] { LimitMoyenneChange(LimitMoyenne); });
    on(LimiteHaute, &QLineEdit::textChanged, [this] { LimiteHautChange(LimiteHaute); });
    for (ClickEdit* e : {LimiteBasse, LimitMoyenne, LimiteHaute})
        on(e, &ClickEdit::clicked, [this, e] { LimiteSelect(e); });
    on(B_Aide, &QPushButton::clicked, [this] { B_AideClick(B_Aide); });
    on(FrqBande, &QAction::triggered, [this] { FrqBandeClick(FrqBande); });
    on(A_Propos, &QAction::triggered, [this] { A_ProposClick(A_Propos); });
    on(LongueursLigne, &QAction::triggered, [this] { LongueursLigneClick(LongueursLigne); });
    connect(B_Fermer, &QPushButton::clicked, this, &QWidget::close);
}

bool TForm1::event(QEvent* e)
{
    if (e->type() == QEvent::WindowActivate)
        firstActivation();
    return QMainWindow::event(e);
}

void TForm1::showEvent(QShowEvent* e)
{
    QMainWindow::showEvent(e);
    // A desktop without a window manager may never activate the window; the
    // defaults and the band file must still be in place before the user acts.
    QMetaObject::invokeMethod(this, [this] { firstActivation(); }, Qt::QueuedConnection);
}

void TForm1::firstActivation()
{
    // Later activations (after a message box, a modal window or a return from
    // another application) change nothing: the band flags keep matching the
    // check marks and an adjustment mode survives.
    if (activated)
        return;
    activated = true;
    guarded([this] { FormActivate(this); });
}

bool TForm1::eventFilter(QObject* watched, QEvent* e)
{
    // Key preview: the window sees every key pressed in any of its controls,
    // once, when the key reaches the control that has the focus.
    if (e->type() == QEvent::KeyPress && watched->isWidgetType()
        && static_cast<QWidget*>(watched)->window() == this) {
        QWidget* target = QApplication::focusWidget();
        if (watched == (target ? target : this)) {
            auto* k = static_cast<QKeyEvent*>(e);
            quint16 key = k->key() == Qt::Key_F1 ? 112 : quint16(k->key() & 0xFFFF);
            guarded([&] { FormKeyDown(this, key, k->modifiers()); });
        }
    }
    return QMainWindow::eventFilter(watched, e);
}
