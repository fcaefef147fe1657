// SPDX-License-Identifier: GPL-3.0-or-later
#include "measure_table.h"

#include "toolkit/language.h"

#include <QStringList>
#include <algorithm>
#include <cmath>

namespace {

// Builds the rows that set a measured sweep beside the model, then writes or reads them. The
// frequencies from modelFrequenciesMHz are those the model is computed at; measureRows pairs the
// resulting points with the sweep's by frequency. The rows then go to measureCsv for text, or to
// feedAt for the antenna's impedance between two points. Rows that are not passive carry no
// antenna value, so the text leaves those cells empty and feedAt passes over them.
QString fixed(double v, int decimals) { return fixedText(v, decimals); }

} // namespace

std::vector<double> modelFrequenciesMHz(const Sweep& sweep, size_t maxCount)
{
    // Rounded up so the result never exceeds maxCount: 450 points with a limit of 200 give (450 +
    // 199) / 200 = 3, hence 150 frequencies.
    const size_t every = std::max<size_t>(1, (sweep.points.size() + maxCount - 1) / std::max<size_t>(1, maxCount));
    std::vector<double> mhz;
    for (size_t i = 0; i < sweep.points.size(); i += every)
        if (sweep.points[i].hz > 0)
            mhz.push_back(sweep.points[i].hz / 1e6);
    return mhz;
}

std::vector<MeasureRow> measureRows(
    const Sweep& sweep, bool measuredAtTuner, const Line& line, const std::vector<FeedPoint>& model)
{
    std::vector<MeasureRow> rows;
    size_t next = 0;
    for (const SweepPoint& s : sweep.points) {
        MeasureRow r;
        r.hz = s.hz;
        r.measured = s.z;
        const double mhz = s.hz / 1e6;
        r.passive = s.passive();
        r.reflection = std::abs(reflectionOf(s.z, sweep.referenceOhms));
        if (r.passive)
            r.atFeed = measuredAtTuner && mhz > 0 ? atFeedPoint(line, s.z, mhz) : s.z;
        // The cursor only moves forward, so both the sweep and the model must be in rising
        // frequency; a model list out of order would leave rows without a model.
        while (next < model.size() && model[next].freqMHz < mhz * (1 - 1e-12))
            ++next;
        if (next < model.size() && std::abs(model[next].freqMHz - mhz) <= 1e-9 * std::max(1.0, mhz)) {
            r.nec = model[next].status;
            if (model[next].possible())
                r.model = model[next].z;
        }
        const double g = r.reflection;
        r.swr = g < 1 ? (1 + g) / (1 - g) : INFINITY;
        rows.push_back(r);
    }
    return rows;
}

QString measureCsv(const std::vector<MeasureRow>& rows)
{
    QString t = QStringLiteral(
        "frequence_khz,mesure_r,mesure_x,antenne_r,antenne_x,modele_r,modele_x,ros_mesure,s11_module,passive,nec\n");
    for (const MeasureRow& r : rows) {
        QStringList row = { QString::number(r.hz / 1e3, 'g', 12), fixed(r.measured.real(), 2),
            fixed(r.measured.imag(), 2) };
        // Empty cells stand in for a missing value so that each row keeps its eleven columns.
        if (r.passive)
            row << fixed(r.atFeed.real(), 2) << fixed(r.atFeed.imag(), 2);
        else
            row << QString() << QString();
        if (r.model)
            row << fixed(r.model->real(), 2) << fixed(r.model->imag(), 2);
        else
            row << QString() << QString();
        row << (std::isfinite(r.swr) ? fixed(r.swr, 2) : QString()) << fixed(r.reflection, 4)
            << (r.passive ? QStringLiteral("oui") : QStringLiteral("non"))
            << (r.nec ? QLatin1String(necStatusKey(*r.nec)) : QLatin1String());
        t += row.join(QLatin1Char(',')) + QLatin1Char('\n');
    }
    return t;
}

std::optional<Complex> feedAt(const std::vector<MeasureRow>& all, double hz)
{
    std::vector<const MeasureRow*> rows;
    for (const MeasureRow& r : all)
        if (r.passive)
            rows.push_back(&r);
    // Past this test lower_bound always finds a row, so dereferencing after is valid.
    if (rows.empty() || hz < rows.front()->hz || hz > rows.back()->hz)
        return std::nullopt;
    const auto after
        = std::lower_bound(rows.begin(), rows.end(), hz, [](const MeasureRow* r, double f) { return r->hz < f; });
    if ((*after)->hz == hz || after == rows.begin())
        return (*after)->atFeed;
    const MeasureRow* before = *(after - 1);
    // Between 7.0 and 7.2 MHz, 7.05 MHz gives t = 0.25.
    const double t = (hz - before->hz) / ((*after)->hz - before->hz);
    return before->atFeed + t * ((*after)->atFeed - before->atFeed);
}
