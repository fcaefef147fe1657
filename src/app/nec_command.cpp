// SPDX-License-Identifier: GPL-3.0-or-later
// quor nec: the NEC-2 deck Quor runs for one frequency, to read or to run
// with another engine.
#include "command_support.h"
#include "toolkit/language.h"

#include "nec/deck.h"

#include <cmath>

using namespace cli;

namespace {

// Checks the frequency, builds the same impedance model as the other commands from the options,
// and prints it as a readable NEC-2 deck without running the engine.
const QString Command = QStringLiteral("nec");

} // namespace

int necDeckCommand(const QStringList& args, QTextStream& out, QTextStream& err)
{
    QCommandLineParser p;
    addCommandOptions(p, { { "frequence", "KHZ", QT_TRANSLATE_NOOP("Quor", "fréquence du modèle, en kHz") } });
    if (auto done = parse(p, Command,
            Quor::tr("Le modèle NEC-2 que Quor calcule à une fréquence : nec2c -i FICHIER -o RAPPORT en donne "
                     "l'impédance au point d'alimentation."),
            args, out, err))
        return *done;
    return reported(Command, err, [&] {
        if (!p.isSet(QStringLiteral("frequence")))
            throw BadInput { Quor::tr("--frequence : donnez la fréquence en kHz.") };
        const double kHz = number(p, QStringLiteral("frequence"), 0);
        // Written as a negated range so that a NaN, which fails both comparisons, is refused too.
        if (!(kHz >= 100 && kHz <= 1e6))
            throw BadInput { Quor::tr("--frequence : de 100 à 1000000 kHz.") };
        const ImpedanceModel model = modelOf(setupOf(p, err));
        QString deck;
        // The deck takes megahertz: 14100 kHz goes in as 14.1. Nothing reaches out if building the
        // deck fails.
        asBadInput([&] { deck = readableImpedanceDeck(model.antenna, { kHz / 1000 }); });
        out << deck;
    });
}
