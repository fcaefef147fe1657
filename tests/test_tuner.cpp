// SPDX-License-Identifier: GPL-3.0-or-later
// The tuner: T and L networks checked by a circuit analysis written here, the
// range-only tuners, the balun, and the voltages on the line against closed
// forms.

#include "app/command_line.h"
#include "csv_rows.h"
#include "engine_path.h"
#include "file_bytes.h"
#include "nec/line_math.h"
#include "run_quor.h"
#include "station/tuner_table.h"
#include "toolkit/errors.h"
#include "toolkit/language.h"
#include "tuner/line_stress.h"
#include "tuner/tuner.h"
#include "tuner/tuner_settings.h"
#include "tunerwindow/loss_chart.h"
#include "tunerwindow/tuner_window.h"
#include "window_fixture.h"

#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTextStream>
#include <cmath>
#include <gtest/gtest.h>
#include <map>
#include <numbers>

namespace {

using Z = std::complex<double>;

// A network solved by hand: the input impedance and, for one ampere into the
// input, the power in and the power into the load, from the branch currents.
struct Circuit {
    Z zin;
    double powerIn = 0, powerLoad = 0;
    double efficiency() const { return powerLoad / powerIn; }
};

double w(double mhz) { return 2 * std::numbers::pi * mhz * 1e6; }
Z lossyCap(double mhz, double pf, double q)
{
    const double x = 1 / (w(mhz) * pf * 1e-12);
    return { x / q, -x };
}
Z lossyCoil(double mhz, double uh, double q)
{
    const double x = w(mhz) * uh * 1e-6;
    return { x / q, x };
}

// Series C1, shunt L, series C2, load.
Circuit tNetwork(Z load, double mhz, double c1, double l, double c2, double q, double qc)
{
    const Z zc1 = lossyCap(mhz, c1, qc), zl = lossyCoil(mhz, l, q), zc2 = lossyCap(mhz, c2, qc);
    const Z branch = zc2 + load;
    const Z node = zl * branch / (zl + branch);
    Circuit c;
    c.zin = zc1 + node;
    const Z i1 = 1, vNode = i1 * node, iLoad = vNode / branch, iCoil = vNode / zl;
    EXPECT_LT(std::abs(i1 - iLoad - iCoil), 1e-9) << "Kirchhoff at the node";
    c.powerIn = std::norm(i1) * c.zin.real();
    c.powerLoad = std::norm(iLoad) * load.real();
    // The losses add up: C1, coil, C2.
    const double lost = std::norm(i1) * zc1.real() + std::norm(iCoil) * zl.real() + std::norm(iLoad) * zc2.real();
    EXPECT_NEAR(c.powerIn, c.powerLoad + lost, 1e-9 * c.powerIn);
    return c;
}

// Series coil and a shunt capacitor across the load or across the input.
Circuit lNetwork(Z load, double mhz, double cpf, double l, bool capOnLoadSide, double q, double qc)
{
    const Z zl = lossyCoil(mhz, l, q);
    const Z zc = cpf > 0 ? lossyCap(mhz, cpf, qc) : Z(1e300, 0);
    Circuit c;
    if (capOnLoadSide) {
        const Z par = zc * load / (zc + load);
        c.zin = zl + par;
        const Z v = par; // one ampere through the coil
        c.powerIn = c.zin.real();
        c.powerLoad = std::norm(v / load) * load.real();
    } else {
        const Z series = zl + load;
        c.zin = zc * series / (zc + series);
        const Z v = c.zin; // one ampere into the input
        c.powerIn = c.zin.real();
        c.powerLoad = std::norm(v / series) * load.real();
    }
    return c;
}

void expect50(Z zin, const std::string& what)
{
    EXPECT_LE(std::abs(zin - Z(50, 0)), 0.001 * 50) << what << ": " << zin.real() << " " << zin.imag();
}

TunerParts tPreset() { return tunerPreset(QStringLiteral("t"))->parts; }

} // namespace

TEST(TNetwork, WorkedExampleAt35MHz)
{
    // 400 + j100 ohms at 3.5 MHz, coil Q 100: the larger C2, the lower the loss.
    const Z load(400, 100);
    TunerParts p = tPreset();
    const struct {
        double c2, c1, l, efficiency;
    } cases[] = { { 263, 343, 6.46, 0.97 }, { 96, 0, 0, 0.95 }, { 50, 0, 0, 0.92 } };
    for (const auto& c : cases) {
        const auto settings = tSettingsAt(load, 3.5, c.c2, p);
        ASSERT_FALSE(settings.empty()) << c.c2;
        const TunerSetting& s = settings.front();
        const Circuit check = tNetwork(load, 3.5, s.c1Pf, s.lUh, s.c2Pf, p.coilQ, p.capQ);
        expect50(check.zin, "C2 " + std::to_string(c.c2));
        EXPECT_NEAR(s.efficiency, check.efficiency(), 1e-9);
        EXPECT_NEAR(check.efficiency(), c.efficiency, 0.01) << c.c2;
        if (c.c1 > 0) {
            EXPECT_NEAR(s.c1Pf, c.c1, 0.01 * c.c1);
            EXPECT_NEAR(s.lUh, c.l, 0.01 * c.l);
        }
    }
}

