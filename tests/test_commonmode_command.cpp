// SPDX-License-Identifier: GPL-3.0-or-later
// quor mode-commun and the table beneath it: a row against the whole station
// run through nec2c with its choke and earth as loads, the line's Z_C against
// the textbook line, bad options refused before anything is computed or
// written, a choke that lowers the share, the floating tuner said as such,
// impossible results never shown, and the engine run once for the matrices.

#include "app/command_line.h"
#include "commonmode/common_mode_text.h"
#include "commonmode/line_deck.h"
#include "commonmode/station_deck.h"
#include "nec/engine.h"

#include "doublet_hand_deck.h"
#include "engine_path.h"
#include "hand_deck.h"
#include "run_quor.h"
#include "station_hand_deck.h"
#include "textbook_line.h"

#include <QFile>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <cmath>
#include <gtest/gtest.h>

namespace {

using Z = std::complex<double>;

QStringList args(std::initializer_list<const char*> list)
{
    QStringList out { QStringLiteral("mode-commun") };
    for (const char* a : list)
        out << QString::fromUtf8(a);
    return out;
}

// A choke measured from fromMHz to toMHz: R 800 ohms, X rising with f.
QByteArray chokeFile(double fromMHz, double toMHz)
{
    Sweep s;
    for (int k = 0; k <= 4; ++k) {
        const double mhz = fromMHz + (toMHz - fromMHz) * k / 4;
        s.points.push_back({ mhz * 1e6, Z(800, 100 * mhz), 0, 0 });
    }
    TouchstoneForm form;
    form.parameter = TouchstoneParameter::Z;
    return writeTouchstone(s, form);
}

} // namespace

TEST(CommonModeTable, ChokeTextsAndMeasuredChokes)
{
    const struct {
        const char* text;
        bool ok;
        Z z;
    } cases[] = {
        { "1000", true, 1000 },
        { "300+j5000", true, { 300, 5000 } },
        { " 50 - j 20 ", true, { 50, -20 } },
        { "1e3-j1.5e2", true, { 1000, -150 } },
        { "-5", false, 0 },
        { "abc", false, 0 },
        { "10+j", false, 0 },
        { "1,5", false, 0 },
        { "2e7", false, 0 },
        { "", false, 0 },
    };
    for (const auto& c : cases) {
        Z z = -1;
        EXPECT_EQ(chokeOfText(QString::fromUtf8(c.text), z), c.ok) << c.text;
        if (c.ok)
            EXPECT_EQ(z, c.z) << c.text;
    }
    Choke measured;
    measured.file = QStringLiteral("self.s1p");
    measured.sweep = readTouchstone(chokeFile(3, 4));
    // Between two points, R and X on the line between them: 3.25 and 3.5 MHz are points.
    EXPECT_NEAR(std::abs(chokeAt(measured, 3375) - Z(800, 337.5)), 0, 1e-6);
    EXPECT_NEAR(std::abs(chokeAt(measured, 3000) - Z(800, 300)), 0, 1e-6);
    for (const double kHz : { 2999.0, 4000.5, 7100.0 }) {
        try {
            chokeAt(measured, kHz);
            ADD_FAILURE() << kHz << " kHz is outside the sweep";
        } catch (const QuorError& e) {
            EXPECT_TRUE(e.text.contains(QStringLiteral("self.s1p")) && e.text.contains(QStringLiteral("3000")))
                << e.text.toStdString();
        }
    }
}

// A station the engine gives as taking power it cannot (R < 0 at the tuner):
// the row is impossible, empty in the CSV, and said.
TEST(CommonModeTable, ImpossibleResultIsNeverShown)
{
    PortMatrix m;
    m.freqMHz = 14.15;
    m.ports = 2;
    m.z[0][0] = m.z[1][1] = Z(-40, 10);
    m.lineSampleM = { 1 };
    m.lineGain = { 0, 0, 0, 0 };
    CommonModeInput in;
    in.samples = { { 4, BandPoint::Reference, false, 14150 } };
    FeedPoint feed;
    feed.freqMHz = 14.15;
    feed.z = { 70, 20 };
    BandRows bands {};
    bands[4][BandMetres] = 20;
    const std::vector<CommonModeRow> rows = commonModeRows(in, bands, { m }, { feed });
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_FALSE(rows[0].possible);
    const QString csv = commonModeCsv(rows, in.settings);
    EXPECT_TRUE(csv.endsWith(QStringLiteral("\n20,ref,14150,,,,,,,,,,,,,,impossible\n"))) << csv.toStdString();
    EXPECT_EQ(impossibleRowTexts(rows).size(), 1);
}

