// SPDX-License-Identifier: GPL-3.0-or-later
#include "measure/vna_dialog.h"

#include "toolkit/errors.h"
#include "toolkit/language.h"
#include "toolkit/number_text.h"
#include "vna/vna_ports.h"

#include <QComboBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>
#include <QVBoxLayout>
#include <cmath>

namespace {

// The NanoVNA's own screen sweep.
constexpr int DefaultPoints = 101;
// How often the progress bar follows the reading.
constexpr int ProgressMs = 100;

} // namespace

// Lets the user choose a serial port, a frequency range and a number of points, then reads a sweep
// from the analyser in the background and hands it over through sweepRead. The constructor builds
// the fields and connects them; refresh fills in the ports and the bands' range, request turns the
// fields into a checked VnaRequest, and startReading runs it through job. The worker and the
// dialog share one VnaProgress, which a timer polls to move the bar. Every path that ends a
// reading has to stop that timer and enable the read button again.
VnaDialog::VnaDialog(QWidget* owner, std::function<std::optional<KHzRange>()> range)
    : QDialog(owner)
    , bandRange(std::move(range))
{
    setObjectName(QStringLiteral("vnaDialog"));
    setWindowTitle(Quor::tr("Lire l'analyseur"));
    auto* layout = new QVBoxLayout(this);
    auto* form = new QFormLayout;
    auto* portRow = new QHBoxLayout;
    portBox = new QComboBox(this);
    portBox->setObjectName(QStringLiteral("portBox"));
    portBox->setEditable(true);
    portBox->setMinimumContentsLength(28);
    portBox->setToolTip(Quor::tr("Le port série de l'analyseur : un NanoVNA branché est en tête ; on peut aussi "
                                 "taper le chemin d'un port (/dev/ttyACM0)."));
    portRow->addWidget(portBox, 1);
    refreshButton = new QPushButton(Quor::tr("Actualiser"), this);
    refreshButton->setObjectName(QStringLiteral("refreshButton"));
    portRow->addWidget(refreshButton);
    auto* portLabel = new QLabel(Quor::tr("Port :"), this);
    portLabel->setBuddy(portBox);
    form->addRow(portLabel, portRow);

    auto* bandsRow = new QHBoxLayout;
    bandsButton = new QRadioButton(Quor::tr("Les bandes cochées"), this);
    bandsButton->setObjectName(QStringLiteral("bandsButton"));
    bandsRow->addWidget(bandsButton);
    bandsLabel = new QLabel(this);
    bandsLabel->setObjectName(QStringLiteral("bandsLabel"));
    bandsRow->addWidget(bandsLabel, 1);
    form->addRow(Quor::tr("Plage :"), bandsRow);
    auto* rangeRow = new QHBoxLayout;
    // The two radio buttons sit in different rows but have the dialog as their common parent,
    // which is what makes Qt treat them as exclusive. Giving one of them another parent would let
    // both be checked.
    rangeButton = new QRadioButton(Quor::tr("De"), this);
    rangeButton->setObjectName(QStringLiteral("rangeButton"));
    rangeRow->addWidget(rangeButton);
    fromEdit = new QLineEdit(this);
    fromEdit->setObjectName(QStringLiteral("fromEdit"));
    fromEdit->setMaximumWidth(90);
    rangeRow->addWidget(fromEdit);
    rangeRow->addWidget(new QLabel(Quor::tr("à"), this));
    toEdit = new QLineEdit(this);
    toEdit->setObjectName(QStringLiteral("toEdit"));
    toEdit->setMaximumWidth(90);
    rangeRow->addWidget(toEdit);
    rangeRow->addWidget(new QLabel(Quor::tr("kHz"), this));
    rangeRow->addStretch(1);
    form->addRow(QString(), rangeRow);
    pointsEdit = new QLineEdit(QString::number(DefaultPoints), this);
    pointsEdit->setObjectName(QStringLiteral("pointsEdit"));
    pointsEdit->setMaximumWidth(90);
    pointsEdit->setToolTip(Quor::tr("Répartis par l'analyseur ; au-delà de ce qu'il tient, il est lu en plusieurs "
                                    "fois."));
    auto* pointsLabel = new QLabel(Quor::tr("Points :"), this);
    pointsLabel->setBuddy(pointsEdit);
    form->addRow(pointsLabel, pointsEdit);
    layout->addLayout(form);
    auto* note = new QLabel(Quor::tr("Étalonnez l'analyseur dans son propre menu, au plan où vous mesurez (le bout "
                                     "de la ligne, ou le point d'alimentation), avant de lire."),
        this);
    note->setWordWrap(true);
    layout->addWidget(note);
    layout->addStretch(1);

    status = addStatusRow(this, layout, Quor::tr("Lire"), "readButton");
    // A message naming the port is long for a small window: on a line of its own, above the buttons.
    status.row->removeWidget(status.status);
    layout->insertWidget(layout->indexOf(note) + 1, status.status);
    status.row->insertStretch(1, 1);
    readButton = status.action;
    readButton->setDefault(true);
    progressTimer = new QTimer(this);
    progressTimer->setInterval(ProgressMs);
    connect(progressTimer, &QTimer::timeout, this, [this] {
        // The total stays at zero until it is known, and the bar keeps its busy look until then.
        // The timer runs only once startReading has set progress, so the pointer is valid here.
        const int total = progress->total.load();
        if (total > 0) {
            status.progress->setRange(0, total);
            status.progress->setValue(progress->points.load());
        }
    });
    connect(refreshButton, &QPushButton::clicked, this, [this] { refresh(); });
    connect(readButton, &QPushButton::clicked, this, [this] { startReading(); });
    // reject is virtual, so this connection reaches VnaDialog::reject and cancels a reading under
    // way before the dialog closes.
    connect(status.close, &QPushButton::clicked, this, &QDialog::reject);
    connect(status.cancel, &QPushButton::clicked, this, [this] {
        stopReading();
        status.showError(Quor::tr("Lecture annulée ; l'analyseur reprend son propre balayage."));
    });
    // textEdited fires only for the user's own typing. When refresh fills these fields with
    // setText, the choice of the bands therefore stays as it is; textChanged would switch it to
    // the typed range.
    for (QLineEdit* e : { fromEdit, toEdit })
        connect(e, &QLineEdit::textEdited, this, [this] { rangeButton->setChecked(true); });
    refresh();
}

