/*
 * Paints a rubber band entirely by hand with two fixed colours, a translucent fill and an opaque
 * outline on top.
 */
#include "Widgets/RubberBand.h"

#include <QtGui/QPainter>
#include <QtGui/QPen>

namespace TalvoGUIToolkit {

namespace {
const QColor kFillColor(204, 204, 204, 216);
const QColor kOutlineColor(230, 230, 230, 255);
} // namespace

CRubberBand::CRubberBand(QRubberBand::Shape shape, QWidget* parent)
    : QRubberBand(shape, parent)
{
    setStyleSheet(QStringLiteral("background-color: rgb(255, 0, 0);border-radius:3px"));
}

CRubberBand::~CRubberBand() = default;

void CRubberBand::paintEvent(QPaintEvent* event)
{
    Q_UNUSED(event)
    QPainter painter(this);
    painter.fillRect(rect(), kFillColor);
    painter.setPen(QPen(kOutlineColor, 1, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin));
    painter.setBrush(Qt::NoBrush);
    // A 1-pixel outline reaches one pixel past its rectangle, so a 100x50 band draws 99x49 to keep
    // all edges visible.
    painter.drawRect(rect().adjusted(0, 0, -1, -1));
}

} // namespace TalvoGUIToolkit
