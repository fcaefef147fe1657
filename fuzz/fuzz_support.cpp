// SPDX-License-Identifier: GPL-3.0-or-later
#include "fuzz_support.h"

#include "app/application.h"
#include "bands/delivered_bands.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <cstdio>
#include <cstdlib>

// Builds the application and the main window on first use and keeps them for the life of the
// process. mainWindow() starts the application, moves to a temporary folder and writes the band
// file there before it makes and activates the form.
void startApplication()
{
    static QApplication* app = nullptr;
    if (app)
        return;
    qputenv("QT_QPA_PLATFORM", "offscreen");
    qputenv("QT_LOGGING_RULES", "*.warning=false");
    static int argc = 1;
    static char name[] = "fuzz";
    // QApplication keeps referring to argc and argv, so they have to outlive this call.
    static char* argv[] = { name, nullptr };
    app = new QApplication(argc, argv);
    setUpApplication(*app, Language::French);
}

CountingBoxes& windowBoxes()
{
    static CountingBoxes boxes;
    return boxes;
}

TForm1& mainWindow()
{
    static TForm1* form = nullptr;
    if (!form) {
        startApplication();
        static QTemporaryDir dir;
        QDir::setCurrent(dir.path());
        QFile f(QStringLiteral("Quor.ini"));
        f.open(QIODevice::WriteOnly);
        f.write(deliveredBandFile());
        f.close();
        form = new TForm1(windowBoxes());
        // Does nothing, so a request from the form to terminate leaves the fuzzing process
        // running.
        form->terminateApplication = [] {};
        form->FormActivate(form);
    }
    return *form;
}

void fuzzFailure(const std::string& message)
{
    std::fprintf(stderr, "fuzz check failed: %s\n", message.c_str());
    std::abort();
}
