// SPDX-License-Identifier: GPL-3.0-or-later
// The band file reader, activation of the main window, the band check boxes.

#include "bands/band_file.h"
#include "window_fixture.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QTest>

namespace {

// Returns a whole eight-line band file in which just the first line is the caller's, so a case can
// vary that line or the line ending while rows 2 to 8 stay valid.
QByteArray lines(const QByteArray& first, const QByteArray& eol = "\r\n")
{
    // The given first line, then the other seven delivered lines.
    QList<QByteArray> rest = QByteArray(DeliveredBands).split('\n');
    QByteArray out = first + eol;
    // Splitting at the line feed leaves a carriage return at the end of each piece. Chopping it
    // off lets eol be the sole line ending; otherwise the "LF line ends" case would still carry CR
    // LF from line two on.
    for (int i = 1; i < 8; ++i)
        out += rest[i].chopped(1) + eol;
    return out;
}

} // namespace

// Row 1 is checked even when the read fails, since it shows how far the reader got: band 0 means
// the band was refused, band 80 with frequency 0 means the frequency was.
TEST(BandFile, ReadsFieldsByPosition)
{
    // The cases fix the layout by column: two for the band, one skipped whatever it holds, then up
    // to five for the frequency. "160 18300" gives band 16, skips the 0, and reads " 1830" as
    // 1830, leaving the last 0 out. A leading blank is accepted but a trailing one is not, so "6 "
    // fails as a band and "3650 " as a frequency.
    const struct {
        const char* what;
        QByteArray data;
        bool ok;
        qint32 band, freq; // row 1 after reading
    } cases[] = {
        { "delivered file", DeliveredBands, true, 80, 3650 },
        { "tab separator", lines("80\t3650"), true, 80, 3650 },
        { "semicolon separator", lines("80;3650"), true, 80, 3650 },
        { "two blanks", lines("80  3650"), true, 80, 3650 },
        { "short frequency then a blank", lines("80 3650 x"), false, 80, 0 },
        { "five digits then anything", lines("80 36500 ; note"), true, 80, 36500 },
        { "six digits cut to five", lines("80 365000"), true, 80, 36500 },
        { "one-digit band as written", lines("6 3650"), false, 0, 0 },
        { "one-digit band right-aligned", lines(" 6 3650"), true, 6, 3650 },
        { "three-digit band", lines("160 1830"), true, 16, 1830 },
        { "three-digit band, five-digit frequency", lines("160 18300"), true, 16, 1830 },
        { "byte-order mark", "\xEF\xBB\xBF" + lines("80 3650"), false, 0, 0 },
        { "LF line ends", lines("80 3650", "\n"), true, 80, 3650 },
        { "CR line ends", lines("80 3650", "\r"), true, 80, 3650 },
        { "no line end after the eighth", QByteArray(DeliveredBands).chopped(2), true, 80, 3650 },
        { "lines after the eighth", DeliveredBands + "junk\r\n", true, 80, 3650 },
        { "empty file", "", false, 0, 0 },
        { "letters in the frequency", lines("80 36a0"), false, 80, 0 },
    };
    for (const auto& c : cases) {
        // Zeroed for each case, so a 0 afterwards means nothing was stored and no value leaks in
        // from the previous case.
        BandRows rows {};
        EXPECT_EQ(bool(readBandFile(c.data, rows)), c.ok) << c.what;
        EXPECT_EQ(rows[1][BandMetres], c.band) << c.what;
        EXPECT_EQ(rows[1][BandFrequency], c.freq) << c.what;
    }
}

TEST(BandFile, SevenLinesFailAndKeepTheRowsRead)
{
    BandRows rows {};
    // Cuts just before the eighth line, so the seven that remain are complete and the failure
    // comes from the count alone.
    const QByteArray seven = QByteArray(DeliveredBands).left(QByteArray(DeliveredBands).lastIndexOf("10 28500"));
    EXPECT_FALSE(readBandFile(seven, rows));
    EXPECT_EQ(rows[7][BandMetres], 12);
    EXPECT_EQ(rows[7][BandFrequency], 24940);
    EXPECT_EQ(rows[8][BandMetres], 0);

    BandRows partial {};
    QByteArray bad = DeliveredBands;
    // The fourth line is damaged inside its frequency, after a valid band. Row 3 must survive and
    // row 4 ends half filled, so callers have to test the result rather than look for filled rows.
    bad.replace("20 14150", "20 14x50");
    EXPECT_FALSE(readBandFile(bad, partial));
    EXPECT_EQ(partial[3][BandFrequency], 10120);
    EXPECT_EQ(partial[4][BandMetres], 20) << "the band of the failing row is already stored";
    EXPECT_EQ(partial[4][BandFrequency], 0);
}

