// SPDX-License-Identifier: GPL-3.0-or-later
#include "chain_editor.h"
#include "toolkit/language.h"
#include "toolkit/number_text.h"

#include "station/feeders.h"
#include "station/ledger.h"
#include "toolkit/errors.h"
#include "toolkit/widgets.h"

#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>

namespace {

// Lays out one station's column of fields in a grid whose first column holds the row names, and
// turns the fields into either of two forms. show() and choice() exchange a ChainChoice, made of
// keys and number texts, while chain() builds the StationChain used for computing and has it
// checked. Each box keeps a key as its items' data, and that key, not the translated label, links
// the fields to the presets. The user's changes go out as edited(), and the loading flag mutes the
// boxes while show() sets them.
const QString MyTuner = QStringLiteral("mienne");
// No ladder preset may bear this key: chain() keeps the line it is given because ladderPreset()
// finds nothing under it.
const QString SettingsLine = QStringLiteral("reglages");

} // namespace

namespace {

// The fields' names, in the order of the rows.
const char* const FieldNames[] = {
    QT_TRANSLATE_NOOP("Quor", "Boîte d'accord :"),
    QT_TRANSLATE_NOOP("Quor", "Modèle de boîte :"),
    QT_TRANSLATE_NOOP("Quor", "Balun :"),
    QT_TRANSLATE_NOOP("Quor", "Pertes du balun (dB) :"),
    QT_TRANSLATE_NOOP("Quor", "Coaxial :"),
    QT_TRANSLATE_NOOP("Quor", "Longueur du coaxial (m) :"),
    QT_TRANSLATE_NOOP("Quor", "Ligne bifilaire :"),
    QT_TRANSLATE_NOOP("Quor", "Puissance (W) :"),
};

} // namespace

// The eight names take rows 1 to 8, below the titles in row 0, and must keep the order in which
// the constructor adds its fields. Call this before building the editor of column 1, which looks
// for these labels to tie its fields to them.
void ChainEditor::labels(QGridLayout* grid, QWidget* parent)
{
    int row = 1;
    for (const char* name : FieldNames)
        grid->addWidget(new QLabel(Quor::tr(name), parent), row++, 0);
}

