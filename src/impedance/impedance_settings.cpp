// SPDX-License-Identifier: GPL-3.0-or-later
// The impedance window's group "Antenne et ligne": its fields, what the
// settings file gives them, and what they say.

#include "impedance_window.h"
#include "toolkit/language.h"
#include "toolkit/number_text.h"

#include "core/colours.h"
#include "impedance/charts.h"
#include "toolkit/guard.h"
#include "toolkit/widgets.h"

#include <QComboBox>
#include <QFile>
#include <QFormLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <cmath>

namespace {

const QString CustomGround = QStringLiteral("saisi");

// A value put in a field, as the user would type it.
QString num(double v) { return numberText(v); }

} // namespace

void ImpedanceWindow::buildSettings()
{
    auto* group = new QGroupBox(Quor::tr("Antenne et ligne"), this);
    group->setObjectName(QStringLiteral("antennaGroup"));
    auto* form = new QFormLayout(group);
    auto edit = [&](const char* name, const QString& label, const QString& hint) {
        auto* e = new QLineEdit(group);
        e->setObjectName(QString::fromLatin1(name));
        e->setToolTip(hint);
        e->setMaximumWidth(90);
        form->addRow(label, e);
        return e;
    };
    branchLabel = new QLabel(group);
    branchLabel->setObjectName(QStringLiteral("branchLabel"));
    form->addRow(Quor::tr("Branche :"), branchLabel);
    lineLabel = new QLabel(group);
    lineLabel->setObjectName(QStringLiteral("lineLabel"));
    form->addRow(Quor::tr("Ligne :"), lineLabel);
    heightEdit = edit("heightEdit", Quor::tr("Hauteur (m) :"),
        Quor::tr("Hauteur du point d'alimentation au-dessus du sol (le sommet d'un V inversé)"));
    diameterEdit = edit("diameterEdit", Quor::tr("Diamètre (mm) :"), Quor::tr("Diamètre du fil"));
    materialBox = new QComboBox(group);
    materialBox->setObjectName(QStringLiteral("materialBox"));
    materialBox->addItem(Quor::tr("cuivre"), QStringLiteral("cuivre"));
    materialBox->addItem(Quor::tr("aluminium"), QStringLiteral("aluminium"));
    materialBox->addItem(Quor::tr("conducteur parfait"), QStringLiteral("parfait"));
    form->addRow(Quor::tr("Matériau :"), materialBox);
    groundBox = new QComboBox(group);
    groundBox->setObjectName(QStringLiteral("groundBox"));
    int count = 0;
    const GroundPreset* presets = groundPresets(count);
    for (int i = 0; i < count; ++i)
        groundBox->addItem(Quor::tr(presets[i].label), QString::fromLatin1(presets[i].key));
    groundBox->addItem(Quor::tr("sol saisi (εr, σ)"), CustomGround);
    form->addRow(Quor::tr("Sol :"), groundBox);
    epsrEdit = edit("epsrEdit", Quor::tr("εr du sol :"), Quor::tr("Permittivité relative du sol"));
    sigmaEdit = edit("sigmaEdit", Quor::tr("σ du sol (S/m) :"), Quor::tr("Conductivité du sol"));
    z0Box = new QComboBox(group);
    z0Box->setObjectName(QStringLiteral("z0Box"));
    z0Box->setEditable(true);
    z0Box->addItems({ QStringLiteral("300"), QStringLiteral("450"), QStringLiteral("600") });
    z0Box->setToolTip(Quor::tr("Impédance caractéristique de la ligne, en ohms"));
    form->addRow(Quor::tr("Z0 de la ligne (Ω) :"), z0Box);
    lossEdit = edit("lossEdit", Quor::tr("Pertes (dB/100 m à 10 MHz) :"),
        Quor::tr("Pertes de la ligne adaptée ; elles croissent comme la racine de la fréquence"));
    noticeLabel = new QLabel(group);
    noticeLabel->setObjectName(QStringLiteral("noticeLabel"));
    noticeLabel->setWordWrap(true);
    // A damaged file's notice wraps within the group, never widens the window.
    noticeLabel->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    noticeLabel->setMinimumWidth(300);
    setTextColour(noticeLabel, colours::clMaroon);
    form->addRow(noticeLabel);

    // How it hangs: a group of its own beside the first.
    auto* shapeGroup = new QGroupBox(Quor::tr("Forme du doublet"), this);
    shapeGroup->setObjectName(QStringLiteral("shapeGroup"));
    auto* shapeForm = new QFormLayout(shapeGroup);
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
    shapeLabel->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    shapeLabel->setMinimumWidth(220);
    shapeForm->addRow(shapeLabel);
    shapeView = new ShapeView(shapeGroup);
    shapeView->setObjectName(QStringLiteral("shapeView"));
    shapeView->setToolTip(Quor::tr("En haut, le doublet vu de côté au-dessus du sol, les hauteurs en mètres ; "
                                   "en bas, vu de dessus, avec l'écart entre les bouts. Même échelle."));
    shapeForm->addRow(shapeView);

    auto guarded = [this] { runGuarded(boxes, [this] { settingsEdited(); }); };
    for (QLineEdit* e : { leftEndEdit, rightEndEdit, planEdit, tailEdit })
        connect(e, &QLineEdit::textChanged, this, guarded);
    for (QLineEdit* e : { heightEdit, diameterEdit, epsrEdit, sigmaEdit, lossEdit })
        connect(e, &QLineEdit::textChanged, this, guarded);
    connect(materialBox, &QComboBox::currentIndexChanged, this, guarded);
    connect(groundBox, &QComboBox::currentIndexChanged, this, [this] {
        runGuarded(boxes, [this] {
            showGroundFields();
            settingsEdited();
        });
    });
    connect(z0Box, &QComboBox::editTextChanged, this, guarded);
}

