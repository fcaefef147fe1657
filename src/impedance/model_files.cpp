// SPDX-License-Identifier: GPL-3.0-or-later
// The impedance window's files other than its table: the NEC-2 deck.
#include "impedance_window.h"

#include "nec/deck.h"
#include "toolkit/errors.h"
#include "toolkit/language.h"

#include <QPushButton>
#include <QSaveFile>

void ImpedanceWindow::setExportsEnabled(bool on)
{
    exportButton->setEnabled(on);
    necDeckButton->setEnabled(on);
}

void ImpedanceWindow::saveNecDeck(const QString& path)
{
    const QByteArray bytes = readableImpedanceDeck(model.antenna, samplesMHz(model)).toLatin1();
    QSaveFile f(path);
    if (!f.open(QIODevice::WriteOnly) || f.write(bytes) != bytes.size() || !f.commit())
        throw QuorError(Quor::tr("Impossible d'écrire %1 : %2").arg(path, f.errorString()));
}
