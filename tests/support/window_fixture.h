#pragma once
// A real main window in a temporary working folder that holds a band file,
// with scripted message boxes and a recorded request to end the program.

#include "app/tform1.h"
#include "scripted_boxes.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <memory>

inline const QByteArray DeliveredBands = "80 3650\r\n40 7050\r\n30 10120\r\n20 14150\r\n"
                                         "17 18100\r\n15 21200\r\n12 24940\r\n10 28500\r\n";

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
