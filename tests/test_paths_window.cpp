// SPDX-License-Identifier: GPL-3.0-or-later
// Outils › Trajets as a user drives it: the table for the station's place,
// following the bands and the station, a run cancelled, the user's targets
// kept in their file, and the CSV the command writes for the same inputs.

#include "app/tform1.h"
#include "paths/geo.h"
#include "paths/hops.h"
#include "paths/regions.h"
#include "pathswindow/paths_window.h"
#include "project/project_file.h"

#include "engine_path.h"
#include "file_bytes.h"
#include "run_quor.h"
#include "wait.h"
#include "window_fixture.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>
#include <cmath>
#include <memory>
#include <numbers>

namespace {

constexpr double R = 6371;
constexpr double Deg = std::numbers::pi / 180;

double haversineKm(GeoPoint a, GeoPoint b)
{
    const double h = std::pow(std::sin((b.latDeg - a.latDeg) * Deg / 2), 2)
        + std::cos(a.latDeg * Deg) * std::cos(b.latDeg * Deg) * std::pow(std::sin((b.lonDeg - a.lonDeg) * Deg / 2), 2);
    return 2 * R * std::asin(std::sqrt(h));
}

} // namespace

class PathsWindowTest : public WindowTest {
protected:
    // The main window with the bands of these indices alone ticked, the
    // station in Paris with branch 1 towards 30 degrees, then Outils › Trajets.
    PathsWindow& openPaths(std::initializer_list<int> bands = { 2, 4 }, const QByteArray& place = "JN18du")
    {
        writeFile(QStringLiteral("Quor-station.ini"), "lieu=" + place + "\norientation=30\n");
        TForm1& f = open();
        for (int k = 1; k <= BandCount; ++k)
            if (f.bandBoxes[k]->isChecked() != (std::find(bands.begin(), bands.end(), k) != bands.end()))
                f.bandBoxes[k]->click();
        f.pathsAction->trigger();
        return *f.pathsWindow;
    }
    static bool settled(const PathsWindow& w)
    {
        return cameWithin(60000, [&] { return !w.busy(); });
    }
};

TEST_F(PathsWindowTest, TableFollowsTheBandsAndTheStation)
{
    writeFile(QStringLiteral("Quor-trajets.ini"), "regions=japon\n");
    PathsWindow& w = openPaths();
    ASSERT_TRUE(settled(w));
    ASSERT_EQ(w.rows().size(), 2u) << "Japan on 40 and 20 m";
    const GeoPoint from = placeOf(QStringLiteral("JN18du")), to = regionOfKey(QStringLiteral("japon"))->centre();
    const double km = haversineKm(from, to);
    int checked = 0;
    for (const PathBand& r : w.rows()) {
        EXPECT_NEAR(r.path.distanceKm, km, 0.5);
        // The doublet turned by 30 degrees: NEC-2's azimuth from the wire's +x axis.
        EXPECT_NEAR(r.phiDeg, std::fmod(30 + 180 - r.path.bearingDeg + 720, 360.0), 1e-9);
        ASSERT_FALSE(r.modes.empty());
        const HopMode& m = r.modes.front().mode;
        const int hops = int(std::ceil(km / (2 * R * std::acos(R / (R + 400)))));
        EXPECT_EQ(m.hops, hops);
        const double half = km / hops / (2 * R);
        EXPECT_NEAR(m.highDeg, std::atan(1 / std::tan(half) - R / (R + 400) / std::sin(half)) / Deg, 1e-6);
        ++checked;
    }
    EXPECT_EQ(checked, 2);
    EXPECT_TRUE(w.table->item(0, 0)->text().contains(QStringLiteral("Japon")));
    EXPECT_TRUE(w.exportButton->isEnabled());
    EXPECT_FALSE(w.charts->empty);

    // A third band ticked in the main window: the window computes it too.
    form->bandBoxes[7]->click();
    ASSERT_TRUE(cameWithin(60000, [&] { return !w.busy() && w.rows().size() == 3; }));
    EXPECT_EQ(w.rows().back().metres, 12);

    // The station turned in "Ma station": the same paths, the pattern read elsewhere.
    StationWindow& s = stationWindowOf(*form);
    s.orientationEdit->selectAll();
    QTest::keyClicks(s.orientationEdit, QStringLiteral("120"));
    ASSERT_TRUE(cameWithin(60000, [&] {
        return !s.savePending() && !w.busy() && !w.rows().empty()
            && std::abs(w.rows()[0].phiDeg - std::fmod(120 + 180 - w.rows()[0].path.bearingDeg + 720, 360.0)) < 1e-9;
    }));

    // Without a place: what to do, and no figures.
    s.locationEdit->clear();
    ASSERT_TRUE(cameWithin(10000, [&] { return !s.savePending() && w.rows().empty(); }));
    EXPECT_TRUE(w.placeLabel->text().contains(QStringLiteral("Lieu"))) << w.placeLabel->text().toStdString();
    EXPECT_TRUE(w.placeLabel->text().contains(QStringLiteral("Ma station")));
    EXPECT_EQ(w.table->rowCount(), 0);
    EXPECT_FALSE(w.exportButton->isEnabled());
    EXPECT_TRUE(w.charts->empty);
}

