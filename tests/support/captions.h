// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Every caption shown in a window fits its control: labels, buttons, check
// and radio boxes, line edits, combo boxes and group box titles.

#include <QAbstractButton>
#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOptionButton>
#include <QStyleOptionComboBox>
#include <QTableWidget>
#include <QtCharts/QAbstractAxis>
#include <QtCharts/QChart>
#include <QtCharts/QChartView>
#include <QtCharts/QLegend>
#include <algorithm>
#include <gtest/gtest.h>
#include <map>

// Checks every visible control of window; returns how many captions it read.
inline int expectCaptionsFit(QWidget* window)
{
    int checked = 0;
    for (QWidget* widget : window->findChildren<QWidget*>()) {
        if (widget->objectName().startsWith(QLatin1String("qt_")) || !widget->isVisibleTo(window))
            continue;
        const QFontMetrics fm(widget->font());
        QString text;
        int room = widget->width();
        if (auto* l = qobject_cast<QLabel*>(widget)) {
            if (l->wordWrap())
                continue;
            text = l->text();
            if (l->buddy())
                text.remove(QLatin1Char('&')); // the mnemonic's mark is not drawn
            room = l->contentsRect().width();
        } else if (auto* b = qobject_cast<QAbstractButton*>(widget)) {
            text = b->text().remove(QLatin1Char('&'));
            if (qobject_cast<QCheckBox*>(widget) || qobject_cast<QRadioButton*>(widget)) {
                QStyleOptionButton opt;
                opt.initFrom(b);
                const QStyle::SubElement sub
                    = qobject_cast<QCheckBox*>(widget) ? QStyle::SE_CheckBoxContents : QStyle::SE_RadioButtonContents;
                room = b->style()->subElementRect(sub, &opt, b).width();
            } else {
                room -= 8 + (b->icon().isNull() ? 0 : b->iconSize().width() + 4);
            }
        } else if (auto* e = qobject_cast<QLineEdit*>(widget)) {
            if (qobject_cast<QComboBox*>(e->parentWidget()))
                continue; // read as the combo box
            text = e->text();
            room -= 4;
        } else if (auto* c = qobject_cast<QComboBox*>(widget)) {
            text = c->currentText();
            QStyleOptionComboBox opt;
            opt.initFrom(c);
            opt.editable = c->isEditable();
            room = c->style()->subControlRect(QStyle::CC_ComboBox, &opt, QStyle::SC_ComboBoxEditField, c).width();
        } else if (auto* g = qobject_cast<QGroupBox*>(widget)) {
            text = g->title();
            room = g->width() - 8; // the title starts past the frame's corner
        } else {
            continue;
        }
        if (text.isEmpty())
            continue;
        ++checked;
        const std::string name = widget->objectName().isEmpty()
            ? widget->metaObject()->className() + std::string(" ") + text.toStdString()
            : widget->objectName().toStdString();
        EXPECT_LE(fm.horizontalAdvance(text), room) << name << ": " << text.toStdString();
        EXPECT_LE(fm.height(), std::max(widget->height(), 13) + 2) << name;
    }
    return checked;
}

// Every header and cell of the window's visible tables fits its column (a
// span over the columns it covers), and every line of its lists either fits
// or shows itself whole in a tooltip. Returns how many texts it read.
inline int expectTablesFit(QWidget* window)
{
    int checked = 0;
    for (QTableWidget* table : window->findChildren<QTableWidget*>()) {
        if (!table->isVisibleTo(window))
            continue;
        const QHeaderView* header = table->horizontalHeader();
        const QFontMetrics fm(table->font());
        const QFontMetrics hfm(header->font());
        for (int col = 0; col < table->columnCount(); ++col) {
            const QTableWidgetItem* h = table->horizontalHeaderItem(col);
            if (!h || header->isSectionHidden(col))
                continue;
            ++checked;
            EXPECT_LE(hfm.horizontalAdvance(h->text()) + 8, header->sectionSize(col))
                << table->objectName().toStdString() << " header " << h->text().toStdString();
        }
        for (int row = 0; row < table->rowCount(); ++row) {
            for (int col = 0; col < table->columnCount(); ++col) {
                const QTableWidgetItem* item = table->item(row, col);
                if (!item || item->text().isEmpty())
                    continue;
                int room = 0;
                for (int c = col; c < col + table->columnSpan(row, col); ++c)
                    room += table->columnWidth(c);
                if (col + table->columnSpan(row, col) == table->columnCount() && header->stretchLastSection())
                    room = std::max(room, table->viewport()->width() - header->sectionPosition(col));
                ++checked;
                EXPECT_LE(fm.horizontalAdvance(item->text()) + 6, room)
                    << table->objectName().toStdString() << " row " << row << ": " << item->text().toStdString();
                EXPECT_FALSE(item->text().contains(QLatin1Char('\n')));
            }
        }
    }
    for (QListWidget* list : window->findChildren<QListWidget*>()) {
        if (!list->isVisibleTo(window))
            continue;
        const QFontMetrics fm(list->font());
        for (int i = 0; i < list->count(); ++i) {
            const QListWidgetItem* item = list->item(i);
            ++checked;
            if (fm.horizontalAdvance(item->text()) + 8 > list->viewport()->width())
                EXPECT_EQ(item->toolTip(), item->text()) << "cut without a tooltip: " << item->text().toStdString();
        }
    }
    return checked;
}

