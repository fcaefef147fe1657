// SPDX-License-Identifier: GPL-3.0-or-later
#include "station_window.h"
#include "toolkit/language.h"

#include "core/colours.h"
#include "core/str_to_real.h"
#include "nec/shape.h"
#include "paths/geo.h"
#include "station/station_summary.h"
#include "station/station_value.h"
#include "stationwindow/antenna_fields.h"
#include "stationwindow/chain_editor.h"
#include "stationwindow/route_fields.h"
#include "stationwindow/route_view.h"
#include "toolkit/errors.h"
#include "toolkit/guard.h"
#include "toolkit/number_text.h"
#include "toolkit/widgets.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <cmath>

namespace {

QString antennaFile() { return QString::fromLatin1(AntennaSettingsFileName); }
QString stationFile() { return QString::fromLatin1(StationSettingsFileName); }
QString tunerFile() { return QString::fromLatin1(TunerSettingsFileName); }

// Where a station file that could not be read whole is kept.
QString damagedCopy() { return stationFile() + QStringLiteral(".illisible"); }

} // namespace

StationWindow::StationWindow(QWidget* owner, MessageBoxes& b, std::function<RunInputs()> in)
    : QDialog(owner)
    , boxes(b)
    , inputs(std::move(in))
{
    setObjectName(QStringLiteral("stationWindow"));
    setWindowTitle(Quor::tr("Ma station"));
    setModal(false);
    setWindowColour(this, colours::clGradientInactiveCaption);
    build();
    saveTimer.setSingleShot(true);
    saveTimer.setInterval(250);
    connect(&saveTimer, &QTimer::timeout, this, [this] { runGuarded(boxes, [this] { save(); }); });
    load();
    refresh();
}

StationWindow::~StationWindow()
{
    if (saveTimer.isActive()) {
        saveTimer.stop();
        try {
            save();
        } catch (const QuorError&) {
            // Nowhere left to say it; the files keep their earlier settings.
        }
    }
}

void StationWindow::closeEvent(QCloseEvent* e)
{
    if (saveTimer.isActive()) {
        saveTimer.stop();
        save();
    }
    QDialog::closeEvent(e);
}

void StationWindow::reject()
{
    if (!errorLabel->text().isEmpty()) {
        // The fields as saved, the message gone; the window stays open.
        saveTimer.stop();
        load();
        errorLabel->clear();
        refresh();
        return;
    }
    if (saveTimer.isActive()) {
        saveTimer.stop();
        save();
    }
    QDialog::reject();
}

void StationWindow::load()
{
    antennaNotice.clear();
    stationNotice.clear();
    antennaSettings = loadAntennaSettings(antennaFile(), antennaNotice);
    // No file yet is the first start, not a fault.
    if (!QFile::exists(antennaFile()))
        antennaNotice.clear();
    station = loadStationSettings(stationFile(), stationNotice);
    keepDamaged = !stationNotice.isEmpty() && QFile::exists(stationFile());
    savedAntenna = antennaSettings;
    savedStation = station;
    loading = true;
    antenna->show(antennaSettings);
    route->show(antennaSettings.route);
    chain->show(station);
    locationEdit->setText(station.location);
    orientationEdit->setText(decimalComma(station.orientationDeg));
    loading = false;
}

void StationWindow::inputsChanged() { refresh(); }

void StationWindow::settingsChangedElsewhere()
{
    saveTimer.stop();
    load();
    refresh();
}

void StationWindow::edited()
{
    if (loading)
        return;
    AntennaSettings a = antennaSettings;
    ChainChoice c;
    if (!read(a, c)) {
        // Nothing written for a station the fields do not make; the line and
        // the drawings show the saved one, so that nothing jumps.
        saveTimer.stop();
        antennaSettings = savedAntenna;
        station = savedStation;
        refresh();
        return;
    }
    antennaSettings = a;
    station = c;
    saveTimer.start();
    refresh();
}

