#pragma once
// The band file: eight lines, band in metres in positions 1-2, a separator in
// position 3, the frequency in kHz in positions 4-8; CR LF, LF or CR line ends.

#include "app/state.h"

#include <QByteArray>
#include <QString>

inline const char* const BandFileName = "Quor.ini";

// Reads the eight rows into Val_Freq. Stops at the first field that fails the
// integer conversion and returns false; rows (and, within the failing row, the
// band) read before it keep their new values.
bool readBandFile(const QByteArray& data, BandRows& Val_Freq);

// Opens and reads the file at path; false if it cannot be read or is malformed.
bool loadBandFile(const QString& path, BandRows& Val_Freq);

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
