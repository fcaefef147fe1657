// SPDX-License-Identifier: GPL-3.0-or-later
// A tool window's frame on the screen: inside the available area once the
// window manager has framed it, and back to its size after a notice made it
// grow (widgets.h).
#include "widgets.h"

#include <QEvent>
#include <QResizeEvent>
#include <QScreen>
#include <QTimer>
#include <algorithm>

namespace {

// Fits the frame once the window manager has placed it: at once when shown
// (a platform without frames), and again when the window manager's frame
// becomes known, which on X11 comes a little after the showing and with no
// event of its own: looked for a few times a second for two seconds.
class FrameOnScreen : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* e) override
    {
        if (e->type() == QEvent::Show) {
            auto* w = static_cast<QWidget*>(watched);
            w->removeEventFilter(this);
            QTimer::singleShot(0, w, [w] { fitFrame(w); });
            auto* look = new QTimer(w);
            int left = 40;
            connect(look, &QTimer::timeout, w, [w, look, left]() mutable {
                const bool framed = w->frameGeometry() != w->geometry();
                if (framed)
                    fitFrame(w);
                if (framed || --left == 0) {
                    look->stop();
                    look->deleteLater();
                }
            });
            look->start(50);
            deleteLater();
        }
        return false;
    }

private:
    static void fitFrame(QWidget* w)
    {
        const QScreen* screen = w->screen();
        if (!screen)
            return;
        const QRect area = screen->availableGeometry();
        QRect frame = w->frameGeometry();
        const int wider = frame.width() - area.width(), taller = frame.height() - area.height();
        if (wider > 0 || taller > 0) {
            w->resize(w->width() - std::max(0, wider), w->height() - std::max(0, taller));
            frame = w->frameGeometry();
        }
        const int x = std::clamp(frame.left(), area.left(), std::max(area.left(), area.right() + 1 - frame.width()));
        const int y = std::clamp(frame.top(), area.top(), std::max(area.top(), area.bottom() + 1 - frame.height()));
        if (x != frame.left() || y != frame.top())
            w->move(x, y);
    }
};

// Remembers the size the window was given (at its first showing, by the user,
// by the program) apart from the growth its layout forces on it when a notice
// gets long, and goes back towards that size once the layout allows it.
class SizeAfterGrowth : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* e) override
    {
        auto* w = static_cast<QWidget*>(watched);
        switch (e->type()) {
        case QEvent::Show:
            if (!chosen.isValid())
                chosen = w->size();
            break;
        case QEvent::Resize: {
            if (restoring || !w->isVisible())
                break;
            const QSize old = static_cast<QResizeEvent*>(e)->oldSize();
            const QSize least = w->minimumSize();
            if (old.isValid() && (old.width() < least.width() || old.height() < least.height()))
                grown = true; // the layout made room for its contents
            else {
                chosen = w->size();
                grown = false;
            }
            break;
        }
        case QEvent::LayoutRequest:
            if (grown)
                QTimer::singleShot(0, w, [this, w] { goBack(w); });
            break;
        default:
            break;
        }
        return false;
    }

private:
    void goBack(QWidget* w)
    {
        if (!grown || !w->isVisible() || w->isMaximized() || w->isFullScreen())
            return;
        const QSize target = chosen.expandedTo(w->minimumSize()).boundedTo(w->size());
        if (target == chosen)
            grown = false;
        if (target != w->size()) {
            restoring = true;
            w->resize(target);
            restoring = false;
        }
    }

    QSize chosen;
    bool grown = false;
    bool restoring = false;
};

} // namespace

void keepFrameOnScreen(QWidget* window)
{
    window->installEventFilter(new FrameOnScreen(window));
    window->installEventFilter(new SizeAfterGrowth(window));
}
