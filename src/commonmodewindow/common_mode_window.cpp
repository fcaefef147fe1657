// SPDX-License-Identifier: GPL-3.0-or-later
// The common-mode window: its fields, pictures and table, and what each sets off.
#include "common_mode_window.h"
#include "toolkit/language.h"

#include "commonmodewindow/along_chart.h"
#include "core/colours.h"
#include "stationwindow/route_view.h"
#include "stationwindow/station_header.h"
#include "toolkit/guard.h"
#include "toolkit/message_boxes.h"
#include "toolkit/number_text.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QFileDialog>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalBlocker>
#include <QSplitter>
#include <QStyle>
#include <QTableWidget>
#include <QVBoxLayout>

// Builds the widgets, connects them, loads the saved fields and starts the first calculation.
// Edits of the choke, target and power go to fieldsEdited, which redoes the rows from the matrices
// at hand, while the whole-band box also calls recompute because it changes the frequencies. build
// must run first, since the connections need its widgets, and the loading flag holds fieldsEdited
// back until the saved values are in. Closing or destroying the window cancels both background
// runs.
CommonModeWindow::CommonModeWindow(QWidget* owner, MessageBoxes& b, std::function<ImpedanceSetup()> ctx)
    : QDialog(owner)
    , boxes(b)
    , context(std::move(ctx))
{
    build();

    // exportCsv and saveDeck, among others, throw QuorError, and an exception must not leave a
    // slot into Qt's event loop, so the work of such slots goes through this wrapper.
    auto guard = [this](const std::function<void()>& f) { runGuarded(boxes, f); };
    connect(status.retry, &QPushButton::clicked, this, [this, guard] { guard([this] { recompute(); }); });
    connect(status.close, &QPushButton::clicked, this, &QDialog::close);
    connect(status.cancel, &QPushButton::clicked, this, [this, guard] {
        guard([this] {
            // Without matrices there is no table worth keeping, so the whole calculation is given
            // up. showError also cancels the runs.
            if (engine.busy() || kept.ports.empty()) {
                showError(Quor::tr("Calcul annulé : modifiez un réglage pour le relancer."));
                return;
            }
            // Only the last column was being computed: the table stays.
            radiatedEngine.cancel();
            // With the key gone, a result still on its way no longer matches and is dropped, and
            // the next askRadiated starts afresh even for the same settings.
            radiatedKey.clear();
            radiated.clear();
            status.showDone(Quor::tr("Calcul annulé : modifiez un réglage pour le relancer."));
            showRows();
        });
    });
    connect(exportButton, &QPushButton::clicked, this, [this, guard] {
        guard([this] {
            const QString path = askSavePath(this, Quor::tr("Exporter le mode commun"), Quor::tr("mode-commun.csv"),
                { QStringLiteral("CSV (*.csv)") });
            if (path.isEmpty())
                return;
            exportCsv(path);
            status.showDone(Quor::tr("Écrit : %1").arg(path));
        });
    });
    connect(deckButton, &QPushButton::clicked, this, [this, guard] {
        guard([this] {
            // With no current row, which Qt gives as -1, the first row is taken. An empty table
            // then fails the next test and nothing is saved.
            const int row = std::max(0, table->currentRow());
            if (row >= int(shown.size()))
                return;
            // Only the suggested name is rounded: 7100.4 kHz gives station-7100kHz.nec, while the
            // deck gets the exact frequency.
            const QString path = askSavePath(this, Quor::tr("Enregistrer le fichier NEC-2"),
                Quor::tr("station-%1kHz.nec").arg(QString::number(std::lround(shown[size_t(row)].sample.kHz))),
                { Quor::tr("NEC-2 (*.nec)") });
            if (path.isEmpty())
                return;
            saveDeck(path, shown[size_t(row)].sample.kHz);
            status.showDone(Quor::tr("Écrit : %1").arg(path));
        });
    });
    // This signal comes for changes made by code too, and setChokeFile counts on that when it
    // selects the file entry.
    connect(chokeBox, &QComboBox::currentIndexChanged, this, [this, guard] { guard([this] { fieldsEdited(); }); });
    // textChanged comes with every keystroke, so half-typed values reach readFields. They put a
    // message in errorLabel and are not saved.
    for (QLineEdit* e : { chokeEdit, targetEdit, powerEdit })
        connect(e, &QLineEdit::textChanged, this, [this, guard] { guard([this] { fieldsEdited(); }); });
    connect(chokeFileButton, &QPushButton::clicked, this, [this, guard] {
        guard([this] {
            const QString path = QFileDialog::getOpenFileName(this, Quor::tr("Self de mode commun mesurée"),
                fields.chokeFile, Quor::tr("Touchstone (*.s1p);;Tous les fichiers (*)"));
            // The path is empty when the dialog is cancelled, and the present choke file then
            // stays.
            if (!path.isEmpty())
                setChokeFile(path);
        });
    });
    connect(wholeBandBox, &QCheckBox::toggled, this, [this, guard] {
        guard([this] {
            // The box's state is stored with the other fields first. recompute then reads the box
            // itself to build the new samples.
            fieldsEdited();
            recompute();
        });
    });
    // Moving through the table only redraws the curve from rows already computed.
    connect(table, &QTableWidget::currentCellChanged, this, [this] { showChart(); });

    // The fields of the working folder's file; the power, when the file has
    // none, the station's transmitter's.
    fields = loadCommonModeWindowSettings(QString::fromLatin1(CommonModeSettingsFileName), fieldsNotice);
    // The fields are set one by one, and each change sends a signal. Without the flag,
    // fieldsEdited would read the half-filled set and could save it over the user's file.
    loading = true;
    chokeBox->setCurrentIndex(int(fields.choke));
    chokeEdit->setText(fields.chokeText);
    chokeFileLabel->setText(fields.chokeFile);
    targetEdit->setText(numberText(fields.targetDb));
    {
        // The flag is not enough for this box: its handler also calls recompute, which does not
        // look at loading. Blocking the signal leaves the one call below.
        const QSignalBlocker quiet(wholeBandBox);
        wholeBandBox->setChecked(fields.wholeBand);
    }
    loading = false;
    // powerEdit is still empty at this point. recompute fills it through showStation, which needs
    // the loaded fields to choose between the stored power and the station's.
    runGuarded(boxes, [this] { recompute(); });
}

