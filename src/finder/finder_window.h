// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "station/station_value.h"
// The line-length finder's window: the branch and factors it uses, the model
// (the plot's idealised one or the real antenna with NEC-2), whole bands or
// reference frequencies, a range of line lengths, the lengths that suit every
// selected band (or the best compromises), best first, and a picture of where
// each band's windows lie.

#include "finder/finder_picture.h"
#include "finder/line_finder.h"
#include "nec/antenna_settings.h"

#include "toolkit/background_job.h"
#include "toolkit/widgets.h"

#include <QDialog>
#include <functional>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class MessageBoxes;

// The picture, clickable: a click selects the listed interval under it.
class FinderPictureView : public QWidget {
    Q_OBJECT
public:
    explicit FinderPictureView(QWidget* parent);
    FinderPicture picture;

signals:
    void intervalClicked(int index);

protected:
    void paintEvent(QPaintEvent*) override;
    void mousePressEvent(QMouseEvent* e) override;
};

class FinderWindow : public QDialog {
    Q_OBJECT
public:
    // apply receives the physical line length to put into the feeder box;
    // currentLength is the one there now. Errors of the handlers are reported
    // through boxes.
    FinderWindow(QWidget* owner, const FinderInput& input, qint32 currentLength, MessageBoxes& boxes,
        std::function<void(qint32)> apply);
    ~FinderWindow() override;

    QLabel* antennaLabel;
    QComboBox* modelBox;
    QCheckBox* wholeBandBox;
    QLineEdit* maxLossEdit; // the tuner model: total loss allowed, dB
    QLineEdit* fromEdit;
    QLineEdit* toEdit;
    QLabel* messageLabel;
    QLabel* modelNote; // what the numbers of the list are, for the chosen model
    QListWidget* lengthList;
    FinderPictureView* pictureView;
    QLabel* statusLabel; // NEC-2's progress and failures
    QPushButton* cancelButton;
    QPushButton* applyButton;
    QPushButton* closeButton;

    // Scans the range in the boxes and lists the result (the NEC model first
    // asks NEC-2 for the impedances it lacks, in the background).
    void search();
    const FinderResult& result() const { return found; }
    // Whether NEC-2 is running for the window.
    bool busy() const { return job.running(); }

private:
    struct Feeds {
        std::vector<std::pair<double, Complex>> feeds;
        QString error;
        bool timedOut = false; // worth running again
    };
    void applySelected();
    void showResult();
    void startEngine(const Antenna& a, const std::vector<double>& kHz);
    void cancelEngine();

    FinderInput input;
    MessageBoxes& boxes;
    FinderResult found;
    std::function<void(qint32)> apply;
    AntennaSettings settings;
    StationFiles station; // the station's line type and tuner
    QString feedsKey; // the antenna and frequencies input.feeds belong to
    StatusRow status;
    BackgroundJob<Feeds> job { this };
};
