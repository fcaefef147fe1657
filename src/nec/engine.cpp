// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine.h"
#include "toolkit/language.h"

#include "nec/deck.h"
#include "nec/disk_cache.h"
#include "nec/engine_process.h"
#include "nec/nec_report.h"
#include "nec/patterns.h"
#include "nec/result_checks.h"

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

using enginedetail::feedOf;
using enginedetail::groundsDisagree;
using enginedetail::isPossible;
using enginedetail::programPath;
using enginedetail::runDecks;

namespace {

// Answers impedance and pattern requests from a hash in memory, then from the disk cache, and runs
// the engine only for frequencies found in neither. Both kinds of request go through cached(),
// which receives a deck builder and a report parser and calls computed() to spread the decks over
// processes. cacheMutex guards the two hashes. It is not held while entries are read from disk or
// the engine runs, so two threads asking for the same missing frequency may both compute it, the
// later insert replacing the earlier.
std::mutex cacheMutex;

// Raised whenever the checks of a result change.
constexpr int ResultChecks = 2;

[[noreturn]] void fail(EngineError::Kind kind, const QString& message) { throw EngineError(kind, message); }

} // namespace

QString engineMissingMessage()
{
    return Quor::tr("Le moteur NEC-2 (nec2c) est introuvable. Installez-le avec « sudo apt-get install nec2c », "
                    "puis recommencez ; le reste du programme fonctionne sans lui.");
}

bool engineAvailable(const EngineOptions& options) { return !programPath(options).isEmpty(); }

