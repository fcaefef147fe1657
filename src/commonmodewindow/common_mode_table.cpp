// SPDX-License-Identifier: GPL-3.0-or-later
// The common-mode window's table and the current along the line.
#include "common_mode_window.h"
#include "toolkit/language.h"
#include "toolkit/number_text.h"

#include "commonmode/common_mode_text.h"
#include "commonmodewindow/along_chart.h"
#include "core/colours.h"
#include "stationwindow/route_view.h"

#include <QPushButton>
#include <QRegularExpression>
#include <QTableWidget>
#include <QtCharts/QChart>
#include <cmath>

namespace {

// Draws the table from shown and the chart from the table's current row. showRows adds one table
// row for each entry of shown, in the same order, so a row number is also an index into shown, and
// showChart relies on that. The last column comes from radiated, which is computed after the other
// figures, so showRows runs again when it arrives. An impossible point shows its reason across the
// columns from FirstFigure on.
constexpr int FirstFigure = 3, Columns = 16;

// Every figure of the table by one rule: a true minus sign, and thousands
// apart from five digits on, as the choke column has them.
QString figure(double v, int decimals)
{
    // Formatted without its sign, which is put back at the end once the rounded digits are known.
    QString t = decimalText(std::abs(v), decimals);
    const qsizetype point = t.indexOf(QRegularExpression(QStringLiteral("[.,]")));
    const QString whole = point < 0 ? t : t.left(point);
    // 12345.6 has five whole digits and is grouped, its decimals put back behind. 1234.5 stays as
    // it is.
    if (whole.size() >= 5)
        t = groupedText(whole.toLongLong()) + (point < 0 ? QString() : t.mid(point));
    // A value that rounds to zero gets no minus: -0.04 with one decimal reads 0.0.
    const bool zero = !t.contains(QRegularExpression(QStringLiteral("[1-9]")));
    return v < 0 && !zero ? QStringLiteral("\u2212") + t : t;
}

QString ohms(double v) { return figure(v, 1); }

} // namespace

// Gives a dash for a point that is not a band's reference, the watts or the reason once a share is
// there, and an ellipsis while the run goes on. With neither a share nor a run, as after a
// failure, a dash again.
QString CommonModeWindow::takenText(const CommonModeRow& r, QString& tip) const
{
    tip.clear();
    if (!isBandReference(r.sample))
        return QStringLiteral("—");
    // The share's frequency went from kHz to MHz and comes back here, so it is matched within a
    // tiny margin instead of exactly.
    for (const RadiatedShare& s : radiated)
        if (std::abs(s.freqMHz * 1000 - r.sample.kHz) < 1e-6) {
            if (!s.possible()) {
                tip = s.why;
                return QStringLiteral("—");
            }
            tip = Quor::tr("Rayonné : %1 % par l'antenne seule, %2 % par toute la station")
                      .arg(decimalText(s.alonePct, 1), decimalText(s.stationPct, 1));
            return figure(s.takenW(r.at.powerW), 1);
        }
    if (radiatedEngine.busy()) {
        tip = Quor::tr("En cours de calcul");
        return QStringLiteral("…");
    }
    return QStringLiteral("—");
}

