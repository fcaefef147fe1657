// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A key typed in a window's field and everything it starts, until the window
// is idle again: the longest time the event loop was held meanwhile is what a
// user typing the next key waits for.

#include <QCoreApplication>
#include <benchmark/benchmark.h>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QTest>
#include <algorithm>
#include <functional>

// Waits, up to a minute, until busy() is false.
inline void settleWindow(const std::function<bool()>& busy)
{
    QElapsedTimer t;
    t.start();
    while (busy() && t.elapsed() < 60000)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
}

// Types a digit at the end of the field then removes it; returns the
// longest freeze in milliseconds.
inline double keyFreezeMs(QLineEdit* field, const std::function<bool()>& busy, Qt::Key digit = Qt::Key_0)
{
    double longest = 0;
    for (const Qt::Key key : { digit, Qt::Key_Backspace }) {
        QElapsedTimer held;
        held.start();
        QTest::keyClick(field, key);
        longest = std::max(longest, held.nsecsElapsed() / 1e6);
        QElapsedTimer t;
        t.start();
        do {
            held.restart();
            QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
            longest = std::max(longest, held.nsecsElapsed() / 1e6);
        } while (busy() && t.elapsed() < 60000);
    }
    return longest;
}

// The benchmark's loop: field set to start (when given) and focused at its
// end, then a digit typed and removed per iteration, the longest freeze
// kept as longest_freeze_ms.
inline void typeInField(benchmark::State& st, QLineEdit* field, const std::function<bool()>& busy,
    const QString& start = QString(), Qt::Key digit = Qt::Key_0)
{
    if (!start.isNull())
        field->setText(start);
    settleWindow(busy);
    field->setFocus();
    field->end(false);
    double longest = 0;
    for (auto _ : st)
        longest = std::max(longest, keyFreezeMs(field, busy, digit));
    st.counters["longest_freeze_ms"] = longest;
    settleWindow(busy);
}
