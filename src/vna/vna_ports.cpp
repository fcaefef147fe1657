// SPDX-License-Identifier: GPL-3.0-or-later
#include "vna/vna_ports.h"

#include "toolkit/language.h"
#include "vna/shell_vna.h"

#include <QSerialPortInfo>
#include <algorithm>
#include <condition_variable>
#include <mutex>
#include <set>

namespace {

// A reading cancelled in a window still sets the device's sweep back for a
// moment; the next one waits for the port that long at most.
constexpr int PortWaitMs = 4000;

// One reading at a time on a port, within this program.
class PortClaim {
public:
    // Takes the port or throws once the wait runs out. A throw here means the destructor never
    // runs, so the claim of the reading still in progress stays in the set.
    explicit PortClaim(const QString& port)
        : port(port)
    {
        std::unique_lock lock(mutex());
        // The condition is tested before any sleep, so a free port costs no delay. While asleep
        // the wait gives up the mutex, which lets the holder's destructor erase its name.
        if (!released().wait_for(lock, std::chrono::milliseconds(PortWaitMs), [&] { return !held().count(port); }))
            throw VnaError(Quor::tr("Analyseur sur %1 : une lecture précédente tient encore le port.").arg(port));
        held().insert(port);
    }
    ~PortClaim()
    {
        {
            std::lock_guard lock(mutex());
            held().erase(port);
        }
        // Claims on different ports share this one condition variable: waking a single waiter
        // could pick one whose port is still held and leave the right one asleep.
        released().notify_all();
    }

private:
    static std::mutex& mutex()
    {
        static std::mutex m;
        return m;
    }
    static std::condition_variable& released()
    {
        static std::condition_variable c;
        return c;
    }
    static std::set<QString>& held()
    {
        static std::set<QString> s;
        return s;
    }
    QString port;
};

} // namespace

VnaFamily familyOf(quint16, quint16)
{
    // The text shell is the only family read yet; the V2 boards' binary
    // protocol (another USB identity) would be told apart here.
    return VnaFamily::TextShell;
}

std::vector<VnaPort> vnaPortList(const std::vector<SerialPortFacts>& facts)
{
    std::vector<VnaPort> ports;
    for (const SerialPortFacts& f : facts) {
        VnaPort p;
        p.name = f.name;
        p.path = f.path;
        p.analyser = f.vendorId == NanoVnaVendorId && f.productId == NanoVnaProductId;
        QString what = p.analyser ? QStringLiteral("NanoVNA") : f.description.trimmed();
        // Each half is padded to four hex digits: 0x12 and 0xab give "(0012:00ab)". With an empty
        // description the leading space is trimmed below; with no identity either, the label is
        // the bare name.
        if (f.vendorId != 0 || f.productId != 0)
            what += QStringLiteral(" (%1:%2)")
                        .arg(f.vendorId, 4, 16, QLatin1Char('0'))
                        .arg(f.productId, 4, 16, QLatin1Char('0'));
        p.label = what.trimmed().isEmpty() ? p.name : QStringLiteral("%1 — %2").arg(p.name, what.trimmed());
        ports.push_back(p);
    }
    // Names compare as text, so "ttyACM10" comes before "ttyACM2".
    std::stable_sort(ports.begin(), ports.end(),
        [](const VnaPort& a, const VnaPort& b) { return a.analyser != b.analyser ? a.analyser : a.name < b.name; });
    return ports;
}

std::vector<VnaPort> vnaPorts()
{
    std::vector<SerialPortFacts> facts;
    for (const QSerialPortInfo& info : QSerialPortInfo::availablePorts())
        facts.push_back({ info.portName(), info.systemLocation(), info.description(),
            info.hasVendorIdentifier() ? info.vendorIdentifier() : quint16(0),
            info.hasProductIdentifier() ? info.productIdentifier() : quint16(0) });
    return vnaPortList(facts);
}

std::unique_ptr<VnaDevice> openVna(const QString& port, const std::atomic<bool>* cancelled)
{
    const QSerialPortInfo info(port);
    switch (familyOf(info.vendorIdentifier(), info.productIdentifier())) {
    case VnaFamily::TextShell:
        break;
    }
    return std::make_unique<ShellVna>(port, cancelled);
}

void checkVnaRequest(const VnaRequest& r)
{
    if (!(r.startHz > 0 && r.stopHz > r.startHz))
        throw QuorError(Quor::tr("La plage de fréquences doit aller d'une fréquence positive à une plus haute."));
    if (r.points < MinVnaPoints || r.points > MaxVnaPoints)
        throw QuorError(Quor::tr("De %1 à %2 points.").arg(MinVnaPoints).arg(MaxVnaPoints));
    // n points span n - 1 steps of at least 1 Hz: 101 points need 100 Hz. The first check has
    // already put stopHz above startHz, so the difference is positive.
    if (qulonglong(r.points - 1) > r.stopHz - r.startHz)
        throw QuorError(Quor::tr("%1 points demandent une plage d'au moins %2 Hz.").arg(r.points).arg(r.points - 1));
}

VnaReading readVna(const QString& port, const VnaRequest& r, VnaProgress* progress, const std::atomic<bool>* cancelled)
{
    if (port.trimmed().isEmpty())
        throw VnaError(Quor::tr("Aucun port choisi : branchez l'analyseur, ou tapez le nom de son port."));
    checkVnaRequest(r);
    // Declared before the device, so destroyed after it: the next reading gets the port only once
    // this device object is gone.
    const PortClaim claim(port);
    const std::unique_ptr<VnaDevice> device = openVna(port, cancelled);
    VnaReading reading;
    reading.port = port;
    reading.device = device->name();
    reading.version = device->version();
    // A cancelled or failed sweep also sets the device back, then the same exception goes on to
    // the caller.
    try {
        reading.points = device->sweep(r, progress, cancelled);
    } catch (...) {
        device->restore();
        throw;
    }
    // Kept outside the try: a throw from here would otherwise reach the handler and restore a
    // second time.
    device->restore();
    reading.when = QDateTime::currentDateTimeUtc();
    return reading;
}
