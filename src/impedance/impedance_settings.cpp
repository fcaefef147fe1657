// SPDX-License-Identifier: GPL-3.0-or-later
// The impedance window's group "Antenne et ligne": its fields, what the
// settings file gives them, and what they say.

#include "impedance_window.h"
#include "toolkit/language.h"

#include "core/colours.h"
#include "toolkit/guard.h"
#include "toolkit/widgets.h"

#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <cmath>

namespace {

const QString CustomGround = QStringLiteral("saisi");

bool numberOf(const QLineEdit* e, double& out)
{
    bool ok = false;
    const double v = e->text().trimmed().replace(QLatin1Char(','), QLatin1Char('.')).toDouble(&ok);
    if (ok && std::isfinite(v))
        out = v;
    return ok && std::isfinite(v);
}

QString num(double v) { return QString::number(v, 'g', 8); }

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
    heightEdit = edit("heightEdit", Quor::tr("Hauteur (m) :"), Quor::tr("Hauteur du fil au-dessus du sol"));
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
    setTextColour(noticeLabel, colours::clMaroon);
    form->addRow(noticeLabel);

    auto guarded = [this] { runGuarded(boxes, [this] { settingsEdited(); }); };
    for (QLineEdit* e : { heightEdit, diameterEdit, epsrEdit, sigmaEdit, lossEdit })
        connect(e, &QLineEdit::textChanged, this, guarded);
    connect(materialBox, &QComboBox::currentIndexChanged, this, guarded);
    connect(groundBox, &QComboBox::currentIndexChanged, this, guarded);
    connect(z0Box, &QComboBox::editTextChanged, this, guarded);
}

void ImpedanceWindow::loadSettings()
{
    QString notice;
    settings = loadAntennaSettings(QString::fromLatin1(AntennaSettingsFileName), notice);
    QString edgesNotice;
    edges = loadBandEdges(QString::fromLatin1(BandEdgesFileName), edgesNotice);
    noticeLabel->setText((notice + QLatin1Char(' ') + edgesNotice).trimmed());
    loading = true;
    heightEdit->setText(num(settings.heightM));
    diameterEdit->setText(num(settings.diameterMm));
    materialBox->setCurrentIndex(materialBox->findData(QString::fromLatin1(materialKey(settings.material))));
    const int preset = groundBox->findData(groundKey(settings.ground));
    groundBox->setCurrentIndex(preset >= 0 ? preset : groundBox->findData(CustomGround));
    epsrEdit->setText(num(settings.ground.epsr));
    sigmaEdit->setText(num(settings.ground.sigma));
    z0Box->setEditText(num(settings.z0));
    lossEdit->setText(num(settings.lossDb100m));
    loading = false;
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
        if (!numberOf(f.edit, *f.value)) {
            showError(Quor::tr("Le champ %1 n'est pas un nombre.").arg(Quor::tr(f.name)));
            return false;
        }
    }
    materialOfKey(materialBox->currentData().toString(), s.material);
    const QString ground = groundBox->currentData().toString();
    const bool custom = ground == CustomGround;
    epsrEdit->setEnabled(custom);
    sigmaEdit->setEnabled(custom);
    if (custom) {
        s.ground.kind = GroundKind::Real;
        if (!numberOf(epsrEdit, s.ground.epsr) || !numberOf(sigmaEdit, s.ground.sigma)) {
            showError(Quor::tr("εr et σ du sol doivent être des nombres."));
            return false;
        }
    } else {
        groundOfKey(ground, s.ground);
    }
    return true;
}
