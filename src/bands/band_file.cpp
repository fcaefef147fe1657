// SPDX-License-Identifier: GPL-3.0-or-later
#include "band_file.h"
#include "toolkit/language.h"

#include "toolkit/checked.h"

#include <QFile>
#include <QSaveFile>

namespace {

// Line k (0-based) of data up to the first CR or LF; empty past the end.
QByteArray nextLine(const QByteArray& data, qsizetype& pos)
{
    const qsizetype start = pos;
    while (pos < data.size() && data[pos] != '\r' && data[pos] != '\n')
        ++pos;
    QByteArray line = data.mid(start, pos - start);
    if (pos < data.size()) {
        // CR LF counts as one line end. Without this step the LF would be read as an empty line
        // and the next row would fail.
        if (data[pos] == '\r' && pos + 1 < data.size() && data[pos + 1] == '\n')
            ++pos;
        ++pos;
    }
    return line;
}

} // namespace

BandFileStatus readBandFile(const QByteArray& data, BandRows& Val_Freq)
{
    qsizetype pos = 0;
    for (int k = 1; k <= BandCount; ++k) {
        const QByteArray line = nextLine(data, pos);
        qint32 value = 0;
        // Fields are cut by position: "80 3650" gives "80" and "3650". The character at position 3
        // is not checked, and characters past position 8 are ignored.
        if (!tryStrToInt(QString::fromLatin1(line.left(2)), value))
            return { BandFileStatus::Failure::Malformed, k, {} };
        Val_Freq[k][BandMetres] = value;
        if (!tryStrToInt(QString::fromLatin1(line.mid(3, 5)), value))
            return { BandFileStatus::Failure::Malformed, k, {} };
        Val_Freq[k][BandFrequency] = value;
    }
    return {};
}

BandFileStatus loadBandFile(const QString& path, BandRows& Val_Freq)
{
    QFile file(path);
    // Tested before opening, so that a missing file is told apart from one that cannot be opened.
    if (!file.exists())
        return { BandFileStatus::Failure::Missing, 0, {} };
    if (!file.open(QIODevice::ReadOnly))
        return { BandFileStatus::Failure::Unreadable, 0, file.errorString() };
    const QByteArray data = file.readAll();
    // readAll() returns whatever it got before an error. Without this test a partial read could be
    // reported as a malformed line.
    if (file.error() != QFileDevice::NoError)
        return { BandFileStatus::Failure::Unreadable, 0, file.errorString() };
    return readBandFile(data, Val_Freq);
}

QString BandFileStatus::reason(const QString& path) const
{
    switch (failure) {
    case Failure::None:
        return {};
    case Failure::Missing:
        return Quor::tr("Le fichier des bandes %1 n'existe pas.").arg(path);
    case Failure::Unreadable:
        return Quor::tr("Le fichier des bandes %1 ne peut pas être lu : %2").arg(path, detail);
    case Failure::Malformed:
        return Quor::tr("Le fichier des bandes %1 est mal formé à la ligne %2 : il faut la bande en mètres "
                        "en colonnes 1-2 et la fréquence en kHz en colonnes 4-8.")
            .arg(path)
            .arg(line);
    }
    return {};
}

QByteArray formatBandFile(const BandRows& Val_Freq)
{
    QByteArray out;
    for (int k = 1; k <= BandCount; ++k) {
        // Pads 9 to " 9" and leaves 40 alone. A longer number is not cut: 160 would push the
        // frequency one position to the right, out of its columns.
        out += QByteArray::number(Val_Freq[k][BandMetres]).rightJustified(2, ' ');
        out += ' ';
        out += QByteArray::number(Val_Freq[k][BandFrequency]);
        out += "\r\n";
    }
    return out;
}

void saveBandFile(const QString& path, const BandRows& Val_Freq)
{
    QSaveFile file(path);
    const QByteArray bytes = formatBandFile(Val_Freq);
    // The steps run in order and stop at the first failure. Only commit() replaces the old file; a
    // QSaveFile destroyed without it drops its temporary file, which is why the message can say
    // the previous file is unchanged.
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.commit())
        throw QuorError(Quor::tr("Impossible d'écrire le fichier des bandes %1 : %2\n"
                                 "Le fichier précédent est inchangé.")
                            .arg(path, file.errorString()));
}
