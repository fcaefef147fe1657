// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Message boxes for tests: records every box shown and answers questions from a script.

#include "toolkit/message_boxes.h"

#include <QString>
#include <QStringList>
#include <deque>
#include <vector>

// Stands in for the real boxes: each call is stored in shown, in order, and returns at once.
// Questions also take the next entry of answers, which a test fills beforehand.
struct ScriptedBoxes : MessageBoxes {
    struct Shown {
        QString kind; // "warning", "error", "message", "question"
        QString title;
        QString text;
    };
    std::vector<Shown> shown;
    std::deque<Answer> answers;

    void warning(const QString& title, const QString& text) override { record({ "warning", title, text }); }
    void error(const QString& text) override { record({ "error", QStringLiteral("Erreur"), text }); }
    void message(const QString& text) override { record({ "message", QStringLiteral("Quor"), text }); }
    Answer question(const QString& text) override
    {
        record({ "question", QString(), text });
        // An unscripted question is cancelled, so a test that runs out of answers goes on instead
        // of blocking.
        if (answers.empty())
            return Answer::Cancel;
        const Answer a = answers.front();
        answers.pop_front();
        return a;
    }
    QStringList texts() const
    {
        QStringList l;
        for (const auto& s : shown)
            l << s.text;
        return l;
    }
    // Forgets the boxes seen but keeps the answers still queued for later questions.
    void clear() { shown.clear(); }

private:
    void record(const Shown& s) { shown.push_back(s); }
};
