/*
 * Turns a mouse press on the current cell into an edit request with the double-click trigger and
 * passes other events on.
 */
#include "itemviews/ClickChangeToDbclickTableView.h"

#include <QtGui/QMouseEvent>

namespace TalvoGUIToolkit {

ClickChangeToDbclickTableView::ClickChangeToDbclickTableView(QWidget* parent)
    : CTableViewAdaptable(parent)
{
}

ClickChangeToDbclickTableView::~ClickChangeToDbclickTableView() = default;

bool ClickChangeToDbclickTableView::viewportEvent(QEvent* event)
{
    if (event->type() == QEvent::MouseButtonPress) {
        const QModelIndex index = indexAt(static_cast<QMouseEvent*>(event)->pos());
        // Two invalid indexes compare equal, so a press outside the cells can match too.
        if (index == currentIndex()) {
            edit(index, DoubleClicked, event);
            return true;
        }
    }
    return CTableViewAdaptable::viewportEvent(event);
}

} // namespace TalvoGUIToolkit
