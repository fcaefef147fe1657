// SPDX-License-Identifier: GPL-3.0-or-later
#include "station_header.h"
#include "toolkit/language.h"

#include "core/colours.h"
#include "nec/antenna_settings.h"
#include "station/station_settings.h"
#include "toolkit/widgets.h"
#include "tuner/tuner_settings.h"

#include <QDialog>
#include <QFile>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

StationView currentStation(const RunInputs& inputs, QString& notice)
{
    const RunInputs in = inputs.withDefaults();
    StationView v;
    v.branchM = in.branch.toDouble() / 100;
    v.lineM = in.line.toDouble() / 100;
    const QString antennaFile = QString::fromLatin1(AntennaSettingsFileName);
    QString antennaNotice, stationNotice, tunerNotice;
    v.antenna = loadAntennaSettings(antennaFile, antennaNotice);
    // No file yet is the first start, not a fault.
    if (!QFile::exists(antennaFile))
        antennaNotice.clear();
    v.chain = loadStationSettings(QString::fromLatin1(StationSettingsFileName), stationNotice);
    v.mine = loadTunerSettings(QString::fromLatin1(TunerSettingsFileName), tunerNotice);
    QStringList said;
    for (const QString& t : { antennaNotice, stationNotice, tunerNotice })
        if (!t.isEmpty())
            said << t;
    notice = said.join(QLatin1Char('\n'));
    return v;
}

StationHeader::StationHeader(QWidget* parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("stationHeader"));
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 0);
    summaryLabel = new QLabel(this);
    summaryLabel->setObjectName(QStringLiteral("stationSummary"));
    summaryLabel->setWordWrap(true);
    summaryLabel->setTextInteractionFlags(Qt::TextSelectableByMouse);
    summaryLabel->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    stationButton = new QPushButton(Quor::tr("Station…"), this);
    stationButton->setObjectName(QStringLiteral("stationButton"));
    stationButton->setToolTip(Quor::tr("Ouvre « Ma station » : l'antenne, la ligne, la boîte, le coaxial et la "
                                       "puissance que cette fenêtre calcule"));
    row->addWidget(summaryLabel, 1);
    row->addWidget(stationButton, 0, Qt::AlignTop);
    connect(stationButton, &QPushButton::clicked, this, &StationHeader::stationRequested);
}

void StationHeader::showStation(const RunInputs& inputs)
{
    const std::array<SettingsFileStamp, 3> now { settingsFileStamp(QString::fromLatin1(AntennaSettingsFileName)),
        settingsFileStamp(QString::fromLatin1(StationSettingsFileName)),
        settingsFileStamp(QString::fromLatin1(TunerSettingsFileName)) };
    if (!loaded || now != stamps) {
        QString notice;
        station = currentStation(inputs, notice);
        stamps = now;
        loaded = true;
    }
    const RunInputs in = inputs.withDefaults();
    station.branchM = in.branch.toDouble() / 100;
    station.lineM = in.line.toDouble() / 100;
    summaryLabel->setText(stationSummary(station));
    summaryLabel->setToolTip(stationGroups(station).mid(1).join(QLatin1Char('\n')));
}

QVBoxLayout* toolWindowLayout(
    QDialog* window, const char* name, const QString& title, StationHeader*& header, const RunInputs& inputs)
{
    window->setObjectName(QString::fromLatin1(name));
    window->setWindowTitle(title);
    window->setModal(false);
    setWindowColour(window, colours::clGradientInactiveCaption);
    auto* layout = new QVBoxLayout(window);
    header = new StationHeader(window);
    layout->addWidget(header);
    header->showStation(inputs);
    return layout;
}
