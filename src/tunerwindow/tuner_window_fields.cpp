// SPDX-License-Identifier: GPL-3.0-or-later
// The tuner window's fields: built, shown, read and edited.
#include "core/colours.h"
#include "nec/antenna_settings.h"
#include "nec/deck.h"
#include "nec/engine.h"
#include "plot/curves.h"
#include "station/station_settings.h"
#include "toolkit/guard.h"
#include "toolkit/language.h"
#include "toolkit/message_boxes.h"
#include "toolkit/number_text.h"
#include "toolkit/widgets.h"
#include "tuner_window.h"
#include "tunerwindow/loss_chart.h"
#include <QCloseEvent>
#include <QComboBox>
#include <QFileDialog>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRegularExpression>
#include <QSaveFile>
#include <QThread>
#include <QThreadPool>

#include <QTableWidget>
#include <QVBoxLayout>
#include <QtConcurrent/QtConcurrentMap>
#include <QtConcurrent/QtConcurrentRun>
#include <cmath>

namespace {

// A value put in a field, as the user would type it.
QString num(double v) { return numberText(v); }

} // namespace

// Builds the preset list and the number fields, fills them from a TunerSettings and reads them
// back. An edit goes through fieldsEdited, which reads and checks the whole form, keeps it in
// tuner and starts the save and typing timers. Choosing a preset fills the fields first and then
// takes the same path. While showSettings changes the widgets, loading is set so that their
// signals are not taken for the user's edits. buildSettings must run before the others, as it
// creates the widgets they use.
void TunerWindow::buildSettings()
{
    auto* group = new QGroupBox(Quor::tr("Boîte d'accord"), this);
    group->setObjectName(QStringLiteral("tunerGroup"));
    auto* form = new QFormLayout(group);
    auto edit = [&](const char* name, const QString& label, const QString& hint) {
        QLineEdit* e = addFormField(form, name, label, hint);
        // textEdited is emitted for typing but not for setText, so filling the fields from
        // showSettings does not come back as an edit.
        connect(e, &QLineEdit::textEdited, this, [this] { runGuarded(boxes, [this] { fieldsEdited(); }); });
        return e;
    };
    presetBox = new QComboBox(group);
    presetBox->setObjectName(QStringLiteral("presetBox"));
    // The key goes in as item data and is what findData, currentData and the file use; the visible
    // text is translated and may carry a typed limit.
    for (const TunerPreset& p : tunerPresets())
        presetBox->addItem(Quor::tr(p.label), QString::fromLatin1(p.key));
    // Wide enough for the longest preset name, whichever is shown.
    int widest = 0;
    for (int i = 0; i < presetBox->count(); ++i)
        widest = std::max(widest, presetBox->fontMetrics().horizontalAdvance(presetBox->itemText(i)));
    presetBox->setMinimumWidth(widest + 48);
    form->addRow(Quor::tr("Boîte :"), presetBox);
    cMinEdit = edit("cMinEdit", Quor::tr("C min (pF) :"), Quor::tr("Capacité minimale de chaque condensateur"));
    cMaxEdit = edit("cMaxEdit", Quor::tr("C max (pF) :"), Quor::tr("Capacité maximale de chaque condensateur"));
    lMinEdit = edit("lMinEdit", Quor::tr("L min (µH) :"), Quor::tr("Inductance minimale de la bobine"));
    lMaxEdit = edit("lMaxEdit", Quor::tr("L max (µH) :"), Quor::tr("Inductance maximale de la bobine"));
    coilQEdit = edit("coilQEdit", Quor::tr("Q de la bobine :"), Quor::tr("Ses pertes : une résistance série ωL/Q"));
    capQEdit = edit("capQEdit", Quor::tr("Q des condensateurs :"), Quor::tr("Leurs pertes : une résistance série X/Q"));
    swrMaxEdit
        = edit("swrMaxEdit", Quor::tr("ROS accepté :"), Quor::tr("La boîte accorde jusqu'à ce ROS à son entrée"));
    acceptSwrEdit = edit("acceptSwrEdit", Quor::tr("ROS d'accord :"),
        Quor::tr("Sans réglage exact dans ses limites, la boîte prend le plus proche si le ROS vu par l'émetteur "
                 "est au plus celui-ci (1,5 : on émet à ce ROS, une boîte automatique s'y arrête ; 1 : accord exact "
                 "seulement)"));
    ratingEdit = edit("ratingEdit", Quor::tr("Tension des condensateurs (kV crête) :"),
        Quor::tr("Au-delà, la ligne du tableau est marquée ; 0 : pas de limite"));
    placeLabel = new QLabel(group);
    placeLabel->setObjectName(QStringLiteral("placeLabel"));
    placeLabel->setWordWrap(true);
    form->addRow(placeLabel);
    noticeLabel = new QLabel(group);
    noticeLabel->setObjectName(QStringLiteral("noticeLabel"));
    noticeLabel->setWordWrap(true);
    setTextColour(noticeLabel, colours::clMaroon);
    form->addRow(noticeLabel);
    group->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Preferred);
    // Connected after the items are in: adding the first one moves the index from -1 to 0, which
    // would call presetChosen on fields not made yet.
    connect(
        presetBox, &QComboBox::currentIndexChanged, this, [this] { runGuarded(boxes, [this] { presetChosen(); }); });
}

