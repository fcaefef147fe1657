// SPDX-License-Identifier: GPL-3.0-or-later
// Project files: written from the options and read back by every command as
// the same options would be; a damaged project is refused by its line and
// changes nothing.

#include "app/command_line.h"
#include "app/tform1.h"
#include "bands/delivered_bands.h"
#include "impedance/impedance_window.h"
#include "plot/plot_image.h"
#include "project/project_file.h"
#include "station/tuner_table.h"
#include "toolkit/errors.h"
#include "toolkit/widgets.h"
#include "tunerwindow/tuner_window.h"

#include "file_bytes.h"
#include "run_quor.h"
#include "stationwindow/station_header.h"
#include "wait.h"
#include "window_fixture.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QLineEdit>
#include <QMenu>
#include <QMimeData>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QTest>
#include <QUrl>
#include <QWindow>

#include <QDir>
#include <QFile>
#include <QHash>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <random>

namespace {

class ProjectTest : public ::testing::Test {
protected:
    QTemporaryDir dir;
    QString before = QDir::currentPath();
    void SetUp() override { QDir::setCurrent(dir.path()); }
    void TearDown() override { QDir::setCurrent(before); }
};

} // namespace

// The options, a project written from them, and the project given back:
// byte-identical output, and options after --projet replace its values.
TEST_F(ProjectTest, OptionsProjectAndBackGiveTheSameOutput)
{
    const QStringList common = { QStringLiteral("--hauteur"), QStringLiteral("12"), QStringLiteral("--sol"),
        QStringLiteral("bon"), QStringLiteral("--bandes"), QStringLiteral("40,20"), QStringLiteral("--ligne"),
        QStringLiteral("1500"), QStringLiteral("--hauteur-bouts"), QStringLiteral("8") };
    const struct {
        const char* command;
        QStringList own;
    } commands[] = {
        { "impedances", {} },
        { "accord",
            { QStringLiteral("--boite"), QStringLiteral("l"), QStringLiteral("--puissance"), QStringLiteral("400") } },
        { "sans-boite",
            { QStringLiteral("--coax"), QStringLiteral("rg58"), QStringLiteral("--longueur-coax"), QStringLiteral("15"),
                QStringLiteral("--ros-cible"), QStringLiteral("1.8") } },
        { "mode-commun",
            { QStringLiteral("--azimut"), QStringLiteral("30"), QStringLiteral("--sortie"),
                QStringLiteral("asymetrique"), QStringLiteral("--r-terre"), QStringLiteral("35") } },
    };
    for (const auto& c : commands) {
        QString direct, fromProject, out, err;
        const QStringList options = common + c.own;
        ASSERT_EQ(runQuor(QStringList { QString::fromLatin1(c.command) } + options, direct, err), ExitOk)
            << c.command << err.toStdString();
        ASSERT_EQ(
            runQuor(QStringList { QStringLiteral("projet"), QStringLiteral("--enregistrer"), QStringLiteral("p.quor") }
                    + options,
                out, err),
            ExitOk)
            << c.command << err.toStdString();
        ASSERT_EQ(runQuor({ QString::fromLatin1(c.command), QStringLiteral("--projet"), QStringLiteral("p.quor") },
                      fromProject, err),
            ExitOk)
            << c.command << err.toStdString();
        EXPECT_EQ(fromProject, direct) << c.command;
    }
    // An option after the project replaces its value; one before it does not.
    QString after, byOptions, ignored, out, err;
    ASSERT_EQ(runQuor({ QStringLiteral("impedances"), QStringLiteral("--projet"), QStringLiteral("p.quor"),
                          QStringLiteral("--hauteur"), QStringLiteral("9") },
                  after, err),
        ExitOk);
    ASSERT_EQ(runQuor(QStringList { QStringLiteral("impedances") } + common
                      + QStringList { QStringLiteral("--hauteur"), QStringLiteral("9") },
                  byOptions, err),
        ExitOk);
    EXPECT_EQ(after, byOptions);
    ASSERT_EQ(runQuor({ QStringLiteral("impedances"), QStringLiteral("--hauteur"), QStringLiteral("9"),
                          QStringLiteral("--projet"), QStringLiteral("p.quor") },
                  ignored, err),
        ExitOk);
    EXPECT_NE(ignored, byOptions);
    // The project's band table is the one used, not the folder's.
    const QByteArray bands
        = "80 3700\r\n40 7100\r\n30 10120\r\n20 14200\r\n17 18100\r\n15 21200\r\n12 24940\r\n10 28500\r\n";
    QFile table(QStringLiteral("Quor.ini"));
    ASSERT_TRUE(table.open(QIODevice::WriteOnly));
    table.write(bands);
    table.close();
    QString fromFolder;
    ASSERT_EQ(
        runQuor({ QStringLiteral("impedances"), QStringLiteral("--bandes"), QStringLiteral("20") }, fromFolder, err),
        ExitOk);
    EXPECT_TRUE(fromFolder.contains(QStringLiteral(",ref,14200,")));
    ASSERT_EQ(runQuor({ QStringLiteral("impedances"), QStringLiteral("--projet"), QStringLiteral("p.quor") }, out, err),
        ExitOk);
    EXPECT_TRUE(out.contains(QStringLiteral(",ref,14150,"))) << out.toStdString();
}

