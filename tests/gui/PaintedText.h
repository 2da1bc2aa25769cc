/*
 * Collects the strings a widget shows by rendering it onto a paint device that has no pixels. The
 * static entry point builds the device at the widget's size, QWidget::render() paints on it, and
 * the painter reaches the engine through paintEngine(). The engine drops shapes and pictures and
 * appends each text item to a list, in paint order, which is copied out before the device and its
 * engine go.
 */
#pragma once

#include <QPaintDevice>
#include <QPaintEngine>
#include <QStringList>
#include <QWidget>

#include <memory>

// The texts a widget paints, as its painter hands them to the paint engine:
// after the painter has applied mnemonics, elision and line breaks, so what
// a user reads. Nothing is drawn.
class PaintedText : public QPaintDevice {
public:
    static QStringList of(QWidget* widget)
    {
        // An empty widget still gets a 1 by 1 device, so the painter never meets a zero or
        // negative size.
        PaintedText device(widget->size().expandedTo(QSize(1, 1)));
        widget->render(&device);
        return device.m_engine->texts;
    }

    QPaintEngine* paintEngine() const override { return m_engine.get(); }

protected:
    int metric(PaintDeviceMetric metric) const override
    {
        switch (metric) {
        case PdmWidth: return m_size.width();
        case PdmHeight: return m_size.height();
        // Millimetres at 96 dpi are pixels * 25.4 / 96, kept in integers: 960 pixels give 254 mm.
        case PdmWidthMM: return m_size.width() * 254 / 960;
        case PdmHeightMM: return m_size.height() * 254 / 960;
        case PdmNumColors: return 0x7fffffff;
        case PdmDepth: return 32;
        case PdmDpiX:
        case PdmDpiY:
        case PdmPhysicalDpiX:
        case PdmPhysicalDpiY: return 96;
        case PdmDevicePixelRatio: return 1;
        // Qt reads this metric as a fixed-point number, so the ratio of 1 has to be multiplied by
        // Qt's own scale.
        case PdmDevicePixelRatioScaled: return int(devicePixelRatioFScale());
        default: return 0;
        }
    }

private:
    class Recorder : public QPaintEngine {
    public:
        // Claiming every feature keeps the painter from emulating missing ones by turning the work
        // into other draw calls.
        Recorder()
            : QPaintEngine(QPaintEngine::AllFeatures)
        {
        }
        bool begin(QPaintDevice*) override { return true; }
        bool end() override { return true; }
        void updateState(const QPaintEngineState&) override {}
        void drawPixmap(const QRectF&, const QPixmap&, const QRectF&) override {}
        void drawPolygon(const QPointF*, int, PolygonDrawMode) override {}
        void drawPath(const QPainterPath&) override {}
        void drawTextItem(const QPointF&, const QTextItem& item) override { texts.append(item.text()); }
        Type type() const override { return QPaintEngine::User; }

        QStringList texts;
    };

    explicit PaintedText(QSize size)
        : m_size(size)
        , m_engine(std::make_unique<Recorder>())
    {
    }

    QSize m_size;
    std::unique_ptr<Recorder> m_engine;
};