// The row of quor mode-commun against the whole station written card by card
// here (tests/support/station_hand_deck.h), the choke and the earth's
// resistance as loads; Z_C against the textbook line at the end of the
// antenna alone.
TEST(CommonModeCommand, RowMatchesTheStationDeckAndTheTextbookLine)
{
    const QuorRun r = runQuorInEmptyFolder(args({ "--bandes", "80", "--azimut", "60", "--descente", "8.5", "--self",
        "1000", "--puissance", "400", "--pertes", "0" }));
    ASSERT_EQ(r.code, ExitOk) << r.err.toStdString();
    EXPECT_TRUE(r.out.startsWith(QStringLiteral(
        "bande,point,frequence_khz,zd_r,zd_x,zc_ligne_r,zc_ligne_x,idiff_ma,icm_ma,icm_db,icm_max_ma,icm_max_m,"
        "self_necessaire_ohm,courant_terre_ma,pertes_terre_w,puissance_ligne_w,nec\n")))
        << r.out.toStdString();
    ASSERT_EQ(r.rows.size(), 3u);
    const auto& row = r.rows[1];
    ASSERT_EQ(row.at(QStringLiteral("point")), QStringLiteral("ref"));
    const double mhz = cell(row, "frequence_khz") / 1000;

    HandStation h;
    h.mhz = mhz;
    h.choke = 1000;
    const HandStationCurrents hand = handStationCurrents(h);
    const Z i1 = hand.gap[0], i2 = hand.gap[1];
    ASSERT_GT(hand.inputPowerW, 0);
    // 400 W from the transmitter; the line gets what the tuner at its end leaves.
    const double lineW = cell(row, "puissance_ligne_w");
    EXPECT_GT(lineW, 0.8 * 400);
    EXPECT_LT(lineW, 400);
    const double rms = std::sqrt(lineW / hand.inputPowerW / 2);
    // Two models of one station, segmented each its own way: the impedance
    // within 5 % (3 % apart here, near the line's high-impedance point), the
    // currents within 1 dB.
    const Z zd = 1.0 / ((i1 - i2) / 2.0);
    EXPECT_NEAR(cell(row, "zd_r"), zd.real(), 0.05 * std::abs(zd));
    EXPECT_NEAR(cell(row, "zd_x"), zd.imag(), 0.05 * std::abs(zd));
    const double withinDb = std::pow(10, 1 / 20.0) - 1;
    EXPECT_NEAR(cell(row, "idiff_ma"), 1000 * rms * std::abs(i1 - i2) / 2, 0.05 * cell(row, "idiff_ma"));
    EXPECT_NEAR(cell(row, "icm_ma"), 1000 * rms * std::abs(i1 + i2), withinDb * cell(row, "icm_ma"));
    EXPECT_NEAR(cell(row, "icm_db"), hand.shareDb(), 1);
    // The earth's current through the 20 ohms at the lead's foot, and the
    // watts they take.
    const double earthMa = 1000 * rms * std::abs(hand.earth);
    EXPECT_GT(earthMa, 10);
    EXPECT_NEAR(cell(row, "courant_terre_ma"), earthMa, withinDb * earthMa);
    const double earthW = std::pow(earthMa / 1000, 2) * 20;
    EXPECT_NEAR(cell(row, "pertes_terre_w"), earthW, 0.26 * earthW + 0.001);
    EXPECT_EQ(row.at(QStringLiteral("nec")), QStringLiteral("exact"));

    // Z_C: the line of 18 m, Z0 450, velocity factor 0.92, no loss, at the
    // end of the antenna alone, written by hand as one wire of 99 segments.
    // The program cuts it in 39 (75 a wavelength): the two Z_B are 0.4 % of
    // |Z_B| apart, which the line, near its high-impedance point here,
    // carries to 0.5 % of |Z_C| (2183 - j1659 against 2171 - j1656); within
    // 1 %, what two more centimetres of line would move it.
    const Z zb = defaultDoubletFeed(mhz, 99);
    const Z zc = textbookInput(zb, 450, 0.92, 18, 0, mhz * 1e6);
    const Z got(cell(row, "zc_ligne_r"), cell(row, "zc_ligne_x"));
    EXPECT_LE(std::abs(got - zc), 0.01 * std::abs(zc))
        << got.real() << " " << got.imag() << " against " << zc.real() << " " << zc.imag();
}