namespace {

// The report's own error is put in last, so that a %1 inside it cannot be taken for the place of a
// count.
[[noreturn]] void unreadable(size_t found, size_t expected, const QString& error)
{
    fail(EngineError::Kind::Failed,
        Quor::tr("Le rapport de NEC-2 est illisible : %1 résultats trouvés sur %2 attendus%3")
            .arg(found)
            .arg(expected)
            .arg(error.isEmpty() ? QString() : QStringLiteral(" (%1)").arg(error)));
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
    // No more processes than frequencies, so that no share, and so no deck, is empty.
    const size_t count = std::min(size_t(wanted), which.size());
    std::vector<std::vector<size_t>> shares(count);
    // The shares hold positions in which, not indices into freqsMHz: five frequencies over two
    // processes give {0, 2, 4} and {1, 3}.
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
    // The reports come back in the order of the decks, so report j answers share j. parse must
    // return one result per frequency of the share or throw, since results[n] is read unchecked.
    for (size_t j = 0; j < count; ++j) {
        std::vector<Result> results = parse(reports[j], shares[j].size());
        for (size_t n = 0; n < shares[j].size(); ++n)
            out[shares[j][n]] = std::move(results[n]);
    }
    return out;
}

// The last argument is never read: its type alone chooses the overload, as a return type cannot,
// which lets cached() be written once for both results.
std::optional<FeedPoint> fromDisk(const QString& key, double f, const FeedPoint*) { return cachedFeed(key, f); }
std::optional<PatternGrid> fromDisk(const QString& key, double f, const PatternGrid*) { return cachedPattern(key, f); }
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
    // Written as !(f > 0) so that NaN is refused too. One bad frequency refuses the whole request
    // before any engine starts.
    for (double f : freqsMHz)
        if (!(f > 0) || !std::isfinite(f))
            throw QuorError(Quor::tr("Fréquence invalide : %1 MHz.").arg(f));
    std::vector<QString> keys(freqsMHz.size());
    std::vector<size_t> missing;
    {
        std::lock_guard lock(cacheMutex);
        for (size_t i = 0; i < freqsMHz.size(); ++i) {
            // The key is the exact-ground deck even when the result kept under it comes from the
            // approximate ground; the status in the result tells which. A frequency listed twice
            // and not yet kept goes into missing twice.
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
    // The engine and how its results are checked: results kept under other
    // checks are not found.
    const QString identity
        = program.isEmpty() ? QString() : engineIdentity(program) + QStringLiteral("\nchecks %1\n").arg(ResultChecks);
    // Without an engine the disk is left alone, and the run below throws the missing-engine error.
    // Results already in memory have been returned before this point.
    if (!identity.isEmpty()) {
        std::vector<size_t> stillMissing;
        for (size_t i : missing) {
            std::optional<Result> kept = fromDisk(identity + keys[i], freqsMHz[i], static_cast<const Result*>(nullptr));
            // What was read is checked as what the engine gives: only a result
            // kept as impossible may fail the checks.
            if (kept && kept->status != ResultStatus::Impossible && !isPossible(*kept)) {
                dropCachedEntry(identity + keys[i]);
                kept.reset();
            }
            if (kept) {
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

    // If this run throws, none of its results are kept, but those just read from disk stay in
    // memory.
    std::vector<Result> fresh
        = computed<Result>(freqsMHz, missing, GroundModel::Sommerfeld, options, cancel, deckOf, parse);
    // The frequency as asked, not as the report rounds it (14.00546875 MHz
    // prints as 14.005): what is kept on disk is found again by it.
    auto asAsked = [&](std::vector<Result>& results, const std::vector<size_t>& which) {
        for (size_t k = 0; k < which.size(); ++k)
            results[k].freqMHz = freqsMHz[which[k]];
    };
    asAsked(fresh, missing);
    // Computed again over the approximate ground: the impossible ones, and
    // those the exact ground computes with Norton's formulas near the surface.
    std::vector<size_t> again, where;
    // Remembers which frequencies need both grounds whatever the exact one gave, because the
    // choice below treats them differently from plain failures.
    std::vector<bool> checked(missing.size(), false);
    for (size_t k = 0; k < missing.size(); ++k) {
        checked[k] = groundWaveNearSurface(a, freqsMHz[missing[k]]);
        if (isPossible(fresh[k]) && !checked[k])
            continue;
        if (a.ground.kind == GroundKind::Real) {
            // again holds indices into freqsMHz, where the matching positions in missing and
            // fresh: with missing {2, 5, 7} and only 5 to redo, again is {5} and where is {1}, so
            // retried[0] is weighed against fresh[1].
            again.push_back(missing[k]);
            where.push_back(k);
        } else {
            // No second ground model is tried here, so the failed result is final.
            fresh[k].status = ResultStatus::Impossible;
        }
    }
    if (!again.empty()) {
        std::vector<Result> retried
            = computed<Result>(freqsMHz, again, GroundModel::ReflectionCoefficient, options, cancel, deckOf, parse);
        asAsked(retried, again);
        for (size_t n = 0; n < again.size(); ++n) {
            Result& r = fresh[where[n]];
            const bool exact = isPossible(r), approximate = isPossible(retried[n]);
            const bool both = checked[where[n]];
            // The exact result stands only if both are possible and agree. Otherwise a possible
            // approximate one replaces it: at any height when the exact one merely failed its
            // checks, but only with the wire high enough when the frequency was one to compute
            // over both grounds.
            if (both && exact && approximate && !groundsDisagree(feedOf(r), feedOf(retried[n]))) {
                r.status = ResultStatus::Exact;
            } else if (approximate && (!both || approximateGroundHolds(a, freqsMHz[again[n]]))) {
                r = std::move(retried[n]);
                // Set after the move, which replaces the whole result, status included.
                r.status = ResultStatus::ApproximateGround;
            } else if (exact || approximate) {
                // Neither ground can be relied on, but a possible figure is kept, the exact one
                // first.
                if (!exact)
                    r = std::move(retried[n]);
                r.status = ResultStatus::Unreliable;
            } else {
                // What the last ground tried gave, for the reason shown.
                r = std::move(retried[n]);
                r.status = ResultStatus::Impossible;
            }
        }
    }
    {
        // Refused results are stored like the others, so that asking again does not run the engine
        // again for the same answer.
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
    // Built at the first call, which C++ makes safe between threads; reading or changing its
    // contents still needs cacheMutex.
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
            // Results are matched to frequencies by position alone, so one missing point would
            // shift those after it: any other count is refused.
            if (report.points.size() != expected)
                unreadable(report.points.size(), expected, report.error);
            return report.points;
        });
    // Needed after cached() as well: frequencies that give the same deck text share one entry,
    // which bears the frequency it was stored with.
    for (size_t i = 0; i < points.size(); ++i)
        points[i].freqMHz = freqsMHz[i]; // as asked, not as the report rounds it
    return points;
}

std::vector<std::complex<double>> possibleImpedances(const std::vector<FeedPoint>& points)
{
    std::vector<std::complex<double>> z;
    for (const FeedPoint& p : points) {
        // One refused point gives up the whole list, so a returned list always matches points
        // index for index.
        if (!p.possible())
            throw QuorError(impossibleResultText(p.freqMHz, p.z.real()));
        z.push_back(p.z);
    }
    return z;
}

std::vector<PatternGrid> radiationPatterns(const Antenna& a, const std::vector<double>& freqsMHz, double stepDeg,
    const EngineOptions& options, const std::atomic<bool>* cancel)
{
    // The negated range refuses NaN as well. fmod is exact: 7.5 leaves 0 and passes, 7 leaves 6
    // (90 = 12 x 7 + 6) and is refused.
    if (!(stepDeg >= 0.5 && stepDeg <= 30) || std::fmod(90.0, stepDeg) != 0)
        throw QuorError(Quor::tr("Le pas de la grille doit diviser 90° et être compris entre 0,5 et 30°."));
    const bool freeSpace = a.ground.kind == GroundKind::FreeSpace;
    // Called here although cached() calls it again, because doubletShape() reads the antenna
    // before that.
    checkAntenna(a);
    const bool fullCircle = !doubletShape(a).quarterSymmetric;
    std::vector<PatternGrid> grids = cached(
        patternCache(), a, freqsMHz, options, cancel,
        [&](const std::vector<double>& f, GroundModel ground) {
            return patternDeck(a, f, stepDeg, options.segmentsPerWavelength, ground);
        },
        [&](const QByteArray& text, size_t expected) {
            // The same report is read twice: once for the gains, once for the impedance and
            // efficiency, which are then joined by position.
            std::vector<PatternGrid> grids = parsePatterns(text, stepDeg, freeSpace, fullCircle);
            const NecReport report = parseNecReport(text);
            if (grids.size() != expected || report.points.size() != expected)
                unreadable(grids.size(), expected, report.error);
            for (size_t i = 0; i < expected; ++i) {
                grids[i].feedR = report.points[i].z.real();
                grids[i].feedX = report.points[i].z.imag();
                grids[i].budgetEfficiencyPct = report.points[i].efficiencyPct;
                // A feed point that fails its checks condemns its pattern too, whatever the gains
                // look like.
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
    // The disk entries stay, so the next request can find them there. A computation still under
    // way adds its results afterwards.
    std::lock_guard lock(cacheMutex);
    cache().clear();
    patternCache().clear();
}

void clearEngineCache()
{
    std::lock_guard lock(cacheMutex);
    // The hashes are cleared here rather than through clearEngineMemoryCache(), which would lock
    // cacheMutex a second time and, as it is not recursive, deadlock.
    cache().clear();
    patternCache().clear();
    clearDiskCache();
}
