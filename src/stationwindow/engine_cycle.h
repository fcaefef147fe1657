// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// How a tool window has NEC-2 compute its view of the station: a run asked
// for is started once the text has stayed as it is (the debounce), off the
// event loop, one at a time, with its progress, "Annuler" and, after a
// time-out, "Relancer" on the window's status row; the key of what was last
// computed tells the window whether its results still stand. Every window
// that runs the engine for the station keeps one.

#include "nec/engine.h"
#include "toolkit/background_job.h"
#include "toolkit/guard.h"
#include "toolkit/language.h"
#include "toolkit/widgets.h"

#include <QTimer>
#include <functional>

template <class T> class EngineCycle {
public:
    using Work = std::function<T(const std::atomic<bool>* cancelled)>;

    // owner receives the answers; status is the window's row, filled in
    // later by addStatusRow; due starts the window's run when the debounce
    // has passed (the window builds its work from its model then).
    EngineCycle(
        QObject* owner, const StatusRow& status, MessageBoxes& boxes, std::function<void()> due, int delayMs = 250)
        : job(owner)
        , status(status)
        , boxes(boxes)
    {
        debounce.setSingleShot(true);
        debounce.setInterval(delayMs);
        QObject::connect(
            &debounce, &QTimer::timeout, owner, [this, due = std::move(due)] { runGuarded(this->boxes, due); });
    }
    EngineCycle(const EngineCycle&) = delete;
    EngineCycle& operator=(const EngineCycle&) = delete;

    // Whether the last run computed key.
    bool holds(const QString& key) const { return !key.isEmpty() && key == computed; }
    const QString& key() const { return computed; }
    // Nothing shown comes from a run any more (interpolated results).
    void forget() { computed.clear(); }

    // Asks for a run of key over count frequencies once the debounce has
    // passed; busyText, when given, says what runs instead of the usual words.
    void ask(const QString& key, qsizetype count, const QString& busyText = QString())
    {
        pending = key;
        said = busyText.isEmpty() ? Quor::tr("Calcul NEC-2 en cours (%1 fréquences)…").arg(count) : busyText;
        debounce.start();
        status.showBusy(said);
    }

    // Runs work for the key asked last; done gets the engine's answer, failed
    // the text of what went wrong (the engine missing, a time-out, a bad
    // result), after which nothing computed stands.
    void run(Work work, std::function<void(const T&)> done, std::function<void(const QString&)> failed)
    {
        if (!engineAvailable()) {
            computed.clear();
            failed(engineMissingMessage());
            return;
        }
        const QString key = pending;
        status.showBusy(said);
        job.start([work = std::move(work)](
                      const std::atomic<bool>* cancelled) { return runEngine<T>([&] { return work(cancelled); }); },
            [this, key, done = std::move(done), failed = std::move(failed)](const EngineRun<T>& r) {
                status.setBusy(false);
                if (r.cancelled)
                    return;
                if (!r.error.isEmpty()) {
                    computed.clear();
                    failed(r.error);
                    if (r.timedOut)
                        status.offerRetry();
                    return;
                }
                computed = key;
                runGuarded(boxes, [&] { done(r.value); });
            });
    }

    // Whether a run is asked for or going on.
    bool busy() const { return job.running() || debounce.isActive(); }
    bool running() const { return job.running(); }
    // Drops the run asked for and the one going on; the status row stops.
    void cancel()
    {
        job.cancel();
        debounce.stop();
        status.setBusy(false);
    }

private:
    BackgroundJob<EngineRun<T>> job;
    const StatusRow& status;
    MessageBoxes& boxes;
    QTimer debounce;
    QString computed, pending, said;
};
