// SPDX-License-Identifier: GPL-3.0-or-later
// "Ma station": its groups and its picture.

#include "station_window.h"
#include "toolkit/language.h"

#include "core/colours.h"
#include "stationwindow/antenna_fields.h"
#include "stationwindow/chain_editor.h"
#include "stationwindow/route_fields.h"
#include "stationwindow/route_view.h"
#include "toolkit/guard.h"
#include "toolkit/widgets.h"

#include <QDialogButtonBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QVBoxLayout>

// Makes the widgets of the station window, lays them out and ties their changes to the window's
// edit handling. The constructor runs build() once, before load() and refresh(), because both
// write into the widgets made here. A change in a field goes through a guard to edited(), which
// checks the fields, restarts the save timer and refreshes the window. refresh() in turn hands the
// side view a new picture, which the view copies and draws at its next paint.
StationPictureView::StationPictureView(QWidget* parent)
    : QWidget(parent)
{
    setMinimumSize(320, 190);
}

// The picture is copied because refresh() passes the address of a local one, gone by the time the
// paint event comes. Null keeps the old copy but clears the flag, so the view paints white.
void StationPictureView::setPicture(const StationPicture* p)
{
    shown = p != nullptr;
    if (p)
        current = *p;
    update();
}

void StationPictureView::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    if (shown)
        drawStationPicture(p, QRectF(rect()), current);
    else
        p.fillRect(rect(), Qt::white);
}

void StationWindow::build()
{
    auto* layout = new QVBoxLayout(this);
    summaryLabel = new QLabel(this);
    summaryLabel->setObjectName(QStringLiteral("summaryLabel"));
    summaryLabel->setWordWrap(true);
    summaryLabel->setTextInteractionFlags(Qt::TextSelectableByMouse);
    layout->addWidget(summaryLabel);

    // Made without a parent: addLayout() hands it to the window's layout, which then owns it. Its
    // stretch of 1 gives it the spare height.
    auto* columns = new QHBoxLayout;
    layout->addLayout(columns, 1);
    // The doublet and its line: the fields of the antenna settings.
    antenna = new AntennaFields(this);
    antenna->antennaGroup->setTitle(Quor::tr("Antenne et ligne bifilaire"));
    columns->addWidget(antenna->antennaGroup);
    columns->addWidget(antenna->shapeGroup);
    // How the line runs down to the tuner, and the earth there.
    route = new RouteFields(this);
    auto* routeColumn = new QVBoxLayout;
    routeColumn->addWidget(route->group);
    routeView = new RouteView(this);
    routeView->setObjectName(QStringLiteral("routeView"));
    routeView->setToolTip(Quor::tr("Le parcours de la ligne vu de côté et de dessus, avec la terre de la boîte"));
    routeView->setMinimumHeight(120);
    routeColumn->addWidget(routeView, 1);
    columns->addLayout(routeColumn);

    // From the line's end to the transmitter.
    auto* right = new QVBoxLayout;
    // The one column with a stretch factor, so it takes the width left over when the window grows.
    columns->addLayout(right, 1);
    auto* endGroup = new QGroupBox(Quor::tr("Au bout de la ligne, coaxial et émetteur"), this);
    endGroup->setObjectName(QStringLiteral("chainGroup"));
    auto* grid = new QGridLayout(endGroup);
    ChainEditor::labels(grid, endGroup);
    chain = new ChainEditor(Quor::tr("Ma station"), QStringLiteral("station"), grid, 1, endGroup);
    chain->titleLabel->hide();
    lineLengthLabel = new QLabel(endGroup);
    lineLengthLabel->setObjectName(QStringLiteral("lineLengthLabel"));
    lineLengthLabel->setWordWrap(true);
    // rowCount() is one past the last row in use, so this must come after the labels and the
    // editor have filled the grid: with rows 0 to 6 taken, the text goes in row 7, across both
    // columns.
    grid->addWidget(lineLengthLabel, grid->rowCount(), 0, 1, 2);
    right->addWidget(endGroup);
    // The station's place and the doublet's bearing, for the paths: one row.
    auto* placeRow = new QHBoxLayout;
    // Each call appends its caption and field to the same row, so the order of the calls is the
    // order from left to right.
    const auto placeField = [&](const char* name, const QString& label, const QString& hint) {
        auto* edit = new QLineEdit(this);
        edit->setObjectName(QLatin1String(name));
        edit->setToolTip(hint);
        auto* caption = new QLabel(label, this);
        caption->setBuddy(edit);
        placeRow->addWidget(caption);
        placeRow->addWidget(edit, 1);
        return edit;
    };
    locationEdit = placeField("locationEdit", Quor::tr("Lieu :"),
        Quor::tr("Lieu de la station : localisateur de 4 ou 6 caractères (JN18du) ou latitude et longitude en degrés "
                 "(48.85;2.35) ; vide : non dit"));
    orientationEdit = placeField("orientationEdit", Quor::tr("Orientation (°) :"),
        Quor::tr("Direction du bout de la branche 1 (le bout gauche), en degrés depuis le nord dans le sens horaire : "
                 "l'axe du doublet (d'un V, la ligne entre ses bouts)"));
    orientationEdit->setMaximumWidth(60);
    right->addLayout(placeRow);

    picture = new StationPictureView(this);
    picture->setObjectName(QStringLiteral("stationPicture"));
    // The bench height is written out here as text and has to follow BenchHeightM.
    picture->setToolTip(Quor::tr("La station vue de côté, à l'échelle : le doublet, la ligne jusqu'au banc "
                                 "(%1 m), le balun, la boîte d'accord, le coaxial et l'émetteur.")
                            .arg(QStringLiteral("1,5")));
    right->addWidget(picture, 1);

    // Its text is also state: reject() restores the saved fields while it is not empty, and closes
    // the window otherwise.
    errorLabel = new QLabel(this);
    errorLabel->setObjectName(QStringLiteral("errorLabel"));
    errorLabel->setWordWrap(true);
    setTextColour(errorLabel, colours::clMaroon);
    // Room for the message kept, whatever it says: an error does not move the fields.
    errorLabel->setFixedHeight(3 * errorLabel->fontMetrics().lineSpacing() + 2);
    errorLabel->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    layout->addWidget(errorLabel);
    noticeLabel = new QLabel(this);
    noticeLabel->setObjectName(QStringLiteral("stationNoticeLabel"));
    noticeLabel->setWordWrap(true);
    setTextColour(noticeLabel, colours::clMaroon);
    layout->addWidget(noticeLabel);

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Close, this);
    buttons->button(QDialogButtonBox::Close)->setText(Quor::tr("Fermer"));
    buttons->button(QDialogButtonBox::Close)->setObjectName(QStringLiteral("closeButton"));
    // close() passes through closeEvent(), which writes a waiting edit before the dialog goes on
    // to reject().
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::close);
    layout->addWidget(buttons);

    // Connected last, when every widget that edited() reaches exists.
    auto guarded = [this] { runGuarded(boxes, [this] { edited(); }); };
    connect(antenna, &AntennaFields::edited, this, guarded);
    connect(chain, &ChainEditor::edited, this, guarded);
    connect(route, &RouteFields::edited, this, guarded);
    // textChanged also fires on setText(), so load() raises its loading flag for edited() to
    // ignore those. Typing two characters within 250 ms starts the timer twice but saves once.
    for (QLineEdit* e : { locationEdit, orientationEdit })
        connect(e, &QLineEdit::textChanged, this, guarded);
}