// Common to the cancel button and to reject. It writes no message itself: each caller does so
// afterwards.
void VnaDialog::stopReading()
{
    job.cancel();
    progressTimer->stop();
    readButton->setEnabled(true);
}

void VnaDialog::reject()
{
    if (busy()) {
        stopReading();
        status.showError(Quor::tr("Lecture annulée ; l'analyseur reprend son propre balayage."));
    }
    QDialog::reject();
}

void VnaDialog::refresh()
{
    // Clearing the box also clears its text, so what was typed is taken first and put back below
    // if no listed port has it as its label. A path typed by hand thus survives a refresh.
    const QString typed = portBox->currentText();
    portBox->clear();
    for (const VnaPort& p : vnaPorts())
        portBox->addItem(p.label, p.path);
    if (!typed.isEmpty() && portBox->findText(typed) < 0)
        portBox->setEditText(typed);
    // Kept in a member so that the label shown and the range request() uses are the same. Bands
    // ticked later count only after another refresh.
    bands = bandRange();
    bandsButton->setEnabled(bands.has_value());
    bandsLabel->setText(bands ? Quor::tr("%1 à %2 kHz").arg(frequencyText(bands->first), frequencyText(bands->second))
                              : Quor::tr("aucune, ou sans limites connues"));
    (bands ? bandsButton : rangeButton)->setChecked(true);
    // Offered only while the first field is empty, so that a range already typed is not
    // overwritten.
    if (bands && fromEdit->text().isEmpty()) {
        fromEdit->setText(frequencyText(bands->first));
        toEdit->setText(frequencyText(bands->second));
    }
}

