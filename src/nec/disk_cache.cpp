// SPDX-License-Identifier: GPL-3.0-or-later
#include "nec/disk_cache.h"

#include "toolkit/language.h"

#include <QCryptographicHash>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QStandardPaths>
#include <algorithm>
#include <cmath>
#include <mutex>

namespace {

// The first line: magic, checksum of the rest, hash of the key the entry was
// computed for (also its file's name). Entries of another version are dropped
// silently.
constexpr char Magic[] = "quor-nec 2";
// The largest file read: a pattern on a 0.5 degree grid all round is well below.
constexpr qint64 MaxEntryBytes = 8LL * 1024 * 1024;

// Guards the list behind notices(), which does not lock by itself: whoever touches the list must
// hold this mutex first.
std::mutex noticeMutex;
QStringList& notices()
{
    static QStringList list;
    return list;
}
void say(const QString& text)
{
    std::lock_guard lock(noticeMutex);
    // A fault met many times in a run is told once, until takeDiskCacheNotices empties the list;
    // after that it can be told again.
    if (!notices().contains(text))
        notices() << text;
}

QByteArray keyHash(const QString& key)
{
    return QCryptographicHash::hash(key.toUtf8(), QCryptographicHash::Sha256).toHex();
}

QString entryPath(const QString& key)
{
    // The first two hex digits name a subfolder, which spreads the entries over at most 256 of
    // them: a hash starting with ab12 is kept under ab/ab12….txt.
    const QByteArray hash = keyHash(key);
    return QDir(diskCacheFolder()).filePath(QString::fromLatin1(hash.left(2) + '/' + hash + ".txt"));
}

QByteArray checksum(const QByteArray& body)
{
    return QCryptographicHash::hash(body, QCryptographicHash::Sha256).toHex();
}

// 17 significant digits bring a double back bit for bit, so a kept result equals the computed one.
QByteArray number(double v) { return QByteArray::number(v, 'g', 17); }

// Removes the entry at key and says it is computed again.
void dropDamaged(const QString& key)
{
    const QString path = entryPath(key);
    QFile::remove(path);
    say(Quor::tr("Un résultat NEC-2 gardé sur le disque était abîmé (%1) : il est recalculé.")
            .arg(QDir::toNativeSeparators(path)));
}

// Nothing for key: its entry is dropped as damaged.
constexpr struct {
    // nullopt_t converts to an optional of whatever type, so the same "return damaged(key)" serves
    // the readers of feeds, patterns and raw text.
    std::nullopt_t operator()(const QString& key) const
    {
        dropDamaged(key);
        return std::nullopt;
    }
} damaged;

// The body of the entry at key, or nothing when it is not there; a damaged
// one, or one computed for another key, is removed and said.
std::optional<QByteArray> readEntry(const QString& key)
{
    const QString path = entryPath(key);
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return std::nullopt; // not kept (or removed meanwhile by another process)
    // One byte beyond the limit is enough to recognise an oversized file below without loading all
    // of it.
    const QByteArray all = f.read(MaxEntryBytes + 1);
    f.close();
    const qsizetype eol = all.indexOf('\n');
    const QByteArray head = all.left(eol);
    const QByteArray body = all.mid(eol + 1);
    // This test must come before the header comparison, which would report an old entry as
    // damaged. The space added after Magic keeps a version such as 20 from being taken for 2.
    if (eol > 0 && head.startsWith("quor-nec ") && !head.startsWith(QByteArray(Magic) + ' ')) {
        QFile::remove(path); // written by another version
        return std::nullopt;
    }
    // The whole header is rebuilt and compared at once: a truncated or altered body changes the
    // checksum, and a file standing under the wrong name fails on the key's hash.
    if (eol < 0 || all.size() > MaxEntryBytes || head != QByteArray(Magic) + ' ' + checksum(body) + ' ' + keyHash(key))
        return damaged(key);
    return body;
}

// Whether a frequency read from an entry is the one asked, as the deck writes it.
bool sameFrequency(double read, double askedMHz)
{
    // The deck carries 10 significant digits, so the engine may return a frequency that differs
    // from the asked double further down: 14.1500000000001 and 14.15 count as the same.
    return QString::number(read, 'g', 10) == QString::number(askedMHz, 'g', 10);
}

} // namespace

