// SPDX-License-Identifier: GPL-3.0-or-later
// The fields of the line's route, the earth and the tuner's output.

#include "route_fields.h"
#include "toolkit/language.h"
#include "toolkit/number_text.h"

#include "commonmode/route.h"
#include "toolkit/errors.h"
#include "toolkit/widgets.h"

#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QLineEdit>

// Builds the form inside group and wires its fields to edited(). Each box item carries data beside
// its translated text, a settings key or, in hotBox, the branch number; show() and read() match on
// that data, so the wording can change freely. The loading flag is shared by show() and the
// handlers below: while it is set, no edited() goes out.
RouteFields::RouteFields(QWidget* parent)
    : QObject(parent)
{
    group = new QGroupBox(Quor::tr("Parcours de la ligne et terre"), parent);
    group->setObjectName(QStringLiteral("routeGroup"));
    auto* form = new QFormLayout(group);
    auto edit = [&](const char* name, const QString& label, const QString& hint) {
        return addFormField(form, name, label, hint);
    };
    descentEdit = edit("descentEdit", Quor::tr("Descente (m) :"),
        Quor::tr("La ligne descend d'abord à la verticale du point d'alimentation sur cette longueur"));
    slopeEdit = edit("slopeEdit", Quor::tr("Pente (°) :"),
        Quor::tr("Puis elle descend avec cette pente sous l'horizontale jusqu'à la hauteur de la boîte (90 : à la "
                 "verticale)"));
    tunerHeightEdit = edit("tunerHeightEdit", Quor::tr("Hauteur de la boîte (m) :"),
        Quor::tr(
            "Hauteur de la boîte d'accord au-dessus du sol ; la ligne y court à plat pour le reste de sa longueur"));
    azimuthEdit = edit("azimuthEdit", Quor::tr("Azimut (°) :"),
        Quor::tr("Direction de la ligne vue de dessus : 0 à angle droit du doublet, 90 vers le bout gauche, −90 vers "
                 "le bout droit"));
    lineDiameterEdit = edit("lineDiameterEdit", Quor::tr("Diamètre des conducteurs (mm) :"),
        Quor::tr("Diamètre de chacun des deux conducteurs de la ligne"));
    earthBox = new QComboBox(group);
    earthBox->setObjectName(QStringLiteral("earthBox"));
    earthBox->addItem(Quor::tr("radiaux"), earthKey(StationEarth::Radials));
    earthBox->addItem(Quor::tr("flottante"), earthKey(StationEarth::Floating));
    earthBox->setToolTip(Quor::tr("Radiaux : un fil de terre va du boîtier de la boîte à %1 radiaux de %2 m posés au "
                                  "sol ; flottante : aucune terre")
                             .arg(RadialCount)
                             .arg(numberText(RadialLengthM)));
    form->addRow(Quor::tr("Terre :"), earthBox);
    earthLeadEdit = edit(
        "earthLeadEdit", Quor::tr("Fil de terre (m) :"), Quor::tr("Longueur du fil du boîtier aux radiaux, en tout"));
    earthOhmsEdit = edit("earthOhmsEdit", Quor::tr("Résistance de terre (Ω) :"),
        Quor::tr("Résistance en série au pied du fil de terre"));
    outputBox = new QComboBox(group);
    outputBox->setObjectName(QStringLiteral("outputBox"));
    outputBox->addItem(Quor::tr("symétrique"), outputKey(TunerOutput::Symmetric));
    outputBox->addItem(Quor::tr("asymétrique"), outputKey(TunerOutput::Asymmetric));
    outputBox->setToolTip(Quor::tr("Symétrique : la tension de sortie partagée entre les deux fils ; asymétrique : un "
                                   "fil au boîtier"));
    form->addRow(Quor::tr("Sortie de la boîte :"), outputBox);
    hotBox = new QComboBox(group);
    hotBox->setObjectName(QStringLiteral("hotBox"));
    // The data are the integers stored in hotBranch: show() looks them up with findData() and
    // read() takes them back with toInt().
    hotBox->addItem(Quor::tr("celui de la branche 1"), 1);
    hotBox->addItem(Quor::tr("celui de la branche 2"), 2);
    hotBox->setToolTip(Quor::tr("Sortie asymétrique : le conducteur de la ligne venant de cette branche du doublet "
                                "(1 : la gauche) est sur la borne chaude, l'autre sur le boîtier"));
    form->addRow(Quor::tr("Fil sur la borne chaude :"), hotBox);

    // Looks at loading when a field changes, not when it is connected. The handlers below hold
    // copies of it, so it may be a local.
    auto changed = [this] {
        if (!loading)
            emit edited();
    };
    // textChanged also fires for setText(), not just for typing, which is why show() has to raise
    // loading.
    for (QLineEdit* e :
        { descentEdit, slopeEdit, tunerHeightEdit, azimuthEdit, lineDiameterEdit, earthLeadEdit, earthOhmsEdit })
        connect(e, &QLineEdit::textChanged, this, changed);
    // The enabled states are brought up to date before edited() goes out: a receiver that calls
    // read() at once relies on them, since read() skips disabled fields.
    connect(earthBox, &QComboBox::currentIndexChanged, this, [this, changed] {
        showEarthFields();
        changed();
    });
    connect(outputBox, &QComboBox::currentIndexChanged, this, [this, changed] {
        showEarthFields();
        changed();
    });
    connect(hotBox, &QComboBox::currentIndexChanged, this, changed);
}

