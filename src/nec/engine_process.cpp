// SPDX-License-Identifier: GPL-3.0-or-later
// The engine's processes: one per deck, all at once, watched until they end,
// are cancelled or stop making progress.
#include "engine_process.h"
#include "nec/engine.h"
#include "toolkit/language.h"
#include "nec/deck.h"
#include "nec/disk_cache.h"
#include "nec/nec_report.h"
#include "nec/patterns.h"
#include <QDeadlineTimer>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QList>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QThread>
#include <algorithm>
#include <cmath>
#include <memory>
#include <mutex>

QString enginedetail::programPath(const EngineOptions& o)
{
    if (o.program.contains(QLatin1Char('/')))
        return QFile::exists(o.program) ? o.program : QString();
    return QStandardPaths::findExecutable(o.program);
}


namespace {

// One engine process on one deck.
struct Job {
    QString deckPath, reportPath;
    std::unique_ptr<QProcess> process;
};

QString lastLines(const QByteArray& text)
{
    QList<QByteArray> lines = text.trimmed().split('\n');
    while (lines.size() > 3)
        lines.removeFirst();
    return QString::fromLatin1(lines.join(' ').simplified());
}


[[noreturn]] void fail(EngineError::Kind kind, const QString& message) { throw EngineError(kind, message); }

// What a deck costs on a 2-core machine of 2026, in milliseconds: the
// matrix of N segments takes about 1.1e-9 N^3 s to solve (0.7 s at 801
// segments, 4.4 s at 1601), once per structure (the GW cards up to the
// next NX or EN).
qint64 expectedMs(const QString& deck)
{
    double seconds = 0, n = 0;
    for (const QStringView line : QStringView(deck).split(QLatin1Char('\n'))) {
        if (line.startsWith(QLatin1String("GW "))) {
            const auto fields = line.split(QLatin1Char(' '), Qt::SkipEmptyParts);
            n += fields.size() > 2 ? fields[2].toDouble() : 0;
        } else if (line.startsWith(QLatin1String("NX")) || line.startsWith(QLatin1String("EN"))) {
            seconds += 1.1e-9 * n * n * n;
            n = 0;
        }
    }
    return qint64(seconds * 1000);
}

} // namespace

// Runs one engine process per deck, all at once, and returns their reports.
// Waits a few milliseconds at a time, so that a cancel or the deadline ends
// every process.
std::vector<QByteArray> enginedetail::runDecks(
    const std::vector<QString>& decks, const EngineOptions& options, const std::atomic<bool>* cancel)
{
    const QString program = programPath(options);
    if (program.isEmpty())
        fail(EngineError::Kind::Missing, engineMissingMessage());
    QTemporaryDir dir;
    if (!dir.isValid())
        fail(EngineError::Kind::Failed,
            Quor::tr("Impossible de créer un dossier temporaire pour NEC-2 : %1").arg(dir.errorString()));
    std::vector<Job> jobs(decks.size());
    for (size_t j = 0; j < decks.size(); ++j) {
        jobs[j].deckPath = dir.filePath(QStringLiteral("deck%1.nec").arg(j));
        jobs[j].reportPath = dir.filePath(QStringLiteral("report%1.txt").arg(j));
        QFile deck(jobs[j].deckPath);
        const QByteArray text = decks[j].toLatin1();
        if (!deck.open(QIODevice::WriteOnly) || deck.write(text) != text.size())
            fail(EngineError::Kind::Failed,
                Quor::tr("Impossible d'écrire le fichier d'entrée de NEC-2 : %1").arg(deck.errorString()));
        deck.close();
        jobs[j].process = std::make_unique<QProcess>();
        jobs[j].process->setProcessChannelMode(QProcess::MergedChannels);
        jobs[j].process->start(
            program, { QStringLiteral("-i"), jobs[j].deckPath, QStringLiteral("-o"), jobs[j].reportPath });
    }
    // A long wire at high bands takes its time: the timeout is what the
    // slowest deck should take, four times over, on top of the fixed one.
    // It counts from the last sign of progress: an engine still writing its
    // report is still working (a loaded machine may take several times the
    // usual time for the whole run, never that long for one frequency).
    qint64 timeoutMs = options.timeoutMs;
    qint64 slowest = 0;
    for (const QString& d : decks)
        slowest = std::max(slowest, expectedMs(d));
    timeoutMs += 4 * slowest;
    QDeadlineTimer deadline(timeoutMs);
    std::vector<qint64> written(jobs.size(), 0);
    QElapsedTimer sinceProgress;
    sinceProgress.start();
    auto killAll = [&] {
        for (Job& job : jobs) {
            if (job.process->state() != QProcess::NotRunning) {
                job.process->kill();
                job.process->waitForFinished(1000);
            }
        }
    };
    for (;;) {
        bool running = false;
        for (Job& job : jobs) {
            if (job.process->state() != QProcess::NotRunning) {
                job.process->waitForFinished(5);
                running = running || job.process->state() != QProcess::NotRunning;
            }
        }
        if (!running)
            break;
        if (cancel && cancel->load()) {
            killAll();
            fail(EngineError::Kind::Cancelled, Quor::tr("Calcul NEC-2 annulé."));
        }
        if (sinceProgress.elapsed() >= 200) {
            // What the reports hold now: more than before is progress.
            for (size_t j = 0; j < jobs.size(); ++j) {
                const qint64 size = QFileInfo(jobs[j].reportPath).size();
                if (size > written[j]) {
                    written[j] = size;
                    deadline.setRemainingTime(timeoutMs);
                }
            }
            sinceProgress.restart();
        }
        if (deadline.hasExpired()) {
            killAll();
            fail(EngineError::Kind::Timeout,
                Quor::tr("NEC-2 n'a pas avancé en %1 s : le calcul est abandonné.")
                    .arg(decimalText(timeoutMs / 1000.0, 1)));
        }
    }
    std::vector<QByteArray> reports;
    for (Job& job : jobs) {
        QFile reportFile(job.reportPath);
        const QByteArray text = reportFile.open(QIODevice::ReadOnly) ? reportFile.readAll() : QByteArray();
        const QByteArray said = job.process->readAll();
        if (job.process->error() == QProcess::FailedToStart)
            fail(EngineError::Kind::Missing, engineMissingMessage());
        if (job.process->exitStatus() != QProcess::NormalExit || job.process->exitCode() != 0) {
            QString why = parseNecReport(text).error;
            if (why.isEmpty())
                why = lastLines(said);
            if (why.isEmpty())
                why = lastLines(text);
            fail(EngineError::Kind::Failed,
                Quor::tr("NEC-2 a échoué (code de sortie %1) : %2")
                    .arg(job.process->exitCode())
                    .arg(why.isEmpty() ? Quor::tr("aucun message") : why));
        }
        reports.push_back(text);
    }
    return reports;
}
