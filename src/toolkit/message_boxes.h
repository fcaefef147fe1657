// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Every message box of the program goes through this interface, so tests can
// script the answers and read the texts.

#include <QString>

class QWidget;

class MessageBoxes {
public:
    enum class Answer { Ok, Yes, No, Cancel };
    virtual ~MessageBoxes() = default;
    // Warning icon, given title, one OK button, owned by no window.
    virtual void warning(const QString& title, const QString& text) = 0;
    // Error icon, the standard error caption, one OK button.
    virtual void error(const QString& text) = 0;
    // The simple message box: the application's title, one OK button.
    virtual void message(const QString& text) = 0;
    // Question icon, buttons Yes, No and Cancel.
    virtual Answer question(const QString& text) = 0;
};

// Real Qt message boxes, modal.
class QtMessageBoxes : public MessageBoxes {
public:
    void warning(const QString& title, const QString& text) override;
    void error(const QString& text) override;
    void message(const QString& text) override;
    Answer question(const QString& text) override;
};
