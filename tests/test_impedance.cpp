// SPDX-License-Identifier: GPL-3.0-or-later
// The impedance table, quor impedances on the command line and the impedance
// window following the main window.

#include "app/command_line.h"
#include "finder/line_finder.h"
#include "impedance/branch_grid.h"
#include "impedance/charts.h"
#include "impedance/impedance_table.h"
#include "impedance/impedance_window.h"
#include "radiation/radiation_window.h"
#include "toolkit/widgets.h"

#include "doublet_hand_deck.h"
#include "engine_path.h"
#include "hand_deck.h"
#include "nec/engine.h"
#include "nec/nec_report.h"
#include "plot/plot_image.h"
#include "run_quor.h"
#include "stationwindow/station_header.h"
#include "textbook_line.h"
#include "toolkit/number_text.h"
#include "window_fixture.h"
#include <QPainter>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>
#include <cmath>
#include <numbers>

namespace {

// An nec2c on PATH whose every feed impedance is the same (R = -218 ohms by
// default), one block per frequency card of its deck.
struct ImpossibleEngineOnPath {
    QTemporaryDir dir;
    // Member initialisers run before the constructor body, so this is PATH as it was before the
    // change. Objects may be nested: a second one remembers the PATH set by the first, and since
    // locals are destroyed in reverse order, the oldest value comes back last.
    QByteArray old = qgetenv("PATH");
    // An engine whose every result is R + jX as written (nec2c's columns).
    explicit ImpossibleEngineOnPath(const char* rx = "-2.1800E+02 3.5000E+01")
    {
        // The script finds the deck in its second argument and writes its report to the fourth.
        // For a card such as "FR 0 1 0 0 7.05 0", read puts FR and the four integers in fr, a, b,
        // c and d, so mhz gets 7.05. That figure heads the block, and the row with the fixed R and
        // X follows the heading lines. A deck with three FR cards thus gives three blocks.
        standInEngine(dir,
            "grep '^FR' \"$2\" | while read -r fr a b c d mhz rest; do\n"
            "  printf '  FREQUENCY : %s MHz\\n ANTENNA INPUT PARAMETERS\\n h\\n h\\n' \"$mhz\"\n"
            "  printf '    1    50  1.0 0.0 1.0 0.0 "
                + QByteArray(rx)
                + " 0 0 0\\n'\n"
                  "done > \"$4\"\n",
            QStringLiteral("nec2c"));
        qputenv("PATH", dir.path().toLocal8Bit() + ":" + old);
        clearEngineCache();
    }
    ~ImpossibleEngineOnPath()
    {
        qputenv("PATH", old);
        clearEngineCache();
    }
};

} // namespace

// Sweeps a lossy 450-ohm line from 5 m in steps of 1 cm and compares |Z| at a few lengths with the
// textbook formula, computed separately for each length.
TEST(ImpedanceTable, LengthSweepFollowsTheTransform)
{
    const Line line { 450, 0.92, 0, 0.55 };
    const std::complex<double> zb(128.4, 10.2);
    const auto sweep = lengthSweep(line, zb, 18.1, 5, 0.01, 2501);
    ASSERT_EQ(sweep.size(), 2501u);
    // Both ends and the second point are included, so that an error of one step shows: index 0 is
    // 5 m, 777 is 12.77 m and 2500 is 30 m.
    for (int i : { 0, 1, 777, 1300, 2500 }) {
        const double l = 5 + 0.01 * i;
        // The tolerance is relative, one millionth of the value, because |Z| along a mismatched
        // line varies widely.
        EXPECT_NEAR(sweep[size_t(i)], std::abs(textbookInput(zb, 450, 0.92, l, 0.55, 18.1e6)), 1e-6 * sweep[size_t(i)])
            << l << " m";
    }
}

// Judges one band from three made-up feed points with |Z| of 100, 2000 and 450 ohms. The same
// figures give opposite worst zones depending on the tuning, and an impossible point then has to
// drop out of the range, the CSV figures and the text.
TEST(ImpedanceTable, WholeBandWorstDependsOnTheTuning)
{
    ImpedanceModel m;
    m.line = { 450, 0.92, 0, 0 }; // no line: Z_C is Z_B
    m.Val_Freq = deliveredBands();
    m.lengths.Ligne = 4000;
    m.samples = { { 1, BandPoint::Low, 3500 }, { 1, BandPoint::Reference, 3650 }, { 1, BandPoint::High, 3800 } };
    std::vector<FeedPoint> zb = { { 3.5, 100 }, { 3.65, 2000 }, { 3.8, 450 } };
    const ZoneLimits limits;
    const Tuning series { false, true, false }, para { false, false, true };
    // Points come back in the order of m.samples, which zb must match index by index: points[0] is
    // the low edge and withHole[1] further down is the reference.
    const auto points = impedancePoints(m, zb, limits, series);
    ASSERT_EQ(points.size(), 3u);
    EXPECT_EQ(points[0].metres, 80);
    const BandSummary s = bandSummaries(points, series).at(0);
    EXPECT_NEAR(s.minAbsZc, 100, 1e-9);
    EXPECT_NEAR(s.maxAbsZc, 2000, 1e-9);
    // With series tuning the 2000 ohms at the reference is the worst point; with parallel tuning,
    // two lines below, the 100 ohms at the low edge is.
    EXPECT_EQ(s.worst, Zone::High);
    EXPECT_FALSE(s.suits);
    EXPECT_EQ(bandSummaries(impedancePoints(m, zb, limits, para), para).at(0).worst, Zone::Low);

    // An impossible result is left out of the range and the verdict, and counted.
    zb[1] = { 3.65, { -218, 35 }, NAN, ResultStatus::Impossible };
    const auto withHole = impedancePoints(m, zb, limits, series);
    const BandSummary h = bandSummaries(withHole, series).at(0);
    // With the 2000-ohm point gone, the range shrinks from 100 to 2000 down to 100 to 450 ohms,
    // and the count is what tells that a point is lacking.
    EXPECT_EQ(h.impossible, 1);
    EXPECT_NEAR(h.minAbsZc, 100, 1e-9);
    EXPECT_NEAR(h.maxAbsZc, 450, 1e-9);
    EXPECT_FALSE(withHole[1].suits);
    const QStringList csv = impedanceCsv(withHole).split(QLatin1Char('\n'));
    EXPECT_EQ(csv[2],
        QStringLiteral("80,ref,3650,,,,,,,,impossible,") + QLatin1String(zoneKey(withHole[1].ideal))
            + QStringLiteral(",impossible"));
    const QString text = impedanceText(withHole, series, m.line);
    EXPECT_TRUE(text.contains(QStringLiteral("résultat impossible à 3,650 MHz (R = −218 Ω)"))) << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("n'est pas jugé partout"))) << text.toStdString();
    // With the reference already impossible, marking both edges leaves the band without a single
    // usable point, which has its own wording in the text.
    zb[0].status = zb[2].status = ResultStatus::Impossible;
    EXPECT_TRUE(impedanceText(impedancePoints(m, zb, limits, series), series, m.line)
                    .contains(QStringLiteral("80 m : aucun résultat possible")));
}