TEST_F(PathsWindowTest, CancelStopsTheRun)
{
    HangingEngineOnPath hanging;
    PathsWindow& w = openPaths({ 4 });
    ASSERT_TRUE(cameWithin(5000, [&] { return w.cancelButton->isVisible(); }));
    QTest::mouseClick(w.cancelButton, Qt::LeftButton);
    EXPECT_FALSE(w.busy());
    EXPECT_TRUE(w.statusLabel->text().contains(QStringLiteral("annulé"))) << w.statusLabel->text().toStdString();
    EXPECT_FALSE(w.exportButton->isEnabled());
    EXPECT_EQ(w.table->rowCount(), 0);
}

// An engine that never answers is given up after the time-out, and the
// status row offers "Relancer"; with the engine back, the button computes.
TEST_F(PathsWindowTest, TimedOutRunIsOfferedAgain)
{
    struct Restore {
        int timeoutMs = EngineOptions::standardTimeoutMs;
        ~Restore() { EngineOptions::standardTimeoutMs = timeoutMs; }
    } restore;
    EngineOptions::standardTimeoutMs = 1000;
    auto hanging = std::make_unique<HangingEngineOnPath>();
    PathsWindow& w = openPaths({ 4 });
    auto* retry = w.findChild<QPushButton*>(QStringLiteral("retryButton"));
    ASSERT_TRUE(retry);
    EXPECT_FALSE(retry->isVisible());
    ASSERT_TRUE(cameWithin(30000, [&] { return retry->isVisible(); })) << w.statusLabel->text().toStdString();
    EXPECT_FALSE(w.busy());
    EXPECT_TRUE(w.statusLabel->text().contains(QStringLiteral("n'a pas avancé")))
        << w.statusLabel->text().toStdString();
    EXPECT_TRUE(w.statusLabel->text().contains(QStringLiteral("« Relancer »")));
    EXPECT_TRUE(w.rows().empty());
    EXPECT_FALSE(w.exportButton->isEnabled());

    hanging.reset(); // the real engine back on PATH
    QTest::mouseClick(retry, Qt::LeftButton);
    EXPECT_TRUE(w.busy());
    ASSERT_TRUE(settled(w));
    EXPECT_FALSE(retry->isVisible());
    ASSERT_FALSE(w.rows().empty()) << w.statusLabel->text().toStdString();
    for (const PathBand& r : w.rows())
        EXPECT_EQ(r.metres, 20);
    EXPECT_TRUE(w.exportButton->isEnabled());
}

// The station's line reads its files again once another program has
// replaced one: at the next change in the main window (a band ticked), the
// line shows the new file, not the one read before.
TEST_F(PathsWindowTest, StationLineFollowsAFileReplacedOnDisk)
{
    NoEngineOnPath none; // the line alone
    PathsWindow& w = openPaths({ 4 });
    auto* summary = w.findChild<QLabel*>(QStringLiteral("stationSummary"));
    ASSERT_TRUE(summary);
    ASSERT_TRUE(cameWithin(5000, [&] { return !w.busy(); }));
    EXPECT_TRUE(summary->text().contains(QStringLiteral("à 10 m"))) << summary->text().toStdString();
    EXPECT_TRUE(summary->text().contains(QStringLiteral("; 100 W"))) << summary->text().toStdString();
    const struct {
        const char* file;
        QByteArray bytes;
        const char* shown;
    } cases[] = {
        { "Quor-station.ini", "lieu=JN18du\norientation=30\npuissance=250\n", "; 250 W" },
        { "Quor-antenne.ini", "hauteur=12.5\n", "à 12,5 m" },
        // The same length as the file it replaces.
        { "Quor-station.ini", "lieu=JN18du\norientation=30\npuissance=400\n", "; 400 W" },
    };
    for (const auto& c : cases) {
        writeFile(QString::fromLatin1(c.file), c.bytes);
        form->bandBoxes[7]->click();
        EXPECT_TRUE(cameWithin(5000, [&] { return summary->text().contains(QString::fromUtf8(c.shown)); }))
            << c.file << ": " << summary->text().toStdString();
    }
}

