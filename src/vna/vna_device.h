// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A vector network analyser read over its USB serial port: one interface for
// every kind of device, one class per firmware family (the text shell of the
// NanoVNA boards now, shell_vna.h), the family chosen by the port's USB
// identity (vna_ports.h).

#include "toolkit/errors.h"

#include <QDateTime>
#include <QString>
#include <atomic>
#include <complex>
#include <vector>

struct VnaPoint {
    qulonglong hz = 0; // as the device gave it
    std::complex<double> s11;
};

// The sweep asked for: from startHz to stopHz, points spaced as the device spaces them.
struct VnaRequest {
    qulonglong startHz = 0, stopHz = 0;
    int points = 0;
};

// Fewest and most points a reading asks for.
constexpr int MinVnaPoints = 2, MaxVnaPoints = 10001;

// What a reading has done so far, written by the reader and read by a
// window's timer.
struct VnaProgress {
    std::atomic<int> points { 0 };
    std::atomic<int> total { 0 };
};

// A fault of the device or its port, worded for the user with the port's name.
class VnaError : public QuorError {
public:
    using QuorError::QuorError;
};
// The reading was cancelled by the user.
class VnaCancelled : public QuorError {
public:
    using QuorError::QuorError;
};

class VnaDevice {
public:
    virtual ~VnaDevice() = default;
    // The board's name ("NanoVNA-H 4") and the firmware's version, as it says them.
    virtual QString name() const = 0;
    virtual QString version() const = 0;
    // S11 from r.startHz to r.stopHz, r.points points at the device's own
    // frequencies, strictly increasing. Throws VnaError or VnaCancelled.
    virtual std::vector<VnaPoint> sweep(const VnaRequest& r, VnaProgress* progress, const std::atomic<bool>* cancelled)
        = 0;
    // Puts the device's own screen sweep back as it was found. Never throws:
    // a device gone leaves nothing to put back.
    virtual void restore() = 0;
};

// One reading, whole.
struct VnaReading {
    QString port;
    QString device; // name()
    QString version;
    QDateTime when; // when it ended, UTC
    std::vector<VnaPoint> points;
};
