#ifndef TALVOGUITOOLKIT_CORE_DRAGEXECEVENT_H
#define TALVOGUITOOLKIT_CORE_DRAGEXECEVENT_H

#include "TalvoGUIToolkitGlobal.h"

#include <QtCore/QEvent>
#include <QtCore/QString>

namespace TalvoGUIToolkit {

// Sent by CDrag::exec to the application object right before the drag runs and right after it ends,
// so that any filter on the application's events learns of drags it did not start.
class TALVOGUITOOLKIT_EXPORT CDragExecEvent : public QEvent
{
public:
    // The type of every drag-exec event of the process, registered with Qt on the first call.
    static QEvent::Type EventType();

    CDragExecEvent(bool beforeExec, const QString& description);
    CDragExecEvent(const CDragExecEvent& other);
    CDragExecEvent& operator=(const CDragExecEvent& other);
    ~CDragExecEvent() override;

    // True for the event sent before the drag, false for the one sent after it.
    bool IsBeforeExec() const;
    QString GetDescription() const;

private:
    bool m_bBeforeExec;
    QString m_strDescription;
};

} // namespace TalvoGUIToolkit

#endif // TALVOGUITOOLKIT_CORE_DRAGEXECEVENT_H
