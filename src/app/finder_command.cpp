// SPDX-License-Identifier: GPL-3.0-or-later
// The menu command of the line-length finder.

#include "app/tform1.h"
#include "finder/finder_window.h"
#include "toolkit/checked.h"
#include "toolkit/guard.h"

#include <QLineEdit>

void TForm1::LongueursLigneClick(QObject*)
{
    if (!finderWindow) {
        finderWindow = new FinderWindow(
            this, boxes, [this] { return impedanceSetup(); },
            [this](qint32 length) { LongEch->setText(IntToStr(length)); });
        prepareWindow(finderWindow, guide::Finder, false);
        // Not at every step of a drag: the lengths dropped are the ones to follow.
        connect(this, &TForm1::inputsChanged, finderWindow, [this] {
            if (finderWindow->isVisible() && !state.Move)
                runGuarded(boxes, [this] { finderWindow->inputsChanged(); });
        });
    } else {
        finderWindow->inputsChanged();
    }
    // Brought back from the task bar too.
    finderWindow->setWindowState(finderWindow->windowState() & ~Qt::WindowMinimized);
    finderWindow->show();
    finderWindow->raise();
    finderWindow->activateWindow();
}