TEST(CommonModeCommand, BadOptionsAreRefusedAndNothingIsWritten)
{
    QTemporaryDir files;
    const QString outside = files.filePath(QStringLiteral("hf.s1p"));
    QFile f(outside);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(chokeFile(14, 30));
    f.close();
    const QByteArray file = outside.toUtf8(), missing = files.filePath(QStringLiteral("no.s1p")).toUtf8();
    const struct {
        QStringList args;
        const char* named;
    } cases[] = {
        { args({ "--descente", "-1" }), "--descente" },
        { args({ "--descente", "9" }), "(--descente)" },
        { args({ "--pente", "0" }), "--pente" },
        { args({ "--azimut", "200" }), "--azimut" },
        { args({ "--hauteur-boite", "0.1" }), "--hauteur-boite" },
        { args({ "--ligne", "600" }), "(--ligne, --hauteur-boite)" },
        { args({ "--diametre-ligne", "abc" }), "--diametre-ligne" },
        { args({ "--terre", "piquet" }), "--terre" },
        { args({ "--fil-terre", "1" }), "(--fil-terre)" },
        { args({ "--r-terre", "-1" }), "--r-terre" },
        { args({ "--sortie", "coax" }), "--sortie" },
        { args({ "--fil-chaud", "3" }), "--fil-chaud" },
        { args({ "--terre", "flottante", "--self", "5000" }), "self" },
        { args({ "--self", "abc" }), "--self" },
        { args({ "--self", "-5" }), "--self" },
        { args({ "--self", "100", "--self-fichier", file.constData() }), "--self-fichier" },
        { args({ "--self-fichier", missing.constData() }), "--self-fichier" },
        { args({ "--self-fichier", file.constData(), "--bandes", "80" }), "hf.s1p" },
        { args({ "--cible-db", "5" }), "cible_db" },
        { args({ "--puissance", "0" }), "puissance" },
        { args({ "--format", "xml" }), "--format" },
        { args({ "--bandes", "11" }), "--bandes" },
    };
    int checked = 0;
    for (const auto& c : cases) {
        const QuorRun r = runQuorInEmptyFolder(c.args);
        const std::string what = c.args.join(QLatin1Char(' ')).toStdString();
        EXPECT_EQ(r.code, ExitBadInput) << what;
        EXPECT_TRUE(r.out.isEmpty()) << what;
        EXPECT_TRUE(r.folderEmpty) << what;
        EXPECT_TRUE(r.err.contains(QString::fromLatin1(c.named))) << what << ": " << r.err.toStdString();
        ++checked;
    }
    EXPECT_EQ(checked, 22);
}

