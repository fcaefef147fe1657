// SPDX-License-Identifier: GPL-3.0-or-later
// Measured sweeps: the Touchstone reader against values worked out here, its
// errors, a round trip from nec2c through the textbook line and back, and
// the line fitted from open and shorted sweeps.

#include "app/command_line.h"
#include "impedance/impedance_window.h"
#include "measure/line_fit.h"
#include "measure/measure_table.h"
#include "measure/measure_window.h"
#include "measure/model_sweep.h"
#include "nec/engine.h"
#include "nec/nec_report.h"
#include "nec/touchstone.h"
#include "toolkit/errors.h"

#include "csv_rows.h"
#include "engine_path.h"
#include "hand_deck.h"
#include "measured_line.h"
#include "run_quor.h"
#include "stationwindow/station_header.h"
#include "textbook_line.h"
#include "window_fixture.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTextStream>
#include <QtCharts/QChart>
#include <QtCharts/QChartView>
#include <QtCharts/QLineSeries>
#include <QtCharts/QValueAxis>
#include <cmath>
#include <gtest/gtest.h>
#include <map>
#include <numbers>

namespace {

using Z = std::complex<double>;

} // namespace

TEST(Touchstone, ReadsEveryUnitParameterFormatAndLayout)
{
    const struct {
        const char* what;
        const char* file;
        double hz;
        Z z;
    } cases[] = {
        { "S RI MHz", "# MHz S RI R 50\n14 0.6 0\n", 14e6, { 200, 0 } },
        { "S MA: 0.6 at 180 degrees", "# MHz S MA R 50\n14 0.6 180\n", 14e6, { 12.5, 0 } },
        { "S DB: -6.0206 dB is 0.5", "# MHz S DB R 50\n14 -6.020599913 0\n", 14e6, { 150, 0 } },
        { "S DB at 90 degrees: j", "# MHz S DB R 50\n14 0 90\n", 14e6, { 0, 50 } },
        { "Z normalised to R", "# MHz Z RI R 50\n14 1 1\n", 14e6, { 50, 50 } },
        { "Y normalised to R", "# MHz Y RI R 50\n14 0.5 0\n", 14e6, { 100, 0 } },
        { "R 75", "# MHz S RI R 75\n14 0.2 0\n", 14e6, { 112.5, 0 } },
        { "Hz", "# Hz S RI R 50\n14000000 0.6 0\n", 14e6, { 200, 0 } },
        { "kHz", "# kHz S RI R 50\n14000 0.6 0\n", 14e6, { 200, 0 } },
        { "GHz", "# GHz S RI R 50\n0.014 0.6 0\n", 14e6, { 200, 0 } },
        { "every default: GHz S MA R 50", "#\n0.014 0.6 0\n", 14e6, { 200, 0 } },
        { "any order, any case", "# ri r 50 s mhz\n14 0.6 0\n", 14e6, { 200, 0 } },
        { "comments everywhere", "! header\n!\n# MHz S RI R 50 ! options\n\n14 0.6 0 ! a point\n! end\n", 14e6,
            { 200, 0 } },
        { "only the first option line counts", "# MHz S RI R 50\n# GHz Z MA R 75\n14 0.6 0\n", 14e6, { 200, 0 } },
        { "tabs and CR LF", "# MHz\tS\tRI R 50\r\n14\t0.6\t0\r\n", 14e6, { 200, 0 } },
        { "version 2.0, Z in ohms",
            "[Version] 2.0\n# MHz Z RI R 50\n[Number of Ports] 1\n[Number of Frequencies] 1\n[Network Data]\n14 75 25\n"
            "[End]\n",
            14e6, { 75, 25 } },
        { "version 2.0, Y in siemens",
            "[Version] 2.0\n# MHz Y RI R 50\n[Number of Ports] 1\n[Network Data]\n14 0.01 0\n[End]\n", 14e6,
            { 100, 0 } },
        { "version 2.0, [Reference] replaces R",
            "[Version] 2.0\n# MHz S RI R 50\n[Number of Ports] 1\n[Reference] 75\n[Network Data]\n14 0.2 0\n[End]\n",
            14e6, { 112.5, 0 } },
    };
    for (const auto& c : cases) {
        try {
            const Sweep s = readTouchstone(c.file);
            ASSERT_EQ(s.points.size(), 1u) << c.what;
            EXPECT_NEAR(s.points[0].hz, c.hz, 1e-6) << c.what;
            EXPECT_NEAR(std::abs(s.points[0].z - c.z), 0, 1e-6 * std::max(1.0, std::abs(c.z))) << c.what;
        } catch (const QuorError& e) {
            ADD_FAILURE() << c.what << ": " << e.text.toStdString();
        }
    }
}

TEST(Touchstone, WhatIsNotAOnePortSweepIsRefusedByLine)
{
    const struct {
        const char* what;
        const char* file;
        const char* words; // in the message
    } cases[] = {
        { "two-port data", "# MHz S RI R 50\n14 0.1 0 0.9 0 0.9 0 0.1 0\n", "ligne 2" },
        { "noise data", "# MHz S RI R 50\n14 0.6 0\n10 1.2 0.3 40 0.2\n", "ligne 3" },
        { "a bad number", "# MHz S RI R 50\n14 0.6 0\n14.1 abc 0\n", "ligne 3 : « abc »" },
        { "the frequency goes back", "# MHz S RI R 50\n14 0.6 0\n13 0.6 0\n", "ligne 3" },
        { "a repeated frequency", "# MHz S RI R 50\n14 0.6 0\n14 0.5 0\n", "ligne 3" },
        { "empty", "", "aucune donnée ; une ligne d'options « # » puis une ligne par fréquence" },
        { "comments only", "! nothing\n# MHz S RI\n", "aucune donnée après la ligne d'options « # » (ligne 2)" },
        { "no data in version 2.0", "[Version] 2.0\n# MHz S RI R 50\n[Number of Ports] 1\n[Network Data]\n[End]\n",
            "aucune donnée entre « [Network Data] » (ligne 4) et « [End] »" },
        { "H parameters", "# MHz H RI R 50\n14 0.6 0\n", "ligne 1" },
        { "an unknown option", "# MHz S XY R 50\n14 0.6 0\n", "« XY »" },
        { "R without a value", "# MHz S RI R\n14 0.6 0\n", "ligne 1" },
        { "data before the options", "14 0.6 0\n# MHz S RI R 50\n", "ligne 1" },
        { "two ports in version 2.0", "[Version] 2.0\n# MHz S RI R 50\n[Number of Ports] 2\n", "ligne 3" },
        { "no [End]", "[Version] 2.0\n# MHz S RI R 50\n[Number of Ports] 1\n[Network Data]\n14 0.6 0\n",
            "« [End] » attendu après la dernière ligne de données (ligne 5)" },
        { "fewer frequencies than said",
            "[Version] 2.0\n# MHz S RI R 50\n[Number of Ports] 1\n[Number of Frequencies] 2\n[Network Data]\n14 0.6 0\n"
            "[End]\n",
            "« [Number of Frequencies] » (ligne 4) annonce 2 fréquences, 1 lues" },
        { "S11 of exactly 1", "# MHz S RI R 50\n14 1 0\n", "ligne 2" },
        { "a huge number of ports", "[Version] 2.0\n# MHz S RI R 50\n[Number of Ports] 1e112\n", "ligne 3" },
        { "a huge number of frequencies",
            "[Version] 2.0\n# MHz S RI R 50\n[Number of Ports] 1\n[Number of Frequencies] 1e112\n", "ligne 4" },
    };
    for (const auto& c : cases) {
        try {
            readTouchstone(c.file);
            ADD_FAILURE() << c.what << " was read";
        } catch (const QuorError& e) {
            EXPECT_TRUE(e.text.contains(QString::fromUtf8(c.words))) << c.what << ": " << e.text.toStdString();
        }
    }
}

