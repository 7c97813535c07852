/*
 * A rubber band drawn as a translucent outline with nothing inside. The constructor prepares a
 * frameless, see-through surface, paintEvent draws on it, and the other handlers pass straight to
 * QRubberBand.
 */
#include "Widgets/MoveRubberBand.h"

#include <QtGui/QPainter>
#include <QtGui/QPen>

namespace TalvoGUIToolkit {

namespace {
const QColor kOutlineColor(102, 102, 102, 128);
// Half of the pen falls on each side of the line, hence the inset of 2 in paintEvent; the right
// and bottom take 3 because drawRect's outline lies one pixel further there. Change them together.
constexpr int kOutlineWidth = 4;
} // namespace

CMoveRubberBand::CMoveRubberBand(QRubberBand::Shape shape, QWidget* parent)
    : QRubberBand(shape, parent)
{
    setAttribute(Qt::WA_TranslucentBackground);
    setAttribute(Qt::WA_NoSystemBackground);
    // Adding to the existing flags keeps the window type QRubberBand has set.
    setWindowFlags(windowFlags() | Qt::FramelessWindowHint);
}

CMoveRubberBand::~CMoveRubberBand() = default;

void CMoveRubberBand::paintEvent(QPaintEvent* event)
{
    Q_UNUSED(event)
    QPainter painter(this);
    painter.setPen(QPen(kOutlineColor, kOutlineWidth, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin));
    painter.setBrush(Qt::NoBrush);
    // Inset so the whole width of the pen stays inside the band.
    painter.drawRect(rect().adjusted(2, 2, -3, -3));
}

void CMoveRubberBand::moveEvent(QMoveEvent* event)
{
    QRubberBand::moveEvent(event);
}

void CMoveRubberBand::resizeEvent(QResizeEvent* event)
{
    QRubberBand::resizeEvent(event);
}

void CMoveRubberBand::showEvent(QShowEvent* event)
{
    QRubberBand::showEvent(event);
}

void CMoveRubberBand::changeEvent(QEvent* event)
{
    QRubberBand::changeEvent(event);
}

} // namespace TalvoGUIToolkit
