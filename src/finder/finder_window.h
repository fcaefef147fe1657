// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The line-length finder's window: the branch and factors it uses, a range of
// line lengths, the lengths that suit every selected band, best first.

#include "finder/line_finder.h"

#include <QDialog>
#include <functional>

class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class MessageBoxes;

class FinderWindow : public QDialog {
    Q_OBJECT
public:
    // apply receives the physical line length to put into the feeder box.
    // Errors of the handlers are reported through boxes.
    FinderWindow(QWidget* owner, const FinderInput& input, MessageBoxes& boxes, std::function<void(qint32)> apply);

    QLabel* antennaLabel;
    QLineEdit* fromEdit;
    QLineEdit* toEdit;
    QLabel* messageLabel;
    QListWidget* lengthList;
    QPushButton* applyButton;
    QPushButton* closeButton;

    // Scans the range in the boxes and lists the result.
    void search();
    const FinderResult& result() const { return found; }

private:
    void applySelected();

    FinderInput input;
    MessageBoxes& boxes;
    FinderResult found;
    std::function<void(qint32)> apply;
};

// The text of one interval in the list.
QString intervalText(const LineInterval& interval, const BandRows& Val_Freq);