TEST(Touchstone, SweepAtTheTunerEndLeadsBackToTheEngineAtTheFeedPoint)
{
    // nec2c on a hand-written deck: a 2 x 5.1 m dipole in free space at three
    // frequencies of 20 m; then 20 m of 450-ohm line by the textbook formula,
    // written in several forms, read back and carried back to the feed point.
    const std::vector<FeedPoint> zb = handDipole(3, 14.0, 0.175);
    ASSERT_EQ(zb.size(), 3u);
    const Line line { 450, 0.91, 20, 0.55 };
    Sweep atC;
    for (const FeedPoint& p : zb)
        atC.points.push_back({ p.freqMHz * 1e6, textbookInput(p.z, 450, 0.91, 20, 0.55, p.freqMHz * 1e6) });
    const TouchstoneForm forms[] = {
        { TouchstoneUnit::MHz, TouchstoneParameter::S, TouchstoneFormat::MA, 50, false },
        { TouchstoneUnit::KHz, TouchstoneParameter::Z, TouchstoneFormat::RI, 75, false },
        { TouchstoneUnit::GHz, TouchstoneParameter::Y, TouchstoneFormat::DB, 50, true },
        { TouchstoneUnit::Hz, TouchstoneParameter::S, TouchstoneFormat::DB, 300, true },
    };
    for (const TouchstoneForm& form : forms) {
        const Sweep back = readTouchstone(writeTouchstone(atC, form));
        ASSERT_EQ(back.points.size(), 3u);
        for (size_t i = 0; i < 3; ++i) {
            const Z b = atFeedPoint(line, back.points[i].z, back.points[i].hz / 1e6);
            EXPECT_LE(std::abs(b - zb[i].z), 0.005 * std::abs(zb[i].z))
                << int(form.parameter) << ' ' << i << ": " << b.real() << " " << b.imag() << " against "
                << zb[i].z.real() << " " << zb[i].z.imag();
            // And forward again to where it was measured.
            EXPECT_LE(std::abs(atTunerEnd(line, b, back.points[i].hz / 1e6) - atC.points[i].z),
                1e-6 * std::abs(atC.points[i].z));
        }
    }
}

TEST(LineFit, OpenAndShortedSweepsGiveTheLineBack)
{
    // 23.5 m of a known line from 1 to 30 MHz, by the textbook formula: several
    // half-waves long at the top, where atanh alone would fold the length.
    const double z0 = 450, vf = 0.91, loss = 0.55, length = 23.5;
    Sweep open, shorted;
    for (double mhz = 1; mhz <= 30.0001; mhz += 0.25) {
        open.points.push_back({ mhz * 1e6, textbookInput(Z(1e12, 0), z0, vf, length, loss, mhz * 1e6) });
        shorted.points.push_back({ mhz * 1e6, textbookInput(Z(0, 0), z0, vf, length, loss, mhz * 1e6) });
    }
    const LineFit fit = fitLine(open, shorted, length);
    EXPECT_NEAR(fit.z0, z0, 0.005 * z0);
    EXPECT_NEAR(fit.velocityFactor, vf, 0.005 * vf);
    EXPECT_NEAR(fit.lossDb100m, loss, 0.005 * loss);
    for (const LineFitPoint& p : fit.points)
        EXPECT_NEAR(p.velocityFactor, vf, 0.005 * vf) << p.hz;

    // Sweeps of different frequencies: said, nothing fitted.
    Sweep fewer = shorted;
    fewer.points.pop_back();
    try {
        fitLine(open, fewer, length);
        ADD_FAILURE() << "different sweeps were fitted";
    } catch (const QuorError& e) {
        EXPECT_TRUE(e.text.contains(QStringLiteral("mêmes fréquences"))) << e.text.toStdString();
    }
    EXPECT_THROW(fitLine(open, shorted, 0), QuorError);
}

// A passive antenna reflects at most what it receives: |S11| = 1.5 is a
// calibration fault. It is read and said, its row marked, and nothing of the
// antenna comes from it (it would be R = -250 ohms at the feed point).
TEST(MeasureCommand, ReflectionAboveOneIsSaidAndGivesNoAntennaValue)
{
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("faulty.s1p"));
    {
        QFile f(file);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("! made by hand\n# MHz S RI R 50\n14.0 0.2 0.1\n14.1 1.5 0\n14.2 0.2 0.12\n14.3 0.25 0.1\n");
    }
    const Sweep read = readTouchstoneFile(file);
    ASSERT_EQ(read.points.size(), 4u);
    EXPECT_FALSE(read.points[1].passive());
    EXPECT_EQ(read.points[1].line, 4);
    EXPECT_NEAR(read.points[1].reflection, 1.5, 1e-12);
    EXPECT_TRUE(read.points[0].passive() && read.points[2].passive() && read.points[3].passive());

    // Taken at B: the antenna is the measurement itself, except at 14.1 MHz.
    const std::vector<MeasureRow> rows = measureRows(read, false, Line {}, {});
    EXPECT_FALSE(rows[1].passive);
    // Between 14.0 and 14.2 MHz the antenna comes from those two points alone.
    const Z z0 = 50.0 * (1.0 + Z(0.2, 0.1)) / (1.0 - Z(0.2, 0.1));
    const Z z2 = 50.0 * (1.0 + Z(0.2, 0.12)) / (1.0 - Z(0.2, 0.12));
    const std::optional<Z> between = feedAt(rows, 14.1e6);
    ASSERT_TRUE(between.has_value());
    EXPECT_LE(std::abs(*between - 0.5 * (z0 + z2)), 1e-9 * std::abs(z0));

    QString out, err;
    ASSERT_EQ(runQuor({ QStringLiteral("mesure"), file, QStringLiteral("--point"), QStringLiteral("b"),
                          QStringLiteral("--branche"), QStringLiteral("510"), QStringLiteral("--sol"),
                          QStringLiteral("libre") },
                  out, err),
        ExitOk)
        << err.toStdString();
    EXPECT_TRUE(err.contains(QStringLiteral("|S11| > 1"))) << err.toStdString();
    EXPECT_TRUE(err.contains(QStringLiteral("(ligne(s) 4 ;"))) << err.toStdString();
    EXPECT_TRUE(err.contains(QStringLiteral("1,50")) || err.contains(QStringLiteral("1.50"))) << err.toStdString();
    const QStringList lines = out.trimmed().split(QLatin1Char('\n'));
    ASSERT_EQ(lines.size(), 5);
    const QStringList faulty = lines[2].split(QLatin1Char(','));
    ASSERT_EQ(faulty.size(), 11);
    EXPECT_EQ(faulty[3], QString()) << "no antenna resistance";
    EXPECT_EQ(faulty[4], QString()) << "no antenna reactance";
    EXPECT_EQ(faulty[7], QString()) << "no SWR";
    EXPECT_EQ(faulty[8], QStringLiteral("1.5000"));
    EXPECT_EQ(faulty[9], QStringLiteral("non"));
    EXPECT_EQ(lines[1].split(QLatin1Char(','))[9], QStringLiteral("oui"));

    // A file-level fault names the file.
    {
        QFile f(file);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("# MHz S RI R 50\n");
    }
    try {
        readTouchstoneFile(file);
        ADD_FAILURE() << "an empty sweep was read";
    } catch (const QuorError& e) {
        EXPECT_TRUE(e.text.startsWith(QStringLiteral("faulty.s1p : "))) << e.text.toStdString();
    }
}

