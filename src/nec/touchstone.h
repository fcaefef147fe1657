// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// One-port sweeps saved by a vector network analyser: Touchstone version 1
// (.s1p) and version 2.0 one-port files, read into impedances in ohms.
//
// Version 1: comments from "!" to the end of a line; one option line
// "# <HZ|KHZ|MHZ|GHZ> <S|Y|Z> <MA|DB|RI> R <n>", its fields in any order and
// any case, each optional (GHz, S, MA, R 50), only the first one counting;
// then one line per frequency: the frequency and one complex value, the
// frequencies strictly increasing. Z and Y values are normalised to R.
// Version 2.0: "[Version] 2.0" first, "[Number of Ports] 1", the data between
// "[Network Data]" and "[End]"; Z and Y values are in ohms and siemens.

#include <QByteArray>
#include <QString>
#include <complex>
#include <vector>

struct SweepPoint {
    double hz = 0;
    std::complex<double> z; // ohms
    int line = 0; // in the file
    double reflection = 0; // |S11| against the file's reference
    // A passive antenna reflects at most what it receives: a point above 1
    // is a calibration or file fault and says nothing of the antenna.
    bool passive() const { return reflection <= 1 + 1e-9; }
};

struct Sweep {
    std::vector<SweepPoint> points; // frequencies strictly increasing
    double referenceOhms = 50; // the file's R
};

// Throws a QuorError naming the line and what is wrong with it; never
// returns a sweep half read. Points with |S11| > 1 are read and marked.
Sweep readTouchstone(const QByteArray& text);

// The notice for the points of a sweep with |S11| > 1 (which lines, up to
// how much), empty when there is none.
QString nonPassiveText(const Sweep& sweep);

// A file of at most MaxSweepFileBytes read with readTouchstone; errors name
// the file. Throws a QuorError.
constexpr qint64 MaxSweepFileBytes = 16 * 1024 * 1024;
Sweep readTouchstoneFile(const QString& path);

// How a sweep is written (the tests and the sample files use every form).
enum class TouchstoneUnit { Hz, KHz, MHz, GHz };
enum class TouchstoneParameter { S, Y, Z };
enum class TouchstoneFormat { MA, DB, RI };
struct TouchstoneForm {
    TouchstoneUnit unit = TouchstoneUnit::MHz;
    TouchstoneParameter parameter = TouchstoneParameter::S;
    TouchstoneFormat format = TouchstoneFormat::RI;
    double referenceOhms = 50;
    bool version2 = false;
};
QByteArray writeTouchstone(const Sweep& sweep, const TouchstoneForm& form);

// The reflection coefficient of z against r, and back.
std::complex<double> reflectionOf(std::complex<double> z, double r);
std::complex<double> impedanceOf(std::complex<double> gamma, double r);
