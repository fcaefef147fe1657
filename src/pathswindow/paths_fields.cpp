// SPDX-License-Identifier: GPL-3.0-or-later
// The paths window's own fields: the targets, the mirror's heights, the long path.
#include "paths_window.h"
#include "toolkit/language.h"

#include "paths/regions.h"
#include "toolkit/errors.h"
#include "toolkit/number_text.h"

#include <QCheckBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>
#include <tuple>

// Builds the user's fields and turns every edit into saved settings followed by a new start(). The
// settings are loaded before the widgets are filled, and the list then mirrors them: an item for a
// user's target holds its index in settings.own, an item for a region holds the region's key.
// Adding or removing a target therefore saves, rebuilds the list and only then restarts. The
// constructor connects the signals after this method has run, so the first filling triggers no
// recalculation.
void PathsWindow::buildFields(QVBoxLayout* column)
{
    settings = loadPathsSettings(QString::fromLatin1(PathsSettingsFileName), settingsNotice);
    auto* targetsLabel = new QLabel(Quor::tr("Cibles affichées :"), this);
    column->addWidget(targetsLabel);
    targetList = new QListWidget(this);
    targetList->setObjectName(QStringLiteral("targetList"));
    targetList->setMaximumWidth(250);
    targetsLabel->setBuddy(targetList);
    column->addWidget(targetList, 1);
    auto* own = new QFormLayout;
    nameEdit = new QLineEdit(this);
    nameEdit->setObjectName(QStringLiteral("nameEdit"));
    nameEdit->setToolTip(Quor::tr("Le nom de la cible à ajouter"));
    own->addRow(Quor::tr("Nom :"), nameEdit);
    placeEdit = new QLineEdit(this);
    placeEdit->setObjectName(QStringLiteral("placeEdit"));
    placeEdit->setToolTip(Quor::tr("Son lieu : localisateur (FN31pr) ou latitude et longitude en degrés (41.7;-72.7)"));
    own->addRow(Quor::tr("Lieu :"), placeEdit);
    column->addLayout(own);
    auto* buttons = new QHBoxLayout;
    addButton = new QPushButton(Quor::tr("Ajouter"), this);
    addButton->setObjectName(QStringLiteral("addButton"));
    removeButton = new QPushButton(Quor::tr("Retirer"), this);
    removeButton->setObjectName(QStringLiteral("removeButton"));
    removeButton->setToolTip(Quor::tr("Retire la cible choisie parmi les vôtres"));
    removeButton->setEnabled(false);
    buttons->addWidget(addButton);
    buttons->addWidget(removeButton);
    column->addLayout(buttons);
    auto* layers = new QFormLayout;
    lowEdit = addFormField(layers, "lowEdit", Quor::tr("Couche F basse (km) :"),
        Quor::tr("Hauteur basse du miroir de la couche F, de 150 à 600 km (250)"));
    highEdit = addFormField(layers, "highEdit", Quor::tr("Couche F haute (km) :"),
        Quor::tr("Hauteur haute du miroir de la couche F, de 150 à 600 km (400)"));
    column->addLayout(layers);
    longPathBox = new QCheckBox(Quor::tr("Chemin long"), this);
    longPathBox->setObjectName(QStringLiteral("longPathBox"));
    longPathBox->setToolTip(Quor::tr("Par le grand arc : le reste du cercle, départ à l'opposé"));
    column->addWidget(longPathBox);
    lowEdit->setText(settings.lowKm);
    highEdit->setText(settings.highKm);
    longPathBox->setChecked(settings.longPath);
    fillTargetList();
}

void PathsWindow::fillTargetList()
{
    // Each new item would otherwise send itemChanged and start the fields timer, as if the user
    // had ticked it.
    const QSignalBlocker quiet(targetList);
    targetList->clear();
    const auto add = [this](const QString& text, bool shown) {
        auto* item = new QListWidgetItem(text, targetList);
        item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
        item->setCheckState(shown ? Qt::Checked : Qt::Unchecked);
        return item;
    };
    // The index kept in the item holds only as long as settings.own keeps its order, so whatever
    // inserts or erases a target must call this method again.
    for (size_t i = 0; i < settings.own.size(); ++i) {
        const OwnTarget& t = settings.own[i];
        add(QStringLiteral("%1 (%2)").arg(t.name, t.place), t.shown)->setData(OwnTargetRole, int(i));
    }
    for (const Region& r : regions()) {
        QListWidgetItem* item = add(Quor::tr(r.name), settings.regions.contains(QLatin1String(r.key)));
        item->setData(Qt::UserRole, QString::fromLatin1(r.key));
        item->setToolTip(QString::fromLatin1(r.prefixes));
    }
    // Clearing the list dropped the current item while its signals were blocked, so the handler
    // that normally sets this button did not run.
    removeButton->setEnabled(false);
}

