// SPDX-License-Identifier: GPL-3.0-or-later
#include "message_boxes.h"
#include "toolkit/language.h"

#include <QApplication>
#include <QMessageBox>

// Shows each kind of message in a modal Qt box and blocks in exec() until the user closes it. The
// warning box has no parent, while the others belong to the window active at that moment.
void QtMessageBoxes::warning(const QString& title, const QString& text)
{
    QMessageBox box(QMessageBox::Warning, title, text, QMessageBox::Ok);
    box.exec();
}

void QtMessageBoxes::error(const QString& text)
{
    QMessageBox box(QMessageBox::Critical, Quor::tr("Erreur"), text, QMessageBox::Ok, QApplication::activeWindow());
    box.exec();
}

void QtMessageBoxes::message(const QString& text)
{
    QMessageBox box(
        QMessageBox::NoIcon, QApplication::applicationName(), text, QMessageBox::Ok, QApplication::activeWindow());
    box.exec();
}

MessageBoxes::Answer QtMessageBoxes::question(const QString& text)
{
    QMessageBox box(QMessageBox::Question, Quor::tr("Confirmation"), text,
        QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel, QApplication::activeWindow());
    switch (box.exec()) {
    case QMessageBox::Yes:
        return Answer::Yes;
    case QMessageBox::No:
        return Answer::No;
    // Closing the box with Escape or its title bar also lands here, since Qt reports that as the
    // Cancel button.
    default:
        return Answer::Cancel;
    }
}
