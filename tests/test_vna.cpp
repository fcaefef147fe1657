// SPDX-License-Identifier: GPL-3.0-or-later
// The analyser read over a serial port: a stand-in NanoVNA on a
// pseudo-terminal, its known load against what is read, a sweep longer than
// the device holds, both prompts, and every fault a port can have; quor vna.

#include "nec/touchstone.h"
#include "vna/scan_plan.h"
#include "vna/vna_files.h"
#include "vna/vna_ports.h"

#include "run_quor.h"
#include "standin_vna.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <algorithm>
#include <cmath>
#include <gtest/gtest.h>
#include <set>

namespace {

using Z = std::complex<double>;

// The reflection of the stand-in's load against 50 ohms, worked out here.
Z loadReflection(double hz)
{
    const Z z = standInLoadOhms(hz);
    return (z - 50.0) / (z + 50.0);
}

const QByteArray FactorySweep = "50000 900000000 101";

} // namespace

TEST(ScanPlan, PiecesCoverTheGridOnceWithinTheDevicesPoints)
{
    const struct {
        int points, held, pieces;
    } cases[] = { { 101, 101, 1 }, { 401, 101, 4 }, { 402, 101, 5 }, { 3, 2, 2 }, { 1001, 401, 3 } };
    for (const auto& c : cases) {
        const VnaRequest r { 14000000, 14350000, c.points };
        const std::vector<VnaRequest> pieces = scanPieces(r, c.held);
        ASSERT_EQ(int(pieces.size()), c.pieces) << c.points;
        int covered = 1;
        for (size_t i = 0; i < pieces.size(); ++i) {
            EXPECT_GE(pieces[i].points, 2);
            EXPECT_LE(pieces[i].points, c.held);
            if (i > 0)
                EXPECT_EQ(pieces[i].startHz, pieces[i - 1].stopHz) << "shares its first frequency";
            covered += pieces[i].points - 1;
        }
        EXPECT_EQ(pieces.front().startHz, r.startHz);
        EXPECT_EQ(pieces.back().stopHz, r.stopHz);
        EXPECT_EQ(covered, c.points);
    }
}

// The ports listed: a NanoVNA's USB identity first and named, the others by name.
TEST(VnaPorts, AnalysersFirstAndNamed)
{
    const std::vector<VnaPort> ports = vnaPortList({
        { QStringLiteral("ttyUSB0"), QStringLiteral("/dev/ttyUSB0"), QStringLiteral("FT232R USB UART"), 0x0403,
            0x6001 },
        { QStringLiteral("ttyS0"), QStringLiteral("/dev/ttyS0"), QString(), 0, 0 },
        { QStringLiteral("ttyACM1"), QStringLiteral("/dev/ttyACM1"), QStringLiteral("ChibiOS/RT Virtual COM Port"),
            0x0483, 0x5740 },
    });
    ASSERT_EQ(ports.size(), 3u);
    EXPECT_EQ(ports[0].label, QStringLiteral("ttyACM1 — NanoVNA (0483:5740)"));
    EXPECT_TRUE(ports[0].analyser);
    EXPECT_EQ(ports[0].path, QStringLiteral("/dev/ttyACM1"));
    EXPECT_EQ(ports[1].label, QStringLiteral("ttyS0"));
    EXPECT_EQ(ports[2].label, QStringLiteral("ttyUSB0 — FT232R USB UART (0403:6001)"));
    EXPECT_FALSE(ports[2].analyser);
}

// S11 read is the stand-in's load at the frequencies it gave, with either
// prompt, with or without "info"; its own sweep is set back.
TEST(VnaReader, ReadsTheKnownLoadAtTheDevicesOwnFrequencies)
{
    const struct {
        const char* prompt;
        const char* board;
        const char* name;
    } cases[] = { { "ch> ", "NanoVNA-H 4", "NanoVNA-H 4" }, { "ch>", "", "NanoVNA" } };
    for (const auto& c : cases) {
        StandInOptions o;
        o.prompt = c.prompt;
        o.board = c.board;
        StandInVna device(o);
        const VnaReading r = readVna(device.path(), { 13000000, 15000000, 101 }, nullptr, nullptr);
        EXPECT_EQ(r.device, QString::fromLatin1(c.name));
        EXPECT_EQ(r.version, QStringLiteral("1.2.40"));
        const std::vector<qulonglong> answered = device.answeredHz();
        ASSERT_EQ(r.points.size(), 101u) << c.prompt;
        ASSERT_EQ(answered.size(), 101u);
        const Sweep sweep = readingSweep(r);
        for (size_t i = 0; i < r.points.size(); ++i) {
            EXPECT_EQ(r.points[i].hz, answered[i]);
            EXPECT_LE(std::abs(r.points[i].s11 - loadReflection(double(answered[i]))), 1e-6) << i;
            // Z = 50 (1 + S11) / (1 - S11): the load, to what six decimals of S11
            // tell (dZ = |Z + 50|^2 / 100 dS11).
            const Z want = standInLoadOhms(double(answered[i]));
            EXPECT_LE(std::abs(sweep.points[i].z - want), 1e-6 * std::norm(want + 50.0) / 100) << i;
        }
        EXPECT_EQ(device.ownSweep(), FactorySweep) << c.prompt;
    }
}

