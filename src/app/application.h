// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "toolkit/language.h"

class QApplication;

// Application-wide set-up shared by the program and the window tests: title,
// style, and the language of every text, Qt's own included.
void setUpApplication(QApplication& app, Language lang);