TEST(TNetwork, LowestLossSettingWithinTheLimits)
{
    const TunerParts p = tPreset();
    const struct {
        Z load;
        double mhz;
    } cases[] = { { { 5, -40 }, 3.7 }, { { 1000, 500 }, 3.7 }, { { 60, 300 }, 14.2 }, { { 2500, -1200 }, 7.1 },
        { { 12, 3 }, 28.5 } };
    for (const auto& c : cases) {
        const TunerMatch m = matchLoad(c.load, c.mhz, p);
        ASSERT_TRUE(m.matched) << c.load.real() << " " << m.reason.toStdString();
        const TunerSetting& s = m.setting;
        for (double v : { s.c1Pf, s.c2Pf }) {
            EXPECT_GE(v, p.cMinPf * 0.999);
            EXPECT_LE(v, p.cMaxPf * 1.001);
        }
        EXPECT_GE(s.lUh, p.lMinUh * 0.999);
        EXPECT_LE(s.lUh, p.lMaxUh * 1.001);
        const Circuit check = tNetwork(c.load, c.mhz, s.c1Pf, s.lUh, s.c2Pf, p.coilQ, p.capQ);
        expect50(check.zin, std::to_string(c.load.real()));
        EXPECT_NEAR(m.lossDb(), -10 * std::log10(check.efficiency()), 1e-6);
        // No setting on a fine grid of C2 within the limits loses less.
        for (int i = 0; i <= 200; ++i) {
            const double c2 = p.cMinPf * std::pow(p.cMaxPf / p.cMinPf, i / 200.0);
            for (const TunerSetting& other : tSettingsAt(c.load, c.mhz, c2, p))
                if (other.c1Pf >= p.cMinPf && other.c1Pf <= p.cMaxPf && other.lUh >= p.lMinUh && other.lUh <= p.lMaxUh)
                    EXPECT_LE(other.efficiency, s.efficiency + 2e-4) << c.load.real() << " at C2 " << c2;
        }
    }
    // Low impedance loses more than high: the tuner's real cost.
    EXPECT_GT(matchLoad({ 5, 0 }, 3.7, p).lossDb(), matchLoad({ 1000, 0 }, 3.7, p).lossDb() + 0.5);
}

// The manual T as a user tunes it: 10 m's top edge through the default
// antenna and line is out of the default T's exact reach, yet it gets to SWR
// 1.4 there, within the 1.5 a setting counts as tuned by default. Its SWR and
// its loss, the power its input reflects with it, are the circuit's solved
// here; no setting of the three parts does better; asked for an exact match
// the same tuner refuses and says how close it gets.
TEST(TNetwork, ManualTTunedWithinSwr15)
{
    const TunerParts p = tPreset();
    EXPECT_EQ(p.acceptSwr, 1.5);
    EXPECT_EQ(tunerPreset(QStringLiteral("perso"))->parts.acceptSwr, 1.5);
    const Z load(1366.17, 1369.44); // the default antenna and line at 29.7 MHz, from NEC-2
    const double mhz = 29.7;
    const TunerMatch m = matchLoad(load, mhz, p);
    ASSERT_TRUE(m.matched) << m.reason.toStdString();
    const TunerSetting& s = m.setting;
    for (double v : { s.c1Pf, s.c2Pf }) {
        EXPECT_GE(v, p.cMinPf * 0.999);
        EXPECT_LE(v, p.cMaxPf * 1.001);
    }
    EXPECT_GE(s.lUh, p.lMinUh * 0.999);
    EXPECT_LE(s.lUh, p.lMaxUh * 1.001);
    const Circuit c = tNetwork(load, mhz, s.c1Pf, s.lUh, s.c2Pf, p.coilQ, p.capQ);
    const double swr = swrAgainst50(c.zin);
    EXPECT_NEAR(m.tunedSwr, swr, 1e-6);
    EXPECT_NEAR(swr, 1.4, 0.05);
    const double g = std::abs((c.zin - 50.0) / (c.zin + 50.0));
    EXPECT_NEAR(m.lossDb(), -10 * std::log10(c.efficiency() * (1 - g * g)), 1e-6) << "the reflected power counted";
    EXPECT_GT(m.lossDb(), -10 * std::log10(c.efficiency()) + 0.1);
    // A brute-force grid over the three parts: nothing within them near 50 ohms.
    double best = 1e9;
    constexpr int N = 50;
    for (int i = 0; i <= N; ++i)
        for (int j = 0; j <= N; ++j)
            for (int k = 0; k <= N; ++k) {
                const double c1 = 20 * std::pow(12.5, double(i) / N), l = 0.3 * std::pow(100.0, double(j) / N),
                             c2 = 20 * std::pow(12.5, double(k) / N);
                best = std::min(best, swrAgainst50(tNetwork(load, mhz, c1, l, c2, p.coilQ, p.capQ).zin));
            }
    EXPECT_GT(best, 1.3) << "no exact match within the parts";
    EXPECT_LE(swr, best * 1.005) << "no worse than the brute-force grid";

    TunerParts exact = p;
    exact.acceptSwr = 1;
    const TunerMatch refused = matchLoad(load, mhz, exact);
    EXPECT_FALSE(refused.matched);
    EXPECT_TRUE(refused.reason.contains(QStringLiteral("au mieux ROS 1,4"))) << refused.reason.toStdString();
}

TEST(LNetwork, ClosedFormsAndCircuit)
{
    // Lossless parts: the textbook L network, Q = sqrt(Rhigh / Rlow - 1).
    TunerParts ideal = tunerPreset(QStringLiteral("l"))->parts;
    ideal.coilQ = 1e5;
    ideal.capQ = 1e6;
    const double mhz = 7.0, om = w(mhz), qn = std::sqrt(3.0);
    const TunerMatch high = matchLoad({ 200, 0 }, mhz, ideal);
    ASSERT_TRUE(high.matched) << high.reason.toStdString();
    EXPECT_TRUE(high.setting.capOnLoadSide);
    EXPECT_NEAR(high.setting.c1Pf, qn / (om * 200) * 1e12, 0.001 * high.setting.c1Pf);
    EXPECT_NEAR(high.setting.lUh, 50 * qn / om * 1e6, 0.001 * high.setting.lUh);
    const TunerMatch low = matchLoad({ 12.5, 0 }, mhz, ideal);
    ASSERT_TRUE(low.matched) << low.reason.toStdString();
    EXPECT_FALSE(low.setting.capOnLoadSide);
    EXPECT_NEAR(low.setting.c1Pf, qn / (om * 50) * 1e12, 0.001 * low.setting.c1Pf);
    EXPECT_NEAR(low.setting.lUh, 12.5 * qn / om * 1e6, 0.001 * low.setting.lUh);

    // The preset's lossy parts on complex loads: 50 ohms in, loss from the currents.
    const TunerParts p = tunerPreset(QStringLiteral("l"))->parts;
    for (Z load : { Z(300, -400), Z(20, 60), Z(120, 0), Z(8, -30) }) {
        const TunerMatch m = matchLoad(load, 14.2, p);
        ASSERT_TRUE(m.matched) << load.real() << " " << m.reason.toStdString();
        const Circuit check
            = lNetwork(load, 14.2, m.setting.c1Pf, m.setting.lUh, m.setting.capOnLoadSide, p.coilQ, p.capQ);
        expect50(check.zin, std::to_string(load.real()));
        EXPECT_NEAR(m.setting.efficiency, check.efficiency(), 1e-6);
    }
}

