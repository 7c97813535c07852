/*
 * Lets the user draw free-hand lines over a picture. A left press begins a stroke, each move while
 * drawing adds a point and asks for a repaint, and a release files the stroke with the finished
 * ones. Painting stretches the picture over the cell, then draws the finished strokes and the
 * current one in unscaled cell coordinates.
 */
#include "pictures/EditablePicLabel.h"

#include <QtGui/QMouseEvent>
#include <QtGui/QPainter>

namespace TalvoGUIToolkit {

namespace {
const QColor kStrokeColor(255, 0, 0);
} // namespace

CEditablePicLabel::CEditablePicLabel(QWidget* parent)
    : CPicLabel(parent)
{
}

CEditablePicLabel::~CEditablePicLabel() = default;

void CEditablePicLabel::mousePressEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton) {
        m_ptPrevious = m_ptCurrent = StrokePoint(event->pos());
        m_bDrawing = true;
        m_curStroke.append(m_ptCurrent);
    }
    // Comes last because the base emits SignalPicLabelClicked, whose slot may delete this cell.
    CPicLabel::mousePressEvent(event);
}

void CEditablePicLabel::mouseReleaseEvent(QMouseEvent* event)
{
    m_bDrawing = false;
    m_listStrokes.append(m_curStroke);
    m_curStroke.clear();
    QWidget::mouseReleaseEvent(event);
}

void CEditablePicLabel::mouseMoveEvent(QMouseEvent* event)
{
    if (m_bDrawing) {
        m_ptPrevious = m_ptCurrent;
        m_ptCurrent = StrokePoint(event->pos());
        m_curStroke.append(m_ptCurrent);
        update();
    }
    QWidget::mouseMoveEvent(event);
}

void CEditablePicLabel::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setPen(Qt::NoPen);
    painter.setBrush(Qt::NoBrush);
    const QPixmap picture = GetPixmap();
    if (!picture.isNull())
        painter.drawPixmap(rect(), picture);
    painter.setPen(QPen(kStrokeColor, 1));
    for (const QPolygon& stroke : qAsConst(m_listStrokes))
        painter.drawPolyline(stroke);
    painter.drawPolyline(m_curStroke);
}

// A pixmap cursor (a pen) draws at its tip, a quarter in from its left and three eighths down.
QPoint CEditablePicLabel::StrokePoint(const QPoint& pos) const
{
    const QPixmap cursorPixmap = cursor().pixmap();
    if (cursorPixmap.isNull())
        return pos;
    // With a 32 x 32 pixmap, a mouse at (100, 100) gives (92, 112). The hot spot is not read; the
    // offsets suit one at the pixmap's centre.
    return QPoint(pos.x() - cursorPixmap.width() / 4, pos.y() + 3 * cursorPixmap.height() / 8);
}

} // namespace TalvoGUIToolkit
