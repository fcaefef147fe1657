// SPDX-License-Identifier: GPL-3.0-or-later
// "Lire l'analyseur…" in the measurement window, driven as a user does it
// through the stand-in device's port: the sweep beside the model, saved as
// Touchstone, a fault that keeps the last good sweep, a cancel.

#include "measure/measure_window.h"
#include "measure/vna_dialog.h"
#include "nec/touchstone.h"

#include "standin_vna.h"
#include "window_fixture.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QTableWidget>
#include <QTest>
#include <gtest/gtest.h>

namespace {

using Z = std::complex<double>;

class AnalyserTest : public WindowTest {
protected:
    // The measurement window of the main window with 20 m alone ticked.
    MeasureWindow& measureOn20m()
    {
        TForm1& f = open();
        for (int k = 1; k <= BandCount; ++k)
            if (f.bandBoxes[k]->isChecked() != (k == 4))
                QTest::mouseClick(f.bandBoxes[k], Qt::LeftButton);
        QCoreApplication::processEvents();
        f.measureAction->trigger();
        return *f.measureWindow;
    }
    // Its analyser dialog, reading points from port over the ticked bands.
    static VnaDialog& readFrom(MeasureWindow& w, const QString& port, int points)
    {
        QTest::mouseClick(w.analyserButton, Qt::LeftButton);
        VnaDialog* d = w.analyser;
        EXPECT_NE(d, nullptr);
        EXPECT_TRUE(d->isVisible());
        d->portBox->setEditText(port);
        d->pointsEdit->setText(QString::number(points));
        QTest::mouseClick(d->readButton, Qt::LeftButton);
        return *d;
    }
};

} // namespace

// Read through the port's path over 20 m: the measurement at C is the
// stand-in's load, the model beside it, the sweep named by the device and
// saved as the Touchstone file it was read as.
TEST_F(AnalyserTest, ReadsTheDeviceBesideTheModel)
{
    StandInVna device;
    MeasureWindow& w = measureOn20m();
    QTest::mouseClick(w.analyserButton, Qt::LeftButton);
    ASSERT_NE(w.analyser, nullptr);
    EXPECT_TRUE(w.analyser->bandsButton->isChecked());
    EXPECT_EQ(w.analyser->bandsLabel->text(), QStringLiteral("14000 à 14350 kHz"));
    w.analyser->close();
    VnaDialog& d = readFrom(w, device.path(), 51);
    QTRY_VERIFY_WITH_TIMEOUT(!d.isVisible(), 10000);
    QTRY_VERIFY_WITH_TIMEOUT(!w.busy() && !w.rows().empty() && w.rows().back().model, 60000);
    const std::vector<qulonglong> answered = device.answeredHz();
    ASSERT_EQ(w.rows().size(), 51u);
    ASSERT_EQ(answered.size(), 51u);
    for (size_t i = 0; i < answered.size(); ++i) {
        EXPECT_EQ(w.rows()[i].hz, double(answered[i]));
        const Z load = standInLoadOhms(double(answered[i]));
        // Z from S11 printed to six decimals: dZ = |Z + 50|^2 / 100 dS11.
        EXPECT_LE(std::abs(w.rows()[i].measured - load), 1e-6 * std::norm(load + 50.0) / 100) << i;
        EXPECT_TRUE(w.rows()[i].model.has_value()) << i;
    }
    EXPECT_TRUE(w.fileLabel->text().startsWith(QStringLiteral("NanoVNA-H 4 "))) << w.fileLabel->text().toStdString();
    EXPECT_EQ(w.table->rowCount(), 1) << "20 m at its reference";
    EXPECT_EQ(device.ownSweep(), "50000 900000000 101");
    ASSERT_TRUE(w.saveReadingButton->isEnabled());
    w.saveReading(QStringLiteral("lu.s1p"));
    const Sweep back = readTouchstoneFile(QStringLiteral("lu.s1p"));
    ASSERT_EQ(back.points.size(), 51u);
    for (size_t i = 0; i < back.points.size(); ++i)
        EXPECT_LE(std::abs(back.points[i].z - w.rows()[i].measured), 1e-6 * std::abs(w.rows()[i].measured)) << i;
}

