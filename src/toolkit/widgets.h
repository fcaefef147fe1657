// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Small widgets that give Qt the behaviour the main window relies on.

#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QWidget>
#include <functional>

// Background and text colours of an edit box.
void setEditColours(QWidget* w, const QColor& background, const QColor& text);
// Background of a window, filled behind its children.
void setWindowColour(QWidget* w, const QColor& colour);
// Background of a control: its window, base and button colours, filled.
void setBackground(QWidget* w, const QColor& colour);
// Text colour of an enabled control; a disabled one keeps the greyed text.
void setTextColour(QWidget* w, const QColor& text);

// Names a control and puts it at a fixed place in its parent.
template <class W> W* place(W* w, const char* name, int left, int top, int width, int height)
{
    w->setObjectName(QString::fromLatin1(name));
    w->setGeometry(left, top, width, height);
    return w;
}

// Children of a group box are placed relative to its client area, which lies
// below the caption: the origin of that area for a box of the given outer
// and client heights.
inline QPoint clientOrigin(int outerHeight, int clientHeight) { return QPoint(2, outerHeight - clientHeight - 2); }

// A caption at a fixed place, relative to origin, aligned to its top left.
QLabel* placeLabel(QWidget* parent, const char* name, QPoint origin, QRect at, const QString& caption);

class QBoxLayout;
class QFormLayout;
class QHBoxLayout;
class QVBoxLayout;
class QProgressBar;
class QPushButton;

class QTableWidgetItem;

// The bottom row of a window that computes in the background: a status line,
// a busy bar and "Annuler" shown while it works, one action button (none when
// actionCaption is empty) and "Fermer", with "Aide" first (offerHelp wires it).
// The status has one style in every window: black while working or done, dark
// red for an error.
struct StatusRow {
    QPushButton* help = nullptr;
    QLabel* status = nullptr;
    QProgressBar* progress = nullptr;
    QPushButton* cancel = nullptr;
    QPushButton* action = nullptr;
    QPushButton* close = nullptr;
    QPushButton* retry = nullptr; // "Relancer", shown after a time-out
    QHBoxLayout* row = nullptr;

    // Another button beside the action's, before it.
    QPushButton* addButton(const QString& caption, const char* name) const;

    void showBusy(const QString& text) const;
    void showDone(const QString& text) const;
    void showError(const QString& text) const;
    // An error that running again may cure (a time-out): said so, with "Relancer".
    void offerRetry() const;
    // The bar and "Annuler" alone, the text kept.
    void setBusy(bool busy) const;
};
StatusRow addStatusRow(QWidget* window, QBoxLayout* layout, const QString& actionCaption, const char* actionName);

// A scrolled area filling layout, for a window whose content may be taller
// than a laptop's screen: returns the layout to put the content in (the
// status row stays outside, always in view).
QVBoxLayout* addScrolledContent(QWidget* window, QBoxLayout* layout);

// A number typed in a field as readTypedNumber reads it; false for anything
// else (the value is then left alone; typedNumberError says why).
bool fieldNumber(const QLineEdit* e, double& out);

// A number field on a row of its own in form, with its caption: the object
// name the tests find it by, its hint as tooltip, as wide as a number needs.
QLineEdit* addFormField(QFormLayout* form, const char* name, const QString& label, const QString& hint);

// A read-only table cell.
QTableWidgetItem* tableCell(const QString& text, Qt::Alignment align = Qt::AlignRight | Qt::AlignVCenter);

// Asks where to save, offering filters such as "CSV (*.csv)" and "SVG (*.svg)";
// a name typed without one of the offered extensions gets that of the chosen
// type. Empty when the user cancels.
QString askSavePath(QWidget* owner, const QString& title, const QString& suggested, const QStringList& filters);
// The path with the extension of the chosen filter when it has none of the offered ones.
QString withChosenExtension(const QString& path, const QString& chosenFilter, const QStringList& filters);

class MessageBoxes;
class QPainter;

// A chart's drawing into any painter, at a size.
using ChartPainter = std::function<void(QPainter& p, const QRectF& area)>;
// Writes the drawing as SVG when the name ends in .svg, else as PNG, whole
// or not at all. Throws a QuorError naming the path.
void saveChart(const ChartPainter& paint, QSize size, const QString& path, const QString& title);
class QPaintDevice;
// Draws on a page (a printer's, or any device), as large as it fits with its
// proportions kept.
void printChartOn(QPaintDevice& page, const ChartPainter& paint, QSize size);
// Prints a drawing with a print preview, scaled to the page with its
// proportions kept; a cancelled preview prints nothing.
void printChart(QWidget* owner, const ChartPainter& paint, QSize size);
// Gives a widget the context menu "Enregistrer l'image…" (PNG and SVG),
// "Copier l'image" and "Imprimer…" for its drawing; errors go through the guard.
// The picture saved, copied and printed is drawn at size() (by default the
// widget's); a save suggests fileName (by default quor.png).
struct ChartPicture {
    std::function<QSize()> size;
    QString fileName;
};
void addChartActions(QWidget* widget, MessageBoxes& boxes, const ChartPainter& paint, const ChartPicture& picture = {});

// Shows a picture: unscaled at the top-left corner (cut where it does not fit),
// scaled to the largest size that fits with its proportions kept (still from
// the top-left corner), or stretched over the whole box.
class PictureBox : public QWidget {
    Q_OBJECT
public:
    enum class Fit { Unscaled, Proportional, Stretch };
    explicit PictureBox(QWidget* parent, Fit fit);
    void setPicture(const QImage& picture);
    const QImage& picture() const { return pic; }
    // The rectangle the picture is drawn in, in the box's own pixels.
    QRect pictureRect() const;

protected:
    void paintEvent(QPaintEvent*) override;

private:
    QImage pic;
    Fit fit;
};

// An edit box that does not select its text when it gets the focus by keyboard,
// and reports a mouse click.
class ClickEdit : public QLineEdit {
    Q_OBJECT
public:
    using QLineEdit::QLineEdit;
signals:
    void clicked();

protected:
    void focusInEvent(QFocusEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;
};

// The first time the window is shown, its frame (title bar included) is
// brought inside the available area of its screen, made smaller first if it
// is larger: a 1920 x 1080 screen at 150 % leaves 1280 x 690 or so.
// A window its layout makes taller for a long notice goes back to the size it
// had once the notice is short again.
void keepFrameOnScreen(QWidget* window);
