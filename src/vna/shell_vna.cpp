// SPDX-License-Identifier: GPL-3.0-or-later
#include "vna/shell_vna.h"

#include "toolkit/language.h"
#include "toolkit/settings_file.h"
#include "vna/scan_plan.h"

#include <QRegularExpression>
#include <cmath>

namespace {

// After a cancel, how long a scan may take to run to its end before the
// device's own sweep is set back.
constexpr int SettleMs = 3000;

// Reads S11 sweeps from a NanoVNA through its text shell and puts the device's own sweep back
// afterwards. The constructor wakes the shell, then stores the names and the sweep settings that
// restore sends back. A sweep is planned as pieces, each read by one scan and checked line by line
// as it arrives, then joined. When a scan is refused with the device's limit, that limit is stored
// and the whole sweep is planned again; it also serves later sweeps on the same object.
QString quoted(const QByteArray& line) { return printableExcerpt(QString::fromLatin1(line), 60); }

} // namespace

std::optional<int> pointsLimitOf(const QByteArray& line)
{
    static const QRegularExpression pattern(QStringLiteral("^\\s*sweep points exceeds range\\s+(\\d+)\\s*$"));
    const QRegularExpressionMatch m = pattern.match(QString::fromLatin1(line));
    if (!m.hasMatch())
        return std::nullopt;
    bool ok = false;
    const int n = m.captured(1).toInt(&ok);
    // A number too big for int, or below 2, counts as no limit; scan then rejects the line as
    // unreadable.
    return ok && n >= 2 ? std::optional<int>(n) : std::nullopt;
}

ShellVna::ShellVna(const QString& port, const std::atomic<bool>* cancelled)
    : link(port)
{
    link.wake(cancelled);
    const QList<QByteArray> version = link.answer("version", cancelled);
    if (!version.isEmpty())
        firmware = printableExcerpt(QString::fromLatin1(version.first().trimmed()), 60);
    // "Board: NanoVNA-H 4" where the firmware says it; the family's name otherwise.
    for (const QByteArray& line : link.answer("info", cancelled))
        if (line.trimmed().startsWith("Board:")) {
            // The 6 skips "Board:"; an empty name keeps the default one.
            const QString named = printableExcerpt(QString::fromLatin1(line.trimmed().mid(6).trimmed()), 40);
            if (!named.isEmpty())
                board = named;
        }
    const QList<QByteArray> own = link.answer("sweep", cancelled);
    // The point count may be absent. Since this text is sent back to the device as it stands,
    // nothing but digits and single spaces gets through.
    static const QRegularExpression numbers(QStringLiteral("^\\d+ \\d+( \\d+)?$"));
    if (!own.isEmpty() && numbers.match(QString::fromLatin1(own.first().simplified())).hasMatch())
        ownSweep = own.first().simplified();
    else
        throw VnaError(link.fault(Quor::tr("sa réponse à « sweep » n'est pas « début fin points » (« %1 ») ; ce "
                                           "n'est pas un NanoVNA à shell texte.")
                                      .arg(quoted(own.value(0)))));
}

std::optional<std::vector<VnaPoint>> ShellVna::scan(
    const VnaRequest& r, const std::function<void()>& onPoint, const std::atomic<bool>* cancelled)
{
    const QByteArray command = QStringLiteral("scan %1 %2 %3 3").arg(r.startHz).arg(r.stopHz).arg(r.points).toLatin1();
    std::vector<VnaPoint> points;
    std::optional<int> held;
    // Set before the command goes out, so that restore also acts after a scan that failed or was
    // cancelled halfway.
    scanned = true;
    link.run(
        command,
        [&](const QByteArray& line) {
            // A refusal is accepted only as the first line of the answer. Once held is set, any
            // further line falls through to the check below and throws.
            if (points.empty() && !held && (held = pointsLimitOf(line)))
                return;
            const QList<QByteArray> fields = line.simplified().split(' ');
            bool okF = false, okRe = false, okIm = false;
            VnaPoint p;
            if (fields.size() == 3) {
                p.hz = fields[0].toULongLong(&okF);
                p.s11 = { fields[1].toDouble(&okRe), fields[2].toDouble(&okIm) };
            }
            if (held || !okF || !okRe || !okIm || !std::isfinite(p.s11.real()) || !std::isfinite(p.s11.imag())
                || (!points.empty() && p.hz <= points.back().hz) || int(points.size()) >= r.points)
                throw VnaError(link.fault(Quor::tr("réponse illisible à « %1 », point %2 : « %3 » au lieu de "
                                                   "« fréquence S11re S11im ».")
                                              .arg(QString::fromLatin1(command))
                                              .arg(points.size() + 1)
                                              .arg(quoted(line))));
            points.push_back(p);
            onPoint();
        },
        cancelled);
    if (held) {
        // This guards the loop in sweep: planning again with a limit no smaller than the refused
        // piece would ask for the same scan for ever.
        if (*held >= r.points)
            throw VnaError(link.fault(Quor::tr("il dit tenir %1 points mais en refuse %2.").arg(*held).arg(r.points)));
        limit = held;
        return std::nullopt;
    }
    // The prompt can come early, so a complete answer is known only by its count.
    if (int(points.size()) != r.points)
        throw VnaError(link.fault(Quor::tr("réponse coupée à « %1 » : %2 points reçus sur %3.")
                                      .arg(QString::fromLatin1(command))
                                      .arg(points.size())
                                      .arg(r.points)));
    return points;
}

std::vector<VnaPoint> ShellVna::sweep(const VnaRequest& r, VnaProgress* progress, const std::atomic<bool>* cancelled)
{
    std::vector<VnaPoint> joined;
    if (progress) {
        progress->total = r.points;
        progress->points = 0;
    }
    for (;;) {
        // Pieces read before a refusal are dropped, since the new plan cuts the grid elsewhere.
        joined.clear();
        bool learnt = false;
        // With no limit known, the whole sweep is tried as one scan. For 1001 points and a limit
        // of 401, the pieces then hold 401, 401 and 201 points.
        for (const VnaRequest& piece : scanPieces(r, limit.value_or(r.points))) {
            int received = 0;
            const std::optional<std::vector<VnaPoint>> points = scan(
                piece,
                [&] {
                    // The first point of a later piece is the last of the one before.
                    ++received;
                    // With 401 points joined, the first point of the next piece gives 401 + 1 - 1,
                    // so the count does not run ahead.
                    if (progress)
                        progress->points = std::max(0, int(joined.size()) + received - (joined.empty() ? 0 : 1));
                },
                cancelled);
            if (!points) {
                learnt = true;
                break;
            }
            joinPiece(joined, *points, r);
        }
        if (!learnt)
            break;
    }
    // Sets the count to the points really kept after joining.
    if (progress)
        progress->points = int(joined.size());
    return joined;
}

void ShellVna::restore()
{
    if (!scanned || ownSweep.isEmpty())
        return;
    try {
        // A scan cut short by a cancel runs to its end on the device first.
        if (!link.settle(SettleMs))
            return;
        link.answer("sweep " + ownSweep, nullptr);
    } catch (const QuorError&) {
        // The device is gone or silent: nothing to put back.
    }
}