// 401 points from a device holding 101: refused once, then four scans
// joined, the shared frequencies kept once, every one the device's.
TEST(VnaReader, SplitsASweepTheDeviceCannotHoldAndJoinsIt)
{
    StandInVna device;
    VnaProgress progress;
    const VnaRequest asked { 14000000, 14350000, 401 };
    const VnaReading r = readVna(device.path(), asked, &progress, nullptr);
    ASSERT_EQ(r.points.size(), 401u);
    EXPECT_EQ(progress.points.load(), 401);
    const std::vector<qulonglong> answered = device.answeredHz();
    EXPECT_EQ(answered.size(), 404u) << "four scans of 101";
    const std::set<qulonglong> distinct(answered.begin(), answered.end());
    ASSERT_EQ(distinct.size(), 401u);
    size_t i = 0;
    for (qulonglong hz : distinct) {
        EXPECT_EQ(r.points[i].hz, hz) << i;
        EXPECT_LE(std::abs(r.points[i].s11 - loadReflection(double(hz))), 1e-6) << i;
        // Within a hertz of the even grid: the pieces are the one sweep asked.
        EXPECT_LE(std::abs(double(hz) - (14e6 + 350e3 * double(i) / 400)), 1.0) << i;
        ++i;
    }
    const QList<QByteArray> commands = device.commands();
    EXPECT_TRUE(commands.contains("scan 14000000 14350000 401 3")) << "asked whole first";
    EXPECT_EQ(
        std::count_if(commands.begin(), commands.end(), [](const QByteArray& c) { return c.startsWith("scan "); }), 5);
    EXPECT_EQ(commands.last(), "sweep " + FactorySweep);
    EXPECT_EQ(device.ownSweep(), FactorySweep);
}

// A device busy with its own screen sweep answers late; that is no fault.
TEST(VnaReader, ABusyDeviceIsWaitedFor)
{
    StandInOptions o;
    o.busyMs = 800;
    StandInVna device(o);
    const VnaReading r = readVna(device.path(), { 7000000, 7200000, 11 }, nullptr, nullptr);
    EXPECT_EQ(r.points.size(), 11u);
    EXPECT_EQ(device.ownSweep(), FactorySweep);
}

// No device, a port that is no analyser, an analyser unplugged or cut short
// in mid-sweep: a message naming the port within 5 s, no file, the
// device's sweep set back when it is still there.
TEST(VnaCommand, FaultsAreNamedWithinFiveSecondsAndWriteNothing)
{
    using F = StandInOptions::Fault;
    const struct {
        const char* what;
        F fault;
        int at;
        const char* words;
    } cases[] = {
        { "no device", F::None, -1, "n'existe pas" },
        { "garbage", F::Garbage, 0, "pas l'invite" },
        { "silence", F::Silence, 0, "aucune réponse" },
        { "unplugged in mid-sweep", F::UnplugAt, 150, "débranché" },
        { "cut short", F::CutAt, 50, "50 points reçus sur 101" },
        { "a malformed point", F::MalformedAt, 130, "point 30" },
    };
    for (const auto& c : cases) {
        StandInOptions o;
        o.fault = c.fault;
        o.faultPoint = c.at;
        StandInVna device(o);
        QTemporaryDir dir;
        const QString port = c.at < 0 ? dir.filePath(QStringLiteral("ttyACM9")) : device.path();
        QElapsedTimer clock;
        clock.start();
        const QString file = dir.filePath(QStringLiteral("mesure.s1p"));
        QString out, err;
        const int code
            = runQuor({ QStringLiteral("vna"), QStringLiteral("--port"), port, QStringLiteral("--de"),
                          QStringLiteral("14000"), QStringLiteral("--a"), QStringLiteral("14350"),
                          QStringLiteral("--points"), QStringLiteral("201"), QStringLiteral("--sortie"), file },
                out, err);
        EXPECT_LT(clock.elapsed(), 5000) << c.what;
        EXPECT_EQ(code, ExitEngineFailed) << c.what << ": " << err.toStdString();
        EXPECT_TRUE(err.contains(port)) << c.what << ": " << err.toStdString();
        EXPECT_TRUE(err.contains(QString::fromUtf8(c.words))) << c.what << ": " << err.toStdString();
        EXPECT_EQ(QDir(dir.path()).entryList(QDir::NoDotAndDotDot | QDir::AllEntries), QStringList()) << c.what;
        if (c.fault == F::CutAt || c.fault == F::MalformedAt)
            EXPECT_EQ(device.ownSweep(), FactorySweep) << c.what;
    }
}

