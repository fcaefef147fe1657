// SPDX-License-Identifier: GPL-3.0-or-later
#include "standin_vna.h"

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <fcntl.h>
#include <numbers>
#include <poll.h>
#include <pty.h>
#include <termios.h>
#include <unistd.h>

// Plays a small analyser behind a pseudo-terminal. The constructor opens the terminal and starts a
// thread that gathers bytes into lines, hands each line to handle and writes the replies through
// put. Scans turn the load's impedance into reflection values and can break off or go wrong at a
// chosen point. The mutex guards the records and sweep settings that callers read from other
// threads, while the atomic stopping flag ends the waits and loops.
std::complex<double> standInLoadOhms(double hz)
{
    const double w = 2 * std::numbers::pi * hz;
    // At 14.5 MHz the two reactances are about 182 and 183 ohms and nearly cancel, leaving close
    // to the plain 30 ohms.
    return { 30, w * 2e-6 - 1 / (w * 60e-12) };
}

StandInVna::StandInVna(StandInOptions options)
    : o(std::move(options))
{
    // If openpty fails, the path stays empty and no thread starts, which is why the destructor
    // checks joinable.
    char name[256] = {};
    if (openpty(&master, &slave, name, nullptr, nullptr) != 0)
        return;
    // Raw mode keeps the terminal from echoing or translating line ends itself; the echo must come
    // from serve alone.
    termios raw {};
    tcgetattr(slave, &raw);
    cfmakeraw(&raw);
    tcsetattr(slave, TCSANOW, &raw);
    // A full buffer must not block write, or put could not notice stopping.
    fcntl(master, F_SETFL, fcntl(master, F_GETFL) | O_NONBLOCK);
    slavePath = QString::fromLocal8Bit(name);
    // Started last, since the thread uses the descriptors at once.
    thread = std::thread([this] { serve(); });
}

StandInVna::~StandInVna()
{
    // The flag comes first so that join can return, and the descriptors are closed only once the
    // thread has stopped using them.
    stopping = true;
    if (thread.joinable())
        thread.join();
    closeAll();
}

void StandInVna::closeAll()
{
    std::lock_guard lock(m);
    if (master >= 0)
        ::close(master);
    if (slave >= 0)
        ::close(slave);
    // Marks both as closed, as the unplug fault does, so neither is closed twice.
    master = slave = -1;
}

QList<QByteArray> StandInVna::commands() const
{
    std::lock_guard lock(m);
    return received;
}

std::vector<qulonglong> StandInVna::answeredHz() const
{
    std::lock_guard lock(m);
    return answered;
}

QByteArray StandInVna::ownSweep() const
{
    std::lock_guard lock(m);
    return QByteArray::number(start) + ' ' + QByteArray::number(stop) + ' ' + QByteArray::number(points);
}

bool StandInVna::pause(int ms)
{
    // In short naps, to stop at once when asked, none past the end.
    const auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(ms);
    for (auto now = std::chrono::steady_clock::now(); now < end; now = std::chrono::steady_clock::now()) {
        if (stopping)
            return false;
        std::this_thread::sleep_for(
            std::min<std::chrono::steady_clock::duration>(end - now, std::chrono::milliseconds(2)));
    }
    return !stopping;
}

// Sends the whole of bytes, carrying on after partial writes. When the buffer is full it waits at
// most 10 ms at a time before looking at stopping again; false means stopped or a write error.
bool StandInVna::put(const QByteArray& bytes)
{
    qsizetype done = 0;
    while (done < bytes.size()) {
        if (stopping)
            return false;
        const ssize_t n = ::write(master, bytes.constData() + done, size_t(bytes.size() - done));
        if (n > 0) {
            done += n;
            continue;
        }
        if (n < 0 && errno != EAGAIN && errno != EINTR)
            return false;
        pollfd p { master, POLLOUT, 0 };
        ::poll(&p, 1, 10);
    }
    return true;
}

void StandInVna::serve()
{
    QByteArray line;
    bool chattering = false;
    while (!stopping) {
        if (chattering) {
            // A GPS or some other talker: sentences, never a prompt.
            if (!put("$GPGGA,123519,4807.038,N,01131.000,E,1,08,0.9,545.4,M,46.9,M,,*47\r\n") || !pause(50))
                return;
        }
        pollfd p { master, POLLIN, 0 };
        // The 10 ms limit lets the loop look at stopping, and repeat the chatter, when nothing
        // arrives.
        if (::poll(&p, 1, 10) <= 0 || !(p.revents & POLLIN))
            continue;
        char bytes[256];
        const ssize_t n = ::read(master, bytes, sizeof bytes);
        for (ssize_t i = 0; i < n && !stopping; ++i) {
            const char c = bytes[i];
            if (o.fault == StandInOptions::Fault::Silence)
                continue;
            if (o.fault == StandInOptions::Fault::Garbage) {
                chattering = true;
                continue;
            }
            // The carriage return alone ends a command, so CR LF does not run a second, empty one.
            if (c == '\n')
                continue;
            if (c != '\r') {
                line += c;
                put(QByteArray(1, c)); // echoed as typed
                continue;
            }
            put("\r\n");
            handle(line.trimmed());
            line.clear();
            // After an unplug the descriptors are closed, so the remaining bytes must not be
            // handled.
            if (gone)
                return;
        }
    }
}