// Each case spoils one thing in an otherwise valid setup, and the error has to carry a word that
// tells the user which field to correct.
TEST(ImpedanceTable, BadSetupsAreNamed)
{
    const struct {
        const char* what;
        RunInputs inputs;
        bool anyBand;
        const char* word;
    } cases[] = {
        { "branch not a number", { "20,6", "1800", "0.97", "0.92" }, true, "branche" },
        { "branch 0", { "0", "1800", "0.97", "0.92" }, true, "branche" },
        { "negative line", { "2060", "-5", "0.97", "0.92" }, true, "ligne" },
        { "line factor 0", { "2060", "1800", "0.97", "0" }, true, "Division par zéro" },
        { "no band", { "2060", "1800", "0.97", "0.92" }, false, "Cochez" },
    };
    for (const auto& c : cases) {
        ImpedanceSetup s;
        s.inputs = c.inputs;
        s.Val_Freq = deliveredBands();
        // Band numbers start at 1 and number 4 is 20 m. One checked band is enough for the model
        // to be built, so in the other cases the bad number is the reason for the error.
        s.selected[4] = c.anyBand;
        try {
            impedanceModel(s);
            // Reached only when the setup was accepted, which is a failure here.
            ADD_FAILURE() << c.what;
        } catch (const QuorError& e) {
            EXPECT_TRUE(e.text.contains(QString::fromUtf8(c.word))) << c.what << ": " << e.text.toStdString();
        }
    }
}

// Adds nothing to the shared fixture; it gives the command-line tests a suite name of their own,
// as TEST_F names the suite after the class.
class CommandLine : public WindowTest { };

// Checks the default table in two independent stages: the feed impedance against an engine run on
// a separately written deck, then the impedance at the bottom of the line against the textbook
// formula. The text format is checked afterwards in both languages.
TEST_F(CommandLine, DefaultTableAgainstTheEngineAndTheTextbook)
{
    QString out, err;
    ASSERT_EQ(runQuor({ QStringLiteral("impedances") }, out, err), ExitOk) << err.toStdString();
    // The notice about the delivered bands goes to the error stream, so standard output holds
    // nothing but the table and can be split into rows as it is.
    EXPECT_TRUE(err.contains(QStringLiteral("bandes livrées"))) << "no band file here: " << err.toStdString();
    const QStringList lines = out.trimmed().split(QLatin1Char('\n'));
    ASSERT_EQ(lines.size(), 25) << "a header and 8 bands x 3 frequencies";
    EXPECT_EQ(lines[0],
        QStringLiteral("bande,point,frequence_khz,zb_r,zb_x,zc_r,zc_x,zc_module,ros,pertes_db,verdict,"
                       "verdict_ideal,nec"));
    // 80 m at its reference: Z_B against nec2c run here on the default
    // doublet over average ground as one wire of 99 segments (the program
    // has 39, 75 a wavelength at 3.65 MHz), then 18 m of 450-ohm line.
    const QStringList ref = lines[2].split(QLatin1Char(','));
    ASSERT_EQ(ref.size(), 13);
    EXPECT_EQ(ref[0], QStringLiteral("80"));
    EXPECT_EQ(ref[1], QStringLiteral("ref"));
    const std::complex<double> zb(ref[3].toDouble(), ref[4].toDouble());
    EXPECT_EQ(ref[2], QStringLiteral("3650"));
    const std::complex<double> engine = defaultDoubletFeed(3.65, 99);
    // The two decks cut the wire into different numbers of segments, so the results agree closely
    // but not to the last digit; hence 1 % of |Z|.
    EXPECT_LE(std::abs(zb - engine), 0.01 * std::abs(engine))
        << zb.real() << " " << zb.imag() << " against " << engine.real() << " " << engine.imag();
    // Starting from the printed Z_B rather than the engine's keeps the 1 % difference above out of
    // the check of the line.
    const std::complex<double> zc = textbookInput(zb, 450, 0.92, 18, 0.55, 3.65e6);
    // Z_B is written with two decimals: Z_C agrees to that precision.
    EXPECT_NEAR(ref[5].toDouble(), zc.real(), 1e-4 * std::abs(zc));
    EXPECT_NEAR(ref[6].toDouble(), zc.imag(), 1e-4 * std::abs(zc));
    EXPECT_EQ(ref[10], QStringLiteral("haute")) << "|Z_C| about 2.6 kOhm";
    EXPECT_EQ(ref[12], QStringLiteral("exact"));

    ASSERT_EQ(runQuor({ QStringLiteral("impedances"), QStringLiteral("--bandes"), QStringLiteral("20"),
                          QStringLiteral("--sol"), QStringLiteral("libre"), QStringLiteral("--format"),
                          QStringLiteral("texte") },
                  out, err),
        ExitOk);
    // Choosing one band has to leave the others out: 20 m is named here and 80 m must not be.
    EXPECT_TRUE(out.contains(QLatin1String("20 m sur toute la bande"))) << out.toStdString();
    EXPECT_FALSE(out.contains(QLatin1String("80 m")));
    // Read by a person: decimal commas in French, points and "SWR" in English.
    EXPECT_TRUE(out.contains(QLatin1String("coefficient 0,92"))) << out.toStdString();
    // No digit, point, digit anywhere: one number printed without the French decimal comma makes
    // this fail.
    EXPECT_FALSE(out.contains(QRegularExpression(QStringLiteral("\\d\\.\\d")))) << out.toStdString();
    // The language holds as long as this object lives, here to the end of the test, so the French
    // checks have to come before it.
    InLanguage english(Language::English);
    ASSERT_EQ(runQuor({ QStringLiteral("impedances"), QStringLiteral("--bandes"), QStringLiteral("20"),
                          QStringLiteral("--sol"), QStringLiteral("libre"), QStringLiteral("--format"),
                          QStringLiteral("texte") },
                  out, err),
        ExitOk);
    EXPECT_TRUE(out.contains(QLatin1String("velocity factor 0.92"))) << out.toStdString();
    EXPECT_TRUE(out.contains(QLatin1String(" SWR "))) << out.toStdString();
    EXPECT_FALSE(out.contains(QRegularExpression(QStringLiteral("\\d,\\d")))) << out.toStdString();
}