TEST_F(PathsWindowTest, OwnTargetsAreKeptAndADamagedFileIsSaid)
{
    {
        NoEngineOnPath none; // the list and the file alone
        PathsWindow& w = openPaths({ 4 });
        w.nameEdit->setText(QStringLiteral("Club"));
        const struct {
            const char* place;
            const char* said; // in the error box; empty when added
        } cases[] = { { "FN3", "FN3" }, { "95;2", "95;2" }, { "FN31pr", "" } };
        for (const auto& c : cases) {
            boxes.shown.clear();
            w.placeEdit->setText(QString::fromLatin1(c.place));
            QTest::mouseClick(w.addButton, Qt::LeftButton);
            if (*c.said) {
                ASSERT_EQ(boxes.shown.size(), 1u) << c.place;
                EXPECT_TRUE(boxes.shown[0].text.contains(QLatin1String(c.said))) << boxes.shown[0].text.toStdString();
            } else {
                EXPECT_TRUE(boxes.shown.empty()) << c.place;
            }
        }
        EXPECT_TRUE(fileBytes(QStringLiteral("Quor-trajets.ini")).contains("cible_1=1|FN31pr|Club\n"));
        const auto typeLow = [&](const char* text) {
            w.lowEdit->selectAll();
            QTest::keyClicks(w.lowEdit, QString::fromLatin1(text));
            return cameWithin(5000, [&] { return !w.busy(); });
        };
        EXPECT_TRUE(typeLow("500"));
        EXPECT_TRUE(w.statusLabel->text().contains(QStringLiteral("basse"))) << "500 km over 400 km";
        EXPECT_TRUE(fileBytes(QStringLiteral("Quor-trajets.ini")).contains("couche_basse=250\n")) << "not kept";
        EXPECT_TRUE(typeLow("300"));
        EXPECT_TRUE(fileBytes(QStringLiteral("Quor-trajets.ini")).contains("couche_basse=300\n"));
        form.reset();
    }
    {
        // Kept in a project; one written before the window reads with its first fields.
        Project p;
        QString notice;
        p.paths = loadPathsSettings(QStringLiteral("Quor-trajets.ini"), notice);
        ASSERT_EQ(p.paths.own.size(), 1u);
        const QByteArray text = formatProject(p);
        EXPECT_EQ(readProject(text).paths, p.paths);
        QByteArray old = text;
        const qsizetype from = old.indexOf("[Quor-trajets.ini]"), to = old.indexOf("[Quor-bilan.ini]");
        ASSERT_GT(to, from);
        EXPECT_EQ(readProject(old.remove(from, to - from)).paths, PathsSettings {});
    }
    {
        // Read back by a new main window; then damaged by hand.
        NoEngineOnPath none;
        PathsWindow& w = openPaths({ 4 });
        EXPECT_EQ(w.targetList->item(0)->text(), QStringLiteral("Club (FN31pr)"));
        EXPECT_EQ(w.targetList->item(0)->checkState(), Qt::Checked);
        form.reset();
    }
    writeFile(QStringLiteral("Quor-trajets.ini"), "couche_haute=9000\ncible_1=1|FN31pr|\nregions=japon\n");
    NoEngineOnPath none;
    PathsWindow& w = openPaths({ 4 });
    EXPECT_TRUE(w.placeLabel->text().contains(QStringLiteral("couche_haute"))) << w.placeLabel->text().toStdString();
    EXPECT_TRUE(w.placeLabel->text().contains(QStringLiteral("cible_1")));
    EXPECT_EQ(w.highEdit->text(), QStringLiteral("400"));
    EXPECT_EQ(w.targetList->item(0)->data(Qt::UserRole).toString(), QStringLiteral("usa-est"));
}

TEST_F(PathsWindowTest, CsvIsTheCommandsForTheSameInputs)
{
    writeFile(QStringLiteral("Quor-trajets.ini"), "regions=japon,afrique-sud\n");
    PathsWindow& w = openPaths({ 2, 4 });
    ASSERT_TRUE(settled(w));
    ASSERT_EQ(w.rows().size(), 4u);
    w.exportCsv(QStringLiteral("window.csv"));
    const QString csv = QString::fromUtf8(fileBytes(QStringLiteral("window.csv")));
    const QString project = dir.filePath(QStringLiteral("station.quor"));
    const QStringList to = { QStringLiteral("trajets"), QStringLiteral("--vers"), QStringLiteral("afrique-sud,japon") };
    const QStringList bands = { QStringLiteral("--bandes"), QStringLiteral("40,20") };
    // The command's own options, and the project's station standing for them
    // (an option before --projet that the project speaks for is dropped).
    Project p;
    p.station.location = QStringLiteral("JN18du");
    p.station.orientationDeg = QStringLiteral("30");
    saveProjectFile(project, p);
    const struct {
        const char* what;
        QStringList args;
    } cases[] = {
        { "options", to + bands + QStringList { "--de", "JN18du", "--orientation", "30" } },
        { "project", to + QStringList { "--projet", project } + bands },
        { "options before the project",
            to + QStringList { "--de", "FN31pr", "--orientation", "90", "--projet", project } + bands },
    };
    int checked = 0;
    for (const auto& c : cases) {
        const QuorRun run = runQuorInEmptyFolder(c.args);
        ASSERT_EQ(run.code, 0) << c.what << ": " << run.err.toStdString();
        EXPECT_EQ(run.out, csv) << c.what;
        ++checked;
    }
    EXPECT_EQ(checked, 3);
}
