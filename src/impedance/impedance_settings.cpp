// SPDX-License-Identifier: GPL-3.0-or-later
// The impedance window's groups "Antenne et ligne" and "Forme du doublet":
// the fields, and what the settings file gives them.

#include "impedance_window.h"
#include "toolkit/language.h"

#include "stationwindow/antenna_fields.h"
#include "toolkit/guard.h"

#include <QFile>
#include <QGroupBox>

void ImpedanceWindow::buildSettings()
{
    fields = new AntennaFields(this);
    branchLabel = fields->branchLabel;
    lineLabel = fields->lineLabel;
    heightEdit = fields->heightEdit;
    diameterEdit = fields->diameterEdit;
    materialBox = fields->materialBox;
    groundBox = fields->groundBox;
    epsrEdit = fields->epsrEdit;
    sigmaEdit = fields->sigmaEdit;
    z0Box = fields->z0Box;
    lossEdit = fields->lossEdit;
    noticeLabel = fields->noticeLabel;
    leftEndEdit = fields->leftEndEdit;
    rightEndEdit = fields->rightEndEdit;
    planEdit = fields->planEdit;
    tailEdit = fields->tailEdit;
    shapeLabel = fields->shapeLabel;
    shapeView = fields->shapeView;
    connect(fields, &AntennaFields::edited, this, [this] { runGuarded(boxes, [this] { settingsEdited(); }); });
}

void ImpedanceWindow::loadSettings()
{
    QString notice;
    settings = loadAntennaSettings(QString::fromLatin1(AntennaSettingsFileName), notice);
    settingsNotice = notice;
    // No file yet is the first start, not a fault.
    firstStart = !QFile::exists(QString::fromLatin1(AntennaSettingsFileName));
    edgesNotice.clear();
    edges = loadBandEdges(QString::fromLatin1(BandEdgesFileName), edgesNotice);
    showNotices();
    loading = true;
    fields->show(settings);
    loading = false;
}

bool ImpedanceWindow::readSettings(AntennaSettings& s)
{
    QString error;
    if (fields->read(s, error))
        return true;
    showError(error);
    return false;
}

void ImpedanceWindow::showShape(const Antenna* antenna) { fields->showShape(antenna); }