// Each tuner preset and every settings file read back as written.
TEST_F(ProjectTest, FormatReadsBackForEveryPreset)
{
    for (const char* preset : { "t", "l", "ros3", "ros10", "perso" }) {
        Project p;
        ASSERT_TRUE(presetSettings(QString::fromLatin1(preset), p.tuner));
        p.antenna.heightM = 7.5;
        p.antenna.route.tunerHeightM = 2.5;
        p.antenna.route.earth = StationEarth::Floating;
        p.antenna.endHeightM[0] = 4;
        p.noTuner.coaxKey = QStringLiteral("perso");
        p.noTuner.coax = { 75, 0.8, 12, 3 };
        p.window.selected[2] = true;
        p.window.tuning = QStringLiteral("parallele");
        const QByteArray text = formatProject(p);
        Project back;
        try {
            back = readProject(text);
        } catch (const QuorError& e) {
            FAIL() << preset << ": " << e.text.toStdString();
        }
        EXPECT_EQ(formatProject(back).toStdString(), text.toStdString()) << preset;
    }
}

// Damaged projects: refused with the line named, nothing written anywhere.
TEST_F(ProjectTest, DamagedProjectsAreRefusedByLine)
{
    Project good;
    good.window.selected.fill(true);
    const QByteArray text = formatProject(good);
    std::mt19937 random(7);
    QByteArray noise(600, '\0');
    for (char& c : noise)
        c = char(random());
    const struct {
        const char* what;
        QByteArray bytes;
        const char* named; // in the message
    } cases[] = {
        { "cut in the band table", text.left(text.indexOf("40 7050")), "[Quor.ini]" },
        { "random bytes", noise, "ligne 1" },
        { "huge height", QByteArray(text).replace("hauteur=10", "hauteur=1e300"), "hauteur" },
        { "unknown section", text + "[Quor-radio.ini]\nx=1\n", "[Quor-radio.ini]" },
        { "section twice", text + "[fenetre]\n", "déjà" },
        { "bad window key", QByteArray(text).replace("accord=moyen", "accord=serie"), "accord" },
        { "band not in the table", QByteArray(text).replace("bandes=80", "bandes=6"), "6 m" },
        { "unknown key", QByteArray(text).replace("[Quor-antenne.ini]\n", "[Quor-antenne.ini]\ncouleur=rouge\n"),
            "couleur" },
        { "too long", QByteArray(MaxProjectFileBytes + 1, '#'), "octets" },
        { "empty", QByteArray(), "vide" },
    };
    for (const auto& c : cases) {
        try {
            readProject(c.bytes);
            ADD_FAILURE() << c.what << " was read";
        } catch (const QuorError& e) {
            EXPECT_TRUE(e.text.contains(QString::fromUtf8(c.named))) << c.what << ": " << e.text.toStdString();
            if (QByteArray(c.what) != "too long" && QByteArray(c.what) != "empty"
                && QByteArray(c.what) != "cut in the band table")
                EXPECT_TRUE(e.text.contains(QStringLiteral("ligne "))) << c.what << ": " << e.text.toStdString();
        }
        QFile f(QStringLiteral("bad.quor"));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(c.bytes);
        f.close();
        QString out, err;
        EXPECT_EQ(
            runQuor({ QStringLiteral("impedances"), QStringLiteral("--projet"), QStringLiteral("bad.quor") }, out, err),
            ExitBadInput)
            << c.what;
        EXPECT_TRUE(out.isEmpty()) << c.what;
        EXPECT_TRUE(err.contains(QStringLiteral("bad.quor"))) << c.what << ": " << err.toStdString();
    }
    EXPECT_EQ(QDir().entryList(QDir::Files), QStringList { QStringLiteral("bad.quor") }) << "nothing else written";
    // --enregistrer with a bad option writes nothing either.
    QString out, err;
    EXPECT_EQ(runQuor({ QStringLiteral("projet"), QStringLiteral("--enregistrer"), QStringLiteral("p.quor"),
                          QStringLiteral("--hauteur"), QStringLiteral("-3") },
                  out, err),
        ExitBadInput);
    EXPECT_FALSE(QFile::exists(QStringLiteral("p.quor")));
    EXPECT_EQ(runQuor({ QStringLiteral("projet") }, out, err), ExitBadInput);
    EXPECT_TRUE(err.contains(QStringLiteral("--enregistrer"))) << err.toStdString();
}

namespace {

// A project whose every value differs from the default, so that a default in
// the place of one shows: 2 x 15 m in free space, four bands, an L tuner at
// 400 W, the optimiser's ranges and both budget stations set.
Project unusualProject()
{
    Project p;
    p.window.branch = QStringLiteral("1500");
    p.window.line = QStringLiteral("1300");
    p.window.tuning = QStringLiteral("bas");
    for (int k : { 2, 4, 5, 8 }) // 40, 20, 17, 10 m
        p.window.selected[size_t(k)] = true;
    groundOfKey(QStringLiteral("libre"), p.antenna.ground);
    p.antenna.heightM = 11;
    p.antenna.diameterMm = 1.5;
    p.antenna.endHeightM[0] = p.antenna.endHeightM[1] = 9;
    presetSettings(QStringLiteral("l"), p.tuner);
    p.tuner.setup.powerW = 400;
    NoTunerSettings& n = p.noTuner;
    n.coaxKey = QStringLiteral("rg58");
    coaxOfKey(n.coaxKey, n.coax);
    n.coax.lengthM = 12;
    n.targetSwr = 1.8;
    n.wholeBand = false;
    n.branchFromCm = 1200;
    n.sectionToCm = 2000;
    n.sectionZ0s = { 300, 600 };
    ChainChoice& a = p.station;
    a = { QStringLiteral("emetteur"), QStringLiteral("mienne"), 1, QStringLiteral("0.2"), QStringLiteral("rg58"),
        QStringLiteral("25"), QStringLiteral("ouverte600"), QStringLiteral("60") };
    p.budget.stations[1].coax = QStringLiteral("10mm");
    p.budget.compare = true;
    p.commonMode.choke = ChokeKind::Ohms;
    p.commonMode.chokeText = QStringLiteral("1000+j200");
    p.commonMode.targetDb = -25;
    p.commonMode.powerW = 400;
    return p;
}

// The refusal of text, or "" when it is read.
QString refusalOf(const QByteArray& text)
{
    try {
        readProject(text);
        return QString();
    } catch (const QuorError& e) {
        return e.text;
    }
}

} // namespace