TEST(MeasureCommand, SweepBesideTheModelAndTheLineFit)
{
    QTemporaryDir dir;
    const QString before = QDir::currentPath();
    QDir::setCurrent(dir.path());
    auto save = [](const QString& name, const QByteArray& bytes) {
        QFile f(name);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
    };
    // A dipole measured at the end of 20 m of line (nec2c, then the textbook line).
    const std::vector<FeedPoint> zb = handDipole(3, 14.0, 0.175);
    ASSERT_EQ(zb.size(), 3u);
    Sweep atC;
    for (const FeedPoint& p : zb)
        atC.points.push_back({ p.freqMHz * 1e6, textbookInput(p.z, 450, 0.91, 20, 0.55, p.freqMHz * 1e6) });
    save(QStringLiteral("dipole.s1p"), writeTouchstone(atC, {}));
    QString out, err;
    ASSERT_EQ(
        runQuor({ QStringLiteral("mesure"), QStringLiteral("dipole.s1p"), QStringLiteral("--branche"),
                    QStringLiteral("510"), QStringLiteral("--sol"), QStringLiteral("libre"), QStringLiteral("--ligne"),
                    QStringLiteral("2000"), QStringLiteral("--coef-ligne"), QStringLiteral("0.91") },
            out, err),
        ExitOk)
        << err.toStdString();
    const QStringList rows = out.trimmed().split(QLatin1Char('\n'));
    ASSERT_EQ(rows.size(), 4);
    EXPECT_EQ(rows[0],
        QStringLiteral("frequence_khz,mesure_r,mesure_x,antenne_r,antenne_x,modele_r,modele_x,ros_mesure,"
                       "s11_module,passive,nec"));
    for (int i = 1; i <= 3; ++i) {
        const QStringList c = rows[i].split(QLatin1Char(','));
        ASSERT_EQ(c.size(), 11) << rows[i].toStdString();
        EXPECT_EQ(c[9], QStringLiteral("oui"));
        EXPECT_EQ(c[10], QStringLiteral("exact"));
        const Z feed = zb[size_t(i - 1)].z;
        // Behind the line: the engine's impedance (two decimals printed).
        EXPECT_LE(std::abs(Z(c[3].toDouble(), c[4].toDouble()) - feed), 0.005 * std::abs(feed)) << i;
        // The program's own model of the same dipole: within the segments' 2 %.
        EXPECT_LE(std::abs(Z(c[5].toDouble(), c[6].toDouble()) - feed), 0.02 * std::abs(feed)) << i;
        // SWR against the file's 50 ohms.
        const double g = std::abs((atC.points[size_t(i - 1)].z - 50.0) / (atC.points[size_t(i - 1)].z + 50.0));
        EXPECT_NEAR(c[7].toDouble(), (1 + g) / (1 - g), 0.01) << i;
    }

    // The line alone, open and shorted.
    const LineSweeps line = openAndShortedLine();
    TouchstoneForm ri;
    ri.parameter = TouchstoneParameter::Z;
    ri.version2 = true;
    save(QStringLiteral("open.ts"), writeTouchstone(line.open, ri));
    save(QStringLiteral("short.s1p"), writeTouchstone(line.shorted, {}));
    ASSERT_EQ(runQuor({ QStringLiteral("mesure"), QStringLiteral("--ligne-ouverte"), QStringLiteral("open.ts"),
                          QStringLiteral("--ligne-court-circuit"), QStringLiteral("short.s1p"),
                          QStringLiteral("--longueur"), QStringLiteral("15") },
                  out, err),
        ExitOk)
        << err.toStdString();
    const QStringList fit = out.trimmed().split(QLatin1Char('\n'));
    ASSERT_EQ(fit.size(), 2);
    const QStringList v = fit[1].split(QLatin1Char(','));
    EXPECT_NEAR(v[0].toDouble(), 600, 3);
    EXPECT_NEAR(v[1].toDouble(), 0.88, 0.0044);
    EXPECT_NEAR(v[2].toDouble(), 0.8, 0.004);

    // Bad input: a damaged file names its line, a missing option is said.
    save(QStringLiteral("bad.s1p"), "# MHz S RI R 50\n14 0.6 0\n13 0.5 0\n");
    EXPECT_EQ(runQuor({ QStringLiteral("mesure"), QStringLiteral("bad.s1p") }, out, err), ExitBadInput);
    EXPECT_TRUE(err.contains(QStringLiteral("ligne 3"))) << err.toStdString();
    EXPECT_EQ(
        runQuor({ QStringLiteral("mesure"), QStringLiteral("--ligne-ouverte"), QStringLiteral("open.ts") }, out, err),
        ExitBadInput);
    EXPECT_EQ(runQuor({ QStringLiteral("mesure"), QStringLiteral("dipole.s1p"), QStringLiteral("--point"),
                          QStringLiteral("x") },
                  out, err),
        ExitBadInput);
    QDir::setCurrent(before);
}