// The deck of quor nec, run through nec2c here, gives the impedance quor
// impedances shows; its comment names the antenna, on cards an engine reads whole.
TEST_F(CommandLine, NecDeckGivesTheImpedanceShown)
{
    // The first antenna changes the height alone; the second also lowers the ends, bends the legs
    // in plan and changes the ground, so those options too must reach the deck and the table
    // alike.
    const QList<QStringList> antennas = {
        { QStringLiteral("--hauteur"), QStringLiteral("9") },
        { QStringLiteral("--hauteur"), QStringLiteral("11"), QStringLiteral("--hauteur-bouts"), QStringLiteral("7"),
            QStringLiteral("--angle-plan"), QStringLiteral("120"), QStringLiteral("--sol"), QStringLiteral("bon") },
    };
    for (const QStringList& antenna : antennas) {
        QString deck, table, err;
        ASSERT_EQ(runQuor(QStringList { QStringLiteral("nec"), QStringLiteral("--frequence"), QStringLiteral("14150") }
                          + antenna,
                      deck, err),
            ExitOk)
            << err.toStdString();
        // The French text stands here without accents ("alimente"), as it is written on a comment
        // card of the deck.
        EXPECT_TRUE(deck.startsWith(QStringLiteral("CM Quor : doublet alimente au centre, branches de 20,6 m")))
            << deck.toStdString();
        // Engines read cards of limited width, so a comment too long for one card has to be split
        // over several CM cards of at most 80 characters.
        for (const QString& line : deck.split(QLatin1Char('\n')).filter(QRegularExpression(QStringLiteral("^CM"))))
            EXPECT_LE(line.size(), 80) << line.toStdString();
        EXPECT_EQ(deck.count(QStringLiteral("\nFR ")), 1) << "one structure";
        // The deck is run on its own, outside quor's table code, so the comparison covers the deck
        // text itself.
        const NecReport report = parseNecReport(handDeckReport(deck.toLatin1().constData()));
        ASSERT_EQ(report.points.size(), 1u) << report.error.toStdString();
        ASSERT_EQ(runQuor(QStringList { QStringLiteral("impedances"), QStringLiteral("--bandes"), QStringLiteral("20") }
                          + antenna,
                      table, err),
            ExitOk);
        // The pattern picks the reference row of 20 m, 14150 kHz, the frequency the deck was asked
        // for. Without such a row, value(0) gives an empty string and the size check below stops
        // the test before a cell is read.
        const QString row = table.split(QLatin1Char('\n')).filter(QStringLiteral(",ref,14150,")).value(0);
        const QStringList cells = row.split(QLatin1Char(','));
        ASSERT_GE(cells.size(), 5) << table.toStdString();
        // The table rounds to two decimals, which alone accounts for up to 0.005 ohm; 0.006 leaves
        // a little for binary rounding.
        EXPECT_NEAR(cells[3].toDouble(), report.points[0].z.real(), 0.006) << antenna.join(' ').toStdString();
        EXPECT_NEAR(cells[4].toDouble(), report.points[0].z.imag(), 0.006) << antenna.join(' ').toStdString();
    }
    QString out, err;
    // A deck is for one frequency and there is no default for it, so leaving it out is an input
    // error that names the option.
    EXPECT_EQ(runQuor({ QStringLiteral("nec") }, out, err), ExitBadInput);
    EXPECT_TRUE(err.contains(QStringLiteral("--frequence"))) << err.toStdString();
}

TEST_F(CommandLine, ImpossibleResultsAreNeverJudged)
{
    // nec2c's Sommerfeld ground gives R = -218 ohms on 20 m for this low wire;
    // the approximate ground gives a result, said to be one.
    const QStringList low = { QStringLiteral("--branche"), QStringLiteral("3700"), QStringLiteral("--hauteur"),
        QStringLiteral("5.4"), QStringLiteral("--diametre"), QStringLiteral("1.1"), QStringLiteral("--sol"),
        QStringLiteral("bon"), QStringLiteral("--bandes"), QStringLiteral("20") };
    QString out, err;
    ASSERT_EQ(runQuor(QStringList { QStringLiteral("impedances") } + low, out, err), ExitOk) << err.toStdString();
    QStringList lines = out.trimmed().split(QLatin1Char('\n'));
    // A header and the three frequencies of the one band asked for.
    ASSERT_EQ(lines.size(), 4);
    const QStringList lower = lines[1].split(QLatin1Char(','));
    EXPECT_EQ(lower[2], QStringLiteral("14000"));
    // A positive resistance shows that the approximate ground's result replaced the -218 ohms; the
    // last cell has to say so, and so does the message on the error stream.
    EXPECT_GT(lower[3].toDouble(), 0);
    EXPECT_EQ(lower[12], QStringLiteral("sol_approche"));
    EXPECT_TRUE(err.contains(QStringLiteral("sol approché"))) << err.toStdString();

    // The radiation pattern of the low wire on 40 m: a finite maximum.
    ASSERT_EQ(runQuor({ QStringLiteral("diagrammes"), QStringLiteral("--resume"), QStringLiteral("--branche"),
                          QStringLiteral("2557"), QStringLiteral("--hauteur"), QStringLiteral("4.3"),
                          QStringLiteral("--diametre"), QStringLiteral("2.1"), QStringLiteral("--sol"),
                          QStringLiteral("moyen"), QStringLiteral("--bandes"), QStringLiteral("40") },
                  out, err),
        ExitOk)
        << err.toStdString();
    // Its maximum: what a deck written here gives over the approximate
    // ground (2 x 25.57 m in 91 segments, 1.05 mm radius, 4.3 m up): 8.0 dBi
    // straight up.
    const QStringList summary = out.trimmed().split(QLatin1Char('\n')).at(1).split(QLatin1Char(','));
    ASSERT_EQ(summary.size(), 5) << out.toStdString();
    EXPECT_EQ(summary[4], QStringLiteral("sol_approche"));
    bool ok = false;
    const double maximum = summary[1].toDouble(&ok);
    ASSERT_TRUE(ok && std::isfinite(maximum)) << out.toStdString();
    // The source sits on segment 46, the middle one of 91. The RP card asks for 46 by 46
    // directions 2 degrees apart, from 0 to 90 degrees in both angles. A quarter of the sky is
    // enough, since a straight horizontal wire fed at its centre is symmetrical about its own axis
    // and its broadside.
    const std::vector<PatternGrid> hand
        = parsePatterns(handDeckReport("CM hand\nCE\nGW 1 91 -25.57 0 4.3 25.57 0 4.3 0.00105\nGE 1\n"
                                       "GN 0 0 0 0 13 0.005\nLD 5 1 0 0 5.8E7\nEX 0 1 46 0 1 0\nFR 0 1 0 0 7.05 0\n"
                                       "RP 0 46 46 1000 0 0 2 2\nEN\n"),
            2, false);
    ASSERT_EQ(hand.size(), 1u);
    // The margin of 0.2 dB allows for a different segmentation and grid from the ones quor uses.
    EXPECT_NEAR(maximum, *std::max_element(hand[0].gain.begin(), hand[0].gain.end()), 0.2) << out.toStdString();

    // When nothing cures it: the rows are marked, no verdict, no length, exit 3.
    ImpossibleEngineOnPath impossible;
    // The table is still printed although the exit code reports a failure: the rows below are read
    // from it.
    EXPECT_EQ(runQuor(QStringList { QStringLiteral("impedances") } + low, out, err), ExitEngineFailed);
    lines = out.trimmed().split(QLatin1Char('\n'));
    ASSERT_EQ(lines.size(), 4);
    for (int i = 1; i < 4; ++i)
        EXPECT_TRUE(lines[i].endsWith(QLatin1String(",impossible"))) << lines[i].toStdString();
    EXPECT_TRUE(err.contains(QStringLiteral("résultat impossible à 14,000 MHz (R = −218 Ω)"))) << err.toStdString();
    // The line finder, unlike the table, prints nothing at all: a list of lengths resting on
    // impossible results could be taken for a recommendation.
    EXPECT_EQ(runQuor(QStringList { QStringLiteral("lignes"), QStringLiteral("--modele"), QStringLiteral("nec") } + low,
                  out, err),
        ExitEngineFailed);
    EXPECT_TRUE(err.contains(QStringLiteral("Aucune longueur n'est proposée"))) << err.toStdString();
    EXPECT_TRUE(out.isEmpty());

    // An absurd figure with a positive resistance is no more an antenna.
    ImpossibleEngineOnPath absurd("1.0000E+30 -1.0000E+30");
    EXPECT_EQ(runQuor(QStringList { QStringLiteral("impedances") } + low, out, err), ExitEngineFailed);
    lines = out.trimmed().split(QLatin1Char('\n'));
    ASSERT_EQ(lines.size(), 4);
    for (int i = 1; i < 4; ++i)
        EXPECT_TRUE(
            lines[i].contains(QLatin1String(",,,,,,,,impossible,")) && lines[i].endsWith(QLatin1String(",impossible")))
            << lines[i].toStdString();
    // Neither the figure nor anything computed from it, such as an overflow to infinity, may reach
    // the table; the value is quoted in the message on the error stream instead.
    EXPECT_FALSE(out.contains(QLatin1String("inf"))) << out.toStdString();
    EXPECT_FALSE(out.contains(QLatin1String("1000000"))) << out.toStdString();
    EXPECT_TRUE(err.contains(QStringLiteral("(R = 1e+30 Ω)"))) << err.toStdString();
}