// The sweep as CSV (Z and SWR from S11 by their closed forms) and as a
// Touchstone file read back.
TEST(VnaCommand, WritesCsvAndTouchstone)
{
    StandInVna device;
    QString out, err;
    ASSERT_EQ(runQuor({ QStringLiteral("vna"), QStringLiteral("--port"), device.path(), QStringLiteral("--de"),
                          QStringLiteral("14000"), QStringLiteral("--a"), QStringLiteral("14350"),
                          QStringLiteral("--points"), QStringLiteral("51") },
                  out, err),
        ExitOk)
        << err.toStdString();
    EXPECT_TRUE(out.startsWith(QStringLiteral("frequence_khz,s11_re,s11_im,r,x,ros\n")));
    const std::vector<std::map<QString, QString>> rows = csvRows(out);
    ASSERT_EQ(rows.size(), 51u);
    for (const auto& row : rows) {
        const double hz = row.at(QStringLiteral("frequence_khz")).toDouble() * 1000;
        const Z g(row.at(QStringLiteral("s11_re")).toDouble(), row.at(QStringLiteral("s11_im")).toDouble());
        EXPECT_LE(std::abs(g - loadReflection(hz)), 1e-6) << hz;
        const Z z = 50.0 * (1.0 + g) / (1.0 - g);
        EXPECT_NEAR(row.at(QStringLiteral("r")).toDouble(), z.real(), 1e-3) << hz;
        EXPECT_NEAR(row.at(QStringLiteral("x")).toDouble(), z.imag(), 1e-3) << hz;
        EXPECT_NEAR(row.at(QStringLiteral("ros")).toDouble(), (1 + std::abs(g)) / (1 - std::abs(g)), 1e-3) << hz;
    }

    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("antenne.s1p"));
    ASSERT_EQ(runQuor({ QStringLiteral("vna"), QStringLiteral("--port"), device.path(), QStringLiteral("--de"),
                          QStringLiteral("14000"), QStringLiteral("--a"), QStringLiteral("14350"),
                          QStringLiteral("--sortie"), file },
                  out, err),
        ExitOk)
        << err.toStdString();
    QFile f(file);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QList<QByteArray> lines = f.readAll().split('\n');
    EXPECT_EQ(std::count_if(lines.begin(), lines.end(), [](const QByteArray& l) { return l.startsWith('!'); }), 1);
    EXPECT_TRUE(lines[0].startsWith("! NanoVNA-H 4, version 1.2.40")) << lines[0].toStdString();
    EXPECT_EQ(lines[1], "# Hz S RI R 50");
    const Sweep back = readTouchstoneFile(file);
    ASSERT_EQ(back.points.size(), 101u);
    for (const SweepPoint& p : back.points) {
        const Z g = (p.z - 50.0) / (p.z + 50.0);
        EXPECT_LE(std::abs(g - loadReflection(p.hz)), 1e-6) << p.hz;
    }
}

TEST(VnaCommand, BadOptionsAreNamed)
{
    const struct {
        QStringList args;
        const char* words;
    } cases[] = {
        { { "--de", "14000", "--a", "14350" }, "--port" },
        { { "--port", "x", "--de", "14350", "--a", "14000" }, "--de et --a" },
        { { "--port", "x", "--de", "14000", "--a", "14350", "--points", "1" }, "--points" },
        { { "--port", "x", "--de", "14000", "--a", "14350", "--format", "texte" }, "--format" },
    };
    for (const auto& c : cases) {
        QString out, err;
        EXPECT_EQ(runQuor(QStringList { QStringLiteral("vna") } + c.args, out, err), ExitBadInput) << c.words;
        EXPECT_TRUE(err.contains(QString::fromUtf8(c.words))) << err.toStdString();
    }
    QString out, err;
    EXPECT_EQ(runQuor({ QStringLiteral("vna"), QStringLiteral("--liste") }, out, err), ExitOk) << err.toStdString();
}