void ImpedanceWindow::loadSettings()
{
    QString notice;
    settings = loadAntennaSettings(QString::fromLatin1(AntennaSettingsFileName), notice);
    settingsNotice = notice;
    // No file yet is the first start, not a fault.
    firstStart = !QFile::exists(QString::fromLatin1(AntennaSettingsFileName));
    edgesNotice.clear();
    edges = loadBandEdges(QString::fromLatin1(BandEdgesFileName), edgesNotice);
    showNotices();
    loading = true;
    heightEdit->setText(num(settings.heightM));
    diameterEdit->setText(num(settings.diameterMm));
    materialBox->setCurrentIndex(materialBox->findData(QString::fromLatin1(materialKey(settings.material))));
    const int preset = groundBox->findData(groundKey(settings.ground));
    groundBox->setCurrentIndex(preset >= 0 ? preset : groundBox->findData(CustomGround));
    customEpsr = num(settings.ground.epsr);
    customSigma = num(settings.ground.sigma);
    showGroundFields();
    z0Box->setEditText(num(settings.z0));
    lossEdit->setText(num(settings.lossDb100m));
    leftEndEdit->setText(std::isnan(settings.endHeightM[0]) ? QString() : num(settings.endHeightM[0]));
    rightEndEdit->setText(std::isnan(settings.endHeightM[1]) ? QString() : num(settings.endHeightM[1]));
    planEdit->setText(num(settings.planAngleDeg));
    tailEdit->setText(num(settings.tailM));
    loading = false;
}

void ImpedanceWindow::showGroundFields()
{
    // The greyed fields show the chosen preset's ground; a typed ground
    // comes back when "sol saisi" is chosen again.
    const QString key = groundBox->currentData().toString();
    const bool custom = key == CustomGround;
    const bool wasLoading = loading;
    loading = true;
    if (custom) {
        epsrEdit->setText(customEpsr);
        sigmaEdit->setText(customSigma);
    } else {
        if (epsrEdit->isEnabled()) {
            customEpsr = epsrEdit->text();
            customSigma = sigmaEdit->text();
        }
        Ground g;
        groundOfKey(key, g);
        const bool real = g.kind == GroundKind::Real;
        epsrEdit->setText(real ? num(g.epsr) : QString());
        sigmaEdit->setText(real ? num(g.sigma) : QString());
        epsrEdit->setPlaceholderText(real ? QString() : QStringLiteral("—"));
        sigmaEdit->setPlaceholderText(real ? QString() : QStringLiteral("—"));
    }
    epsrEdit->setEnabled(custom);
    sigmaEdit->setEnabled(custom);
    loading = wasLoading;
}

bool ImpedanceWindow::readSettings(AntennaSettings& s)
{
    const struct {
        QLineEdit* edit;
        double* value;
        const char* name;
    } fields[] = { { heightEdit, &s.heightM, QT_TRANSLATE_NOOP("Quor", "hauteur") },
        { diameterEdit, &s.diameterMm, QT_TRANSLATE_NOOP("Quor", "diamètre") },
        { lossEdit, &s.lossDb100m, QT_TRANSLATE_NOOP("Quor", "pertes") }, { z0Box->lineEdit(), &s.z0, "Z0" } };
    for (const auto& f : fields) {
        if (!fieldNumber(f.edit, *f.value)) {
            showError(typedNumberError(Quor::tr(f.name), f.edit->text()));
            return false;
        }
    }
    const struct {
        QLineEdit* edit;
        double* value;
    } ends[] = { { leftEndEdit, &s.endHeightM[0] }, { rightEndEdit, &s.endHeightM[1] } };
    for (const auto& e : ends) {
        // Empty: level with the feed point.
        if (e.edit->text().trimmed().isEmpty()) {
            *e.value = NAN;
        } else if (!fieldNumber(e.edit, *e.value)) {
            showError(Quor::tr("La hauteur d'un bout doit être un nombre, ou rester vide pour la hauteur du centre."));
            return false;
        }
    }
    if (!fieldNumber(planEdit, s.planAngleDeg)) {
        showError(typedNumberError(Quor::tr("angle vu de dessus"), planEdit->text()));
        return false;
    }
    if (!fieldNumber(tailEdit, s.tailM)) {
        showError(typedNumberError(Quor::tr("retombée"), tailEdit->text()));
        return false;
    }
    materialOfKey(materialBox->currentData().toString(), s.material);
    const QString ground = groundBox->currentData().toString();
    if (ground == CustomGround) {
        s.ground.kind = GroundKind::Real;
        if (!fieldNumber(epsrEdit, s.ground.epsr) || !fieldNumber(sigmaEdit, s.ground.sigma)) {
            showError(Quor::tr("εr et σ du sol doivent être des nombres."));
            return false;
        }
    } else {
        groundOfKey(ground, s.ground);
    }
    return true;
}

void ImpedanceWindow::showShape(const Antenna* antenna)
{
    if (!antenna) {
        shapeView->setShape(nullptr);
        shapeLabel->clear();
        return;
    }
    const DoubletShape shape = doubletShape(*antenna);
    shapeView->setShape(&shape);
    shapeLabel->setText(shapeSummary(shape));
}
