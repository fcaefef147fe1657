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
// megohm or more, an efficiency below 0 or above 100 %, a pattern without
// a finite gain or one whose average gain radiates more than the power
// budget leaves cannot be. Over a real ground such results come from the
// Sommerfeld ground near the wire (seen on low wires over good ground: R =
// -218 ohms on 20 m at 5.4 m, where finer or coarser segments give the
// same); the frequency is then computed again with the reflection-coefficient
// ground, which gives a possible result in most cases, marked
// ResultStatus::ApproximateGround. A result still impossible is marked
// ResultStatus::Impossible and must never be shown as a result or judged.
//
// Between points farther apart than NortonWavelengths (one to the image of
// the other), the engine's exact ground is no longer its Sommerfeld integrals
// but Norton's ground-wave formulas with each segment's current lumped at its
// centre; low under such a span, they make the exact ground's results jump
// from one height to the next (2 x 9.30 m of 1.3 mm over good ground at
// 24.9 MHz: 44 + j167 ohms at 0.9 m, 1167 + j813 at 1.5 m, -139 + j666 at
// 1.9 m, 120 + j265 at 2.5 m, against the approximate ground's smooth 35 to
// 135 ohms; below 2 x 5 m the two agree within 4 %; 2 x 37 m on 14 MHz: R <
// 0 up to 6 m, 108 % radiated at 7 m, agreement from 10 m). Where the lowest
// point is below NortonLowShare of that span, the frequency is computed with
// both grounds: the exact one stands when their impedances agree within
// GroundAgreement; else the approximate one, marked, when the wire is at
// least ApproximateGroundWavelengths up; else the result is marked
// ResultStatus::Unreliable and not shown, like an impossible one.
constexpr double NortonWavelengths = 0.975; // 0.95 square wavelengths, as NEC-2 tests it
constexpr double NortonLowShare = 0.2;
constexpr double GroundAgreement = 0.05;
constexpr double ApproximateGroundWavelengths = 0.1;

// The share NEC-2's average gain may radiate beyond its own power budget,
// percentage points. The 3-degree grid's own error is 0.02 point at most
// (against 1 and 0.5 degrees: 2 x 9.3 m 0.06 wavelength over good ground,
// 2 x 22 m over average ground, 2 x 20.6 and 2 x 9.3 m in free space, 3.6 to
// 28.5 MHz); in free space and over a perfect ground, where both must be
// equal, the average and the budget differ by 0.13 point at most for a
// straight wire and 0.1 for a bent one (see ApexSegments). Past the sum,
// with margin, the result is impossible.
constexpr double AverageGainTolerancePct = 0.5;

// Whether the pattern's average gain radiates more than its power budget
// leaves (beyond AverageGainTolerancePct).
bool radiatesMoreThanFed(const PatternGrid& g);
// Whether the antenna at freqMHz has points farther apart than
// NortonWavelengths over a real ground with its lowest point below
// NortonLowShare of that span: where both grounds are computed.
bool groundWaveNearSurface(const Antenna& a, double freqMHz);
// Whether its lowest point is ApproximateGroundWavelengths up or more.
bool approximateGroundHolds(const Antenna& a, double freqMHz);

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
// The same for a result, with its efficiency when that is what cannot be,
// or why it is not reliable.
QString impossibleResultText(const FeedPoint& p);
// The same for a pattern, with what it radiates when that is what cannot be.
QString impossibleResultText(const PatternGrid& g);
// The text of a refused result of this status.
QString impossibleResultText(double freqMHz, double feedR, ResultStatus status);
// "NEC-2 ne donne pas de résultat fiable à 24,900 MHz : …"
QString unreliableResultText(double freqMHz);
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
