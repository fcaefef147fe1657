// SPDX-License-Identifier: GPL-3.0-or-later
// The radiation window with the line and the earth: the whole station as the
// common-mode window computes it, its pattern over the antenna alone's.
#include "radiation_window.h"
#include "toolkit/language.h"

#include "commonmode/common_mode_settings.h"
#include "commonmode/route.h"
#include "toolkit/errors.h"
#include "toolkit/number_text.h"

#include <QLabel>

// Prepares a whole-station run and, once its patterns are in, words what the line and the earth
// change. stationRequest builds the input in a local and copies it to requestInput only when every
// check has passed; startEngine later hands that copy to the run. It appends to text and key, so
// what start() put there stays in front. showChange reads shown and shownAlone at the same row,
// which holds because patternsComputed fills both lists in step.
bool RadiationWindow::stationRequest(
    const ImpedanceSetup& setup, const std::vector<double>& mhz, QString& text, QString& key)
{
    CommonModeInput in;
    QString notice;
    try {
        const ImpedanceModel model = impedanceModel(setup);
        in.antenna = model.antenna;
        in.line = model.line;
        in.settings = setup.settings.route;
        const CommonModeWindowSettings fields
            = loadCommonModeWindowSettings(QString::fromLatin1(CommonModeSettingsFileName), notice);
        in.choke = chokeOfSettings(fields);
        checkCommonModeInput(in);
        // The result is dropped: inside this try the call matters only for a QuorError, which
        // becomes the message shown.
        lineRoute(in.antenna, in.line.lengthM, in.settings);
        for (double f : mhz) {
            // The frequencies come in MHz and the choke is asked in kHz: 7.1 gives 7100. Its
            // impedance at each band goes into the key, so a choke that changes there leads to a
            // new run.
            const Complex z = chokeAt(in.choke, f * 1000);
            key += QStringLiteral(" %1:%2%3j").arg(f).arg(z.real()).arg(z.imag());
        }
        text += QLatin1Char(' ')
            + Quor::tr("Avec la ligne de %1 m le long de son trajet, la boîte d'accord et sa terre ; self de mode "
                       "commun : %2 (celle de la fenêtre « Courant de mode commun »).")
                  .arg(numberText(in.line.lengthM), chokeDescription(fields));
        if (!notice.isEmpty())
            text += QLatin1Char(' ') + notice;
    } catch (const QuorError& e) {
        showError(e.text);
        return false;
    }
    const Line& l = in.line;
    // Without the line and its route in the key, a longer line would match the run already held
    // and nothing would be computed.
    key += QStringLiteral("\nstation %1 %2 %3 %4\n").arg(l.z0).arg(l.vf).arg(l.lengthM).arg(l.lossDb100m)
        + formatRouteSettings(in.settings, true);
    requestInput = in;
    return true;
}

void RadiationWindow::showChange(int row)
{
    // Cleared before the tests, so that an early return leaves no sentence about the band chosen
    // before.
    changeLabel->clear();
    // With the antenna alone, shownAlone is empty and the method ends here.
    if (row < 0 || row >= int(shownAlone.size()) || row >= int(shown.size()))
        return;
    const PatternGrid& alone = shownAlone[size_t(row)].grid;
    const PatternGrid& station = shown[size_t(row)].grid;
    if (!alone.possible() || !station.possible())
        return;
    const PatternChange c = patternChange(alone, station);
    // A true minus sign, as the differences have.
    auto dbi = [](double v) { return decimalText(v, 1).replace(QLatin1Char('-'), QChar(0x2212)); };
    // Each arg fills the lowest marker left, so the calls must keep the order of the numbers.
    // Differences are station less antenna alone: 5.5 dBi against 7.0 gives a loss of 1.5 dB.
    changeLabel->setText(
        Quor::tr("Trait plein : toute la station ; tirets : l'antenne seule. Lobe principal de l'antenne seule (vers "
                 "%1°, %2° d'élévation) : %3 dBi avec la ligne et la terre, %4 dB. Son creux le plus profond (vers "
                 "%5°, %6°) : %7 dBi, %8 dB. Rayonné : %9 % de la puissance fournie, %10 % par l'antenne seule.")
            .arg(bearingOfAzimuth(c.lobeAzimuthDeg))
            .arg(c.lobeElevationDeg)
            .arg(dbi(c.lobeStationDbi))
            .arg(signedText(c.lobeStationDbi - c.lobeAloneDbi, 1))
            .arg(bearingOfAzimuth(c.nullAzimuthDeg))
            .arg(c.nullElevationDeg)
            .arg(dbi(c.nullStationDbi))
            .arg(signedText(c.nullStationDbi - c.nullAloneDbi, 1))
            .arg(decimalText(c.radiatedStationPct, 1))
            .arg(decimalText(c.radiatedAlonePct, 1)));
}