TEST(Tuners, RefusalsSayWhy)
{
    // 2000 ohms at 3.5 MHz needs 14.2 uH in a lossless L network; the coil's own
    // loss resistance (omega L / 50) leaves 44 ohms to transform, hence 13.3 uH.
    // This coil stops at 10.
    const TunerParts l = tunerPreset(QStringLiteral("l"))->parts;
    const TunerMatch big = matchLoad({ 2000, 0 }, 3.5, l);
    EXPECT_FALSE(big.matched);
    EXPECT_FALSE(big.hasSetting);
    EXPECT_TRUE(big.reason.contains(QStringLiteral("il faudrait 13,3"))) << big.reason.toStdString();
    EXPECT_TRUE(big.reason.contains(QStringLiteral("la bobine va de 0,00 à 10,00 µH"))) << big.reason.toStdString();
    EXPECT_TRUE(big.reason.contains(QStringLiteral("au mieux ROS"))) << big.reason.toStdString();

    // Range-only tuners: the SWR against 50 ohms, closed form (150 ohms is SWR 3).
    const TunerParts ros3 = tunerPreset(QStringLiteral("ros3"))->parts;
    EXPECT_TRUE(matchLoad({ 150, 0 }, 7, ros3).matched);
    EXPECT_TRUE(matchLoad({ 50 / 3.0, 0 }, 7, ros3).matched);
    const TunerMatch four = matchLoad({ 200, 0 }, 7, ros3);
    EXPECT_FALSE(four.matched);
    EXPECT_EQ(four.reason, QStringLiteral("ROS 4,0 à l'entrée de la boîte, elle accorde jusqu'à 3,0"));
    // Just above the limit, the digit that decides is printed.
    EXPECT_EQ(matchLoad({ 150.5, 0 }, 7, ros3).reason,
        QStringLiteral("ROS 3,01 à l'entrée de la boîte, elle accorde jusqu'à 3,00"));
    EXPECT_FALSE(four.hasSetting);
    const TunerParts ros10 = tunerPreset(QStringLiteral("ros10"))->parts;
    EXPECT_TRUE(matchLoad({ 500, 0 }, 7, ros10).matched);
    EXPECT_FALSE(matchLoad({ 501, 0 }, 7, ros10).matched);
    // |(Z - 50) / (Z + 50)| = 0.8 gives SWR 9: Z = 50 (1 + 0.8 e^jt) / (1 - 0.8 e^jt).
    const Z rho = std::polar(0.8, 1.0);
    EXPECT_NEAR(swrAgainst50(50.0 * (1.0 + rho) / (1.0 - rho)), 9, 1e-9);

    // The 4:1 balun: 2000 ohms seen as 500.
    EXPECT_EQ(throughBalun({ 2000, 0 }, 4), Z(500, 0));
    EXPECT_EQ(throughBalun({ 2000, -100 }, 1), Z(2000, -100));
    EXPECT_THROW(throughBalun({ 2000, 0 }, 2), QuorError);
}

TEST(Tuners, BadPartsAreNamed)
{
    TunerParts base = tPreset();
    const struct {
        const char* what;
        void (*change)(TunerParts&);
        const char* word;
    } cases[] = {
        { "C min above C max", [](TunerParts& p) { p.cMinPf = 300; }, "condensateur minimal" },
        { "coil Q 0", [](TunerParts& p) { p.coilQ = 0; }, "Q de la bobine" },
        { "capacitor Q NaN", [](TunerParts& p) { p.capQ = NAN; }, "Q des condensateurs" },
        { "L min above L max", [](TunerParts& p) { p.lMinUh = 40; }, "bobine minimale" },
        { "T capacitor of 0 pF", [](TunerParts& p) { p.cMinPf = 0; }, "condensateurs" },
        { "rating -1", [](TunerParts& p) { p.ratingKv = -1; }, "tension maximale" },
        { "SWR limit 0.5",
            [](TunerParts& p) {
                p.kind = TunerKind::SwrLimit;
                p.swrMax = 0.5;
            },
            "ROS maximal" },
    };
    for (const auto& c : cases) {
        TunerParts p = base;
        c.change(p);
        try {
            checkTunerParts(p);
            ADD_FAILURE() << c.what;
        } catch (const QuorError& e) {
            EXPECT_TRUE(e.text.contains(QString::fromUtf8(c.word))) << c.what << ": " << e.text.toStdString();
        }
    }
    EXPECT_NO_THROW(checkTunerParts(base));
    EXPECT_THROW(checkPower(-100), QuorError);
    EXPECT_THROW(checkPower(NAN), QuorError);
    EXPECT_NO_THROW(checkPower(100));
}

TEST(Tuners, VoltagesAndCurrentsInTheTuner)
{
    // 1 kW into the T: the currents of the hand analysis, scaled.
    const TunerParts p = tPreset();
    const Z load(2000, -600);
    const TunerMatch m = matchLoad(load, 3.7, p);
    ASSERT_TRUE(m.matched);
    const TunerStress st = tunerStress(m, 3.7, p, 1000);
    const double in = std::sqrt(1000 / 50.0);
    const Z zc1 = lossyCap(3.7, m.setting.c1Pf, p.capQ), zl = lossyCoil(3.7, m.setting.lUh, p.coilQ);
    const Z zc2 = lossyCap(3.7, m.setting.c2Pf, p.capQ);
    const Z node = in * (zl * (zc2 + load) / (zl + zc2 + load));
    EXPECT_NEAR(st.c1PeakKv, std::sqrt(2.0) * in * std::abs(zc1) / 1000, 1e-6);
    EXPECT_NEAR(st.c2PeakKv, std::sqrt(2.0) * std::abs(node / (zc2 + load) * zc2) / 1000, 1e-6);
    EXPECT_NEAR(st.coilAmps, std::abs(node / zl), 1e-6);
    EXPECT_NEAR(st.coilWatts, std::norm(node / zl) * zl.real(), 1e-6);
    EXPECT_EQ(st.overRating, std::max(st.c1PeakKv, st.c2PeakKv) > p.ratingKv);
}

