// SPDX-License-Identifier: GPL-3.0-or-later
// Help command, F1 and the About window.

#include "app/tform1.h"
#include "help/tform3.h"
#include "toolkit/message_boxes.h"

#include <QDir>
#include <QFileInfo>
#include <QPushButton>
#include <QUrl>

void TForm1::FormKeyDown(QObject*, quint16& Key, Qt::KeyboardModifiers)
{
    if (Key == KeyF1)
        B_AideClick(this);
}

void TForm1::B_AideClick(QObject*)
{
    // Looked up in the working folder, never next to the program. The desktop
    // is asked to open it as a document; no command line is built.
    const QString path = QStringLiteral("quor.chm");
    const QFileInfo file(path);
    if (file.isFile())
        openDocument(QUrl::fromLocalFile(file.absoluteFilePath()));
    else
        boxes.message(QStringLiteral("le fichier d'aide n'existe pas ou n'est pas dans le bon dossier!"));
}

void TForm1::A_ProposClick(QObject*)
{
    Form3->exec();
    ClicAB->setEnabled(false);
    ClicBC->setEnabled(false);
    LobesRayon->setEnabled(false);
}