// A wire 0.71 m over good ground: on 12 m, nec2c's Sommerfeld ground gives a
// small positive resistance but a negative efficiency, which cannot be. It is
// never shown as exact, and every subcommand marks the rows it rests on.
TEST_F(CommandLine, NegativeEfficiencyIsImpossibleAndEveryCsvSaysWhichGround)
{
    // Quor's own segmentation written out: 75 a wavelength over 18.6 m at
    // 24.89 MHz, 117 segments, source on the middle one.
    const QByteArray report = handDeckReport("CM 2 x 9.30 m, 0.71 m over good ground\nCE\n"
                                             "GW 1 117 -9.3 0 0.71 9.3 0 0.71 0.00065\nGE 1\nLD 5 1 0 0 5.8E7\n"
                                             "GN 2 0 0 0 20 0.03\nEX 0 1 59 0 1 0\nFR 0 1 0 0 24.89 0\nXQ\nEN\n");
    // The same antenna run directly, to show that its resistance looks normal and that the
    // efficiency alone betrays the result.
    const std::vector<FeedPoint> engine = parseNecReport(report).points;
    ASSERT_EQ(engine.size(), 1u);
    EXPECT_GT(engine[0].z.real(), 0) << "a possible-looking resistance";
    EXPECT_LT(engine[0].efficiencyPct, 0) << "and an impossible efficiency";

    const QStringList low = { QStringLiteral("--branche"), QStringLiteral("930"), QStringLiteral("--hauteur"),
        QStringLiteral("0.71"), QStringLiteral("--diametre"), QStringLiteral("1.3"), QStringLiteral("--sol"),
        QStringLiteral("bon"), QStringLiteral("--bandes"), QStringLiteral("12") };
    QString out, err;
    // The exit code is left unchecked here; what counts is how the rows are marked.
    runQuor(QStringList { QStringLiteral("impedances") } + low, out, err);
    QStringList lines = out.trimmed().split(QLatin1Char('\n'));
    ASSERT_EQ(lines.size(), 4) << out.toStdString();
    // The first row after the header is the low edge of 12 m, 24890 kHz, the frequency of the deck
    // above.
    const QStringList lower = lines[1].split(QLatin1Char(','));
    EXPECT_EQ(lower[2], QStringLiteral("24890"));
    EXPECT_NE(lower[12], QStringLiteral("exact")) << lines[1].toStdString();
    // Neither the impossible result nor another is shown.
    EXPECT_TRUE(lower[3].isEmpty() && lower[4].isEmpty()) << lines[1].toStdString();

    // Below a tenth of a wavelength the approximate ground is no more to be
    // trusted there (see the engine's tests): nothing is shown.
    EXPECT_EQ(lower[12], QStringLiteral("peu_fiable")) << lines[1].toStdString();
    EXPECT_TRUE(lower[3].isEmpty()) << lines[1].toStdString();

    // At 1.5 m the exact ground's result jumps (1167 + j813 ohms) where the
    // approximate one is smooth: that one is taken, and every subcommand's
    // CSV says so.
    QStringList raised = low;
    // Index 3 is the value after --hauteur: the list holds --branche, 930, --hauteur, 0.71 and so
    // on. Inserting an option earlier in the list would shift it.
    raised[3] = QStringLiteral("1.5");
    // The subcommands start their rows differently, so each has its own pattern. The three tables
    // share the band, the point and the frequency; the pattern summary starts with the band, and
    // the finder with two lengths.
    const struct {
        QStringList args;
        const char* row; // how the first row starts: the first 12 m point, a length in cm
    } commands[] = {
        { { "impedances" }, "^12,bas,24890," },
        { { "accord" }, "^12,bas,24890," },
        { { "sans-boite" }, "^12,bas,24890," },
        { { "diagrammes", "--resume" }, "^12," },
        { { "lignes", "--modele", "nec" }, "^\\d+,\\d+," },
    };
    for (const auto& c : commands) {
        runQuor(c.args + raised, out, err);
        lines = out.trimmed().split(QLatin1Char('\n'));
        ASSERT_GE(lines.size(), 2) << c.args.join(' ').toStdString() << ": " << err.toStdString();
        // The ground used is the last column in each of these CSVs, whatever the other columns
        // are, so the end of the line can be checked the same way for all of them.
        EXPECT_TRUE(lines[0].endsWith(QLatin1String(",nec"))) << lines[0].toStdString();
        EXPECT_TRUE(QRegularExpression(QString::fromLatin1(c.row)).match(lines[1]).hasMatch())
            << lines[1].toStdString();
        EXPECT_TRUE(lines[1].endsWith(QLatin1String(",sol_approche")))
            << c.args.join(' ').toStdString() << ": " << lines[1].toStdString();
    }
}