// Read whole or not at all: a project cut anywhere, or lacking any line that
// holds a value, is refused by its line and the name of what is missing,
// never read with a default in the place of what the file gave.
TEST_F(ProjectTest, CutOrIncompleteProjectsAreRefusedByLineAndName)
{
    const QByteArray text = formatProject(unusualProject());
    ASSERT_EQ(refusalOf(text), QString());
    // Cut just after its hauteur= line: refused at that line, diametre named.
    const QByteArray cut = text.left(text.indexOf('\n', text.indexOf("\nhauteur=") + 1) + 1);
    writeFile(QStringLiteral("cut.quor"), cut);
    QString out, err;
    EXPECT_EQ(
        runQuor({ QStringLiteral("impedances"), QStringLiteral("--projet"), QStringLiteral("cut.quor") }, out, err),
        ExitBadInput);
    EXPECT_TRUE(out.isEmpty());
    EXPECT_TRUE(err.contains(QStringLiteral("ligne %1 ").arg(cut.count('\n')))) << err.toStdString();
    EXPECT_TRUE(err.contains(QStringLiteral("diametre"))) << err.toStdString();

    // Every cut, at every byte.
    for (qsizetype n = 0; n < text.size(); ++n) {
        const QString why = refusalOf(text.left(n));
        EXPECT_TRUE(why.contains(QStringLiteral("ligne "))
            || (n < text.indexOf('[') + 8 && why.contains(QStringLiteral("vide"))))
            << "cut at byte " << n << ": " << why.toStdString();
    }
    EXPECT_TRUE(refusalOf(text.left(text.indexOf("[Quor-bilan.ini]"))).contains(QStringLiteral("[Quor-bilan.ini]")));
    // Every line but the heading comment taken out, and every key line repeated.
    const QList<QByteArray> lines = text.split('\n');
    for (qsizetype i = 1; i + 1 < lines.size(); ++i) {
        QList<QByteArray> without = lines, twice = lines;
        without.removeAt(i);
        const QString why = refusalOf(without.join('\n'));
        EXPECT_TRUE(why.contains(QStringLiteral("ligne "))) << lines[i].toStdString() << ": " << why.toStdString();
        const qsizetype eq = lines[i].indexOf('=');
        if (eq < 0)
            continue;
        EXPECT_TRUE(why.contains(QString::fromUtf8(lines[i].left(eq))))
            << lines[i].toStdString() << ": " << why.toStdString();
        twice.insert(i + 1, lines[i]);
        EXPECT_TRUE(refusalOf(twice.join('\n')).contains(QStringLiteral("ligne %1 : [").arg(i + 2)))
            << lines[i].toStdString() << ": " << refusalOf(twice.join('\n')).toStdString();
        EXPECT_TRUE(refusalOf(twice.join('\n')).contains(QStringLiteral("(ligne %1)").arg(i + 1)));
    }
}

namespace {

// Each value of a project's text by "section/key" (a band row by its number).
QHash<QString, QString> valuesOf(const QByteArray& text)
{
    QHash<QString, QString> out;
    QString section;
    int row = 0;
    for (const QByteArray& raw : text.split('\n')) {
        const QString line = QString::fromUtf8(raw).trimmed();
        if (line.startsWith(QLatin1Char('['))) {
            section = line;
            row = 0;
        } else if (const qsizetype eq = line.indexOf(QLatin1Char('=')); eq > 0)
            out.insert(section + QLatin1Char('/') + line.left(eq).trimmed(), line.mid(eq + 1).trimmed());
        else if (section == QLatin1String("[Quor.ini]") && !line.isEmpty()) {
            // The band file's rows are read by position: the band in columns
            // 1-2, the frequency in 4-8 ("40050" is 40 m at 50 kHz).
            const QString raw8 = QString::fromUtf8(raw);
            bool okBand = false, okFrequency = false;
            const int band = raw8.left(2).trimmed().toInt(&okBand);
            const int kHz = raw8.mid(3, 5).trimmed().toInt(&okFrequency);
            out.insert(section + QStringLiteral("/%1").arg(++row),
                okBand && okFrequency ? QStringLiteral("%1 %2").arg(band).arg(kHz) : line.simplified());
        } else if (!line.isEmpty() && !line.startsWith(QLatin1Char('#')))
            out.insert(section + QStringLiteral("/%1").arg(++row), line.simplified());
    }
    return out;
}

// The same value, numbers compared as numbers.
bool sameValue(const QString& a, const QString& b)
{
    bool okA = false, okB = false;
    const double x = a.toDouble(&okA), y = b.toDouble(&okB);
    if (okA && okB)
        return x == y;
    // A list of bands the same in any order (the table's rows swapped), and
    // a list of Z0s however its separators are written ("300,60;").
    auto numbers = [](const QString& text) {
        std::vector<double> out;
        for (const QString& part : text.split(QLatin1Char(','))) {
            bool ok = false;
            out.push_back(part.toDouble(&ok));
            if (!ok)
                return std::vector<double> {};
        }
        std::sort(out.begin(), out.end());
        return out;
    };
    if (const std::vector<double> x = numbers(a); !x.empty() && x == numbers(b))
        return true;
    std::vector<double> listA, listB;
    if (a.contains(QLatin1Char(',')) && z0ListOfText(a, listA) && z0ListOfText(b, listB))
        return listA == listB;
    return a == b;
}

} // namespace

