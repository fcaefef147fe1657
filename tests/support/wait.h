// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Waiting for a state in a GoogleTest test: QTRY_VERIFY_WITH_TIMEOUT's own
// failure only returns from the function it is written in, which GoogleTest
// does not count as a failure; this says whether the state came, to check.

#include <QTest>

template <class Condition> bool cameWithin(int ms, Condition condition)
{
    [&] { QTRY_VERIFY_WITH_TIMEOUT(condition(), ms); }();
    return condition();
}
