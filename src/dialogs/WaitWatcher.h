#ifndef TALVOGUITOOLKIT_DIALOGS_WAITWATCHER_H
#define TALVOGUITOOLKIT_DIALOGS_WAITWATCHER_H

#include "TalvoGUIToolkitGlobal.h"
#include "Widgets/UiSingleton.h"

#include <QtConcurrent/QtConcurrentRun>
#include <QtCore/QCoreApplication>
#include <QtCore/QFuture>
#include <QtCore/QThreadPool>

#include <functional>

class QWidget;

namespace TalvoGUIToolkit {

class CWaitWatcher;
extern template class TALVOGUITOOLKIT_EXPORT CUiSingleton<CWaitWatcher>;

// Runs a member function on Qt's global thread pool behind a modal busy dialog
// (CUiSingleton<CWaitWatcher>::Instance().RunAndWait(...)).
class TALVOGUITOOLKIT_EXPORT CWaitWatcher : public CUiSingleton<CWaitWatcher>
{
    Q_DECLARE_TR_FUNCTIONS(CWaitWatcher)

public:
    ~CWaitWatcher() override;

    // Starts object->function() on the global pool and shows a modal CChaseDialog (parent, gifPath,
    // notice, no close button) until the task has finished, at the dialog's next 500 ms check.
    // Returns only once the task has ended: the dialog refuses to be closed while it runs. Meanwhile
    // the GUI thread goes on with timers, paints and queued signals, and no lock is taken: keep them
    // away from what the task touches.
    template <class T>
    void RunAndWait(T* object, void (T::*function)(), QWidget* parent, const QString& gifPath,
                    const QString& notice)
    {
        Wait([object, function] { return QtConcurrent::run(QThreadPool::globalInstance(), object, function); },
             parent, gifPath, notice);
    }

private:
    friend class CUiSingleton<CWaitWatcher>;
    CWaitWatcher();

    // Builds the dialog and the watcher, starts the task and runs the dialog.
    void Wait(const std::function<QFuture<void>()>& start, QWidget* parent, const QString& gifPath,
              const QString& notice);
};

} // namespace TalvoGUIToolkit

#endif // TALVOGUITOOLKIT_DIALOGS_WAITWATCHER_H