// Input errors and a missing engine have to give different exit codes, and the message must name
// the option or quantity at fault. The engine is taken away last, so the input cases run with PATH
// untouched.
TEST_F(CommandLine, BadInputAndEngineFailure)
{
    // The word is either the option as typed, for a value that cannot be read ("dix"), or the
    // French name of the quantity, for a number out of range (a height of 0).
    const struct {
        QStringList args;
        const char* word;
    } cases[] = {
        { { "--hauteur", "0" }, "hauteur" },
        { { "--hauteur", "dix" }, "--hauteur" },
        { { "--diametre", "30000" }, "diamètre" },
        { { "--z0", "40" }, "Z0" },
        { { "--pertes", "25" }, "pertes" },
        { { "--sol", "boue" }, "--sol" },
        { { "--sol", "13,x" }, "--sol" },
        { { "--materiau", "or" }, "--materiau" },
        { { "--bandes", "80,99" }, "99 m" },
        { { "--accord", "serie" }, "--accord" },
        { { "--format", "xml" }, "--format" },
        { { "--coef-ligne", "0" }, "--coef-ligne" },
        { { "--branche", "abc" }, "branche" },
        { { "--inconnue" }, "inconnue" },
    };
    QString out, err;
    for (const auto& c : cases) {
        EXPECT_EQ(runQuor(QStringList { QStringLiteral("impedances") } + c.args, out, err), ExitBadInput)
            << c.args.join(' ').toStdString();
        EXPECT_TRUE(err.contains(QString::fromUtf8(c.word))) << err.toStdString();
        // Nothing on standard output, so a script that stores it never keeps half a table.
        EXPECT_TRUE(out.isEmpty());
    }
    EXPECT_EQ(runQuor({ QStringLiteral("nimporte") }, out, err), ExitBadInput);
    EXPECT_EQ(runQuor({ QStringLiteral("--version") }, out, err), ExitOk);
    EXPECT_TRUE(out.startsWith(QLatin1String("quor ")));

    // The second line is the bad one, and the message has to give its number, counted from 1.
    writeBandFile("80 3650\r\nbad\r\n");
    EXPECT_EQ(runQuor({ QStringLiteral("impedances") }, out, err), ExitBadInput);
    EXPECT_TRUE(err.contains(QLatin1String("ligne 2"))) << err.toStdString();
    // The good file has to be back before the next case, otherwise the run would stop on the band
    // file with ExitBadInput and never get as far as the engine.
    writeBandFile(DeliveredBands);

    NoEngineOnPath noEngine;
    EXPECT_EQ(runQuor({ QStringLiteral("impedances") }, out, err), ExitEngineFailed);
    EXPECT_TRUE(err.contains(QLatin1String("apt-get install nec2c"))) << err.toStdString();
}

// Opens the impedance window from the main window's action and offers two kinds of waiting:
// settle() until the results are in, written() only until "Ma station" has saved. The second lets
// a test see whether a change started a computation.
class ImpedanceWindowTest : public WindowTest {
protected:
    ImpedanceWindow& openWindow()
    {
        TForm1& w = open();
        w.impedancesAction->trigger();
        ImpedanceWindow* iw = w.impedanceWindow;
        // EXPECT rather than ASSERT, since googletest's ASSERT macros need a function that returns
        // void.
        EXPECT_NE(iw, nullptr);
        settle(*iw);
        return *iw;
    }
    // "Ma station" has written what it shows and the window has computed it.
    void settle(ImpedanceWindow& w)
    {
        // The order matters. A window that has not yet heard of the change is not busy either, so
        // asking busy() first could end the wait before the computation starts. The save comes
        // first, then the events that carry it to the window, then the wait for the results.
        QTRY_VERIFY_WITH_TIMEOUT(!stationSavePending(*form), 20000);
        QCoreApplication::processEvents();
        QTRY_VERIFY_WITH_TIMEOUT(!w.busy(), 20000);
    }
    // The station's antenna fields, and the moment "Ma station" has written them.
    AntennaFields& st() { return stationFields(*form); }
    // Stops before any wait on the impedance window, so busy() can be read straight afterwards:
    // false after a change of Z0, true after a change of height.
    void written() { QTRY_VERIFY_WITH_TIMEOUT(!stationSavePending(*form), 20000); }
    // Column 4 holds text for the reader; the part before the first space is the number. Text that
    // is not a number reads as 0.
    static double absZcShown(ImpedanceWindow& w, int row)
    {
        return w.table->item(row, 4)->text().section(QLatin1Char(' '), 0, 0).toDouble();
    }
};

TEST_F(ImpedanceWindowTest, ComputesAndFollowsTheMainWindow)
{
    ImpedanceWindow& w = openWindow();
    ASSERT_EQ(w.table->rowCount(), 8) << w.statusLabel->text().toStdString();
    // Eight bands with three frequencies each, while the table has one row per band.
    EXPECT_EQ(w.points().size(), 24u);
    EXPECT_EQ(w.table->item(0, 0)->text(), QStringLiteral("80 m"));
    EXPECT_FALSE(w.noticeLabel->text().isEmpty()) << "no settings file yet";
    EXPECT_EQ(w.smith->traces().size(), 8u);

    // The charts save and copy themselves from their context menu.
    EXPECT_EQ(w.smith->actions().size(), 3);
    EXPECT_EQ(w.lengthChart->actions().size(), 3);
    const QString svg = dir.filePath(QStringLiteral("smith.svg"));
    // The drawing is passed as a function that paints into the area it is given, so the same Smith
    // chart can go to a file without the window's widget.
    saveChart([&](QPainter& p, const QRectF& area) { drawSmithChart(p, area, 450, w.smith->traces()); },
        QSize(400, 400), svg, QStringLiteral("Smith"));
    QFile chart(svg);
    ASSERT_TRUE(chart.open(QIODevice::ReadOnly));
    EXPECT_TRUE(chart.readAll().contains("<svg"));

    // Z0 changes only the line: no NEC-2, the table at once.
    const double before = absZcShown(w, 0);
    st().z0Box->setEditText(QStringLiteral("600"));
    written();
    // Read before settle(), on purpose: the new value has to be in the table already, without a
    // wait for the engine.
    EXPECT_FALSE(w.busy());
    EXPECT_NE(absZcShown(w, 0), before);
    settle(w);
    // A relative path, so the settings are looked for in the test's current folder.
    QFile saved(QStringLiteral("Quor-antenne.ini"));
    ASSERT_TRUE(saved.open(QIODevice::ReadOnly));
    EXPECT_TRUE(saved.readAll().contains("z0=600"));

    // The height needs NEC-2 again.
    st().heightEdit->setText(QStringLiteral("15"));
    written();
    EXPECT_TRUE(w.busy());
    settle(w);
    EXPECT_EQ(w.table->rowCount(), 8);

    // A field out of range is named in "Ma station" and reaches no window.
    st().heightEdit->setText(QStringLiteral("400"));
    // One pass of the event loop is enough, as nothing is waited for: the field is refused at
    // once, no save is pending and the table keeps its rows.
    QCoreApplication::processEvents();
    const QString refused = form->stationWindow->errorLabel->text();
    EXPECT_TRUE(refused.contains(QLatin1String("hauteur"))) << refused.toStdString();
    EXPECT_FALSE(stationSavePending(*form));
    EXPECT_EQ(w.table->rowCount(), 8);
    // Back to the last accepted height, so the error is gone before the band is unchecked.
    st().heightEdit->setText(QStringLiteral("15"));
    settle(w);

    // Unchecking a band in the main window drops its row.
    QTest::mouseClick(form->bandBoxes[1], Qt::LeftButton);
    QCoreApplication::processEvents();
    settle(w);
    EXPECT_EQ(w.table->rowCount(), 7);
}

