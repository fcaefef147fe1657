// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The NanoVNA boards' text shell (the -H and -H4 and the firmwares that keep
// it): "version", "info", "sweep" read and set back, "scan START STOP POINTS
// 3" answering "frequency S11re S11im" a point a line. More points than the
// device holds gets "sweep points exceeds range N" and nothing else: the sweep
// is then read in pieces of N points (scan_plan.h).

#include "vna/shell_link.h"
#include "vna/vna_device.h"

#include <optional>

class ShellVna : public VnaDevice {
public:
    // Opens port, wakes the shell and reads what it must put back. Throws
    // VnaError or VnaCancelled.
    ShellVna(const QString& port, const std::atomic<bool>* cancelled);

    QString name() const override { return board; }
    QString version() const override { return firmware; }
    std::vector<VnaPoint> sweep(
        const VnaRequest& r, VnaProgress* progress, const std::atomic<bool>* cancelled) override;
    void restore() override;
    // The most points one scan may ask, once the device has said it.
    std::optional<int> pointsLimit() const { return limit; }

private:
    // One scan of at most the device's points; nullopt when it says how many
    // it holds (then kept in limit).
    std::optional<std::vector<VnaPoint>> scan(
        const VnaRequest& r, const std::function<void()>& onPoint, const std::atomic<bool>* cancelled);

    ShellLink link;
    QString board = QStringLiteral("NanoVNA");
    QString firmware;
    QByteArray ownSweep; // "START STOP POINTS", as "sweep" answered
    std::optional<int> limit;
    bool scanned = false;
};

// "sweep points exceeds range N": N, else nullopt.
std::optional<int> pointsLimitOf(const QByteArray& line);
