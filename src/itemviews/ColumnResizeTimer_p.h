#ifndef TALVOGUITOOLKIT_ITEMVIEWS_COLUMNRESIZETIMER_P_H
#define TALVOGUITOOLKIT_ITEMVIEWS_COLUMNRESIZETIMER_P_H

// Internal to the library: the column a tree view resizes to its contents 50 ms after the last
// change.

#include <QtCore/QAbstractItemModel>
#include <QtCore/QBasicTimer>
#include <QtCore/QTimerEvent>
#include <QtWidgets/QTreeView>

namespace TalvoGUIToolkit {

class CColumnResizeTimer
{
public:
    static constexpr int kDelay = 50;

    // -1 switches the resizing off.
    void SetColumn(int column, QObject* view)
    {
        m_nResizeColumn = column;
        if (column == -1)
            m_resizeTimer.stop();
        else
            Restart(view);
    }

    void Restart(QObject* view)
    {
        if (m_nResizeColumn != -1)
            m_resizeTimer.start(kDelay, view);
    }

    // Whether the event is this timer's; the view then resizes the column when its model has a
    // top-level row.
    bool Fire(const QTimerEvent* event, QTreeView* view)
    {
        if (event->timerId() != m_resizeTimer.timerId())
            return false;
        m_resizeTimer.stop();
        if (view->model() && view->model()->rowCount() > 0)
            view->resizeColumnToContents(m_nResizeColumn);
        return true;
    }

private:
    int m_nResizeColumn = -1;
    QBasicTimer m_resizeTimer;
};

} // namespace TalvoGUIToolkit

#endif // TALVOGUITOOLKIT_ITEMVIEWS_COLUMNRESIZETIMER_P_H
