// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/application.h"
#include "app/tform1.h"
#include "toolkit/message_boxes.h"

#include <QApplication>
#include <QScreen>

int main(int argc, char* argv[])
{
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
