/*
 * Paints the splitter's band as one solid colour over its whole rectangle; the base paintEvent is
 * not called, so the style's own look never shows.
 */
#include "controls/SplitterRubberBand.h"

#include <QtGui/QPainter>

namespace TalvoGUIToolkit {

namespace {
const QColor kBandColor(0x38, 0x7B, 0x9B);
} // namespace

CSplitterRubberBand::CSplitterRubberBand(QRubberBand::Shape shape, QWidget* parent)
    : QRubberBand(shape, parent)
{
}

CSplitterRubberBand::~CSplitterRubberBand() = default;

void CSplitterRubberBand::paintEvent(QPaintEvent* event)
{
    Q_UNUSED(event)
    QPainter painter(this);
    painter.fillRect(rect(), kBandColor);
}

} // namespace TalvoGUIToolkit
