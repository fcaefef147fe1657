// SPDX-License-Identifier: GPL-3.0-or-later
#include "finder_window.h"

#include "core/colours.h"
#include "toolkit/checked.h"
#include "toolkit/fonts.h"
#include "toolkit/guard.h"
#include "toolkit/widgets.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

QString intervalText(const LineInterval& interval, const BandRows& Val_Freq)
{
    return QStringLiteral("%1 – %2 cm, marge %3, bande la plus juste : %4 m")
        .arg(interval.from)
        .arg(interval.to)
        .arg(QString::number(interval.margin, 'f', 2))
        .arg(Val_Freq[interval.worstBand][BandMetres]);
}

FinderWindow::FinderWindow(QWidget* owner, const FinderInput& in, MessageBoxes& b,
                           std::function<void(qint32)> onApply)
    : QDialog(owner), input(in), boxes(b), apply(std::move(onApply))
{
    setObjectName(QStringLiteral("finderWindow"));
    setWindowTitle(QStringLiteral("Longueurs de ligne conseillées"));
    setWindowColour(this, colours::clGradientInactiveCaption);
    setFont(uiFont(13));

    auto* layout = new QVBoxLayout(this);
    const QString tuning = in.tuning.para      ? QStringLiteral("accord parallèle")
                           : in.tuning.serieBas ? QStringLiteral("accord série, basse impédance")
                                                : QStringLiteral("accord série, basse ou moyenne impédance");
    antennaLabel = new QLabel(QStringLiteral("Branche : %1 cm, coefficient %2 ; ligne : coefficient %3 ; %4")
                                  .arg(in.branch, QString::number(in.K_Dip, 'g', 6),
                                       QString::number(in.K_Ech, 'g', 6), tuning),
                              this);
    antennaLabel->setObjectName(QStringLiteral("antennaLabel"));
    antennaLabel->setWordWrap(true);
    layout->addWidget(antennaLabel);

    auto* range = new QHBoxLayout;
    range->addWidget(new QLabel(QStringLiteral("Longueur physique de la ligne de"), this));
    fromEdit = new QLineEdit(QString::number(in.from), this);
    fromEdit->setObjectName(QStringLiteral("fromEdit"));
    fromEdit->setFixedWidth(60);
    fromEdit->setAlignment(Qt::AlignRight);
    range->addWidget(fromEdit);
    range->addWidget(new QLabel(QStringLiteral("à"), this));
    toEdit = new QLineEdit(QString::number(in.to), this);
    toEdit->setObjectName(QStringLiteral("toEdit"));
    toEdit->setFixedWidth(60);
    toEdit->setAlignment(Qt::AlignRight);
    range->addWidget(toEdit);
    range->addWidget(new QLabel(QStringLiteral("cm"), this));
    range->addStretch();
    layout->addLayout(range);

    messageLabel = new QLabel(this);
    messageLabel->setObjectName(QStringLiteral("messageLabel"));
    messageLabel->setWordWrap(true);
    setTextColour(messageLabel, colours::clMaroon);
    layout->addWidget(messageLabel);

    lengthList = new QListWidget(this);
    lengthList->setObjectName(QStringLiteral("lengthList"));
    layout->addWidget(lengthList);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    applyButton = new QPushButton(QStringLiteral("Appliquer"), this);
    applyButton->setObjectName(QStringLiteral("applyButton"));
    applyButton->setToolTip(QStringLiteral("Met le milieu de l'intervalle choisi dans la longueur du feeder"));
    closeButton = new QPushButton(QStringLiteral("Fermer"), this);
    closeButton->setObjectName(QStringLiteral("closeButton"));
    buttons->addWidget(applyButton);
    buttons->addWidget(closeButton);
    layout->addLayout(buttons);
    resize(520, 380);

    // Every signal goes through the guard, as the main window's do.
    auto on = [this](auto* sender, auto signal, auto handler) {
        connect(sender, signal, this, [this, handler](auto&&...) { runGuarded(boxes, handler); });
    };
    on(fromEdit, &QLineEdit::textChanged, [this] { search(); });
    on(toEdit, &QLineEdit::textChanged, [this] { search(); });
    on(lengthList, &QListWidget::currentRowChanged, [this] {
        const int row = lengthList->currentRow();
        applyButton->setEnabled(row >= 0 && row < int(found.intervals.size()));
    });
    on(applyButton, &QPushButton::clicked, [this] { applySelected(); });
    on(closeButton, &QPushButton::clicked, [this] { reject(); });
    runGuarded(boxes, [this] { search(); });
}

void FinderWindow::applySelected()
{
    const int row = lengthList->currentRow();
    if (row < 0 || row >= int(found.intervals.size()))
        return;
    apply(found.intervals[size_t(row)].middle);
    accept();
}

void FinderWindow::search()
{
    found = {};
    lengthList->clear();
    messageLabel->clear();
    applyButton->setEnabled(false);
    qint32 from = 0, to = 0;
    if (!tryStrToInt(fromEdit->text(), from) || !tryStrToInt(toEdit->text(), to)) {
        messageLabel->setText(QStringLiteral("Les deux bornes de la plage doivent être des nombres entiers de centimètres."));
        return;
    }
    input.from = from;
    input.to = to;
    try {
        found = findLineLengths(input);
    } catch (const QuorError& e) {
        found = {};
        messageLabel->setText(e.text);
        return;
    }
    if (found.everyLengthPasses) {
        messageLabel->setText(QStringLiteral("En accord parallèle avec une limite de 1 ou plus, aucune barre n'est "
                                             "jamais tracée : toutes les longueurs conviennent, aucune n'est à "
                                             "conseiller plutôt qu'une autre."));
        return;
    }
    if (found.intervals.empty()) {
        lengthList->addItem(QStringLiteral("Aucune longueur ne convient entre %1 et %2 cm.").arg(from).arg(to));
        lengthList->item(0)->setFlags(Qt::ItemIsEnabled);
        return;
    }
    for (const LineInterval& interval : found.intervals)
        lengthList->addItem(intervalText(interval, input.Val_Freq));
    lengthList->setCurrentRow(0);
}
