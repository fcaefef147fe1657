// SPDX-License-Identifier: GPL-3.0-or-later
#include "station_value.h"
#include "toolkit/language.h"

#include "station/feeders.h"
#include "toolkit/errors.h"

#include <QFile>
#include <QStringList>
#include <cmath>

// Turns the three settings files into the numeric station that the calculations take, then works
// out the power reaching the ladder line. The files are read together, and the cache repeats that
// when one of their stamps changes. The line is built first, by stationLadder, because
// stationChainOf takes it ready-made; that step parses the text fields, picks the tuner and checks
// ranges. The resulting chain is what powerIntoLadderW hands to stationPoint.
StationFiles loadStationFiles(QString& notice)
{
    StationFiles s;
    const QString antennaFile = QString::fromLatin1(AntennaSettingsFileName);
    QString antennaNotice, chainNotice, tunerNotice;
    s.antenna = loadAntennaSettings(antennaFile, antennaNotice);
    if (!QFile::exists(antennaFile))
        antennaNotice.clear();
    s.chain = loadStationSettings(QString::fromLatin1(StationSettingsFileName), chainNotice);
    s.mine = loadTunerSettings(QString::fromLatin1(TunerSettingsFileName), tunerNotice);
    QStringList said;
    // notice is overwritten in every case: one line for each file with something to say, empty
    // when none has.
    for (const QString& t : { antennaNotice, chainNotice, tunerNotice })
        if (!t.isEmpty())
            said << t;
    notice = said.join(QLatin1Char('\n'));
    return s;
}

const StationFiles& StationFileCache::current()
{
    // The stamps are taken before the files are read. A file saved during the load then still
    // differs from its stamp, and the next call reads it again; taken afterwards, they would hide
    // that change.
    const std::array<SettingsFileStamp, 3> now { settingsFileStamp(QString::fromLatin1(AntennaSettingsFileName)),
        settingsFileStamp(QString::fromLatin1(StationSettingsFileName)),
        settingsFileStamp(QString::fromLatin1(TunerSettingsFileName)) };
    // loaded is tested first so that the first call, or one after forget(), reads the files even
    // if the stamps happen to agree.
    if (!loaded || now != stamps) {
        files = loadStationFiles(lastNotice);
        stamps = now;
        loaded = true;
    }
    return files;
}

const LadderPreset* stationLadderType(const ChainChoice& c) { return ladderPreset(c.ladder); }

Line stationLadder(const AntennaSettings& a, const ChainChoice& c, double lengthM, double typedVf)
{
    Line line;
    line.z0 = a.z0;
    line.lossDb100m = a.lossDb100m;
    line.vf = typedVf;
    line.lengthM = lengthM;
    if (const LadderPreset* type = stationLadderType(c))
        line = withLadder(line, *type);
    return line;
}

TunerParts stationTunerParts(const ChainChoice& c, const TunerSettings& mine)
{
    // A key that matches no preset falls back to the user's own tuner.
    if (c.tuner != QLatin1String("mienne"))
        if (const TunerPreset* p = tunerPreset(c.tuner))
            return p->parts;
    return mine.setup.parts;
}

StationChain stationChainOf(const ChainChoice& c, const TunerSettings& mine, const Line& ladder)
{
    StationChain s;
    s.ladder = ladder;
    if (!tunerPlaceOfKey(c.place, s.place))
        throw QuorError(Quor::tr("Boîte d'accord : « %1 » n'est pas une place connue.").arg(c.place));
    s.tuner = stationTunerParts(c, mine);
    s.balun = c.balun;
    // Ties each text to its destination and to the label used in the error. It holds references
    // into c and pointers into s, so it must not outlive this call. The labels are only marked
    // here and translated when thrown.
    const struct {
        const QString& text;
        double* value;
        const char* name;
    } numbers[] = {
        { c.balunLossDb, &s.balunLossDb, QT_TRANSLATE_NOOP("Quor", "Pertes du balun (dB) :") },
        { c.coaxM, &s.coax.lengthM, QT_TRANSLATE_NOOP("Quor", "Longueur du coaxial (m) :") },
        { c.powerW, &s.powerW, QT_TRANSLATE_NOOP("Quor", "Puissance (W) :") },
    };
    // The coax's figures are its type's; its length is the station's.
    if (!coaxOfKey(c.coax, s.coax))
        throw QuorError(Quor::tr("Coaxial : « %1 » n'est pas un type connu.").arg(c.coax));
    for (const auto& n : numbers) {
        bool ok = false;
        const double v = n.text.toDouble(&ok);
        if (!ok || !std::isfinite(v))
            throw QuorError(Quor::tr("%1 « %2 » n'est pas un nombre.").arg(Quor::tr(n.name), n.text));
        *n.value = v;
    }
    checkStationChain(s);
    return s;
}

double powerIntoLadderW(const StationChain& c, Complex zb, double freqMHz)
{
    // The antenna's losses are left unknown because the sum below stops at the balun.
    const LedgerPoint p = stationPoint(c, zb, freqMHz, {});
    if (!p.matched)
        return NAN;
    double db = 0;
    for (Stage s : { Stage::Coax, Stage::Tuner, Stage::Balun }) {
        const double stage = p.loss(s);
        if (std::isnan(stage))
            return NAN;
        // Losses in dB add up: 1 dB in the coax and 2 dB in the tuner make 3 dB, and 100 W become
        // 100 × 10^-0.3, about 50 W. The ladder's own loss stays out, since the power wanted is
        // the one entering it.
        db += stage;
    }
    return c.powerW * std::pow(10.0, -db / 10);
}