void PathsWindow::fieldsChanged()
{
    // The region keys are gathered afresh from the ticked items, in list order. The ticks and the
    // long path are taken before the heights are checked, so a bad height stops the save and the
    // restart but not these changes in memory.
    settings.regions.clear();
    for (int i = 0; i < targetList->count(); ++i) {
        const QListWidgetItem* item = targetList->item(i);
        const bool on = item->checkState() == Qt::Checked;
        // Only the user's own targets carry this role, which tells them from regions. They keep
        // their entry when unticked and just change their flag, whereas an unticked region is left
        // out of the list.
        if (item->data(OwnTargetRole).isValid())
            settings.own[size_t(item->data(OwnTargetRole).toInt())].shown = on;
        else if (on)
            settings.regions << item->data(Qt::UserRole).toString();
    }
    settings.longPath = longPathBox->isChecked();
    double low = 0, high = 0;
    // Both heights go through the same checks, the low one first. The pointers let the loop fill
    // low and high for the comparison that follows.
    for (const auto& [edit, value, name] : { std::tuple { lowEdit, &low, Quor::tr("couche F basse") },
             std::tuple { highEdit, &high, Quor::tr("couche F haute") } }) {
        if (!fieldNumber(edit, *value)) {
            showError(typedNumberError(name, edit->text()));
            return;
        }
        // The range is tested for success and then negated, so that a NaN, which fails every
        // comparison, is refused too.
        if (!(*value >= MinLayerKm && *value <= MaxLayerKm)) {
            showError(Quor::tr("La %1 va de %2 à %3 km.").arg(name).arg(MinLayerKm).arg(MaxLayerKm));
            return;
        }
    }
    // Equal heights pass: 300 and 300 describe a mirror at a single height.
    if (low > high) {
        showError(
            Quor::tr("La couche F basse (%1 km) dépasse la haute (%2 km).").arg(numberText(low), numberText(high)));
        return;
    }
    settings.lowKm = QString::number(low, 'g', 10);
    settings.highKm = QString::number(high, 'g', 10);
    savePathsSettings(QString::fromLatin1(PathsSettingsFileName), settings);
    start();
}

void PathsWindow::addTarget()
{
    const QString name = nameEdit->text().trimmed(), place = placeEdit->text().trimmed();
    // All the checks come before the first change, so a refused name or place leaves the settings,
    // the list and the typed text as they were.
    if (!validTargetName(name))
        throw QuorError(Quor::tr("Donnez un nom à la cible (sans « | »)."));
    // The comparison is exact and heeds case, so "Lyon" and "lyon" can stand side by side.
    for (const OwnTarget& t : settings.own)
        if (t.name == name)
            throw QuorError(Quor::tr("Une cible s'appelle déjà « %1 ».").arg(name));
    placeOf(place); // throws the sentence that says what a place is
    settings.own.push_back({ name, place, true });
    savePathsSettings(QString::fromLatin1(PathsSettingsFileName), settings);
    fillTargetList();
    nameEdit->clear();
    placeEdit->clear();
    start();
}

void PathsWindow::removeTarget()
{
    const QListWidgetItem* item = targetList->currentItem();
    if (!item || !item->data(OwnTargetRole).isValid())
        return;
    // Erasing shifts the later targets down: with three targets, removing index 0 turns 1 and 2
    // into 0 and 1. The list must be refilled before any item's index is used again.
    settings.own.erase(settings.own.begin() + item->data(OwnTargetRole).toInt());
    savePathsSettings(QString::fromLatin1(PathsSettingsFileName), settings);
    fillTargetList();
    start();
}
