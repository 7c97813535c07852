/*
 * A QPainter opened on this device hands each text item to the private engine, which appends its
 * string and baseline origin to a list. Texts() reads that list back in drawing order. No pixels
 * are kept, so a test can check where text lands without comparing images.
 */
#ifndef TALVO_TESTS_SUPPORT_TEXTRECORDER_H
#define TALVO_TESTS_SUPPORT_TEXTRECORDER_H

#include <QtCore/QPointF>
#include <QtCore/QString>
#include <QtCore/QVector>
#include <QtGui/QPaintDevice>
#include <QtGui/QPaintEngine>
#include <QtGui/QTextItem>

// A paint device that keeps the texts drawn on it and where they start on the baseline; everything
// else drawn on it is dropped.
class TextRecorder : public QPaintDevice
{
public:
    struct Text
    {
        QString text;
        QPointF origin;
    };

    // The method is const, but a painter needs an engine it can change, so m_engine is mutable.
    QPaintEngine* paintEngine() const override { return &m_engine; }
    // Refers to the engine's own list: it grows with further drawing and is never cleared.
    const QVector<Text>& Texts() const { return m_engine.texts; }

protected:
    int metric(PaintDeviceMetric metric) const override
    {
        switch (metric) {
        case PdmWidth:
            return 400;
        case PdmHeight:
            return 200;
        case PdmDpiX:
        case PdmDpiY:
        case PdmPhysicalDpiX:
        case PdmPhysicalDpiY:
            return 96;
        case PdmDepth:
            return 32;
        case PdmDevicePixelRatio:
            return 1;
        case PdmDevicePixelRatioScaled:
            // Qt's scaled ratio is a fixed-point number, so a ratio of 1 is the scale factor
            // itself.
            return int(devicePixelRatioFScale());
        default:
            return 0;
        }
    }

private:
    struct Engine : QPaintEngine
    {
        bool begin(QPaintDevice*) override { return true; }
        bool end() override { return true; }
        void updateState(const QPaintEngineState&) override {}
        void drawPixmap(const QRectF&, const QPixmap&, const QRectF&) override {}
        void drawPolygon(const QPointF*, int, PolygonDrawMode) override {}
        void drawTextItem(const QPointF& origin, const QTextItem& item) override { texts << Text{item.text(), origin}; }
        Type type() const override { return User; }

        QVector<Text> texts;
    };

    mutable Engine m_engine;
};

#endif // TALVO_TESTS_SUPPORT_TEXTRECORDER_H
