// SPDX-License-Identifier: GPL-3.0-or-later
#include "vna/shell_link.h"

#include "toolkit/language.h"
#include "toolkit/settings_file.h"

#include <QDeadlineTimer>
#include <QFileInfo>

namespace {

// Carries commands and answers between the program and a text shell on a serial port. Bytes read
// from the port gather in one buffer, pending, from which whole lines are cut; what stays after
// the last line end is tested for the prompt. A command goes out, its echo is awaited, then its
// lines are handed over until the prompt. The answering flag records an answer not read to its
// prompt, which settle has to drain before another command is sent. Port failures, silence and
// cancellation leave the reading methods as exceptions, except in settle, which reports them as
// false.
QString openFault(QSerialPort::SerialPortError e, const QString& text)
{
    switch (e) {
    case QSerialPort::DeviceNotFoundError:
        return Quor::tr("ce port n'existe pas ; l'analyseur est-il branché ?");
    case QSerialPort::PermissionError:
        return Quor::tr("accès refusé, ou port déjà ouvert par un autre programme (sous Linux, le groupe "
                        "« dialout » donne l'accès aux ports série).");
    default:
        return Quor::tr("impossible d'ouvrir le port (%1).").arg(text);
    }
}

} // namespace

// Trimming lets "ch> " and "ch>" both match, but "ch> version" does not: a prompt with text after
// it is an echo, not the end of an answer.
bool isShellPrompt(const QByteArray& text) { return text.trimmed() == "ch>"; }

ShellLink::ShellLink(const QString& port)
    : name(port)
{
    serial.setPortName(port);
    if (!serial.open(QIODevice::ReadWrite)) {
        // Another program's lock on the name is refused as a permission fault even when no such port is there.
        const QString location = port.startsWith(QLatin1Char('/')) ? port : QStringLiteral("/dev/") + port;
        throw VnaError(fault(openFault(
            QFileInfo::exists(location) ? serial.error() : QSerialPort::DeviceNotFoundError, serial.errorString())));
    }
    // USB serial ports ignore the rate; a real serial line to the board's pads uses this one.
    serial.setBaudRate(QSerialPort::Baud115200);
    serial.setDataBits(QSerialPort::Data8);
    serial.setParity(QSerialPort::NoParity);
    serial.setStopBits(QSerialPort::OneStop);
    serial.setFlowControl(QSerialPort::NoFlowControl);
    // Bytes still in the port's buffers from before the opening are dropped, so they are not read
    // as an answer.
    serial.clear();
}

QString ShellLink::fault(const QString& what) const { return Quor::tr("Analyseur sur %1 : %2").arg(name, what); }

void ShellLink::send(const QByteArray& bytes)
{
    // QSerialPort's write only queues the bytes; the wait pushes them out and shows a port that no
    // longer takes them.
    if (serial.write(bytes) != bytes.size() || !serial.waitForBytesWritten(VnaSilenceMs))
        throw VnaError(
            fault(Quor::tr("l'envoi a échoué (%1) ; l'analyseur a-t-il été débranché ?").arg(serial.errorString())));
}

bool ShellLink::more(int ms, const std::atomic<bool>* cancelled)
{
    // The deadline is tested after the read, so even a wait of 0 ms picks up bytes that are
    // already there.
    const QDeadlineTimer deadline(ms);
    for (;;) {
        if (cancelled && cancelled->load())
            throw VnaCancelled(Quor::tr("Lecture annulée."));
        if (serial.bytesAvailable() == 0) {
            // The wait is cut into slices of at most VnaPollMs so that the cancel flag is seen
            // between them; a slice that runs out is no fault.
            const bool ready = serial.waitForReadyRead(int(std::min<qint64>(VnaPollMs, deadline.remainingTime())));
            if (!ready && serial.error() != QSerialPort::NoError && serial.error() != QSerialPort::TimeoutError)
                throw VnaError(fault(Quor::tr("le port s'est fermé pendant la lecture (%1) ; l'analyseur a-t-il été "
                                              "débranché ?")
                                         .arg(serial.errorString())));
            // An expired slice leaves TimeoutError set on the port; it is cleared to keep it out
            // of later checks.
            serial.clearError();
        }
        const QByteArray bytes = serial.readAll();
        if (!bytes.isEmpty()) {
            pending += bytes;
            return true;
        }
        if (!serial.isOpen() || deadline.hasExpired())
            return false;
    }
}

bool ShellLink::takeLine(QByteArray& line)
{
    const qsizetype end = pending.indexOf('\n');
    if (end < 0) {
        // Only an unfinished line is measured: without this limit, a port streaming bytes with no
        // line end would make pending grow without bound.
        if (pending.size() > VnaMaxLineBytes)
            throw VnaError(fault(Quor::tr("ce qu'il envoie n'est pas l'invite d'un NanoVNA (« %1 »).")
                                     .arg(printableExcerpt(QString::fromLatin1(pending.left(40)), 40))));
        return false;
    }
    line = pending.left(end);
    // The CR of CRLF goes too: "ch> \r\n" comes out as "ch> ".
    if (line.endsWith('\r'))
        line.chop(1);
    pending.remove(0, end + 1);
    return true;
}