TEST(LineStress, LosslessClosedFormsAndLoss)
{
    // A lossless line: V_max = sqrt(2 P Z0 SWR) peak, I_max = sqrt(P SWR / Z0) rms,
    // every watt reaches the antenna.
    Line line { 450, 0.92, 20, 0 };
    const Z zb(2000, 0);
    const double swr = 2000.0 / 450;
    const LineStress s = lineStress(line, zb, 7.1, 100);
    EXPECT_NEAR(s.vMaxPeakKv * 1000, std::sqrt(2 * 100 * 450 * swr), 1e-3 * s.vMaxPeakKv * 1000);
    EXPECT_NEAR(s.iMaxAmps, std::sqrt(100 * swr / 450), 1e-3 * s.iMaxAmps);
    EXPECT_NEAR(s.powerAtAntennaW, 100, 1e-9);
    EXPECT_NEAR(s.vMaxFromCM, 20, 1e-9) << "the voltage maximum at the resistive high-impedance end, B";
    // At C: the power is |V|^2 Re(1/Zc).
    const Z zc = lineEnd(line, zb, 7.1).zc;
    const double vcRms = s.vcPeakKv * 1000 / std::sqrt(2.0);
    EXPECT_NEAR(vcRms * vcRms * (1.0 / zc).real(), 100, 1e-6);
    // With loss: the antenna gets what the line's loss leaves.
    line.lossDb100m = 3;
    const LineStress lossy = lineStress(line, { 60, -250 }, 14.2, 100);
    EXPECT_NEAR(lossy.powerAtAntennaW, 100 * std::pow(10, -lineEnd(line, { 60, -250 }, 14.2).lossDb / 10), 1e-6);
    EXPECT_THROW(lineStress(line, { -5, 0 }, 14.2, 100), QuorError);
}

namespace {

// quor accord in an empty folder (the delivered band files).
using Accord = QuorRun;
Accord accord(const QStringList& args) { return runQuorInEmptyFolder(QStringList { QStringLiteral("accord") } + args); }

} // namespace

TEST(TunerCommand, LoadAtTheTunerCheckedByHand)
{
    const Accord a = accord({ QStringLiteral("--charge"), QStringLiteral("400+j100"), QStringLiteral("--frequence"),
        QStringLiteral("3500"), QStringLiteral("--cmax"), QStringLiteral("300") });
    ASSERT_EQ(a.code, ExitOk) << a.err.toStdString();
    ASSERT_EQ(a.rows.size(), 1u);
    const auto& r = a.rows[0];
    EXPECT_EQ(r.at(QStringLiteral("accorde")), QStringLiteral("oui"));
    // The printed values (rounded to 0.1 pF and 1 nH) still give 50 ohms within 1 %.
    const Circuit check = tNetwork({ 400, 100 }, 3.5, cell(r, "c1_pf"), cell(r, "l_uh"), cell(r, "c2_pf"), 100, 1000);
    EXPECT_LE(std::abs(check.zin - Z(50, 0)), 0.5) << check.zin.real() << " " << check.zin.imag();
    EXPECT_NEAR(cell(r, "puissance_antenne_w"), 100 * check.efficiency(), 0.1);
    EXPECT_NEAR(cell(r, "pertes_totales_db"), cell(r, "pertes_boite_db"), 1e-9) << "no line";
    EXPECT_TRUE(r.at(QStringLiteral("pertes_ligne_db")).isEmpty());
    // The load's voltage at 100 W: |V|^2 Re(1/Z) = P.
    const double v = std::sqrt(cell(r, "puissance_antenne_w") / (1.0 / Z(400, 100)).real());
    EXPECT_NEAR(cell(r, "tension_c_kv"), std::sqrt(2.0) * v / 1000, 0.001);

    // Through a 4:1 balun, 2000 ohms is SWR 10 at the tuner: the external automatic tuner takes it.
    const Accord b = accord(
        { QStringLiteral("--charge"), QStringLiteral("2000"), QStringLiteral("--frequence"), QStringLiteral("7000"),
            QStringLiteral("--balun"), QStringLiteral("4"), QStringLiteral("--boite"), QStringLiteral("ros10") });
    ASSERT_EQ(b.code, ExitOk) << b.err.toStdString();
    EXPECT_EQ(b.rows.at(0).at(QStringLiteral("ros_entree")), QStringLiteral("10.00"));
    EXPECT_EQ(b.rows.at(0).at(QStringLiteral("accorde")), QStringLiteral("oui"));
    EXPECT_TRUE(b.rows.at(0).at(QStringLiteral("pertes_boite_db")).isEmpty()) << "no loss figure";
}

