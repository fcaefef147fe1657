// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The fields of the doublet and its ladder line (Quor-antenne.ini): a group
// "Antenne et ligne" (height, wire, ground, the line's Z0 and loss) and a
// group "Forme du doublet" (how it hangs, drawn to scale).

#include "nec/antenna_settings.h"

#include <QObject>

class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QWidget;
class ShapeView;

class AntennaFields : public QObject {
    Q_OBJECT
public:
    explicit AntennaFields(QWidget* parent);

    QGroupBox* antennaGroup;
    QGroupBox* shapeGroup;
    QLabel* branchLabel;
    QLabel* lineLabel;
    QLineEdit* heightEdit;
    QLineEdit* diameterEdit;
    QComboBox* materialBox;
    QComboBox* groundBox;
    QLineEdit* epsrEdit;
    QLineEdit* sigmaEdit;
    QComboBox* z0Box;
    QLineEdit* lossEdit;
    QLabel* noticeLabel;
    QLineEdit* leftEndEdit;
    QLineEdit* rightEndEdit;
    QLineEdit* planEdit;
    QLineEdit* tailEdit;
    QLabel* shapeLabel;
    ShapeView* shapeView;

    // The fields show s; edited() is not sent for it.
    void show(const AntennaSettings& s);
    // The settings the fields show, from base for what they do not hold, or
    // false with the sentence that names the field.
    bool read(AntennaSettings& out, QString& error) const;
    // The doublet drawn and summed up; nothing when it does not hang.
    void showShape(const Antenna* antenna);
    // The main window's branch and line, shown, not edited here.
    void showLengths(const QString& branchCm, const QString& lineCm, const QString& lineFactor);

signals:
    // A field was changed by the user.
    void edited();

private:
    void showGroundFields();

    bool loading = false;
    QString customEpsr, customSigma; // the typed ground while a preset is chosen
};
