#include "widgets.h"

#include <QFocusEvent>
#include <QMouseEvent>
#include <QPainter>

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

PictureBox::PictureBox(QWidget* parent, Fit f)
    : QWidget(parent), fit(f)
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