// Where no setting within the limits gives 50 ohms, the closest one: its SWR
// is checked against a brute-force search written here, and an automatic
// tuner takes it within its acceptance. 9.6 + j690.4 ohms at 16.747 MHz
// needs more than the L preset's 10 uH for an exact match.
TEST(TunerCommand, ClosestSettingAgainstABruteForceSearch)
{
    const Z load(9.6, 690.4);
    const double mhz = 16.747;
    const QStringList at = { QStringLiteral("--charge"), QStringLiteral("9.6+j690.4"), QStringLiteral("--frequence"),
        QStringLiteral("16747") };

    // The L preset, capacitor on either side, over a fine logarithmic grid
    // (steps of 3.1 %).
    double bruteL = 1e9, bestC = 0, bestL = 0;
    bool bestSide = false;
    for (int i = 0; i <= 300; ++i)
        for (int j = 0; j <= 300; ++j)
            for (const bool side : { false, true }) {
                const double c = 2500 * std::pow(1e-4, 1 - i / 300.0), l = 10 * std::pow(1e-4, 1 - j / 300.0);
                const double swr = swrAgainst50(lNetwork(load, mhz, c, l, side, 50, 1000).zin);
                if (swr < bruteL) {
                    bruteL = swr;
                    bestC = c;
                    bestL = l;
                    bestSide = side;
                }
            }
    EXPECT_LT(bruteL, 1.2) << "a near match exists within the limits";
    EXPECT_TRUE(bestSide) << "the search puts the capacitor on the load's side";

    const Accord l = accord(at + QStringList { QStringLiteral("--boite"), QStringLiteral("l") });
    ASSERT_EQ(l.code, ExitOk) << l.err.toStdString();
    const auto& row = l.rows.at(0);
    EXPECT_EQ(row.at(QStringLiteral("accorde")), QStringLiteral("oui")) << "within the automatic tuner's 1.5";
    EXPECT_EQ(row.at(QStringLiteral("cote_condo")), QStringLiteral("charge"));
    // The printed setting typed back into the circuit: the SWR it claims.
    const Circuit typed = lNetwork(load, mhz, cell(row, "c1_pf"), cell(row, "l_uh"), true, 50, 1000);
    EXPECT_NEAR(swrAgainst50(typed.zin), cell(row, "ros_emetteur"), 0.01);
    EXPECT_LE(cell(row, "ros_emetteur"), bruteL * 1.005) << "no worse than the brute-force search";
    // The search's own best setting, within a step of its grid.
    EXPECT_NEAR(cell(row, "c1_pf"), bestC, 0.032 * bestC);
    EXPECT_NEAR(cell(row, "l_uh"), bestL, 0.032 * bestL);
    // The power offered that reaches the load: the circuit's efficiency less what the input reflects.
    const double g = std::abs((typed.zin - 50.0) / (typed.zin + 50.0));
    EXPECT_NEAR(cell(row, "puissance_antenne_w"), 100 * typed.efficiency() * (1 - g * g), 0.2);

    // Asked to match exactly, the same tuner refuses and says how close it gets.
    const Accord exact = accord(at
        + QStringList {
            QStringLiteral("--boite"), QStringLiteral("l"), QStringLiteral("--ros-accord"), QStringLiteral("1") });
    ASSERT_EQ(exact.code, ExitOk);
    EXPECT_EQ(exact.rows.at(0).at(QStringLiteral("accorde")), QStringLiteral("non"));
    // The SWR it says it reaches: the search's best.
    const QString reason = exact.rows.at(0).at(QStringLiteral("raison"));
    const QRegularExpressionMatch closest = QRegularExpression(QStringLiteral("ROS (\\d+)[.,](\\d\\d)")).match(reason);
    ASSERT_TRUE(closest.hasMatch()) << reason.toStdString();
    EXPECT_NEAR((closest.captured(1) + QLatin1Char('.') + closest.captured(2)).toDouble(), bruteL, 0.006)
        << reason.toStdString();

    // The manual T cannot come near: its best, against a brute-force search over its three parts.
    const TunerParts t = tPreset();
    double bruteT = 1e9;
    constexpr int N = 70;
    for (int i = 0; i <= N; ++i)
        for (int j = 0; j <= N; ++j)
            for (int k = 0; k <= N; ++k) {
                const double c1 = 20 * std::pow(12.5, double(i) / N), lh = 0.3 * std::pow(100.0, double(j) / N),
                             c2 = 20 * std::pow(12.5, double(k) / N);
                bruteT = std::min(bruteT, swrAgainst50(tNetwork(load, mhz, c1, lh, c2, t.coilQ, t.capQ).zin));
            }
    const TunerMatch m = matchLoad(load, mhz, t);
    ASSERT_FALSE(m.matched);
    const QRegularExpression best(QStringLiteral("au mieux ROS ([0-9]+,[0-9]+) \\(C1 ([0-9,]+) pF, L ([0-9,]+) µH, "
                                                 "C2 ([0-9,]+) pF\\)"));
    const QRegularExpressionMatch said = best.match(m.reason);
    ASSERT_TRUE(said.hasMatch()) << m.reason.toStdString();
    auto number = [&](int n) { return said.captured(n).replace(QLatin1Char(','), QLatin1Char('.')).toDouble(); };
    EXPECT_LE(number(1), bruteT * 1.01) << "at least as good as the brute-force grid";
    EXPECT_GE(number(1), bruteT * 0.9) << "and no better than can be";
    const Z back = tNetwork(load, mhz, number(2), number(3), number(4), t.coilQ, t.capQ).zin;
    EXPECT_NEAR(swrAgainst50(back), number(1), 0.02 * number(1)) << "the setting said gives the SWR said";
}

// Printed settings typed back give the match: an input SWR of at most 1.05
// from the CSV's values and from the text's, over loads of every kind.
TEST(TunerCommand, PrintedSettingsReproduceTheMatch)
{
    quint32 seed = 12345;
    auto next = [&] {
        seed = seed * 1664525u + 1013904223u;
        return (seed >> 8) / double(1 << 24);
    };
    int checked = 0;
    for (int n = 0; n < 60; ++n) {
        const Z load(5 * std::pow(600.0, next()), -2000 + 4000 * next());
        const double mhz = 1.8 + 28 * next();
        for (const char* preset : { "t", "l" }) {
            TunerSetup setup;
            setup.parts = tunerPreset(QLatin1String(preset))->parts;
            setup.parts.acceptSwr = 1;
            const TunerRow r = tunerRowAtC(load, mhz, setup);
            if (!r.matched())
                continue;
            ++checked;
            const QStringList cells = tunerCsv({ r }).split(QLatin1Char('\n')).at(1).split(QLatin1Char(','));
            const TunerSetting& s = r.match.setting;
            const bool isT = setup.parts.kind == TunerKind::T;
            const double c1 = cells[7].toDouble(), l = cells[8].toDouble(), c2 = cells[9].toDouble();
            const Z fromCsv = isT
                ? tNetwork(load, mhz, c1, l, c2, setup.parts.coilQ, setup.parts.capQ).zin
                : lNetwork(load, mhz, c1, l, s.capOnLoadSide, setup.parts.coilQ, setup.parts.capQ).zin;
            EXPECT_LE(swrAgainst50(fromCsv), 1.05) << preset << " " << load.real() << " " << load.imag() << " " << mhz;
            // The text, as the window and the text output show it.
            QString text = settingText(s, r.match.digits);
            text.replace(QLatin1Char(','), QLatin1Char('.'));
            QList<double> values;
            const QRegularExpression numberIn(QStringLiteral("([0-9]+(\\.[0-9]+)?) (pF|µH)"));
            for (auto it = numberIn.globalMatch(text); it.hasNext();)
                values << it.next().captured(1).toDouble();
            ASSERT_EQ(values.size(), isT ? 3 : 2) << text.toStdString();
            const Z fromText = isT
                ? tNetwork(load, mhz, values[0], values[1], values[2], setup.parts.coilQ, setup.parts.capQ).zin
                : lNetwork(load, mhz, values[1], values[0], s.capOnLoadSide, setup.parts.coilQ, setup.parts.capQ).zin;
            EXPECT_LE(swrAgainst50(fromText), 1.05) << text.toStdString();
        }
    }
    EXPECT_GT(checked, 40) << "most of these loads are matched";
}

