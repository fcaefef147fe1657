// SPDX-License-Identifier: GPL-3.0-or-later
// The fields of the doublet and its line, what the settings give them, and
// what they say.

#include "antenna_fields.h"
#include "toolkit/language.h"
#include "toolkit/number_text.h"

#include "core/colours.h"
#include "stationwindow/shape_view.h"
#include "toolkit/widgets.h"

#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <cmath>

namespace {

// Builds two groups of widgets for a doublet and its line, fills them from an AntennaSettings and
// reads them back as numbers, or as a sentence saying which entry is wrong. Settings come in
// through show(), and a change by the user goes out as edited(), which carries no value: read()
// gives the new ones. The loading flag is shared by both directions and keeps the writes done here
// from passing for the user's. The ground's two figures are either typed or a preset's, and the
// typed pair is kept aside while a preset shows.
const QString CustomGround = QStringLiteral("saisi");

// A value put in a field, as the user would type it.
QString num(double v) { return numberText(v); }

} // namespace

// Both groups are children of parent but are put in no layout here, so that is left to the caller.
// The signals are connected last, so filling the boxes below reaches no handler.
AntennaFields::AntennaFields(QWidget* parent)
    : QObject(parent)
{
    antennaGroup = new QGroupBox(Quor::tr("Antenne et ligne"), parent);
    antennaGroup->setObjectName(QStringLiteral("antennaGroup"));
    auto* form = new QFormLayout(antennaGroup);
    auto edit = [&](const char* name, const QString& label, const QString& hint) {
        return addFormField(form, name, label, hint);
    };
    branchLabel = new QLabel(antennaGroup);
    branchLabel->setObjectName(QStringLiteral("branchLabel"));
    form->addRow(Quor::tr("Branche :"), branchLabel);
    lineLabel = new QLabel(antennaGroup);
    lineLabel->setObjectName(QStringLiteral("lineLabel"));
    form->addRow(Quor::tr("Ligne :"), lineLabel);
    heightEdit = edit("heightEdit", Quor::tr("Hauteur (m) :"),
        Quor::tr("Hauteur du point d'alimentation au-dessus du sol (le sommet d'un V inversé)"));
    diameterEdit = edit("diameterEdit", Quor::tr("Diamètre (mm) :"), Quor::tr("Diamètre du fil"));
    materialBox = new QComboBox(antennaGroup);
    materialBox->setObjectName(QStringLiteral("materialBox"));
    // The label follows the language but the item's data does not: show() finds the item by this
    // key and read() passes it to materialOfKey.
    materialBox->addItem(Quor::tr("cuivre"), QStringLiteral("cuivre"));
    materialBox->addItem(Quor::tr("aluminium"), QStringLiteral("aluminium"));
    materialBox->addItem(Quor::tr("conducteur parfait"), QStringLiteral("parfait"));
    form->addRow(Quor::tr("Matériau :"), materialBox);
    groundBox = new QComboBox(antennaGroup);
    groundBox->setObjectName(QStringLiteral("groundBox"));
    int count = 0;
    const GroundPreset* presets = groundPresets(count);
    for (int i = 0; i < count; ++i)
        groundBox->addItem(Quor::tr(presets[i].label), QString::fromLatin1(presets[i].key));
    // This entry is no preset: show() falls back on it when findData knows no key for the ground,
    // and read() then takes the two typed figures.
    groundBox->addItem(Quor::tr("sol saisi (εr, σ)"), CustomGround);
    form->addRow(Quor::tr("Sol :"), groundBox);
    epsrEdit = edit("epsrEdit", Quor::tr("εr du sol :"), Quor::tr("Permittivité relative du sol"));
    sigmaEdit = edit("sigmaEdit", Quor::tr("σ du sol (S/m) :"), Quor::tr("Conductivité du sol"));
    z0Box = new QComboBox(antennaGroup);
    z0Box->setObjectName(QStringLiteral("z0Box"));
    // The text counts, not the chosen item: read() goes through the box's line edit, so 300 from
    // the list and a typed 375 are treated alike.
    z0Box->setEditable(true);
    z0Box->addItems({ QStringLiteral("300"), QStringLiteral("450"), QStringLiteral("600") });
    z0Box->setToolTip(Quor::tr("Impédance caractéristique de la ligne, en ohms"));
    form->addRow(Quor::tr("Z0 de la ligne (Ω) :"), z0Box);
    lossEdit = edit("lossEdit", Quor::tr("Pertes (dB/100 m à 10 MHz) :"),
        Quor::tr("Pertes de la ligne adaptée ; elles croissent comme la racine de la fréquence"));
    noticeLabel = new QLabel(antennaGroup);
    noticeLabel->setObjectName(QStringLiteral("noticeLabel"));
    noticeLabel->setWordWrap(true);
    // A damaged file's notice wraps within the group, never widens the window.
    noticeLabel->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    noticeLabel->setMinimumWidth(300);
    setTextColour(noticeLabel, colours::clMaroon);
    form->addRow(noticeLabel);

    // How it hangs: a group of its own beside the first.
    shapeGroup = new QGroupBox(Quor::tr("Forme du doublet"), parent);
    shapeGroup->setObjectName(QStringLiteral("shapeGroup"));
    auto* shapeForm = new QFormLayout(shapeGroup);
    // The placeholder shows only while the field is empty. For the two end heights empty is a
    // valid answer, which read() turns into NaN, hence the "= centre" they are given.
    auto shapeEdit = [&](const char* name, const QString& label, const QString& hint, const QString& placeholder) {
        auto* e = new QLineEdit(shapeGroup);
        e->setObjectName(QString::fromLatin1(name));
        e->setToolTip(hint);
        e->setPlaceholderText(placeholder);
        e->setMinimumWidth(80);
        e->setMaximumWidth(90);
        shapeForm->addRow(label, e);
        return e;
    };
    const QString level = Quor::tr("= centre");
    leftEndEdit = shapeEdit("leftEndEdit", Quor::tr("Bout gauche (m) :"),
        Quor::tr("Hauteur du bout gauche ; vide : à la hauteur du centre. Plus bas : V inversé ; "
                 "des bouts inégaux : doublet incliné."),
        level);
    rightEndEdit = shapeEdit("rightEndEdit", Quor::tr("Bout droit (m) :"),
        Quor::tr("Hauteur du bout droit ; vide : à la hauteur du centre."), level);
    planEdit = shapeEdit("planEdit", Quor::tr("Angle vu de dessus (°) :"),
        Quor::tr("Angle entre les branches vu de dessus : 180 pour un fil droit, jusqu'à %1.").arg(MinPlanAngleDeg),
        QString());
    tailEdit = shapeEdit("tailEdit", Quor::tr("Retombée (m) :"),
        Quor::tr("Longueur qui pend à la verticale au bout de chaque branche (comprise dans la branche)."), QString());
    shapeLabel = new QLabel(shapeGroup);
    shapeLabel->setObjectName(QStringLiteral("shapeLabel"));
    shapeLabel->setWordWrap(true);
    // The ignored width hint lets a long sentence wrap instead of widening the group, and the
    // minimum width below keeps the label readable.
    shapeLabel->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    shapeLabel->setMinimumWidth(220);
    shapeForm->addRow(shapeLabel);
    shapeView = new ShapeView(shapeGroup);
    shapeView->setObjectName(QStringLiteral("shapeView"));
    shapeView->setToolTip(Quor::tr("En haut, le doublet vu de côté au-dessus du sol, les hauteurs en mètres ; "
                                   "en bas, vu de dessus, avec l'écart entre les bouts. Même échelle."));
    shapeForm->addRow(shapeView);

    // The flag is looked at when the signal comes, not when it is connected. It is needed because
    // textChanged also fires for setText, which show() and showGroundFields() use.
    auto changed = [this] {
        if (!loading)
            emit edited();
    };
    for (QLineEdit* e :
        { leftEndEdit, rightEndEdit, planEdit, tailEdit, heightEdit, diameterEdit, epsrEdit, sigmaEdit, lossEdit })
        connect(e, &QLineEdit::textChanged, this, changed);
    connect(materialBox, &QComboBox::currentIndexChanged, this, changed);
    // The ground's figures are refreshed before edited() goes out, so a listener that calls read()
    // finds the fields in their new state. showGroundFields() mutes its own writes, so one choice
    // sends one edited(), not one per field.
    connect(groundBox, &QComboBox::currentIndexChanged, this, [this, changed] {
        showGroundFields();
        changed();
    });
    // This signal covers both typing a value and picking one from the list.
    connect(z0Box, &QComboBox::editTextChanged, this, changed);
}

