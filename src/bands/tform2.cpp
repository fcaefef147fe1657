// SPDX-License-Identifier: GPL-3.0-or-later
#include "tform2.h"
#include "toolkit/language.h"

#include "bands/band_file.h"
#include "bands/band_grid.h"
#include "core/colours.h"
#include "toolkit/fonts.h"
#include "toolkit/guard.h"
#include "toolkit/message_boxes.h"
#include "toolkit/widgets.h"

#include <QEvent>
#include <QHeaderView>
#include <QLineEdit>
#include <QMenuBar>
#include <QStyledItemDelegate>
#include <QTableWidget>
#include <QVBoxLayout>

namespace {

// Reports every change typed into a cell's in-place editor, retyping the same
// text included, and keeps the cell's text in step with the editor.
class CellDelegate : public QStyledItemDelegate {
public:
    // The callback receives column, row and text, column first, in the same order as
    // EditFreqSetEditText.
    CellDelegate(QObject* parent, std::function<void(int, int, const QString&)> edited)
        : QStyledItemDelegate(parent)
        , onEdited(std::move(edited))
    {
    }
    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        auto* editor = new QLineEdit(parent);
        editor->setFont(option.font);
        // The model counts rows from 0, the band table from 1. Both numbers are copied into the
        // lambda because the index reference is not valid after this call.
        const int column = index.column(), row = index.row() + 1;
        // textEdited is emitted for typing but not for setText, so loading the cell's text into
        // the editor does not count as an edit. With the editor as context, the connection ends
        // when the editor is destroyed.
        connect(editor, &QLineEdit::textEdited, editor,
            [this, column, row](const QString& text) { onEdited(column, row, text); });
        return editor;
    }

private:
    std::function<void(int, int, const QString&)> onEdited;
};

} // namespace

// Keeps references to the caller's table and message boxes, so both must outlive the dialog. The
// grid stays empty until the first activation.
TForm2::TForm2(QWidget* owner, BandRows& table, MessageBoxes& b)
    : QDialog(owner, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint)
    , Val_Freq(table)
    , boxes(b)
{
    setObjectName(QStringLiteral("Form2"));
    setWindowTitle(Quor::tr("Fréquences"));
    setWindowColour(this, colours::clGradientInactiveCaption);
    setFont(uiFont(13, true));

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(4, 0, 0, 1);
    layout->setSpacing(0);
    MainMenu1 = new QMenuBar(this);
    MainMenu1->setObjectName(QStringLiteral("MainMenu1"));
    Quitter1 = MainMenu1->addAction(Quor::tr("Quitter"));
    Quitter1->setObjectName(QStringLiteral("Quitter1"));
    layout->setMenuBar(MainMenu1);

    EditFreq = new QTableWidget(8, 2, this);
    EditFreq->setObjectName(QStringLiteral("EditFreq"));
    EditFreq->setFont(uiFont(11, true));
    EditFreq->horizontalHeader()->setFont(uiFont(11, true));
    EditFreq->verticalHeader()->hide();
    EditFreq->horizontalHeader()->setMinimumSectionSize(10);
    EditFreq->horizontalHeader()->setFixedHeight(24);
    EditFreq->horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    EditFreq->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    EditFreq->verticalHeader()->setDefaultSectionSize(24);
    EditFreq->setColumnWidth(0, 56);
    EditFreq->setColumnWidth(1, 72);
    EditFreq->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    EditFreq->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    EditFreq->setEditTriggers(QAbstractItemView::AllEditTriggers);
    EditFreq->setSelectionMode(QAbstractItemView::SingleSelection);
    QPalette gp = EditFreq->palette();
    gp.setColor(QPalette::Base, colours::clGradientActiveCaption);
    gp.setColor(QPalette::Button, colours::clMenu);
    EditFreq->setPalette(gp);
    // Parented to the grid because setItemDelegate does not take ownership.
    EditFreq->setItemDelegate(new CellDelegate(EditFreq, [this](int column, int row, const QString& text) {
        runGuarded(boxes, [&] { EditFreqSetEditText(EditFreq, column, row, text); });
    }));
    layout->addWidget(EditFreq);
    // The header and eight rows of 24 pixels need 24 + 192 = 216, which leaves 8 to spare. The
    // scroll bars are off, so a smaller height would put rows out of reach.
    resize(148, 224 + MainMenu1->sizeHint().height());

    connect(Quitter1, &QAction::triggered, this, [this] { runGuarded(boxes, [this] { Quitter1Click(Quitter1); }); });
}

// Activation and showing both lead to firstActivation; whichever comes first fills the grid.
bool TForm2::event(QEvent* e)
{
    if (e->type() == QEvent::WindowActivate)
        firstActivation();
    return QDialog::event(e);
}

void TForm2::showEvent(QShowEvent* e)
{
    QDialog::showEvent(e);
    firstActivation();
}

void TForm2::firstActivation()
{
    // Filled once: later activations (after the question or an error box)
    // must not throw away the edits still in the grid.
    if (filled)
        return;
    // Set before the call, so that an error box opened while filling cannot start a second fill
    // when the window becomes active again.
    filled = true;
    runGuarded(boxes, [this] { FormActivate(this); });
}

void TForm2::FormActivate(QObject*)
{
    Change = false;
    EditFreq->setHorizontalHeaderLabels({ Quor::tr("Bandes"), Quor::tr("Fréquences") });
    const GridTexts cells = gridFromTable(Val_Freq);
    // The grid takes ownership of each item. Its rows start at 0, those of cells at 1.
    for (int k = 1; k <= BandCount; ++k)
        for (int c = 0; c < 2; ++c)
            EditFreq->setItem(k - 1, c, new QTableWidgetItem(cells[k][c]));
}

void TForm2::EditFreqSetEditText(QObject*, qint32 ACol, qint32 ARow, const QString& Value)
{
    Change = true;
    // Copied at each keystroke, so Quitter1Click also sees text in an editor that is still open.
    if (QTableWidgetItem* item = EditFreq->item(ARow - 1, ACol))
        item->setText(Value);
}

// Takes a row counted from 1; a position without an item reads as empty text.
QString TForm2::cell(int row, int column) const
{
    const QTableWidgetItem* item = EditFreq->item(row - 1, column);
    return item ? item->text() : QString();
}

void TForm2::Quitter1Click(QObject*)
{
    // Unedited grids close without a question. After edits, Yes writes the file and updates the
    // table, No updates only the table in memory, and Cancel drops the edits. All three then close
    // the window, unless a check or the save throws.
    if (Change) {
        const MessageBoxes::Answer Reponse = boxes.question(Quor::tr("Sauvegarder définitivement les fréquences ?"));
        if (Reponse != MessageBoxes::Answer::Cancel) {
            GridTexts cells;
            for (int k = 1; k <= BandCount; ++k)
                cells[k] = { cell(k, 0), cell(k, 1) };
            // The whole grid is checked before anything is taken over; a
            // failure leaves the table and the file as they were and the editor open.
            const BandRows edited = tableFromGrid(cells);
            // Saving comes before the table is updated: if it throws, Val_Freq keeps its old rows
            // and close() is not reached, so the edits stay in the grid.
            if (Reponse == MessageBoxes::Answer::Yes)
                saveBandFile(QString::fromLatin1(BandFileName), edited);
            Val_Freq = edited;
        }
    }
    close();
}