void TunerWindow::showSettings(const TunerSettings& s)
{
    // setCurrentIndex emits currentIndexChanged even when called from code; presetChosen returns
    // at once while this is set.
    loading = true;
    // findData gives -1 for a key not in the list; max then selects the first preset.
    presetBox->setCurrentIndex(std::max(0, presetBox->findData(s.preset)));
    const TunerParts& p = s.setup.parts;
    cMinEdit->setText(num(p.cMinPf));
    cMaxEdit->setText(num(p.cMaxPf));
    lMinEdit->setText(num(p.lMinUh));
    lMaxEdit->setText(num(p.lMaxUh));
    coilQEdit->setText(num(p.coilQ));
    capQEdit->setText(num(p.capQ));
    swrMaxEdit->setText(num(p.swrMax));
    acceptSwrEdit->setText(num(p.acceptSwr));
    ratingEdit->setText(num(p.ratingKv));
    // For a SwrLimit tuner just the accepted SWR is open to editing; for the other kinds it is the
    // one field closed. A closed field keeps its text and is still read by readFields.
    const bool rangeOnly = p.kind == TunerKind::SwrLimit;
    for (QLineEdit* e : { cMinEdit, cMaxEdit, lMinEdit, lMaxEdit, coilQEdit, capQEdit, ratingEdit, acceptSwrEdit })
        e->setEnabled(!rangeOnly);
    swrMaxEdit->setEnabled(rangeOnly);
    showPresetNames(s);
    loading = false;
}

bool TunerWindow::readFields(TunerSettings& out)
{
    TunerSettings s;
    // The preset supplies what no field shows, such as the kind of tuner; the fields then
    // overwrite its numbers.
    presetSettings(presetBox->currentData().toString(), s);
    TunerParts& p = s.setup.parts;
    // The value pointers lead into the local s, so a form that fails halfway leaves out untouched.
    const struct {
        QLineEdit* edit;
        double* value;
        const char* name;
    } fields[] = {
        { cMinEdit, &p.cMinPf, QT_TRANSLATE_NOOP("Quor", "C min") },
        { cMaxEdit, &p.cMaxPf, QT_TRANSLATE_NOOP("Quor", "C max") },
        { lMinEdit, &p.lMinUh, QT_TRANSLATE_NOOP("Quor", "L min") },
        { lMaxEdit, &p.lMaxUh, QT_TRANSLATE_NOOP("Quor", "L max") },
        { coilQEdit, &p.coilQ, QT_TRANSLATE_NOOP("Quor", "Q de la bobine") },
        { capQEdit, &p.capQ, QT_TRANSLATE_NOOP("Quor", "Q des condensateurs") },
        { swrMaxEdit, &p.swrMax, QT_TRANSLATE_NOOP("Quor", "ROS accepté") },
        { acceptSwrEdit, &p.acceptSwr, QT_TRANSLATE_NOOP("Quor", "ROS d'accord") },
        { ratingEdit, &p.ratingKv, QT_TRANSLATE_NOOP("Quor", "tension des condensateurs") },
    };
    for (const auto& f : fields) {
        if (!fieldNumber(f.edit, *f.value)) {
            showError(typedNumberError(Quor::tr(f.name), f.edit->text()));
            return false;
        }
    }
    try {
        // Numbers that each parse can still be refused as a setup. showError then clears the
        // results, since they no longer match what is typed.
        checkTunerSetup(s.setup);
    } catch (const QuorError& e) {
        showError(e.text);
        return false;
    }
    out = s;
    return true;
}

void TunerWindow::presetChosen()
{
    if (loading)
        return;
    TunerSettings s;
    if (!presetSettings(presetBox->currentData().toString(), s))
        return;
    // Setting the texts raises no textEdited, so fieldsEdited is called by hand afterwards to
    // store the preset and start the timers.
    showSettings(s);
    fieldsEdited();
}

// Each preset's name, the chosen one with the SWR limit its field now holds
// ("(ROS ≤ 6)" once 6 is typed for the external tuner).
void TunerWindow::showPresetNames(const TunerSettings& s)
{
    static const QRegularExpression limit(QStringLiteral("≤ [0-9.,]+\\)"));
    for (int i = 0; i < presetBox->count(); ++i) {
        const TunerPreset* p = tunerPreset(presetBox->itemData(i).toString());
        if (!p)
            continue;
        // Starts from the preset's own label, not from the item's text, so an item no longer
        // chosen gets its built-in limit back.
        QString name = Quor::tr(p->label);
        if (i == presetBox->currentIndex() && p->parts.kind == TunerKind::SwrLimit)
            name.replace(limit, QStringLiteral("≤ %1)").arg(numberText(s.setup.parts.swrMax)));
        if (presetBox->itemText(i) != name)
            presetBox->setItemText(i, name);
    }
}

void TunerWindow::fieldsEdited()
{
    if (loading)
        return;
    TunerSettings s;
    // On failure showError has already stopped both timers, so tuner keeps the last form that
    // passed and nothing is written.
    if (!readFields(s))
        return;
    tuner = s;
    showPresetNames(s);
    // Written once the text has stayed as it is, never half typed; the table
    // follows once the keys pause, so that each key shows at once.
    saveTimer.start();
    // start() on a running timer begins its delay anew, so a burst of keys leads to one recompute.
    typing.start();
}
