// SPDX-License-Identifier: GPL-3.0-or-later
#include "settings_file.h"

namespace {

// A notice names this many entries at most.
constexpr int MaxListed = 5;

} // namespace

QString printableExcerpt(const QString& text, int max)
{
    QString t;
    for (QChar c : text.left(max))
        t += c.isPrint() ? c : QChar(0xFFFD);
    if (text.size() > max)
        t += QChar(0x2026);
    return t;
}

QString excerptList(const QStringList& names)
{
    QStringList shown;
    for (const QString& n : names.mid(0, MaxListed))
        shown << printableExcerpt(n);
    if (names.size() > MaxListed)
        shown << QStringLiteral("…");
    return shown.join(QStringLiteral(", "));
}
