// SPDX-License-Identifier: GPL-3.0-or-later
#include "widgets.h"
#include "toolkit/language.h"
#include "toolkit/number_text.h"

#include "toolkit/errors.h"
#include "toolkit/guard.h"

#include <QAction>
#include <QClipboard>
#include <QFileDialog>
#include <QFileInfo>
#include <QFocusEvent>
#include <QFormLayout>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QMouseEvent>
#include <QPainter>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QProgressBar>
#include <QPushButton>
#include <QRegularExpression>
#include <QSaveFile>
#include <QScreen>
#include <QScrollArea>
#include <QSvgGenerator>
#include <QTableWidgetItem>
#include <QTimer>
#include <QVBoxLayout>
#include <algorithm>
#include <cmath>

// Recolours Qt widgets, builds recurring parts of a window (status row, scrolled area, form
// fields, table cells) and asks for save paths. The builders create their widgets under the window
// they are given and hand back plain pointers, so Qt's parent tree owns the widgets. A StatusRow
// is such a set of pointers: its show methods set colour, text and visibility together, and
// offerRetry adds to what they left. The colour helpers change a copy of the widget's palette and
// set it back, so roles they don't name keep their colours.
void setEditColours(QWidget* w, const QColor& background, const QColor& text)
{
    QPalette p = w->palette();
    p.setColor(QPalette::Base, background);
    p.setColor(QPalette::Text, text);
    w->setPalette(p);
}

void setWindowColour(QWidget* w, const QColor& colour)
{
    QPalette p = w->palette();
    p.setColor(QPalette::Window, colour);
    w->setPalette(p);
    w->setAutoFillBackground(true);
}

void setBackground(QWidget* w, const QColor& colour)
{
    // Widgets paint their background from different palette roles: edit boxes and lists from Base,
    // buttons from Button, plain ones from Window. Setting all three lets one call serve them all.
    QPalette p = w->palette();
    p.setColor(QPalette::Window, colour);
    p.setColor(QPalette::Base, colour);
    p.setColor(QPalette::Button, colour);
    w->setPalette(p);
    w->setAutoFillBackground(true);
}

void setTextColour(QWidget* w, const QColor& text)
{
    QPalette p = w->palette();
    // setColor without a group would also write the Disabled one and lose the greyed look.
    for (auto group : { QPalette::Active, QPalette::Inactive }) {
        p.setColor(group, QPalette::WindowText, text);
        p.setColor(group, QPalette::ButtonText, text);
        p.setColor(group, QPalette::Text, text);
    }
    w->setPalette(p);
}

QLabel* placeLabel(QWidget* parent, const char* name, QPoint origin, QRect at, const QString& caption)
{
    // With origin (2, 15), a label at (10, 5) in the client area lands at (12, 20) in parent.
    auto* l = place(
        new QLabel(caption, parent), name, origin.x() + at.left(), origin.y() + at.top(), at.width(), at.height());
    l->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    return l;
}