// The model as a continuous sweep: at the band points it is what quor
// impedances gives; between NEC-2's points it is read off a parabola within
// the whole-band sampling's error; its Touchstone file reads back, by Quor's
// reader and by the few lines below.
TEST(SweepCommand, AgreesWithTheTableAndReadsBack)
{
    QTemporaryDir dir;
    const QString before = QDir::currentPath();
    QDir::setCurrent(dir.path());
    const QStringList antenna = { QStringLiteral("--sol"), QStringLiteral("libre") };
    QString table, csv, ts, err;
    ASSERT_EQ(runQuor(QStringList { QStringLiteral("impedances"), QStringLiteral("--bandes"), QStringLiteral("20") }
                      + antenna,
                  table, err),
        ExitOk);
    ASSERT_EQ(runQuor(QStringList { QStringLiteral("balayage"), QStringLiteral("--de"), QStringLiteral("14000"),
                          QStringLiteral("--a"), QStringLiteral("14350"), QStringLiteral("--pas"), QStringLiteral("5") }
                      + antenna,
                  csv, err),
        ExitOk)
        << err.toStdString();
    const QStringList rows = csv.trimmed().split(QLatin1Char('\n'));
    ASSERT_EQ(rows.size(), 1 + 71);
    EXPECT_EQ(rows[0], QStringLiteral("frequence_khz,r,x,ros,nec"));
    auto sweepAt = [&](const QString& kHz) {
        const QStringList c = rows.filter(QRegularExpression(QStringLiteral("^%1,").arg(kHz))).value(0).split(',');
        return std::complex<double>(c.value(1).toDouble(), c.value(2).toDouble());
    };
    auto tableAt = [&](const QString& kHz) {
        const QStringList c
            = table.split(QLatin1Char('\n')).filter(QStringLiteral(",%1,").arg(kHz)).value(0).split(',');
        return std::complex<double>(c.value(5).toDouble(), c.value(6).toDouble()); // Z_C
    };
    // The band's edges are NEC-2 points of the sweep: the same figures; its
    // reference lies between, read off the parabola.
    // (the table has two decimals, the sweep three).
    for (const char* f : { "14000", "14350" })
        EXPECT_LE(std::abs(sweepAt(QLatin1String(f)) - tableAt(QLatin1String(f))), 0.008) << f;
    EXPECT_LE(std::abs(sweepAt(QStringLiteral("14150")) - tableAt(QStringLiteral("14150"))),
        0.005 * std::abs(tableAt(QStringLiteral("14150"))));
    // The SWR column against the reference of 50 ohms, worked out here.
    const QStringList at14000 = rows[1].split(',');
    const std::complex<double> z(at14000[1].toDouble(), at14000[2].toDouble());
    const double g = std::abs((z - 50.0) / (z + 50.0));
    EXPECT_NEAR(at14000[3].toDouble(), (1 + g) / (1 - g), 0.002);

    ASSERT_EQ(runQuor(QStringList { QStringLiteral("balayage"), QStringLiteral("--de"), QStringLiteral("14000"),
                          QStringLiteral("--a"), QStringLiteral("14350"), QStringLiteral("--pas"), QStringLiteral("5"),
                          QStringLiteral("--format"), QStringLiteral("touchstone"), QStringLiteral("--reference"),
                          QStringLiteral("75") }
                      + antenna,
                  ts, err),
        ExitOk);
    EXPECT_TRUE(ts.startsWith(QStringLiteral("! Quor"))) << ts.toStdString();
    const Sweep back = readTouchstone(ts.toUtf8());
    ASSERT_EQ(back.points.size(), 71u);
    EXPECT_EQ(back.referenceOhms, 75);
    // A reader of its own: "# MHz S RI R 75", then frequency, Re S11, Im S11.
    int read = 0;
    for (const QString& line : ts.split(QLatin1Char('\n'))) {
        if (line.startsWith('!') || line.trimmed().isEmpty())
            continue;
        if (line.startsWith('#')) {
            EXPECT_EQ(line.simplified(), QStringLiteral("# MHz S RI R 75"));
            continue;
        }
        const QStringList v = line.simplified().split(' ');
        ASSERT_EQ(v.size(), 3) << line.toStdString();
        const std::complex<double> s11(v[1].toDouble(), v[2].toDouble());
        const std::complex<double> zc = 75.0 * (1.0 + s11) / (1.0 - s11);
        const QStringList c = rows[1 + read].split(',');
        EXPECT_NEAR(v[0].toDouble() * 1000, c[0].toDouble(), 1e-6);
        EXPECT_NEAR(zc.real(), c[1].toDouble(), 0.002 + 1e-6 * std::abs(zc));
        EXPECT_NEAR(zc.imag(), c[2].toDouble(), 0.002 + 1e-6 * std::abs(zc));
        EXPECT_LE(std::abs(back.points[size_t(read)].z - zc), 1e-9 * std::abs(zc));
        ++read;
    }
    EXPECT_EQ(read, 71);

    // Bad input: the option named, nothing written.
    const struct {
        QStringList args;
        const char* named;
    } bad[] = {
        { { "--a", "14350", "--pas", "5" }, "--de" },
        { { "--de", "14000", "--a", "14350", "--pas", "0" }, "--pas" },
        { { "--de", "14000", "--a", "13000", "--pas", "5" }, "--a" },
        { { "--de", "1", "--a", "300000", "--pas", "1" }, "--pas" },
        { { "--de", "14000", "--a", "14350", "--pas", "5", "--point", "x" }, "--point" },
        { { "--de", "14000", "--a", "14350", "--pas", "5", "--format", "texte" }, "--format" },
        { { "--de", "14000", "--a", "14350", "--pas", "5", "--reference", "0" }, "--reference" },
    };
    for (const auto& b : bad) {
        QString out;
        EXPECT_EQ(runQuor(QStringList { QStringLiteral("balayage") } + b.args + antenna, out, err), ExitBadInput)
            << b.named;
        EXPECT_TRUE(err.contains(QLatin1String(b.named))) << b.named << ": " << err.toStdString();
        EXPECT_TRUE(out.isEmpty()) << b.named;
    }
    QDir::setCurrent(before);
}

