/*
 * Collects the mouse positions of a left-button drag as a polyline and paints all polylines over
 * the label. A press starts m_currentStroke, moves extend it and request a repaint, and a release
 * files it in m_finishedStrokes. The points are label coordinates, so strokes do not scale when
 * the label is resized.
 */
#include "Label/PaintableLabel.h"

#include <QtGui/QCursor>
#include <QtGui/QIcon>
#include <QtGui/QMouseEvent>
#include <QtGui/QPainter>
#include <QtGui/QPen>

namespace TalvoGUIToolkit {

namespace {
constexpr int kCursorSize = 24;
const QColor kStrokeColor(255, 0, 0);
constexpr int kStrokeWidth = 1;
} // namespace

CPaintableLabel::CPaintableLabel(QWidget* parent)
    : QLabel(parent)
{
}

CPaintableLabel::~CPaintableLabel() = default;

void CPaintableLabel::mousePressEvent(QMouseEvent* e)
{
    if (e->button() == Qt::LeftButton) {
        m_lastPoint = e->pos();
        m_currentPoint = e->pos();
        m_bDrawing = true;
        // A polyline of one point draws nothing, so a click without a move leaves no visible mark.
        m_currentStroke.append(m_currentPoint);
    }
    QLabel::mousePressEvent(e);
}

void CPaintableLabel::mouseReleaseEvent(QMouseEvent* e)
{
    m_bDrawing = false;
    m_finishedStrokes.append(m_currentStroke);
    // Emptied so that the next press begins a separate line instead of continuing this one.
    m_currentStroke.clear();
    QLabel::mouseReleaseEvent(e);
}

void CPaintableLabel::mouseMoveEvent(QMouseEvent* e)
{
    if (m_bDrawing) {
        m_lastPoint = m_currentPoint;
        m_currentPoint = e->pos();
        m_currentStroke.append(m_currentPoint);
        update();
    }
    QLabel::mouseMoveEvent(e);
}

void CPaintableLabel::enterEvent(QEvent* e)
{
    const QPixmap pen = QIcon(QStringLiteral(":/Brisel/GUIPublic/Label/Images/GuiPublic/Label/pen_cursor.svg"))
                            .pixmap(QSize(kCursorSize, kCursorSize), QIcon::Normal);
    // The hot spot is the pixmap's top left corner.
    setCursor(QCursor(pen, 0, 0));
    QLabel::enterEvent(e);
}

void CPaintableLabel::leaveEvent(QEvent* e)
{
    setCursor(Qt::ArrowCursor);
    QLabel::leaveEvent(e);
}

void CPaintableLabel::paintEvent(QPaintEvent* e)
{
    QLabel::paintEvent(e);
    QPainter painter(this);
    painter.setPen(QPen(kStrokeColor, kStrokeWidth, Qt::SolidLine));
    // Each stroke is drawn by itself; one joint polyline would link the end of a stroke to the
    // start of the next.
    for (const QPolygon& stroke : qAsConst(m_finishedStrokes))
        painter.drawPolyline(stroke);
    painter.drawPolyline(m_currentStroke);
}

void CPaintableLabel::OnPreviewChanged()
{
    // A stroke still being drawn is kept.
    m_finishedStrokes.clear();
    update();
}

} // namespace TalvoGUIToolkit
