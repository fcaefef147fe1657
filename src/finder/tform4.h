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

class TForm4 : public QDialog {
    Q_OBJECT
public:
    // apply receives the physical line length to put into the feeder box.
    TForm4(QWidget* owner, const FinderInput& input, std::function<void(qint32)> apply);

    QLabel* LabelAntenne;
    QLineEdit* EditDe;
    QLineEdit* EditA;
    QLabel* LabelMessage;
    QListWidget* ListeLongueurs;
    QPushButton* B_Appliquer;
    QPushButton* B_FermerOutil;

    // Scans the range in the boxes and lists the result.
    void Chercher();
    const FinderResult& result() const { return found; }

private:
    FinderInput input;
    FinderResult found;
    std::function<void(qint32)> apply;
};

// The text of one interval in the list.
QString intervalText(const LineInterval& interval, const BandRows& Val_Freq);
