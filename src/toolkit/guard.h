// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The default error report: a handler runs inside the guard, and any error it
// raises is shown in an error box; control then returns to the event loop.
// No exception ever crosses Qt's event loop.

#include <functional>

class MessageBoxes;

void runGuarded(MessageBoxes& boxes, const std::function<void()>& handler);
