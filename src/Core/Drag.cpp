#include "Core/Drag.h"

#include "Core/DragExecEvent.h"

#include <QtCore/QCoreApplication>

namespace TalvoGUIToolkit {

CDrag::CDrag(QObject* dragSource)
    : QDrag(dragSource)
{
}

CDrag::~CDrag() = default;

void CDrag::SetDescription(const QString& description)
{
    m_strDescription = description;
}

Qt::DropAction CDrag::exec(Qt::DropActions supportedActions)
{
    SendExecEvent(true);
    const Qt::DropAction action = QDrag::exec(supportedActions);
    SendExecEvent(false);
    return action;
}

Qt::DropAction CDrag::exec(Qt::DropActions supportedActions, Qt::DropAction defaultDropAction)
{
    SendExecEvent(true);
    const Qt::DropAction action = QDrag::exec(supportedActions, defaultDropAction);
    SendExecEvent(false);
    return action;
}

void CDrag::SendExecEvent(bool beforeExec) const
{
    QCoreApplication* const app = QCoreApplication::instance();
    if (!app)
        return;
    // Made for this one synchronous delivery; nothing keeps it.
    CDragExecEvent event(beforeExec, m_strDescription);
    QCoreApplication::sendEvent(app, &event);
}

} // namespace TalvoGUIToolkit
