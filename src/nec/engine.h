// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The NEC-2 engine (nec2c) run as separate processes on the decks Quor
// writes. The frequencies are split over as many processes as the machine has
// cores (two at most), and each frequency's result is kept, keyed by the text
// of its own one-frequency deck, for the rest of the program's life.

#include "nec/antenna.h"
#include "nec/patterns.h"
#include "toolkit/errors.h"

#include <QString>
#include <atomic>
#include <complex>
#include <exception>
#include <vector>

class EngineError : public QuorError {
public:
    enum class Kind { Missing, Failed, Timeout, Cancelled };
    EngineError(Kind k, const QString& message)
        : QuorError(message)
        , kind(k)
    {
    }
    Kind kind;
};

struct EngineOptions {
    // The time-out of the windows' runs, which take the options as they come.
    static inline std::atomic<int> standardTimeoutMs = 20000;

    QString program = QStringLiteral("nec2c"); // a name looked up in PATH, or a path
    int timeoutMs = standardTimeoutMs.load(); // per process, counted from its last progress
    int processes = 0; // 0: one per core, two at most
    int segmentsPerWavelength = 75; // see DefaultSegmentsPerWavelength
};

// The message for a missing engine, with how to install it.
QString engineMissingMessage();
// Whether the engine can be found.
bool engineAvailable(const EngineOptions& options = {});

// No doublet fed at its centre shows a megohm: such a figure is the engine
// dividing by next to nothing, not an antenna.
constexpr double MaxFeedOhms = 1e6;

// Every result is checked: a feed resistance of 0 or less, an impedance of a
// megohm or more, an efficiency below 0 or above 100 % or a pattern without
// a finite gain cannot be. Over a real
// ground such results come from the Sommerfeld ground near the wire (seen on
// low wires over good ground: R = -218 ohms on 20 m at 5.4 m, where finer or
// coarser segments give the same); the frequency is then computed again with
// the reflection-coefficient ground, which gives a possible result in every
// case seen, marked ResultStatus::ApproximateGround. A result still
// impossible is marked ResultStatus::Impossible and must never be shown as a
// result or judged.

// The input impedance at the centre of the antenna for each frequency, in
// order. Throws a QuorError on bad input and an EngineError when the engine
// is missing, fails, says it failed, gives a report without every impedance,
// does not answer within the timeout, or when *cancel becomes true.
std::vector<FeedPoint> feedImpedances(const Antenna& a, const std::vector<double>& freqsMHz,
    const EngineOptions& options = {}, const std::atomic<bool>* cancel = nullptr);

// The radiation pattern of each frequency: total power gain in dBi on a grid
// of stepDeg (which must divide 90), over one quadrant of azimuth (the
// pattern of a centre-fed straight wire is symmetric about both axes).
// Errors as feedImpedances().
std::vector<PatternGrid> radiationPatterns(const Antenna& a, const std::vector<double>& freqsMHz, double stepDeg,
    const EngineOptions& options = {}, const std::atomic<bool>* cancel = nullptr);

// The impedances alone; throws a QuorError with impossibleResultText() for the
// first impossible one (for code that has no way to show a frequency apart).
std::vector<std::complex<double>> possibleImpedances(const std::vector<FeedPoint>& points);

// "NEC-2 donne un résultat impossible à 14,150 MHz (R = −218 Ω) : fil trop près du sol ?"
QString impossibleResultText(double freqMHz, double feedR);
// The same for a result, with its efficiency when that is what cannot be.
QString impossibleResultText(const FeedPoint& p);
// The note of a result computed over the approximate ground, and the same
// said of count frequencies.
QString approximateGroundText();
QString approximateGroundCount(int count);

// What a run in the background hands back to its window: the engine's
// answer, or the text of what went wrong and whether it was a cancel.
template <class T> struct EngineRun {
    T value {};
    QString error;
    bool cancelled = false;
    bool timedOut = false; // worth running again
};

// Calls work (which runs the engine) and catches whatever it throws into an
// EngineRun, so that nothing escapes a worker thread.
template <class T, class Work> EngineRun<T> runEngine(Work&& work)
{
    EngineRun<T> r;
    try {
        r.value = work();
    } catch (const EngineError& e) {
        r.cancelled = e.kind == EngineError::Kind::Cancelled;
        r.timedOut = e.kind == EngineError::Kind::Timeout;
        r.error = e.text;
    } catch (const QuorError& e) {
        r.error = e.text;
    } catch (const std::exception& e) {
        r.error = QString::fromLocal8Bit(e.what());
    }
    return r;
}

// Forgets every cached result, in memory and on disk (for tests and benchmarks).
void clearEngineCache();
// Forgets those in memory alone, as a new process would start (the same).
void clearEngineMemoryCache();
