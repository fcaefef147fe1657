// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The ledger as a picture: one horizontal bar a band (two when two stations
// are compared), from the transceiver's watts on the left, one coloured
// segment a loss, and the watts radiated on the right.

#include "station/station.h"

#include <QColor>
#include <QPainter>
#include <QRectF>
#include <QString>
#include <QStringList>
#include <vector>

struct BudgetBar {
    QString label; // "80 m" or "80 m B"
    QColor labelColour;
    LedgerPoint at;
    double deltaDb = NAN; // this station's radiated power against the first's, dB
};

// The colour and name of each stage, and of the radiated part.
QColor stageColour(Stage s);
QString stageName(Stage s);
QColor radiatedColour();

// Draws the bars into area, with a title above them (a paragraph a line of
// title, when there is one) and a legend. Its letters are sized in the
// area's units, so that a page or an image shows the same picture, scaled.
void drawBudgetBars(
    QPainter& p, const QRectF& area, const std::vector<BudgetBar>& bars, const QStringList& title = {});
// The size that gives count bars their full height at a width, with the title.
QSize budgetPictureSize(int width, size_t count, const QStringList& title);
// The bar under a point of area (drawn without a title), or -1.
int budgetBarAt(const QRectF& area, size_t count, QPointF at);
// Every figure of a bar, a line each: its tooltip.
QString budgetBarTip(const BudgetBar& bar);