// The flag is raised for the whole method and lowered at its end, so a return added in between
// would leave the fields mute.
void AntennaFields::show(const AntennaSettings& s)
{
    loading = true;
    heightEdit->setText(num(s.heightM));
    diameterEdit->setText(num(s.diameterMm));
    materialBox->setCurrentIndex(materialBox->findData(QString::fromLatin1(materialKey(s.material))));
    const int preset = groundBox->findData(groundKey(s.ground));
    groundBox->setCurrentIndex(preset >= 0 ? preset : groundBox->findData(CustomGround));
    // Set after the ground box, whose change handler may have just saved the old typed text into
    // these two.
    customEpsr = num(s.ground.epsr);
    customSigma = num(s.ground.sigma);
    // Called outright because the box sends no signal when its index stays the same, and because a
    // signal it did send came before the two lines above.
    showGroundFields();
    z0Box->setEditText(num(s.z0));
    lossEdit->setText(num(s.lossDb100m));
    // NaN stands for an end level with the centre and shows as an empty field. Heights of NaN and
    // 6 give an empty left field and a 6 on the right, and read() makes the same pair of them
    // again.
    leftEndEdit->setText(std::isnan(s.endHeightM[0]) ? QString() : num(s.endHeightM[0]));
    rightEndEdit->setText(std::isnan(s.endHeightM[1]) ? QString() : num(s.endHeightM[1]));
    planEdit->setText(num(s.planAngleDeg));
    tailEdit->setText(num(s.tailM));
    loading = false;
}

