// SPDX-License-Identifier: GPL-3.0-or-later
// The impedance window's files other than its table: the NEC-2 deck and the
// model at C as a Touchstone file.
#include "impedance_window.h"

#include "nec/deck.h"
#include "nec/touchstone.h"
#include "toolkit/errors.h"
#include "toolkit/language.h"

#include <QPushButton>
#include <QSaveFile>

// Writes the current model to disk in two forms and switches the three export buttons together.
// The deck is made afresh from the antenna and the sample frequencies, while the Touchstone file
// takes the impedances at C already computed for the table. Both go through QSaveFile, so the
// target is replaced only after a complete write, and a failure throws a QuorError.
void ImpedanceWindow::setExportsEnabled(bool on)
{
    exportButton->setEnabled(on);
    necDeckButton->setEnabled(on);
    touchstoneButton->setEnabled(on);
}

void ImpedanceWindow::saveNecDeck(const QString& path)
{
    const QByteArray bytes = readableImpedanceDeck(model.antenna, samplesMHz(model)).toLatin1();
    QSaveFile f(path);
    if (!f.open(QIODevice::WriteOnly) || f.write(bytes) != bytes.size() || !f.commit())
        throw QuorError(Quor::tr("Impossible d'écrire %1 : %2").arg(path, f.errorString()));
}

void ImpedanceWindow::exportTouchstone(const QString& path)
{
    Sweep sweep;
    int left = 0;
    // A point is kept only if its frequency is above the last one kept, so the sweep rises
    // strictly: 7000, 7000 and 7100 kHz give two points, 7.0 and 7.1 MHz.
    for (const ImpedancePoint& p : shown) {
        if (!p.possible()) {
            ++left;
            continue;
        }
        // Band edges shared by two bands, or a reference on an edge: once.
        if (!sweep.points.empty() && !(p.sample.kHz * 1000 > sweep.points.back().hz))
            continue;
        sweep.points.push_back({ p.sample.kHz * 1000, p.end.zc });
    }
    // Also reached when the table has rows but none of them is possible.
    if (sweep.points.empty())
        throw QuorError(Quor::tr("Pas encore de modèle à exporter."));
    QByteArray bytes;
    QStringList comment = modelSweepComment(model.antenna, model.line, true);
    comment << Quor::tr("aux bords et à la référence de chaque bande cochée ; quor balayage donne toute une plage.");
    if (left > 0)
        comment << Quor::tr("%1 fréquence(s) sans résultat possible de NEC-2 laissée(s) de côté.").arg(left);
    // In a Touchstone file a comment line starts with an exclamation mark.
    for (const QString& line : comment)
        bytes += "! " + line.toUtf8() + '\n';
    bytes += writeTouchstone(sweep, {});
    QSaveFile f(path);
    if (!f.open(QIODevice::WriteOnly) || f.write(bytes) != bytes.size() || !f.commit())
        throw QuorError(Quor::tr("Impossible d'écrire %1 : %2").arg(path, f.errorString()));
}
