// SPDX-License-Identifier: GPL-3.0-or-later
// quor vna: a sweep read from the analyser on a serial port, as CSV or as a
// Touchstone file; quor vna --liste: the serial ports, analysers first.
#include "command_support.h"
#include "toolkit/language.h"

#include "vna/vna_files.h"
#include "vna/vna_ports.h"

#include <cmath>

using namespace cli;

namespace {

// Reads one S11 sweep from an analyser on a serial port and writes it as CSV or Touchstone, or
// lists the serial ports. The options are parsed first; the rest runs in a lambda handed to
// reported(), where the listing returns early and bad values throw BadInput before readVna() is
// called. The sweep is turned into bytes in memory before it goes to standard output or a file, so
// a failed reading writes no data. Messages about the reading go to err, which keeps them out of
// the data on out.
const QString Command = QStringLiteral("vna");

// Points read when --points is not given: the NanoVNA's own screen sweep.
constexpr int DefaultVnaPoints = 101;

} // namespace

int vnaCommand(const QStringList& args, QTextStream& out, QTextStream& err)
{
    QCommandLineParser p;
    addCommandOptions(p,
        {
            { "port", "PORT",
                QT_TRANSLATE_NOOP(
                    "Quor", "port série de l'analyseur : son nom (ttyACM0) ou son chemin (/dev/ttyACM0)") },
            { "de", "KHZ", QT_TRANSLATE_NOOP("Quor", "première fréquence, en kHz") },
            { "a", "KHZ", QT_TRANSLATE_NOOP("Quor", "dernière fréquence, en kHz") },
            { "points", "N", QT_TRANSLATE_NOOP("Quor", "nombre de points (101), répartis par l'analyseur") },
            { "sortie", "FICHIER",
                QT_TRANSLATE_NOOP("Quor", "fichier à écrire, entier ou pas du tout (sinon la sortie standard)") },
            { "liste", "", QT_TRANSLATE_NOOP("Quor", "les ports série, ceux d'un NanoVNA d'abord") },
        });
    // --format here takes csv or s1p; the shared option says csv|texte.
    if (auto done = parse(p, Command,
            Quor::tr("Lit un balayage de S11 sur un NanoVNA branché en USB (shell texte), en CSV (--format csv) ou "
                     "en fichier Touchstone (--format s1p, ou --sortie FICHIER.s1p). Code de sortie 3 quand "
                     "l'analyseur fait défaut."),
            args, out, err))
        return *done;
    return reported(Command, err, [&] {
        if (p.isSet(QStringLiteral("liste"))) {
            const std::vector<VnaPort> ports = vnaPorts();
            // An empty list is not an error: the hint goes to err, out stays empty and the lambda
            // returns normally.
            if (ports.empty())
                err << Quor::tr("Aucun port série ; branchez l'analyseur, ou donnez le chemin de son port à --port.")
                    << '\n';
            for (const VnaPort& port : ports)
                out << QStringLiteral("%1\t%2\n").arg(port.path, port.label);
            return;
        }
        // These three have no default. They are tested after the listing branch because --liste
        // needs none of them.
        for (const char* name : { "port", "de", "a" })
            if (!p.isSet(QString::fromLatin1(name)))
                throw BadInput { Quor::tr("--%1 : donnez-le.").arg(QLatin1String(name)) };
        const QString output = text(p, QStringLiteral("sortie"), QString());
        // The file name only supplies the default: --format csv with --sortie x.s1p still writes
        // CSV.
        const QString format = text(p, QStringLiteral("format"),
            output.endsWith(QLatin1String(".s1p"), Qt::CaseInsensitive) ? QStringLiteral("s1p")
                                                                        : QStringLiteral("csv"));
        if (format != QLatin1String("csv") && format != QLatin1String("s1p"))
            throw BadInput { Quor::tr("--format : choisissez csv ou s1p.") };
        const double from = number(p, QStringLiteral("de"), 0), to = number(p, QStringLiteral("a"), 0);
        const double points = number(p, QStringLiteral("points"), DefaultVnaPoints);
        // Written as a negated "and" so that a NaN fails too. The upper bound, 1e8 kHz, also keeps
        // the value in hertz below about 1e11, well within 64 bits.
        if (!(from > 0 && to > from && to < 1e8))
            throw BadInput { Quor::tr("--de et --a : une plage en kHz, la première fréquence positive, la dernière "
                                      "plus haute.") };
        // A fraction is refused, not truncated: 100.5 differs from its floor, 100. The range test
        // must come before the cast to int below.
        if (points != std::floor(points) || points < MinVnaPoints || points > MaxVnaPoints)
            throw BadInput { Quor::tr("--points : un nombre entier de %1 à %2.").arg(MinVnaPoints).arg(MaxVnaPoints) };
        // Rounded to whole hertz: 7000.5 kHz becomes 7000500.
        const VnaRequest request { qulonglong(std::llround(from * 1000)), qulonglong(std::llround(to * 1000)),
            int(points) };
        // Checks the rounded hertz, not the typed kHz: 7000.0001 and 7000.0002 kHz pass the test
        // above, yet both become 7000000 Hz.
        asBadInput([&] { checkVnaRequest(request); });
        VnaReading reading;
        try {
            reading = readVna(p.value(QStringLiteral("port")), request, nullptr, nullptr);
        } catch (const VnaError& e) {
            // Printed here because Incomplete is thrown without any text; it only ends the lambda.
            err << Quor::tr("quor %1 : %2\n").arg(Command, e.text);
            throw Incomplete {};
        }
        const QByteArray bytes = format == QLatin1String("s1p") ? readingTouchstone(reading) : readingCsv(reading);
        if (output.isEmpty()) {
            out << QString::fromUtf8(bytes);
            return;
        }
        saveWhole(output, bytes);
        // Sent to err like the other messages, so standard output stays empty when a file is
        // written.
        err << Quor::tr("%1 points lus sur %2 (%3, version %4), écrits dans %5.")
                   .arg(reading.points.size())
                   .arg(reading.port, reading.device, reading.version, output)
            << '\n';
    });
}
