// SPDX-License-Identifier: GPL-3.0-or-later
#include "trace_command.h"
#include "toolkit/language.h"

#include "app/command_line.h"
#include "app/tform1.h"
#include "bands/band_file.h"
#include "bands/delivered_bands.h"
#include "plot/plot_image.h"
#include "toolkit/message_boxes.h"
#include "toolkit/widgets.h"

#include <QPushButton>

#include <QCheckBox>
#include <QComboBox>
#include <QCommandLineParser>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QRadioButton>
#include <QSaveFile>
#include <QTemporaryDir>

namespace {

// What the window would have shown in its boxes, kept to be printed.
struct CollectedBoxes : MessageBoxes {
    // Every box text lands here in order of arrival, whatever its kind. runTrace tests the list
    // after activation and again after the run, and a single entry makes the command fail.
    QStringList texts;
    void warning(const QString&, const QString& text) override { texts << text; }
    void error(const QString& text) override { texts << text; }
    void message(const QString& text) override { texts << text; }
    // Nobody is there to answer, so a question counts as cancelled and its text is not kept.
    Answer question(const QString&) override { return Answer::Cancel; }
};

} // namespace

// Fills a real TForm1 that is not shown, calls its handlers as a user's clicks would, then saves
// the pixels of its plot. Whatever the window reports in boxes goes to err with ExitBadInput.
int runTrace(const QStringList& args, QTextStream& out, QTextStream& err)
{
    QCommandLineParser p;
    p.setApplicationDescription(Quor::tr("Le tracé des zones d'impédance, enregistré en PNG sans fenêtre."));
    p.addHelpOption();
    addCommandOptions(p,
        {
            { "png", "FICHIER", QT_TRANSLATE_NOOP("Quor", "image à écrire (obligatoire)") },
            { "branche", "CM", QT_TRANSLATE_NOOP("Quor", "longueur physique d'une branche, en cm (2060)") },
            { "coef-branche", "K", QT_TRANSLATE_NOOP("Quor", "coefficient de vélocité du fil (0.97)") },
            { "ligne", "CM", QT_TRANSLATE_NOOP("Quor", "longueur physique de la ligne, en cm (1800)") },
            { "coef-ligne", "K", QT_TRANSLATE_NOOP("Quor", "coefficient de vélocité de la ligne (0.92)") },
            { "bandes", "80,40,...",
                QT_TRANSLATE_NOOP("Quor", "bandes à tracer (toutes celles du fichier des bandes)") },
            { "accord", "bas|moyen|parallele", QT_TRANSLATE_NOOP("Quor", "accord choisi (moyen)") },
            { "lim-bas", "L", QT_TRANSLATE_NOOP("Quor", "limite basse impédance (0.8)") },
            { "lim-moy", "L", QT_TRANSLATE_NOOP("Quor", "limite moyenne impédance (0.6)") },
        });
    // parse() returns false on a bad option where process() would end the program. It takes the
    // first entry for the program's name, hence the one put before args.
    if (!p.parse(QStringList { QStringLiteral("quor trace") } + args)) {
        err << Quor::tr("quor trace : %1\n").arg(p.errorText());
        return ExitBadInput;
    }
    // Tested before --png is required, so that asking for help alone works.
    if (p.isSet(QStringLiteral("help"))) {
        out << p.helpText();
        return ExitOk;
    }
    const QString png = p.value(QStringLiteral("png"));
    if (png.isEmpty()) {
        err << Quor::tr("quor trace : --png : donnez le fichier image à écrire.\n");
        return ExitBadInput;
    }
    // Made absolute while the caller's folder is current, because the current folder may move to
    // scratch below.
    const QString target = QDir::current().absoluteFilePath(png);

    // The window reads its band file at activation: the folder's, or the delivered one.
    QTemporaryDir scratch;
    const QString here = QDir::currentPath();
    if (!QFile::exists(QString::fromLatin1(BandFileName))) {
        err << Quor::tr("Pas de fichier des bandes %1 ici : les bandes livrées sont utilisées.\n")
                   .arg(QLatin1String(BandFileName));
        QFile f(scratch.filePath(QString::fromLatin1(BandFileName)));
        if (!f.open(QIODevice::WriteOnly) || f.write(deliveredBandFile()) < 0) {
            err << Quor::tr("quor trace : %1\n").arg(f.errorString());
            return ExitBadInput;
        }
        f.close();
        // The band file is looked up by its bare name, so the scratch folder has to be current
        // while the window activates.
        QDir::setCurrent(scratch.path());
    }
    CollectedBoxes boxes;
    TForm1 form(boxes);
    // Set before activation: if the window asks to end the program, control still comes back here
    // and the collected texts decide the exit code.
    form.terminateApplication = [] {};
    form.FormActivate(&form);
    // Restored before the first return that follows, so the caller's folder is current again on
    // success and on failure.
    QDir::setCurrent(here);
    if (!boxes.texts.isEmpty()) {
        err << Quor::tr("quor trace : %1\n").arg(boxes.texts.join(QLatin1Char(' ')));
        return ExitBadInput;
    }

    // A box whose option is absent keeps what activation put in it. The low limit is set before
    // the medium one because LimitMoyenneChange corrects its value against state.Lim_Bas.
    auto set = [&](QLineEdit* box, const char* option) {
        if (p.isSet(QString::fromLatin1(option)))
            box->setText(p.value(QString::fromLatin1(option)));
    };
    set(form.LongDip, "branche");
    set(form.CoefDip, "coef-branche");
    set(form.LongEch, "ligne");
    set(form.LimiteBasse, "lim-bas");
    set(form.LimitMoyenne, "lim-moy");
    if (p.isSet(QStringLiteral("coef-ligne")))
        form.CbCoefEch->setEditText(p.value(QStringLiteral("coef-ligne")));
    const QString tuning
        = p.isSet(QStringLiteral("accord")) ? p.value(QStringLiteral("accord")) : QStringLiteral("moyen");
    // The match is exact and case-sensitive: "Bas" gives a null radio and is refused.
    QRadioButton* radio = tuning == QLatin1String("bas") ? form.ChSerie_bas
        : tuning == QLatin1String("moyen")               ? form.ChSerie_moy
        : tuning == QLatin1String("parallele")           ? form.ChPara
                                                         : nullptr;
    if (!radio) {
        err << Quor::tr("quor trace : --accord : choisissez bas, moyen ou parallele.\n");
        return ExitBadInput;
    }
    radio->setChecked(true);
    if (p.isSet(QStringLiteral("bandes"))) {
        const QStringList wanted = p.value(QStringLiteral("bandes")).split(QLatin1Char(','), Qt::SkipEmptyParts);
        // The whole list is checked before a check box is touched. With 80 but no 41 in the band
        // file, "80,41" stops at 41 with the boxes as they were.
        for (const QString& band : wanted) {
            bool known = false;
            for (int k = 1; k <= BandCount; ++k)
                known = known || band.trimmed() == QString::number(form.state.Val_Freq[k][BandMetres]);
            if (!known) {
                err << Quor::tr("quor trace : --bandes : la bande %1 m n'est pas dans le fichier des bandes.\n")
                           .arg(band);
                return ExitBadInput;
            }
        }
        // As clicking the check boxes would.
        for (int k = 1; k <= BandCount; ++k) {
            const bool on = wanted.contains(QString::number(form.state.Val_Freq[k][BandMetres]));
            // setChecked() does not emit clicked(), so BandeClic is called by hand, and just for
            // boxes that change. With 80 and 20 checked, "80,40" leaves 80 alone, checks 40 and
            // unchecks 20.
            if (form.bandBoxes[k]->isChecked() != on) {
                form.bandBoxes[k]->setChecked(on);
                form.BandeClic(form.bandBoxes[k]);
            }
        }
    }
    try {
        form.B_LancerClick(form.B_Lancer);
    } catch (const QuorError& e) {
        // A thrown error joins the box texts, so both kinds of failure leave by the same test
        // below.
        boxes.texts << e.text;
    }
    if (!boxes.texts.isEmpty()) {
        err << Quor::tr("quor trace : %1\n").arg(boxes.texts.join(QLatin1Char(' ')));
        return ExitBadInput;
    }
    // Written beside the target and renamed over it: nothing half-written.
    QSaveFile file(target);
    // The format is named, so the target's extension does not matter. The steps stop at the first
    // failure, and without commit() an existing target keeps its old content.
    if (!file.open(QIODevice::WriteOnly) || !form.Image1->image().save(&file, "PNG") || !file.commit()) {
        err << Quor::tr("quor trace : impossible d'écrire l'image %1 : %2\n").arg(target, file.errorString());
        return ExitBadInput;
    }
    return ExitOk;
}
