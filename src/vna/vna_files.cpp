// SPDX-License-Identifier: GPL-3.0-or-later
#include "vna/vna_files.h"

#include "toolkit/language.h"

#include <QSaveFile>
#include <cmath>

// Turns a finished reading into a label in local time, a Sweep with impedances, Touchstone text or
// CSV text, and writes bytes to a file. The conversions keep the order of the points and change
// nothing in the reading.
QString readingName(const VnaReading& r)
{
    return QStringLiteral("%1 %2").arg(r.device, r.when.toLocalTime().toString(QStringLiteral("HH:mm:ss")));
}

Sweep readingSweep(const VnaReading& r)
{
    Sweep s;
    s.referenceOhms = VnaReferenceOhms;
    for (const VnaPoint& p : r.points) {
        SweepPoint q;
        q.hz = double(p.hz);
        // Points are numbered from 1, as the size is taken before the push.
        q.line = int(s.points.size()) + 1;
        q.reflection = std::abs(p.s11);
        q.z = impedanceOf(p.s11, VnaReferenceOhms);
        s.points.push_back(q);
    }
    return s;
}

QByteArray readingTouchstone(const VnaReading& r)
{
    QByteArray out = QStringLiteral("! %1, version %2, %3 (UTC), %4\n")
                         .arg(r.device, r.version, r.when.toString(Qt::ISODate), r.port)
                         .toUtf8();
    // Declares hertz, S-parameters as real and imaginary parts, and 50 ohms; the lines below must
    // keep to that.
    out += "# Hz S RI R 50\n";
    for (const VnaPoint& p : r.points)
        out += QStringLiteral("%1 %2 %3\n")
                   .arg(p.hz)
                   .arg(fixedText(p.s11.real(), 9), fixedText(p.s11.imag(), 9))
                   .toLatin1();
    return out;
}

QByteArray readingCsv(const VnaReading& r)
{
    QByteArray out = "frequence_khz,s11_re,s11_im,r,x,ros\n";
    for (const VnaPoint& p : r.points) {
        const double g = std::abs(p.s11);
        // Two commas make three empty fields, so each row keeps its six columns.
        QString z = QStringLiteral(",,");
        // At g = 1 the ratio would divide by zero, and above it turn negative; g = 0.5 gives
        // 3.000.
        if (g < 1) {
            const std::complex<double> ohms = impedanceOf(p.s11, VnaReferenceOhms);
            z = QStringLiteral("%1,%2,%3")
                    .arg(fixedText(ohms.real(), 3), fixedText(ohms.imag(), 3), fixedText((1 + g) / (1 - g), 3));
        }
        out += QStringLiteral("%1,%2,%3,%4\n")
                   .arg(fixedText(double(p.hz) / 1000, 3), fixedText(p.s11.real(), 9), fixedText(p.s11.imag(), 9), z)
                   .toLatin1();
    }
    return out;
}

void saveWhole(const QString& path, const QByteArray& bytes)
{
    QSaveFile f(path);
    // QSaveFile replaces the target only at commit, so a failed write leaves an existing file as
    // it was.
    if (!f.open(QIODevice::WriteOnly) || f.write(bytes) != bytes.size() || !f.commit())
        throw QuorError(Quor::tr("Impossible d'écrire %1 : %2").arg(path, f.errorString()));
}
