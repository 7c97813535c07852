/*
 * Filters mouse events ahead of QToolButton: while the guard is on and its timer runs, presses and
 * releases are ignored and never reach the base. With an interval of 300, a release at 0 ms blocks
 * a press at 200 ms and lets one at 400 ms through.
 */
#include "Button/ToolButton.h"

#include <QtCore/QTimerEvent>
#include <QtGui/QCursor>
#include <QtGui/QMouseEvent>
#include <QtWidgets/QToolTip>

namespace TalvoGUIToolkit {

CToolButton::CToolButton(QWidget* parent)
    : QToolButton(parent)
{
}

CToolButton::~CToolButton()
{
    if (m_timer.isActive())
        m_timer.stop();
}

void CToolButton::SetClickIntervalEnable(bool enable)
{
    m_bClickIntervalEnable = enable;
}

void CToolButton::SetClickInterval(int msec)
{
    m_nClickInterval = msec;
}

void CToolButton::SetExtraWidget(QWidget* widget)
{
    m_pExtraWidget = widget;
}

QWidget* CToolButton::GetExtraWidget() const
{
    return m_pExtraWidget;
}

void CToolButton::setIconSize(const QSize& size)
{
    QAbstractButton::setIconSize(size);
}

bool CToolButton::event(QEvent* event)
{
    if (event->type() == QEvent::ToolTip) {
        // An empty text hides a tip that is showing.
        QToolTip::showText(QCursor::pos(), toolTip());
        return true;
    }
    return QToolButton::event(event);
}

void CToolButton::timerEvent(QTimerEvent* event)
{
    // The guard acts once per click.
    if (event->timerId() == m_timer.timerId())
        m_timer.stop();
    // The base class runs timers of its own through this handler.
    QToolButton::timerEvent(event);
}

void CToolButton::mousePressEvent(QMouseEvent* event)
{
    if (m_bClickIntervalEnable && m_timer.isActive()) {
        event->ignore();
        return;
    }
    QToolButton::mousePressEvent(event);
}

void CToolButton::mouseReleaseEvent(QMouseEvent* event)
{
    if (m_bClickIntervalEnable) {
        if (m_timer.isActive()) {
            event->ignore();
            return;
        }
        // Started before the base handler emits clicked(), so a slot that runs its own event loop
        // already finds the guard active.
        m_timer.start(m_nClickInterval, this);
    }
    QToolButton::mouseReleaseEvent(event);
}

} // namespace TalvoGUIToolkit
