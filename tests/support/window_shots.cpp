// SPDX-License-Identifier: GPL-3.0-or-later
// Opens the main window in a temporary folder holding the delivered band file,
// runs the default plot, opens a window, waits for NEC-2, and saves a picture
// of it: window_shots impedances|finder|radiation OUTPUT.png

#include "app/application.h"
#include "app/tform1.h"
#include "bands/delivered_bands.h"
#include "finder/finder_window.h"
#include "impedance/impedance_window.h"
#include "radiation/radiation_window.h"

#include <QTableWidget>
#include "toolkit/message_boxes.h"

#include <QApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QPushButton>
#include <QTemporaryDir>
#include <QThread>
#include <QTimer>
#include <QCheckBox>
#include <QComboBox>
#include <cstdio>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    setUpApplication(app);
    const QString which = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QString();
    if (argc < 3 || (which != QLatin1String("impedances") && which != QLatin1String("finder")
                     && which != QLatin1String("radiation"))) {
        std::fprintf(stderr, "usage: window_shots impedances|finder|radiation OUTPUT.png\n");
        return 2;
    }
    const QString output = QFileInfo(QString::fromLocal8Bit(argv[2])).absoluteFilePath();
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
    if (which == QLatin1String("finder")) {
        // Four bands over whole bands with the real antenna: a compromise.
        for (int k : {1, 3, 5, 7})
            form.bandBoxes[k]->click();
        bool saved = false;
        QTimer::singleShot(0, [&] {
            FinderWindow* f = form.finderWindow;
            f->wholeBandBox->setChecked(true);
            f->modelBox->setCurrentIndex(1);
            const QDeadlineTimer deadline(30000);
            while (f->busy() && !deadline.hasExpired())
                settle(50);
            settle(300);
            saved = f->grab().save(output);
            f->reject();
        });
        form.LongueursLigne->trigger();
        return saved ? 0 : 1;
    }
    if (which == QLatin1String("radiation")) {
        form.radiationAction->trigger();
        RadiationWindow* r = form.radiationWindow;
        const QDeadlineTimer deadline(30000);
        settle(400);
        while (r->busy() && !deadline.hasExpired())
            settle(50);
        r->table->setCurrentCell(3, 0); // 20 m
        settle(300);
        return r->grab().save(output) ? 0 : 1;
    }
    form.impedancesAction->trigger();
    ImpedanceWindow* w = form.impedanceWindow;
    const QDeadlineTimer deadline(30000);
    settle(400);
    while (w->busy() && !deadline.hasExpired())
        settle(50);
    settle(300);
    return w->grab().save(output) ? 0 : 1;
}