// Removes the entries written longest ago once the folder exceeds maxBytes. Reading an entry does
// not renew its date, so age here means time since writing, not since last use.
void trimDiskCache(qint64 maxBytes)
{
    struct Entry {
        QString path;
        qint64 size;
        QDateTime modified;
    };
    std::vector<Entry> entries;
    qint64 total = 0;
    QDirIterator it(diskCacheFolder(), { QStringLiteral("*.txt") }, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QFileInfo info(it.next());
        entries.push_back({ info.filePath(), info.size(), info.lastModified() });
        total += info.size();
    }
    if (total <= maxBytes)
        return;
    std::sort(entries.begin(), entries.end(), [](const Entry& a, const Entry& b) { return a.modified < b.modified; });
    for (const Entry& e : entries) {
        // Going down to three quarters leaves room for new entries before the next trim has to
        // delete: with a limit of 100 MB, a folder of 101 MB shrinks to 75 MB or just under.
        if (total <= maxBytes * 3 / 4)
            break;
        // A file that cannot be removed still counts in the total, and the loop makes up for it
        // with the next one.
        if (QFile::remove(e.path))
            total -= e.size;
    }
}

namespace {

// Failures end in a notice and not in an exception: the caller already holds its result, and only
// the copy on disk is lost.
void writeEntry(const QString& key, const QByteArray& body)
{
    const QString path = entryPath(key);
    if (!QDir().mkpath(QFileInfo(path).path())) {
        say(Quor::tr("Le dossier des résultats NEC-2 (%1) ne peut pas être créé : rien n'est gardé sur le disque.")
                .arg(QDir::toNativeSeparators(diskCacheFolder())));
        return;
    }
    QSaveFile f(path);
    const QByteArray all = QByteArray(Magic) + ' ' + checksum(body) + ' ' + keyHash(key) + '\n' + body;
    // QSaveFile writes to a temporary file and renames it on commit, so another process reads
    // either the old entry or the complete new one. When a write falls short, commit is not
    // reached and the previous entry stays.
    if (!f.open(QIODevice::WriteOnly) || f.write(all) != all.size() || !f.commit()) {
        say(Quor::tr("Les résultats NEC-2 ne peuvent pas être gardés dans %1 : %2")
                .arg(QDir::toNativeSeparators(diskCacheFolder()), f.errorString()));
        return;
    }
    // Looked at now and then rather than at every write.
    static std::atomic<int> writes = 0;
    // The remainder is 1 at writes 1, 65, 129 and so on, so even a short run that keeps a single
    // result trims once.
    if (++writes % 64 == 1)
        trimDiskCache();
}

QByteArray statusKey(ResultStatus s) { return necStatusKey(s); }
// Tries each status through necStatusKey, so the spelling lives in one place. A status added to
// the enum must be added to this list, or its entries would be read back as damaged.
std::optional<ResultStatus> statusOf(const QByteArray& key)
{
    for (const ResultStatus s : { ResultStatus::Exact, ResultStatus::ApproximateGround, ResultStatus::Impossible,
             ResultStatus::Unreliable })
        if (key == necStatusKey(s))
            return s;
    return std::nullopt;
}

bool toDouble(const QByteArray& t, double& v)
{
    bool ok = false;
    v = t.toDouble(&ok);
    // NaN is accepted because number() writes it for a value that is not defined. A caller that
    // needs a finite value has to test for it, as cachedPattern does for its grids.
    return ok || t == "nan";
}

} // namespace

QString diskCacheFolder()
{
    // Not under the application's name, which the window and the command line
    // spell differently: both share one folder.
    return QDir(QStandardPaths::writableLocation(QStandardPaths::GenericCacheLocation))
        .filePath(QStringLiteral("quor/nec2"));
}

// Path, size and modification time together change when the program is replaced, even under the
// same name. Links are resolved first, so two routes to one program give one identity.
QString engineIdentity(const QString& programPath)
{
    const QFileInfo info(programPath);
    return QStringLiteral("%1 %2 %3")
        .arg(info.canonicalFilePath())
        .arg(info.size())
        .arg(info.lastModified().toMSecsSinceEpoch());
}

std::optional<FeedPoint> cachedFeed(const QString& key, double freqMHz)
{
    const std::optional<QByteArray> body = readEntry(key);
    if (!body)
        return std::nullopt;
    const QList<QByteArray> f = body->trimmed().split(' ');
    FeedPoint p;
    double r = 0, x = 0;
    std::optional<ResultStatus> status;
    // The order matters: the frequency is compared only after it has been parsed, and status is
    // dereferenced below only because this condition made sure it is set.
    if (f.size() != 6 || f[0] != "feed" || !toDouble(f[1], p.freqMHz) || !toDouble(f[2], r) || !toDouble(f[3], x)
        || !toDouble(f[4], p.efficiencyPct) || !(status = statusOf(f[5])) || !sameFrequency(p.freqMHz, freqMHz))
        return damaged(key);
    p.z = { r, x };
    p.status = *status;
    return p;
}

