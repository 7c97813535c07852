#include "Button/DelayMouseEnterToolButton.h"

#include <QtCore/QPointer>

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
        if (IsMouseIn()) {
            // A slot may delete the button.
            const QPointer<CDelayMouseEnterToolButton> guard(this);
            Q_EMIT SignalMouseEnter();
            if (!guard)
                return;
        }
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
    const QPointer<CDelayMouseEnterToolButton> guard(this);
    Q_EMIT SignalMouseLeave();
    if (guard)
        CToolButton::leaveEvent(event);
}

} // namespace TalvoGUIToolkit
