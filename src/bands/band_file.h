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
