// SPDX-License-Identifier: GPL-3.0-or-later
#include "ledger_picture.h"
#include "station/ledger.h"
#include "toolkit/language.h"
#include "toolkit/number_text.h"

#include <QFontMetricsF>
#include <algorithm>
#include <cmath>

namespace {

// Draws station power budgets as horizontal bars and answers questions about that picture: its
// size, the bar under a point and the text of a tooltip. Drawing, sizing and hit testing share the
// height constants and the small geometry helpers, so a change to one of these moves all three
// together. drawBudgetBars stacks title, legend and rows from the top down, then fills each bar
// from the left with the losses and ends it with the radiated power. Lengths are in the units of
// the area given, not in screen pixels.
constexpr double LegendHeight = 24;
constexpr double LabelWidth = 64;
constexpr double FigureWidth = 190;
constexpr double MaxBarHeight = 26;
// Letters in the picture's own units (8.5 points on a 96 dpi screen).
constexpr int FontPixels = 11;
constexpr int TitlePixels = 13;
constexpr double TitleGap = 6;

// One order serves the legend, the bar segments and the tooltip lines, so that they can be read
// against each other.
constexpr std::array<Stage, StageCount> Stages { Stage::Coax, Stage::Tuner, Stage::Balun, Stage::Ladder, Stage::Wire,
    Stage::Ground };

QFont withPixels(QFont font, int pixels, bool bold = false)
{
    font.setPixelSize(pixels);
    font.setBold(bold);
    return font;
}

// Measuring and drawing the title must use the same flags; otherwise the wrapped text could need
// more height than titleHeight reserved.
constexpr int TitleFlags = Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap;

// The title's height at a width, nothing without one.
double titleHeight(const QFont& font, double width, const QStringList& title)
{
    if (title.isEmpty())
        return 0;
    const QFontMetricsF fm(font);
    // The width loses 8 because drawing insets the title by 4 on each side. The huge height leaves
    // the wrapping free to take as many lines as it needs.
    return fm.boundingRect(QRectF(0, 0, width - 8, 1e6), TitleFlags, title.join(QLatin1Char('\n'))).height()
        + TitleGap;
}

// The rows under the title and the legend.
QRectF barsArea(const QRectF& area, double titleH = 0) { return area.adjusted(0, titleH + LegendHeight, 0, 0); }

// Rows share the height evenly up to 26 * 1.4 = 36.4 units, so a few bars do not swell to fill a
// tall area. No bars gives 0, which avoids the division and which budgetBarAt takes as nothing to
// hit.
double rowHeight(const QRectF& rows, size_t count)
{
    return count == 0 ? 0 : std::min(MaxBarHeight * 1.4, rows.height() / double(count));
}

// Below 10 W a decimal is kept, as whole watts would be too coarse there: 3.4 W, but 34 W.
QString watts(double w) { return Quor::tr("%1 W").arg(decimalText(w, w < 10 ? 1 : 0)); }

} // namespace

QColor stageColour(Stage s)
{
    switch (s) {
    case Stage::Coax:
        return { 0x3F, 0x5F, 0x9A };
    case Stage::Tuner:
        return { 0xE6, 0x8A, 0x1E };
    case Stage::Balun:
        return { 0x8E, 0x5B, 0xB5 };
    case Stage::Ladder:
        return { 0xC9, 0xB0, 0x3A };
    case Stage::Wire:
        return { 0x90, 0x90, 0x90 };
    case Stage::Ground:
        return { 0x6B, 0x4A, 0x2A };
    }
    return Qt::black;
}

QString stageName(Stage s)
{
    switch (s) {
    case Stage::Coax:
        return Quor::tr("coaxial");
    case Stage::Tuner:
        return Quor::tr("boîte");
    case Stage::Balun:
        return Quor::tr("balun");
    case Stage::Ladder:
        return Quor::tr("ligne");
    case Stage::Wire:
        return Quor::tr("fil");
    case Stage::Ground:
        return Quor::tr("sol");
    }
    return {};
}

QColor radiatedColour() { return { 0x2E, 0x9E, 0x4F }; }

