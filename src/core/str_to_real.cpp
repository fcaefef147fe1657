// SPDX-License-Identifier: GPL-3.0-or-later
#include "str_to_real.h"

#include <QLocale>
#include <cmath>

double StrToReal(const QString& text)
{
    QString t = text.trimmed();
    t.replace(u',', u'.');
    if (t.isEmpty())
        return 0.0;
    for (QChar c : t) {
        // Only plain ASCII number characters: no "inf", "nan", no hex, no grouping.
        if (!((c >= u'0' && c <= u'9') || c == u'.' || c == u'+' || c == u'-' || c == u'e' || c == u'E'))
            return 0.0;
    }
    bool ok = false;
    const double v = QLocale::c().toDouble(t, &ok);
    if (!ok || !std::isfinite(v))
        return 0.0;
    return v;
}