void RouteFields::show(const CommonModeSettings& s)
{
    // setText() and setCurrentIndex() send their signals before they return, so the flag must stay
    // up until the last field is filled.
    loading = true;
    descentEdit->setText(numberText(s.descentM));
    slopeEdit->setText(numberText(s.slopeDeg));
    tunerHeightEdit->setText(numberText(s.tunerHeightM));
    azimuthEdit->setText(numberText(s.azimuthDeg));
    lineDiameterEdit->setText(numberText(s.lineDiameterMm));
    // findData() gives -1 for a value that no item carries, and the box then shows no choice.
    earthBox->setCurrentIndex(earthBox->findData(earthKey(s.earth)));
    earthLeadEdit->setText(numberText(s.earthLeadM));
    earthOhmsEdit->setText(numberText(s.earthOhms));
    outputBox->setCurrentIndex(outputBox->findData(outputKey(s.output)));
    hotBox->setCurrentIndex(hotBox->findData(s.hotBranch));
    // Needed although the boxes' handlers call it too: currentIndexChanged stays silent when the
    // index does not move. A first show() with a symmetric output finds index 0 already current,
    // and without this call hotBox would stay enabled.
    showEarthFields();
    loading = false;
}

// More than looks: read() takes the enabled state of a line edit as the sign that its text counts.
// With a floating earth the two earth edits are off, and their text is neither parsed nor checked
// there.
void RouteFields::showEarthFields()
{
    const bool radials = earthBox->currentData().toString() == earthKey(StationEarth::Radials);
    earthLeadEdit->setEnabled(radials);
    earthOhmsEdit->setEnabled(radials);
    hotBox->setEnabled(outputBox->currentData().toString() == outputKey(TunerOutput::Asymmetric));
}

// Works on a copy and passes through three stages: parsing each text, checking the settings
// together, then trying each number against the file's reader. The first failure ends it with its
// sentence in error.
bool RouteFields::read(CommonModeSettings& out, QString& error) const
{
    // Starting from out keeps the caller's values for whatever is not read from a field here, the
    // disabled ones included.
    CommonModeSettings s = out;
    // Each value points into s, so parsing a field fills the copy directly. The name is marked for
    // translation here and translated only when an error needs it; the key is the one
    // readRouteKey() is asked about.
    const struct {
        QLineEdit* edit;
        double* value;
        const char* name;
        const char* key;
    } fields[] = {
        { descentEdit, &s.descentM, QT_TRANSLATE_NOOP("Quor", "descente"), "descente" },
        { slopeEdit, &s.slopeDeg, QT_TRANSLATE_NOOP("Quor", "pente"), "pente" },
        { tunerHeightEdit, &s.tunerHeightM, QT_TRANSLATE_NOOP("Quor", "hauteur de la boîte"), "hauteur_boite" },
        { azimuthEdit, &s.azimuthDeg, QT_TRANSLATE_NOOP("Quor", "azimut"), "azimut" },
        { lineDiameterEdit, &s.lineDiameterMm, QT_TRANSLATE_NOOP("Quor", "diamètre des conducteurs"),
            "diametre_ligne" },
        { earthLeadEdit, &s.earthLeadM, QT_TRANSLATE_NOOP("Quor", "fil de terre"), "fil_terre" },
        { earthOhmsEdit, &s.earthOhms, QT_TRANSLATE_NOOP("Quor", "résistance de terre"), "r_terre" },
    };
    earthOfKey(earthBox->currentData().toString(), s.earth);
    outputOfKey(outputBox->currentData().toString(), s.output);
    s.hotBranch = hotBox->currentData().toInt();
    for (const auto& f : fields) {
        // A floating tuner has no lead: its fields are kept as they are.
        if (!f.edit->isEnabled())
            continue;
        if (!fieldNumber(f.edit, *f.value)) {
            error = typedNumberError(Quor::tr(f.name), f.edit->text());
            return false;
        }
    }
    // checkRouteFields() reports by throwing; the exception is turned into the error text here so
    // that callers only deal with false.
    try {
        checkRouteFields(s);
    } catch (const QuorError& e) {
        error = e.text;
        return false;
    }
    // What the settings file would not read back is not written either.
    for (const auto& f : fields) {
        if (!f.edit->isEnabled())
            continue;
        // A scratch object: only ok matters, and what is read into back is dropped.
        CommonModeSettings back;
        bool ok = false;
        // QString::number() writes a decimal point whatever the locale, so 12.5 typed with a comma
        // is tried as "12.5", with at most ten significant digits.
        readRouteKey(QString::fromLatin1(f.key), QString::number(*f.value, 'g', 10), back, ok);
        if (!ok) {
            error = Quor::tr("Le champ « %1 » : %2 est hors des limites.")
                        .arg(Quor::tr(f.name), f.edit->text().trimmed());
            return false;
        }
    }
    // The only write to out, reached once every enabled field has passed.
    out = s;
    return true;
}
