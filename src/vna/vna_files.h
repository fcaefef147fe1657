// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A reading as the measurement window and the files see it: a sweep of
// impedances against 50 ohms, a Touchstone 1 file ("# Hz S RI R 50", one
// comment line with the device and its firmware's version), a CSV table.

#include "nec/touchstone.h"
#include "vna/vna_device.h"

#include <QByteArray>
#include <QString>

// The analyser's reference impedance: its calibration load.
constexpr double VnaReferenceOhms = 50;

// Its name in a list: the device and the time it was read, local time.
QString readingName(const VnaReading& r);

// The points as impedances, each with its |S11| (a point above 1 is marked
// as a file's is).
Sweep readingSweep(const VnaReading& r);

QByteArray readingTouchstone(const VnaReading& r);
// frequence_khz,s11_re,s11_im,r,x,ros (r, x and ros empty where |S11| >= 1).
QByteArray readingCsv(const VnaReading& r);

// Writes bytes to path whole or not at all. Throws a QuorError naming it.
void saveWhole(const QString& path, const QByteArray& bytes);