// Checks that moving the mouse on the drawing updates the impedance window during the drag, with
// no final click and no engine run.
TEST_F(ImpedanceWindowTest, DraggingCShowsTheOhmsUnderThePointer)
{
    ImpedanceWindow& w = openWindow();
    TForm1& f = *form;
    // The two clicks start the drag: the first launches the drawing, the second takes hold of the
    // line's end. From then on a mere mouse move changes the length.
    QTest::mouseClick(f.B_Lancer, Qt::LeftButton);
    QTest::mouseClick(f.ClicBC, Qt::LeftButton);
    // Taken after the clicks and before the move, so that a later difference comes from the move
    // alone.
    const QString startLine = w.stationHeader->summaryLabel->text();
    const double before = absZcShown(w, 0);
    QTest::mouseMove(f.Image1, QPoint(600, 150));
    QCoreApplication::processEvents();
    // 1800 cm is the starting length; if the move had not reached the drawing, the checks below
    // would prove nothing.
    EXPECT_NE(f.EchPhysique->text(), QStringLiteral("1800"));
    // The station's line names the line being dragged.
    const QString line = w.stationHeader->summaryLabel->text();
    // The edit field holds centimetres and the summary shows metres: 1800 would read "18".
    // numberText writes the number the way the window does.
    EXPECT_TRUE(line.contains(QStringLiteral(" de %1 m").arg(numberText(f.EchPhysique->text().toDouble() / 100))))
        << line.toStdString();
    EXPECT_NE(line, startLine);
    EXPECT_FALSE(w.busy()) << "a line length alone needs no NEC-2";
    EXPECT_NE(absZcShown(w, 0), before);
}

// The low wire of the command-line test, this time in the window: first a result over the
// approximate ground, then one that cannot be cured, which must appear as words in the table, as
// no trace on the chart and as marked rows in the export.
TEST_F(ImpedanceWindowTest, ImpossibleResultsAreSaidNotShown)
{
    // Written before open(), so that the main window finds these settings when it starts.
    QFile settings(QStringLiteral("Quor-antenne.ini"));
    ASSERT_TRUE(settings.open(QIODevice::WriteOnly));
    settings.write("hauteur=5.4\ndiametre=1.1\nmateriau=cuivre\nsol=bon\nz0=450\npertes=0.55\n");
    settings.close();
    TForm1& f = open();
    f.LongDip->setText(QStringLiteral("3700"));
    // Leaves 20 m, number 4, as the one checked band. A click toggles the box, so boxes that are
    // already clear must not be clicked. Doing it before the window opens spares the other bands'
    // engine runs.
    for (int k = 1; k <= BandCount; ++k)
        if (k != 4 && f.bandBoxes[k]->isChecked())
            QTest::mouseClick(f.bandBoxes[k], Qt::LeftButton);
    f.impedancesAction->trigger();
    ImpedanceWindow& w = *f.impedanceWindow;
    settle(w);
    ASSERT_EQ(w.table->rowCount(), 1) << w.statusLabel->text().toStdString();
    EXPECT_EQ(w.table->item(0, 0)->text(), QStringLiteral("20 m"));
    EXPECT_TRUE(w.statusLabel->text().contains(QStringLiteral("sol approché"))) << w.statusLabel->text().toStdString();
    EXPECT_EQ(w.smith->traces().at(0).z.size(), 3u);

    ImpossibleEngineOnPath impossible;
    st().heightEdit->setText(QStringLiteral("5.5"));
    settle(w);
    ASSERT_EQ(w.table->rowCount(), 1);
    EXPECT_TRUE(w.table->item(0, 2)->text().contains(QStringLiteral("résultat impossible à 14,150 MHz")))
        << w.table->item(0, 2)->text().toStdString();
    EXPECT_EQ(w.table->item(0, 7), nullptr) << "no verdict";
    EXPECT_TRUE(w.statusLabel->text().contains(QStringLiteral("R = −218 Ω"))) << w.statusLabel->text().toStdString();
    EXPECT_TRUE(w.smith->traces().at(0).z.empty());
    const QString csv = dir.filePath(QStringLiteral("t.csv"));
    w.exportCsv(csv);
    QFile written(csv);
    ASSERT_TRUE(written.open(QIODevice::ReadOnly));
    // One match per row: the verdict cell has a comma on both sides, while the last cell also says
    // impossible but is followed by the end of the line. Three frequencies give 3.
    EXPECT_EQ(written.readAll().count(",impossible,"), 3);
}

// Without an engine the window still opens, with the remedy in its status line and no rows. An
// export to a folder that does not exist must throw even when the table is empty.
TEST_F(ImpedanceWindowTest, MissingEngineAndUnwritableExport)
{
    // Before openWindow(), because opening the window starts the first computation.
    NoEngineOnPath noEngine;
    ImpedanceWindow& w = openWindow();
    EXPECT_TRUE(w.statusLabel->text().contains(QLatin1String("apt-get install nec2c")))
        << w.statusLabel->text().toStdString();
    EXPECT_EQ(w.table->rowCount(), 0);
    EXPECT_THROW(w.exportCsv(QStringLiteral("/nonexistent/folder/t.csv")), QuorError);
}

// Runs the finder once over a range of lengths and the impedance table at six of them, both from
// the same feed impedances, and requires the same verdict for each band's reference frequency.
TEST_F(CommandLine, LinesAgreeWithTheImpedanceTable)
{
    // The finder's NEC model and the impedance table judge sampled lengths alike.
    QString out, err;
    ASSERT_EQ(
        runQuor({ QStringLiteral("lignes"), QStringLiteral("--modele"), QStringLiteral("nec"), QStringLiteral("--de"),
                    QStringLiteral("500"), QStringLiteral("--a"), QStringLiteral("3000") },
            out, err),
        ExitOk)
        << err.toStdString();
    const QStringList rows = out.trimmed().split(QLatin1Char('\n'));
    ASSERT_GE(rows.size(), 2);
    EXPECT_EQ(rows[0], QStringLiteral("de_cm,a_cm,milieu_cm,bandes_ok,bandes_total,marge,bandes_en_defaut,nec"));
    EXPECT_TRUE(rows[1].endsWith(QLatin1String(",exact"))) << rows[1].toStdString();

    // The finder and the table get the same default antenna, bands and factors, so a difference in
    // verdict can only come from the way they judge.
    FinderInput in;
    in.branch = QStringLiteral("2060");
    in.K_Dip = 0.97;
    in.K_Ech = 0.92;
    in.Val_Freq = deliveredBands();
    for (int k = 1; k <= BandCount; ++k)
        in.Tab_Freq[k] = true;
    in.model = FinderModel::Nec;
    in.from = 500;
    in.to = 3000;
    ImpedanceSetup s;
    s.inputs = { QStringLiteral("2060"), QStringLiteral("1800"), QStringLiteral("0.97"), QStringLiteral("0.92") };
    s.Val_Freq = in.Val_Freq;
    s.selected = in.Tab_Freq;
    const ImpedanceModel m = impedanceModel(s);
    // zb follows the order of m.samples, which is what lets the loop below pair the two by index.
    // The finder is given the reference points alone, one per band.
    const auto zb = feedImpedances(m.antenna, samplesMHz(m));
    for (size_t i = 0; i < zb.size(); ++i)
        if (m.samples[i].point == BandPoint::Reference)
            in.feeds.emplace_back(m.samples[i].kHz, zb[i].z);
    std::sort(in.feeds.begin(), in.feeds.end(), [](auto& a, auto& b) { return a.first < b.first; });
    const FinderResult r = findLineLengths(in);
    int checked = 0;
    // Both the first length of the range and one just short of its end are included, where a wrong
    // offset would show.
    for (qint32 length : { 500, 777, 1234, 1800, 2222, 2999 }) {
        ImpedanceSetup at = s;
        // Only the line changes. The impedance at the feed point does not depend on it, so zb is
        // reused and the engine is not run again.
        at.inputs.line = QString::number(length);
        const auto points = impedancePoints(impedanceModel(at), zb, at.limits, at.tuning);
        for (const ImpedancePoint& p : points) {
            if (p.sample.point != BandPoint::Reference)
                continue;
            // The finder keeps one list of verdicts per band, one entry per centimetre from
            // in.from: the length 777 is entry 277.
            for (const auto& [band, suits] : r.suits)
                if (band == p.sample.band) {
                    EXPECT_EQ(suits[size_t(length - in.from)], p.suits) << length << " cm, " << p.metres << " m";
                    ++checked;
                }
        }
    }
    // Without the count, a band number that never matched would skip the comparisons and the test
    // would pass having checked nothing.
    EXPECT_EQ(checked, 6 * 8) << "each length, each band's reference point";
}

