/*
 * Pairs a before-or-after flag and a description with an event type obtained from Qt at run time,
 * so a receiver compares type() with EventType() before casting.
 */
#include "Core/DragExecEvent.h"

namespace TalvoGUIToolkit {

QEvent::Type CDragExecEvent::EventType()
{
    // registerEventType() hands out a new number on each call, so the static keeps the first one.
    static const QEvent::Type type = static_cast<QEvent::Type>(QEvent::registerEventType());
    return type;
}

CDragExecEvent::CDragExecEvent(bool beforeExec, const QString& description)
    : QEvent(EventType())
    , m_bBeforeExec(beforeExec)
    , m_strDescription(description)
{
}

CDragExecEvent::CDragExecEvent(const CDragExecEvent& other) = default;

CDragExecEvent& CDragExecEvent::operator=(const CDragExecEvent& other) = default;

CDragExecEvent::~CDragExecEvent() = default;

bool CDragExecEvent::IsBeforeExec() const
{
    return m_bBeforeExec;
}

QString CDragExecEvent::GetDescription() const
{
    return m_strDescription;
}

} // namespace TalvoGUIToolkit
