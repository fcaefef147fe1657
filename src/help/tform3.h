// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The About window: name and version, a picture, a credit line, a close button.

#include <QDialog>

class QLabel;
class QPushButton;
class PictureBox;

class TForm3 : public QDialog {
    Q_OBJECT
public:
    explicit TForm3(QWidget* parent);
    QLabel* Label2;
    PictureBox* ImageAPropos;
    QLabel* Label1;
    QPushButton* BitBtn1;
};