TEST(TunerCommand, BandsThroughTheLineAgainstClosedForms)
{
    // A lossless line: the highest line voltage is sqrt(2 P Z0 SWR), with P
    // what the T passes on and SWR that of Z_B on the line.
    const QStringList common
        = { QStringLiteral("--bandes"), QStringLiteral("20"), QStringLiteral("--pertes"), QStringLiteral("0"),
              QStringLiteral("--sol"), QStringLiteral("libre"), QStringLiteral("--puissance"), QStringLiteral("400") };
    const Accord a = accord(common);
    ASSERT_EQ(a.code, ExitOk) << a.err.toStdString();
    ASSERT_EQ(a.rows.size(), 3u);
    const QuorRun impedances = runQuorInEmptyFolder(QStringList { QStringLiteral("impedances") } + common.mid(0, 6));
    ASSERT_EQ(impedances.code, ExitOk) << impedances.err.toStdString();
    ASSERT_EQ(impedances.rows.size(), 3u);
    for (size_t i = 0; i < 3; ++i) {
        const auto& r = a.rows[i];
        ASSERT_EQ(r.at(QStringLiteral("accorde")), QStringLiteral("oui"))
            << r.at(QStringLiteral("raison")).toStdString();
        const auto& imp = impedances.rows[i];
        const Z zb(cell(imp, "zb_r"), cell(imp, "zb_x"));
        const double gamma = std::abs((zb - 450.0) / (zb + 450.0));
        const double swr = (1 + gamma) / (1 - gamma);
        const double intoLine = 400 * std::pow(10, -cell(r, "pertes_boite_db") / 10);
        EXPECT_NEAR(cell(r, "tension_ligne_max_kv") * 1000, std::sqrt(2 * intoLine * 450 * swr),
            0.002 * cell(r, "tension_ligne_max_kv") * 1000 + 1);
        EXPECT_NEAR(cell(r, "puissance_antenne_w"), intoLine, 0.05) << "a lossless line (the loss printed to 0.001 dB)";
        EXPECT_NEAR(cell(r, "zc_r"), cell(imp, "zc_r"), 0.01);
    }
}

TEST(TunerCommand, BadInputIsNamed)
{
    const struct {
        QStringList args;
        const char* word;
    } cases[] = {
        { { "--puissance", "-5" }, "puissance" },
        { { "--puissance", "cent" }, "--puissance" },
        { { "--cmin", "300" }, "condensateur minimal" },
        { { "--q-bobine", "0" }, "Q de la bobine" },
        { { "--boite", "pi" }, "--boite" },
        { { "--ros-accord", "0.5" }, "ROS d'accord" },
        { { "--boite", "ros3", "--ros-accord", "1.2" }, "--ros-accord" },
        { { "--balun", "2" }, "--balun" },
        { { "--charge", "abc", "--frequence", "7000" }, "--charge" },
        { { "--charge", "-5+j3", "--frequence", "7000" }, "--charge" },
        { { "--charge", "50" }, "--frequence" },
        { { "--ros-max", "4" }, "--ros-max" },
        { { "--format", "xml" }, "--format" },
    };
    // The text for a person: in French with commas, in English with "SWR",
    // and the digit that decides a refusal.
    const QStringList refused
        = { QStringLiteral("--charge"), QStringLiteral("150.5"), QStringLiteral("--frequence"), QStringLiteral("14000"),
              QStringLiteral("--boite"), QStringLiteral("ros3"), QStringLiteral("--format"), QStringLiteral("texte") };
    const Accord fr = accord(refused);
    EXPECT_TRUE(fr.out.contains(QStringLiteral("Z_C 150,5 + j0,0 Ω, ROS 3,01 : pas d'accord"))) << fr.out.toStdString();
    useLanguage(Language::English);
    const Accord en = accord(refused);
    useLanguage(Language::French);
    EXPECT_TRUE(en.out.contains(QStringLiteral("Z_C 150.5 + j0.0 Ω, SWR 3.01: no match"))) << en.out.toStdString();
    EXPECT_FALSE(en.out.contains(QStringLiteral("ROS"))) << en.out.toStdString();
    // The usage line names the subcommand.
    const Accord help = accord({ QStringLiteral("--help") });
    EXPECT_EQ(help.code, ExitOk);
    EXPECT_TRUE(help.out.section(QLatin1Char('\n'), 0, 0).endsWith(QStringLiteral(" quor accord [options]")))
        << help.out.section(QLatin1Char('\n'), 0, 0).toStdString();
    for (const auto& c : cases) {
        const Accord a = accord(c.args);
        EXPECT_EQ(a.code, ExitBadInput) << c.args.join(' ').toStdString();
        EXPECT_TRUE(a.err.contains(QString::fromUtf8(c.word))) << c.word << ": " << a.err.toStdString();
        EXPECT_TRUE(a.out.isEmpty());
    }
}

