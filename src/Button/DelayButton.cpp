/*
 * Turns a burst of mouse releases into one delayed signal. Each release restarts a single timer,
 * and its expiry either emits the signal or, while the button is checked, begins another wait.
 * With the default time, releases at 0 and 500 ms give one signal at about 2500 ms.
 */
#include "Button/DelayButton.h"

#include <QtCore/QPointer>
#include <QtCore/QTimerEvent>

namespace TalvoGUIToolkit {

namespace {
constexpr int kDefaultResponseTime = 2000;
}

CDelayButton::CDelayButton(QWidget* parent)
    : CPushButton(parent)
{
    InitButton();
}

CDelayButton::CDelayButton(const QString& text, QWidget* parent)
    : CPushButton(text, parent)
{
    InitButton();
}

CDelayButton::CDelayButton(const QIcon& icon, const QString& text, QWidget* parent)
    : CPushButton(icon, text, parent)
{
    InitButton();
}

CDelayButton::~CDelayButton()
{
    if (m_timer.isActive())
        m_timer.stop();
}

void CDelayButton::SetResponseTime(int msec)
{
    // A countdown already running keeps its old interval; the new value applies from the next
    // start.
    m_nResponseTime = msec;
}

void CDelayButton::timerEvent(QTimerEvent* event)
{
    if (event->timerId() != m_timer.timerId()) {
        CPushButton::timerEvent(event);
        return;
    }
    // A checked button keeps waiting until it is released into the unchecked state.
    if (isChecked()) {
        m_timer.start(m_nResponseTime, this);
        return;
    }
    // Stopped before the signal because the timer would otherwise repeat; nothing touches the
    // button after the emit, so a slot may delete it.
    m_timer.stop();
    Q_EMIT SignalDelayRelease();
}

void CDelayButton::mouseReleaseEvent(QMouseEvent* event)
{
    // The click emitted by the base may delete the button.
    const QPointer<CDelayButton> guard(this);
    CPushButton::mouseReleaseEvent(event);
    if (guard)
        m_timer.start(m_nResponseTime, this);
}

void CDelayButton::InitButton()
{
    m_nResponseTime = kDefaultResponseTime;
}

} // namespace TalvoGUIToolkit
