// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The line-length finder's window: the branch and factors it uses, the model
// (the plot's idealised one or the real antenna with NEC-2), whole bands or
// reference frequencies, a range of line lengths, the lengths that suit every
// selected band (or the best compromises), best first, and a picture of where
// each band's windows lie. It follows the main window and the station.

#include "finder/finder_picture.h"
#include "finder/line_finder.h"
#include "impedance/impedance_table.h"

#include "toolkit/background_job.h"
#include "toolkit/widgets.h"

#include <QDialog>
#include <QTimer>
#include <functional>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class MessageBoxes;
class StationHeader;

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
    // context gives the main window's inputs, bands, thresholds and tuning
    // and the station as they stand; apply receives the physical line length
    // to put into the feeder box. Errors of the handlers are reported through
    // boxes.
    FinderWindow(QWidget* owner, MessageBoxes& boxes, std::function<ImpedanceSetup()> context,
        std::function<void(qint32)> apply);
    ~FinderWindow() override;

    // The main window changed: the lengths found follow what it shows now
    // (searched again only when what they depend on changed).
    void inputsChanged();
    // The station changed: its line and tuner, and the antenna NEC-2 models.
    void stationChanged();

    // The station it computes, and the way to "Ma station".
    StationHeader* stationHeader = nullptr;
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
    // What the last search was given: the inputs followed, the range, the
    // model and NEC-2's impedances.
    const FinderInput& searched() const { return input; }
    // Whether NEC-2 is running or about to run for the window.
    bool busy() const { return job.running() || engineDelay.isActive(); }

private:
    struct Feeds {
        std::vector<std::pair<double, Complex>> feeds;
        QString error;
        bool timedOut = false; // worth running again
    };
    // The main window's inputs and the station into input; false when
    // nothing a search depends on changed.
    bool follow();
    void showInputs();
    void applySelected();
    void showResult();
    void startEngine();
    void cancelEngine();

    FinderInput input;
    MessageBoxes& boxes;
    std::function<ImpedanceSetup()> context;
    FinderResult found;
    std::function<void(qint32)> apply;
    ImpedanceSetup setup; // as last followed
    QString feedsKey; // the antenna and frequencies input.feeds belong to
    // The interval last chosen in the list, chosen again when a new search lists it.
    std::pair<qint32, qint32> chosen { -1, -1 };
    // NEC-2 starts once the main window's branch stops changing.
    QTimer engineDelay;
    Antenna engineAntenna;
    std::vector<double> engineKHz;
    StatusRow status;
    BackgroundJob<Feeds> job { this };
};
