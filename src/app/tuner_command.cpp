// SPDX-License-Identifier: GPL-3.0-or-later
// quor accord: what the user's tuner does on every band, or on one load typed
// at its line terminals; the tuner's options, which other commands share.
#include "command_support.h"
#include "toolkit/language.h"

#include "nec/engine.h"
#include "station/tuner_table.h"

using namespace cli;

namespace {

const QString Command = QStringLiteral("accord");

} // namespace

namespace cli {

// tunerSetupOf reads these options back by the same names. A name changed here must change there
// too: QCommandLineParser treats an undeclared option as not set, with just a warning.
void addTunerOptions(QCommandLineParser& p)
{
    // Defaults quoted in these texts are for the help page; the values used come from the chosen
    // preset and from TunerSetup, and must be kept in step by hand.
    addCommandOptions(p,
        {
            { "boite", "t|l|ros3|ros10|perso",
                QT_TRANSLATE_NOOP("Quor",
                    "boîte : t en T manuelle, l automatique en L, ros3 intégrée au transceiver, ros10 automatique "
                    "externe, perso (t)") },
            { "cmin", "PF", QT_TRANSLATE_NOOP("Quor", "condensateur minimal, en pF") },
            { "cmax", "PF", QT_TRANSLATE_NOOP("Quor", "condensateur maximal, en pF") },
            { "lmin", "UH", QT_TRANSLATE_NOOP("Quor", "bobine minimale, en µH") },
            { "lmax", "UH", QT_TRANSLATE_NOOP("Quor", "bobine maximale, en µH") },
            { "q-bobine", "Q", QT_TRANSLATE_NOOP("Quor", "coefficient de qualité de la bobine") },
            { "q-condo", "Q", QT_TRANSLATE_NOOP("Quor", "coefficient de qualité des condensateurs (1000)") },
            { "ros-max", "N", QT_TRANSLATE_NOOP("Quor", "ROS que la boîte accorde au plus (ros3, ros10)") },
            { "ros-accord", "N",
                QT_TRANSLATE_NOOP(
                    "Quor", "ROS à l'entrée que la boîte prend pour accordée (t, l, perso ; 1 : exact, 1.5 pour l)") },
            { "balun", "1|4", QT_TRANSLATE_NOOP("Quor", "balun entre la ligne et la boîte, idéal (1)") },
            { "puissance", "W", QT_TRANSLATE_NOOP("Quor", "puissance de l'émetteur, en W (100)") },
            { "tension-max", "KV", QT_TRANSLATE_NOOP("Quor", "tension crête admise par les condensateurs, en kV") },
        });
}

// Starts from a preset and lays the typed options over it: "--boite l --cmax 500" takes the parts
// of l and replaces cMaxPf alone. Throws BadInput on a choice it refuses.
TunerSetup tunerSetupOf(const QCommandLineParser& p)
{
    TunerSetup s;
    const QString key = text(p, QStringLiteral("boite"), QStringLiteral("t"));
    const TunerPreset* preset = tunerPreset(key);
    if (!preset)
        throw BadInput { Quor::tr("--boite : choisissez t, l, ros3, ros10 ou perso.") };
    // A reference into s, so the changes below land in the setup returned; the assignment copies
    // the preset, which stays as it was.
    TunerParts& t = s.parts;
    t = preset->parts;
    // Each part's fallback is the value just copied from the preset, so the copy has to come
    // first.
    t.cMinPf = number(p, QStringLiteral("cmin"), t.cMinPf);
    t.cMaxPf = number(p, QStringLiteral("cmax"), t.cMaxPf);
    t.lMinUh = number(p, QStringLiteral("lmin"), t.lMinUh);
    t.lMaxUh = number(p, QStringLiteral("lmax"), t.lMaxUh);
    t.coilQ = number(p, QStringLiteral("q-bobine"), t.coilQ);
    t.capQ = number(p, QStringLiteral("q-condo"), t.capQ);
    t.ratingKv = number(p, QStringLiteral("tension-max"), t.ratingKv);
    if (p.isSet(QStringLiteral("ros-accord"))) {
        // The kind comes from the preset. An option that does not apply to it is refused rather
        // than ignored, and --ros-max below is held to the opposite condition.
        if (t.kind == TunerKind::SwrLimit)
            throw BadInput { Quor::tr("--ros-accord ne vaut que pour --boite t, l, perso.") };
        t.acceptSwr = number(p, QStringLiteral("ros-accord"), t.acceptSwr);
    }
    if (p.isSet(QStringLiteral("ros-max"))) {
        if (t.kind != TunerKind::SwrLimit)
            throw BadInput { Quor::tr("--ros-max ne vaut que pour --boite ros3, ros10.") };
        t.swrMax = number(p, QStringLiteral("ros-max"), t.swrMax);
    }
    const QString balun = text(p, QStringLiteral("balun"), QStringLiteral("1"));
    // Compared as text, so "4.0" is refused and toInt() below can yield just 1 or 4.
    if (balun != QLatin1String("1") && balun != QLatin1String("4"))
        throw BadInput { Quor::tr("--balun : choisissez 1 ou 4.") };
    s.balun = balun.toInt();
    s.powerW = number(p, QStringLiteral("puissance"), s.powerW);
    // Runs last, on the finished setup, so that preset values and typed ones are judged together.
    asBadInput([&] { checkTunerSetup(s); });
    return s;
}

} // namespace cli

