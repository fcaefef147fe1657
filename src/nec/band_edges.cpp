// SPDX-License-Identifier: GPL-3.0-or-later
#include "band_edges.h"
#include "toolkit/language.h"
#include "toolkit/number_text.h"

#include "toolkit/errors.h"

#include <QFile>
#include <QStringList>
#include <cmath>

// Turns text lines of band edges into a table and derives from it the frequencies to compute and a
// warning about references outside their band. One parser serves both the user's file and the
// delivered table, so both obey the same rules. A fault in the user's file makes loadBandEdges
// fall back on the delivered table, which is parsed once and then shared. The two functions that
// walk the selected bands look each one up by its designation in metres, and accept that the table
// may lack it.
std::vector<BandEdges> readBandEdges(const QByteArray& text)
{
    std::vector<BandEdges> table;
    const QList<QByteArray> lines = text.split('\n');
    for (int i = 0; i < lines.size(); ++i) {
        const QByteArray line = lines[i].trimmed();
        if (line.isEmpty() || line.startsWith('#'))
            continue;
        // simplified() folds tabs and runs of blanks into one space, so columns aligned by hand
        // still split into exactly three fields.
        const QList<QByteArray> fields = line.simplified().split(' ');
        bool okBand = false, okLow = false, okHigh = false;
        BandEdges e;
        if (fields.size() == 3) {
            e.metres = fields[0].toInt(&okBand);
            e.lowKHz = fields[1].toDouble(&okLow);
            e.highKHz = fields[2].toDouble(&okHigh);
        }
        // With a wrong field count the flags are still false, so that case fails here too. The
        // finiteness tests are needed because a NaN would pass both comparisons.
        if (!okBand || !okLow || !okHigh || !std::isfinite(e.lowKHz) || !std::isfinite(e.highKHz) || e.lowKHz <= 0
            || e.highKHz <= e.lowKHz)
            throw QuorError(Quor::tr("Fichier des limites de bandes, ligne %1 : il faut « bande début fin », "
                                     "en mètres puis en kHz, le début avant la fin.")
                                .arg(i + 1));
        table.push_back(e);
    }
    return table;
}

std::vector<BandEdges> loadBandEdges(const QString& path, QString& notice)
{
    QFile f(path);
    // A missing file is a normal case: notice is left as the caller passed it.
    if (!f.exists())
        return deliveredBandEdges();
    try {
        if (!f.open(QIODevice::ReadOnly))
            throw QuorError(f.errorString());
        return readBandEdges(f.readAll());
    } catch (const QuorError& e) {
        notice = Quor::tr("%1 : %2 ; limites livrées utilisées.").arg(path, e.text);
        return deliveredBandEdges();
    }
}

const std::vector<BandEdges>& deliveredBandEdges()
{
    static const std::vector<BandEdges> table = readBandEdges(deliveredBandEdgesFile());
    return table;
}

std::optional<BandEdges> edgesOf(const std::vector<BandEdges>& table, qint32 metres)
{
    // The first match wins; the parser does not reject a band listed twice.
    for (const BandEdges& e : table)
        if (e.metres == metres)
            return e;
    return std::nullopt;
}

const char* bandPointKey(BandPoint p)
{
    switch (p) {
    case BandPoint::Low:
        return QT_TRANSLATE_NOOP("Quor", "bas"); // also the CSV key
    case BandPoint::Reference:
        return QT_TRANSLATE_NOOP("Quor", "ref"); // also the CSV key
    case BandPoint::High:
        return QT_TRANSLATE_NOOP("Quor", "haut"); // also the CSV key
    }
    return "ref";
}

std::vector<BandSample> bandFrequencies(
    const BandRows& Val_Freq, const std::array<bool, 9>& selected, const std::vector<BandEdges>& table)
{
    std::vector<BandSample> out;
    // Bands count from 1, so selected[0] is never looked at.
    for (int k = 1; k <= BandCount; ++k) {
        if (!selected[k])
            continue;
        const auto edges = edgesOf(table, Val_Freq[k][BandMetres]);
        if (edges)
            out.push_back({ k, BandPoint::Low, edges->lowKHz });
        // The reference is not compared with the edges here, so the three frequencies rise only
        // when it lies between them.
        out.push_back({ k, BandPoint::Reference, double(Val_Freq[k][BandFrequency]) });
        if (edges)
            out.push_back({ k, BandPoint::High, edges->highKHz });
    }
    return out;
}

QString referencesOutsideEdges(
    const BandRows& Val_Freq, const std::array<bool, 9>& selected, const std::vector<BandEdges>& table)
{
    QStringList bands;
    for (int k = 1; k <= BandCount; ++k) {
        if (!selected[k])
            continue;
        const auto edges = edgesOf(table, Val_Freq[k][BandMetres]);
        const double f = Val_Freq[k][BandFrequency];
        // The edges themselves count as inside: with 14000–14350, a reference of 14350 passes and
        // 14351 is reported.
        if (edges && (f < edges->lowKHz || f > edges->highKHz))
            bands << Quor::tr("%1 m : %2 kHz hors de %3–%4 kHz")
                         .arg(Val_Freq[k][BandMetres])
                         .arg(f)
                         .arg(frequencyText(edges->lowKHz), frequencyText(edges->highKHz));
    }
    if (bands.isEmpty())
        return {};
    return Quor::tr("Fréquence de référence hors des limites de sa bande (%1) : vérifiez la table des bandes "
                    "ou %2.")
        .arg(bands.join(Quor::tr(" ; ")), QString::fromLatin1(BandEdgesFileName));
}
