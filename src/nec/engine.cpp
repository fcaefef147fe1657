// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine.h"

#include "nec/deck.h"
#include "nec/nec_report.h"

#include <QDeadlineTimer>
#include <QFile>
#include <QList>
#include <QHash>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QThread>
#include <algorithm>
#include <memory>
#include <mutex>

namespace {

std::mutex cacheMutex;
QHash<QString, std::complex<double>>& cache()
{
    static QHash<QString, std::complex<double>> results;
    return results;
}

QString programPath(const EngineOptions& o)
{
    if (o.program.contains(QLatin1Char('/')))
        return QFile::exists(o.program) ? o.program : QString();
    return QStandardPaths::findExecutable(o.program);
}

// One engine process on one deck.
struct Job {
    std::vector<size_t> indices; // into the caller's frequencies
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

[[noreturn]] void fail(EngineError::Kind kind, const QString& message)
{
    throw EngineError(kind, message);
}

} // namespace

QString engineMissingMessage()
{
    return QStringLiteral("Le moteur NEC-2 (nec2c) est introuvable. Installez-le avec « sudo apt-get install nec2c », "
                          "puis recommencez ; le reste du programme fonctionne sans lui.");
}

bool engineAvailable(const EngineOptions& options)
{
    return !programPath(options).isEmpty();
}

std::vector<std::complex<double>> feedImpedances(const Antenna& a, const std::vector<double>& freqsMHz,
                                                 const EngineOptions& options, const std::atomic<bool>* cancel)
{
    checkAntenna(a);
    std::vector<std::complex<double>> out(freqsMHz.size());
    if (freqsMHz.empty())
        return out;
    for (double f : freqsMHz)
        if (!(f > 0) || !std::isfinite(f))
            throw QuorError(QStringLiteral("Fréquence invalide : %1 MHz.").arg(f));
    const int segments = segmentCount(a, *std::max_element(freqsMHz.begin(), freqsMHz.end()),
                                      options.segmentsPerWavelength);

    // What the cache already knows.
    std::vector<QString> keys(freqsMHz.size());
    std::vector<size_t> missing;
    {
        std::lock_guard lock(cacheMutex);
        for (size_t i = 0; i < freqsMHz.size(); ++i) {
            keys[i] = impedanceDeck(a, {freqsMHz[i]}, segments);
            const auto it = cache().constFind(keys[i]);
            if (it != cache().constEnd())
                out[i] = *it;
            else
                missing.push_back(i);
        }
    }
    if (missing.empty())
        return out;

    const QString program = programPath(options);
    if (program.isEmpty())
        fail(EngineError::Kind::Missing, engineMissingMessage());
    QTemporaryDir dir;
    if (!dir.isValid())
        fail(EngineError::Kind::Failed, QStringLiteral("Impossible de créer un dossier temporaire pour NEC-2 : %1")
                                            .arg(dir.errorString()));

    // Contiguous shares of the missing frequencies, one per process.
    const int cores = std::max(1, QThread::idealThreadCount());
    const int wanted = options.processes > 0 ? options.processes : std::min(2, cores);
    const size_t count = std::min(size_t(wanted), missing.size());
    std::vector<Job> jobs(count);
    for (size_t j = 0; j < count; ++j) {
        const size_t from = missing.size() * j / count, to = missing.size() * (j + 1) / count;
        jobs[j].indices.assign(missing.begin() + qsizetype(from), missing.begin() + qsizetype(to));
        std::vector<double> freqs;
        for (size_t i : jobs[j].indices)
            freqs.push_back(freqsMHz[i]);
        jobs[j].deckPath = dir.filePath(QStringLiteral("deck%1.nec").arg(j));
        jobs[j].reportPath = dir.filePath(QStringLiteral("report%1.txt").arg(j));
        QFile deck(jobs[j].deckPath);
        const QByteArray text = impedanceDeck(a, freqs, segments).toLatin1();
        if (!deck.open(QIODevice::WriteOnly) || deck.write(text) != text.size())
            fail(EngineError::Kind::Failed, QStringLiteral("Impossible d'écrire le fichier d'entrée de NEC-2 : %1")
                                                .arg(deck.errorString()));
        deck.close();
        jobs[j].process = std::make_unique<QProcess>();
        jobs[j].process->setProcessChannelMode(QProcess::MergedChannels);
        jobs[j].process->start(program, {QStringLiteral("-i"), jobs[j].deckPath, QStringLiteral("-o"),
                                         jobs[j].reportPath});
    }

    // Wait for every process, a few milliseconds at a time, so that a cancel
    // or the deadline ends them all.
    const QDeadlineTimer deadline(options.timeoutMs);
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
            fail(EngineError::Kind::Cancelled, QStringLiteral("Calcul NEC-2 annulé."));
        }
        if (deadline.hasExpired()) {
            killAll();
            fail(EngineError::Kind::Timeout, QStringLiteral("NEC-2 n'a pas répondu en %1 s : le calcul est abandonné.")
                                                 .arg(options.timeoutMs / 1000.0));
        }
    }

    for (Job& job : jobs) {
        QFile reportFile(job.reportPath);
        const QByteArray text = reportFile.open(QIODevice::ReadOnly) ? reportFile.readAll() : QByteArray();
        const NecReport report = parseNecReport(text);
        const QByteArray said = job.process->readAll();
        if (job.process->error() == QProcess::FailedToStart)
            fail(EngineError::Kind::Missing, engineMissingMessage());
        if (job.process->exitStatus() != QProcess::NormalExit || job.process->exitCode() != 0) {
            QString why = report.error;
            if (why.isEmpty())
                why = lastLines(said);
            if (why.isEmpty())
                why = lastLines(text);
            fail(EngineError::Kind::Failed, QStringLiteral("NEC-2 a échoué (code de sortie %1) : %2")
                                                .arg(job.process->exitCode())
                                                .arg(why.isEmpty() ? QStringLiteral("aucun message") : why));
        }
        if (report.points.size() != job.indices.size())
            fail(EngineError::Kind::Failed,
                 QStringLiteral("Le rapport de NEC-2 est illisible : %1 impédances trouvées sur %2 attendues%3")
                     .arg(report.points.size())
                     .arg(job.indices.size())
                     .arg(report.error.isEmpty() ? QString() : QStringLiteral(" (%1)").arg(report.error)));
        for (size_t n = 0; n < job.indices.size(); ++n)
            out[job.indices[n]] = report.points[n].z;
    }
    std::lock_guard lock(cacheMutex);
    for (size_t i : missing)
        cache().insert(keys[i], out[i]);
    return out;
}

void clearEngineCache()
{
    std::lock_guard lock(cacheMutex);
    cache().clear();
}
