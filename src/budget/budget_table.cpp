// SPDX-License-Identifier: GPL-3.0-or-later
// The budget window's table and bars from the rows computed.
#include "budget_window.h"
#include "toolkit/language.h"
#include "toolkit/number_text.h"

#include "budget/budget_bars_view.h"
#include "core/colours.h"
#include "plot/curves.h"

#include <QHeaderView>
#include <QPushButton>
#include <QTableWidget>
#include <cmath>

namespace {

// A band's colour for text on white: itself when dark enough to read, else
// darkened, its hue kept, until its contrast with white is at least 4.5 to 1
// (the pale yellow and green of 30 and 12 m become olive and green).
QColor readableOnWhite(QColor c)
{
    // This is WCAG's relative luminance. Each sRGB channel is made linear again, then the three
    // are weighted by how bright the eye finds them. The weights add up to 1, so white gives 1 and
    // black 0.
    auto luminance = [](const QColor& q) {
        auto linear = [](double v) { return v <= 0.04045 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4); };
        return 0.2126 * linear(q.redF()) + 0.7152 * linear(q.greenF()) + 0.0722 * linear(q.blueF());
    };
    // The loop stops once the luminance is about 0.183 or less, since 1.05 / 4.5 - 0.05 = 0.183.
    // Each turn divides the colour's HSV value by 1.1, and black itself has a contrast of 21 to 1,
    // so the loop ends whatever colour it starts from.
    while (1.05 / (luminance(c) + 0.05) < 4.5)
        c = c.darker(110);
    return c;
}

// A NaN or infinite figure gives an empty cell, so callers can pass a loss or a difference without
// testing it first.
QString dbCell(double v) { return std::isfinite(v) ? decimalText(v, 2) : QString(); }

// The radiated power of B against A, dB; NaN unless both radiate.
double deltaDb(const LedgerPoint& a, const LedgerPoint& b)
{
    // B at 50 W against A at 100 W gives 10 × log10(0.5) = -3.01 dB, so a negative figure means B
    // radiates less. Testing both keeps a zero or missing power out of the division.
    return a.radiates() && b.radiates() ? 10 * std::log10(b.radiatedW / a.radiatedW) : NAN;
}

} // namespace