TEST(TunerSettings, RoundTripDamageAndRange)
{
    TunerSettings s;
    ASSERT_TRUE(presetSettings(QStringLiteral("l"), s));
    s.setup.parts.lMaxUh = 12.5;
    s.setup.balun = 4;
    s.setup.powerW = 400;
    QString notice;
    const TunerSettings back = readTunerSettings(formatTunerSettings(s), notice);
    EXPECT_TRUE(notice.isEmpty()) << notice.toStdString();
    EXPECT_EQ(back.preset, QStringLiteral("l"));
    EXPECT_EQ(back.setup.parts.kind, TunerKind::L);
    EXPECT_EQ(back.setup.parts.lMaxUh, 12.5);
    EXPECT_EQ(back.setup.balun, 4);
    EXPECT_EQ(back.setup.powerW, 400);

    // Unreadable, unknown and out-of-range values keep the preset's and are named.
    const TunerSettings damaged = readTunerSettings(
        "boite=ros10\ncmin=abc\nros_max=0.5\npuissance=-5\nbalun=3\nros_max=6\n\x01\x02garbage\n", notice);
    EXPECT_EQ(damaged.setup.parts.kind, TunerKind::SwrLimit);
    EXPECT_EQ(damaged.setup.parts.swrMax, 6);
    EXPECT_EQ(damaged.setup.powerW, 100);
    EXPECT_EQ(damaged.setup.balun, 1);
    for (const char* key : { "cmin", "ros_max", "puissance", "balun" })
        EXPECT_TRUE(notice.contains(QLatin1String(key))) << key << ": " << notice.toStdString();
    for (QChar c : notice)
        EXPECT_TRUE(c.isPrint()) << "no raw bytes in the notice";

    // A file too large, or missing.
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("Quor-boite.ini"));
    notice.clear();
    EXPECT_EQ(loadTunerSettings(path, notice).preset, QStringLiteral("t"));
    EXPECT_TRUE(notice.isEmpty());
    QFile big(path);
    ASSERT_TRUE(big.open(QIODevice::WriteOnly));
    big.write(QByteArray(200 * 1024, 'x'));
    big.close();
    EXPECT_EQ(loadTunerSettings(path, notice).preset, QStringLiteral("t"));
    EXPECT_TRUE(notice.contains(QStringLiteral("trop longs"))) << notice.toStdString();
    saveTunerSettings(path, s);
    notice.clear();
    EXPECT_EQ(loadTunerSettings(path, notice).setup.parts.lMaxUh, 12.5);
    EXPECT_THROW(saveTunerSettings(QStringLiteral("/nonexistent/dir/Quor-boite.ini"), s), QuorError);
}

TEST(TunerTable, LossSweepAgreesWithTheTableAndHasGaps)
{
    const Line line { 450, 0.92, 0, 0.55 };
    TunerSetup setup;
    setup.parts = tPreset();
    const std::vector<FeedAt> band = { { { 60, -250 }, 14.0 }, { { 75, 10 }, 14.175 }, { { 95, 240 }, 14.35 } };
    const auto sweep = worstLossSweep(line, band, setup, 5, 0.01, 2501);
    ASSERT_EQ(sweep.size(), 2501u);
    int gaps = 0;
    for (int i : { 0, 313, 1200, 2500 }) {
        Line at = line;
        at.lengthM = 5 + 0.01 * i;
        double worst = 0;
        bool all = true;
        for (const FeedAt& p : band) {
            const TunerRow r = tunerRow(at, p.zb, p.freqMHz, setup);
            all = all && r.matched();
            worst = std::max(worst, r.totalLossDb());
        }
        if (all)
            EXPECT_NEAR(sweep[size_t(i)], worst, 1e-3) << at.lengthM;
        else
            EXPECT_TRUE(std::isnan(sweep[size_t(i)])) << at.lengthM;
    }
    // A tuner that only takes SWR 3: most lengths of a 450-ohm line are out.
    setup.parts = tunerPreset(QStringLiteral("ros3"))->parts;
    for (double v : worstLossSweep(line, band, setup, 5, 0.01, 2501))
        gaps += std::isnan(v);
    EXPECT_GT(gaps, 1000);
}

class TunerWindowTest : public WindowTest {
protected:
    TunerWindow& openWindow()
    {
        TForm1& w = open();
        w.tunerAction->trigger();
        TunerWindow* t = w.tunerWindow;
        EXPECT_NE(t, nullptr);
        settle(*t);
        return *t;
    }
    static void settle(TunerWindow& w) { QTRY_VERIFY_WITH_TIMEOUT(!w.busy() && !w.savePending(), 30000); }
};

TEST_F(TunerWindowTest, EveryBandPointTheChartAndTheExport)
{
    TunerWindow& w = openWindow();
    ASSERT_EQ(w.table->rowCount(), 24) << w.statusLabel->text().toStdString();
    ASSERT_EQ(w.rows().size(), 24u);
    EXPECT_EQ(w.table->item(0, 0)->text(), QStringLiteral("80 m"));
    EXPECT_GT(w.chart->seriesCount(), 8) << "eight bands, some broken where the tuner cannot match";
    // Each matched row: the table's setting gives 50 ohms by the hand analysis.
    int matched = 0;
    for (const TunerRow& r : w.rows()) {
        if (!r.matched())
            continue;
        ++matched;
        const TunerSetting& s = r.match.setting;
        expect50(tNetwork(r.zc, r.kHz / 1000, s.c1Pf, s.lUh, s.c2Pf, 100, 1000).zin, std::to_string(r.kHz));
    }
    EXPECT_GE(matched, 20) << "most of the 24 points are matched";
    const QString csv = dir.filePath(QStringLiteral("boite.csv"));
    w.exportCsv(csv);
    QFile f(csv);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QList<QByteArray> lines = f.readAll().trimmed().split('\n');
    EXPECT_EQ(lines.size(), 25);
    EXPECT_TRUE(lines[0].startsWith("bande,point,frequence_khz,zc_r"));

    // The line length alone changes: the table follows without NEC-2.
    const QString before = w.table->item(0, 3)->text();
    {
        NoEngineOnPath noEngine; // a run would fail and clear the table
        form->LongEch->setText(QStringLiteral("2300"));
        QCoreApplication::processEvents();
        EXPECT_FALSE(w.busy()) << "no NEC-2 run";
        EXPECT_EQ(w.table->rowCount(), 24) << "at once";
        EXPECT_NE(w.table->item(0, 3)->text(), before);
    }
}

