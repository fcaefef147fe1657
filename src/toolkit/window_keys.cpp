// SPDX-License-Identifier: GPL-3.0-or-later
#include "window_keys.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QKeySequence>
#include <QLabel>
#include <QPushButton>
#include <QShortcut>

void offerHelp(QWidget* window, const std::function<void()>& open)
{
    auto* f1 = new QShortcut(QKeySequence(Qt::Key_F1), window);
    f1->setObjectName(QStringLiteral("helpKey"));
    f1->setContext(Qt::WindowShortcut);
    QObject::connect(f1, &QShortcut::activated, window, open);
    if (auto* button = window->findChild<QPushButton*>(QStringLiteral("helpButton")))
        QObject::connect(button, &QPushButton::clicked, window, open);
}

namespace {

// The letter after a lone '&', if the caption has one (a '&' before a space
// is shown as it is).
QChar mnemonicOf(const QString& caption)
{
    for (qsizetype i = 0; i + 1 < caption.size(); ++i) {
        if (caption[i] != QLatin1Char('&'))
            continue;
        if (caption[i + 1].isLetterOrNumber())
            return caption[i + 1].toLower();
        ++i; // "&&" is an ampersand shown
    }
    return {};
}

// Buttons of window, then its labels that lead to a field: the user reaches
// them with Alt + a letter; the buttons have the first pick.
template <class F> void forEachCaption(QWidget* window, F f)
{
    const QList<QWidget*> all = window->findChildren<QWidget*>();
    for (QWidget* w : all)
        if (auto* b = qobject_cast<QAbstractButton*>(w);
            b && w->window() == window && !w->objectName().startsWith(QLatin1String("qt_")))
            f(b->text(), [b](const QString& t) { b->setText(t); });
    for (QWidget* w : all)
        if (auto* l = qobject_cast<QLabel*>(w);
            l && l->buddy() && l->window() == window && !Qt::mightBeRichText(l->text()))
            f(l->text(), [l](const QString& t) { l->setText(t); });
}

} // namespace

QString withMnemonic(const QString& caption, QString& used)
{
    if (const QChar m = mnemonicOf(caption); !m.isNull()) {
        used += m;
        return caption;
    }
    // A letter of the keyboard: Latin, not Ω or ε.
    auto free = [&](qsizetype i) {
        return caption[i].isLetter() && caption[i].unicode() < 0x100 && !used.contains(caption[i].toLower());
    };
    qsizetype at = -1;
    for (qsizetype i = 0; i < caption.size() && at < 0; ++i)
        if ((i == 0 || !caption[i - 1].isLetterOrNumber()) && free(i))
            at = i;
    for (qsizetype i = 0; i < caption.size() && at < 0; ++i)
        if (free(i))
            at = i;
    if (at < 0)
        return caption;
    used += caption[at].toLower();
    // Every '&' shown as one, "&&", and the mark before the letter.
    QString out;
    for (qsizetype i = 0; i < caption.size(); ++i) {
        if (i == at)
            out += QLatin1Char('&');
        if (caption[i] == QLatin1Char('&')) {
            out += QLatin1String("&&");
            i += i + 1 < caption.size() && caption[i + 1] == QLatin1Char('&');
        } else {
            out += caption[i];
        }
    }
    return out;
}

void giveMnemonics(QWidget* window)
{
    QString used;
    // The letters already taken first, so that none is given twice.
    forEachCaption(window, [&](const QString& text, const auto&) {
        if (const QChar m = mnemonicOf(text); !m.isNull())
            used += m;
    });
    forEachCaption(window, [&](const QString& text, const auto& set) {
        if (!text.isEmpty() && mnemonicOf(text).isNull())
            set(withMnemonic(text, used));
    });
}

void leaveTablesByTab(QWidget* window)
{
    for (QAbstractItemView* view : window->findChildren<QAbstractItemView*>())
        view->setTabKeyNavigation(false);
}