bool StationWindow::read(AntennaSettings& a, ChainChoice& c)
{
    QString error;
    if (!antenna->read(a, error) || !route->read(a.route, error)) {
        errorLabel->setText(error);
        return false;
    }
    // A doublet that cannot hang so (an end out of its leg's reach) is no
    // station either: said, and never written.
    try {
        const RunInputs in = inputs().withDefaults();
        checkAntenna(antennaOf(in.branch.toDouble() / 100, a));
    } catch (const QuorError& e) {
        errorLabel->setText(e.text);
        return false;
    }
    c = chain->choice();
    c.location = locationEdit->text().trimmed();
    if (!validLocation(c.location)) {
        errorLabel->setText(badPlaceText(c.location));
        return false;
    }
    double orientation = 0;
    if (!fieldNumber(orientationEdit, orientation)) {
        errorLabel->setText(typedNumberError(Quor::tr("orientation"), orientationEdit->text()));
        return false;
    }
    c.orientationDeg = QString::number(orientation, 'g', 10);
    if (!validOrientation(c.orientationDeg)) {
        errorLabel->setText(Quor::tr("L'orientation va de 0 à 360°."));
        return false;
    }
    // Z0 and loss are the type's while one is chosen.
    const bool typed = stationLadderType(c) != nullptr;
    antenna->z0Box->setEnabled(!typed);
    antenna->lossEdit->setEnabled(!typed);
    StationChain checked;
    const RunInputs in = inputs().withDefaults();
    const Line line = stationLadder(a, c, in.line.toDouble() / 100, StrToReal(in.lineFactor));
    TunerSettings mine;
    QString ignored;
    mine = loadTunerSettings(tunerFile(), ignored);
    if (!chain->chain(line, mine, checked, error)) {
        errorLabel->setText(error);
        return false;
    }
    // The line's route must reach the tuner from this doublet: a descent
    // longer than the height, or a tuner the line cannot reach, is no station.
    try {
        lineRoute(antennaOf(in.branch.toDouble() / 100, a), line.lengthM, a.route);
    } catch (const QuorError& e) {
        errorLabel->setText(e.text);
        return false;
    }
    errorLabel->clear();
    return true;
}

void StationWindow::refresh()
{
    const RunInputs in = inputs().withDefaults();
    antenna->showLengths(in.branch, in.line, decimalComma(in.lineFactor));
    // Fields that make no station are named; what is shown is the saved station.
    AntennaSettings typed = antennaSettings;
    ChainChoice typedChain;
    read(typed, typedChain);
    StationView v;
    v.branchM = in.branch.toDouble() / 100;
    v.lineM = in.line.toDouble() / 100;
    v.antenna = antennaSettings;
    v.chain = station;
    QString ignored;
    v.mine = loadTunerSettings(tunerFile(), ignored);
    Line line;
    line.z0 = antennaSettings.z0;
    chain->setSettingsLine(line);
    lineLengthLabel->setText(Quor::tr("Longueur de la ligne : %1 m, coefficient de vélocité %2 (fenêtre principale).")
                                 .arg(numberText(v.lineM), decimalComma(in.lineFactor)));
    StationPicture pic;
    pic.lineM = v.lineM;
    pic.coaxM = station.coaxM.toDouble();
    pic.balun = station.balun;
    tunerPlaceOfKey(station.place, pic.place);
    try {
        const Antenna a = antennaOf(v.branchM, antennaSettings);
        checkAntenna(a);
        pic.shape = doubletShape(a);
        pic.shapeKnown = true;
        antenna->showShape(&a);
        summaryLabel->setText(stationSummary(v));
        // The line's route and the earth, when they fit this doublet and
        // line; the common-mode window names what does not.
        try {
            const LineRoute r = lineRoute(a, v.lineM, antennaSettings.route);
            routeView->setRoute(&pic.shape, &r, antennaSettings.route);
            routeView->setEndName(lineEndName(pic.place, pic.balun));
            // The side view follows the line along its route.
            for (const Point3& q : r.points)
                pic.route.emplace_back(std::hypot(q.x - r.points[0].x, q.y - r.points[0].y), q.z);
        } catch (const QuorError&) {
            routeView->setRoute(nullptr, nullptr, {});
        }
    } catch (const QuorError& e) {
        antenna->showShape(nullptr);
        routeView->setRoute(nullptr, nullptr, {});
        errorLabel->setText(e.text);
        summaryLabel->clear();
    }
    picture->setPicture(&pic);
    QStringList notices;
    for (const QString& t : { antennaNotice, stationNotice })
        if (!t.isEmpty())
            notices << t;
    noticeLabel->setText(notices.join(QLatin1Char('\n')));
}

void StationWindow::save()
{
    if (keepDamaged) {
        // The damaged file stays beside the new one, whole.
        QFile::remove(damagedCopy());
        if (!QFile::copy(stationFile(), damagedCopy()))
            throw QuorError(Quor::tr("Impossible de garder les réglages illisibles de la station sous %1 : rien "
                                     "n'est écrit.")
                                .arg(damagedCopy()));
        stationNotice
            = Quor::tr("Réglages de la station illisibles : l'ancien fichier est gardé sous %1.").arg(damagedCopy());
        keepDamaged = false;
    }
    saveAntennaSettings(antennaFile(), antennaSettings);
    saveStationSettings(stationFile(), station);
    savedAntenna = antennaSettings;
    savedStation = station;
    antennaNotice.clear();
    refresh();
    emit settingsSaved();
}