bool ShellLink::promptPending() const
{
    // The prompt ends no line: it is what is left after the last one.
    return !pending.contains('\n') && isShellPrompt(pending);
}

void ShellLink::wake(const std::atomic<bool>* cancelled)
{
    send("\r");
    const QDeadlineTimer deadline(VnaSilenceMs);
    QByteArray seen; // for the message
    for (;;) {
        QByteArray line;
        while (takeLine(line)) {
            if (seen.size() < 80)
                seen += line.trimmed() + ' ';
            // A prompt can come as a whole line when a line end follows it. Whatever comes after
            // stays in pending, and run skips it while looking for its echo.
            if (isShellPrompt(line))
                return;
        }
        if (promptPending()) {
            pending.clear();
            return;
        }
        // The deadline covers the whole wake, not one silence: a device that keeps sending other
        // text is given up after VnaSilenceMs too.
        if (!more(int(deadline.remainingTime()), cancelled) || deadline.hasExpired())
            break;
    }
    seen += pending.left(40);
    if (seen.trimmed().isEmpty())
        throw VnaError(fault(
            Quor::tr("aucune réponse en %1 s ; est-ce bien le port d'un NanoVNA, allumé ?").arg(VnaSilenceMs / 1000)));
    throw VnaError(fault(Quor::tr("ce qu'il répond n'est pas l'invite « ch> » d'un NanoVNA (« %1 »).")
                             .arg(printableExcerpt(QString::fromLatin1(seen.trimmed()), 40))));
}

void ShellLink::run(
    const QByteArray& command, const std::function<void(const QByteArray&)>& onLine, const std::atomic<bool>* cancelled)
{
    send(command + '\r');
    // Set once the command is out and reset only at the prompt. A cancel, a time-out or an
    // exception from onLine leaves it true, which tells settle that there is something to drain.
    answering = true;
    // The echo first (anything before it is left from earlier), then the
    // answer; each must come before a silence of VnaSilenceMs.
    const QDeadlineTimer echoDeadline(VnaSilenceMs);
    bool echoed = false;
    for (;;) {
        QByteArray line;
        while (takeLine(line)) {
            // The end of the line is compared because the echo may follow an earlier prompt: "ch>
            // version" is the echo of "version". Lines before it are dropped.
            if (!echoed)
                echoed = line.trimmed().endsWith(command);
            else if (isShellPrompt(line)) {
                answering = false;
                return;
            } else
                onLine(line);
        }
        // Before the echo, a prompt in pending belongs to an earlier command and must not end this
        // one with an empty answer.
        if (echoed && promptPending()) {
            pending.clear();
            answering = false;
            return;
        }
        // Until the echo, all waits share one deadline; after it, each arrival of bytes starts a
        // new one. A long scan may therefore last well over 4 s as long as no single gap does.
        const int wait = echoed ? VnaSilenceMs : int(std::max<qint64>(0, echoDeadline.remainingTime()));
        if (!more(wait, cancelled))
            throw VnaError(fault(echoed ? Quor::tr("l'analyseur s'est tu au milieu de sa réponse à « %1 » ; "
                                                   "débranché ?")
                                              .arg(QString::fromLatin1(command))
                                        : Quor::tr("pas d'écho de « %1 » en %2 s : ce n'est pas le shell d'un "
                                                   "NanoVNA.")
                                              .arg(QString::fromLatin1(command))
                                              .arg(VnaSilenceMs / 1000)));
        // Catches a port that keeps sending bytes but never the echo, for which more would go on
        // returning true.
        if (!echoed && echoDeadline.hasExpired())
            throw VnaError(fault(Quor::tr("pas d'écho de « %1 » en %2 s : ce n'est pas le shell d'un NanoVNA.")
                                     .arg(QString::fromLatin1(command))
                                     .arg(VnaSilenceMs / 1000)));
    }
}

QList<QByteArray> ShellLink::answer(const QByteArray& command, const std::atomic<bool>* cancelled)
{
    QList<QByteArray> lines;
    run(
        command, [&](const QByteArray& line) { lines << line; }, cancelled);
    return lines;
}

bool ShellLink::settle(int ms)
{
    if (!answering)
        return true;
    const QDeadlineTimer deadline(ms);
    try {
        for (;;) {
            const qsizetype end = pending.lastIndexOf('\n');
            // Only the text after the last line end can be the prompt: "1 2 3\r\nch> " leaves "ch>
            // ".
            if (isShellPrompt(end < 0 ? pending : pending.mid(end + 1))) {
                pending.clear();
                answering = false;
                return true;
            }
            // The unfinished tail is kept, as the prompt may arrive in two parts, "c" then "h> ".
            if (end >= 0)
                pending.remove(0, end + 1);
            // No cancel flag is passed: one still set by the cancel that cut the answer short
            // would end this wait at once.
            if (!more(int(deadline.remainingTime()), nullptr) || deadline.hasExpired())
                return false;
        }
    } catch (const QuorError&) {
        // The answering flag stays true here, so a later call tries again.
        return false;
    }
}
