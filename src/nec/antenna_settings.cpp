// SPDX-License-Identifier: GPL-3.0-or-later
#include "antenna_settings.h"
#include "toolkit/language.h"

#include "toolkit/errors.h"
#include "toolkit/settings_file.h"

#include <QFile>
#include <QList>
#include <QSaveFile>
#include <QStringList>
#include <cmath>

namespace {

// Turns the antenna settings into key=value text and back, and loads and saves that text as a
// file. Numbers are written with up to ten significant digits and a decimal point whatever the
// locale, which leaves the comma free to separate two values. Reading is lenient: a value that
// cannot be used leaves its setting as it was, and the notice names the key. Saving is strict and
// throws when the file cannot be written. The writer and the reader must agree on each key, so a
// change to one needs the same change in the other.
QString num(double v) { return QString::number(v, 'g', 10); }

// A number within [low, high] (low excluded when open), else false and out untouched.
bool number(const QString& text, double& out, double low = -HUGE_VAL, double high = HUGE_VAL, bool open = false)
{
    bool ok = false;
    const double v = text.trimmed().toDouble(&ok); // QString::toDouble is locale-free
    if (!ok || !std::isfinite(v) || v < low || v > high || (open && v == low))
        return false;
    out = v;
    return true;
}

// A ground the engine accepts.
bool plausible(const Ground& g)
{
    return g.kind != GroundKind::Real || (g.epsr >= 1 && g.epsr <= 100 && g.sigma > 0 && g.sigma <= 100);
}

} // namespace

QString groundKey(const Ground& g)
{
    int count = 0;
    const GroundPreset* presets = groundPresets(count);
    for (int i = 0; i < count; ++i) {
        const Ground& p = presets[i].ground;
        if (p.kind == g.kind && (g.kind != GroundKind::Real || (p.epsr == g.epsr && p.sigma == g.sigma)))
            return QString::fromLatin1(presets[i].key);
    }
    return num(g.epsr) + QLatin1Char(',') + num(g.sigma);
}

// Tries the names first, then two numbers. It checks only that they are finite numbers;
// readAntennaSettings applies the limits afterwards with plausible.
bool groundOfKey(const QString& key, Ground& out)
{
    if (const GroundPreset* p = groundPreset(key.trimmed())) {
        out = p->ground;
        return true;
    }
    const QStringList parts = key.split(QLatin1Char(','));
    Ground g { GroundKind::Real, 0, 0 };
    if (parts.size() != 2 || !number(parts[0], g.epsr) || !number(parts[1], g.sigma))
        return false;
    out = g;
    return true;
}

bool endHeightsOfText(const QString& text, double out[2])
{
    // Empty text means both ends level with the feed point, one number sets both ends, and two set
    // left then right: 8 gives 8 and 8, while 8,6 gives 8 and 6.
    const QString t = text.trimmed();
    if (t.isEmpty()) {
        out[0] = out[1] = NAN;
        return true;
    }
    const QStringList parts = t.split(QLatin1Char(','));
    // Filled apart from out, so that a bad second number does not leave only the first one
    // changed.
    double h[2] = { 0, 0 };
    if (parts.size() > 2 || !number(parts[0], h[0], 0, MaxHeightM, true))
        return false;
    h[1] = h[0];
    if (parts.size() == 2 && !number(parts[1], h[1], 0, MaxHeightM, true))
        return false;
    out[0] = h[0];
    out[1] = h[1];
    return true;
}

QString endHeightsText(const double heights[2])
{
    // Tested before the equality below, since NaN never equals itself. With only one end unset,
    // the caller must replace it first, as formatAntennaSettings does: number() would refuse the
    // nan when reading it back.
    if (std::isnan(heights[0]) && std::isnan(heights[1]))
        return QString();
    if (heights[0] == heights[1])
        return num(heights[0]);
    return num(heights[0]) + QLatin1Char(',') + num(heights[1]);
}

// The branch length comes from the caller, not from the settings. The line's values and the route
// stay behind, as Antenna has no place for them.
Antenna antennaOf(double branchM, const AntennaSettings& s)
{
    Antenna a;
    a.branchM = branchM;
    a.heightM = s.heightM;
    a.diameterMm = s.diameterMm;
    a.material = s.material;
    a.ground = s.ground;
    a.endHeightM[0] = s.endHeightM[0];
    a.endHeightM[1] = s.endHeightM[1];
    a.planAngleDeg = s.planAngleDeg;
    a.tailM = s.tailM;
    return a;
}