// Most cases are refused; the last one is valid input with no answer, which has to exit with
// ExitOk and still say so in words. Hence an expected code in each row.
TEST_F(CommandLine, LinesBadInput)
{
    const struct {
        QStringList args;
        const char* word;
        int code;
    } cases[] = {
        { { "--de", "3000", "--a", "500" }, "inversée", ExitBadInput },
        { { "--de", "" }, "--de", ExitBadInput },
        { { "--de", "1", "--a", "200000" }, "100\u202f000 cm", ExitBadInput },
        { { "--coef-ligne", "0" }, "--coef-ligne", ExitBadInput },
        { { "--modele", "exact" }, "--modele", ExitBadInput },
        { { "--bandes", "" }, "Cochez", ExitBadInput },
        { { "--modele", "nec", "--hauteur", "0" }, "hauteur", ExitBadInput },
        // One band, nothing suits and no compromise can exist: said, not an empty list alone.
        { { "--bandes", "20", "--accord", "bas", "--de", "900", "--a", "905" },
            "Aucune longueur ne convient entre 900 et 905 cm.", ExitOk },
    };
    QString out, err;
    for (const auto& c : cases) {
        EXPECT_EQ(runQuor(QStringList { QStringLiteral("lignes") } + c.args, out, err), c.code)
            << c.args.join(' ').toStdString() << ": " << err.toStdString();
        EXPECT_TRUE(err.contains(QString::fromUtf8(c.word))) << err.toStdString();
    }
    // The same subcommand needs the engine with one model and not with the other, so its absence
    // may stop only the first.
    NoEngineOnPath noEngine;
    EXPECT_EQ(runQuor({ QStringLiteral("lignes"), QStringLiteral("--modele"), QStringLiteral("nec") }, out, err),
        ExitEngineFailed);
    EXPECT_EQ(runQuor({ QStringLiteral("lignes"), QStringLiteral("--bandes"), QStringLiteral("20") }, out, err), ExitOk)
        << "the idealised model works without NEC-2";
    EXPECT_TRUE(out.startsWith(QLatin1String("de_cm,")));
}

// Checks the one-line-per-band summary, then the full grid of one band, whose symmetry must follow
// from the antenna's.
TEST_F(CommandLine, PatternsGridAndSummary)
{
    QString out, err;
    ASSERT_EQ(runQuor({ QStringLiteral("diagrammes"), QStringLiteral("--resume") }, out, err), ExitOk)
        << err.toStdString();
    QStringList rows = out.trimmed().split(QLatin1Char('\n'));
    ASSERT_EQ(rows.size(), 9);
    EXPECT_EQ(rows[0], QStringLiteral("bande,gain_max_dbi,azimut_max,elevation_max,nec"));
    // Row 4 is the fourth band, 20 m; the start of the text fixes the maximum gain to one decimal.
    EXPECT_TRUE(rows[4].startsWith(QLatin1String("20,8.1"))) << rows[4].toStdString();
    EXPECT_TRUE(rows[4].endsWith(QLatin1String(",exact"))) << rows[4].toStdString();

    ASSERT_EQ(runQuor({ QStringLiteral("diagrammes"), QStringLiteral("--bandes"), QStringLiteral("20"),
                          QStringLiteral("--pas"), QStringLiteral("10") },
                  out, err),
        ExitOk);
    rows = out.trimmed().split(QLatin1Char('\n'));
    ASSERT_EQ(rows.size(), 1 + 36 * 10) << "every 10 degrees of azimuth, elevations 0 to 90";
    // The pattern is mirrored about the wire and about its broadside.
    QHash<QString, QString> gain;
    // Keys are "azimuth/elevation" as printed, and the gains stay text. The comparisons below are
    // therefore exact to the digits printed, with no tolerance.
    for (const QString& r : rows.mid(1)) {
        const QStringList f = r.split(QLatin1Char(','));
        gain[f[1] + QLatin1Char('/') + f[2]] = f[3];
    }
    // The images of azimuth 50 are 180 - 50 = 130, 360 - 50 = 310 and 180 + 50 = 230 degrees, all
    // multiples of the 10-degree step and so present in the grid.
    for (const char* el : { "10", "30", "60" }) {
        const QString e = QString::fromLatin1(el);
        EXPECT_EQ(gain[QStringLiteral("50/") + e], gain[QStringLiteral("130/") + e]);
        EXPECT_EQ(gain[QStringLiteral("50/") + e], gain[QStringLiteral("310/") + e]);
        EXPECT_EQ(gain[QStringLiteral("50/") + e], gain[QStringLiteral("230/") + e]);
    }

    // A step of 7 degrees divides neither 360 nor 90, so it could not close the circle or end at
    // the zenith.
    EXPECT_EQ(runQuor({ QStringLiteral("diagrammes"), QStringLiteral("--pas"), QStringLiteral("7") }, out, err),
        ExitBadInput);
    EXPECT_TRUE(err.contains(QLatin1String("--pas")));
    NoEngineOnPath noEngine;
    EXPECT_EQ(runQuor({ QStringLiteral("diagrammes") }, out, err), ExitEngineFailed);
}

class RadiationWindowTest : public WindowTest { };