StatusRow addStatusRow(QWidget* window, QBoxLayout* layout, const QString& actionCaption, const char* actionName)
{
    auto* row = new QHBoxLayout;
    StatusRow r;
    r.row = row;
    r.help = new QPushButton(Quor::tr("Aide"), window);
    r.help->setObjectName(QStringLiteral("helpButton"));
    r.help->setToolTip(Quor::tr("Ce que montre cette fenêtre, dans le guide de l'utilisateur (F1)"));
    row->addWidget(r.help);
    r.status = new QLabel(window);
    r.status->setObjectName(QStringLiteral("statusLabel"));
    r.status->setWordWrap(true);
    r.status->setTextInteractionFlags(Qt::TextSelectableByMouse);
    // The stretch of 1 gives the status all the spare width, which keeps the buttons at the right
    // end.
    row->addWidget(r.status, 1);
    r.progress = new QProgressBar(window);
    r.progress->setObjectName(QStringLiteral("progress"));
    r.progress->setRange(0, 0); // busy: the work says nothing until it ends
    r.progress->setMaximumWidth(160);
    r.progress->hide();
    row->addWidget(r.progress);
    r.cancel = new QPushButton(Quor::tr("Annuler"), window);
    r.cancel->setObjectName(QStringLiteral("cancelButton"));
    r.cancel->setToolTip(Quor::tr("Arrête le calcul en cours"));
    r.cancel->hide();
    row->addWidget(r.cancel);
    r.retry = new QPushButton(Quor::tr("Relancer"), window);
    r.retry->setObjectName(QStringLiteral("retryButton"));
    r.retry->setToolTip(Quor::tr("Relance le calcul abandonné"));
    r.retry->hide();
    row->addWidget(r.retry);
    // Without a caption r.action stays null and actionName is not read; addButton counts on that
    // null to choose its place.
    if (!actionCaption.isEmpty()) {
        r.action = new QPushButton(actionCaption, window);
        r.action->setObjectName(QString::fromLatin1(actionName));
        row->addWidget(r.action);
    }
    r.close = new QPushButton(Quor::tr("Fermer"), window);
    r.close->setObjectName(QStringLiteral("closeButton"));
    row->addWidget(r.close);
    layout->addLayout(row);
    return r;
}

namespace {

// The status colours of every window: the same as the core's black and maroon.
const QColor StatusText(0, 0, 0);
const QColor StatusErrorText(0x80, 0, 0);

} // namespace

// Going idle leaves retry as it is, so showDone and showError hide it themselves.
void StatusRow::setBusy(bool busy) const
{
    progress->setVisible(busy);
    cancel->setVisible(busy);
    if (busy)
        retry->hide();
}

QPushButton* StatusRow::addButton(const QString& caption, const char* name) const
{
    auto* b = new QPushButton(caption, close->parentWidget());
    b->setObjectName(QString::fromLatin1(name));
    // The position is looked up at each call, so buttons line up in the order they were added: A
    // then B gives A, B, action, close.
    row->insertWidget(row->indexOf(action ? action : close), b);
    return b;
}

// Call it after showError, which replaces the text and hides retry. Each call appends the sentence
// again.
void StatusRow::offerRetry() const
{
    status->setText(status->text() + QLatin1Char(' ') + Quor::tr("« Relancer » le reprend."));
    retry->show();
}

void StatusRow::showBusy(const QString& text) const
{
    // An earlier showError may have left the label dark red, so the colour is set each time.
    setTextColour(status, StatusText);
    status->setText(text);
    setBusy(true);
}

void StatusRow::showDone(const QString& text) const
{
    setTextColour(status, StatusText);
    status->setText(text);
    setBusy(false);
    retry->hide();
}

void StatusRow::showError(const QString& text) const
{
    setTextColour(status, StatusErrorText);
    status->setText(text);
    setBusy(false);
    retry->hide();
}

bool fieldNumber(const QLineEdit* e, double& out)
{
    // Read into a local first, so that out changes only on success.
    double v = 0;
    if (readTypedNumber(e->text(), v) != TypedNumber::Read)
        return false;
    out = v;
    return true;
}

QTableWidgetItem* tableCell(const QString& text, Qt::Alignment align)
{
    auto* item = new QTableWidgetItem(text);
    item->setTextAlignment(align);
    // Leaving out ItemIsEditable is what makes the cell read-only.
    item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
    return item;
}

namespace {

// "*.csv" of "CSV (*.csv)": the extensions a filter offers, without the dot.
QStringList extensionsOf(const QString& filter)
{
    QStringList out;
    // "Images (*.png *.jpg)" gives png and jpg; "*.*" gives nothing, as a letter or digit must
    // follow the dot.
    static const QRegularExpression pattern(QStringLiteral("\\*\\.([A-Za-z0-9]+)"));
    for (auto it = pattern.globalMatch(filter); it.hasNext();)
        out << it.next().captured(1);
    return out;
}

} // namespace

