// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/application.h"
#include "app/command_line.h"
#include "app/tform1.h"
#include "toolkit/message_boxes.h"

#include <QApplication>
#include <QCoreApplication>
#include <QScreen>
#include <QTextStream>
#include <cstdio>

int main(int argc, char* argv[])
{
    QStringList args;
    for (int i = 1; i < argc; ++i)
        args << QString::fromLocal8Bit(argv[i]);
    if (isCommandLine(args)) {
        // No window, no display needed.
        QCoreApplication app(argc, argv);
        QTextStream out(stdout), err(stderr);
        return runCommandLine(args, out, err);
    }

    QApplication app(argc, argv);
    setUpApplication(app);
    QtMessageBoxes boxes;
    TForm1 form(boxes);
    if (const QScreen* screen = QApplication::primaryScreen()) {
        const QRect area = screen->availableGeometry();
        form.move(area.center() - QPoint(form.width() / 2, form.height() / 2));
    }
    form.show();
    return app.exec();
}