// Records the line before any delay, so a command is listed even while its answer is pending. Each
// path ends with the prompt unless the device is stopped or unplugged; a scan that was cut short
// or refused gets it too.
void StandInVna::handle(const QByteArray& line)
{
    if (!line.isEmpty()) {
        std::lock_guard lock(m);
        received << line;
    }
    if (o.busyMs > 0 && !pause(o.busyMs))
        return;
    const QList<QByteArray> words = line.simplified().split(' ');
    // Splitting an empty line still gives one empty word, so first() is valid.
    const QByteArray& command = words.first();
    if (command.isEmpty()) {
        // just the prompt
    } else if (command == "version") {
        put(o.version + "\r\n");
    } else if (command == "info" && !o.board.isEmpty()) {
        put("Board: " + o.board + "\r\n2016-2024 Copyright\r\nPlatform: ChibiOS\r\n");
    } else if (command == "sweep" && words.size() == 1) {
        put(ownSweep() + "\r\n");
    } else if (command == "sweep" && words.size() == 4) {
        std::lock_guard lock(m);
        start = words[1].toULongLong();
        stop = words[2].toULongLong();
        points = words[3].toInt();
    } else if (command == "scan" && words.size() == 5) {
        scan(words);
        if (gone)
            return;
    } else {
        put(command + "?\r\n");
    }
    put(o.prompt);
}

void StandInVna::scan(const QList<QByteArray>& args)
{
    const qulonglong a = args[1].toULongLong(), b = args[2].toULongLong();
    const int n = args[3].toInt();
    // Refused before the clock starts and before the sweep settings change.
    if (n > o.maxPoints) {
        put("sweep points exceeds range " + QByteArray::number(o.maxPoints) + "\r\n");
        return;
    }
    const auto began = std::chrono::steady_clock::now();
    // Adds the elapsed time in its destructor, so every way out of the scan below is counted,
    // faults included.
    struct Clock {
        std::atomic<long long>& total;
        std::chrono::steady_clock::time_point began;
        ~Clock()
        {
            total += std::chrono::duration_cast<std::chrono::nanoseconds>(std::chrono::steady_clock::now() - began)
                         .count();
        }
    } clock { scanNs, began };
    {
        // A scan leaves the screen on its own range.
        std::lock_guard lock(m);
        start = a;
        stop = b;
        points = n;
    }
    for (int i = 0; i < n; ++i) {
        if (o.pointDelayMs > 0 && !pause(o.pointDelayMs))
            return;
        // Its firmware's spacing: a whole step and the remainder spread by integer division.
        const qulonglong steps = qulonglong(std::max(n - 1, 1));
        // From 1000 to 2000 in 4 points the step is 333 and the remainder 1, giving 1000, 1333,
        // 1666 and 2000. A single point uses one step, which avoids dividing by zero.
        const qulonglong hz = a + (b - a) / steps * qulonglong(i) + ((b - a) % steps) * qulonglong(i) / steps;
        // Runs on from scan to scan: after one full scan of 101 points, the next begins at 101.
        const int at = pointsSent++;
        if (at == o.faultPoint && o.fault == StandInOptions::Fault::UnplugAt) {
            // Both flags are set before closing, so that handle sends no prompt and serve leaves
            // its loop.
            gone = true;
            stopping = true;
            std::lock_guard lock(m);
            ::close(master);
            ::close(slave);
            master = slave = -1;
            return;
        }
        if (at == o.faultPoint && o.fault == StandInOptions::Fault::CutAt)
            return;
        if (at == o.faultPoint && o.fault == StandInOptions::Fault::MalformedAt) {
            // One value where two belong; the point is left out of answered and the scan goes on.
            put(QByteArray::number(hz) + " 0.1\r\n");
            continue;
        }
        const std::complex<double> z = o.load(double(hz));
        // Reflection against 50 ohms: a plain 30 ohms gives -20 / 80 = -0.25.
        const std::complex<double> g = (z - 50.0) / (z + 50.0);
        // Six decimals, as its firmware prints them; never the desktop's decimal comma.
        put(QByteArray::number(hz) + ' ' + QByteArray::number(g.real(), 'f', 6) + ' '
            + QByteArray::number(g.imag(), 'f', 6) + "\r\n");
        // Recorded after sending, so a reader may have the line slightly before answeredHz lists
        // it.
        std::lock_guard lock(m);
        answered.push_back(hz);
    }
}
