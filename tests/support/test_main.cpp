// SPDX-License-Identifier: GPL-3.0-or-later
// Test entry point: a QApplication on the offscreen platform (set by CMake),
// set up as the program sets itself up, in the locale ctest gives the run.

#include "app/application.h"

#include <QApplication>
#include <clocale>
#include <gtest/gtest.h>

int main(int argc, char** argv)
{
    std::setlocale(LC_ALL, "");
    ::testing::InitGoogleTest(&argc, argv);
    QApplication app(argc, argv);
    setUpApplication(app, Language::French);
    return RUN_ALL_TESTS();
}