TEST_F(TunerWindowTest, PresetsFieldsAndBadInput)
{
    TunerWindow& w = openWindow();
    // The transceiver's tuner: only its SWR counts; saved.
    w.presetBox->setCurrentIndex(w.presetBox->findData(QStringLiteral("ros3")));
    settle(w);
    EXPECT_FALSE(w.cMaxEdit->isEnabled());
    EXPECT_TRUE(w.swrMaxEdit->isEnabled());
    EXPECT_FALSE(w.acceptSwrEdit->isEnabled());
    EXPECT_TRUE(fileBytes(QStringLiteral("Quor-boite.ini")).contains("boite=ros3"));
    // Its name follows the limit typed.
    w.swrMaxEdit->selectAll();
    QTest::keyClicks(w.swrMaxEdit, QStringLiteral("2.5"));
    settle(w);
    EXPECT_TRUE(w.presetBox->currentText().endsWith(QStringLiteral("≤ 2,5)"))
        || w.presetBox->currentText().endsWith(QStringLiteral("≤ 2.5)")))
        << w.presetBox->currentText().toStdString();
    w.swrMaxEdit->selectAll();
    QTest::keyClicks(w.swrMaxEdit, QStringLiteral("3"));
    settle(w);
    int refused = 0;
    for (int row = 0; row < w.table->rowCount(); ++row)
        refused += w.table->item(row, 4)->text().startsWith(QStringLiteral("non : ROS"));
    EXPECT_GT(refused, 0) << "a 450-ohm line is far from SWR 3 on most bands";

    // The balun and the power are the station's ("Ma station"): the voltages
    // across the same capacitors grow as the square root of the power, and
    // through a 4:1 balun each setting matches a quarter of the line's impedance.
    w.presetBox->setCurrentIndex(w.presetBox->findData(QStringLiteral("t")));
    settle(w);
    const std::vector<TunerRow> at100 = w.rows();
    auto writeStation = [](const QByteArray& text) {
        QFile f(QStringLiteral("Quor-station.ini"));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(text);
    };
    writeStation("puissance=400\n");
    w.inputsChanged();
    settle(w);
    ASSERT_EQ(w.rows().size(), at100.size());
    int scaled = 0;
    for (size_t i = 0; i < at100.size(); ++i)
        if (at100[i].matched() && at100[i].tuner.c1PeakKv > 0) {
            ++scaled;
            EXPECT_NEAR(w.rows()[i].tuner.c1PeakKv, 2 * at100[i].tuner.c1PeakKv, 1e-9 + 1e-9 * at100[i].tuner.c1PeakKv);
        }
    EXPECT_GE(scaled, 20);
    writeStation("balun=4\npuissance=400\n");
    w.inputsChanged();
    settle(w);
    int matched = 0;
    for (const TunerRow& r : w.rows())
        if (r.matched()) {
            ++matched;
            const TunerSetting& t = r.match.setting;
            expect50(tNetwork(r.zc / 4.0, r.kHz / 1000, t.c1Pf, t.lUh, t.c2Pf, 100, 1000).zin, std::to_string(r.kHz));
        }
    EXPECT_GE(matched, 15);
    EXPECT_FALSE(fileBytes(QStringLiteral("Quor-boite.ini")).contains("puissance=400"))
        << "the tuner's own file keeps only the tuner";

    // The automatic L takes a setting within SWR 1.5; the field says so, typed values are saved.
    w.presetBox->setCurrentIndex(w.presetBox->findData(QStringLiteral("l")));
    settle(w);
    EXPECT_TRUE(w.acceptSwrEdit->isEnabled());
    EXPECT_EQ(w.acceptSwrEdit->text().replace(QLatin1Char(','), QLatin1Char('.')), QStringLiteral("1.5"));
    w.acceptSwrEdit->selectAll();
    QTest::keyClicks(w.acceptSwrEdit, QStringLiteral("0.9"));
    EXPECT_TRUE(w.statusLabel->text().contains(QStringLiteral("ROS d'accord"))) << w.statusLabel->text().toStdString();
    w.acceptSwrEdit->selectAll();
    QTest::keyClicks(w.acceptSwrEdit, QStringLiteral("1.2"));
    settle(w);
    EXPECT_TRUE(fileBytes(QStringLiteral("Quor-boite.ini")).contains("ros_accord=1.2"))
        << fileBytes(QStringLiteral("Quor-boite.ini")).toStdString();

    // C min above C max for the T: named.
    w.presetBox->setCurrentIndex(w.presetBox->findData(QStringLiteral("t")));
    w.cMinEdit->selectAll();
    QTest::keyClicks(w.cMinEdit, QStringLiteral("300"));
    EXPECT_TRUE(w.statusLabel->text().contains(QStringLiteral("condensateur minimal")))
        << w.statusLabel->text().toStdString();
}

TEST(TunerCommand, LinesWithTheTunerCriterion)
{
    // The first length proposed for 20 m keeps the tuner and line within 1 dB
    // at the band's edges and reference, by quor accord at that length.
    const QStringList common
        = { QStringLiteral("--bandes"), QStringLiteral("20"), QStringLiteral("--sol"), QStringLiteral("libre") };
    const QuorRun found = runQuorInEmptyFolder(
        QStringList { QStringLiteral("lignes"), QStringLiteral("--modele"), QStringLiteral("boite"),
            QStringLiteral("--toute-la-bande"), QStringLiteral("--perte-max"), QStringLiteral("0.6") }
        + common);
    ASSERT_EQ(found.code, ExitOk) << found.err.toStdString();
    const QStringList lines = found.out.trimmed().split(QLatin1Char('\n'));
    ASSERT_GE(lines.size(), 2) << found.out.toStdString() << found.err.toStdString();
    const QStringList first = lines[1].split(QLatin1Char(','));
    ASSERT_EQ(first[3], QStringLiteral("1")) << "the band suits";
    const Accord a = accord(QStringList { QStringLiteral("--ligne"), first[2] } + common);
    ASSERT_EQ(a.code, ExitOk);
    ASSERT_EQ(a.rows.size(), 3u);
    for (const auto& r : a.rows) {
        EXPECT_EQ(r.at(QStringLiteral("accorde")), QStringLiteral("oui"));
        EXPECT_LE(cell(r, "pertes_totales_db"), 0.6 + 1e-3) << first[2].toStdString() << " cm";
    }
    EXPECT_GE(shownNumber(first[5]), 0) << "a margin in dB";
    EXPECT_EQ(accord({ QStringLiteral("--perte-max"), QStringLiteral("1") }).code, ExitBadInput)
        << "--perte-max belongs to quor lignes";
}
