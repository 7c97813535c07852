#ifndef TALVOGUITOOLKIT_CORE_DRAG_H
#define TALVOGUITOOLKIT_CORE_DRAG_H

#include "TalvoGUIToolkitGlobal.h"

#include <QtCore/QString>
#include <QtGui/QDrag>

namespace TalvoGUIToolkit {

// A QDrag whose exec announces the drag to the whole application: a CDragExecEvent carrying the
// description is sent to the application object before the drag runs and another after it ends.
class TALVOGUITOOLKIT_EXPORT CDrag : public QDrag
{
    Q_OBJECT

public:
    explicit CDrag(QObject* dragSource);
    ~CDrag() override;

    // Carried by the drag-exec events; empty at construction.
    void SetDescription(const QString& description);

    // Hide QDrag::exec: run the drag between the two drag-exec events and return its result.
    Qt::DropAction exec(Qt::DropActions supportedActions = Qt::MoveAction);
    Qt::DropAction exec(Qt::DropActions supportedActions, Qt::DropAction defaultDropAction);

Q_SIGNALS:
    // For the host's own use: exec does not emit them.
    void SignalBeforeExec();
    void SignalAfterExec();

private:
    static void SendExecEvent(bool beforeExec, const QString& description);

    QString m_strDescription;
};

} // namespace TalvoGUIToolkit

#endif // TALVOGUITOOLKIT_CORE_DRAG_H
