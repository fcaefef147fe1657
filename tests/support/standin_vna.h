// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A stand-in for a NanoVNA, written from its shell's public description and
// served on a pseudo-terminal (openpty, raw mode) by a thread of its own: it
// echoes what it is sent character by character, answers "version", "info",
// "sweep" and "scan START STOP POINTS MASK" with the S11 of a known load at
// frequencies it spaces its own way (the integer division of its firmware),
// says "sweep points exceeds range N" above N points, and can misbehave in
// every way a port can: garbage, silence, unplugged or cut in mid-sweep, a
// malformed point, a long screen sweep of its own before each answer.

#include <QByteArray>
#include <QList>
#include <QString>
#include <atomic>
#include <complex>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

// The load on its port: 30 ohms, 2 uH and 60 pF in series (in tune at 14.5 MHz).
std::complex<double> standInLoadOhms(double hz);

struct StandInOptions {
    std::function<std::complex<double>(double hz)> load = standInLoadOhms; // ohms
    int maxPoints = 101;
    QByteArray prompt = "ch> ";
    QByteArray version = "1.2.40";
    QByteArray board = "NanoVNA-H 4"; // empty: a firmware without "info"
    int pointDelayMs = 0; // time taken by each point of a scan
    int busyMs = 0; // its own screen sweep, run to its end before each answer
    enum class Fault { None, Garbage, Silence, UnplugAt, CutAt, MalformedAt };
    Fault fault = Fault::None;
    int faultPoint = 0; // counted over every scan, from 0
};

class StandInVna {
public:
    explicit StandInVna(StandInOptions options = {});
    ~StandInVna();
    StandInVna(const StandInVna&) = delete;
    StandInVna& operator=(const StandInVna&) = delete;

    // The pseudo-terminal's path, to open as a serial port.
    QString path() const { return slavePath; }

    // What it was sent, each command once, and the frequencies it answered.
    QList<QByteArray> commands() const;
    std::vector<qulonglong> answeredHz() const;
    // Its own screen sweep now: "START STOP POINTS".
    QByteArray ownSweep() const;
    // The time its scans took, from each command to its last point: the
    // device's own time for a reading.
    double scanSeconds() const { return scanNs.load() / 1e9; }

private:
    void serve();
    void handle(const QByteArray& line);
    void scan(const QList<QByteArray>& args);
    bool put(const QByteArray& bytes);
    bool pause(int ms);
    void closeAll();

    StandInOptions o;
    int master = -1, slave = -1;
    QString slavePath;
    std::atomic<bool> stopping { false }, gone { false };
    std::atomic<long long> scanNs { 0 };
    mutable std::mutex m;
    QList<QByteArray> received;
    std::vector<qulonglong> answered;
    qulonglong start = 50000, stop = 900000000;
    int points = 101;
    int pointsSent = 0;
    std::thread thread;
};
