// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The group "Parcours de la ligne et terre": how the ladder line runs from
// the feed point to the tuner, the station's earth and the tuner's output,
// as the common-mode model reads them (kept in Quor-antenne.ini).

#include "nec/route_settings.h"

#include <QObject>

class QComboBox;
class QGroupBox;
class QLineEdit;
class QWidget;

class RouteFields : public QObject {
    Q_OBJECT
public:
    explicit RouteFields(QWidget* parent);

    QGroupBox* group;
    QLineEdit* descentEdit;
    QLineEdit* slopeEdit;
    QLineEdit* tunerHeightEdit;
    QLineEdit* azimuthEdit;
    QLineEdit* lineDiameterEdit;
    QComboBox* earthBox;
    QLineEdit* earthLeadEdit;
    QLineEdit* earthOhmsEdit;
    QComboBox* outputBox;
    QComboBox* hotBox; // with an unbalanced output: which conductor is driven

    // The fields show s; edited() is not sent for it.
    void show(const CommonModeSettings& s);
    // The settings the fields show, or false with the sentence that names
    // the field (out untouched then).
    bool read(CommonModeSettings& out, QString& error) const;

signals:
    // A field was changed by the user.
    void edited();

private:
    void showEarthFields();
    bool loading = false;
};
