#include "band_file.h"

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
        if (data[pos] == '\r' && pos + 1 < data.size() && data[pos + 1] == '\n')
            ++pos;
        ++pos;
    }
    return line;
}

} // namespace

bool readBandFile(const QByteArray& data, BandRows& Val_Freq)
{
    qsizetype pos = 0;
    for (int k = 1; k <= BandCount; ++k) {
        const QByteArray line = nextLine(data, pos);
        qint32 value = 0;
        if (!tryStrToInt(QString::fromLatin1(line.left(2)), value))
            return false;
        Val_Freq[k][2] = value;
        if (!tryStrToInt(QString::fromLatin1(line.mid(3, 5)), value))
            return false;
        Val_Freq[k][1] = value;
    }
    return true;
}

bool loadBandFile(const QString& path, BandRows& Val_Freq)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    const QByteArray data = file.readAll();
    if (file.error() != QFileDevice::NoError)
        return false;
    return readBandFile(data, Val_Freq);
}

QByteArray formatBandFile(const BandRows& Val_Freq)
{
    QByteArray out;
    for (int k = 1; k <= BandCount; ++k) {
        out += QByteArray::number(Val_Freq[k][2]).rightJustified(2, ' ');
        out += ' ';
        out += QByteArray::number(Val_Freq[k][1]);
        out += "\r\n";
    }
    return out;
}

void saveBandFile(const QString& path, const BandRows& Val_Freq)
{
    QSaveFile file(path);
    const QByteArray bytes = formatBandFile(Val_Freq);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.commit())
        throw QuorError(QStringLiteral("Impossible d'écrire le fichier des bandes %1 : %2\n"
                                       "Le fichier précédent est inchangé.")
                            .arg(path, file.errorString()));
}