// The runs' callbacks capture this and write to members, so they are cancelled before the members
// go.
CommonModeWindow::~CommonModeWindow() { cancelRuns(); }

void CommonModeWindow::build()
{
    // context is called here already, so the constructor has to store it before it calls build.
    QVBoxLayout* layout = toolWindowLayout(
        this, "commonModeWindow", Quor::tr("Courant de mode commun"), stationHeader, context().inputs);

    // The fields and the pictures over the table, the user sharing the height.
    auto* split = new QSplitter(Qt::Vertical, this);
    split->setObjectName(QStringLiteral("split"));
    // Neither half can be dragged down to nothing.
    split->setChildrenCollapsible(false);
    auto* upper = new QWidget(split);
    auto* top = new QHBoxLayout(upper);
    top->setContentsMargins(0, 0, 0, 0);
    auto* group = new QGroupBox(Quor::tr("Self, part visée et puissance"), upper);
    group->setObjectName(QStringLiteral("fieldsGroup"));
    auto* form = new QFormLayout(group);
    chokeBox = new QComboBox(group);
    chokeBox->setObjectName(QStringLiteral("chokeBox"));
    // The order must be that of ChokeKind, because the box's index is cast to it and back.
    chokeBox->addItems({ Quor::tr("aucune"), Quor::tr("R ou R ± jX"), Quor::tr("mesurée (.s1p)") });
    chokeBox->setToolTip(Quor::tr("La self de mode commun dans le retour commun de la boîte d'accord"));
    form->addRow(Quor::tr("Self de mode commun :"), chokeBox);
    chokeEdit = new QLineEdit(group);
    chokeEdit->setObjectName(QStringLiteral("chokeEdit"));
    chokeEdit->setPlaceholderText(QStringLiteral("1000+j500"));
    chokeEdit->setToolTip(
        Quor::tr("R, R+jX ou R-jX en Ω avec un point décimal, R de 0 à %1 Ω").arg(numberText(MaxChokeOhms)));
    form->addRow(Quor::tr("Valeur (Ω) :"), chokeEdit);
    auto* fileRow = new QHBoxLayout;
    chokeFileButton = new QPushButton(Quor::tr("Fichier…"), group);
    chokeFileButton->setObjectName(QStringLiteral("chokeFileButton"));
    chokeFileLabel = new QLabel(group);
    chokeFileLabel->setObjectName(QStringLiteral("chokeFileLabel"));
    // The label's text asks for no width of its own, so a long path cannot widen the group of
    // fields.
    chokeFileLabel->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    fileRow->addWidget(chokeFileButton);
    fileRow->addWidget(chokeFileLabel, 1);
    form->addRow(Quor::tr("Mesure :"), fileRow);
    targetEdit = new QLineEdit(group);
    targetEdit->setObjectName(QStringLiteral("targetEdit"));
    targetEdit->setMaximumWidth(90);
    targetEdit->setToolTip(Quor::tr("Part de mode commun visée à la boîte : |I1 + I2| rapporté à |I1 − I2| / 2, "
                                    "pour la self nécessaire"));
    form->addRow(Quor::tr("Part visée (dB) :"), targetEdit);
    powerEdit = new QLineEdit(group);
    powerEdit->setObjectName(QStringLiteral("powerEdit"));
    powerEdit->setMaximumWidth(90);
    powerEdit->setToolTip(Quor::tr("Puissance de l'émetteur : la ligne reçoit ce que le coaxial, la boîte et le balun "
                                   "de « Ma station » en laissent"));
    form->addRow(Quor::tr("Puissance de l'émetteur (W) :"), powerEdit);
    wholeBandBox = new QCheckBox(Quor::tr("Toute la bande"), group);
    wholeBandBox->setObjectName(QStringLiteral("wholeBandBox"));
    wholeBandBox->setToolTip(Quor::tr("Chaque bande sur toute sa largeur, pas seulement à ses bords et sa référence"));
    form->addRow(wholeBandBox);
    // The fields keep their width, and the route and the chart share what is left, two parts to
    // three.
    group->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Preferred);
    top->addWidget(group);
    routeView = new RouteView(upper);
    routeView->setObjectName(QStringLiteral("routeView"));
    top->addWidget(routeView, 2);
    chart = new AlongChart(upper);
    chart->setObjectName(QStringLiteral("alongChart"));
    top->addWidget(chart, 3);
    addChartActions(chart, boxes, [this](QPainter& p, const QRectF& area) { chart->render(&p, area); },
        { {}, Quor::tr("mode-commun.png") });
    split->addWidget(upper);

    // The count and the order of the headings must agree with Columns and with the column numbers
    // that showRows fills.
    table = new QTableWidget(0, 16, this);
    table->setObjectName(QStringLiteral("table"));
    table->setHorizontalHeaderLabels(
        { Quor::tr("Bande"), Quor::tr("Point"), QStringLiteral("f (kHz)"), Quor::tr("Zd R (Ω)"), Quor::tr("Zd X (Ω)"),
            Quor::tr("Z_C R (Ω)"), Quor::tr("Z_C X (Ω)"), QStringLiteral("Idiff (mA)"), QStringLiteral("Icm (mA)"),
            QStringLiteral("Icm (dB)"), QStringLiteral("Icm max (mA)"), Quor::tr("à (m)"), Quor::tr("Self nécessaire"),
            Quor::tr("Terre (mA)"), Quor::tr("Pertes terre (W)"), Quor::tr("Pris par ligne et terre (W)") });
    table->horizontalHeaderItem(3)->setToolTip(Quor::tr("Ce que la boîte voit de toute la station"));
    table->horizontalHeaderItem(5)->setToolTip(
        Quor::tr("La ligne seule au bout de l'antenne seule, comme la fenêtre des impédances"));
    table->horizontalHeaderItem(9)->setToolTip(Quor::tr("|I1 + I2| rapporté à |I1 − I2| / 2 à la boîte"));
    table->horizontalHeaderItem(11)->setToolTip(Quor::tr("Où le courant de mode commun est le plus fort, depuis le "
                                                         "point d'alimentation"));
    table->horizontalHeaderItem(12)->setToolTip(
        Quor::tr("La résistance dans le retour commun qui ramène la part à la part visée"));
    table->horizontalHeaderItem(15)->setToolTip(
        Quor::tr("À la référence de chaque bande, ce que la ligne et la terre prennent à l'antenne : ce que "
                 "l'antenne seule rayonnerait de la puissance de la ligne, moins ce que rayonne toute la station, "
                 "ligne comprise (diagrammes NEC-2, avec la self choisie)"));
    table->verticalHeader()->hide();
    table->setSelectionBehavior(QAbstractItemView::SelectRows);
    // One row at a time, since the chart and the saved deck both belong to the current row.
    table->setSelectionMode(QAbstractItemView::SingleSelection);
    // Room for the headings, four rows, the frame above and below and a horizontal scroll bar, so
    // the splitter cannot squeeze the table any further.
    table->setMinimumHeight(table->horizontalHeader()->sizeHint().height()
        + 4 * table->verticalHeader()->defaultSectionSize() + 2 * table->frameWidth()
        + style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, table));
    // The answer first, then the table it comes from.
    auto* lower = new QWidget(this);
    auto* lowerColumn = new QVBoxLayout(lower);
    lowerColumn->setContentsMargins(0, 0, 0, 0);
    verdictLabel = new QLabel(lower);
    verdictLabel->setObjectName(QStringLiteral("verdictLabel"));
    verdictLabel->setWordWrap(true);
    // Lets the user select the verdict with the mouse and copy it.
    verdictLabel->setTextInteractionFlags(Qt::TextSelectableByMouse);
    QFont bold = verdictLabel->font();
    bold.setBold(true);
    verdictLabel->setFont(bold);
    lowerColumn->addWidget(verdictLabel);
    lowerColumn->addWidget(table, 1);
    split->addWidget(lower);
    // Extra height goes two parts to the fields and pictures and three to the verdict and table.
    split->setStretchFactor(0, 2);
    split->setStretchFactor(1, 3);
    layout->addWidget(split, 1);

    // For errors in the fields, apart from the status row that reports on runs and files.
    // readFields empties it once the fields are good.
    errorLabel = new QLabel(this);
    errorLabel->setObjectName(QStringLiteral("errorLabel"));
    errorLabel->setWordWrap(true);
    setTextColour(errorLabel, colours::clMaroon);
    layout->addWidget(errorLabel);
    status = addStatusRow(this, layout, Quor::tr("Exporter CSV…"), "exportButton");
    // The status row makes the button. It is kept under its own name because showRows switches it
    // with the rows.
    exportButton = status.action;
    exportButton->setEnabled(false);
    deckButton = new QPushButton(Quor::tr("Enregistrer le fichier NEC-2…"), this);
    deckButton->setObjectName(QStringLiteral("deckButton"));
    deckButton->setToolTip(Quor::tr("Le fichier NEC-2 de toute la station au point choisi dans le tableau, la self en "
                                    "carte LD, pour l'ouvrir dans un autre programme NEC-2"));
    // Disabled like the export button until showRows has rows, since the deck is written for one
    // of them.
    deckButton->setEnabled(false);
    // Inserted at the export button's own index, which puts it just before that button.
    status.row->insertWidget(status.row->indexOf(exportButton), deckButton);
    resize(1270, 680); // within a 1920 x 1080 screen at 150 %
}

void CommonModeWindow::closeEvent(QCloseEvent* e)
{
    // No calculation is left running for a window that is closed.
    cancelRuns();
    QDialog::closeEvent(e);
}