// The line towards one end, the tuner's output asymmetric (one wire on the
// case) and earthed: a choke lowers the share at every point; the choke the
// table asks for brings it to the target. Floating, the share is lower (the
// line's wire on the case has no earth to return through), and above a
// target of -60 dB the table says there is nowhere to put a choke.
TEST(CommonModeCommand, ChokeLowersTheShareAndAFloatingTunerHasNone)
{
    const QuorRun none = runQuorInEmptyFolder(args({ "--bandes", "80", "--azimut", "90", "--sortie", "asymetrique" }));
    const QuorRun choked = runQuorInEmptyFolder(
        args({ "--bandes", "80", "--azimut", "90", "--sortie", "asymetrique", "--self", "5000" }));
    ASSERT_EQ(none.code, ExitOk) << none.err.toStdString();
    ASSERT_EQ(choked.code, ExitOk) << choked.err.toStdString();
    ASSERT_EQ(none.rows.size(), 3u);
    ASSERT_EQ(choked.rows.size(), 3u);
    int checked = 0;
    for (size_t k = 0; k < 3; ++k) {
        EXPECT_GT(cell(none.rows[k], "icm_db"), -20) << k;
        EXPECT_LT(cell(choked.rows[k], "icm_db"), cell(none.rows[k], "icm_db") - 3) << k;
        // The same station: only the circuit changed.
        EXPECT_EQ(none.rows[k].at(QStringLiteral("zc_ligne_r")), choked.rows[k].at(QStringLiteral("zc_ligne_r")));
        const double need = cell(none.rows[k], "self_necessaire_ohm");
        ASSERT_GT(need, 0) << k;
        const QByteArray ohms = QByteArray::number(need);
        const QuorRun enough = runQuorInEmptyFolder(
            args({ "--bandes", "80", "--azimut", "90", "--sortie", "asymetrique", "--self", ohms.constData() }));
        ASSERT_EQ(enough.code, ExitOk) << enough.err.toStdString();
        EXPECT_NEAR(cell(enough.rows[k], "icm_db"), -20, 0.05) << k;
        ++checked;
    }
    EXPECT_EQ(checked, 3);

    // A measured choke: at each point its impedance between the file's points.
    QTemporaryDir files;
    const QString measured = files.filePath(QStringLiteral("self.s1p"));
    QFile f(measured);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(chokeFile(3, 4));
    f.close();
    const QByteArray path = measured.toUtf8();
    const QuorRun fromFile = runQuorInEmptyFolder(
        args({ "--bandes", "80", "--azimut", "90", "--sortie", "asymetrique", "--self-fichier", path.constData() }));
    const QuorRun asValue = runQuorInEmptyFolder(
        args({ "--bandes", "80", "--azimut", "90", "--sortie", "asymetrique", "--self", "800+j365" }));
    ASSERT_EQ(fromFile.code, ExitOk) << fromFile.err.toStdString();
    ASSERT_EQ(fromFile.rows.size(), 3u);
    ASSERT_EQ(asValue.rows.size(), 3u);
    EXPECT_EQ(fromFile.rows[1], asValue.rows[1]) << "3650 kHz: 800 + j365 ohms";
    EXPECT_NE(fromFile.rows[0], asValue.rows[0]);

    const QuorRun floating = runQuorInEmptyFolder(args({ "--bandes", "80", "--azimut", "90", "--sortie", "asymetrique",
        "--terre", "flottante", "--cible-db", "-60" }));
    ASSERT_EQ(floating.code, ExitOk) << floating.err.toStdString();
    ASSERT_EQ(floating.rows.size(), 3u);
    for (size_t k = 0; k < 3; ++k) {
        const auto& row = floating.rows[k];
        EXPECT_LT(cell(row, "icm_db"), cell(none.rows[k], "icm_db"));
        EXPECT_GT(cell(row, "icm_db"), -60);
        for (const char* column : { "self_necessaire_ohm", "courant_terre_ma", "pertes_terre_w" })
            EXPECT_TRUE(row.at(QString::fromLatin1(column)).isEmpty()) << column;
    }
    const QuorRun text = runQuorInEmptyFolder(args({ "--bandes", "80", "--azimut", "90", "--sortie", "asymetrique",
        "--terre", "flottante", "--cible-db", "-60", "--format", "texte" }));
    EXPECT_TRUE(
        text.out.contains(QStringLiteral("sans terre")) && text.out.contains(QStringLiteral("Boîte sans terre")))
        << text.out.toStdString();
}

// The port matrices are kept on disk: run again, or with another choke,
// output, earth resistance, target or power, the engine is not started.
TEST(CommonModeCommand, EngineRunsOnceForTheMatrices)
{
    const QString engine = QStandardPaths::findExecutable(QStringLiteral("nec2c"));
    ASSERT_FALSE(engine.isEmpty());
    QTemporaryDir dir;
    // The engine itself, each run counted.
    standInEngine(dir, QStringLiteral("exec '%1' \"$@\"\n").arg(engine).toUtf8(), QStringLiteral("nec2c"));
    const QByteArray path = qgetenv("PATH");
    qputenv("PATH", dir.path().toLocal8Bit() + ":" + path);
    clearEngineCache();
    auto runs = [&] { return startedEngines(dir).size(); };
    const QStringList first = args({ "--bandes", "20", "--azimut", "-90" });
    const QuorRun a = runQuorInEmptyFolder(first);
    ASSERT_EQ(a.code, ExitOk) << a.err.toStdString();
    const qsizetype started = runs();
    EXPECT_GT(started, 0);
    const QuorRun b = runQuorInEmptyFolder(first);
    EXPECT_EQ(b.out, a.out);
    clearEngineMemoryCache(); // as a new process would start
    for (const QStringList& other : { args({ "--bandes", "20", "--azimut", "-90", "--self", "200-j50" }),
             args({ "--bandes", "20", "--azimut", "-90", "--sortie", "asymetrique" }),
             args({ "--bandes", "20", "--azimut", "-90", "--r-terre", "80", "--cible-db", "-30", "--puissance",
                 "5" }) }) {
        const QuorRun c = runQuorInEmptyFolder(other);
        EXPECT_EQ(c.code, ExitOk) << c.err.toStdString();
        EXPECT_NE(c.out, a.out);
    }
    EXPECT_EQ(runs(), started);
    qputenv("PATH", path);
    clearEngineCache();
}

