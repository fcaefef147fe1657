// SPDX-License-Identifier: GPL-3.0-or-later
// A drawing saved as PNG or SVG, copied, printed, and the context menu that offers it.
#include "widgets.h"
#include "toolkit/language.h"
#include "toolkit/errors.h"
#include "toolkit/guard.h"
#include <QAction>
#include <QClipboard>
#include <QFileDialog>
#include <QFileInfo>
#include <QFocusEvent>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QMouseEvent>
#include <QPainter>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QProgressBar>
#include <QPushButton>
#include <QRegularExpression>
#include <QSaveFile>
#include <QScrollArea>
#include <QSvgGenerator>
#include <QVBoxLayout>
#include <QTableWidgetItem>
#include <cmath>

// Renders a chart, given as a painting callback and a size, to a file, a print device or the
// clipboard, and offers these as actions in a widget's context menu. The same callback serves each
// target: it draws into a rectangle of the given size starting at (0, 0), and only the device or
// its transform differs. The menu handlers run inside runGuarded, so the QuorError thrown when a
// file cannot be written ends in an error box.
void saveChart(const ChartPainter& paint, QSize size, const QString& path, const QString& title)
{
    const QRectF area(QPointF(0, 0), QSizeF(size));
    QSaveFile file(path);
    bool ok = file.open(QIODevice::WriteOnly);
    if (ok && path.endsWith(QLatin1String(".svg"), Qt::CaseInsensitive)) {
        QSvgGenerator svg;
        svg.setOutputDevice(&file);
        svg.setSize(size);
        svg.setViewBox(area);
        svg.setTitle(title);
        QPainter p(&svg);
        paint(p, area);
        ok = p.end();
    } else if (ok) {
        QImage image(size, QImage::Format_RGB32);
        // A new QImage holds uninitialised pixels, so the background is filled before the callback
        // draws.
        image.fill(Qt::white);
        QPainter p(&image);
        paint(p, area);
        p.end();
        ok = image.save(&file, "PNG");
    }
    // If drawing or encoding failed, commit() is skipped and QSaveFile discards its temporary
    // file, leaving an earlier file at path as it was.
    if (!ok || !file.commit())
        throw QuorError(Quor::tr("Impossible d'écrire l'image %1 : %2").arg(path, file.errorString()));
}

void printChartOn(QPaintDevice& device, const ChartPainter& paint, QSize size)
{
    QPainter painter(&device);
    const QRect page = painter.viewport();
    // Largest size of the same proportions that fits the page: 800 x 400 on a 2000 x 3000 page
    // gives 2000 x 1000.
    const QSize fitted = size.scaled(page.size(), Qt::KeepAspectRatio);
    painter.setViewport(page.x(), page.y(), fitted.width(), fitted.height());
    // Maps picture coordinates onto that viewport, so the callback draws in the same units at any
    // printer resolution.
    painter.setWindow(QRect(QPoint(0, 0), size));
    paint(painter, QRectF(QPointF(0, 0), QSizeF(size)));
}

void printChart(QWidget* owner, const ChartPainter& paint, QSize size)
{
    QPrinter printer(QPrinter::HighResolution);
    printer.setPageOrientation(size.width() > size.height() ? QPageLayout::Landscape : QPageLayout::Portrait);
    QPrintPreviewDialog preview(&printer, owner);
    // The preview may request painting several times. Capturing paint by reference holds because
    // exec() blocks until the dialog closes.
    QObject::connect(&preview, &QPrintPreviewDialog::paintRequested, owner,
        [&paint, size](QPrinter* p) { printChartOn(*p, paint, size); });
    preview.exec();
}

void addChartActions(QWidget* widget, MessageBoxes& boxes, const ChartPainter& paint, const ChartPicture& picture)
{
    // A function, not a stored size: without picture.size, the widget is measured when an action
    // fires, after any resizing.
    const std::function<QSize()> sizeOf = picture.size ? picture.size : [widget] { return widget->size(); };
    const QString fileName = picture.fileName.isEmpty() ? QStringLiteral("quor.png") : picture.fileName;
    auto* save = new QAction(Quor::tr("Enregistrer l'image…"), widget);
    auto* copy = new QAction(Quor::tr("Copier l'image"), widget);
    auto* print = new QAction(Quor::tr("Imprimer…"), widget);
    widget->setContextMenuPolicy(Qt::ActionsContextMenu);
    widget->addActions({ save, copy, print });
    // paint and sizeOf are copied because the handlers outlive this call; boxes is held by
    // reference and must outlive the widget.
    QObject::connect(print, &QAction::triggered, widget, [widget, &boxes, paint, sizeOf] {
        runGuarded(boxes, [widget, paint, sizeOf] { printChart(widget, paint, sizeOf()); });
    });
    QObject::connect(save, &QAction::triggered, widget, [widget, &boxes, paint, sizeOf, fileName] {
        runGuarded(boxes, [widget, paint, sizeOf, fileName] {
            const QString path = askSavePath(widget, Quor::tr("Enregistrer l'image"), fileName,
                { Quor::tr("Image PNG (*.png)"), Quor::tr("Image SVG (*.svg)") });
            if (!path.isEmpty())
                saveChart(paint, sizeOf(), path, widget->window()->windowTitle());
        });
    });
    QObject::connect(copy, &QAction::triggered, widget, [widget, &boxes, paint, sizeOf] {
        runGuarded(boxes, [paint, sizeOf] {
            QImage image(sizeOf(), QImage::Format_RGB32);
            image.fill(Qt::white);
            QPainter p(&image);
            paint(p, QRectF(image.rect()));
            p.end();
            QGuiApplication::clipboard()->setImage(image);
        });
    });
}
