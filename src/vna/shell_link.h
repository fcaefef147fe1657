// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The text shell's lines over a serial port: the host sends a command ended
// by CR; the device echoes it and ends the echo with CRLF, sends its answer
// one CRLF line at a time, then its prompt "ch> " (or "ch>"). Every wait has
// a time-out and looks at the cancel flag at least every VnaPollMs: a port
// that answers nothing, or anything but the shell, is found out by its
// silence or by a missing echo or prompt, never by a hang.

#include "vna/vna_device.h"

#include <QByteArray>
#include <QSerialPort>
#include <functional>

// The longest silence while an answer is expected, and the longest wait for
// the prompt after a CR or for the echo of a command: a device busy with its
// own screen sweep answers once that sweep ends, within a few seconds.
constexpr int VnaSilenceMs = 4000;
// How often a wait looks at the cancel flag.
constexpr int VnaPollMs = 20;
// A line longer than this is not the shell's.
constexpr int VnaMaxLineBytes = 512;

class ShellLink {
public:
    // Opens port (a name such as ttyACM0, or a path). Throws VnaError.
    explicit ShellLink(const QString& port);
    const QString& port() const { return name; }

    // Sends a CR and reads until the prompt; throws VnaError when none comes.
    void wake(const std::atomic<bool>* cancelled);
    // Sends command and gives each line of its answer (between the echo and
    // the prompt, without CRLF) to onLine as it comes; onLine may throw.
    void run(const QByteArray& command, const std::function<void(const QByteArray&)>& onLine,
        const std::atomic<bool>* cancelled);
    // The answer's lines, whole.
    QList<QByteArray> answer(const QByteArray& command, const std::atomic<bool>* cancelled);
    // When a command's answer was left unread (a scan cut short still runs to
    // its end on the device), reads and drops it until the prompt, for at
    // most ms. False when no prompt came.
    bool settle(int ms);

    // "Analyseur sur PORT : what"
    QString fault(const QString& what) const;

private:
    void send(const QByteArray& bytes);
    // Waits up to ms for more bytes into pending; false on silence. Throws
    // VnaError when the port fails, VnaCancelled when cancelled.
    bool more(int ms, const std::atomic<bool>* cancelled);
    // The next whole line of pending, without its end; false when none yet.
    bool takeLine(QByteArray& line);
    bool promptPending() const;

    QString name;
    QSerialPort serial;
    QByteArray pending;
    bool answering = false; // a command sent, its prompt not yet read
};

// Whether text, trimmed, is the shell's prompt.
bool isShellPrompt(const QByteArray& text);
