// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine.h"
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

namespace {

std::mutex cacheMutex;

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

[[noreturn]] void unreadable(size_t found, size_t expected, const QString& error)
{
    fail(EngineError::Kind::Failed,
        Quor::tr("Le rapport de NEC-2 est illisible : %1 résultats trouvés sur %2 attendus%3")
            .arg(found)
            .arg(expected)
            .arg(error.isEmpty() ? QString() : QStringLiteral(" (%1)").arg(error)));
}

// Whether a result can be: a positive feed resistance below MaxFeedOhms, an
// efficiency from 0 to 100 % and, for a pattern, some finite gain.
bool possibleFeed(std::complex<double> z, double efficiencyPct)
{
    return std::isfinite(z.real()) && std::isfinite(z.imag()) && z.real() > 0 && std::abs(z) < MaxFeedOhms
        && !(efficiencyPct > 100) && !(efficiencyPct < 0); // NaN: no power budget
}
bool isPossible(const FeedPoint& p) { return possibleFeed(p.z, p.efficiencyPct); }
bool isPossible(const PatternGrid& g)
{
    if (!g.possible() || !possibleFeed({ g.feedR, std::isnan(g.feedX) ? 0.0 : g.feedX }, g.budgetEfficiencyPct)
        || g.averageGain < 0)
        return false;
    return std::any_of(g.gain.begin(), g.gain.end(), [](double v) { return v > NoGain; });
}

// Runs the decks of freqs (indices into freqsMHz) over as many processes as
// wanted, each process taking every count-th frequency so that the costly
// high frequencies are shared out, and returns their results in that order.
template <class Result, class DeckOf, class Parse>
std::vector<Result> computed(const std::vector<double>& freqsMHz, const std::vector<size_t>& which, GroundModel ground,
    const EngineOptions& options, const std::atomic<bool>* cancel, DeckOf deckOf, Parse parse)
{
    const int cores = std::max(1, QThread::idealThreadCount());
    const int wanted = options.processes > 0 ? options.processes : std::min(2, cores);
    const size_t count = std::min(size_t(wanted), which.size());
    std::vector<std::vector<size_t>> shares(count);
    for (size_t k = 0; k < which.size(); ++k)
        shares[k % count].push_back(k);
    std::vector<QString> decks;
    for (const std::vector<size_t>& share : shares) {
        std::vector<double> freqs;
        for (size_t k : share)
            freqs.push_back(freqsMHz[which[k]]);
        decks.push_back(deckOf(freqs, ground));
    }
    const std::vector<QByteArray> reports = runDecks(decks, options, cancel);
    std::vector<Result> out(which.size());
    for (size_t j = 0; j < count; ++j) {
        std::vector<Result> results = parse(reports[j], shares[j].size());
        for (size_t n = 0; n < shares[j].size(); ++n)
            out[shares[j][n]] = std::move(results[n]);
    }
    return out;
}

std::optional<FeedPoint> fromDisk(const QString& key, const FeedPoint*) { return cachedFeed(key); }
std::optional<PatternGrid> fromDisk(const QString& key, const PatternGrid*) { return cachedPattern(key); }
void toDisk(const QString& key, const FeedPoint& p) { keepFeed(key, p); }
void toDisk(const QString& key, const PatternGrid& g) { keepPattern(key, g); }

// Computes what the cache lacks, checks every result (computing the
// impossible ones again over the approximate ground), and keeps each
// frequency's result under the text of its own one-frequency deck.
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
    std::vector<QString> keys(freqsMHz.size());
    std::vector<size_t> missing;
    {
        std::lock_guard lock(cacheMutex);
        for (size_t i = 0; i < freqsMHz.size(); ++i) {
            keys[i] = deckOf(std::vector<double> { freqsMHz[i] }, GroundModel::Sommerfeld);
            const auto it = store.constFind(keys[i]);
            if (it != store.constEnd())
                out[i] = *it;
            else
                missing.push_back(i);
        }
    }
    if (missing.empty())
        return out;
    // Kept on disk by an earlier run of the same engine.
    const QString program = programPath(options);
    const QString identity = program.isEmpty() ? QString() : engineIdentity(program) + QLatin1Char('\n');
    if (!identity.isEmpty()) {
        std::vector<size_t> stillMissing;
        for (size_t i : missing) {
            if (std::optional<Result> kept = fromDisk(identity + keys[i], static_cast<const Result*>(nullptr))) {
                out[i] = std::move(*kept);
                std::lock_guard lock(cacheMutex);
                store.insert(keys[i], out[i]);
            } else {
                stillMissing.push_back(i);
            }
        }
        missing.swap(stillMissing);
        if (missing.empty())
            return out;
    }

