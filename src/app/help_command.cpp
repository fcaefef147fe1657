// SPDX-License-Identifier: GPL-3.0-or-later
// Help command, F1 and the About window.

#include "app/tform1.h"
#include "help/tform3.h"
#include "stationwindow/station_header.h"
#include "toolkit/language.h"
#include "toolkit/message_boxes.h"
#include "toolkit/widgets.h"
#include "toolkit/window_keys.h"
#include <QShortcut>

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QPushButton>
#include <QUrl>

void TForm1::FormKeyDown(QObject*, quint16& Key, Qt::KeyboardModifiers)
{
    if (Key == KeyF1)
        B_AideClick(this);
}

QString userGuidePath()
{
    const QString language = languageCode(currentLanguage());
    // Installed beside the program (libexec/quor -> share/quor/guide), or in the sources.
    const QStringList folders = { QCoreApplication::applicationDirPath() + QStringLiteral("/../../share/quor/guide"),
        QString::fromUtf8(QUOR_GUIDE_DIR) };
    for (const QString& folder : folders) {
        const QFileInfo page(folder + QLatin1Char('/') + language + QStringLiteral("/index.html"));
        if (page.isFile())
            return page.canonicalFilePath();
    }
    return {};
}

void TForm1::B_AideClick(QObject*) { openGuide(guide::Plot); }

void TForm1::openGuide(GuideSection section)
{
    // Looked up in the working folder, never next to the program. The desktop
    // is asked to open it as a document; no command line is built.
    const QString path = QStringLiteral("quor.chm");
    const QFileInfo file(path);
    if (file.isFile()) {
        openDocument(QUrl::fromLocalFile(file.absoluteFilePath()));
    } else if (const QString guide = userGuide(); !guide.isEmpty()) {
        // The user guide, in the browser, at the window's section.
        QUrl page = QUrl::fromLocalFile(guide);
        const char* anchor = currentLanguage() == Language::French ? section.french : section.english;
        page.setFragment(QString::fromLatin1(anchor));
        openDocument(page);
    } else {
        boxes.message(Quor::tr("le fichier d'aide n'existe pas ou n'est pas dans le bon dossier!"));
    }
}

void TForm1::prepareWindow(QWidget* window, GuideSection section, bool modal)
{
    if (!modal) {
        // Tied to the main window, it would stay above it and hide the plot
        // the user drags B or C on. The look stays the main window's.
        window->setParent(nullptr, Qt::Window);
        window->setFont(font());
        keepFrameOnScreen(window);
    }
    offerHelp(window, [this, section] { guarded([this, section] { openGuide(section); }); });
    giveMnemonics(window);
    leaveTablesByTab(window);
    // A tool window's station line opens the window that describes it.
    if (auto* header = window->findChild<StationHeader*>(QString(), Qt::FindDirectChildrenOnly)) {
        connect(header, &StationHeader::stationRequested, this, [this] { guarded([this] { stationClick(nullptr); }); });
        // Ctrl+M opens it from there as from the main window.
        auto* station = new QShortcut(stationAction->shortcut(), window);
        connect(station, &QShortcut::activated, this, [this] { guarded([this] { stationClick(nullptr); }); });
    }
}

void TForm1::A_ProposClick(QObject*)
{
    Form3->exec();
    ClicAB->setEnabled(false);
    ClicBC->setEnabled(false);
    LobesRayon->setEnabled(false);
}
