// SPDX-License-Identifier: GPL-3.0-or-later
// The computed patterns on screen: their view, a band's diagrams, the picture saved.
#include "core/colours.h"
#include "lobes/patterns.h"
#include "nec/antenna_settings.h"
#include "nec/band_edges.h"
#include "nec/deck.h"
#include "nec/engine.h"
#include "plot/curves.h"
#include "plot/geometry.h"
#include "radiation_window.h"
#include "toolkit/guard.h"
#include "toolkit/language.h"
#include "toolkit/widgets.h"
#include <QCloseEvent>
#include <QFile>
#include <QFileDialog>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPainter>
#include <QProgressBar>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>
#include <cmath>

namespace {

// The idealised picture with the wire drawn across it, as on the computed plot.
QImage withWire(const QImage& picture)
{
    // A painter cannot draw on an indexed picture, hence the conversion; the copy also leaves the
    // caller's picture as it was.
    QImage img = picture.convertToFormat(QImage::Format_RGB32);
    QPainter p(&img);
    p.setPen(QPen(QColor(0x80, 0x50, 0x20), 2));
    // The wire covers 24 % of the width around the centre: 48 pixels on a picture 200 wide. It
    // lies flat, so its perpendicular, azimuth 0°, points up.
    const double y = img.height() / 2.0, x = img.width() / 2.0, half = img.width() * 0.12;
    p.drawLine(QPointF(x - half, y), QPointF(x + half, y));
    return img;
}

} // namespace

PatternView::PatternView(QWidget* parent)
    : QWidget(parent)
{
    setMinimumSize(560, 300);
}

// Draws within the area given and not the widget's own rectangle, so the screen, the chart actions
// and saveImage share this one drawing at their different sizes.
void PatternView::paintTo(QPainter& p, const QRectF& area) const
{
    const QRectF left(area.left(), area.top(), area.width() / 2, area.height());
    const QRectF right(area.left() + area.width() / 2, area.top(), area.width() / 2, area.height());
    drawPolarPlot(p, left, azimuth);
    drawPolarPlot(p, right, elevation);
}

void PatternView::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    paintTo(p, QRectF(rect()));
}

// The row of the table is also the index into shown, shownBands and branchWavelengths. Both plots
// are cuts through the band's maximum, apart from the free-space azimuth. A row of -1, when no
// cell is current, changes nothing.
void RadiationWindow::showBand(int row)
{
    if (row < 0 || row >= int(shown.size()))
        return;
    const BandPattern& b = shown[size_t(row)];
    // Before the test below, so that a band without a result also loses the sentence of the band
    // before.
    showChange(row);
    if (!b.grid.possible()) {
        view->azimuth = {};
        view->elevation = {};
        view->update();
        return;
    }
    const PatternPeak peak = patternPeak(b.grid);
    const QColor colour = bandColour(shownBands[size_t(row)]);
    // In free space the azimuth pattern lies in the plane of the wire.
    const int theta = b.grid.freeSpace ? int(std::lround(90 / b.grid.stepDeg)) : peak.theta;
    view->azimuth = { PolarPlot::Kind::Azimuth, azimuthCut(b.grid, theta), b.grid.stepDeg, peak.gainDbi, colour,
        b.grid.freeSpace
            ? Quor::tr("%1 m : azimut dans le plan du fil, max %2 dBi").arg(b.metres).arg(decimalText(peak.gainDbi, 1))
            : Quor::tr("%1 m : azimut à %2° d'élévation, max %3 dBi à %4°")
                  .arg(b.metres)
                  .arg(90 - theta * b.grid.stepDeg)
                  .arg(decimalText(peak.gainDbi, 1))
                  .arg(bearingOfAzimuth(peak.azimuthDeg)),
        {} };
    view->elevation = { b.grid.freeSpace ? PolarPlot::Kind::FullCircle : PolarPlot::Kind::Elevation,
        elevationCut(b.grid, peak.azimuthDeg), b.grid.stepDeg, peak.gainDbi, colour,
        b.grid.freeSpace
            ? Quor::tr("élévation vers %1°").arg(bearingOfAzimuth(peak.azimuthDeg))
            : Quor::tr("élévation vers %1°, départ %2°").arg(bearingOfAzimuth(peak.azimuthDeg)).arg(peak.elevationDeg),
        {} };
    // shownAlone is empty unless the station was asked for, and the antenna alone may have failed
    // where the station did not; the plots then keep a single curve.
    if (row < int(shownAlone.size()) && shownAlone[size_t(row)].grid.possible()) {
        // The antenna alone on the same cuts and scale.
        const PatternGrid& alone = shownAlone[size_t(row)].grid;
        // Cut at the station's maximum and not at the antenna's own, so that both curves compare
        // the same directions.
        view->azimuth.referenceDbi = azimuthCut(alone, theta);
        view->elevation.referenceDbi = elevationCut(alone, peak.azimuthDeg);
        // One scale for both plots and both curves, set by the stronger: a station at 5.5 dBi over
        // an antenna at 7.0 is drawn to 7.0, or the reference would pass the outer circle.
        view->azimuth.maxDbi = view->elevation.maxDbi = std::max(peak.gainDbi, patternPeak(alone).gainDbi);
    }
    view->update();
    const Picture picture = pictureFor(branchWavelengths[size_t(row)]);
    idealPicture->setPicture(withWire(radiationPicture(picture)));
    idealLabel->setText(Quor::tr("Vue idéale pour %1 m (branche de %2 λ, en espace libre) :")
                            .arg(b.metres)
                            .arg(decimalText(branchWavelengths[size_t(row)], 2)));
}

void RadiationWindow::saveImage(const QString& path)
{
    // showError empties shown, so after a failure or a cancelled run there is nothing to write.
    if (shown.empty())
        throw QuorError(Quor::tr("Rien à enregistrer : aucun diagramme à jour."));
    // A fixed size, so the file does not depend on how large the window happens to be.
    saveChart(
        [this](QPainter& p, const QRectF& area) { view->paintTo(p, area); }, QSize(900, 440), path, windowTitle());
}
