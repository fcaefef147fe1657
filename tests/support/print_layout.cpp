// SPDX-License-Identifier: GPL-3.0-or-later
// Prints where each named control of the main window lies: its name and the
// centre of its rectangle in the window's own pixels (menu bar included), one
// control a line. The screenshot script clicks at these places.

#include "app/application.h"
#include "app/tform1.h"
#include "toolkit/message_boxes.h"

#include <QApplication>
#include <QTextStream>
#include <QWidget>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    setUpApplication(app, Language::French);
    QtMessageBoxes boxes;
    TForm1 form(boxes);
    form.show(); // lays out the menu bar above the controls
    QTextStream out(stdout);
    for (const QWidget* w : form.findChildren<QWidget*>()) {
        if (w->objectName().isEmpty() || w->objectName().startsWith(QLatin1String("qt_")))
            continue;
        const QPoint centre = w->mapTo(&form, w->rect().center());
        out << w->objectName() << ' ' << centre.x() << ' ' << centre.y() << '\n';
    }
    return 0;
}
