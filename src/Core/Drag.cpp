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
    return exec(supportedActions, Qt::IgnoreAction);
}

Qt::DropAction CDrag::exec(Qt::DropActions supportedActions, Qt::DropAction defaultDropAction)
{
    // The drag dies with its source, which the nested drag loop may delete: nothing of this is
    // touched after the loop.
    const QString description = m_strDescription;
    SendExecEvent(true, description);
    const Qt::DropAction action = QDrag::exec(supportedActions, defaultDropAction);
    SendExecEvent(false, description);
    return action;
}

void CDrag::SendExecEvent(bool beforeExec, const QString& description)
{
    QCoreApplication* const app = QCoreApplication::instance();
    if (!app)
        return;
    // Made for this one synchronous delivery; nothing keeps it.
    CDragExecEvent event(beforeExec, description);
    QCoreApplication::sendEvent(app, &event);
}

} // namespace TalvoGUIToolkit