QString withChosenExtension(const QString& path, const QString& chosenFilter, const QStringList& filters)
{
    // A cancelled dialog gives an empty path, which must not turn into ".csv".
    if (path.isEmpty())
        return path;
    // Only the part after the last dot counts. With CSV and SVG offered, "plot.SVG" is kept even
    // if CSV is chosen, while "run.v2" becomes "run.v2.csv".
    const QString suffix = QFileInfo(path).suffix();
    for (const QString& f : filters)
        for (const QString& ext : extensionsOf(f))
            if (suffix.compare(ext, Qt::CaseInsensitive) == 0)
                return path;
    // A chosen filter that names no extension falls back on the first filter; if that has none
    // either, the path is returned as typed.
    QStringList chosen = extensionsOf(chosenFilter);
    if (chosen.isEmpty() && !filters.isEmpty())
        chosen = extensionsOf(filters.first());
    return chosen.isEmpty() ? path : path + QLatin1Char('.') + chosen.first();
}

QString askSavePath(QWidget* owner, const QString& title, const QString& suggested, const QStringList& filters)
{
    // value(0) gives an empty string for an empty list, where first() would need an entry. The
    // dialog starts on this filter and overwrites it with the user's choice.
    QString chosen = filters.value(0);
    const QString path
        = QFileDialog::getSaveFileName(owner, title, suggested, filters.join(QStringLiteral(";;")), &chosen);
    return withChosenExtension(path, chosen, filters);
}

PictureBox::PictureBox(QWidget* parent, Fit f)
    : QWidget(parent)
    , fit(f)
{
}

void PictureBox::setPicture(const QImage& picture)
{
    pic = picture;
    update();
}

QRect PictureBox::pictureRect() const
{
    if (pic.isNull())
        return {};
    if (fit == Fit::Unscaled)
        return QRect(QPoint(0, 0), pic.size());
    if (fit == Fit::Stretch)
        return rect();
    // A 400 x 200 picture in a 300 x 300 box is drawn 300 x 150; a smaller picture is enlarged the
    // same way.
    const QSize s = pic.size().scaled(size(), Qt::KeepAspectRatio);
    return QRect(QPoint(0, 0), s);
}

void PictureBox::paintEvent(QPaintEvent*)
{
    if (pic.isNull())
        return;
    QPainter p(this);
    // Smoothing matters only when the picture is scaled; unscaled pixels are drawn one to one.
    p.setRenderHint(QPainter::SmoothPixmapTransform, fit != Fit::Unscaled);
    p.drawImage(pictureRect(), pic);
}

void ClickEdit::focusInEvent(QFocusEvent* e)
{
    // The base class selects the text on keyboard focus, so deselect has to come after it.
    QLineEdit::focusInEvent(e);
    if (e->reason() != Qt::MouseFocusReason)
        deselect();
}

void ClickEdit::mouseReleaseEvent(QMouseEvent* e)
{
    // The base class finishes its own handling first, so a slot on clicked sees the cursor and
    // selection already settled.
    QLineEdit::mouseReleaseEvent(e);
    emit clicked();
}

QVBoxLayout* addScrolledContent(QWidget* window, QBoxLayout* layout)
{
    auto* area = new QScrollArea(window);
    area->setObjectName(QStringLiteral("contentArea"));
    area->setWidgetResizable(true);
    area->setFrameShape(QFrame::NoFrame);
    auto* content = new QWidget(area);
    content->setAutoFillBackground(false);
    area->viewport()->setAutoFillBackground(false);
    // The layout is installed before setWidget, as QScrollArea requires; callers can still add to
    // it afterwards.
    auto* inner = new QVBoxLayout(content);
    inner->setContentsMargins(0, 0, 0, 0);
    area->setWidget(content);
    layout->addWidget(area, 1);
    return inner;
}

QLineEdit* addFormField(QFormLayout* form, const char* name, const QString& label, const QString& hint)
{
    auto* e = new QLineEdit(form->parentWidget());
    e->setObjectName(QString::fromLatin1(name));
    e->setToolTip(hint);
    e->setMaximumWidth(90);
    // addRow makes the label itself and sets the field as its buddy, which is how giveMnemonics
    // later finds the caption.
    form->addRow(label, e);
    return e;
}