// Damage at random (bytes cut or changed, lines taken out or swapped): a
// project read despite it holds only values its file gives.
TEST_F(ProjectTest, RandomDamageNeverGivesValuesTheFileDoesNot)
{
    const QByteArray text = formatProject(unusualProject());
    std::mt19937 random(41);
    auto below = [&](qsizetype n) { return qsizetype(random() % quint32(n)); };
    int accepted = 0;
    for (int n = 0; n < 400; ++n) {
        QByteArray d = text;
        QList<QByteArray> lines = d.split('\n');
        switch (n % 4) {
        case 0:
            d.remove(below(d.size()), 1 + below(40));
            break;
        case 1:
            d[below(d.size())] = char(32 + below(95));
            break;
        case 2:
            lines.removeAt(below(lines.size()));
            d = lines.join('\n');
            break;
        default:
            lines.swapItemsAt(below(lines.size()), below(lines.size()));
            d = lines.join('\n');
        }
        Project back;
        try {
            back = readProject(d);
        } catch (const QuorError& e) {
            EXPECT_TRUE(e.text.contains(QStringLiteral("ligne ")) || e.text.contains(QStringLiteral("vide")))
                << e.text.toStdString();
            continue;
        }
        ++accepted;
        const QHash<QString, QString> given = valuesOf(d);
        const QHash<QString, QString> read = valuesOf(formatProject(back));
        for (auto it = read.begin(); it != read.end(); ++it)
            EXPECT_TRUE(given.contains(it.key()) && sameValue(given.value(it.key()), it.value()))
                << it.key().toStdString() << " read as " << it.value().toStdString() << ", the file gives "
                << given.value(it.key()).toStdString() << "\n"
                << d.toStdString();
    }
    EXPECT_GT(accepted, 0) << "some damage leaves a readable project";
}

// Values that pass alone but not together are refused at the line of the one
// that, set back alone, would let the antenna be computed.
TEST_F(ProjectTest, ValuesWrongTogetherAreRefusedByLine)
{
    const QByteArray text = formatProject(unusualProject());
    const struct {
        const char* what;
        const char* line; // as written
        const char* damaged;
        const char* named;
    } cases[] = {
        // 35 mm is thicker than the thin-wire model allows on 10 m (at most 34.9 mm at 28.5 MHz).
        { "a 35 mm wire", "diametre=1.5", "diametre=35", "mm" },
        // From 11 m a 15 m branch reaches 26 m at most.
        { "an end height out of reach", "hauteur_bouts=9", "hauteur_bouts=40", "26 m" },
    };
    for (const auto& c : cases) {
        const qsizetype at = text.indexOf(QByteArray("\n") + c.line + '\n');
        ASSERT_GE(at, 0) << c.what;
        const int line = int(text.left(at + 1).count('\n')) + 1;
        const QByteArray bad
            = QByteArray(text).replace(QByteArray("\n") + c.line + '\n', QByteArray("\n") + c.damaged + '\n');
        writeFile(QStringLiteral("bad.quor"), bad);
        QString out, err;
        EXPECT_EQ(
            runQuor({ QStringLiteral("impedances"), QStringLiteral("--projet"), QStringLiteral("bad.quor") }, out, err),
            ExitBadInput)
            << c.what;
        EXPECT_TRUE(err.contains(QStringLiteral("ligne %1 :").arg(line))) << c.what << ": " << err.toStdString();
        EXPECT_TRUE(err.contains(QString::fromUtf8(c.named))) << c.what << ": " << err.toStdString();
    }
}

