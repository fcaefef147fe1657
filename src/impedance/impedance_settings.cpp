// SPDX-License-Identifier: GPL-3.0-or-later
// The impedance window's view of the station: the doublet as it hangs and
// what the settings files said, read from the files "Ma station" writes.

#include "impedance_window.h"
#include "toolkit/language.h"

#include "core/colours.h"
#include "nec/shape.h"
#include "stationwindow/shape_view.h"
#include "toolkit/widgets.h"

#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QVBoxLayout>

QWidget* ImpedanceWindow::buildShape()
{
    auto* group = new QGroupBox(Quor::tr("Forme du doublet"), this);
    group->setObjectName(QStringLiteral("shapeGroup"));
    auto* column = new QVBoxLayout(group);
    shapeView = new ShapeView(group);
    shapeView->setObjectName(QStringLiteral("shapeView"));
    column->addWidget(shapeView, 1);
    shapeLabel = new QLabel(group);
    shapeLabel->setObjectName(QStringLiteral("shapeLabel"));
    shapeLabel->setWordWrap(true);
    column->addWidget(shapeLabel);
    noticeLabel = new QLabel(group);
    noticeLabel->setObjectName(QStringLiteral("noticeLabel"));
    noticeLabel->setWordWrap(true);
    column->addWidget(noticeLabel);
    group->setFixedWidth(300);
    return group;
}

void ImpedanceWindow::loadSettings()
{
    QString notice;
    settings = loadAntennaSettings(QString::fromLatin1(AntennaSettingsFileName), notice);
    settingsNotice = notice;
    // No file yet is the first start, not a fault.
    firstStart = !QFile::exists(QString::fromLatin1(AntennaSettingsFileName));
    if (firstStart)
        settingsNotice = Quor::tr("Antenne par défaut : décrivez la vôtre, sa ligne et sa station dans « Ma station » "
                                  "(bouton « Station… » ou Ctrl+M).");
    edgesNotice.clear();
    edges = loadBandEdges(QString::fromLatin1(BandEdgesFileName), edgesNotice);
    showNotices();
}

void ImpedanceWindow::showShape(const Antenna* antenna) { showDoubletShape(shapeView, shapeLabel, antenna); }
