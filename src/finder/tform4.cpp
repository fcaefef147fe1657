/*
 * Shows which ladder-line lengths suit every selected band and hands the chosen one back through a
 * callback. The constructor copies the finder input, builds the widgets, connects them and runs a
 * first search. After that each edit of either range box runs Chercher again, which scans and
 * refills the list. List rows and found.intervals share the same indices, and both the enabling of
 * B_Appliquer and the value it applies rely on that.
 */
#include "tform4.h"

#include "app/colours.h"
#include "toolkit/checked.h"
#include "toolkit/fonts.h"
#include "toolkit/widgets.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

// The margin carries no unit because it depends on the model: |Y|, ohms or dB. It is rounded to
// two decimals, so 0.128 shows as 0.13.
QString intervalText(const LineInterval& interval, const BandRows& Val_Freq)
{
    return QStringLiteral("%1 – %2 cm, marge %3, bande la plus juste : %4 m")
        .arg(interval.from)
        .arg(interval.to)
        .arg(QString::number(interval.margin, 'f', 2))
        .arg(Val_Freq[interval.worstBand][2]);
}

// The input is copied, so changes the caller makes to its own FinderInput while the window is open
// do not reach the search.
TForm4::TForm4(QWidget* owner, const FinderInput& in, std::function<void(qint32)> onApply)
    : QDialog(owner), input(in), apply(std::move(onApply))
{
    setObjectName(QStringLiteral("Form4"));
    setWindowTitle(QStringLiteral("Longueurs de ligne conseillées"));
    setWindowColour(this, colours::clGradientInactiveCaption);
    setFont(uiFont(13));

    auto* layout = new QVBoxLayout(this);
    // Parallel tuning is tested first, so serieBas only counts when para is false.
    const QString tuning = in.tuning.para      ? QStringLiteral("accord parallèle")
                           : in.tuning.serieBas ? QStringLiteral("accord série, basse impédance")
                                                : QStringLiteral("accord série, basse ou moyenne impédance");
    // All four values go into a single arg call. The branch is text as typed, and with chained
    // calls a percent sign and digit in it could be taken for a place marker.
    LabelAntenne = new QLabel(QStringLiteral("Branche : %1 cm, coefficient %2 ; ligne : coefficient %3 ; %4")
                                  .arg(in.branch, QString::number(in.K_Dip, 'g', 6),
                                       QString::number(in.K_Ech, 'g', 6), tuning),
                              this);
    LabelAntenne->setObjectName(QStringLiteral("LabelAntenne"));
    LabelAntenne->setWordWrap(true);
    layout->addWidget(LabelAntenne);

    auto* range = new QHBoxLayout;
    range->addWidget(new QLabel(QStringLiteral("Longueur physique de la ligne de"), this));
    EditDe = new QLineEdit(QString::number(in.from), this);
    EditDe->setObjectName(QStringLiteral("EditDe"));
    EditDe->setFixedWidth(60);
    EditDe->setAlignment(Qt::AlignRight);
    range->addWidget(EditDe);
    range->addWidget(new QLabel(QStringLiteral("à"), this));
    EditA = new QLineEdit(QString::number(in.to), this);
    EditA->setObjectName(QStringLiteral("EditA"));
    EditA->setFixedWidth(60);
    EditA->setAlignment(Qt::AlignRight);
    range->addWidget(EditA);
    range->addWidget(new QLabel(QStringLiteral("cm"), this));
    range->addStretch();
    layout->addLayout(range);

    LabelMessage = new QLabel(this);
    LabelMessage->setObjectName(QStringLiteral("LabelMessage"));
    LabelMessage->setWordWrap(true);
    QPalette mp = LabelMessage->palette();
    mp.setColor(QPalette::WindowText, colours::clMaroon);
    LabelMessage->setPalette(mp);
    layout->addWidget(LabelMessage);

    ListeLongueurs = new QListWidget(this);
    ListeLongueurs->setObjectName(QStringLiteral("ListeLongueurs"));
    layout->addWidget(ListeLongueurs);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    B_Appliquer = new QPushButton(QStringLiteral("Appliquer"), this);
    B_Appliquer->setObjectName(QStringLiteral("B_Appliquer"));
    B_Appliquer->setToolTip(QStringLiteral("Met le milieu de l'intervalle choisi dans la longueur du feeder"));
    B_FermerOutil = new QPushButton(QStringLiteral("Fermer"), this);
    B_FermerOutil->setObjectName(QStringLiteral("B_FermerOutil"));
    buttons->addWidget(B_Appliquer);
    buttons->addWidget(B_FermerOutil);
    layout->addLayout(buttons);
    resize(520, 380);

    // Connected once the boxes hold their starting values and all the widgets exist, since
    // Chercher touches the list, the message and the button. The scan runs inside the signal, at
    // every keystroke.
    connect(EditDe, &QLineEdit::textChanged, this, &TForm4::Chercher);
    connect(EditA, &QLineEdit::textChanged, this, &TForm4::Chercher);
    // The row is -1 when nothing is current. The upper bound keeps the button off for the line
    // saying that no length suits, as found.intervals is then empty.
    connect(ListeLongueurs, &QListWidget::currentRowChanged, this, [this](int row) {
        B_Appliquer->setEnabled(row >= 0 && row < int(found.intervals.size()));
    });
    connect(B_Appliquer, &QPushButton::clicked, this, [this] {
        const int row = ListeLongueurs->currentRow();
        if (row < 0 || row >= int(found.intervals.size()))
            return;
        // The middle is applied rather than an end, which leaves room on both sides for a cutting
        // error: for 1000 to 1040 cm, a middle of 1020 leaves 20 cm each way.
        apply(found.intervals[size_t(row)].middle);
        accept();
    });
    connect(B_FermerOutil, &QPushButton::clicked, this, &QDialog::reject);
    Chercher();
}

