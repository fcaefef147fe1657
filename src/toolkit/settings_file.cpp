// SPDX-License-Identifier: GPL-3.0-or-later
#include "settings_file.h"
#include "toolkit/language.h"

#include <algorithm>

namespace {

// A notice names this many entries at most.
constexpr int MaxListed = 5;

} // namespace

QString printableExcerpt(const QString& text, int max)
{
    // A run of unprintable characters (bytes that are no text decode to
    // U+FFFD) is one mark, not a line of them.
    QString t;
    for (QChar c : text.left(max)) {
        const bool printable = c.isPrint() && c != QChar(0xFFFD);
        if (printable)
            t += c;
        else if (!t.endsWith(QChar(0xFFFD)))
            t += QChar(0xFFFD);
    }
    if (text.size() > max)
        t += QChar(0x2026);
    return t;
}

QString excerptList(const QStringList& names)
{
    // The first few readable entries quoted, the others only counted.
    QStringList shown;
    int readable = 0, unreadable = 0;
    for (const QString& n : names) {
        // A line mostly of bytes that are no text (decoded as U+FFFD) is counted, not quoted.
        const auto marks
            = std::count_if(n.begin(), n.end(), [](QChar c) { return !c.isPrint() || c == QChar(0xFFFD); });
        const bool text = std::any_of(n.begin(), n.end(), [](QChar c) { return c.isLetterOrNumber(); })
            && marks * 4 <= n.size();
        if (!text) {
            ++unreadable;
            continue;
        }
        if (readable++ < MaxListed)
            shown << printableExcerpt(n);
    }
    if (readable > MaxListed)
        shown << QStringLiteral("…");
    if (unreadable > 0)
        shown << Quor::tr("%1 ligne(s) illisible(s)").arg(unreadable);
    return shown.join(QStringLiteral(", "));
}
