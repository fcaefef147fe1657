// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/application.h"
#include "app/command_line.h"
#include "app/tform1.h"
#include "app/trace_command.h"
#include "toolkit/language.h"
#include "toolkit/message_boxes.h"

#include <QApplication>
#include <QCoreApplication>
#include <QScreen>
#include <QTextStream>
#include <cstdio>

namespace {

// Takes "--langue X" or "--langue=X" out of args. Without it, the system's
// language; with an unknown X, nothing (and bad holds X).
std::optional<Language> takeLanguage(QStringList& args, QString& bad)
{
    // Stays the result when the loop finds no option.
    std::optional<Language> lang = languageOfLocale(QLocale::system());
    const QString option = QStringLiteral("--langue");
    for (int i = 0; i < args.size(); ++i) {
        QString value;
        if (args[i] == option) {
            value = args.value(i + 1);
            // Removes the option and its value, or the option alone when it comes last: with i = 2
            // of 3 arguments, min(2, 1) = 1.
            args.remove(i, std::min<qsizetype>(2, args.size() - i));
        } else if (args[i].startsWith(option + QLatin1Char('='))) {
            // The option is 8 characters long, so mid(9) skips the equals sign too: "--langue=fr"
            // gives "fr".
            value = args[i].mid(option.size() + 1);
            args.remove(i);
        } else {
            continue;
        }
        // Replaces the system's language even when the lookup fails, which is how the caller
        // learns of an unknown name.
        lang = languageNamed(value);
        if (!lang)
            bad = value;
        // Takes the first occurrence only; a second one stays in args.
        break;
    }
    return lang;
}

} // namespace

// The language comes out of args first, so that args[0] is the command wherever the option stood.
// Each branch then builds its own application object, and only one branch runs.
int main(int argc, char* argv[])
{
    QStringList args;
    for (int i = 1; i < argc; ++i)
        args << QString::fromLocal8Bit(argv[i]);
    QString badLanguage;
    const std::optional<Language> lang = takeLanguage(args, badLanguage);
    if (!lang) {
        QCoreApplication app(argc, argv);
        // The requested language is unknown, so the message uses the system's.
        useLanguage(languageOfLocale(QLocale::system()));
        std::fputs(qPrintable(languageChoices(badLanguage) + QLatin1Char('\n')), stderr);
        return 2;
    }
    if (args.value(0) == QLatin1String("trace")) {
        // Drawn without a display, as the window draws it.
        if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
            qputenv("QT_QPA_PLATFORM", "offscreen");
        // Built after qputenv, because Qt picks its platform plugin while constructing
        // QApplication.
        QApplication app(argc, argv);
        setUpApplication(app, *lang);
        QTextStream out(stdout), err(stderr);
        return runTrace(args.mid(1), out, err);
    }
    if (isCommandLine(args)) {
        // No window, no display needed.
        QCoreApplication app(argc, argv);
        useLanguage(*lang);
        QTextStream out(stdout), err(stderr);
        // Gets the whole list, command name included, unlike runTrace above.
        return runCommandLine(args, out, err);
    }

    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM") && qEnvironmentVariableIsEmpty("DISPLAY")
        && qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY")) {
        // Qt would say it in many lines about platform plugins.
        QCoreApplication app(argc, argv);
        useLanguage(*lang);
        std::fputs(qPrintable(Quor::tr("quor : aucun écran graphique ici (ni DISPLAY ni WAYLAND_DISPLAY), la fenêtre "
                                       "ne peut pas s'ouvrir ; sans fenêtre : quor impedances, quor lignes, quor "
                                       "diagrammes ou quor trace (quor --help).")
                       + QLatin1Char('\n')),
            stderr);
        return 1;
    }
    QApplication app(argc, argv);
    setUpApplication(app, *lang);
    // Declared before form, so it is destroyed after it.
    QtMessageBoxes boxes;
    TForm1 form(boxes);
    // primaryScreen() is null without a screen; the window is then not moved.
    if (const QScreen* screen = QApplication::primaryScreen()) {
        const QRect area = screen->availableGeometry();
        // On a 1920 by 1080 area the centre is x = 959; a form 803 wide moves to 959 - 401 = 558.
        form.move(area.center() - QPoint(form.width() / 2, form.height() / 2));
    }
    form.show();
    return app.exec();
}