QByteArray formatAntennaSettings(const AntennaSettings& s, AntennaKeys keys)
{
    const bool all = keys == AntennaKeys::All;
    QString t;
    t += QStringLiteral("hauteur=%1\n").arg(num(s.heightM));
    t += QStringLiteral("diametre=%1\n").arg(num(s.diameterMm));
    t += QStringLiteral("materiau=%1\n").arg(QLatin1String(materialKey(s.material)));
    t += QStringLiteral("sol=%1\n").arg(groundKey(s.ground));
    t += QStringLiteral("z0=%1\n").arg(num(s.z0));
    t += QStringLiteral("pertes=%1\n").arg(num(s.lossDb100m));
    // A flat doublet's file stays as it always was.
    if (!std::isnan(s.endHeightM[0]) || !std::isnan(s.endHeightM[1])) {
        // One end set: the other is level with the feed point.
        const double ends[2] = { std::isnan(s.endHeightM[0]) ? s.heightM : s.endHeightM[0],
            std::isnan(s.endHeightM[1]) ? s.heightM : s.endHeightM[1] };
        // With the feed at 10 m, a left end at 8 and the right one unset, this writes 8,10. The
        // unset end is thereby fixed at 10 and no longer follows the feed height once read back.
        t += QStringLiteral("hauteur_bouts=%1\n").arg(endHeightsText(ends));
    } else if (all) {
        // The empty value is read back as both ends unset.
        t += QStringLiteral("hauteur_bouts=\n");
    }
    if (all || s.planAngleDeg != 180)
        t += QStringLiteral("angle_plan=%1\n").arg(num(s.planAngleDeg));
    if (all || s.tailM != 0)
        t += QStringLiteral("retombee=%1\n").arg(num(s.tailM));
    t += formatRouteSettings(s.route, all);
    return t.toUtf8();
}

AntennaSettings readAntennaSettings(const QByteArray& text, QString& notice)
{
    // Starts from the defaults, and each good line replaces one value. When a key comes twice, the
    // last readable value wins.
    AntennaSettings s;
    QStringList bad;
    QStringList seen;
    for (const QByteArray& raw : text.split('\n')) {
        // Trimming also removes the carriage return of a file with Windows line ends.
        const QString line = QString::fromUtf8(raw).trimmed();
        if (line.isEmpty() || line.startsWith(QLatin1Char('#')))
            continue;
        const qsizetype eq = line.indexOf(QLatin1Char('='));
        const QString key = line.left(eq).trimmed();
        const QString value = eq < 0 ? QString() : line.mid(eq + 1).trimmed();
        // False for a line without an equals sign or with nothing before it. Such a line falls
        // through to the last branch, as does a key that neither this chain nor readRouteKey
        // knows, and both are reported as bad.
        bool ok = eq > 0;
        // A value out of the window's limits is as unreadable as a word.
        if (ok && key == QLatin1String("hauteur"))
            ok = number(value, s.heightM, 0, MaxHeightM, true);
        else if (ok && key == QLatin1String("diametre"))
            ok = number(value, s.diameterMm, MinDiameterMm, MaxDiameterMm);
        else if (ok && key == QLatin1String("materiau"))
            ok = materialOfKey(value, s.material);
        else if (ok && key == QLatin1String("sol")) {
            // Read into a separate ground, so that numbers out of range never reach the settings.
            Ground g;
            ok = groundOfKey(value, g) && plausible(g);
            if (ok)
                s.ground = g;
        } else if (ok && key == QLatin1String("z0"))
            ok = number(value, s.z0, MinZ0, MaxZ0);
        else if (ok && key == QLatin1String("pertes"))
            ok = number(value, s.lossDb100m, 0, MaxLossDb100m);
        else if (ok && key == QLatin1String("hauteur_bouts"))
            ok = endHeightsOfText(value, s.endHeightM);
        else if (ok && key == QLatin1String("angle_plan"))
            ok = number(value, s.planAngleDeg, MinPlanAngleDeg, 180);
        else if (ok && key == QLatin1String("retombee"))
            ok = number(value, s.tailM, 0, MaxHeightM);
        else if (!ok || !readRouteKey(key, value, s.route, ok))
            ok = false;
        if (ok)
            seen << key;
        else
            bad << (eq > 0 ? key : line);
    }
    if (!bad.isEmpty())
        notice = Quor::tr("Réglages de l'antenne illisibles ou hors limites (%1) : valeurs par défaut pour "
                          "ceux-là.")
                     .arg(excerptList(bad));
    return s;
}

AntennaSettings loadAntennaSettings(const QString& path, QString& notice)
{
    QFile f(path);
    // A missing file is the normal first start, so it gets a message of its own rather than a
    // reading error.
    if (!f.exists()) {
        notice = Quor::tr("Pas encore de réglages d'antenne (%1) : valeurs par défaut.").arg(path);
        return {};
    }
    if (!f.open(QIODevice::ReadOnly)) {
        notice = Quor::tr("Réglages d'antenne illisibles (%1 : %2) : valeurs par défaut.").arg(path, f.errorString());
        return {};
    }
    // The size is checked before anything is read: a file too long is refused whole, not cut and
    // read in part.
    if (f.size() > MaxSettingsFileBytes) {
        notice = Quor::tr("Réglages d'antenne trop longs pour en être (%1) : valeurs par défaut.").arg(path);
        return {};
    }
    return readAntennaSettings(f.read(MaxSettingsFileBytes), notice);
}

void saveAntennaSettings(const QString& path, const AntennaSettings& s)
{
    // QSaveFile writes to a temporary file and replaces the real one only at commit. If opening or
    // writing fails, commit is not reached and the settings saved before remain.
    QSaveFile f(path);
    const QByteArray bytes = formatAntennaSettings(s);
    if (!f.open(QIODevice::WriteOnly) || f.write(bytes) != bytes.size() || !f.commit())
        throw QuorError(Quor::tr("Impossible d'écrire les réglages d'antenne %1 : %2").arg(path, f.errorString()));
}
