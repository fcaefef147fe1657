// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What the keyboard does in a window besides typing: F1 and the help button,
// Alt + a letter, Tab out of a table.

#include <functional>

class QString;
class QWidget;

// F1 anywhere in the window, and its "helpButton" if it has one, call open.
void offerHelp(QWidget* window, const std::function<void()>& open);

// Gives the window's buttons, check and radio boxes, then its labels with a
// buddy, a mnemonic (Alt + letter) each, letters apart within the window, as
// long as letters are left; a caption that has one already keeps it. Run once
// the window is built.
void giveMnemonics(QWidget* window);

// The caption with a mnemonic on the first letter not in used (word starts
// first), which it adds to used; unchanged when it has one or no letter is free.
QString withMnemonic(const QString& caption, QString& used);

// Tab and Shift+Tab move on from the window's tables instead of from cell to
// cell; the arrows still move inside.
void leaveTablesByTab(QWidget* window);
