// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The edges of the amateur bands, from a small text file the user can change
// (Quor-limites.ini in the working folder; the delivered one otherwise): one
// band a line, its designation in metres, then its lower and upper edge in kHz;
// blank lines and lines starting with # are skipped.

#include "core/state.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <optional>
#include <vector>

inline const char* const BandEdgesFileName = "Quor-limites.ini";

struct BandEdges {
    qint32 metres = 0;
    double lowKHz = 0, highKHz = 0;
};

// Throws a QuorError naming the line that is not "band low high" with
// 0 < low < high.
std::vector<BandEdges> readBandEdges(const QByteArray& text);

// The table of the file at path; the delivered one when it is missing, or,
// with a notice naming the fault, when it cannot be read or is malformed.
std::vector<BandEdges> loadBandEdges(const QString& path, QString& notice);

// The delivered table (data/Quor-limites.ini, built in).
QByteArray deliveredBandEdgesFile();
const std::vector<BandEdges>& deliveredBandEdges();

// The edges of a band, if the table has it.
std::optional<BandEdges> edgesOf(const std::vector<BandEdges>& table, qint32 metres);

// Where a frequency of a band lies: its lower edge, its reference, its upper edge.
enum class BandPoint { Low, Reference, High };
const char* bandPointKey(BandPoint p); // bas, ref, haut

struct BandSample {
    int band = 0; // 1..8
    BandPoint point = BandPoint::Reference;
    double kHz = 0;
};

// The frequencies of each selected band: lower edge, reference, upper edge;
// the reference alone for a band the table lacks. Band order, low to high.
std::vector<BandSample> bandFrequencies(
    const BandRows& Val_Freq, const std::array<bool, 9>& selected, const std::vector<BandEdges>& table);

// What to say when the reference frequency of a selected band lies outside
// that band's edges ("20 m : 1415 kHz hors de 14000–14350 kHz"), one band a
// line part; empty when every reference is inside. The results are still
// computed as asked: the user may mean it.
QString referencesOutsideEdges(
    const BandRows& Val_Freq, const std::array<bool, 9>& selected, const std::vector<BandEdges>& table);