// The refinement against a closed form: a sharp antiresonance (a parallel
// resonator in series with a line-like reactance) is followed to within the
// tolerance at every step with far fewer points than steps, where the even
// start alone misses it; a stretch of impossible points is no reason to refine.
TEST(ModelSweep, RefinesWhereTheParabolaMissesAndNowhereElse)
{
    auto closedForm = [](double kHz) {
        const double f0 = 9500, q = 12, rp = 4500;
        const Z parallel = rp / Z(1, q * (kHz / f0 - f0 / kHz));
        return parallel + Z(60, 150 * (kHz / 7000 - 7000 / kHz));
    };
    const std::vector<double> steps = sweepStepsKHz(4000, 10300, 25); // 253 steps
    for (const bool withHole : { false, true }) {
        // Impossible from 5000 to 5500 kHz in the second run.
        auto impossible = [&](double kHz) { return withHole && kHz >= 5000 && kHz <= 5500; };
        size_t asked = 0;
        const SweepEngineRun run = sweepEnginePoints(steps, 15.05, [&](const std::vector<double>& kHz) {
            std::vector<FeedPoint> out;
            for (double f : kHz) {
                FeedPoint p;
                p.freqMHz = f / 1000;
                p.z = impossible(f) ? Z(-100, 0) : closedForm(f);
                p.status = impossible(f) ? ResultStatus::Impossible : ResultStatus::Exact;
                out.push_back(p);
            }
            asked += kHz.size();
            return out;
        });
        ASSERT_EQ(run.kHz.size(), asked) << "no frequency asked twice";
        EXPECT_LT(asked, steps.size() / 3) << withHole;
        const std::vector<ModelSweepPoint> points = modelSweep(steps, run.kHz, run.points, Line {}, false);
        size_t impossibleSteps = 0;
        for (const ModelSweepPoint& p : points) {
            if (p.status == ResultStatus::Impossible) {
                ++impossibleSteps;
                continue;
            }
            EXPECT_LE(std::abs(p.z - closedForm(p.kHz)), SweepTolerance * std::abs(closedForm(p.kHz)))
                << p.kHz << " kHz" << (withHole ? " with the hole" : "");
        }
        EXPECT_GE(impossibleSteps, withHole ? 21u : 0u);
        EXPECT_LE(impossibleSteps, withHole ? 21u + 8 : 0u) << "only the steps resting on impossible points";
    }
    // The even start alone (a branch turning by SweepStartTurn from one to the next)
    // misses the antiresonance: what the refinement is for.
    std::vector<double> start;
    std::vector<FeedPoint> startPoints;
    const double spacing = SweepStartTurn * LightSpeed / 15.05 / 1000; // kHz, about 1200
    for (int k = 0; k <= 6; ++k) {
        const double f = 4000 + k * 6300 / 6.0;
        ASSERT_LE(6300 / 6.0, spacing);
        start.push_back(f);
        startPoints.push_back({ f / 1000, closedForm(f) });
    }
    double worst = 0;
    for (const ModelSweepPoint& p : modelSweep(steps, start, startPoints, Line {}, false))
        worst = std::max(worst, std::abs(p.z - closedForm(p.kHz)) / std::abs(closedForm(p.kHz)));
    EXPECT_GT(worst, 5 * SweepTolerance);
}

// A 1.8-30 MHz sweep of the default antenna (in free space, to keep NEC-2
// quick): at the band points it is what quor impedances gives, and through
// the antiresonance above 40 m every step is within the tolerance of the deck
// quor nec writes for its frequency, run through nec2c here.
TEST(SweepCommand, WholeRangeWithinItsToleranceOfTheEngine)
{
    QTemporaryDir dir;
    const QString before = QDir::currentPath();
    QDir::setCurrent(dir.path());
    const QStringList antenna = { QStringLiteral("--sol"), QStringLiteral("libre") };
    QString table, csv, err;
    ASSERT_EQ(runQuor(QStringList { QStringLiteral("impedances") } + antenna, table, err), ExitOk) << err.toStdString();
    ASSERT_EQ(runQuor(QStringList { QStringLiteral("balayage"), QStringLiteral("--de"), QStringLiteral("1800"),
                          QStringLiteral("--a"), QStringLiteral("30000"), QStringLiteral("--pas"), QStringLiteral("50"),
                          QStringLiteral("--point"), QStringLiteral("b") }
                      + antenna,
                  csv, err),
        ExitOk)
        << err.toStdString();
    std::map<int, Z> sweep;
    for (const auto& row : csvRows(csv))
        sweep[row.at(QStringLiteral("frequence_khz")).toInt()]
            = { row.at(QStringLiteral("r")).toDouble(), row.at(QStringLiteral("x")).toDouble() };
    ASSERT_EQ(sweep.size(), 565u);
    int bandPoints = 0;
    for (const auto& row : csvRows(table)) {
        const int kHz = row.at(QStringLiteral("frequence_khz")).toInt();
        if (!sweep.count(kHz))
            continue;
        const Z zb(row.at(QStringLiteral("zb_r")).toDouble(), row.at(QStringLiteral("zb_x")).toDouble());
        EXPECT_LE(std::abs(sweep[kHz] - zb), SweepTolerance * std::abs(zb)) << kHz << " kHz";
        ++bandPoints;
    }
    EXPECT_GE(bandPoints, 12);
    for (int kHz = 6000; kHz <= 8000; kHz += 100) {
        QString deck;
        ASSERT_EQ(runQuor(QStringList { QStringLiteral("nec"), QStringLiteral("--frequence"), QString::number(kHz) }
                          + antenna,
                      deck, err),
            ExitOk);
        const NecReport report = parseNecReport(handDeckReport(deck.toLatin1().constData()));
        ASSERT_EQ(report.points.size(), 1u) << report.error.toStdString();
        const Z engine = report.points[0].z;
        EXPECT_LE(std::abs(sweep[kHz] - engine), SweepTolerance * std::abs(engine)) << kHz << " kHz";
    }
    QDir::setCurrent(before);
}

class MeasureWindowTest : public WindowTest {
protected:
    // The main window with 20 m alone ticked, and its measurement window open.
    MeasureWindow& measureOn20m()
    {
        TForm1& f = open();
        for (int k = 1; k <= BandCount; ++k)
            if (f.bandBoxes[k]->isChecked() != (k == 4))
                QTest::mouseClick(f.bandBoxes[k], Qt::LeftButton);
        QCoreApplication::processEvents(); // the clicks' queued notices, before the window exists
        f.measureAction->trigger();
        return *f.measureWindow;
    }
    // A sweep written as a file of the working folder; its name.
    static QString sweepFile(const QString& name, const Sweep& s)
    {
        QFile file(name);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(writeTouchstone(s, {}));
        return name;
    }
    // 14.0 to 14.3 MHz by 100 kHz, the same impedance everywhere.
    static Sweep flatSweep(std::complex<double> z)
    {
        Sweep s;
        for (double m = 14.0; m <= 14.3001; m += 0.1)
            s.points.push_back({ m * 1e6, z });
        return s;
    }
};

// The default doublet measured at the end of the default line (18 m, 450
// ohms, 0.92) from 14.0 to 14.3 MHz by 50 kHz, opened in the window of 20 m.
class MeasuredDoubletTest : public MeasureWindowTest {
protected:
    std::vector<double> mhz;
    std::vector<FeedPoint> engine;
    Sweep atC;

