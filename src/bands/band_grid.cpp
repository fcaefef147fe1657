// SPDX-License-Identifier: GPL-3.0-or-later
#include "band_grid.h"
#include "toolkit/language.h"

#include "bands/band_file.h"
#include "toolkit/checked.h"

namespace {

// Converts the band table to the editor's texts and back, refusing a cell the band file could not
// hold. On the way back, tableFromGrid passes each cell to convert, which parses it and then tests
// its column's limits, with place wording the position for the error. The first bad cell throws,
// so the caller gets a whole table or none.
QString place(int row, int column)
{
    return Quor::tr("Ligne %1, colonne « %2 »").arg(row).arg(column == 0 ? Quor::tr("Bandes") : Quor::tr("Fréquences"));
}

qint32 convert(const QString& text, int row, int column)
{
    qint32 v = 0;
    if (!tryStrToInt(text, v))
        throw ConversionError(Quor::tr("%1 : « %2 » n'est pas un nombre entier valide").arg(place(row, column), text));
    // The limits, -9 to 99, are what two characters can hold; 100 or -10 would need a third.
    if (column == 0 && (v < MinBand || v > MaxBand))
        throw ConversionError(Quor::tr("%1 : la bande %2 ne tient pas dans le fichier des bandes "
                                       "(de %3 à %4 m)")
                                  .arg(place(row, column))
                                  .arg(v)
                                  .arg(MinBand)
                                  .arg(MaxBand));
    if (column == 1 && (v < MinFrequency || v > MaxFrequency))
        throw ConversionError(Quor::tr("%1 : la fréquence %2 kHz doit être comprise entre %3 et %4 kHz")
                                  .arg(place(row, column))
                                  .arg(v)
                                  .arg(MinFrequency)
                                  .arg(MaxFrequency));
    return v;
}

} // namespace

GridTexts gridFromTable(const BandRows& Val_Freq)
{
    GridTexts cells;
    for (int k = 1; k <= BandCount; ++k) {
        cells[k][0] = IntToStr(Val_Freq[k][BandMetres]);
        cells[k][1] = IntToStr(Val_Freq[k][BandFrequency]);
    }
    return cells;
}

BandRows tableFromGrid(const GridTexts& cells)
{
    // Zeroed first because the loop starts at row 1 and leaves row 0 unwritten.
    BandRows rows {};
    for (int k = 1; k <= BandCount; ++k) {
        // When both cells of a row are bad, this order makes the frequency the one reported.
        rows[k][BandFrequency] = convert(cells[k][1], k, 1);
        rows[k][BandMetres] = convert(cells[k][0], k, 0);
    }
    return rows;
}
