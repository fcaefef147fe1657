// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// One computation a window runs off the event loop: starting a new one
// cancels the one before, whose answer is then dropped; cancel() drops the
// current one. The work gets a flag it reads to stop early.

#include <QFutureWatcher>
#include <QObject>
#include <QtConcurrent/QtConcurrentRun>
#include <atomic>
#include <functional>
#include <memory>

template <class T> class BackgroundJob {
public:
    using Work = std::function<T(const std::atomic<bool>* cancelled)>;
    using Done = std::function<void(const T&)>;

    // Answers are delivered in owner's thread while owner lives.
    explicit BackgroundJob(QObject* owner)
        : owner(owner)
    {
    }
    ~BackgroundJob() { cancel(); }
    BackgroundJob(const BackgroundJob&) = delete;
    BackgroundJob& operator=(const BackgroundJob&) = delete;

    void start(Work work, Done done)
    {
        cancel();
        flag = std::make_shared<std::atomic<bool>>(false);
        const int run = generation;
        auto* w = new QFutureWatcher<T>(owner);
        watcher = w;
        QObject::connect(w, &QFutureWatcherBase::finished, owner, [this, run, w, done] {
            w->deleteLater();
            if (run != generation)
                return; // cancelled, or a newer run took over
            watcher = nullptr;
            done(w->result());
        });
        auto f = flag;
        w->setFuture(QtConcurrent::run([work = std::move(work), f] { return work(f.get()); }));
    }

    void cancel()
    {
        if (flag)
            flag->store(true);
        ++generation;
        watcher = nullptr;
    }

    bool running() const { return watcher != nullptr; }

private:
    QObject* owner;
    std::shared_ptr<std::atomic<bool>> flag;
    int generation = 0;
    QFutureWatcherBase* watcher = nullptr;
};
