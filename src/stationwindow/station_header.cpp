// SPDX-License-Identifier: GPL-3.0-or-later
#include "station_header.h"
#include "toolkit/language.h"

#include "core/colours.h"
#include "nec/antenna_settings.h"
#include "station/station_settings.h"
#include "station/station_value.h"
#include "toolkit/widgets.h"
#include "tuner/tuner_settings.h"

#include <QDialog>
#include <QFile>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

// Loads the files on every call, where StationHeader::showStation() goes through its cache; notice
// is handed on to the loading.
StationView currentStation(const RunInputs& inputs, QString& notice)
{
    const RunInputs in = inputs.withDefaults();
    const StationFiles files = loadStationFiles(notice);
    StationView v;
    v.branchM = in.branch.toDouble() / 100;
    v.lineM = in.line.toDouble() / 100;
    v.antenna = files.antenna;
    v.chain = files.chain;
    v.mine = files.mine;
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
    // Ignored keeps a long summary from dictating the window's width: the label takes the width
    // left by the button and wraps its text in it.
    summaryLabel->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    stationButton = new QPushButton(Quor::tr("Station…"), this);
    stationButton->setObjectName(QStringLiteral("stationButton"));
    stationButton->setToolTip(Quor::tr("Ouvre « Ma station » : l'antenne, la ligne, la boîte, le coaxial et la "
                                       "puissance que cette fenêtre calcule"));
    row->addWidget(summaryLabel, 1);
    row->addWidget(stationButton, 0, Qt::AlignTop);
    connect(stationButton, &QPushButton::clicked, this, &StationHeader::stationRequested);
}

// Cheap enough to call on each move of a drag, since the cache spares reading unchanged files; the
// lengths are taken from inputs every time.
void StationHeader::showStation(const RunInputs& inputs)
{
    const StationFiles& files = cache.current();
    station.antenna = files.antenna;
    station.chain = files.chain;
    station.mine = files.mine;
    const RunInputs in = inputs.withDefaults();
    station.branchM = in.branch.toDouble() / 100;
    station.lineM = in.line.toDouble() / 100;
    summaryLabel->setText(stationSummary(station));
    // The tooltip gives the groups one per line, without the first.
    summaryLabel->setToolTip(stationGroups(station).mid(1).join(QLatin1Char('\n')));
}

// header is an output: the new widget belongs to window, and the caller gets a pointer to connect
// to or refresh. The caller adds its own content to the returned layout, below the station's line.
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