// The command against a whole station written card by card in the test
// (tests/support/station_hand_deck.h), on 80, 20 and 10 m, balanced and
// unbalanced (the conductor from branch 1 hot), without a choke and with 1
// and 5 kilohms at the case: the common-mode share within 1 dB.
TEST(CommonModeCommand, ShareAgreesWithAStationDeckWrittenHere)
{
    int checked = 0;
    for (const bool balanced : { true, false })
        for (const char* choke : { "0", "1000", "5000" }) {
            QStringList a = args({ "--bandes", "80,20,10", "--azimut", "60", "--descente", "8.5", "--self", choke });
            if (!balanced)
                a << QStringLiteral("--sortie") << QStringLiteral("asymetrique") << QStringLiteral("--fil-chaud")
                  << QStringLiteral("1");
            const QuorRun r = runQuorInEmptyFolder(a);
            ASSERT_EQ(r.code, ExitOk) << r.err.toStdString();
            ASSERT_EQ(r.rows.size(), 9u);
            for (const auto& row : r.rows) {
                if (row.at(QStringLiteral("point")) != QLatin1String("ref"))
                    continue;
                HandStation h;
                h.mhz = cell(row, "frequence_khz") / 1000;
                h.choke = QString::fromLatin1(choke).toDouble();
                h.balanced = balanced;
                const double hand = handStationCurrents(h).shareDb();
                EXPECT_NEAR(cell(row, "icm_db"), hand, 1)
                    << h.mhz << " MHz, " << (balanced ? "balanced" : "unbalanced") << ", choke " << choke;
                ++checked;
            }
        }
    EXPECT_EQ(checked, 18);
}

// Over a whole band the points follow the differential impedance: from one
// to the next it moves by 1 % at most (or the points are 1 kHz apart), and
// each frequency is written as whole kHz or with three decimals.
TEST(CommonModeCommand, WholeBandFollowsTheImpedance)
{
    const QuorRun r = runQuorInEmptyFolder(args({ "--bandes", "20", "--toute-la-bande" }));
    ASSERT_EQ(r.code, ExitOk) << r.err.toStdString();
    ASSERT_GT(r.rows.size(), 10u);
    const QRegularExpression written(QStringLiteral("^\\d+(\\.\\d{3})?$"));
    for (size_t k = 0; k + 1 < r.rows.size(); ++k) {
        const auto &a = r.rows[k], &b = r.rows[k + 1];
        EXPECT_TRUE(written.match(a.at(QStringLiteral("frequence_khz"))).hasMatch())
            << a.at(QStringLiteral("frequence_khz")).toStdString();
        const double fa = cell(a, "frequence_khz"), fb = cell(b, "frequence_khz");
        ASSERT_GT(fb, fa);
        const Z za(cell(a, "zd_r"), cell(a, "zd_x")), zb(cell(b, "zd_r"), cell(b, "zd_x"));
        EXPECT_TRUE(std::abs(zb - za) <= 0.0101 * std::max(std::abs(za), std::abs(zb)) || fb - fa <= 1)
            << fa << " to " << fb << " kHz: " << za << " to " << zb;
    }
    EXPECT_EQ(r.rows.front().at(QStringLiteral("frequence_khz")), QStringLiteral("14000"));
    EXPECT_EQ(r.rows.back().at(QStringLiteral("frequence_khz")), QStringLiteral("14350"));
}