// The fields stand in the order cachedFeed reads them. A change of layout needs a new Magic, so
// that older entries are dropped silently and not reported as damaged.
void keepFeed(const QString& key, const FeedPoint& p)
{
    writeEntry(key,
        "feed " + number(p.freqMHz) + ' ' + number(p.z.real()) + ' ' + number(p.z.imag()) + ' '
            + number(p.efficiencyPct) + ' ' + statusKey(p.status) + '\n');
}

std::optional<PatternGrid> cachedPattern(const QString& key, double freqMHz)
{
    const std::optional<QByteArray> body = readEntry(key);
    if (!body)
        return std::nullopt;
    const QList<QByteArray> lines = body->split('\n');
    // keepPattern ends each of its three lines with a newline, so an intact body splits into four
    // parts, the last one empty.
    if (lines.size() < 3)
        return damaged(key);
    const QList<QByteArray> h = lines[0].split(' ');
    PatternGrid g;
    double freeSpace = 0, thetaCount = 0, fullCircle = 0, phiCount = 0;
    std::optional<ResultStatus> status;
    if (h.size() != 12 || h[0] != "pattern" || !toDouble(h[1], g.freqMHz) || !toDouble(h[2], g.stepDeg)
        || !toDouble(h[3], freeSpace) || !toDouble(h[4], thetaCount) || !toDouble(h[5], fullCircle)
        || !toDouble(h[6], phiCount) || !toDouble(h[7], g.feedR) || !(status = statusOf(h[8]))
        || !toDouble(h[9], g.feedX) || !toDouble(h[10], g.averageGain) || !toDouble(h[11], g.budgetEfficiencyPct)
        || !sameFrequency(g.freqMHz, freqMHz))
        return damaged(key);
    // Written as a negated "inside the range" so that NaN is refused as well. It must precede the
    // conversions to int, which are undefined for values out of range, and it bounds the grid at a
    // million values.
    if (!(thetaCount >= 0 && thetaCount <= 1000 && phiCount >= 0 && phiCount <= 1000))
        return damaged(key);
    g.freeSpace = freeSpace != 0;
    g.fullCircle = fullCircle != 0;
    g.thetaCount = int(thetaCount);
    g.phiCount = int(phiCount);
    g.status = *status;
    const size_t n = size_t(g.thetaCount) * size_t(g.phiCount);
    for (auto [line, out] : { std::pair { 1, &g.gain }, std::pair { 2, &g.power } }) {
        const QList<QByteArray> values = lines[line].split(' ');
        // Splitting an empty line gives one empty field, not zero, hence the exception for an
        // empty grid. Otherwise the count must match exactly: 91 thetas by 91 phis need 8281
        // values.
        if (size_t(values.size()) != n && !(n == 0 && values.size() == 1 && values[0].isEmpty()))
            return damaged(key);
        for (qsizetype i = 0; n > 0 && i < values.size(); ++i) {
            double v = 0;
            if (!toDouble(values[i], v) || !std::isfinite(v)) // the engine writes numbers only
                return damaged(key);
            out->push_back(v);
        }
    }
    return g;
}

void keepPattern(const QString& key, const PatternGrid& g)
{
    // The status sits between feedR and feedX, at index 8 of the twelve fields, where
    // cachedPattern expects it.
    QByteArray body = "pattern " + number(g.freqMHz) + ' ' + number(g.stepDeg) + ' ' + (g.freeSpace ? "1" : "0") + ' '
        + QByteArray::number(g.thetaCount) + ' ' + (g.fullCircle ? "1" : "0") + ' ' + QByteArray::number(g.phiCount)
        + ' ' + number(g.feedR) + ' ' + statusKey(g.status) + ' ' + number(g.feedX) + ' ' + number(g.averageGain) + ' '
        + number(g.budgetEfficiencyPct) + '\n';
    for (const std::vector<double>* values : { &g.gain, &g.power }) {
        QByteArrayList t;
        t.reserve(qsizetype(values->size()));
        for (double v : *values)
            t << number(v);
        body += t.join(' ') + '\n';
    }
    writeEntry(key, body);
}

QStringList takeDiskCacheNotices()
{
    std::lock_guard lock(noticeMutex);
    QStringList out;
    // The swap empties the shared list under the same lock, so a notice said meanwhile by another
    // thread is neither lost nor returned twice.
    out.swap(notices());
    return out;
}

void dropCachedEntry(const QString& key) { dropDamaged(key); }

// Only the header is verified here, not what the text means. A caller that cannot use the content
// can discard it through dropCachedEntry.
std::optional<QByteArray> cachedText(const QString& key) { return readEntry(key); }

void keepText(const QString& key, const QByteArray& body) { writeEntry(key, body); }

// The folder itself goes too; writeEntry creates it again at the next result.
void clearDiskCache() { QDir(diskCacheFolder()).removeRecursively(); }
