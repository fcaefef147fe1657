// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A real main window in a temporary working folder that holds a band file,
// with scripted message boxes and a recorded request to end the program.

#include "app/tform1.h"
#include "bands/delivered_bands.h"
#include "scripted_boxes.h"
#include "stationwindow/antenna_fields.h"
#include "stationwindow/station_window.h"
#include "toolkit/language.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>
#include <memory>

// Texts in lang until the end of the scope, then in French again, the
// language every other test reads.
struct InLanguage {
    explicit InLanguage(Language lang) { useLanguage(lang); }
    ~InLanguage() { useLanguage(Language::French); }
    InLanguage(const InLanguage&) = delete;
    InLanguage& operator=(const InLanguage&) = delete;
};

// "Ma station", opened from the menu as a user would: the one window where
// the antenna and its line are described.
inline StationWindow& stationWindowOf(TForm1& f)
{
    f.stationAction->trigger();
    return *f.stationWindow;
}
inline AntennaFields& stationFields(TForm1& f) { return *stationWindowOf(f).antenna; }
// Whether "Ma station" still holds an edit it has not written.
inline bool stationSavePending(const TForm1& f) { return f.stationWindow && f.stationWindow->savePending(); }

// The band file delivered with the program.
inline const QByteArray DeliveredBands = deliveredBandFile();

class WindowTest : public ::testing::Test {
protected:
    QTemporaryDir dir;
    QString oldDir;
    ScriptedBoxes boxes;
    std::unique_ptr<TForm1> form;
    int terminations = 0;

    void SetUp() override
    {
        oldDir = QDir::currentPath();
        ASSERT_TRUE(dir.isValid());
        QDir::setCurrent(dir.path());
    }
    void TearDown() override
    {
        form.reset();
        QDir::setCurrent(oldDir);
    }
    void writeBandFile(const QByteArray& bytes)
    {
        QFile f(dir.filePath(QStringLiteral("Quor.ini")));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
    }
    QByteArray bandFileBytes() const
    {
        QFile f(dir.filePath(QStringLiteral("Quor.ini")));
        if (!f.open(QIODevice::ReadOnly))
            return {};
        return f.readAll();
    }
    // Creates the window, shows it and lets its first activation run.
    TForm1& open(const QByteArray& bands = DeliveredBands, bool withFile = true)
    {
        if (withFile)
            writeBandFile(bands);
        form = std::make_unique<TForm1>(boxes);
        form->terminateApplication = [this] { ++terminations; };
        form->show();
        QCoreApplication::processEvents();
        QCoreApplication::processEvents();
        return *form;
    }
};

// Replaces a field's text as typed, key by key.
inline void typeText(QLineEdit* e, const QString& text)
{
    e->selectAll();
    QTest::keyClicks(e, text);
}