ChainEditor::ChainEditor(const QString& title, const QString& prefix, QGridLayout* grid, int column, QWidget* parent)
    : QObject(parent)
    , name(title)
{
    setObjectName(prefix + QStringLiteral("Station"));
    // The title is escaped because the label is rich text: a "<" in it would otherwise be taken
    // for markup.
    titleLabel = new QLabel(QStringLiteral("<b>%1</b>").arg(title.toHtmlEscaped()), parent);
    grid->addWidget(titleLabel, 0, column);
    // Shared by the helpers below: each field added takes the current row and moves on by one, so
    // the order of the calls is the order on screen. The buddy is set before the row advances.
    int row = 1;
    // The row's name leads to the first station's field (Alt + its letter).
    auto buddy = [&](QWidget* field) {
        if (QLayoutItem* item = grid->itemAtPosition(row, 0); item && column == 1)
            if (auto* label = qobject_cast<QLabel*>(item->widget()))
                label->setBuddy(field);
    };
    auto combo = [&](const char* objectName) {
        auto* b = new QComboBox(parent);
        b->setObjectName(prefix + QLatin1String(objectName));
        // Wide enough for every name: none is cut.
        b->setSizeAdjustPolicy(QComboBox::AdjustToContents);
        buddy(b);
        grid->addWidget(b, row++, column);
        // This signal also fires when the code changes the index, hence the flag. Adding a box's
        // first item moves the index from -1 to 0 too, but nothing outside can be connected to
        // edited() during construction.
        connect(b, &QComboBox::currentIndexChanged, this, [this] {
            if (!loading)
                emit edited();
        });
        return b;
    };
    auto edit = [&](const char* objectName, const QString& hint) {
        auto* e = new QLineEdit(parent);
        e->setObjectName(prefix + QLatin1String(objectName));
        e->setToolTip(hint);
        e->setMaximumWidth(80);
        buddy(e);
        grid->addWidget(e, row++, column);
        // textEdited fires for typing only, not for setText, so no flag is needed here.
        connect(e, &QLineEdit::textEdited, this, [this] { emit edited(); });
        return e;
    };
    placeBox = combo("PlaceBox");
    placeBox->addItem(Quor::tr("au bout de la ligne"), QStringLiteral("ligne"));
    placeBox->addItem(Quor::tr("à l'émetteur"), QStringLiteral("emetteur"));
    placeBox->addItem(Quor::tr("aucune"), QStringLiteral("aucune"));
    placeBox->setToolTip(Quor::tr("Au bout de la ligne : le coaxial va de la boîte à l'émetteur. À l'émetteur : "
                                  "ligne, balun, coaxial, puis la boîte. Aucune : l'accord intégré de l'émetteur "
                                  "rattrape un ROS de 3 au plus."));
    tunerBox = combo("TunerBox");
    tunerBox->addItem(Quor::tr("ma boîte (fenêtre Boîte d'accord)"), MyTuner);
    tunerBox->setItemData(0, Quor::tr("Celle de la fenêtre Boîte d'accord"), Qt::ToolTipRole);
    // The "perso" preset is not offered: the first item takes the parts of the user's own settings
    // instead.
    for (const TunerPreset& t : tunerPresets())
        if (QLatin1String(t.key) != QLatin1String("perso"))
            tunerBox->addItem(Quor::tr(t.label), QString::fromLatin1(t.key));
    balunBox = combo("BalunBox");
    // The data is the ratio as an integer, which chain() and choice() read back with toInt().
    balunBox->addItem(QStringLiteral("1:1"), 1);
    balunBox->addItem(QStringLiteral("4:1"), 4);
    balunLossEdit
        = edit("BalunLossEdit", Quor::tr("Ce que le balun perd, en dB (0 à %1)").arg(numberText(MaxBalunLossDb)));
    coaxBox = combo("CoaxBox");
    for (const CoaxPreset& c : coaxPresets())
        coaxBox->addItem(Quor::tr(c.label), QString::fromLatin1(c.key));
    for (const char* key : { "50", "75" }) {
        // A coax of that impedance only: its other figures said.
        Line coax;
        // The same call as in chain(), so the impedance and loss in the label are those the
        // computation uses.
        coaxOfKey(key, coax);
        coaxBox->addItem(
            Quor::tr("%1 Ω, %2 dB/100 m à 10 MHz").arg(numberText(coax.z0), numberText(coax.lossDb100m)), key);
    }
    coaxLengthEdit = edit("CoaxLengthEdit", Quor::tr("0 : pas de coaxial"));
    ladderBox = combo("LadderBox");
    // Must stay the first item: setSettingsLine() rewrites the text at index 0, and show() falls
    // back on that index for an unknown key.
    ladderBox->addItem(Quor::tr("Z0 et pertes de ma station"), SettingsLine);
    for (const LadderPreset& l : ladderPresets())
        ladderBox->addItem(Quor::tr(l.label), QString::fromLatin1(l.key));
    ladderBox->setToolTip(Quor::tr("Un type mesuré remplace l'impédance, le coefficient et les pertes de la ligne ; "
                                   "sa longueur reste celle de la fenêtre principale."));
    powerEdit = edit("PowerEdit", Quor::tr("Puissance de l'émetteur"));
}

void ChainEditor::setEnabled(bool on)
{
    for (QWidget* w : std::initializer_list<QWidget*> {
             placeBox, tunerBox, balunBox, balunLossEdit, coaxBox, coaxLengthEdit, ladderBox, powerEdit })
        w->setEnabled(on);
    // Remembered because show() and chain() set the tuner box's state again later and must not
    // enable it in a column that is switched off.
    editable = on;
    // The loop above enabled every field, so the tuner box is greyed again where the station has
    // no tuner.
    if (on)
        tunerBox->setEnabled(placeBox->currentData().toString() != QLatin1String("aucune"));
}

// The tuner's name is read from the box and the rest from c, so c should be the chain these fields
// currently give.
QString ChainEditor::inWords(const StationChain& c, const TunerSettings& mine) const
{
    if (c.place == TunerPlace::None)
        return Quor::tr("%1 : %2 W ; %3").arg(name, numberText(c.powerW), chainInWords(c));
    QString tuner = tunerBox->currentText();
    if (tunerBox->currentData().toString() == MyTuner) {
        // The user's own tuner is named after the preset chosen in its window, or by the box's own
        // text when that preset is not found.
        const TunerPreset* preset = tunerPreset(mine.preset);
        tuner = Quor::tr("%1 de la fenêtre Boîte d'accord").arg(preset ? Quor::tr(preset->label) : tuner);
    }
    return Quor::tr("%1 : %2 W ; %3 ; %4").arg(name, numberText(c.powerW), tuner, chainInWords(c));
}

