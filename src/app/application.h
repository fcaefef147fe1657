// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
class QApplication;

// Application-wide set-up shared by the program and the window tests: title,
// style, French translations of Qt's own texts.
void setUpApplication(QApplication& app);
