// SPDX-License-Identifier: GPL-3.0-or-later
#include "tform3.h"
#include "toolkit/language.h"

#include "core/colours.h"
#include "core/version.h"
#include "help/about_picture.h"
#include "toolkit/fonts.h"
#include "toolkit/widgets.h"

#include <QLabel>
#include <QPushButton>
#include <QStyle>

// Builds a dialog of fixed size with every child placed by hand in pixels, so a longer translated
// text does not move its neighbours. The children belong to the dialog and are deleted with it.
TForm3::TForm3(QWidget* parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("Form3"));
    setWindowTitle(Quor::tr("A_Propos"));
    setFixedSize(206, 274);
    setWindowColour(this, colours::clGradientInactiveCaption);
    setFont(uiFont(11));

    Label2 = new QLabel(Quor::tr("Antenne Quor   Version %1").arg(QLatin1String(QuorVersion)), this);
    Label2->setObjectName(QStringLiteral("Label2"));
    Label2->setGeometry(22, 12, 156, 16);
    Label2->setFont(uiFont(13));

    ImageAPropos = new PictureBox(this, PictureBox::Fit::Stretch);
    ImageAPropos->setObjectName(QStringLiteral("ImageAPropos"));
    // The same 121 by 168 as the image aboutPicture returns, so Stretch has nothing to scale. A
    // change to one size needs the same change in the other.
    ImageAPropos->setGeometry(42, 32, 121, 168);
    ImageAPropos->setPicture(aboutPicture());

    Label1 = new QLabel(Quor::tr("Pour les radioamateurs, 73 !"), this);
    Label1->setObjectName(QStringLiteral("Label1"));
    Label1->setGeometry(8, 208, 176, 13);
    Label1->setFont(uiFont(11));
    setTextColour(Label1, colours::clMaroon);

    BitBtn1 = new QPushButton(style()->standardIcon(QStyle::SP_DialogCloseButton), Quor::tr("&Fermer"), this);
    BitBtn1->setObjectName(QStringLiteral("BitBtn1"));
    BitBtn1->setGeometry(56, 232, 96, 25);
    BitBtn1->setFocus();
    // Closes with result 11, which differs from both Accepted (1) and Rejected (0), the latter
    // being what Escape gives.
    connect(BitBtn1, &QPushButton::clicked, this, [this] { done(11); });
}