void AntennaFields::showGroundFields()
{
    // The greyed fields show the chosen preset's ground; a typed ground
    // comes back when "sol saisi" is chosen again.
    const QString key = groundBox->currentData().toString();
    const bool custom = key == CustomGround;
    // The old state is put back at the end rather than false, as show() calls this halfway
    // through: clearing the flag would make its remaining setText calls send edited().
    const bool wasLoading = loading;
    loading = true;
    if (custom) {
        epsrEdit->setText(customEpsr);
        sigmaEdit->setText(customSigma);
    } else {
        // Fields still enabled mean that the ground was a typed one until now, so their text is
        // saved before the preset's figures replace it. With 13 typed, going to one preset, then
        // to another, then back gives 13 again: the second change finds the fields greyed and
        // saves nothing.
        if (epsrEdit->isEnabled()) {
            customEpsr = epsrEdit->text();
            customSigma = sigmaEdit->text();
        }
        Ground g;
        groundOfKey(key, g);
        const bool real = g.kind == GroundKind::Real;
        epsrEdit->setText(real ? num(g.epsr) : QString());
        sigmaEdit->setText(real ? num(g.sigma) : QString());
        // A ground that is not Real has no such figures to show, so the emptied fields carry a
        // dash.
        epsrEdit->setPlaceholderText(real ? QString() : QStringLiteral("—"));
        sigmaEdit->setPlaceholderText(real ? QString() : QStringLiteral("—"));
    }
    // Must stay after the isEnabled() test above, which reads the state left by the previous
    // choice.
    epsrEdit->setEnabled(custom);
    sigmaEdit->setEnabled(custom);
    loading = wasLoading;
}

// Stops at the first entry that does not read as a number. s is filled along the way, so after
// false it may hold some new values among the old ones and only error counts.
bool AntennaFields::read(AntennaSettings& s, QString& error) const
{
    // The order decides which field is named when several are wrong. The names are only marked for
    // translation here and translated when the sentence is built.
    const struct {
        QLineEdit* edit;
        double* value;
        const char* name;
    } fields[] = { { heightEdit, &s.heightM, QT_TRANSLATE_NOOP("Quor", "hauteur") },
        { diameterEdit, &s.diameterMm, QT_TRANSLATE_NOOP("Quor", "diamètre") },
        { lossEdit, &s.lossDb100m, QT_TRANSLATE_NOOP("Quor", "pertes") }, { z0Box->lineEdit(), &s.z0, "Z0" } };
    for (const auto& f : fields) {
        if (!fieldNumber(f.edit, *f.value)) {
            error = typedNumberError(Quor::tr(f.name), f.edit->text());
            return false;
        }
    }
    // The ends are kept out of the table above because they may be left empty. Spaces alone count
    // as empty too.
    const struct {
        QLineEdit* edit;
        double* value;
    } ends[] = { { leftEndEdit, &s.endHeightM[0] }, { rightEndEdit, &s.endHeightM[1] } };
    for (const auto& e : ends) {
        // Empty: level with the feed point.
        if (e.edit->text().trimmed().isEmpty()) {
            *e.value = NAN;
        } else if (!fieldNumber(e.edit, *e.value)) {
            error = Quor::tr("La hauteur d'un bout doit être un nombre, ou rester vide pour la hauteur du centre.");
            return false;
        }
    }
    if (!fieldNumber(planEdit, s.planAngleDeg)) {
        error = typedNumberError(Quor::tr("angle vu de dessus"), planEdit->text());
        return false;
    }
    if (!fieldNumber(tailEdit, s.tailM)) {
        error = typedNumberError(Quor::tr("retombée"), tailEdit->text());
        return false;
    }
    materialOfKey(materialBox->currentData().toString(), s.material);
    const QString ground = groundBox->currentData().toString();
    if (ground == CustomGround) {
        s.ground.kind = GroundKind::Real;
        if (!fieldNumber(epsrEdit, s.ground.epsr) || !fieldNumber(sigmaEdit, s.ground.sigma)) {
            error = Quor::tr("εr et σ du sol doivent être des nombres.");
            return false;
        }
    } else {
        // A preset's ground comes from its key, not from the greyed fields, which are blank for a
        // ground that is not Real.
        groundOfKey(ground, s.ground);
    }
    return true;
}

void AntennaFields::showShape(const Antenna* antenna) { showDoubletShape(shapeView, shapeLabel, antenna); }

void AntennaFields::showLengths(const QString& branchCm, const QString& lineCm, const QString& lineFactor)
{
    // These are labels connected to nothing, so setting them needs no loading flag.
    branchLabel->setText(QStringLiteral("%1 cm").arg(branchCm));
    lineLabel->setText(Quor::tr("%1 cm, coefficient %2").arg(lineCm, lineFactor));
}
