#include "dialogs/WaitWatcher.h"

#include "Widgets/UiSingleton_p.h"
#include "dialogs/ChaseDialog.h"

#include <QtCore/QFutureWatcher>
#include <QtCore/QPointer>

namespace TalvoGUIToolkit {

template class CUiSingleton<CWaitWatcher>;

namespace {

// Refuses the window system's close requests while the task runs: the caller reads the task's
// results as soon as the call returns.
class CloseRefusal : public QObject
{
public:
    explicit CloseRefusal(const QFuture<void>& future)
        : m_future(future)
    {
    }

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Close && !m_future.isFinished()) {
            event->ignore();
            return true;
        }
        return QObject::eventFilter(watched, event);
    }

private:
    QFuture<void> m_future;
};

} // namespace

CWaitWatcher::CWaitWatcher() = default;
CWaitWatcher::~CWaitWatcher() = default;

void CWaitWatcher::Wait(const std::function<QFuture<void>()>& start, QWidget* parent, const QString& gifPath,
                        const QString& notice)
{
    // On the heap and guarded: deleting the parent during the wait must not delete a stack object.
    QPointer<CChaseDialog> dialog = new CChaseDialog(parent, gifPath, notice, false);
    QFutureWatcher<void> watcher;
    QObject::connect(&watcher, &QFutureWatcher<void>::finished, dialog.data(), &CChaseDialog::OnStopChaseByAccept);
    QFuture<void> future = start();
    CloseRefusal refusal(future);
    dialog->installEventFilter(&refusal);
    // A future that has finished already still reports it through the event loop.
    watcher.setFuture(future);
    dialog->exec();
    delete dialog.data();
    future.waitForFinished();
}

} // namespace TalvoGUIToolkit