// quor projet --projet q --enregistrer r writes q back whole; an option
// after --projet replaces the project's value, one before it loses, flags
// and the tuner's values equal to its preset's alike. Read from the files.
TEST_F(ProjectTest, OptionsBeforeTheProjectLoseAndAfterItWin)
{
    Project unusual = unusualProject();
    unusual.antenna.route.descentM = 3;
    unusual.antenna.route.azimuthDeg = 30;
    unusual.antenna.route.output = TunerOutput::Asymmetric;
    unusual.antenna.route.earthOhms = 45;
    const QByteArray q = formatProject(unusual);
    writeFile(QStringLiteral("q.quor"), q);
    QString out, err;
    ASSERT_EQ(runQuor({ QStringLiteral("projet"), QStringLiteral("--projet"), QStringLiteral("q.quor"),
                          QStringLiteral("--enregistrer"), QStringLiteral("r.quor") },
                  out, err),
        ExitOk)
        << err.toStdString();
    EXPECT_EQ(fileBytes(QStringLiteral("r.quor")).toStdString(), q.toStdString());
    const struct {
        const char* option;
        const char* value; // "" for a flag
        const char* line; // in r.quor when given after the project
    } cases[] = {
        { "balun", "4", "\nbalun=4\n" },
        { "boite", "t", "\nboite=t\n" },
        { "puissance", "50", "\npuissance=50\n" },
        { "cmax", "437", "\ncmax=437\n" },
        { "hauteur", "9.5", "\nhauteur=9.5\n" },
        { "hauteur-bouts", "", "\nhauteur_bouts=\n" },
        { "bandes", "20", "\nbandes=20\n" },
        { "toute-la-bande", "", "\ntoute_la_bande=1\n" },
        { "sans-self", "", "\nself=0\n" },
        { "azimut", "-90", "\nazimut=-90\n" },
        { "sortie", "symetrique", "\nsortie=symetrique\n" },
        { "terre", "flottante", "\nterre=flottante\n" },
    };
    for (const auto& c : cases) {
        QStringList option { QStringLiteral("--") + QLatin1String(c.option) };
        if (*c.value || QByteArray(c.option) == "hauteur-bouts")
            option << QString::fromLatin1(c.value);
        const QStringList project = { QStringLiteral("--projet"), QStringLiteral("q.quor") };
        const QStringList save = { QStringLiteral("--enregistrer"), QStringLiteral("r.quor") };
        ASSERT_EQ(runQuor(QStringList { QStringLiteral("projet") } + option + project + save, out, err), ExitOk)
            << c.option << err.toStdString();
        EXPECT_EQ(fileBytes(QStringLiteral("r.quor")).toStdString(), q.toStdString()) << "before: " << c.option;
        ASSERT_EQ(runQuor(QStringList { QStringLiteral("projet") } + project + option + save, out, err), ExitOk)
            << c.option << err.toStdString();
        const QByteArray after = fileBytes(QStringLiteral("r.quor"));
        EXPECT_TRUE(after.contains(c.line)) << "after: " << c.option << "\n" << after.toStdString();
        EXPECT_FALSE(q.contains(c.line)) << c.option;
    }
}

// quor bilan --projet: the first station of the power budget window as the
// project holds it, with the figures of the same station spelled out as
// options; a preset tuner there replaces the tuner window's.
// A project written before the station had its own section: the budget's
// first station (a_ keys) is the station; a section cut away is still refused.
TEST_F(ProjectTest, AnOlderProjectGivesItsStationFromTheBudget)
{
    const Project p = unusualProject();
    QByteArray text = formatProject(p);
    const qsizetype from = text.indexOf("[Quor-station.ini]");
    const qsizetype to = text.indexOf('[', from + 1);
    ASSERT_GT(from, 0);
    const QByteArray station = text.mid(from, to - from);
    text.remove(from, to - from);
    QByteArray old = text;
    old.insert(old.indexOf("[Quor-bilan.ini]\n") + 17, chainKeys(p.station, QStringLiteral("a_")).toUtf8());
    const Project back = readProject(old);
    EXPECT_EQ(back.station, p.station);
    EXPECT_THROW(readProject(text), QuorError) << "no station anywhere: a cut project";
    EXPECT_TRUE(station.contains("position=emetteur"));

    // Nor had it the line's route: the defaults, unless some of it is there.
    QByteArray noRoute;
    QByteArray oneRouteKey;
    for (const QByteArray& line : old.split('\n')) {
        const bool route = line.startsWith("descente=") || line.startsWith("pente=")
            || line.startsWith("hauteur_boite=") || line.startsWith("azimut=") || line.startsWith("diametre_ligne=")
            || line.startsWith("terre=") || line.startsWith("fil_terre=") || line.startsWith("r_terre=")
            || line.startsWith("sortie=") || line.startsWith("fil_chaud=");
        if (!route)
            noRoute += line + '\n';
        if (!route || line.startsWith("azimut="))
            oneRouteKey += line + '\n';
    }
    noRoute.chop(1);
    oneRouteKey.chop(1);
    ASSERT_NE(noRoute, old) << "the writer writes the route";
    const Project withoutRoute = readProject(noRoute);
    EXPECT_EQ(withoutRoute.antenna.route.descentM, CommonModeSettings {}.descentM);
    EXPECT_EQ(withoutRoute.antenna.route.earth, CommonModeSettings {}.earth);
    EXPECT_THROW(readProject(oneRouteKey), QuorError) << "part of the route: a cut project";
    // Written before the hot wire was asked for: branch 1's; branch 2 is written.
    EXPECT_FALSE(old.contains("fil_chaud=")) << "branch 1: as a project from before";
    Project hot = p;
    hot.antenna.route.hotBranch = 2;
    ASSERT_TRUE(formatProject(hot).contains("fil_chaud=2\n"));
    EXPECT_EQ(readProject(formatProject(hot)).antenna.route.hotBranch, 2);

    // Nor the common-mode window's section: its first fields.
    const qsizetype window = old.indexOf("[Quor-mode-commun.ini]");
    ASSERT_GT(window, 0);
    QByteArray noWindow = old;
    noWindow.remove(window, old.indexOf('[', window + 1) - window);
    EXPECT_EQ(readProject(old).commonMode.chokeText, QStringLiteral("1000+j200"));
    EXPECT_EQ(formatCommonModeWindowSettings(readProject(noWindow).commonMode),
        formatCommonModeWindowSettings(CommonModeWindowSettings {}));
}

