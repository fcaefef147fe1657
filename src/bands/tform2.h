// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The band editor: a grid of the eight bands and their frequencies. Its only
// command "Quitter" asks whether to keep the edits, and may rewrite the band file.

#include "core/state.h"

#include <QDialog>

class QMenuBar;
class QAction;
class QTableWidget;
class MessageBoxes;

class TForm2 : public QDialog {
    Q_OBJECT
public:
    TForm2(QWidget* owner, BandRows& Val_Freq, MessageBoxes& boxes);

    QMenuBar* MainMenu1;
    QAction* Quitter1;
    QTableWidget* EditFreq;

    void Quitter1Click(QObject* Sender);
    void FormActivate(QObject* Sender);
    void EditFreqSetEditText(QObject* Sender, qint32 ACol, qint32 ARow, const QString& Value);

    // A cell was edited since the grid was filled.
    bool Change = false;

protected:
    bool event(QEvent* e) override;
    void showEvent(QShowEvent* e) override;

private:
    BandRows& Val_Freq;
    MessageBoxes& boxes;
    bool filled = false;
    void firstActivation();
    QString cell(int row, int column) const;
};
