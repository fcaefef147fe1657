// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine.h"
#include "toolkit/language.h"

#include "nec/deck.h"
#include "nec/nec_report.h"

#include <QDeadlineTimer>
#include <QFile>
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

} // namespace

QString engineMissingMessage()
{
    return Quor::tr("Le moteur NEC-2 (nec2c) est introuvable. Installez-le avec « sudo apt-get install nec2c », "
                    "puis recommencez ; le reste du programme fonctionne sans lui.");
}

bool engineAvailable(const EngineOptions& options) { return !programPath(options).isEmpty(); }

namespace {

// Runs one engine process per deck, all at once, and returns their reports.
// Waits a few milliseconds at a time, so that a cancel or the deadline ends
// every process.
std::vector<QByteArray> runDecks(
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
            fail(EngineError::Kind::Cancelled, Quor::tr("Calcul NEC-2 annulé."));
        }
        if (deadline.hasExpired()) {
            killAll();
            fail(EngineError::Kind::Timeout,
                Quor::tr("NEC-2 n'a pas répondu en %1 s : le calcul est abandonné.").arg(options.timeoutMs / 1000.0));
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

[[noreturn]] void unreadable(size_t found, size_t expected, const QString& error)
{
    fail(EngineError::Kind::Failed,
        Quor::tr("Le rapport de NEC-2 est illisible : %1 résultats trouvés sur %2 attendus%3")
            .arg(found)
            .arg(expected)
            .arg(error.isEmpty() ? QString() : QStringLiteral(" (%1)").arg(error)));
}

// Computes what the cache lacks, one deck per process over contiguous
// shares of the frequencies, and keeps each frequency's result under the
// text of its own one-frequency deck.
template <class Result, class DeckOf, class Parse>
std::vector<Result> cached(QHash<QString, Result>& store, const Antenna& a, const std::vector<double>& freqsMHz,
    const EngineOptions& options, const std::atomic<bool>* cancel, DeckOf deckOf, Parse parse)
{
    checkAntenna(a);
    std::vector<Result> out(freqsMHz.size());
    if (freqsMHz.empty())
        return out;
    for (double f : freqsMHz)
        if (!(f > 0) || !std::isfinite(f))
            throw QuorError(Quor::tr("Fréquence invalide : %1 MHz.").arg(f));
    const int segments
        = segmentCount(a, *std::max_element(freqsMHz.begin(), freqsMHz.end()), options.segmentsPerWavelength);
    std::vector<QString> keys(freqsMHz.size());
    std::vector<size_t> missing;
    {
        std::lock_guard lock(cacheMutex);
        for (size_t i = 0; i < freqsMHz.size(); ++i) {
            keys[i] = deckOf(std::vector<double> { freqsMHz[i] }, segments);
            const auto it = store.constFind(keys[i]);
            if (it != store.constEnd())
                out[i] = *it;
            else
                missing.push_back(i);
        }
    }
    if (missing.empty())
        return out;

    const int cores = std::max(1, QThread::idealThreadCount());
    const int wanted = options.processes > 0 ? options.processes : std::min(2, cores);
    const size_t count = std::min(size_t(wanted), missing.size());
    std::vector<std::vector<size_t>> shares(count);
    std::vector<QString> decks;
    for (size_t j = 0; j < count; ++j) {
        const size_t from = missing.size() * j / count, to = missing.size() * (j + 1) / count;
        shares[j].assign(missing.begin() + qsizetype(from), missing.begin() + qsizetype(to));
        std::vector<double> freqs;
        for (size_t i : shares[j])
            freqs.push_back(freqsMHz[i]);
        decks.push_back(deckOf(freqs, segments));
    }
    const std::vector<QByteArray> reports = runDecks(decks, options, cancel);
    for (size_t j = 0; j < count; ++j) {
        const std::vector<Result> results = parse(reports[j], shares[j].size());
        for (size_t n = 0; n < shares[j].size(); ++n)
            out[shares[j][n]] = results[n];
    }
    std::lock_guard lock(cacheMutex);
    for (size_t i : missing)
        store.insert(keys[i], out[i]);
    return out;
}

QHash<QString, PatternGrid>& patternCache()
{
    static QHash<QString, PatternGrid> results;
    return results;
}

} // namespace

std::vector<std::complex<double>> feedImpedances(const Antenna& a, const std::vector<double>& freqsMHz,
    const EngineOptions& options, const std::atomic<bool>* cancel)
{
    return cached(
        cache(), a, freqsMHz, options, cancel,
        [&](const std::vector<double>& f, int segments) { return impedanceDeck(a, f, segments); },
        [](const QByteArray& text, size_t expected) {
            const NecReport report = parseNecReport(text);
            if (report.points.size() != expected)
                unreadable(report.points.size(), expected, report.error);
            std::vector<std::complex<double>> z;
            for (const FeedPoint& p : report.points)
                z.push_back(p.z);
            return z;
        });
}

std::vector<PatternGrid> radiationPatterns(const Antenna& a, const std::vector<double>& freqsMHz, double stepDeg,
    const EngineOptions& options, const std::atomic<bool>* cancel)
{
    if (!(stepDeg >= 0.5 && stepDeg <= 30) || std::fmod(90.0, stepDeg) != 0)
        throw QuorError(Quor::tr("Le pas de la grille doit diviser 90° et être compris entre 0,5 et 30°."));
    const bool freeSpace = a.ground.kind == GroundKind::FreeSpace;
    return cached(
        patternCache(), a, freqsMHz, options, cancel,
        [&](const std::vector<double>& f, int segments) { return patternDeck(a, f, segments, stepDeg); },
        [&](const QByteArray& text, size_t expected) {
            std::vector<PatternGrid> grids = parsePatterns(text, stepDeg, freeSpace);
            if (grids.size() != expected)
                unreadable(grids.size(), expected, parseNecReport(text).error);
            return grids;
        });
}

void clearEngineCache()
{
    std::lock_guard lock(cacheMutex);
    cache().clear();
    patternCache().clear();
}
