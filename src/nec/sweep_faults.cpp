// SPDX-License-Identifier: GPL-3.0-or-later
// What a notice says of the points of a sweep that no passive antenna gives.
#include "nec/touchstone.h"
#include "toolkit/language.h"

#include <QStringList>

QString nonPassiveText(const Sweep& sweep)
{
    // The lines as runs ("12, 14–20"), at most a few of them named.
    constexpr int MaxRuns = 6;
    QStringList runs;
    int count = 0, first = 0, last = 0, hidden = 0;
    double worst = 0, worstHz = 0;
    auto close = [&] {
        // Zero can mean "no run open" because file lines are numbered from 1.
        if (first == 0)
            return;
        if (runs.size() < MaxRuns)
            runs << (first == last ? QString::number(first) : QStringLiteral("%1–%2").arg(first).arg(last));
        else
            ++hidden;
        first = 0;
    };
    for (size_t i = 0; i < sweep.points.size(); ++i) {
        const SweepPoint& p = sweep.points[i];
        if (p.passive()) {
            close();
            continue;
        }
        ++count;
        if (p.reflection > worst) {
            worst = p.reflection;
            worstHz = p.hz;
        }
        if (first == 0)
            first = p.line;
        last = p.line;
    }
    // A run that lasts to the final point is still open here and would otherwise go unnamed.
    close();
    if (count == 0)
        return {};
    QString lines = runs.join(QStringLiteral(", "));
    if (hidden > 0)
        lines += QStringLiteral(", …");
    return Quor::tr("%1 point(s) avec |S11| > 1 (ligne(s) %2 ; jusqu'à %3 à %4 MHz) : une antenne passive ne renvoie "
                    "pas plus qu'elle ne reçoit, vérifiez l'étalonnage ou le fichier. Ces points sont montrés tels "
                    "quels et n'entrent dans aucune valeur de l'antenne.")
        .arg(count)
        .arg(lines, decimalText(worst, 2), decimalText(worstHz / 1e6, 3));
}