void TForm4::Chercher()
{
    // Emptied before the list, because clearing the list can emit currentRowChanged, whose handler
    // reads found. It also keeps result() from returning the previous range's lengths after an
    // early return.
    found = {};
    ListeLongueurs->clear();
    LabelMessage->clear();
    B_Appliquer->setEnabled(false);
    qint32 from = 0, to = 0;
    if (!tryStrToInt(EditDe->text(), from) || !tryStrToInt(EditA->text(), to)) {
        LabelMessage->setText(QStringLiteral("Les deux bornes de la plage doivent être des nombres entiers de centimètres."));
        return;
    }
    // Stored only once both boxes have parsed. Everything else in input stays as the constructor
    // received it.
    input.from = from;
    input.to = to;
    // Whole numbers can still make a bad range, such as 3000 to 500. The finder reports that by
    // throwing, and its text goes to the user as it is.
    try {
        found = findLineLengths(input);
    } catch (const QuorError& e) {
        found = {};
        LabelMessage->setText(e.text);
        return;
    }
    // Tested before the empty list, so that a case where every length passes cannot end in the
    // message that none does.
    if (found.everyLengthPasses) {
        LabelMessage->setText(QStringLiteral("En accord parallèle avec une limite de 1 ou plus, aucune barre n'est "
                                             "jamais tracée : toutes les longueurs conviennent, aucune n'est à "
                                             "conseiller plutôt qu'une autre."));
        return;
    }
    if (found.intervals.empty()) {
        ListeLongueurs->addItem(QStringLiteral("Aucune longueur ne convient entre %1 et %2 cm.").arg(from).arg(to));
        // Leaving out ItemIsSelectable keeps this line readable without letting it be picked as a
        // length.
        ListeLongueurs->item(0)->setFlags(Qt::ItemIsEnabled);
        return;
    }
    for (const LineInterval& interval : found.intervals)
        ListeLongueurs->addItem(intervalText(interval, input.Val_Freq));
    // Intervals come best margin first, so row 0 is the best choice. Making it current also
    // enables B_Appliquer through currentRowChanged.
    ListeLongueurs->setCurrentRow(0);
}
