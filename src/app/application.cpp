// SPDX-License-Identifier: GPL-3.0-or-later
#include "application.h"

#include <QApplication>
#include <QStyleFactory>

// Sets the Qt application name, then the Fusion style, and passes the language to useLanguage.
void setUpApplication(QApplication& app, Language lang)
{
    QApplication::setApplicationName(QStringLiteral("Quor"));
    app.setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
    useLanguage(lang);
}
