// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// "Lire l'analyseur…" of the measurement window: the port (NanoVNA first,
// or any path typed), the range (the ticked bands' edges, or from–to in kHz)
// and the points; the reading runs off the event loop with its progress and
// "Annuler", and a sweep read whole goes to the window.

#include "toolkit/background_job.h"
#include "toolkit/widgets.h"
#include "vna/vna_device.h"

#include <QDialog>
#include <functional>
#include <memory>
#include <optional>

class QComboBox;
class QLabel;
class QRadioButton;
class QTimer;

// From and to in kHz.
using KHzRange = std::pair<double, double>;

class VnaDialog : public QDialog {
    Q_OBJECT
public:
    // bandRange: the ticked bands from the lowest edge to the highest, or
    // nothing when no ticked band has edges.
    VnaDialog(QWidget* owner, std::function<std::optional<KHzRange>()> bandRange);

    // The ports listed again, and the bands' range.
    void refresh();
    // Reads as the fields say; a field that cannot be read is said instead.
    void startReading();
    bool busy() const { return job.running(); }
    // The port typed or chosen: a listed one's path, or the text as typed.
    QString port() const;

    QComboBox* portBox;
    QPushButton* refreshButton;
    QRadioButton* bandsButton;
    QLabel* bandsLabel; // their range
    QRadioButton* rangeButton;
    QLineEdit* fromEdit;
    QLineEdit* toEdit;
    QLineEdit* pointsEdit;
    QPushButton* readButton;
    StatusRow status;

    // Closing the dialog cancels a reading under way.
    void reject() override;

signals:
    void sweepRead(const VnaReading& reading);

private:
    struct Outcome {
        std::optional<VnaReading> reading;
        QString error;
        bool cancelled = false;
    };
    std::optional<VnaRequest> request();
    void stopReading();

    std::function<std::optional<KHzRange>()> bandRange;
    std::optional<KHzRange> bands;
    std::shared_ptr<VnaProgress> progress;
    QTimer* progressTimer;
    BackgroundJob<Outcome> job { this };
};