TEST(BandFile, SaysWhyItDidNotLoad)
{
    QTemporaryDir dir;
    const QString missing = dir.filePath(QStringLiteral("absent.ini"));
    const QString folder = dir.filePath(QStringLiteral("a folder"));
    // A directory at that path exists but cannot be read as a file, which separates Unreadable
    // from Missing.
    QDir().mkpath(folder);
    QByteArray badLine5 = DeliveredBands;
    // The blank replaces a digit, so the line keeps its length and the frequency columns hold "18
    // 00". This is the fifth line, hence the 5 expected in both the status and the sentence.
    badLine5.replace("17 18100", "17 18 00");
    const QString malformed = dir.filePath(QStringLiteral("bad.ini"));
    {
        // The inner scope closes the file, which flushes it to disk before loadBandFile opens it
        // by path.
        QFile f(malformed);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(badLine5);
    }
    const struct {
        const char* what;
        QString path;
        BandFileStatus::Failure failure;
        // Counted from 1; 0 when the failure concerns the file as a whole.
        int line;
        const char* reason; // part of the sentence
    } cases[] = {
        { "missing", missing, BandFileStatus::Failure::Missing, 0, "n'existe pas" },
        { "a folder", folder, BandFileStatus::Failure::Unreadable, 0, "ne peut pas être lu" },
        { "malformed", malformed, BandFileStatus::Failure::Malformed, 5, "mal formé à la ligne 5" },
    };
    for (const auto& c : cases) {
        BandRows rows {};
        const BandFileStatus status = loadBandFile(c.path, rows);
        EXPECT_FALSE(status) << c.what;
        EXPECT_EQ(status.failure, c.failure) << c.what;
        EXPECT_EQ(status.line, c.line) << c.what;
        const QString reason = status.reason(c.path);
        EXPECT_TRUE(reason.contains(QString::fromUtf8(c.reason)) && reason.contains(c.path))
            << c.what << ": " << reason.toStdString();
    }
    BandRows rows {};
    EXPECT_TRUE(loadBandFile(QStringLiteral(QUOR_SOURCE_DIR "/data/Quor.ini"), rows));
    EXPECT_TRUE(loadBandFile(QStringLiteral(QUOR_SOURCE_DIR "/data/Quor.ini"), rows).reason({}).isEmpty());
}

TEST(BandFile, TheDeliveredTable)
{
    const BandRows rows = deliveredBands();
    const qint32 expected[BandCount][2] = { { 80, 3650 }, { 40, 7050 }, { 30, 10120 }, { 20, 14150 }, { 17, 18100 },
        { 15, 21200 }, { 12, 24940 }, { 10, 28500 } };
    // Band rows count from 1 while the expected array counts from 0, hence k - 1.
    for (int k = 1; k <= BandCount; ++k) {
        EXPECT_EQ(rows[k][BandMetres], expected[k - 1][0]);
        EXPECT_EQ(rows[k][BandFrequency], expected[k - 1][1]);
    }
    QFile data(QStringLiteral(QUOR_SOURCE_DIR "/data/Quor.ini"));
    ASSERT_TRUE(data.open(QIODevice::ReadOnly));
    // Compares raw bytes, so a change of line endings alone fails here even if the parsed rows
    // still agree.
    EXPECT_EQ(data.readAll(), deliveredBandFile()) << "built in from data/Quor.ini";
}

class Activation : public WindowTest { };