    MeasureWindow& openMeasured()
    {
        MeasureWindow& w = measureOn20m();
        EXPECT_FALSE(w.exportButton->isEnabled()) << "nothing measured yet";
        for (double m = 14.0; m <= 14.3001; m += 0.05)
            mhz.push_back(m);
        engine = feedImpedances(Antenna {}, mhz);
        for (const FeedPoint& p : engine)
            atC.points.push_back({ p.freqMHz * 1e6, textbookInput(p.z, 450, 0.92, 18, 0.55, p.freqMHz * 1e6) });
        w.openSweep(sweepFile(QStringLiteral("doublet.s1p"), atC));
        EXPECT_TRUE(QTest::qWaitFor([&w] { return !w.busy(); }, 30000));
        EXPECT_EQ(w.rows().size(), mhz.size()) << w.statusLabel->text().toStdString();
        return w;
    }
    static QString damagedFile()
    {
        QFile bad(QStringLiteral("bad.s1p"));
        EXPECT_TRUE(bad.open(QIODevice::WriteOnly));
        bad.write("# MHz S RI R 50\n14 0.6 0\n14 0.5 0\n");
        return bad.fileName();
    }
};

TEST_F(MeasuredDoubletTest, SweepBesideTheModel)
{
    MeasureWindow& w = openMeasured();
    ASSERT_EQ(w.rows().size(), mhz.size()) << w.statusLabel->text().toStdString();
    for (size_t i = 0; i < mhz.size(); ++i) {
        // Behind the line: what the engine gave at the feed point.
        EXPECT_LE(std::abs(w.rows()[i].atFeed - engine[i].z), 1e-3 * std::abs(engine[i].z)) << i;
        ASSERT_TRUE(w.rows()[i].model.has_value()) << i;
    }
    // The line as set explains the measurement: the factor found is the one set.
    EXPECT_NEAR(w.wholeFit().velocityFactor, 0.92, 0.002);
    EXPECT_LT(w.wholeFit().residual, 0.01);
    ASSERT_EQ(w.table->rowCount(), 1) << "20 m, its reference inside the sweep";
    EXPECT_EQ(w.table->item(0, 1)->text(), QStringLiteral("14150"));
    EXPECT_TRUE(w.exportButton->isEnabled());
}

// The model where the sweep was taken, as a Touchstone file: the engine's
// impedances carried through the textbook line; the table as CSV.
TEST_F(MeasuredDoubletTest, ModelAndTableExported)
{
    MeasureWindow& w = openMeasured();
    ASSERT_TRUE(w.touchstoneButton->isEnabled());
    w.exportModelTouchstone(dir.filePath(QStringLiteral("model.s1p")));
    const Sweep exported = readTouchstoneFile(dir.filePath(QStringLiteral("model.s1p")));
    ASSERT_EQ(exported.points.size(), mhz.size());
    for (size_t i = 0; i < mhz.size(); ++i) {
        const Z want = textbookInput(engine[i].z, 450, 0.92, 18, 0.55, mhz[i] * 1e6);
        EXPECT_LE(std::abs(exported.points[i].z - want), 1e-6 * std::abs(want)) << i;
    }
    const QString csv = dir.filePath(QStringLiteral("m.csv"));
    w.exportCsv(csv);
    QFile written(csv);
    ASSERT_TRUE(written.open(QIODevice::ReadOnly));
    EXPECT_EQ(written.readAll().count('\n'), qsizetype(1 + mhz.size()));
}

// A damaged file is refused by its line; what was shown stays.
TEST_F(MeasuredDoubletTest, ADamagedFileIsRefusedAndWhatWasShownStays)
{
    MeasureWindow& w = openMeasured();
    try {
        w.openSweep(damagedFile());
        ADD_FAILURE() << "a damaged file was read";
    } catch (const QuorError& e) {
        EXPECT_TRUE(e.text.contains(QStringLiteral("ligne 3"))) << e.text.toStdString();
    }
    EXPECT_EQ(w.rows().size(), mhz.size());
    EXPECT_TRUE(w.fileLabel->text().startsWith(QStringLiteral("doublet.s1p")));
}

// Several files at once: the readable ones added, the first shown, the others said.
TEST_F(MeasuredDoubletTest, SeveralFilesAtOnce)
{
    MeasureWindow& w = openMeasured();
    Sweep part = atC;
    part.points.resize(3);
    const QString second = sweepFile(QStringLiteral("second.s1p"), part);
    try {
        w.openSweeps({ second, damagedFile() });
        ADD_FAILURE() << "the damaged one was not said";
    } catch (const QuorError& e) {
        EXPECT_TRUE(e.text.contains(QStringLiteral("bad.s1p"))) << e.text.toStdString();
    }
    EXPECT_EQ(w.sweepBox->count(), 2);
    QTRY_VERIFY_WITH_TIMEOUT(!w.busy(), 30000);
    EXPECT_EQ(w.rows().size(), 3u);
    w.sweepBox->setCurrentIndex(0);
    QTRY_VERIFY_WITH_TIMEOUT(!w.busy(), 30000);
    EXPECT_EQ(w.rows().size(), mhz.size());
}

// A point with |S11| = 1.5 is said in the notice and kept out of the antenna and the fit.
TEST_F(MeasuredDoubletTest, APointReflectingMoreThanItReceivesIsLeftOut)
{
    MeasureWindow& w = openMeasured();
    Sweep faulty = atC;
    faulty.points[3].z = impedanceOf(Z(1.5, 0), 50);
    w.openSweep(sweepFile(QStringLiteral("faulty.s1p"), faulty));
    QTRY_VERIFY_WITH_TIMEOUT(!w.busy(), 30000);
    EXPECT_TRUE(w.fileLabel->text().contains(QStringLiteral("1 point(s) avec |S11| > 1 (ligne(s) 6 ; jusqu'à 1,50")))
        << w.fileLabel->text().toStdString();
    ASSERT_EQ(w.rows().size(), mhz.size());
    EXPECT_FALSE(w.rows()[3].passive);
    EXPECT_NEAR(w.wholeFit().velocityFactor, 0.92, 0.002) << "the faulty point left out";
    EXPECT_LT(w.wholeFit().residual, 0.01);
}

// The line alone, swept open and shorted: picked before the length is given,
// kept, and fitted as soon as it is typed.
TEST_F(MeasureWindowTest, LineAloneFittedOnceItsLengthIsTyped)
{
    MeasureWindow& w = measureOn20m();
    const LineSweeps line = openAndShortedLine();
    w.fitLineFiles(
        sweepFile(QStringLiteral("open.s1p"), line.open), sweepFile(QStringLiteral("short.s1p"), line.shorted));
    EXPECT_TRUE(w.fitLabel->text().contains(QStringLiteral("donnez la longueur"))) << w.fitLabel->text().toStdString();
    EXPECT_FALSE(w.applyFitButton->isEnabled());
    QTest::keyClicks(w.fitLengthEdit, QStringLiteral("15"));
    EXPECT_NEAR(w.lineFit().z0, 600, 3);
    EXPECT_NEAR(w.lineFit().velocityFactor, 0.88, 0.002);
    EXPECT_TRUE(w.applyFitButton->isEnabled());
}

