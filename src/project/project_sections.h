// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What the project reader's files share: a section as read, the refusal by
// line, and the checks of the project whole.

#include "project/project_file.h"
#include "toolkit/errors.h"
#include "toolkit/language.h"

#include <QHash>
#include <utility>
#include <vector>

namespace projectdetail {

inline const char* const WindowSection = "fenetre";

[[noreturn]] inline void refuse(int line, const QString& why)
{
    throw QuorError(Quor::tr("Projet, ligne %1 : %2").arg(line).arg(why));
}

// A section's lines as read, with their numbers in the file.
struct Section {
    QString name;
    int line = 0; // of its [name]
    int last = 0; // its last line
    std::vector<std::pair<int, QByteArray>> lines;
    QHash<QString, int> keys; // of its "key=value" lines, with their line
    QByteArray text() const
    {
        QByteArray t;
        for (const auto& [n, l] : lines)
            t += l + '\n';
        return t;
    }
};

// Every section and every key the writer writes for p must be in the file.
void requireWhatTheWriterWrites(const std::vector<Section>& sections, const Project& p, int lastLine);
// The antenna and line built whole as every command builds them.
void requireAWholeModel(const Project& p, const std::vector<Section>& sections);

} // namespace projectdetail
