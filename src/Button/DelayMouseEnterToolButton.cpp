#include "Button/DelayMouseEnterToolButton.h"

#include <QtCore/QTimerEvent>
#include <QtGui/QCursor>

namespace TalvoGUIToolkit {

CDelayMouseEnterToolButton::CDelayMouseEnterToolButton(QWidget* parent)
    : CToolButton(parent)
{
}

CDelayMouseEnterToolButton::~CDelayMouseEnterToolButton()
{
    if (m_hoverTimer.isActive())
        m_hoverTimer.stop();
}

bool CDelayMouseEnterToolButton::IsMouseIn()
{
    return QRect(mapToGlobal(QPoint(0, 0)), size()).contains(QCursor::pos());
}

void CDelayMouseEnterToolButton::timerEvent(QTimerEvent* event)
{
    if (event->timerId() == m_hoverTimer.timerId()) {
        m_hoverTimer.stop();
        // The leave may have been missed, e.g. when a pop-up took the cursor.
        if (IsMouseIn())
            Q_EMIT SignalMouseEnter();
    }
    // The base stops its click guard and hands every timer on to QToolButton.
    CToolButton::timerEvent(event);
}

void CDelayMouseEnterToolButton::enterEvent(QEvent* event)
{
    m_hoverTimer.start(m_nHoverDelay, this);
    CToolButton::enterEvent(event);
}

void CDelayMouseEnterToolButton::leaveEvent(QEvent* event)
{
    m_hoverTimer.stop();
    Q_EMIT SignalMouseLeave();
    CToolButton::leaveEvent(event);
}

} // namespace TalvoGUIToolkit
