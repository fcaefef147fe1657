// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The band file: eight lines, band in metres in positions 1-2, a separator in
// position 3, the frequency in kHz in positions 4-8; CR LF, LF or CR line ends.

#include "core/state.h"
#include "toolkit/errors.h"

#include <QByteArray>
#include <QString>

inline const char* const BandFileName = "Quor.ini";

// Whether a band file loaded, and if not, why. Tests as a bool.
struct BandFileStatus {
    enum class Failure { None, Missing, Unreadable, Malformed };
    Failure failure = Failure::None;
    int line = 0;   // the first malformed line, 1..8
    QString detail; // the system's text when the file could not be read

    explicit operator bool() const { return failure == Failure::None; }
    // Why it failed, in a sentence naming the file; empty when it loaded.
    QString reason(const QString& path) const;
};

// Reads the eight rows into Val_Freq. Stops at the first field that fails the
// integer conversion and says which line; rows (and, within the failing row,
// the band) read before it keep their new values.
BandFileStatus readBandFile(const QByteArray& data, BandRows& Val_Freq);

// Opens and reads the file at path: missing, unreadable or malformed.
BandFileStatus loadBandFile(const QString& path, BandRows& Val_Freq);

// The bytes of the band file for the table: per band, the band number in
// positions 1-2 (a one-digit number right-aligned), a blank, the frequency,
// CR LF. Only tables that pass checkBandRow() load back unchanged.
QByteArray formatBandFile(const BandRows& Val_Freq);

// Replaces the file at path atomically (a temporary file in the same folder,
// flushed, then renamed over it). Throws a QuorError if it cannot, leaving any
// old file intact.
void saveBandFile(const QString& path, const BandRows& Val_Freq);

// Band numbers and frequencies the file can hold so that they load back.
constexpr qint32 MinBand = -9, MaxBand = 99, MinFrequency = 1, MaxFrequency = 99999;