void CommonModeWindow::showRows()
{
    // Read before the rows are removed, which loses the current row.
    const int before = table->currentRow();
    // Filled whole before it is laid out and painted once.
    table->setUpdatesEnabled(false);
    table->setRowCount(0);
    // Spans outlast the rows they were set on, so an old reason's span would otherwise cover
    // figures of the new table.
    table->clearSpans();
    const bool earthed = input.settings.earth == StationEarth::Radials;
    int chosen = -1;
    for (const CommonModeRow& r : shown) {
        const int row = table->rowCount();
        table->insertRow(row);
        table->setItem(row, 0, tableCell(QStringLiteral("%1 m").arg(r.metres), Qt::AlignCenter));
        table->setItem(row, 1, tableCell(Quor::tr(qPrintable(sampleKey(r.sample))), Qt::AlignCenter));
        table->setItem(row, 2, tableCell(frequencyText(r.sample.kHz)));
        if (!r.possible) {
            // Why, never a figure.
            auto* why = tableCell(r.why, Qt::AlignLeft | Qt::AlignVCenter);
            why->setForeground(colours::clMaroon);
            why->setToolTip(r.why);
            table->setItem(row, FirstFigure, why);
            // The reason takes the place of all the figures: 16 columns less the first 3 leaves a
            // span of 13.
            table->setSpan(row, FirstFigure, 1, Columns - FirstFigure);
            continue;
        }
        // Impossible rows have been skipped by now, so this is the first reference that has
        // figures to chart.
        if (chosen < 0 && isBandReference(r.sample))
            chosen = row;
        const CommonModePoint& p = r.at;
        table->setItem(row, 3, tableCell(ohms(p.zd.real())));
        table->setItem(row, 4, tableCell(ohms(p.zd.imag())));
        if (r.hasZc()) {
            table->setItem(row, 5, tableCell(ohms(r.zc.real())));
            table->setItem(row, 6, tableCell(ohms(r.zc.imag())));
        } else {
            auto* none = tableCell(QStringLiteral("—"), Qt::AlignCenter);
            none->setToolTip(impossibleResultText(r.feed));
            table->setItem(row, 5, none);
            table->setItem(row, 6, tableCell(QStringLiteral("—"), Qt::AlignCenter));
        }
        table->setItem(row, 7, tableCell(figure(p.differentialMa, 0)));
        table->setItem(row, 8, tableCell(figure(p.commonMa, 1)));
        // Below this limit the share is shown only as less than the limit, and the highest current
        // along the line and its place are dashed out.
        const bool negligible = p.commonDb < NegligibleCommonDb;
        table->setItem(row, 9,
            tableCell(negligible ? QStringLiteral("< %1").arg(signedText(NegligibleCommonDb, 0))
                                 : signedText(p.commonDb, 1)));
        if (missesTarget(r, input.targetDb)) {
            // Above the target: the rows a choke is for.
            table->item(row, 9)->setBackground(QColor(0xFF, 0xD0, 0xD0));
            table->item(row, 9)->setToolTip(
                Quor::tr("Au-dessus de la part visée (%1 dB)").arg(signedText(input.targetDb, 0)));
        }
        table->setItem(row, 10, tableCell(negligible ? QStringLiteral("—") : figure(p.maxCommonMa, 1)));
        table->setItem(row, 11, tableCell(negligible ? QStringLiteral("—") : figure(p.maxCommonAtM, 1)));
        table->setItem(row, 12, tableCell(chokeNeedText(r)));
        if (missesTarget(r, input.targetDb))
            table->item(row, 12)->setBackground(QColor(0xFF, 0xD0, 0xD0));
        // The earth's current and loss are shown only for an earth of radials. Otherwise both
        // cells hold a dash.
        table->setItem(row, 13, tableCell(earthed ? figure(p.earthMa, 1) : QStringLiteral("—")));
        table->setItem(row, 14, tableCell(earthed ? figure(p.earthW, 2) : QStringLiteral("—")));
        QString tip;
        table->setItem(row, 15, tableCell(takenText(r, tip)));
        table->item(row, 15)->setToolTip(tip);
    }
    verdictLabel->setText(chokeVerdict(shown, input.targetDb));
    table->resizeColumnsToContents();
    table->setUpdatesEnabled(true);
    exportButton->setEnabled(!shown.empty());
    deckButton->setEnabled(!shown.empty());
    // The same row as before when there is one, else the first reference.
    const int row = before >= 0 && before < table->rowCount() ? before : chosen;
    // The old position is kept, not the old frequency, so after a change of bands the same row may
    // be another point.
    if (row >= 0)
        table->setCurrentCell(row, 0);
    // Called directly as well: an empty table gets no current cell, and its chart must still be
    // cleared.
    showChart();
}

void CommonModeWindow::showChart()
{
    const int row = table->currentRow();
    // Covers no current row, a row beyond shown, an impossible point and a point without currents
    // along the line.
    if (row < 0 || row >= int(shown.size()) || !shown[size_t(row)].possible || shown[size_t(row)].at.alongM.empty()) {
        chart->clearCurve();
        return;
    }
    const CommonModeRow& r = shown[size_t(row)];
    if (r.at.commonDb < NegligibleCommonDb) {
        // The computation's own zero: no curve to read.
        chart->clearCurve();
        // Set after clearCurve, which puts its own general title on the chart.
        chart->chart()->setTitle(Quor::tr("%1 m, %2 kHz : courant de mode commun négligeable")
                                     .arg(r.metres)
                                     .arg(frequencyText(r.sample.kHz)));
        return;
    }
    chart->setCurve(Quor::tr("Courant de mode commun le long de la ligne : %1 m, %2 kHz")
                        .arg(r.metres)
                        .arg(frequencyText(r.sample.kHz)),
        r.at.alongM, r.at.alongMa);
}