// The window at its smallest: its captions, table cells and list lines
// still read whole.
// A 1920 x 1080 laptop screen at 150 % is 1280 x 720 logical pixels; less a
// title bar and a panel.
constexpr int LaptopWidth = 1280, LaptopHeight = 690;

// The window opens within a laptop's screen and can be made that small, in
// logical pixels whatever the scale (QT_SCALE_FACTOR) the test runs at.
inline void expectFitsLaptop(QWidget* window)
{
    const QString name = window->objectName().isEmpty() ? QString::fromLatin1(window->metaObject()->className())
                                                        : window->objectName();
    EXPECT_LE(window->width(), LaptopWidth) << name.toStdString() << " opens too wide";
    EXPECT_LE(window->height(), LaptopHeight) << name.toStdString() << " opens too tall";
    const QSize least = window->minimumSizeHint().expandedTo(window->minimumSize());
    EXPECT_LE(least.width(), LaptopWidth) << name.toStdString();
    EXPECT_LE(least.height(), LaptopHeight) << name.toStdString();
}

// At the window's smallest, every caption and table still fits, and the
// buttons and status line at its foot are inside it.
// Every chart of window gives its legend the width it asks for (less, and
// the labels are cut short) and has room for its axes' titles; returns how
// many charts it read.
inline int expectChartsFit(QWidget* window)
{
    QCoreApplication::processEvents();
    int checked = 0;
    for (QChartView* view : window->findChildren<QChartView*>()) {
        if (!view->isVisibleTo(window))
            continue;
        QChart* c = view->chart();
        ++checked;
        if (c->legend()->isVisible())
            EXPECT_GE(c->legend()->size().width() + 0.5, c->legend()->effectiveSizeHint(Qt::PreferredSize).width())
                << view->objectName().toStdString() << ": legend cut at a window of " << window->width() << " px";
        for (QAbstractAxis* axis : c->axes(Qt::Horizontal))
            EXPECT_LE(QFontMetricsF(axis->titleFont()).horizontalAdvance(axis->titleText()), c->plotArea().width())
                << view->objectName().toStdString() << ": " << axis->titleText().toStdString();
        for (QAbstractAxis* axis : c->axes(Qt::Vertical))
            EXPECT_LE(QFontMetricsF(axis->titleFont()).horizontalAdvance(axis->titleText()), c->plotArea().height())
                << view->objectName().toStdString() << ": " << axis->titleText().toStdString();
    }
    return checked;
}

inline void expectFitsAtMinimumSize(QWidget* window)
{
    expectFitsLaptop(window);
    expectChartsFit(window);
    window->resize(1, 1);
    QCoreApplication::processEvents();
    expectCaptionsFit(window);
    expectTablesFit(window);
    expectChartsFit(window);
    EXPECT_LE(window->height(), LaptopHeight);
    EXPECT_LE(window->width(), LaptopWidth);
    for (QWidget* w : window->findChildren<QWidget*>()) {
        if (!w->isVisibleTo(window) || w->objectName().startsWith(QLatin1String("qt_"))
            || !(qobject_cast<QAbstractButton*>(w) || w->objectName() == QLatin1String("statusLabel")))
            continue;
        const QRect where(w->mapTo(window, QPoint(0, 0)), w->size());
        // Inside a scroll area a control may be scrolled out of view; the window's own row must not be.
        bool scrolled = false;
        for (QWidget* p = w->parentWidget(); p && p != window; p = p->parentWidget())
            scrolled = scrolled || QByteArray(p->metaObject()->className()) == "QScrollArea";
        if (!scrolled)
            EXPECT_TRUE(window->rect().contains(where)) << w->objectName().toStdString() << " outside the window";
    }
}

// Every button, check and radio box of the window has a mnemonic (Alt +
// letter), and every label that leads to a field unless all its letters are
// taken; no two the same. Returns how many.
inline int expectMnemonicsApart(QWidget* window)
{
    std::map<QChar, std::string> seen;
    QStringList unmarked; // labels
    for (QWidget* w : window->findChildren<QWidget*>()) {
        if (w->objectName().startsWith(QLatin1String("qt_")) || w->window() != window)
            continue;
        QString text;
        if (auto* b = qobject_cast<QAbstractButton*>(w))
            text = b->text();
        else if (auto* l = qobject_cast<QLabel*>(w); l && l->buddy())
            text = l->text();
        if (text.isEmpty()
            || !std::any_of(text.begin(), text.end(), [](QChar c) { return c.isLetter() && c.unicode() < 0x100; }))
            continue;
        const std::string name = w->objectName().isEmpty() ? text.toStdString() : w->objectName().toStdString();
        const qsizetype at = text.indexOf(QLatin1Char('&'));
        if (at < 0 || at + 1 >= text.size() || !text[at + 1].isLetterOrNumber() || text[at + 1].unicode() >= 0x100) {
            if (qobject_cast<QLabel*>(w))
                unmarked << text;
            else
                ADD_FAILURE() << name << ": no mnemonic in " << text.toStdString();
            continue;
        }
        const QChar letter = text[at + 1].toLower();
        EXPECT_TRUE(seen.emplace(letter, name).second)
            << name << " and " << seen[letter] << " share Alt+" << QString(letter).toStdString();
    }
    for (const QString& text : unmarked)
        for (QChar c : text)
            EXPECT_TRUE(!c.isLetter() || c.unicode() >= 0x100 || seen.count(c.toLower()))
                << text.toStdString() << ": Alt+" << QString(c).toStdString() << " is free";
    return int(seen.size());
}
