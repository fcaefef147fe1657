// SPDX-License-Identifier: GPL-3.0-or-later
// quor accord: what the user's tuner does on every band, or on one load typed
// at its line terminals.
#include "command_support.h"
#include "toolkit/language.h"

#include "nec/engine.h"
#include "station/tuner_table.h"

using namespace cli;

namespace {

const QString Command = QStringLiteral("accord");

} // namespace

int tunerCommand(const QStringList& args, QTextStream& out, QTextStream& err)
{
    QCommandLineParser p;
    addTunerOptions(p);
    addCommandOptions(p,
        {
            { "charge", "R+jX",
                QT_TRANSLATE_NOOP(
                    "Quor", "impédance vue en C, avant le balun : sans NEC-2 ni ligne (avec --frequence)") },
            { "frequence", "KHZ", QT_TRANSLATE_NOOP("Quor", "fréquence de --charge, en kHz") },
        });
    if (auto done = parse(p, Command,
            Quor::tr("Ce que fait la boîte d'accord sur chaque bande : réglages, pertes, tensions."), args, out, err))
        return *done;
    return reported(Command, err, [&] {
        const QString format = text(p, QStringLiteral("format"), QStringLiteral("csv"));
        if (format != QLatin1String("csv") && format != QLatin1String("texte"))
            throw BadInput { Quor::tr("--format : choisissez csv ou texte.") };
        const TunerSetup tuner = tunerSetupOf(p);
        std::vector<TunerRow> rows;
        if (p.isSet(QStringLiteral("charge")) || p.isSet(QStringLiteral("frequence"))) {
            if (!p.isSet(QStringLiteral("charge")) || !p.isSet(QStringLiteral("frequence")))
                throw BadInput { Quor::tr("--charge et --frequence vont ensemble.") };
            Complex load;
            if (!parseImpedance(p.value(QStringLiteral("charge")), load))
                throw BadInput { Quor::tr("--charge : « %1 » n'est pas une impédance R+jX (par exemple 400-j120).")
                                     .arg(p.value(QStringLiteral("charge"))) };
            if (!(load.real() > 0))
                throw BadInput { Quor::tr("--charge : la résistance doit être positive.") };
            const double kHz = number(p, QStringLiteral("frequence"), 0);
            if (!(kHz > 0) || kHz > 1e6)
                throw BadInput { Quor::tr("--frequence : donnez une fréquence positive en kHz.") };
            rows.push_back(tunerRowAtC(load, kHz / 1000, tuner));
        } else {
            const ImpedanceSetup setup = setupOf(p, err);
            const ImpedanceModel model = modelOf(setup);
            const std::vector<FeedPoint> zb = feedImpedances(model.antenna, samplesMHz(model));
            const int impossible = reportImpossible(zb, err);
            for (size_t i = 0; i < zb.size(); ++i) {
                if (!zb[i].possible())
                    continue;
                TunerRow r = tunerRow(model.line, zb[i].z, zb[i].freqMHz, tuner);
                r.metres = model.Val_Freq[model.samples[i].band][BandMetres];
                r.point = model.samples[i].point;
                r.kHz = model.samples[i].kHz;
                r.status = zb[i].status;
                rows.push_back(r);
            }
            if (impossible > 0) {
                out << (format == QLatin1String("csv") ? tunerCsv(rows) : tunerText(rows, tuner));
                throw Incomplete {};
            }
        }
        out << (format == QLatin1String("csv") ? tunerCsv(rows) : tunerText(rows, tuner));
    });
}