// Follows the radiation window from its first results to a saved image, then through a change of
// height and of bands made in the other windows.
TEST_F(RadiationWindowTest, PatternsPerBandAndTheirImages)
{
    TForm1& w = open();
    w.radiationAction->trigger();
    RadiationWindow* r = w.radiationWindow;
    ASSERT_NE(r, nullptr);
    QTRY_VERIFY_WITH_TIMEOUT(!r->busy(), 20000);
    ASSERT_EQ(r->table->rowCount(), 8) << r->statusLabel->text().toStdString();
    EXPECT_EQ(r->table->item(3, 0)->text(), QStringLiteral("20 m"));
    // Selecting row 3 is what puts 20 m on the view; the titles and gains are read straight
    // afterwards, without a wait.
    r->table->setCurrentCell(3, 0);
    EXPECT_TRUE(r->view->azimuth.title.startsWith(QLatin1String("20 m")));
    // 180 values go round a full circle at 2 degrees without repeating the first; 91 values cover
    // half a circle at the same step with both ends, 180 / 2 + 1.
    EXPECT_EQ(r->view->azimuth.gainsDbi.size(), 180u);
    EXPECT_EQ(r->view->elevation.gainsDbi.size(), 91u);
    EXPECT_FALSE(r->idealPicture->picture().isNull()) << "the idealised view's picture beside it";

    const QString png = dir.filePath(QStringLiteral("d.png")), svg = dir.filePath(QStringLiteral("d.svg"));
    r->saveImage(png);
    r->saveImage(svg);
    EXPECT_EQ(QImage(png).size(), QSize(900, 440));
    QFile s(svg);
    ASSERT_TRUE(s.open(QIODevice::ReadOnly));
    EXPECT_TRUE(s.readAll().contains("<svg"));
    // Caught by hand rather than with EXPECT_THROW, because the text matters: it has to contain
    // the path that could not be written.
    try {
        r->saveImage(QStringLiteral("/nonexistent/folder/d.png"));
        ADD_FAILURE() << "no error";
    } catch (const QuorError& e) {
        EXPECT_TRUE(e.text.contains(QLatin1String("/nonexistent/folder/d.png")));
    }

    // A height typed in "Ma station" moves the patterns too, once written.
    stationFields(w).heightEdit->setText(QStringLiteral("15"));
    // Saving first, computing second: until the height is saved the window has nothing new to work
    // on and would not be busy.
    QTRY_VERIFY_WITH_TIMEOUT(!stationSavePending(w), 20000);
    QTRY_VERIFY_WITH_TIMEOUT(!r->busy(), 20000);
    EXPECT_TRUE(r->antennaLabel->text().contains(QStringLiteral("à 15 m de haut")))
        << r->antennaLabel->text().toStdString();

    // Fewer bands in the main window: fewer rows.
    QTest::mouseClick(w.bandBoxes[1], Qt::LeftButton);
    QCoreApplication::processEvents();
    QTRY_VERIFY_WITH_TIMEOUT(!r->busy(), 20000);
    EXPECT_EQ(r->table->rowCount(), 7);
}

// Exercises the grid of branch lengths without an engine. pending() tells which lengths to
// compute, add() takes their results and at() reads between them, but only where the computed
// neighbours allow it.
TEST(BranchGrid, NearestFirstAndReadOnlyBetweenComputedLengths)
{
    ImpedanceModel m;
    m.antenna.branchM = 20.60;
    m.samples.resize(2);
    m.samples[0].kHz = 14000;
    m.samples[1].kHz = 14350;
    BranchGrid grid(m);
    EXPECT_EQ(grid.stepCm(), 41) << "2 % of 2060 cm";
    // The starting span, nearest to the pointer first.
    const std::vector<qint32> first = grid.pending(2060);
    // The grid lies on 2060 cm plus or minus whole steps of 41 cm. At equal distance from the
    // pointer the shorter length comes first: 2060, 2019, 2101.
    ASSERT_EQ(first.size(), 11u);
    EXPECT_EQ(first[0], 2060);
    EXPECT_EQ(first[1], 2019);
    EXPECT_EQ(first[2], 2101);
    // Far out, the grid grows towards the pointer.
    const std::vector<qint32> far = grid.pending(2600);
    // 13 steps give 2593 cm, 7 cm from the pointer; the next length, 2634 cm, would be 34 cm away.
    EXPECT_EQ(far.front(), 2060 + 13 * 41);
    // Lengths are whole centimetres in the grid and metres in the model: 2101 becomes 21.01.
    EXPECT_EQ(grid.modelAt(2101).antenna.branchM, 21.01);

    // A cubic in the length is read back exactly between four lengths.
    auto z = [](double cm, int sample) {
        const double x = (cm - 2060) / 100;
        // The sample number is added to the reactance so that the two frequencies differ and a
        // mix-up between them would show.
        return std::complex<double>(70 + 30 * x - 4 * x * x + x * x * x, -20 + 90 * x + sample);
    };
    auto points = [&](qint32 cm) {
        std::vector<FeedPoint> p(2);
        for (int s = 0; s < 2; ++s)
            p[size_t(s)].z = z(cm, s);
        return p;
    };
    EXPECT_FALSE(grid.at(2080).has_value()) << "nothing computed yet";
    for (qint32 cm : { 2019, 2060, 2101 })
        grid.add(cm, points(cm));
    // 2080 cm lies between 2060 and 2101, and reading it takes two computed lengths on each side.
    // 2142 is still lacking.
    EXPECT_FALSE(grid.at(2080).has_value()) << "three lengths are not enough";
    EXPECT_TRUE(grid.at(2060).has_value()) << "a computed length reads as it is";
    grid.add(2142, points(2142));
    // All three lie between 2060 and 2101, two of them 1 cm from an end, so the reading must hold
    // over the whole interval.
    for (qint32 cm : { 2061, 2080, 2100 }) {
        const auto read = grid.at(cm);
        ASSERT_TRUE(read.has_value()) << cm;
        // A cubic through four points of a cubic is that cubic, so only rounding error is left and
        // the tolerance can be this small.
        for (int s = 0; s < 2; ++s)
            EXPECT_NEAR(std::abs((*read)[size_t(s)].z - z(cm, s)), 0, 1e-9) << cm;
    }
    // A length without a result is never read across.
    grid.add(1978, {});
    // 2000 cm lies between 1978 and 2019, and 1978 was added with an empty list: it counts as
    // computed but offers nothing to read from.
    EXPECT_FALSE(grid.at(2000).has_value());
    // Nor a neighbour with an impossible result.
    std::vector<FeedPoint> bad = points(2183);
    bad[0].status = ResultStatus::Impossible;
    grid.add(2183, bad);
    // 2150 cm lies between 2142 and 2183. One impossible frequency out of two is enough to rule
    // out the whole length as a neighbour.
    EXPECT_FALSE(grid.at(2150).has_value());
    // Another antenna is another grid; another branch is the same.
    ImpedanceModel other = m;
    other.antenna.branchM = 19;
    // The branch is what the grid varies, so another branch length can go on using the results;
    // the height changes them all.
    EXPECT_TRUE(grid.fits(other));
    other.antenna.heightM = 12;
    EXPECT_FALSE(grid.fits(other));
}