void drawBudgetBars(QPainter& p, const QRectF& area, const std::vector<BudgetBar>& bars, const QStringList& title)
{
    p.save();
    // Segments meet at fractional positions; with antialiasing their edges would blend into the
    // background and show seams.
    p.setRenderHint(QPainter::Antialiasing, false);
    p.fillRect(area, Qt::white);
    const QFont titleFont = withPixels(p.font(), TitlePixels, true);
    const double titleH = titleHeight(titleFont, area.width(), title);
    if (titleH > 0) {
        p.setFont(titleFont);
        p.setPen(Qt::black);
        p.drawText(area.adjusted(4, 4, -4, 0), TitleFlags, title.join(QLatin1Char('\n')));
    }
    // When there is a title the painter's font is now the bold one, so this call must reset the
    // weight as well as the size; the default argument does so.
    const QFont font = withPixels(p.font(), FontPixels);
    p.setFont(font);
    const QFontMetricsF fm(font);

    // The legend: a swatch and a name each.
    double x = area.left() + 4;
    const double y = area.top() + titleH + 6;
    // Each call moves x past its own square, name and a gap of 12, so the order of the calls is
    // the order of the legend from left to right.
    auto swatch = [&](const QColor& c, const QString& name) {
        p.fillRect(QRectF(x, y, 12, 12), c);
        p.setPen(Qt::black);
        p.drawText(QPointF(x + 16, y + 10), name);
        x += 16 + fm.horizontalAdvance(name) + 12;
    };
    for (Stage s : Stages)
        swatch(stageColour(s), stageName(s));
    swatch(radiatedColour(), Quor::tr("rayonné"));

    const QRectF rows = barsArea(area, titleH);
    const double rh = rowHeight(rows, bars.size());
    // At the full row height of 36.4 the bar is capped at 26; in a row of 20 it is 14.4, and the
    // rest is the gap between bars.
    const double barH = std::min(MaxBarHeight, rh * 0.72);
    // The bar gets what the label and figure columns leave: 600 wide gives 600 - 64 - 190 = 346.
    // The floor of 10 keeps it positive in a narrow area.
    const double left = rows.left() + LabelWidth, width = std::max(10.0, rows.width() - LabelWidth - FigureWidth);
    for (size_t i = 0; i < bars.size(); ++i) {
        const BudgetBar& b = bars[i];
        const double top = rows.top() + rh * double(i) + (rh - barH) / 2;
        p.setPen(b.labelColour.isValid() ? b.labelColour : QColor(Qt::black));
        p.drawText(QRectF(rows.left() + 2, top, LabelWidth - 6, barH), Qt::AlignVCenter | Qt::AlignLeft, b.label);
        const QRectF whole(left, top, width, barH);
        // Without radiated power there is nothing to divide into segments, so a pale bar carries
        // the reason instead. A station without a tuner whose SWR is too high still has a figure
        // in txSwr, which tells it from a point without a result.
        if (!b.at.radiates()) {
            p.fillRect(whole, QColor(0xF2, 0xF2, 0xF2));
            p.setPen(QColor(0x80, 0x00, 0x00));
            // A point NEC-2 gave no possible result for has no tuner and no SWR.
            const bool noResult = b.at.matched || (!b.at.hasTuner && std::isnan(b.at.txSwr));
            const QString why = noResult ? Quor::tr("pas de résultat de NEC-2") : Quor::tr("pas d'accord");
            p.drawText(whole.adjusted(6, 0, 0, 0), Qt::AlignVCenter | Qt::AlignLeft, why);
            continue;
        }
        double from = left;
        // The length is the stage's part of the transmitter power: 25 W of 100 W on a bar 346 wide
        // takes 86.5. The watts are written only where they fit with a margin of 4; the tooltip
        // still has them. Advancing from places the next segment flush against this one.
        auto segment = [&](double w, const QColor& c, bool light) {
            const double span = width * w / b.at.powerW;
            const QRectF r(from, top, span, barH);
            p.fillRect(r, c);
            const QString text = watts(w);
            if (fm.horizontalAdvance(text) + 4 < span) {
                p.setPen(light ? Qt::black : Qt::white);
                p.drawText(r, Qt::AlignCenter, text);
            }
            from += span;
        };
        // The last argument asks for black letters on the paler colours, where white would be hard
        // to read.
        for (Stage s : Stages)
            segment(b.at.lossW(s), stageColour(s), s == Stage::Ladder || s == Stage::Tuner || s == Stage::Wire);
        segment(b.at.radiatedW, radiatedColour(), false);
        p.setPen(QColor(0x60, 0x60, 0x60));
        p.drawRect(whole);
        p.setPen(Qt::black);
        // The loss is negated to read as a change of level: 50 W radiated out of 100 W shows about
        // -3.0 dB.
        QString figure = Quor::tr("%1 (%2 dB)").arg(watts(b.at.radiatedW), signedText(-b.at.totalDb(), 1));
        // The difference stays NaN unless two stations are compared, and then no B − A part is
        // added.
        if (std::isfinite(b.deltaDb))
            figure += Quor::tr(", B − A %1 dB").arg(signedText(b.deltaDb, 1));
        p.drawText(QRectF(left + width + 6, top, FigureWidth - 6, barH), Qt::AlignVCenter | Qt::AlignLeft, figure);
    }
    p.restore();
}

