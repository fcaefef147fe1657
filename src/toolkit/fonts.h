// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Fonts of the windows. The layouts give font heights as cell heights in pixels
// for a classic sans-serif UI face; Liberation Sans and Liberation Mono have the
// metrics of the common desktop faces and are installed with the program, so
// every caption fits the control the layout gives it.

#include <QFont>

QFont uiFont(int cellHeightPx, bool bold = false);
QFont monoFont(int cellHeightPx);
