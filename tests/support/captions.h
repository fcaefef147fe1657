// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Every caption shown in a window fits its control: labels, buttons, check
// and radio boxes, line edits, combo boxes and group box titles.

#include <QAbstractButton>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOptionButton>
#include <QStyleOptionComboBox>
#include <gtest/gtest.h>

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
            room = l->contentsRect().width();
        } else if (auto* b = qobject_cast<QAbstractButton*>(widget)) {
            text = b->text().remove(QLatin1Char('&'));
            if (qobject_cast<QCheckBox*>(widget) || qobject_cast<QRadioButton*>(widget)) {
                QStyleOptionButton opt;
                opt.initFrom(b);
                const QStyle::SubElement sub = qobject_cast<QCheckBox*>(widget) ? QStyle::SE_CheckBoxContents
                                                                                 : QStyle::SE_RadioButtonContents;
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