// A device unplugged in mid-sweep: said in the dialog with its port, no
// sweep added, the last good one still shown.
TEST_F(AnalyserTest, AFaultKeepsTheLastGoodSweep)
{
    StandInVna good;
    MeasureWindow& w = measureOn20m();
    VnaDialog& d = readFrom(w, good.path(), 21);
    QTRY_VERIFY_WITH_TIMEOUT(!d.isVisible() && w.rows().size() == 21, 10000);
    const QString shown = w.fileLabel->text();

    StandInOptions o;
    o.fault = StandInOptions::Fault::UnplugAt;
    o.faultPoint = 10;
    StandInVna bad(o);
    readFrom(w, bad.path(), 41);
    QTRY_VERIFY_WITH_TIMEOUT(!d.busy(), 5000);
    EXPECT_TRUE(d.isVisible());
    EXPECT_TRUE(d.status.status->text().contains(bad.path())) << d.status.status->text().toStdString();
    EXPECT_TRUE(d.status.status->text().contains(QStringLiteral("débranché")));
    EXPECT_EQ(w.sweepBox->count(), 1);
    EXPECT_EQ(w.fileLabel->text(), shown);
    EXPECT_EQ(w.rows().size(), 21u);
    EXPECT_TRUE(d.readButton->isEnabled()) << "and may be read again";
}

// "Annuler" stops the reading; the device's sweep is set back once its scan ends.
TEST_F(AnalyserTest, CancelStopsAndTheDeviceSweepIsSetBack)
{
    StandInOptions o;
    o.pointDelayMs = 10;
    StandInVna device(o);
    MeasureWindow& w = measureOn20m();
    VnaDialog& d = readFrom(w, device.path(), 101);
    QTRY_VERIFY_WITH_TIMEOUT(d.status.progress->value() > 5, 10000);
    QTest::mouseClick(d.status.cancel, Qt::LeftButton);
    EXPECT_FALSE(d.busy());
    EXPECT_TRUE(d.status.status->text().contains(QStringLiteral("annulée")));
    QTRY_COMPARE_WITH_TIMEOUT(device.ownSweep(), QByteArray("50000 900000000 101"), 5000);
    EXPECT_EQ(w.sweepBox->count(), 0);
    EXPECT_TRUE(w.rows().empty());
}

// Fields that cannot be read are said in the dialog, and nothing is read.
TEST_F(AnalyserTest, FieldsThatCannotBeReadAreSaid)
{
    MeasureWindow& w = measureOn20m();
    QTest::mouseClick(w.analyserButton, Qt::LeftButton);
    VnaDialog& d = *w.analyser;
    const struct {
        const char* port;
        const char* from;
        const char* to;
        const char* points;
        const char* words;
    } cases[] = {
        { "/dev/ttyACM0", "14000", "14350", "1", "Points : un nombre entier de 2 à 10001." },
        { "/dev/ttyACM0", "14000", "14350", "10,5", "Points : un nombre entier" },
        { "/dev/ttyACM0", "14350", "14000", "101", "La plage : deux fréquences en kHz" },
        { "/dev/ttyACM0", "14000,000", "14000,050", "101", "101 points demandent une plage d'au moins 100 Hz." },
        { "", "14000", "14350", "101", "Aucun port choisi" },
    };
    for (const auto& c : cases) {
        d.portBox->setEditText(QString::fromUtf8(c.port));
        d.rangeButton->setChecked(true);
        d.fromEdit->setText(QString::fromUtf8(c.from));
        d.toEdit->setText(QString::fromUtf8(c.to));
        d.pointsEdit->setText(QString::fromUtf8(c.points));
        QTest::mouseClick(d.readButton, Qt::LeftButton);
        QTRY_VERIFY_WITH_TIMEOUT(!d.busy(), 5000);
        EXPECT_TRUE(d.status.status->text().contains(QString::fromUtf8(c.words)))
            << c.words << ": " << d.status.status->text().toStdString();
        EXPECT_TRUE(d.isVisible());
    }
    EXPECT_EQ(w.sweepBox->count(), 0);
}
