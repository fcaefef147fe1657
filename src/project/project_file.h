// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A project: everything that makes a design, in one plain text file to send
// or keep (.quor). One section per settings file of the working folder, by
// its name, holding that file's lines as the file holds them, and a section
// [fenetre] for the main window: the branch and line in cm, their velocity
// factors, the tuning and the ticked bands.
//
//   # Quor project
//   [fenetre]
//   branche=2060
//   ligne=1800
//   coef_branche=0.97
//   coef_ligne=0.92
//   accord=moyen
//   bandes=80,40,20
//   [Quor.ini]
//    80 3650
//   …
//   [Quor-antenne.ini]
//   hauteur=10
//   …
//
// A project is read whole or not at all: a line that is damaged, out of
// range, repeated or in no known section is refused with its number, and so
// is a project that lacks a section or a key the writer writes (a cut or
// damaged file) or whose last line has no end; nothing of the project is
// used then. The antenna section holds every key, even a flat doublet's.
// A project written before the station had a file of its own has no
// [Quor-station.ini]: its station is the power budget's first (a_ keys); nor
// had one of before the common-mode window a [Quor-mode-commun.ini]: its
// fields are then the window's first ones, nor one of before the paths window a
// [Quor-trajets.ini]: its targets and heights are then the window's first ones.

#include "bands/band_file.h"
#include "bands/delivered_bands.h"
#include "budget/budget_settings.h"
#include "commonmode/common_mode_settings.h"
#include "nec/antenna_settings.h"
#include "notuner/notuner_settings.h"
#include "pathswindow/paths_settings.h"
#include "station/station_settings.h"
#include "tuner/tuner_settings.h"

#include <QByteArray>
#include <QString>
#include <array>

constexpr qint64 MaxProjectFileBytes = 256 * 1024;

// What the main window shows and the project keeps of it.
struct ProjectWindow {
    QString branch = QStringLiteral("2060"); // cm
    QString line = QStringLiteral("1800"); // cm
    QString branchFactor = QStringLiteral("0.97");
    QString lineFactor = QStringLiteral("0.92");
    QString tuning = QStringLiteral("moyen"); // bas, moyen, parallele
    std::array<bool, 9> selected {}; // by row of the band table, 1..8
};

struct Project {
    ProjectWindow window;
    BandRows bands = deliveredBands();
    AntennaSettings antenna;
    TunerSettings tuner;
    ChainChoice station;
    NoTunerSettings noTuner;
    BudgetSettings budget;
    CommonModeWindowSettings commonMode;
    PathsSettings paths;
};

// Throws a QuorError "Projet, ligne N : …" naming the first line refused.
Project readProject(const QByteArray& text);
QByteArray formatProject(const Project& p);

// The file at path, at most MaxProjectFileBytes; errors name the file.
Project loadProjectFile(const QString& path);
// Written whole under another name, then renamed over path. Throws a QuorError.
void saveProjectFile(const QString& path, const Project& p);

// The project's settings files written into folder (each atomically).
// Throws a QuorError naming the file that could not be written.
void writeProjectSettings(const Project& p, const QString& folder);