// The impedance window's NEC-2 deck, run through nec2c here, gives the feed
// impedances the window shows; its Z_C as a Touchstone file is read back by
// the program's reader.
TEST_F(MeasureWindowTest, ImpedanceWindowDeckAndTouchstone)
{
    measureOn20m();
    form->impedancesAction->trigger();
    ImpedanceWindow& impedances = *form->impedanceWindow;
    QTRY_VERIFY_WITH_TIMEOUT(!impedances.busy(), 30000);
    ASSERT_TRUE(impedances.necDeckButton->isEnabled());
    impedances.saveNecDeck(dir.filePath(QStringLiteral("model.nec")));
    QFile deck(dir.filePath(QStringLiteral("model.nec")));
    ASSERT_TRUE(deck.open(QIODevice::ReadOnly));
    const NecReport report = parseNecReport(handDeckReport(deck.readAll().constData()));
    ASSERT_EQ(report.points.size(), impedances.points().size()) << report.error.toStdString();
    for (size_t i = 0; i < report.points.size(); ++i)
        EXPECT_LE(std::abs(report.points[i].z - impedances.points()[i].zb), 1e-9 * std::abs(report.points[i].z)) << i;
    impedances.exportTouchstone(dir.filePath(QStringLiteral("table.s1p")));
    const Sweep table = readTouchstoneFile(dir.filePath(QStringLiteral("table.s1p")));
    ASSERT_EQ(table.points.size(), impedances.points().size());
    for (size_t i = 0; i < table.points.size(); ++i) {
        EXPECT_EQ(table.points[i].hz, impedances.points()[i].sample.kHz * 1000) << i;
        EXPECT_LE(std::abs(table.points[i].z - impedances.points()[i].end.zc), 1e-6 * std::abs(table.points[i].z)) << i;
    }
    impedances.close();
}

// The fitted line put into the settings, the main window and the open
// impedance window, stored to the digits a sweep can tell; a later edit
// there keeps it.
TEST_F(MeasureWindowTest, FittedLineAppliedEverywhere)
{
    MeasureWindow& w = measureOn20m();
    const LineSweeps line = openAndShortedLine();
    w.fitLengthEdit->setText(QStringLiteral("15"));
    w.fitLineFiles(
        sweepFile(QStringLiteral("open.s1p"), line.open), sweepFile(QStringLiteral("short.s1p"), line.shorted));
    ASSERT_TRUE(w.applyFitButton->isEnabled()) << w.fitLabel->text().toStdString();
    form->impedancesAction->trigger();
    ImpedanceWindow& impedances = *form->impedanceWindow;
    QTRY_VERIFY_WITH_TIMEOUT(!impedances.busy(), 30000);
    QTest::mouseClick(w.applyFitButton, Qt::LeftButton);
    auto saved = [] {
        QFile settings(QStringLiteral("Quor-antenne.ini"));
        return settings.open(QIODevice::ReadOnly) ? settings.readAll() : QByteArray();
    };
    EXPECT_TRUE(saved().contains("z0=600\n")) << saved().toStdString();
    EXPECT_TRUE(saved().contains("pertes=0.8\n")) << saved().toStdString();
    EXPECT_EQ(form->CbCoefEch->currentText(), QStringLiteral("0.88"));
    QLineEdit* factor = form->CbCoefEch->lineEdit();
    EXPECT_LE(factor->fontMetrics().horizontalAdvance(factor->text()),
        factor->fontMetrics().horizontalAdvance(QStringLiteral("0.92")))
        << "no longer than the box's own choices";
    AntennaFields& station = stationFields(*form);
    EXPECT_EQ(station.z0Box->currentText(), QStringLiteral("600"));
    EXPECT_EQ(station.lossEdit->text().replace(QLatin1Char(','), QLatin1Char('.')), QStringLiteral("0.8"));
    station.heightEdit->selectAll();
    QTest::keyClicks(station.heightEdit, QStringLiteral("12"));
    QTRY_VERIFY_WITH_TIMEOUT(!stationSavePending(*form), 5000);
    EXPECT_TRUE(saved().contains("hauteur=12\n")) << saved().toStdString();
    EXPECT_TRUE(saved().contains("pertes=0.8\n")) << saved().toStdString();
    EXPECT_TRUE(saved().contains("z0=600\n")) << saved().toStdString();
    QTRY_VERIFY_WITH_TIMEOUT(!w.busy() && !impedances.busy(), 30000);
    impedances.close();
    w.close();
}

// What the chart says: each curve named by its point, the velocity factor's
// spread told apart, the SWR from 1, numbers as the reader writes them; a
// sweep of one frequency is read, but no line is drawn from it.
TEST_F(MeasureWindowTest, ChartNamesItsCurvesAndOnePointProposesNothing)
{
    MeasureWindow& w = measureOn20m();
    Sweep s = flatSweep(Z(0, 30));
    for (SweepPoint& p : s.points)
        p.z += 60 + 10 * p.hz / 1e6;
    w.openSweep(sweepFile(QStringLiteral("c.s1p"), s));
    QTRY_VERIFY_WITH_TIMEOUT(!w.busy(), 30000);
    w.quantityBox->setCurrentIndex(3); // SWR
    auto names = [&w] {
        std::map<QString, QPen> pens;
        for (QAbstractSeries* a : w.chart->chart()->series())
            if (auto* line = qobject_cast<QLineSeries*>(a))
                pens[line->name()] = line->pen();
        return pens;
    };
    std::map<QString, QPen> atC = names();
    for (const char* name : { "mesure (C)", "modèle (C)", "antenne (B)", "antenne (B), coef. × 0,99",
             "antenne (B), coef. × 1,01", "modèle NEC-2 (B)" })
        EXPECT_TRUE(atC.count(QString::fromUtf8(name))) << name;
    EXPECT_FALSE(atC.count(QStringLiteral("mesure (B)"))) << "the sweep at C is not at B";
    const QPen low = atC[QString::fromUtf8("antenne (B), coef. × 0,99")];
    const QPen high = atC[QString::fromUtf8("antenne (B), coef. × 1,01")];
    EXPECT_TRUE(low.style() != high.style() && low.color() != high.color()) << "the ± 1 % curves told apart";
    auto* y = qobject_cast<QValueAxis*>(w.chart->chart()->axes(Qt::Vertical).value(0));
    ASSERT_TRUE(y);
    EXPECT_EQ(y->min(), 1.0) << "an SWR starts at 1";
    EXPECT_TRUE(w.chart->chart()->localizeNumbers());
    EXPECT_EQ(w.chart->chart()->locale().decimalPoint(), QStringLiteral(","));
    // The ticks fall on round values: a whole number of 1, 2 or 5 times a power of ten.
    const double step = y->tickInterval() / std::pow(10, std::floor(std::log10(y->tickInterval())));
    EXPECT_TRUE(std::abs(step - 1) < 1e-9 || std::abs(step - 2) < 1e-9 || std::abs(step - 5) < 1e-9) << step;
    EXPECT_NEAR(std::remainder(y->tickAnchor(), y->tickInterval()), 0, 1e-9);
    w.pointBox->setCurrentIndex(1); // measured at B
    QTRY_VERIFY_WITH_TIMEOUT(!w.busy(), 30000);
    EXPECT_TRUE(names().count(QStringLiteral("mesure (B)")));

    // One frequency: read and shown, but no velocity factor proposed, and why.
    w.pointBox->setCurrentIndex(0);
    Sweep one;
    one.points.push_back({ 14.1e6, Z(70, 20) });
    const QString single = sweepFile(QStringLiteral("one.s1p"), one);
    w.openSweep(single);
    QTRY_VERIFY_WITH_TIMEOUT(!w.busy(), 30000);
    ASSERT_EQ(w.rows().size(), 1u);
    EXPECT_TRUE(w.statusLabel->text().contains(QStringLiteral("Une seule fréquence mesurée")))
        << w.statusLabel->text().toStdString();
    EXPECT_EQ(w.wholeFit().velocityFactor, 0);
    // The line alone from one frequency: not fitted, and said.
    w.fitLengthEdit->setText(QStringLiteral("15"));
    w.fitLineFiles(single, single);
    EXPECT_TRUE(w.fitLabel->text().contains(QStringLiteral("Une seule fréquence"))) << w.fitLabel->text().toStdString();
    EXPECT_FALSE(w.applyFitButton->isEnabled());
    w.close();
}

