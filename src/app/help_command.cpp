// SPDX-License-Identifier: GPL-3.0-or-later
// Help command, F1 and the About window.

#include "app/tform1.h"
#include "help/tform3.h"
#include "toolkit/language.h"
#include "toolkit/message_boxes.h"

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

void TForm1::B_AideClick(QObject*)
{
    // Looked up in the working folder, never next to the program. The desktop
    // is asked to open it as a document; no command line is built.
    const QString path = QStringLiteral("quor.chm");
    const QFileInfo file(path);
    if (file.isFile())
        openDocument(QUrl::fromLocalFile(file.absoluteFilePath()));
    else if (const QString guide = userGuide(); !guide.isEmpty())
        openDocument(QUrl::fromLocalFile(guide)); // the user guide, in the browser
    else
        boxes.message(Quor::tr("le fichier d'aide n'existe pas ou n'est pas dans le bon dossier!"));
}

void TForm1::A_ProposClick(QObject*)
{
    Form3->exec();
    ClicAB->setEnabled(false);
    ClicBC->setEnabled(false);
    LobesRayon->setEnabled(false);
}