// Rebuilds the table, the bars and the status line from the two lists in shown, which refresh()
// fills just before. Both lists come from the same samples, so one index reads the same frequency
// in A and in B.
void BudgetWindow::showRows()
{
    const std::vector<LedgerRow>& a = shown[0];
    const std::vector<LedgerRow>& b = shown[1];
    // refresh() leaves B's list empty when there is no comparison, and that emptiness is what
    // hides columns 16 and 17 here.
    const bool comparing = b.size() == a.size() && !b.empty();
    // Filled whole before it is laid out and painted once.
    table->setUpdatesEnabled(false);
    // Dropping the rows deletes their items, so a cell that a row leaves unset below stays blank
    // rather than keeping an earlier figure.
    table->setRowCount(0);
    table->clearSpans();
    table->setColumnHidden(16, !comparing);
    table->setColumnHidden(17, !comparing);
    std::vector<BudgetBar> barList;
    int refused = 0, approximate = 0, impossible = 0;
    for (size_t i = 0; i < a.size(); ++i) {
        const LedgerRow& r = a[i];
        const LedgerPoint& p = r.at;
        const int row = table->rowCount();
        table->insertRow(row);
        auto* band = tableCell(QStringLiteral("%1 m").arg(r.metres), Qt::AlignCenter);
        band->setForeground(readableOnWhite(bandColour(r.sample.band)));
        table->setItem(row, 0, band);
        table->setItem(row, 1, tableCell(Quor::tr(qPrintable(sampleKey(r.sample))), Qt::AlignCenter));
        table->setItem(row, 2, tableCell(frequencyText(r.sample.kHz)));
        approximate += r.status == ResultStatus::ApproximateGround;
        // Two kinds of row have no match: one with r.why set could not be worked out, while one
        // with r.why empty was worked out but finds no tuner setting. They are counted apart
        // because only the first turns the status line into an error.
        if (!r.why.isEmpty() || !p.matched) {
            refused += r.why.isEmpty();
            impossible += !r.why.isEmpty();
            table->setItem(row, 4, tableCell(Quor::tr("non"), Qt::AlignCenter));
            auto* why = tableCell(r.why.isEmpty() ? p.reason : r.why, Qt::AlignLeft | Qt::AlignVCenter);
            if (r.why.isEmpty())
                why->setBackground(QColor(0xFF, 0xD0, 0xD0));
            else
                why->setForeground(colours::clMaroon);
            table->setItem(row, 18, why);
            // The stage's number picks its column, so the enumerators must run from 0 to 5 in the
            // order of headings 5 to 10. Losses that are finite are shown even without a match.
            for (Stage s : { Stage::Coax, Stage::Tuner, Stage::Balun, Stage::Ladder, Stage::Wire, Stage::Ground })
                table->setItem(row, 5 + int(s), tableCell(dbCell(p.loss(s))));
        } else {
            table->setItem(row, 3, tableCell(decimalText(p.txSwr, 2)));
            table->setItem(row, 4, tableCell(Quor::tr("oui"), Qt::AlignCenter));
            for (Stage s : { Stage::Coax, Stage::Tuner, Stage::Balun, Stage::Ladder, Stage::Wire, Stage::Ground })
                table->setItem(row, 5 + int(s), tableCell(dbCell(p.loss(s))));
            if (!tunerLossKnown(p)) {
                auto* unknown = tableCell(Quor::tr("inconnues"), Qt::AlignCenter);
                unknown->setToolTip(Quor::tr("Cette boîte ne dit que le ROS qu'elle accorde : ses pertes ne sont pas "
                                             "connues, le total et les watts rayonnés les comptent nulles."));
                // This replaces the figure the loop above has just put in the tuner's column;
                // setItem deletes the item it replaces.
                table->setItem(row, 5 + int(Stage::Tuner), unknown);
            }
            table->setItem(row, 11, tableCell(dbCell(p.totalDb())));
            table->setItem(row, 12, tableCell(p.radiates() ? decimalText(p.radiatedW, 1) : QString()));
            table->setItem(row, 13, tableCell(p.radiates() ? decimalText(p.radiatedPct(), 1) : QString()));
            table->setItem(row, 14, tableCell(std::isfinite(p.gainDbi) ? decimalText(p.gainDbi, 1) : QString()));
            table->setItem(row, 15,
                tableCell(std::isfinite(p.takeoffDeg) ? QStringLiteral("%1°").arg(decimalText(p.takeoffDeg, 0))
                                                      : QString()));
        }
        if (comparing) {
            const LedgerPoint& q = b[i].at;
            // Watts when B radiates, blank when it is matched but has no radiated power, and the
            // refusal text when it is not matched, with the reason in the tooltip.
            table->setItem(row, 16,
                tableCell(q.radiates() ? decimalText(q.radiatedW, 1) : (q.matched ? QString() : Quor::tr("pas d'accord"))));
            table->item(row, 16)->setToolTip(q.matched ? QString() : q.reason);
            table->setItem(row, 17, tableCell(dbCell(deltaDb(p, q))));
        }
        // A bar a band (two when comparing), at its reference.
        if (r.sample.point != BandPoint::Reference || r.sample.between)
            continue;
        // The last field is the difference from A, which A's own bar does not have, hence NaN.
        barList.push_back({ QStringLiteral("%1 m").arg(r.metres) + (comparing ? QStringLiteral(" A") : QString()),
            readableOnWhite(bandColour(r.sample.band)), p, NAN });
        if (comparing)
            barList.push_back({ QStringLiteral("%1 m B").arg(r.metres), readableOnWhite(bandColour(r.sample.band)), b[i].at,
                deltaDb(p, b[i].at) });
    }
    // Fitted again when rows or the compared columns come or go.
    if (table->rowCount() * 2 + comparing != fittedRows) {
        table->resizeColumnsToContents();
        // Short headings get a margin on either side.
        const QFontMetrics fm(table->horizontalHeader()->font());
        for (int c = 0; c < table->columnCount(); ++c)
            table->setColumnWidth(c,
                std::max(table->columnWidth(c), fm.horizontalAdvance(table->horizontalHeaderItem(c)->text()) + 12));
        // Twice the row count plus the flag gives each layout its own number: 10 rows make 20
        // alone and 21 compared. The starting -1 matches none, so the first fill fits the columns,
        // and later fills of the same shape leave the widths as they are.
        fittedRows = table->rowCount() * 2 + comparing;
    }
    table->setUpdatesEnabled(true);
    bars->setBars(std::move(barList));
    exportButton->setEnabled(!a.empty());
    QStringList notes;
    notes << Quor::tr("Barres à la fréquence de référence de chaque bande ; le tableau donne aussi les bords.");
    if (refused > 0)
        notes << Quor::tr("Points sans accord : %1.").arg(refused);
    if (approximate > 0)
        notes << approximateGroundCount(approximate);
    // One impossible row is enough to show the notes as an error; refused matches and approximate
    // grounds alone still count as done.
    if (impossible > 0)
        status.showError(notes.join(QLatin1Char(' ')));
    else
        status.showDone(notes.join(QLatin1Char(' ')));
}
