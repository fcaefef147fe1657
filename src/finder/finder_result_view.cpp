// SPDX-License-Identifier: GPL-3.0-or-later
// The finder's picture on screen and the result shown in its window.
#include "finder_window.h"
#include "toolkit/language.h"
#include "core/colours.h"
#include "finder/finder_text.h"
#include "nec/deck.h"
#include "nec/engine.h"
#include "toolkit/checked.h"
#include "toolkit/fonts.h"
#include "toolkit/guard.h"
#include "toolkit/widgets.h"
#include "tuner/tuner_settings.h"
#include <QCheckBox>
#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QVBoxLayout>

// Shows the search's outcome as a picture, a list and a message. The view paints and reads clicks
// over the same rectangle, and a click on a marked interval goes out as its index. showResult()
// expects found to be filled and the list emptied by search(). It puts the intervals in the list
// before the notes, so a row number below the number of intervals is also an index into
// picture.listed.
FinderPictureView::FinderPictureView(QWidget* parent)
    : QWidget(parent)
{
    setMinimumHeight(150);
    setCursor(Qt::PointingHandCursor);
}

void FinderPictureView::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    drawFinderPicture(p, QRectF(rect()), picture);
}

void FinderPictureView::mousePressEvent(QMouseEvent* e)
{
    const qint32 length = lengthAt(picture, QRectF(rect()), e->position().x());
    // A click outside the bars, or between two intervals, gives -1 and is ignored.
    const int index = length < 0 ? -1 : intervalAt(picture, length);
    if (index >= 0)
        emit intervalClicked(index);
}

void FinderWindow::showResult()
{
    QStringList messages;
    // Nothing is listed in this case: the list and the picture's intervals stay empty, as search()
    // left them.
    if (found.everyLengthPasses) {
        messageLabel->setText(Quor::tr("En accord parallèle avec une limite de 1 ou plus, aucune barre n'est "
                                       "jamais tracée : toutes les longueurs conviennent, aucune n'est à "
                                       "conseiller plutôt qu'une autre."));
        return;
    }
    if (input.wholeBand)
        messages << Quor::tr("Jusqu'à %1 fréquences par bande vérifiées.").arg(found.frequenciesPerBand);
    // Compromises are used only when no interval was found; the picture and the list take the same
    // choice.
    const auto& listed = found.intervals.empty() ? found.compromises : found.intervals;
    pictureView->picture.listed = listed;
    if (listed.empty()) {
        lengthList->addItem(Quor::tr("Aucune longueur ne convient entre %1 et %2 cm.").arg(input.from).arg(input.to));
        // Enabled but not selectable, so this text cannot be chosen as a length.
        lengthList->item(0)->setFlags(Qt::ItemIsEnabled);
    } else {
        if (found.intervals.empty())
            messages << Quor::tr("Aucune longueur ne convient à toutes les bandes : voici les meilleurs compromis.");
        const auto wanted = chosen; // the list's own signals move it while it fills
        int row = 0;
        for (const LineInterval& interval : listed) {
            // The count before the item is added is the row it will get. If the earlier choice is
            // no longer listed, row stays 0 and the first interval is selected.
            if (std::pair(interval.from, interval.to) == wanted)
                row = lengthList->count();
            lengthList->addItem(intervalText(interval, input.Val_Freq, input.model));
        }
        lengthList->setCurrentRow(row);
    }
    // Bands checked at their reference alone, said at the end of the list.
    for (const QString& note : found.notes) {
        lengthList->addItem(note);
        // Notes cannot be selected either, as they have no interval behind them.
        lengthList->item(lengthList->count() - 1)->setFlags(Qt::ItemIsEnabled);
    }
    // A long line is cut at the window's edge: the whole of it on hover.
    for (int i = 0; i < lengthList->count(); ++i)
        lengthList->item(i)->setToolTip(lengthList->item(i)->text());
    messageLabel->setText(messages.join(QLatin1Char(' ')));
    pictureView->update();
}
