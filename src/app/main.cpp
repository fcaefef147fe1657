// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/application.h"
#include "app/command_line.h"
#include "app/tform1.h"
#include "app/trace_command.h"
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
    if (args.value(0) == QLatin1String("trace")) {
        // Drawn without a display, as the window draws it.
        if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
            qputenv("QT_QPA_PLATFORM", "offscreen");
        QApplication app(argc, argv);
        setUpApplication(app);
        QTextStream out(stdout), err(stderr);
        return runTrace(args.mid(1), out, err);
    }
    if (isCommandLine(args)) {
        // No window, no display needed.
        QCoreApplication app(argc, argv);
        QTextStream out(stdout), err(stderr);
        return runCommandLine(args, out, err);
    }

    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM") && qEnvironmentVariableIsEmpty("DISPLAY")
        && qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY")) {
        // Qt would say it in many lines about platform plugins.
        std::fputs("quor : aucun écran graphique ici (ni DISPLAY ni WAYLAND_DISPLAY), la fenêtre ne peut pas "
                   "s'ouvrir ; sans fenêtre : quor impedances, quor lignes, quor diagrammes ou quor trace "
                   "(quor --help).\n",
                   stderr);
        return 1;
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