QString VnaDialog::port() const
{
    // In an editable box, typing leaves currentIndex on the item chosen before. The index is
    // trusted only while the text still equals that item's label; otherwise the text itself is the
    // path, without the spaces around it.
    const int i = portBox->currentIndex();
    if (i >= 0 && portBox->currentText() == portBox->itemText(i))
        return portBox->itemData(i).toString();
    return portBox->currentText().trimmed();
}

std::optional<VnaRequest> VnaDialog::request()
{
    // Returns nothing after showing the reason, so the caller need not add a message. The typed
    // range is also the one read when the bands have no known range.
    double from = 0, to = 0, points = 0;
    if (bandsButton->isChecked() && bands) {
        from = bands->first;
        to = bands->second;
    } else if (!fieldNumber(fromEdit, from) || !fieldNumber(toEdit, to) || !(from > 0 && to > from)) {
        status.showError(Quor::tr("La plage : deux fréquences en kHz, la seconde plus haute."));
        return std::nullopt;
    }
    // The field is read as a double, so a fraction is refused rather than cut: 101.5 differs from
    // its floor, 101. The limits are checked here too, before the conversion to int below.
    if (!fieldNumber(pointsEdit, points) || points != std::floor(points) || points < MinVnaPoints
        || points > MaxVnaPoints) {
        status.showError(Quor::tr("Points : un nombre entier de %1 à %2.").arg(MinVnaPoints).arg(MaxVnaPoints));
        return std::nullopt;
    }
    // The fields are in kHz and the request in Hz: 7000.5 kHz becomes 7000500. Rounding keeps a
    // product that falls just under a whole hertz from losing one.
    VnaRequest r { qulonglong(std::llround(from * 1000)), qulonglong(std::llround(to * 1000)), int(points) };
    try {
        checkVnaRequest(r);
    } catch (const QuorError& e) {
        status.showError(e.text);
        return std::nullopt;
    }
    return r;
}

void VnaDialog::startReading()
{
    const std::optional<VnaRequest> r = request();
    if (!r)
        return;
    const QString path = port();
    // A new object for each reading, so the bar never starts from the counts of the one before.
    progress = std::make_shared<VnaProgress>();
    // With both ends at zero, Qt shows a bar that moves without a percentage, until the timer
    // finds a total.
    status.progress->setRange(0, 0);
    status.showBusy(Quor::tr("Lecture de %1 points sur %2…").arg(r->points).arg(path));
    readButton->setEnabled(false);
    progressTimer->start();
    // The worker gets its own shared pointer and copies of the path and the request. It uses
    // nothing of the dialog, and the counters live as long as it needs them even if progress is
    // replaced.
    auto shared = progress;
    job.start(
        [path, request = *r, shared](const std::atomic<bool>* cancelled) {
            // The exceptions caught here become fields of Outcome, so that the second function can
            // report them on the dialog's side.
            Outcome o;
            try {
                o.reading = readVna(path, request, shared.get(), cancelled);
            } catch (const VnaCancelled&) {
                o.cancelled = true;
            } catch (const QuorError& e) {
                o.error = e.text;
            }
            return o;
        },
        [this](const Outcome& o) {
            progressTimer->stop();
            readButton->setEnabled(true);
            // No message here: whoever cancelled has already shown one, and showing another would
            // replace it.
            if (o.cancelled)
                return;
            if (!o.reading) {
                status.showError(o.error);
                return;
            }
            status.showDone(Quor::tr("%1 points lus sur %2.").arg(o.reading->points.size()).arg(o.reading->port));
            // Sent before accept, and by reference to a reading held in the outcome: a slot that
            // needs it later has to keep a copy.
            emit sweepRead(*o.reading);
            accept();
        });
}