// A silent engine is given up; "Relancer" runs the model again, and the
// table is there even when the sweep's model is not.
TEST_F(MeasureWindowTest, TimedOutModelIsRetried)
{
    const QString realEngine = QStandardPaths::findExecutable(QStringLiteral("nec2c"));
    ASSERT_FALSE(realEngine.isEmpty());
    QTemporaryDir bin;
    // Silent the first time it is given the sweep's frequencies (not the
    // band's reference, 14.15 MHz), the real engine otherwise.
    standInEngine(bin,
        QStringLiteral("if [ ! -e %1/silenced ] && ! grep -q ' 14.15 ' \"$2\"; then\n"
                       "  touch %1/silenced; exec sleep 30\nfi\nexec %2 \"$@\"\n")
            .arg(bin.path(), realEngine)
            .toUtf8(),
        QStringLiteral("nec2c"));
    struct Restore {
        QByteArray path = qgetenv("PATH");
        ~Restore()
        {
            qputenv("PATH", path);
            EngineOptions::standardTimeoutMs = 20000;
            clearEngineCache();
        }
    } restore;
    qputenv("PATH", bin.path().toUtf8() + ':' + restore.path);
    // Short enough to wait for, long enough that the real engine, which
    // answers the reference first, is never taken for a silent one.
    EngineOptions::standardTimeoutMs = 5000;
    clearEngineCache();

    MeasureWindow& w = measureOn20m();
    w.openSweep(sweepFile(QStringLiteral("flat.s1p"), flatSweep(Z(50, 10))));
    QTRY_VERIFY_WITH_TIMEOUT(!w.busy(), 30000);
    auto* retry = w.findChild<QPushButton*>(QStringLiteral("retryButton"));
    ASSERT_TRUE(retry);
    EXPECT_TRUE(retry->isVisible());
    EXPECT_TRUE(w.statusLabel->text().contains(QStringLiteral("« Relancer » le reprend")))
        << w.statusLabel->text().toStdString();
    ASSERT_EQ(w.table->rowCount(), 1) << "the reference's model came first";
    EXPECT_NE(w.table->item(0, 3)->text(), QStringLiteral("impossible"));
    EXPECT_FALSE(w.rows().at(1).model.has_value());
    EngineOptions::standardTimeoutMs = 20000; // the usual one for the run again
    QTest::mouseClick(retry, Qt::LeftButton);
    QTRY_VERIFY_WITH_TIMEOUT(!w.busy(), 30000);
    EXPECT_FALSE(retry->isVisible());
    EXPECT_TRUE(w.rows().at(1).model.has_value()) << w.statusLabel->text().toStdString();
    w.close();
}

// The measurement window follows the antenna: a new branch length gives a
// new model without opening the file again.
TEST_F(MeasureWindowTest, ModelFollowsTheMainWindow)
{
    MeasureWindow& w = measureOn20m();
    w.openSweep(sweepFile(QStringLiteral("flat.s1p"), flatSweep(Z(50, 10))));
    QTRY_VERIFY_WITH_TIMEOUT(!w.busy(), 30000);
    ASSERT_TRUE(w.rows().at(1).model.has_value());
    const Z before = *w.rows().at(1).model;
    form->LongDip->setText(QStringLiteral("1500"));
    QTRY_VERIFY_WITH_TIMEOUT(!w.busy() && w.rows().at(1).model && std::abs(*w.rows().at(1).model - before) > 1, 30000);
    // The engine's own figure for a 15 m branch at 14.1 MHz, from the program's engine with the same antenna.
    Antenna a;
    a.branchM = 15;
    const std::vector<FeedPoint> engine = feedImpedances(a, { 14.1 });
    EXPECT_LE(std::abs(*w.rows().at(1).model - engine.at(0).z), 1e-6 * std::abs(engine.at(0).z));
    w.close();
}

TEST(LineFit, WholeAntennaSweepFindsTheVelocityFactor)
{
    // A dipole (nec2c, hand deck) measured through 20 m of line whose real
    // factor is 0.88 while the settings say 0.92.
    const std::vector<FeedPoint> zb = handDipole(11, 13.5, 0.1);
    ASSERT_EQ(zb.size(), 11u);
    std::vector<double> mhz;
    std::vector<Z> atC, model;
    for (const FeedPoint& p : zb) {
        mhz.push_back(p.freqMHz);
        atC.push_back(textbookInput(p.z, 450, 0.88, 20, 0.55, p.freqMHz * 1e6));
        model.push_back(p.z);
    }
    const Line settings { 450, 0.92, 20, 0.55 };
    const WholeFit fit = fitWholeLine(settings, mhz, atC, model);
    EXPECT_NEAR(fit.velocityFactor, 0.88, 0.005 * 0.88);
    EXPECT_NEAR(fit.lengthM, 20 * 0.92 / 0.88, 0.01 * 20);
    EXPECT_LT(fit.residual, 0.01) << "the line explains it all";
    EXPECT_GT(fit.residualBefore, 0.1);
    EXPECT_THROW(fitWholeLine(settings, {}, {}, {}), QuorError);
}
