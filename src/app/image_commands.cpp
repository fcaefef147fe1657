// SPDX-License-Identifier: GPL-3.0-or-later
// Keeping and sharing what the plot's place shows: save as PNG, copy, print.

#include "app/tform1.h"
#include "plot/plot_image.h"
#include "toolkit/image_file.h"
#include "toolkit/language.h"
#include "toolkit/widgets.h"

#include <QClipboard>
#include <QFileDialog>
#include <QGuiApplication>
#include <QPainter>

QImage TForm1::shownImage()
{
    if (Image1->isVisible())
        return Image1->image(); // the plot's own pixels
    // The radiation view or the sketch, as they are on screen over the plot's place.
    return centralWidget()->grab(Image1->geometry()).toImage().convertToFormat(QImage::Format_RGB32);
}

void TForm1::saveImageClick(QObject*)
{
    const QString path = QFileDialog::getSaveFileName(
        this, Quor::tr("Enregistrer l'image"), QStringLiteral("quor.png"), QStringLiteral("PNG (*.png)"));
    if (!path.isEmpty())
        saveImageTo(path);
}

void TForm1::saveImageTo(const QString& path) { saveImageFile(shownImage(), path); }

void TForm1::copyImageClick(QObject*) { QGuiApplication::clipboard()->setImage(shownImage()); }

void TForm1::printImageClick(QObject*)
{
    const QImage image = shownImage();
    printChart(
        this, [&image](QPainter& p, const QRectF&) { p.drawImage(0, 0, image); }, image.size());
}
