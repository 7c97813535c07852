/*
 * Shows one day row and decides what the mouse may do there. event() and mouseMoveEvent() choose
 * the cursor and hold moves back while read-only; viewportEvent() wraps the handling of viewport
 * events for a ScheduleDayScene, so that the row's signals come after it.
 */
#include "schedule/GraphicsView_p.h"

#include "schedule/ScheduleDayScene_p.h"

#include <QtCore/QPointer>
#include <QtGui/QMouseEvent>

namespace TalvoGUIToolkit {

CGraphicsView::CGraphicsView(QGraphicsScene* scene, QWidget* parent)
    : QGraphicsView(scene, parent)
{
    setBackgroundBrush(QBrush(m_pmBackground));
    setMouseTracking(true);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
}

CGraphicsView::~CGraphicsView() = default;

QPixmap CGraphicsView::GetBackground() const
{
    return m_pmBackground;
}

void CGraphicsView::SetBackground(const QPixmap& pixmap)
{
    m_pmBackground = pixmap;
    // The brush holds its own copy of the pixmap, so it is set anew.
    setBackgroundBrush(QBrush(m_pmBackground));
}

bool CGraphicsView::event(QEvent* event)
{
    const QEvent::Type type = event->type();
    if (m_bReadOnly) {
        if (type == QEvent::Enter || type == QEvent::Leave || type == QEvent::GraphicsSceneMouseMove) {
            if (underMouse())
                unsetCursor();
            return true;
        }
    } else if (type == QEvent::Enter) {
        // The cursor position is global, while itemAt() wants viewport coordinates.
        if (!itemAt(viewport()->mapFromGlobal(QCursor::pos())))
            setCursor(m_cursor);
    } else if (type == QEvent::Leave) {
        unsetCursor();
    }
    return QGraphicsView::event(event);
}

void CGraphicsView::mouseMoveEvent(QMouseEvent* event)
{
    // Without the base call neither the scene nor its items hear of the move.
    if (m_bReadOnly)
        return;
    if (!itemAt(event->pos()))
        setCursor(m_cursor);
    QGraphicsView::mouseMoveEvent(event);
}

bool CGraphicsView::viewportEvent(QEvent* event)
{
    auto* dayScene = qobject_cast<ScheduleDayScene*>(scene());
    if (!dayScene)
        return QGraphicsView::viewportEvent(event);
    const QPointer<CGraphicsView> guard(this);
    const bool handled = dayScene->m_pendingEmits.Run(event, [this, event] { return QGraphicsView::viewportEvent(event); });
    // The view may be gone once Run() returns; then the event is marked handled without touching
    // any member.
    if (guard)
        return handled;
    event->accept();
    return true;
}

} // namespace TalvoGUIToolkit