TEST_F(ProjectTest, BudgetStationsComeFromTheProject)
{
    const QStringList antenna = { QStringLiteral("--branche"), QStringLiteral("1500"), QStringLiteral("--ligne"),
        QStringLiteral("1300"), QStringLiteral("--accord"), QStringLiteral("bas"), QStringLiteral("--bandes"),
        QStringLiteral("40,20"), QStringLiteral("--hauteur"), QStringLiteral("11"), QStringLiteral("--diametre"),
        QStringLiteral("1.5"), QStringLiteral("--hauteur-bouts"), QStringLiteral("9"), QStringLiteral("--sol"),
        QStringLiteral("libre"), QStringLiteral("--position-boite"), QStringLiteral("emetteur"),
        QStringLiteral("--balun"), QStringLiteral("1"), QStringLiteral("--pertes-balun"), QStringLiteral("0.2"),
        QStringLiteral("--coax"), QStringLiteral("rg58"), QStringLiteral("--longueur-coax"), QStringLiteral("25"),
        QStringLiteral("--type-ligne"), QStringLiteral("ouverte600"), QStringLiteral("--puissance"),
        QStringLiteral("60") };
    const struct {
        const char* stationTuner;
        QStringList tuner; // as options
    } cases[] = {
        { "mienne", { QStringLiteral("--boite"), QStringLiteral("l") } },
        { "ros10", { QStringLiteral("--boite"), QStringLiteral("ros10") } },
    };
    for (const auto& c : cases) {
        Project p = unusualProject();
        p.window.selected.fill(false);
        p.window.selected[2] = p.window.selected[4] = true;
        p.station.tuner = QString::fromLatin1(c.stationTuner);
        if (QByteArray(c.stationTuner) != "mienne")
            p.tuner.setup.parts.capQ = 500; // the tuner window's, not the station's
        writeFile(QStringLiteral("b.quor"), formatProject(p));
        QString fromProject, byOptions, err;
        ASSERT_EQ(runQuor({ QStringLiteral("bilan"), QStringLiteral("--projet"), QStringLiteral("b.quor") },
                      fromProject, err),
            ExitOk)
            << c.stationTuner << err.toStdString();
        ASSERT_EQ(runQuor(QStringList { QStringLiteral("bilan") } + antenna + c.tuner, byOptions, err), ExitOk)
            << c.stationTuner << err.toStdString();
        EXPECT_EQ(fromProject, byOptions) << c.stationTuner;
        EXPECT_FALSE(fromProject.isEmpty());
    }
}

namespace {

class ProjectWindowTest : public WindowTest { };

// The title as the window manager shows it, Qt's [*] mark resolved.
QString shownTitle(const QWidget& w) { return w.windowHandle() ? w.windowHandle()->title() : QString(); }

} // namespace

