// SPDX-License-Identifier: GPL-3.0-or-later
#include "route_settings.h"

#include "nec/antenna.h"

#include <cmath>

namespace {

// Turns the route settings into "key=value" lines and reads such values back, one key at a time.
// Numbers go out with ten significant digits and come back through a range check. The words for
// the earth and the output are spelled once, in the functions that write them, and the readers
// compare against those. A field changes only after its value has been accepted, so a refused
// value leaves the earlier one in place.
QString num(double v) { return QString::number(v, 'g', 10); }

// A number within [low, high] (low excluded when open), else false and out untouched.
bool number(const QString& text, double& out, double low, double high, bool open = false)
{
    bool ok = false;
    const double v = text.trimmed().toDouble(&ok); // QString::toDouble is locale-free
    if (!ok || !std::isfinite(v) || v < low || v > high || (open && v == low))
        return false;
    out = v;
    return true;
}

} // namespace

QString earthKey(StationEarth e)
{
    return e == StationEarth::Radials ? QStringLiteral("radiaux") : QStringLiteral("flottante");
}

bool earthOfKey(const QString& key, StationEarth& out)
{
    // Tries each enumerator through earthKey. Spaces around the word are ignored but case counts:
    // " radiaux " matches, "Radiaux" does not, and out is then left alone.
    for (const StationEarth e : { StationEarth::Radials, StationEarth::Floating })
        if (key.trimmed() == earthKey(e)) {
            out = e;
            return true;
        }
    return false;
}

QString outputKey(TunerOutput o)
{
    return o == TunerOutput::Symmetric ? QStringLiteral("symetrique") : QStringLiteral("asymetrique");
}

bool outputOfKey(const QString& key, TunerOutput& out)
{
    // A new enumerator has to be added to this list as well as to outputKey, or its word could be
    // written but not read back.
    for (const TunerOutput o : { TunerOutput::Symmetric, TunerOutput::Asymmetric })
        if (key.trimmed() == outputKey(o)) {
            out = o;
            return true;
        }
    return false;
}

QString formatRouteSettings(const CommonModeSettings& s, bool all)
{
    // The reference for "differs". With all false, a reader must start from a default struct for
    // the omitted lines to come out right.
    const CommonModeSettings d;
    QString t;
    auto put = [&](const char* key, bool differs, const QString& value, bool always = true) {
        // With always false, asking for all settings does not force the line: branch 1 writes
        // nothing even then, branch 2 writes "fil_chaud=2".
        if ((all && always) || differs)
            t += QLatin1String(key) + QLatin1Char('=') + value + QLatin1Char('\n');
    };
    put("descente", s.descentM != d.descentM, num(s.descentM));
    put("pente", s.slopeDeg != d.slopeDeg, num(s.slopeDeg));
    put("hauteur_boite", s.tunerHeightM != d.tunerHeightM, num(s.tunerHeightM));
    put("azimut", s.azimuthDeg != d.azimuthDeg, num(s.azimuthDeg));
    put("diametre_ligne", s.lineDiameterMm != d.lineDiameterMm, num(s.lineDiameterMm));
    put("terre", s.earth != d.earth, earthKey(s.earth));
    put("fil_terre", s.earthLeadM != d.earthLeadM, num(s.earthLeadM));
    put("r_terre", s.earthOhms != d.earthOhms, num(s.earthOhms));
    put("sortie", s.output != d.output, outputKey(s.output));
    // Written only for branch 2: files from before it was asked for, which
    // lack it, are branch 1's.
    put("fil_chaud", s.hotBranch != d.hotBranch, QString::number(s.hotBranch), false);
    return t;
}

// The return value and ok answer different questions: an unknown key returns false without
// touching ok, a known key with a bad value returns true with ok false.
bool readRouteKey(const QString& key, const QString& value, CommonModeSettings& s, bool& ok)
{
    // The ranges of the values alone; whether the route fits the antenna and
    // the line is the model's to say.
    if (key == QLatin1String("descente"))
        ok = number(value, s.descentM, 0, MaxHeightM);
    else if (key == QLatin1String("pente"))
        ok = number(value, s.slopeDeg, 0, 90, true);
    else if (key == QLatin1String("hauteur_boite"))
        ok = number(value, s.tunerHeightM, MinRouteHeightM, MaxHeightM);
    else if (key == QLatin1String("azimut"))
        ok = number(value, s.azimuthDeg, -180, 180);
    else if (key == QLatin1String("diametre_ligne"))
        ok = number(value, s.lineDiameterMm, MinDiameterMm, MaxLineDiameterMm);
    else if (key == QLatin1String("terre"))
        ok = earthOfKey(value, s.earth);
    else if (key == QLatin1String("fil_terre"))
        ok = number(value, s.earthLeadM, 0, MaxHeightM, true);
    else if (key == QLatin1String("r_terre"))
        ok = number(value, s.earthOhms, 0, MaxEarthOhms);
    else if (key == QLatin1String("sortie"))
        ok = outputOfKey(value, s.output);
    else if (key == QLatin1String("fil_chaud")) {
        // Compared as text, so "1.0" or "01" is refused and the toInt below cannot fail.
        ok = value.trimmed() == QLatin1String("1") || value.trimmed() == QLatin1String("2");
        if (ok)
            s.hotBranch = value.trimmed().toInt();
    } else
        return false;
    return true;
}
