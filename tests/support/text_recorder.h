// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A page that keeps every text drawn on it with its box in the page's device
// pixels: what a printer would put where, without a printer.

#include <QFontMetricsF>
#include <QPaintDevice>
#include <QPaintEngine>
#include <QPainter>
#include <QTextItem>
#include <climits>
#include <memory>
#include <vector>

// Records text and filled rectangles as a QPainter draws them, without making an image. The
// painter asks TextRecorder for its metrics and its engine; the engine maps each box through the
// painter's transform and appends it to the device's public lists, in drawing order. Pixmaps,
// polygons and paths are accepted but leave no trace.
struct PrintedText {
    QString text;
    QRectF box; // on the page, device pixels
};

class TextRecorder : public QPaintDevice {
public:
    // A page of size device pixels at dpi dots per inch, as a printer's.
    TextRecorder(QSize size, int dpi)
        : pageSize(size)
        , dotsPerInch(dpi)
        , engine(std::make_unique<Engine>(this))
    {
    }
    ~TextRecorder() override = default;
    QPaintEngine* paintEngine() const override { return engine.get(); }
    std::vector<PrintedText> texts;
    // What was filled, as boxes on the page.
    std::vector<QRectF> fills;

protected:
    int metric(PaintDeviceMetric m) const override
    {
        switch (m) {
        case PdmWidth:
            return pageSize.width();
        case PdmHeight:
            return pageSize.height();
        case PdmWidthMM:
            // Cut to whole millimetres: 2480 pixels at 300 dpi are 209.97 mm and give 209.
            return int(pageSize.width() * 25.4 / dotsPerInch);
        case PdmHeightMM:
            return int(pageSize.height() * 25.4 / dotsPerInch);
        case PdmDpiX:
        case PdmDpiY:
        case PdmPhysicalDpiX:
        case PdmPhysicalDpiY:
            return dotsPerInch;
        case PdmDepth:
            return 32;
        case PdmNumColors:
            return INT_MAX;
        case PdmDevicePixelRatio:
            return 1;
        case PdmDevicePixelRatioScaled:
            // Qt reads this as a fixed-point number, so a ratio of 1 is the scale itself.
            return int(QPaintDevice::devicePixelRatioFScale());
        default:
            return QPaintDevice::metric(m);
        }
    }

private:
    class Engine : public QPaintEngine {
    public:
        // Claiming all features keeps QPainter from emulating any, so coordinates arrive
        // untransformed and the draw methods must map them.
        explicit Engine(TextRecorder* d)
            : QPaintEngine(QPaintEngine::AllFeatures)
            , device(d)
        {
        }
        // False here would make QPainter::begin fail, and nothing would be recorded.
        bool begin(QPaintDevice*) override { return true; }
        bool end() override { return true; }
        void updateState(const QPaintEngineState&) override { }
        void drawPixmap(const QRectF&, const QPixmap&, const QRectF&) override { }
        void drawTextItem(const QPointF& p, const QTextItem& item) override
        {
            // The point lies on the baseline, so the box starts one ascent above it: baseline 100,
            // ascent 12 and descent 3 give a top of 88 and a height of 15.
            const QRectF box(p.x(), p.y() - item.ascent(), item.width(), item.ascent() + item.descent());
            // For rotated text mapRect gives the upright rectangle around the turned box.
            device->texts.push_back({ item.text(), painter()->combinedTransform().mapRect(box) });
        }
        void drawRects(const QRectF* rects, int count) override
        {
            for (int i = 0; i < count; ++i)
                device->fills.push_back(painter()->combinedTransform().mapRect(rects[i]));
        }
        void drawRects(const QRect* rects, int count) override
        {
            // Widened to QRectF first, so that mapping keeps fractions of a pixel.
            for (int i = 0; i < count; ++i)
                device->fills.push_back(painter()->combinedTransform().mapRect(QRectF(rects[i])));
        }
        void drawPolygon(const QPointF*, int, PolygonDrawMode) override { }
        void drawPath(const QPainterPath&) override { }
        Type type() const override { return QPaintEngine::User; }

    private:
        // Not owned: the device owns this engine and so outlives it.
        TextRecorder* device;
    };
    QSize pageSize;
    int dotsPerInch;
    std::unique_ptr<Engine> engine;
};