TEST_F(Activation, SetsTheDefaultsAndCaptionsTheBandBoxes)
{
    TForm1& w = open();
    const CalcState& s = w.state;
    EXPECT_TRUE(boxes.shown.empty());
    EXPECT_EQ(terminations, 0);
    EXPECT_EQ(w.CbCoefEch->currentText(), QStringLiteral("0.92"));
    EXPECT_DOUBLE_EQ(s.Lim_Bas, 0.8);
    EXPECT_DOUBLE_EQ(s.Lim_Moy, 0.6);
    EXPECT_DOUBLE_EQ(s.Lim_Haut, 1.0);
    EXPECT_DOUBLE_EQ(s.Amplitude, 2.37);
    EXPECT_EQ(s.PosY0, 2);
    EXPECT_FALSE(s.AB || s.BC || s.ABBC || s.Move);
    const QStringList captions = { "80 m", "40 m", "30 m", "20 m", "17 m", "15 m", "12 m", "10 m" };
    const BandRows delivered = deliveredBands();
    for (int k = 1; k <= BandCount; ++k) {
        EXPECT_TRUE(s.Tab_Freq[k]);
        EXPECT_EQ(s.Tab_Lamda[k], 0.0);
        EXPECT_EQ(s.Val_Freq[k][BandFrequency], delivered[k][BandFrequency]);
        EXPECT_EQ(w.bandBoxes[k]->text(), captions[k - 1]);
        const QFontMetrics fm(w.bandBoxes[k]->font());
        // Measured with the box's own font, because a caption set at run time could be wider than
        // the box and be cut off.
        EXPECT_GE(w.bandBoxes[k]->width(), fm.horizontalAdvance(captions[k - 1]));
    }
    EXPECT_EQ(s.Ligne, 0);
    EXPECT_EQ(s.KX, 0.0);
}

TEST_F(Activation, MissingBandFileIsReportedOnceAndEndsTheProgram)
{
    TForm1& w = open({}, false);
    EXPECT_TRUE(w.isVisible());
    ASSERT_EQ(boxes.shown.size(), 1u);
    EXPECT_EQ(boxes.shown[0].kind, QStringLiteral("error"));
    EXPECT_EQ(boxes.shown[0].text, QStringLiteral("Fichier QUOR.INI introuvable"));
    EXPECT_EQ(terminations, 1);
    EXPECT_TRUE(w.bandBoxes[1]->text().isEmpty()) << "captions are not refreshed";
    // The defaults that do not depend on the file are set anyway.
    EXPECT_DOUBLE_EQ(w.state.Amplitude, 2.37);
    // Activating again after the box closed does not load again.
    QEvent activate(QEvent::WindowActivate);
    // sendEvent runs the handlers before it returns, so the counts below already include this
    // second activation.
    QCoreApplication::sendEvent(&w, &activate);
    EXPECT_EQ(boxes.shown.size(), 1u);
    EXPECT_EQ(terminations, 1);
}

TEST_F(Activation, MalformedBandFileIsReportedLikeAMissingOne)
{
    // The 6 stands in the first column, so the band field is "6 " and the read fails although the
    // file exists.
    open(lines("6 3650"));
    // Comparing the whole list also proves that no second box was shown.
    EXPECT_EQ(boxes.texts(), QStringList { QStringLiteral("Fichier QUOR.INI introuvable") });
    EXPECT_EQ(terminations, 1);
}

TEST_F(Activation, LaterActivationsKeepTheUsersChoices)
{
    TForm1& w = open();
    QTest::mouseClick(w.Ch30m, Qt::LeftButton);
    // Differs from the 0.92 set at first activation, so a repeat of the defaults would show.
    w.CbCoefEch->setEditText(QStringLiteral("0.66"));
    QEvent activate(QEvent::WindowActivate);
    QCoreApplication::sendEvent(&w, &activate);
    EXPECT_FALSE(w.state.Tab_Freq[3]);
    EXPECT_FALSE(w.Ch30m->isChecked());
    EXPECT_EQ(w.CbCoefEch->currentText(), QStringLiteral("0.66"));
}

TEST_F(Activation, BandBoxInvertsItsOwnRowEvenWhenCaptionedOtherwise)
{
    QByteArray bytes = DeliveredBands;
    // The blank before the 6 keeps it right-aligned in the band columns, so the file still loads
    // and row 1 becomes a 6 m band.
    bytes.replace("80 3650", " 6 3650");
    TForm1& w = open(bytes);
    EXPECT_EQ(w.Ch80m->text(), QStringLiteral("6 m"));
    QTest::mouseClick(w.Ch80m, Qt::LeftButton);
    EXPECT_FALSE(w.state.Tab_Freq[1]);
    for (int k = 2; k <= BandCount; ++k)
        EXPECT_TRUE(w.state.Tab_Freq[k]);
    // A second click must restore the row, which shows that the handler follows the box both ways.
    QTest::mouseClick(w.Ch80m, Qt::LeftButton);
    EXPECT_TRUE(w.state.Tab_Freq[1]);
    // The last box checks the other end of the table, where an index off by one would miss row 8.
    QTest::mouseClick(w.Ch10m, Qt::LeftButton);
    EXPECT_FALSE(w.state.Tab_Freq[8]);
}
