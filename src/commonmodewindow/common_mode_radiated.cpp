// SPDX-License-Identifier: GPL-3.0-or-later
// What the line and the earth take from the antenna: the whole station's
// pattern beside the antenna alone's at each band's reference, computed in
// the background once the table stands, for the choke and output it shows.
#include "common_mode_window.h"
#include "toolkit/language.h"

void CommonModeWindow::cancelRuns()
{
    engine.cancel();
    radiatedEngine.cancel();
    radiatedKey.clear();
}

void CommonModeWindow::askRadiated()
{
    std::vector<double> mhz;
    QString key = pendingKey + formatRouteSettings(input.settings, true);
    for (const CommonModeRow& r : shown)
        if (r.possible && isBandReference(r.sample)) {
            mhz.push_back(r.sample.kHz / 1000);
            const Complex z = chokeAt(input.choke, r.sample.kHz);
            key += QStringLiteral(" %1:%2%3j").arg(r.sample.kHz).arg(z.real()).arg(z.imag());
        }
    if (mhz.empty()) {
        radiated.clear();
        return;
    }
    // radiatedKey: what radiated holds, or what is being computed for it.
    if (key == radiatedKey && (!radiated.empty() || radiatedEngine.busy()))
        return;
    radiatedKey = key;
    radiatedMhz = mhz;
    radiated.clear();
    radiatedEngine.ask(key, qsizetype(mhz.size()),
        Quor::tr("Calcul NEC-2 de ce que la ligne et la terre prennent à l'antenne (%1 bandes)…").arg(mhz.size()));
}

void CommonModeWindow::startRadiated()
{
    const CommonModeInput in = input;
    const std::vector<double> mhz = radiatedMhz;
    const QString key = radiatedKey;
    radiatedEngine.run([in, mhz](const std::atomic<bool>* cancelled) { return radiatedShares(in, mhz, {}, cancelled); },
        [this, key](const std::vector<RadiatedShare>& shares) {
            if (key != radiatedKey)
                return; // asked for other settings since
            radiated = shares;
            status.showDone(QString());
            showRows();
        },
        [this, key](const QString& error) {
            if (key != radiatedKey)
                return;
            // The table stands; only this column is missing.
            radiated.clear();
            radiatedKey.clear();
            status.showError(error);
            showRows();
        });
}