// A project saved by the window and opened in a fresh working folder: the
// same numbers in every window; a damaged one changes nothing.
TEST_F(ProjectWindowTest, SavedAndOpenedInAFreshFolder)
{
    QFile antenna(QStringLiteral("Quor-antenne.ini"));
    ASSERT_TRUE(antenna.open(QIODevice::WriteOnly));
    antenna.write("sol=libre\n"); // quick NEC-2 runs
    antenna.close();
    TForm1& f = open();
    f.LongDip->selectAll();
    QTest::keyClicks(f.LongDip, QStringLiteral("1500"));
    QTest::mouseClick(f.bandBoxes[1], Qt::LeftButton); // 80 m off
    QTest::mouseClick(f.ChSerie_bas, Qt::LeftButton);
    f.impedancesAction->trigger();
    ImpedanceWindow& iw = *f.impedanceWindow;
    stationFields(f).heightEdit->selectAll();
    QTest::keyClicks(stationFields(f).heightEdit, QStringLiteral("12"));
    QTRY_VERIFY_WITH_TIMEOUT(!stationSavePending(f), 30000);
    QCoreApplication::processEvents();
    QTRY_VERIFY_WITH_TIMEOUT(!iw.busy(), 30000);
    f.tunerAction->trigger();
    TunerWindow& tw = *f.tunerWindow;
    tw.presetBox->setCurrentIndex(1);
    QTRY_VERIFY_WITH_TIMEOUT(!tw.busy() && !tw.savePending() && !tw.rows().empty(), 30000);
    std::vector<std::complex<double>> zc;
    for (const ImpedancePoint& p : iw.points())
        zc.push_back(p.end.zc);
    const QString tunerTable = tunerCsv(tw.rows());
    const QString path = dir.filePath(QStringLiteral("doublet.quor"));
    f.saveProjectTo(path);

    // A fresh folder with its own start-up band file; the two windows open.
    form.reset();
    QTemporaryDir fresh;
    QDir::setCurrent(fresh.path());
    QFile bands(QStringLiteral("Quor.ini"));
    ASSERT_TRUE(bands.open(QIODevice::WriteOnly));
    bands.write(deliveredBandFile());
    bands.close();
    form = std::make_unique<TForm1>(boxes);
    form->show();
    QCoreApplication::processEvents();
    TForm1& g = *form;
    g.impedancesAction->trigger();
    g.tunerAction->trigger();
    g.openProjectFrom(path);
    EXPECT_EQ(g.LongDip->text(), QStringLiteral("1500"));
    EXPECT_FALSE(g.bandBoxes[1]->isChecked());
    EXPECT_TRUE(g.ChSerie_bas->isChecked());
    ASSERT_TRUE(g.impedanceWindow && g.impedanceWindow->isVisible()) << "open windows come back";
    ASSERT_TRUE(g.tunerWindow && g.tunerWindow->isVisible());
    EXPECT_TRUE(g.impedanceWindow->stationHeader->summaryLabel->text().contains(QStringLiteral(" à 12 m")))
        << g.impedanceWindow->stationHeader->summaryLabel->text().toStdString();
    QTRY_VERIFY_WITH_TIMEOUT(
        !g.impedanceWindow->busy() && !g.tunerWindow->busy() && !g.tunerWindow->rows().empty(), 30000);
    ASSERT_EQ(g.impedanceWindow->points().size(), zc.size());
    for (size_t i = 0; i < zc.size(); ++i)
        EXPECT_EQ(g.impedanceWindow->points()[i].end.zc, zc[i]) << i;
    EXPECT_EQ(tunerCsv(g.tunerWindow->rows()), tunerTable);

    // The recent projects list it; a project dropped on the window opens.
    g.recentProjectsMenu->popup(QPoint(0, 0));
    QCoreApplication::processEvents();
    ASSERT_FALSE(g.recentProjectsMenu->actions().isEmpty());
    EXPECT_EQ(g.recentProjectsMenu->actions().first()->text(), QStringLiteral("doublet.quor"));
    g.recentProjectsMenu->hide();
    g.LongDip->setText(QStringLiteral("2222"));
    QMimeData dropped;
    dropped.setUrls({ QUrl::fromLocalFile(path) });
    QDragEnterEvent enter(QPoint(10, 10), Qt::CopyAction, &dropped, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(&g, &enter);
    EXPECT_TRUE(enter.isAccepted());
    QDropEvent drop(QPointF(10, 10), Qt::CopyAction, &dropped, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(&g, &drop);
    EXPECT_EQ(g.LongDip->text(), QStringLiteral("1500"));
    QTRY_VERIFY_WITH_TIMEOUT(!g.impedanceWindow->busy() && !g.tunerWindow->busy(), 30000);

    // Damaged: refused with its line, nothing changed.
    const QByteArray settingsBefore = fileBytes(QStringLiteral("Quor-antenne.ini"));
    QFile bad(fresh.filePath(QStringLiteral("bad.quor")));
    ASSERT_TRUE(bad.open(QIODevice::WriteOnly));
    bad.write(fileBytes(path).replace("hauteur=12", "hauteur=-4"));
    bad.close();
    try {
        g.openProjectFrom(bad.fileName());
        ADD_FAILURE() << "a damaged project was opened";
    } catch (const QuorError& e) {
        EXPECT_TRUE(e.text.contains(QStringLiteral("ligne"))) << e.text.toStdString();
        EXPECT_TRUE(e.text.contains(QStringLiteral("hauteur=-4"))) << e.text.toStdString();
        // What happened: nothing; no default was put anywhere.
        EXPECT_TRUE(e.text.contains(QStringLiteral("Le projet n'est pas ouvert : rien n'a changé.")))
            << e.text.toStdString();
        EXPECT_FALSE(e.text.contains(QStringLiteral("défaut"))) << e.text.toStdString();
    }
    EXPECT_EQ(fileBytes(QStringLiteral("Quor-antenne.ini")), settingsBefore);
    EXPECT_TRUE(g.impedanceWindow->stationHeader->summaryLabel->text().contains(QStringLiteral(" à 12 m")));
    EXPECT_EQ(g.LongDip->text(), QStringLiteral("1500"));
    g.impedanceWindow->close();
    g.tunerWindow->close();
    form.reset();
    QDir::setCurrent(dir.path());
}

// Opened, a project's plot replaces the old one (or, without a band, the
// sketch shows as at start), and its name is in the title; Ctrl+O and Ctrl+S
// open and save.
TEST_F(ProjectWindowTest, OpenedItsPlotAndNameShow)
{
    TForm1& f = open();
    const QString title = f.windowTitle();
    f.LongDip->setText(QStringLiteral("1500"));
    f.LongEch->setText(QStringLiteral("900"));
    QTest::mouseClick(f.B_Lancer, Qt::LeftButton);
    const QImage projectPlot = f.Image1->image();
    const QString path = dir.filePath(QStringLiteral("court.quor"));
    f.saveProjectTo(path);
    EXPECT_EQ(shownTitle(f), QStringLiteral("court.quor — ") + title);
    for (int k = 1; k <= BandCount; ++k)
        if (f.bandBoxes[k]->isChecked())
            QTest::mouseClick(f.bandBoxes[k], Qt::LeftButton);
    const QString bandless = dir.filePath(QStringLiteral("sans-bande.quor"));
    f.saveProjectTo(bandless);

    form.reset();
    TForm1& g = open();
    EXPECT_EQ(g.windowTitle(), title);
    QTest::mouseClick(g.B_Lancer, Qt::LeftButton); // the default design's plot
    ASSERT_NE(g.Image1->image(), projectPlot);
    g.openProjectFrom(path);
    EXPECT_EQ(shownTitle(g), QStringLiteral("court.quor — ") + title);
    EXPECT_TRUE(g.Image1->isVisible());
    EXPECT_FALSE(g.ImageAntenne->isVisible());
    EXPECT_EQ(g.DipPhysique->text(), QStringLiteral("1500"));
    EXPECT_EQ(g.Image1->image(), projectPlot) << "the old plot left on screen";
    EXPECT_TRUE(g.ClicAB->isEnabled());

    g.openProjectFrom(bandless);
    EXPECT_EQ(shownTitle(g), QStringLiteral("sans-bande.quor — ") + title);
    EXPECT_FALSE(g.Image1->isVisible()) << "a plot of no band";
    EXPECT_TRUE(g.ImageAntenne->isVisible());
    EXPECT_FALSE(g.ClicAB->isEnabled());
    EXPECT_TRUE(boxes.shown.empty());

    EXPECT_EQ(g.openProjectAction->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_O));
    EXPECT_EQ(g.saveProjectAction->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_S));
    // The keys reach the menu's entries (whose dialogs are not opened here).
    QApplication::setActiveWindow(&g);
    for (QAction* a : { g.openProjectAction, g.saveProjectAction }) {
        QObject::disconnect(a, &QAction::triggered, nullptr, nullptr);
        QSignalSpy spy(a, &QAction::triggered);
        QTest::keyClick(g.LongDip, a == g.openProjectAction ? Qt::Key_O : Qt::Key_S, Qt::ControlModifier);
        EXPECT_EQ(spy.count(), 1) << a->objectName().toStdString();
    }
}