QSize budgetPictureSize(int width, size_t count, const QStringList& title)
{
    const double titleH = titleHeight(withPixels(QFont(), TitlePixels, true), width, title);
    // An empty list still gets the height of one row. Eight bars without a title need 24 + 8 *
    // 36.4 = 315.2, rounded up to 316 so that the last row is not cut.
    return { width, int(std::ceil(titleH + LegendHeight + MaxBarHeight * 1.4 * double(std::max<size_t>(count, 1)))) };
}

int budgetBarAt(const QRectF& area, size_t count, QPointF at)
{
    const QRectF rows = barsArea(area);
    const double rh = rowHeight(rows, count);
    if (rh <= 0 || !rows.contains(at))
        return -1;
    // The whole row counts as a hit, including the gap around its bar. Capped rows may end above
    // the area's bottom: with two bars, a point 80 below the first row's top gives index 2, which
    // the next line rejects.
    const int i = int((at.y() - rows.top()) / rh);
    return i >= 0 && size_t(i) < count ? i : -1;
}

QString budgetBarTip(const BudgetBar& b)
{
    QStringList lines { b.label };
    const LedgerPoint& a = b.at;
    // An unmatched point stops here, since its SWR may be NaN and its watts were not worked out;
    // the reason says what there is to say.
    if (!a.matched) {
        lines << Quor::tr("Pas d'accord : %1").arg(a.reason);
        return lines.join(QLatin1Char('\n'));
    }
    lines << Quor::tr("Émetteur : %1, ROS %2").arg(watts(a.powerW), decimalText(a.txSwr, 2));
    // A stage can have a loss in dB but no watts, when the antenna's shares are unknown; the watts
    // are then left off instead of the whole line. An unknown tuner loss is tested first because
    // its stored zero is finite and would pass for a real figure.
    for (Stage s : Stages)
        if (s == Stage::Tuner && !tunerLossKnown(a))
            lines << Quor::tr("%1 : pertes inconnues, comptées nulles").arg(stageName(s));
        else if (std::isfinite(a.loss(s)))
            lines << Quor::tr("%1 : %2 dB%3")
                         .arg(stageName(s), decimalText(a.loss(s), 2),
                             std::isfinite(a.lossW(s)) ? QStringLiteral(", ") + watts(a.lossW(s)) : QString());
    if (a.radiates())
        lines << Quor::tr("Rayonné : %1 (%2 %), pertes %3 dB")
                     .arg(watts(a.radiatedW), decimalText(a.radiatedPct(), 1), decimalText(a.totalDb(), 2));
    if (std::isfinite(a.gainDbi))
        lines << Quor::tr("Gain %1 dBi à %2° de hauteur").arg(decimalText(a.gainDbi, 1), decimalText(a.takeoffDeg, 0));
    if (std::isfinite(b.deltaDb))
        lines << Quor::tr("Écart avec la station A : %1 dB").arg(decimalText(b.deltaDb, 2));
    return lines.join(QLatin1Char('\n'));
}
