// SPDX-License-Identifier: GPL-3.0-or-later
// Opens the main window in a temporary folder holding the delivered band file,
// runs the default plot, opens the impedance window, waits for NEC-2, and
// saves a picture of that window: window_shots OUTPUT.png

#include "app/application.h"
#include "app/tform1.h"
#include "bands/delivered_bands.h"
#include "impedance/impedance_window.h"
#include "toolkit/message_boxes.h"

#include <QApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QPushButton>
#include <QTemporaryDir>
#include <QThread>
#include <cstdio>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    setUpApplication(app);
    if (argc < 2) {
        std::fprintf(stderr, "usage: window_shots OUTPUT.png\n");
        return 2;
    }
    const QString output = QFileInfo(QString::fromLocal8Bit(argv[1])).absoluteFilePath();
    QTemporaryDir dir;
    QDir::setCurrent(dir.path());
    QFile bands(QStringLiteral("Quor.ini"));
    bands.open(QIODevice::WriteOnly);
    bands.write(deliveredBandFile());
    bands.close();

    QtMessageBoxes boxes;
    TForm1 form(boxes);
    form.show();
    auto settle = [](int ms) {
        const QDeadlineTimer t(ms);
        while (!t.hasExpired()) {
            QCoreApplication::processEvents();
            QThread::msleep(10);
        }
    };
    settle(300);
    form.B_Lancer->click();
    form.impedancesAction->trigger();
    ImpedanceWindow* w = form.impedanceWindow;
    const QDeadlineTimer deadline(30000);
    settle(400);
    while (w->busy() && !deadline.hasExpired())
        settle(50);
    settle(300);
    return w->grab().save(output) ? 0 : 1;
}
