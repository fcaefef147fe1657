// SPDX-License-Identifier: GPL-3.0-or-later
#include "nec_report.h"

#include <QList>
#include <cmath>

namespace {

bool toNumber(const QByteArray& field, double& out)
{
    bool ok = false;
    out = field.toDouble(&ok); // QByteArray::toDouble uses the C locale
    return ok && std::isfinite(out);
}

// The lines of the report that name an error, as the engine words them.
bool isErrorLine(const QByteArray& line)
{
    return line.contains("ERROR") || line.contains("NO SEGMENT") || line.contains("INVALID") || line.contains("FAULTY")
        || line.contains("EXCEED");
}

} // namespace

const char* necStatusKey(ResultStatus status)
{
    switch (status) {
    case ResultStatus::Exact:
        return "exact";
    case ResultStatus::ApproximateGround:
        return "sol_approche";
    case ResultStatus::Unreliable:
        return "peu_fiable";
    case ResultStatus::Impossible:
        break;
    }
    // Outside the switch, so that a value matching no enumerator still gets a key.
    return "impossible";
}

NecReport parseNecReport(const QByteArray& text)
{
    NecReport report;
    const QList<QByteArray> lines = text.split('\n');
    double freq = 0;
    bool haveFreq = false;
    for (qsizetype i = 0; i < lines.size(); ++i) {
        const QByteArray line = lines[i].trimmed();
        if (line.startsWith("FREQUENCY :") || line.startsWith("FREQUENCY=")) {
            // Keeps what follows the separator: "FREQUENCY : 7.1000E+00 MHZ" leaves 7.1000E+00 as
            // the first field.
            const QList<QByteArray> f
                = line.mid(line.indexOf(line.contains(':') ? ':' : '=') + 1).simplified().split(' ');
            // An unreadable frequency clears the flag, so the next impedance row is dropped
            // instead of getting a wrong frequency.
            haveFreq = !f.isEmpty() && toNumber(f[0], freq);
            continue;
        }
        if (line.contains("ANTENNA INPUT PARAMETERS")) {
            // Two heading lines, then one row: tag, segment, voltage, current, impedance...
            if (i + 3 >= lines.size())
                break;
            const QList<QByteArray> fields = lines[i + 3].simplified().split(' ');
            double r = 0, x = 0;
            // Voltage and current take two fields each, which puts the resistance at index 6 and
            // the reactance at 7. Numbers run together leave fewer than eight fields and the row
            // is skipped.
            if (haveFreq && fields.size() >= 8 && toNumber(fields[6], r) && toNumber(fields[7], x))
                report.points.push_back({ freq, { r, x } });
            // Each frequency heading serves one impedance table at most.
            haveFreq = false;
            // With the loop's own step, reading resumes just after the row.
            i += 3;
            continue;
        }
        if (line.startsWith("EFFICIENCY") && !report.points.empty()) {
            const QList<QByteArray> f = line.mid(line.indexOf('=') + 1).simplified().split(' ');
            double e = 0;
            // Without an '=', indexOf gives -1 and the whole line would be parsed, hence the test.
            if (line.contains('=') && !f.isEmpty() && toNumber(f[0], e))
                report.points.back().efficiencyPct = e;
            continue;
        }
        // The first error line wins; points already read are kept.
        if (isErrorLine(line) && report.error.isEmpty())
            report.error = QString::fromLatin1(line.simplified());
    }
    return report;
}