void ChainEditor::setSettingsLine(const Line& line)
{
    // Only the label changes: the item keeps its key and the selection does not move.
    ladderBox->setItemText(0, Quor::tr("Z0 et pertes de ma station (%1 Ω)").arg(numberText(line.z0)));
}

void ChainEditor::show(const ChainChoice& c)
{
    loading = true;
    // findData gives -1 for a key the box does not have, and max turns that into 0, so an unknown
    // key selects the first item instead of leaving the box blank.
    auto pick = [](QComboBox* b, const QVariant& v) { b->setCurrentIndex(std::max(0, b->findData(v))); };
    pick(placeBox, c.place);
    pick(tunerBox, c.tuner);
    pick(balunBox, c.balun);
    // A number of the file as the reader writes it.
    auto shown = [](const QString& text) {
        bool ok = false;
        const double v = text.toDouble(&ok);
        return ok ? numberText(v) : text;
    };
    balunLossEdit->setText(shown(c.balunLossDb));
    pick(coaxBox, c.coax);
    coaxLengthEdit->setText(shown(c.coaxM));
    pick(ladderBox, c.ladder);
    powerEdit->setText(shown(c.powerW));
    tunerBox->setEnabled(editable && c.place != QLatin1String("aucune"));
    loading = false;
}

// Does no checking and cannot fail, so a half-typed entry can be kept too. chain() is the one that
// refuses it.
ChainChoice ChainEditor::choice() const
{
    ChainChoice c;
    c.place = placeBox->currentData().toString();
    c.tuner = tunerBox->currentData().toString();
    c.balun = balunBox->currentData().toInt();
    // The numbers as the files write them (a full stop, no thousands apart);
    // a text that is none stays as typed, for the check to name it.
    auto number = [](const QLineEdit* e) {
        double v = 0;
        // Twelve significant digits drop the tail of the binary value: 0.3 is written as 0.3, not
        // 0.29999999999999999.
        return fieldNumber(e, v) ? QString::number(v, 'g', 12) : e->text();
    };
    c.balunLossDb = number(balunLossEdit);
    c.coax = coaxBox->currentData().toString();
    c.coaxM = number(coaxLengthEdit);
    c.ladder = ladderBox->currentData().toString();
    c.powerW = number(powerEdit);
    return c;
}

// Works on a local chain and copies it to out only after the last check, so after false the
// caller's chain is as it was.
bool ChainEditor::chain(const Line& line, const TunerSettings& mine, StationChain& out, QString& error) const
{
    StationChain c;
    c.ladder = line;
    if (const LadderPreset* l = ladderPreset(ladderBox->currentData().toString()))
        c.ladder = withLadder(line, *l);
    tunerPlaceOfKey(placeBox->currentData().toString(), c.place);
    // The place box's handler only sends edited(), so it is here that the tuner box follows a new
    // place, each time the chain is built.
    tunerBox->setEnabled(editable && c.place != TunerPlace::None);
    const QString tuner = tunerBox->currentData().toString();
    // The user's own parts are the default, replaced only when the box names a known preset.
    c.tuner = mine.setup.parts;
    if (const TunerPreset* t = tunerPreset(tuner); t && tuner != MyTuner)
        c.tuner = t->parts;
    c.balun = balunBox->currentData().toInt();
    // Comes before the fields are read because the typed length goes into this same Line: filled
    // afterwards, the coax could lose it.
    coaxOfKey(coaxBox->currentData().toString(), c.coax);
    const struct {
        QLineEdit* edit;
        double* value;
        const char* name;
    } fields[] = {
        { balunLossEdit, &c.balunLossDb, QT_TRANSLATE_NOOP("Quor", "pertes du balun") },
        { coaxLengthEdit, &c.coax.lengthM, QT_TRANSLATE_NOOP("Quor", "longueur du coaxial") },
        { powerEdit, &c.powerW, QT_TRANSLATE_NOOP("Quor", "puissance") },
    };
    for (const auto& f : fields) {
        if (!fieldNumber(f.edit, *f.value)) {
            // The station's name leads the sentence, so that the user can tell which column is
            // meant.
            error = Quor::tr("%1 : %2").arg(name, typedNumberError(Quor::tr(f.name), f.edit->text()));
            return false;
        }
    }
    try {
        // The fields above were only tested for being numbers. This check refuses a chain by
        // throwing, and its text is reported the same way as a typing error.
        checkStationChain(c);
    } catch (const QuorError& e) {
        error = Quor::tr("%1 : %2").arg(name, e.text);
        return false;
    }
    out = c;
    return true;
}
