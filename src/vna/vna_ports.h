// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Finding the analyser: the serial ports, those with a NanoVNA's USB identity
// first and named; any port typed by its name or path (a pseudo-terminal
// too). Reading it: the device for the port's family, the sweep, the
// device's own sweep set back, every fault a VnaError naming the port.

#include "vna/vna_device.h"

#include <QString>
#include <memory>
#include <vector>

// The USB identity of the NanoVNA boards' text shell (an STM32 virtual COM port).
constexpr quint16 NanoVnaVendorId = 0x0483, NanoVnaProductId = 0x5740;

enum class VnaFamily { TextShell };

struct VnaPort {
    QString name; // what to open: "ttyACM0"
    QString path; // "/dev/ttyACM0"
    QString label; // for a list: "ttyACM0 — NanoVNA (0483:5740)"
    bool analyser = false; // the USB identity of one
};

// The family a USB identity belongs to; a port without a known one (typed
// by hand, a serial adapter) is tried as the text shell.
VnaFamily familyOf(quint16 vendorId, quint16 productId);

// What the system says of a serial port (its USB identity, 0 when it has
// none), as the list shows it.
struct SerialPortFacts {
    QString name, path, description;
    quint16 vendorId = 0, productId = 0;
};
// The ports as listed: analysers first and named, then by name.
std::vector<VnaPort> vnaPortList(const std::vector<SerialPortFacts>& ports);
// The serial ports of the machine, as listed.
std::vector<VnaPort> vnaPorts();

// The device on port, awake and ready. Throws VnaError or VnaCancelled.
std::unique_ptr<VnaDevice> openVna(const QString& port, const std::atomic<bool>* cancelled);

// Throws a QuorError saying what is wrong with a request (range, points).
void checkVnaRequest(const VnaRequest& r);

// Opens port, reads r, sets the device's own sweep back and closes the port,
// whatever happens. Throws VnaError or VnaCancelled; never returns part of a
// sweep. Two readings of one port in this program take turns.
VnaReading readVna(const QString& port, const VnaRequest& r, VnaProgress* progress, const std::atomic<bool>* cancelled);