    std::vector<Result> fresh
        = computed<Result>(freqsMHz, missing, GroundModel::Sommerfeld, options, cancel, deckOf, parse);
    std::vector<size_t> again, where;
    for (size_t k = 0; k < missing.size(); ++k) {
        if (isPossible(fresh[k]))
            continue;
        if (a.ground.kind == GroundKind::Real) {
            again.push_back(missing[k]);
            where.push_back(k);
        } else {
            fresh[k].status = ResultStatus::Impossible;
        }
    }
    if (!again.empty()) {
        std::vector<Result> retried
            = computed<Result>(freqsMHz, again, GroundModel::ReflectionCoefficient, options, cancel, deckOf, parse);
        for (size_t n = 0; n < again.size(); ++n) {
            if (isPossible(retried[n])) {
                fresh[where[n]] = std::move(retried[n]);
                fresh[where[n]].status = ResultStatus::ApproximateGround;
            } else {
                fresh[where[n]].status = ResultStatus::Impossible;
            }
        }
    }
    {
        std::lock_guard lock(cacheMutex);
        for (size_t k = 0; k < missing.size(); ++k) {
            out[missing[k]] = fresh[k];
            store.insert(keys[missing[k]], fresh[k]);
        }
    }
    if (!identity.isEmpty())
        for (size_t k = 0; k < missing.size(); ++k)
            toDisk(identity + keys[missing[k]], fresh[k]);
    return out;
}

QHash<QString, FeedPoint>& cache()
{
    static QHash<QString, FeedPoint> results;
    return results;
}

QHash<QString, PatternGrid>& patternCache()
{
    static QHash<QString, PatternGrid> results;
    return results;
}

} // namespace

std::vector<FeedPoint> feedImpedances(const Antenna& a, const std::vector<double>& freqsMHz,
    const EngineOptions& options, const std::atomic<bool>* cancel)
{
    std::vector<FeedPoint> points = cached(
        cache(), a, freqsMHz, options, cancel,
        [&](const std::vector<double>& f, GroundModel ground) {
            return impedanceDeck(a, f, options.segmentsPerWavelength, ground);
        },
        [](const QByteArray& text, size_t expected) {
            NecReport report = parseNecReport(text);
            if (report.points.size() != expected)
                unreadable(report.points.size(), expected, report.error);
            return report.points;
        });
    for (size_t i = 0; i < points.size(); ++i)
        points[i].freqMHz = freqsMHz[i]; // as asked, not as the report rounds it
    return points;
}

std::vector<std::complex<double>> possibleImpedances(const std::vector<FeedPoint>& points)
{
    std::vector<std::complex<double>> z;
    for (const FeedPoint& p : points) {
        if (!p.possible())
            throw QuorError(impossibleResultText(p.freqMHz, p.z.real()));
        z.push_back(p.z);
    }
    return z;
}

std::vector<PatternGrid> radiationPatterns(const Antenna& a, const std::vector<double>& freqsMHz, double stepDeg,
    const EngineOptions& options, const std::atomic<bool>* cancel)
{
    if (!(stepDeg >= 0.5 && stepDeg <= 30) || std::fmod(90.0, stepDeg) != 0)
        throw QuorError(Quor::tr("Le pas de la grille doit diviser 90° et être compris entre 0,5 et 30°."));
    const bool freeSpace = a.ground.kind == GroundKind::FreeSpace;
    checkAntenna(a);
    const bool fullCircle = !doubletShape(a).quarterSymmetric;
    std::vector<PatternGrid> grids = cached(
        patternCache(), a, freqsMHz, options, cancel,
        [&](const std::vector<double>& f, GroundModel ground) {
            return patternDeck(a, f, stepDeg, options.segmentsPerWavelength, ground);
        },
        [&](const QByteArray& text, size_t expected) {
            std::vector<PatternGrid> grids = parsePatterns(text, stepDeg, freeSpace, fullCircle);
            const NecReport report = parseNecReport(text);
            if (grids.size() != expected || report.points.size() != expected)
                unreadable(grids.size(), expected, report.error);
            for (size_t i = 0; i < expected; ++i) {
                grids[i].feedR = report.points[i].z.real();
                grids[i].feedX = report.points[i].z.imag();
                grids[i].budgetEfficiencyPct = report.points[i].efficiencyPct;
                if (!isPossible(report.points[i]))
                    grids[i].status = ResultStatus::Impossible;
            }
            return grids;
        });
    for (size_t i = 0; i < grids.size(); ++i)
        grids[i].freqMHz = freqsMHz[i];
    return grids;
}

void clearEngineMemoryCache()
{
    std::lock_guard lock(cacheMutex);
    cache().clear();
    patternCache().clear();
}

void clearEngineCache()
{
    std::lock_guard lock(cacheMutex);
    cache().clear();
    patternCache().clear();
    clearDiskCache();
}