// Gives one row for a load typed with its frequency, or one row per possible sample of the
// station's antenna. Tables go to out, remarks to err.
int tunerCommand(const QStringList& args, QTextStream& out, QTextStream& err)
{
    QCommandLineParser p;
    addStationOptions(p);
    addCommandOptions(p,
        {
            { "charge", "R+jX",
                QT_TRANSLATE_NOOP(
                    "Quor", "impédance vue en C, avant le balun : sans NEC-2 ni ligne (avec --frequence)") },
            { "frequence", "KHZ", QT_TRANSLATE_NOOP("Quor", "fréquence de --charge, en kHz") },
        });
    // A value from parse is an exit code to hand back as it is; without one the command goes on.
    if (auto done = parse(p, Command,
            Quor::tr("Ce que fait la boîte d'accord sur chaque bande : réglages, pertes, tensions."), args, out, err))
        return *done;
    return reported(Command, err, [&] {
        const QString format = text(p, QStringLiteral("format"), QStringLiteral("csv"));
        // Checked before anything is computed, so a mistyped format does not cost an antenna run.
        if (format != QLatin1String("csv") && format != QLatin1String("texte"))
            throw BadInput { Quor::tr("--format : choisissez csv ou texte.") };
        // Given its own message ahead of tunerSetupOf, because this command has nothing to compute
        // without a tuner.
        if (p.value(QStringLiteral("boite")) == QLatin1String("aucune"))
            throw BadInput { Quor::tr("--boite aucune : quor accord calcule une boîte ; choisissez-en une.") };
        const TunerSetup tuner = tunerSetupOf(p);
        std::vector<TunerRow> rows;
        // Either option alone enters this branch, so that a forgotten partner is reported instead
        // of the station being computed in silence.
        if (p.isSet(QStringLiteral("charge")) || p.isSet(QStringLiteral("frequence"))) {
            if (!p.isSet(QStringLiteral("charge")) || !p.isSet(QStringLiteral("frequence")))
                throw BadInput { Quor::tr("--charge et --frequence vont ensemble.") };
            Complex load;
            if (!parseImpedance(p.value(QStringLiteral("charge")), load))
                throw BadInput { Quor::tr("--charge : « %1 » n'est pas une impédance R+jX (par exemple 400-j120).")
                                     .arg(p.value(QStringLiteral("charge"))) };
            // Written as a negation so that NaN is refused along with zero and negative values.
            if (!(load.real() > 0))
                throw BadInput { Quor::tr("--charge : la résistance doit être positive.") };
            const double kHz = number(p, QStringLiteral("frequence"), 0);
            if (!(kHz > 0) || kHz > 1e6)
                throw BadInput { Quor::tr("--frequence : donnez une fréquence positive en kHz.") };
            // The option is in kHz and the row is computed in MHz: 14100 becomes 14.1.
            rows.push_back(tunerRowAtC(load, kHz / 1000, tuner));
        } else {
            const ImpedanceSetup setup = stationSetupOf(p, err);
            const ImpedanceModel model = modelOf(setup);
            // Where the station puts the tuner, behind its balun and coax.
            const StationChain chain = stationOf(p, setup, model);
            // Sent to err, which keeps out a plain table that another program can read.
            err << tunerPlaceText(chain, false) << '\n';
            const std::vector<FeedPoint> zb = feedImpedances(model.antenna, samplesMHz(model));
            const int impossible = reportImpossible(zb, err);
            for (size_t i = 0; i < zb.size(); ++i) {
                // Impossible points are skipped in place, not removed from zb, because index i
                // also selects the matching entry of model.samples.
                if (!zb[i].possible())
                    continue;
                TunerRow r = stationTunerRow(chain, zb[i].z, zb[i].freqMHz);
                // The sample's band is a row index into Val_Freq; the metres shown are read from
                // that row.
                r.metres = model.Val_Freq[model.samples[i].band][BandMetres];
                r.point = model.samples[i].point;
                r.kHz = model.samples[i].kHz;
                r.status = zb[i].status;
                rows.push_back(r);
            }
            if (impossible > 0) {
                // The rows that could be computed are printed before the throw, which leaves the
                // lambda and would otherwise lose them.
                out << (format == QLatin1String("csv") ? tunerCsv(rows) : tunerText(rows, tuner));
                throw Incomplete {};
            }
        }
        out << (format == QLatin1String("csv") ? tunerCsv(rows) : tunerText(rows, tuner));
    });
}
