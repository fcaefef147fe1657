// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The settings of the doublet without a tuner, kept in the working folder
// (Quor-sans-boite.ini): one "key=value" a line, numbers with a full stop.
// z0_section, pertes_section (dB/100 m at 10 MHz), self (1 or 0), coax (a
// preset key or perso), z0_coax, coef_coax, pertes_coax, longueur_coax (m),
// ros_cible, toute_la_bande (1 or 0), and the optimiser's ranges branche_de,
// branche_a, section_de, section_a (cm) and z0_sections ("300,450"). A value
// missing, unreadable or out of range keeps its default and the notice names it.

#include "notuner/feed_chain.h"

#include <QByteArray>
#include <QString>
#include <vector>

inline const char* const NoTunerSettingsFileName = "Quor-sans-boite.ini";

struct NoTunerSettings {
    double sectionZ0 = 450, sectionLossDb100m = 0.55;
    bool choke = true;
    QString coaxKey = QStringLiteral("rg213"); // a preset, or "perso"
    Line coax { 50, 0.66, 20, 2.0 };
    double targetSwr = DefaultTargetSwr;
    bool wholeBand = true;
    qint32 branchFromCm = 1000, branchToCm = 2500, sectionFromCm = 300, sectionToCm = 2500;
    std::vector<double> sectionZ0s { 450 };
};

// "300, 450" or "300,450;600": the Z0 values, or false when one is not a
// number within range or there is none.
bool z0ListOfText(const QString& text, std::vector<double>& out);
QString z0ListText(const std::vector<double>& z0s);

QByteArray formatNoTunerSettings(const NoTunerSettings& s);
NoTunerSettings readNoTunerSettings(const QByteArray& text, QString& notice);
// A missing file gives the defaults and no notice; a damaged one a notice.
NoTunerSettings loadNoTunerSettings(const QString& path, QString& notice);
// Replaces the file atomically; throws a QuorError naming it if it cannot.
void saveNoTunerSettings(const QString& path, const NoTunerSettings& s);