// A project changed and not saved: its name marked in the title as soon as
// what would be saved differs from the file, unmarked when the change is
// undone; closing asks, and the answer saves, leaves or stays. No project
// open, no question.
TEST_F(ProjectWindowTest, AChangedProjectAsksBeforeClosing)
{
    TForm1& f = open();
    f.LongDip->setText(QStringLiteral("1500"));
    QCoreApplication::processEvents();
    EXPECT_TRUE(f.close()) << "no project, no question";
    EXPECT_TRUE(boxes.shown.empty());
    form.reset();

    TForm1& first = open();
    const QString path = dir.filePath(QStringLiteral("doublet.quor"));
    first.saveProjectTo(path);
    const QByteArray saved = fileBytes(path);
    form.reset();
    TForm1& g = open();
    const QString title = g.windowTitle();
    g.openProjectFrom(path);
    g.checkProjectChanged();
    EXPECT_FALSE(g.isWindowModified());
    EXPECT_EQ(shownTitle(g), QStringLiteral("doublet.quor — ") + title);
    EXPECT_TRUE(g.close()) << "nothing changed, nothing asked";
    EXPECT_TRUE(boxes.shown.empty());
    g.show();

    // A field typed, then typed back.
    g.LongDip->selectAll();
    QTest::keyClicks(g.LongDip, QStringLiteral("1500"));
    EXPECT_TRUE(cameWithin(5000, [&] { return g.isWindowModified(); }));
    EXPECT_EQ(shownTitle(g), QStringLiteral("doublet.quor* — ") + title);
    g.LongDip->selectAll();
    QTest::keyClicks(g.LongDip, QStringLiteral("2060"));
    EXPECT_TRUE(cameWithin(5000, [&] { return !g.isWindowModified(); }));
    // A settings file written by a window that tells the main window nothing.
    QString notice;
    BudgetSettings budget = loadBudgetSettings(QString::fromLatin1(BudgetSettingsFileName), notice);
    budget.wholeBand = !budget.wholeBand;
    saveBudgetSettings(QString::fromLatin1(BudgetSettingsFileName), budget);
    EXPECT_TRUE(cameWithin(5000, [&] { return g.isWindowModified(); }));
    budget.wholeBand = !budget.wholeBand;
    saveBudgetSettings(QString::fromLatin1(BudgetSettingsFileName), budget);
    EXPECT_TRUE(cameWithin(5000, [&] { return !g.isWindowModified(); }));
    // A settings file the project holds, changed in "Ma station".
    stationFields(g).heightEdit->selectAll();
    QTest::keyClicks(stationFields(g).heightEdit, QStringLiteral("12"));
    EXPECT_TRUE(cameWithin(5000, [&] { return !stationSavePending(g) && g.isWindowModified(); }));

    const QString question = QStringLiteral("Enregistrer les modifications du projet « doublet.quor » ?");
    const struct {
        const char* what;
        MessageBoxes::Answer answer;
        bool closes;
        bool writes;
    } cases[] = {
        { "cancel", MessageBoxes::Answer::Cancel, false, false },
        { "no", MessageBoxes::Answer::No, true, false },
        { "yes", MessageBoxes::Answer::Yes, true, true },
    };
    for (const auto& c : cases) {
        boxes.clear();
        boxes.answers = { c.answer };
        EXPECT_EQ(g.close(), c.closes) << c.what;
        EXPECT_EQ(g.isVisible(), !c.closes) << c.what;
        EXPECT_EQ(g.stationWindow->isVisible(), !c.closes) << c.what << ": the tool windows stay with it";
        ASSERT_EQ(boxes.shown.size(), 1u) << c.what;
        EXPECT_EQ(boxes.shown[0].kind, QStringLiteral("question")) << c.what;
        EXPECT_EQ(boxes.shown[0].text, question) << c.what;
        if (c.writes) {
            EXPECT_EQ(fileBytes(path), formatProject(g.currentProject())) << c.what;
            EXPECT_EQ(readProject(fileBytes(path)).antenna.heightM, 12) << c.what;
            EXPECT_FALSE(g.isWindowModified()) << c.what;
        } else {
            EXPECT_EQ(fileBytes(path), saved) << c.what;
            EXPECT_TRUE(g.isWindowModified()) << c.what;
        }
        g.show();
    }

    // A save that fails keeps the window open and says why.
    g.LongDip->setText(QStringLiteral("1500"));
    EXPECT_TRUE(cameWithin(5000, [&] { return g.isWindowModified(); }));
    ASSERT_TRUE(QFile::remove(path));
    ASSERT_TRUE(QDir(dir.path()).mkdir(QStringLiteral("doublet.quor")));
    boxes.clear();
    boxes.answers = { MessageBoxes::Answer::Yes };
    EXPECT_FALSE(g.close());
    EXPECT_TRUE(g.isVisible());
    ASSERT_EQ(boxes.shown.size(), 2u);
    EXPECT_EQ(boxes.shown[1].kind, QStringLiteral("error"));
    EXPECT_TRUE(boxes.shown[1].text.contains(QStringLiteral("doublet.quor"))) << boxes.shown[1].text.toStdString();
    EXPECT_TRUE(g.isWindowModified());
}
