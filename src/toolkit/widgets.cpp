// SPDX-License-Identifier: GPL-3.0-or-later
#include "widgets.h"
#include "toolkit/language.h"

#include "toolkit/errors.h"
#include "toolkit/guard.h"

#include <QAction>
#include <QClipboard>
#include <QFileDialog>
#include <QFocusEvent>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QMouseEvent>
#include <QPainter>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QProgressBar>
#include <QPushButton>
#include <QSaveFile>
#include <QSvgGenerator>

void setEditColours(QWidget* w, const QColor& background, const QColor& text)
{
    QPalette p = w->palette();
    p.setColor(QPalette::Base, background);
    p.setColor(QPalette::Text, text);
    w->setPalette(p);
}

void setWindowColour(QWidget* w, const QColor& colour)
{
    QPalette p = w->palette();
    p.setColor(QPalette::Window, colour);
    w->setPalette(p);
    w->setAutoFillBackground(true);
}

void setBackground(QWidget* w, const QColor& colour)
{
    QPalette p = w->palette();
    p.setColor(QPalette::Window, colour);
    p.setColor(QPalette::Base, colour);
    p.setColor(QPalette::Button, colour);
    w->setPalette(p);
    w->setAutoFillBackground(true);
}

void setTextColour(QWidget* w, const QColor& text)
{
    QPalette p = w->palette();
    for (auto group : { QPalette::Active, QPalette::Inactive }) {
        p.setColor(group, QPalette::WindowText, text);
        p.setColor(group, QPalette::ButtonText, text);
        p.setColor(group, QPalette::Text, text);
    }
    w->setPalette(p);
}

QLabel* placeLabel(QWidget* parent, const char* name, QPoint origin, QRect at, const QString& caption)
{
    auto* l = place(
        new QLabel(caption, parent), name, origin.x() + at.left(), origin.y() + at.top(), at.width(), at.height());
    l->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    return l;
}

StatusRow addStatusRow(QWidget* window, QBoxLayout* layout, const QString& actionCaption, const char* actionName)
{
    auto* row = new QHBoxLayout;
    StatusRow r;
    r.status = new QLabel(window);
    r.status->setObjectName(QStringLiteral("statusLabel"));
    r.status->setWordWrap(true);
    row->addWidget(r.status, 1);
    r.progress = new QProgressBar(window);
    r.progress->setObjectName(QStringLiteral("progress"));
    r.progress->setRange(0, 0); // busy: the work says nothing until it ends
    r.progress->setMaximumWidth(160);
    r.progress->hide();
    row->addWidget(r.progress);
    r.action = new QPushButton(actionCaption, window);
    r.action->setObjectName(QString::fromLatin1(actionName));
    r.close = new QPushButton(Quor::tr("Fermer"), window);
    r.close->setObjectName(QStringLiteral("closeButton"));
    row->addWidget(r.action);
    row->addWidget(r.close);
    layout->addLayout(row);
    return r;
}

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
        image.fill(Qt::white);
        QPainter p(&image);
        paint(p, area);
        p.end();
        ok = image.save(&file, "PNG");
    }
    if (!ok || !file.commit())
        throw QuorError(Quor::tr("Impossible d'écrire l'image %1 : %2").arg(path, file.errorString()));
}

void printChartOn(QPrinter& printer, const ChartPainter& paint, QSize size)
{
    QPainter painter(&printer);
    const QRect page = painter.viewport();
    const QSize fitted = size.scaled(page.size(), Qt::KeepAspectRatio);
    painter.setViewport(page.x(), page.y(), fitted.width(), fitted.height());
    painter.setWindow(QRect(QPoint(0, 0), size));
    paint(painter, QRectF(QPointF(0, 0), QSizeF(size)));
}

void printChart(QWidget* owner, const ChartPainter& paint, QSize size)
{
    QPrinter printer(QPrinter::HighResolution);
    printer.setPageOrientation(size.width() > size.height() ? QPageLayout::Landscape : QPageLayout::Portrait);
    QPrintPreviewDialog preview(&printer, owner);
    QObject::connect(&preview, &QPrintPreviewDialog::paintRequested, owner,
        [&paint, size](QPrinter* p) { printChartOn(*p, paint, size); });
    preview.exec();
}

void addChartActions(QWidget* widget, MessageBoxes& boxes, const ChartPainter& paint)
{
    auto* save = new QAction(Quor::tr("Enregistrer l'image…"), widget);
    auto* copy = new QAction(Quor::tr("Copier l'image"), widget);
    auto* print = new QAction(Quor::tr("Imprimer…"), widget);
    widget->setContextMenuPolicy(Qt::ActionsContextMenu);
    widget->addActions({ save, copy, print });
    QObject::connect(print, &QAction::triggered, widget,
        [widget, &boxes, paint] { runGuarded(boxes, [widget, paint] { printChart(widget, paint, widget->size()); }); });
    QObject::connect(save, &QAction::triggered, widget, [widget, &boxes, paint] {
        runGuarded(boxes, [widget, paint] {
            const QString path = QFileDialog::getSaveFileName(widget, Quor::tr("Enregistrer l'image"),
                QStringLiteral("quor.png"), QStringLiteral("Images (*.png *.svg)"));
            if (!path.isEmpty())
                saveChart(paint, widget->size(), path, widget->window()->windowTitle());
        });
    });
    QObject::connect(copy, &QAction::triggered, widget, [widget, &boxes, paint] {
        runGuarded(boxes, [widget, paint] {
            QImage image(widget->size(), QImage::Format_RGB32);
            image.fill(Qt::white);
            QPainter p(&image);
            paint(p, QRectF(image.rect()));
            p.end();
            QGuiApplication::clipboard()->setImage(image);
        });
    });
}

PictureBox::PictureBox(QWidget* parent, Fit f)
    : QWidget(parent)
    , fit(f)
{
}

void PictureBox::setPicture(const QImage& picture)
{
    pic = picture;
    update();
}

QRect PictureBox::pictureRect() const
{
    if (pic.isNull())
        return {};
    if (fit == Fit::Unscaled)
        return QRect(QPoint(0, 0), pic.size());
    if (fit == Fit::Stretch)
        return rect();
    const QSize s = pic.size().scaled(size(), Qt::KeepAspectRatio);
    return QRect(QPoint(0, 0), s);
}

void PictureBox::paintEvent(QPaintEvent*)
{
    if (pic.isNull())
        return;
    QPainter p(this);
    p.setRenderHint(QPainter::SmoothPixmapTransform, fit != Fit::Unscaled);
    p.drawImage(pictureRect(), pic);
}

void ClickEdit::focusInEvent(QFocusEvent* e)
{
    QLineEdit::focusInEvent(e);
    if (e->reason() != Qt::MouseFocusReason)
        deselect();
}

void ClickEdit::mouseReleaseEvent(QMouseEvent* e)
{
    QLineEdit::mouseReleaseEvent(e);
    emit clicked();
}