// --deck writes the station as computed at each point, the choke as an LD
// card: run through nec2c as it is, its tuner's currents give the share the
// table shows.
TEST(CommonModeCommand, DeckFilesRunAsTheTableSays)
{
    QTemporaryDir files;
    const QByteArray base = files.filePath(QStringLiteral("station.nec")).toUtf8();
    const QuorRun r = runQuorInEmptyFolder(args({ "--bandes", "40", "--azimut", "60", "--sortie", "asymetrique",
        "--fil-chaud", "2", "--self", "800+j300", "--deck", base.constData() }));
    ASSERT_EQ(r.code, ExitOk) << r.err.toStdString();
    ASSERT_EQ(r.rows.size(), 3u);
    for (const auto& row : r.rows) {
        const QString kHz = row.at(QStringLiteral("frequence_khz"));
        QFile f(files.filePath(QStringLiteral("station-%1kHz.nec").arg(kHz)));
        ASSERT_TRUE(f.open(QIODevice::ReadOnly)) << f.fileName().toStdString();
        const QByteArray deck = f.readAll();
        EXPECT_TRUE(deck.contains("LD 4 ") && deck.contains(" 800 300\n")) << "the choke as a load card";
        const QByteArray report = handDeckReport(deck.constData());
        // The one source: the hot half of the bridge; the other half's gap
        // segment is named in the comment cards.
        const QRegularExpression ports(
            QStringLiteral("gaps on tag (\\d+) segment (\\d+) and tag (\\d+) segment (\\d+)"));
        const QRegularExpressionMatch m = ports.match(QString::fromLatin1(deck));
        ASSERT_TRUE(m.hasMatch());
        const Z i0 = handstation::currentOf(report, m.captured(1).toInt(), m.captured(2).toInt());
        const Z i1 = handstation::currentOf(report, m.captured(3).toInt(), m.captured(4).toInt());
        EXPECT_NEAR(cell(row, "icm_db"), 20 * std::log10(std::abs(i0 + i1) / std::abs((i0 - i1) / 2.0)), 0.05)
            << kHz.toStdString();
    }
}

// Long low wires over good ground (2 x 27.3 m at 7 m): on 15 m the exact
// ground and the approximate one part, and so do finer segments; the point
// is said not to settle, and no figure is written for it.
TEST(CommonModeCommand, APointThatDoesNotSettleIsSaidSo)
{
    const QuorRun r
        = runQuorInEmptyFolder(args({ "--branche", "2730", "--hauteur", "7", "--sol", "bon", "--bandes", "15" }));
    ASSERT_EQ(r.rows.size(), 3u) << r.err.toStdString();
    const auto& ref = r.rows[1];
    ASSERT_EQ(ref.at(QStringLiteral("frequence_khz")), QStringLiteral("21200"));
    EXPECT_EQ(ref.at(QStringLiteral("nec")), QStringLiteral("instable"));
    for (const char* column : { "zd_r", "zd_x", "icm_db", "idiff_ma" })
        EXPECT_TRUE(ref.at(QString::fromLatin1(column)).isEmpty()) << column;
    EXPECT_TRUE(r.err.contains(QStringLiteral("ne se stabilise pas pour la station à 21200 kHz")))
        << r.err.toStdString();
    EXPECT_NE(r.code, ExitOk) << "a table with a point missing";
}

// The whole station's pattern beside the antenna alone's (quor diagrammes
// --avec-ligne): with the line at right angles to the doublet it has the
// antenna's shape, its level lower by what the line and the earth take
// (the main lobe's difference is the radiated shares' ratio); with the line
// towards one end, its common-mode current fills the antenna's deepest null.
TEST(CommonModeCommand, WholeStationPatternAgainstTheAntennaAlone)
{
    auto run = [](const char* azimuth) {
        return runQuorInEmptyFolder(
            { QStringLiteral("diagrammes"), QStringLiteral("--avec-ligne"), QStringLiteral("--azimut"),
                QString::fromLatin1(azimuth), QStringLiteral("--bandes"), QStringLiteral("80,20") });
    };
    const QuorRun square = run("0");
    ASSERT_EQ(square.code, ExitOk) << square.err.toStdString();
    ASSERT_EQ(square.rows.size(), 2u);
    for (const auto& row : square.rows) {
        const double lobe = cell(row, "ecart_lobe_db");
        EXPECT_LT(std::abs(lobe), 0.3) << row.at(QStringLiteral("bande")).toStdString();
        EXPECT_NEAR(lobe, 10 * std::log10(cell(row, "rayonne_station_pct") / cell(row, "rayonne_antenne_pct")), 0.1);
        EXPECT_LE(cell(row, "rayonne_station_pct"), cell(row, "rayonne_antenne_pct") + 0.5);
    }
    const QuorRun towardsEnd = run("90");
    ASSERT_EQ(towardsEnd.code, ExitOk) << towardsEnd.err.toStdString();
    ASSERT_EQ(towardsEnd.rows.size(), 2u);
    EXPECT_GT(cell(towardsEnd.rows[1], "ecart_creux_db"), 3) << "20 m: the line's current fills the null";
}
