#ifndef TALVOGUITOOLKIT_ITEMVIEWS_TREEARROWS_P_H
#define TALVOGUITOOLKIT_ITEMVIEWS_TREEARROWS_P_H

// Internal to the library: expand arrows on every item row of a tree view, whether the item has
// children or not, written on the tree's public functions and on the functions its private class
// exports. View is the tree class, TreeD its private class (QTreeView and QTreeViewPrivate, or a
// tree built the same way); the including source includes TreeD's header before this one.

#include "controls/QtPrivateData_p.h"

#include <QtCore/QPair>
#include <QtCore/QPersistentModelIndex>
#include <QtCore/QPointer>
#include <QtCore/QVariant>
#include <QtGui/QMouseEvent>
#include <QtWidgets/QAbstractItemView>
#include <QtWidgets/QHeaderView>
#include <QtWidgets/QStyle>
#include <QtWidgets/QStyleOption>

#include <limits>

namespace TalvoGUIToolkit {
namespace TreeArrows {

// The arrow rectangle of an item: empty for a top-level item when the root is not decorated and for
// an item that is not laid out.
template <class View, class TreeD>
TALVO_QT_PRIVATE_DATA_ACCESS QRect ArrowRect(const View* view, const TreeD* d, const QModelIndex& index)
{
    if (!view->rootIsDecorated() && index.parent() == view->rootIndex())
        return QRect();
    const int item = d->viewIndex(index);
    if (item < 0)
        return QRect();
    const int indentation = d->indentationForItem(item);
    const int column = d->logicalIndexForTree();
    const int position = view->header()->sectionViewportPosition(column);
    const int size = view->header()->sectionSize(column);
    const int step = view->indentation();
    // In 64 bits: a huge indentation puts the arrow beyond the range of a rectangle; a negative one
    // leaves no room for it.
    const qint64 left = view->isRightToLeft() ? qint64(position) + size - indentation
                                              : qint64(position) + indentation - step;
    if (step <= 0 || left < std::numeric_limits<int>::min() || left + step - 1 > std::numeric_limits<int>::max())
        return QRect();
    QStyleOption option;
    option.initFrom(view);
    option.rect = QRect(int(left), d->coordinateForItem(item), step, d->itemHeight(item));
    return view->style()->subElementRect(QStyle::SE_TreeViewDisclosureItem, &option, view);
}

// The view item whose arrow lies under pos, or -1. The view has laid out its pending items.
template <class View, class TreeD>
TALVO_QT_PRIVATE_DATA_ACCESS int ArrowAt(const View* view, const TreeD* d, const QPoint& pos)
{
    const int column = d->logicalIndexForTree();
    if (column < 0 || view->header()->logicalIndexAt(pos.x()) != column)
        return -1;
    const int item = d->itemAtCoordinate(pos.y());
    return ArrowRect(view, d, d->modelIndex(item)).contains(pos) ? item : -1;
}

// Whether the index shows its arrow always: the feature is on and the index's data under
// marker.first is valid and equals marker.second.
inline bool AlwaysShown(bool on, const QPair<int, QVariant>& marker, const QModelIndex& index)
{
    if (!on || !index.isValid())
        return false;
    const QVariant data = index.data(marker.first);
    return data.isValid() && data == marker.second;
}

// Whether the view's style expands and collapses items on the press rather than the release.
inline bool ExpandsOnPress(const QWidget* view)
{
    return view->style()->styleHint(QStyle::SH_ListViewExpand_SelectMouseType, nullptr, view)
           == QEvent::MouseButtonPress;
}

// Qt's own release then reports no click for a press that its handler never saw.
template <class TreeD>
TALVO_QT_PRIVATE_DATA_ACCESS void ClearPressedIndex(TreeD* d)
{
    d->pressedIndex = QPersistentModelIndex();
}

enum class Toggle { NotHandled, Handled, ViewGone };

// Expands or collapses the item whose arrow lies under pos; with emitClicked, Qt's clicked comes
// first. Outside the viewport, or while the view is busy (idle false: a state other than none or
// editing), the position counts as handled. The view has laid out its pending items.
template <class View, class TreeD>
TALVO_QT_PRIVATE_DATA_ACCESS Toggle ToggleAt(View* view, const TreeD* d, const QPoint& pos, bool idle,
                                             bool emitClicked)
{
    if (!idle || !view->viewport()->rect().contains(pos))
        return Toggle::Handled;
    const QModelIndex index = view->indexAt(pos);
    const int item = ArrowAt(view, d, pos);
    if (!index.isValid() || item == -1 || !view->itemsExpandable())
        return Toggle::NotHandled;
    // The slots of clicked may change the model.
    const QPersistentModelIndex arrow = d->modelIndex(item);
    const QPointer<View> guard(view);
    if (emitClicked) {
        Q_EMIT view->clicked(index);
        if (!guard)
            return Toggle::ViewGone;
    }
    if (view->isExpanded(arrow))
        view->collapse(arrow);
    else
        view->expand(arrow);
    if (!guard)
        return Toggle::ViewGone;
    view->viewport()->update();
    return Toggle::Handled;
}

// A press at pos on an item that always shows its arrow: under a style that expands on the press,
// the arrow's toggle may end it (also when the view went with it), and Qt's release then reports
// no click. layOut lays out the view's pending items; idle as for ToggleAt.
template <class View, class TreeD, class LayOut>
bool PressEndsOnArrow(View* view, TreeD* d, const QPoint& pos, bool idle, bool emitClicked, LayOut layOut)
{
    if (!ExpandsOnPress(view))
        return false;
    layOut();
    const Toggle toggle = ToggleAt(view, d, pos, idle, emitClicked);
    if (toggle == Toggle::Handled)
        ClearPressedIndex(d);
    return toggle != Toggle::NotHandled;
}

// Runs paint (the tree's own branch painting of the item being drawn) with the innermost branch
// marked as having children, so that its arrow is drawn, open or closed.
template <class TreeD, class Paint>
TALVO_QT_PRIVATE_DATA_ACCESS void PaintBranchesWithArrow(const TreeD* d, Paint paint)
{
    const int item = d->current;
    if (item < 0 || item >= d->viewItems.size()) {
        paint();
        return;
    }
    const bool hadChildren = d->viewItems.at(item).hasChildren;
    d->viewItems[item].hasChildren = true;
    paint();
    if (item < d->viewItems.size())
        d->viewItems[item].hasChildren = hadChildren;
}

// A double-click: on an arrow it does nothing; elsewhere Qt's doubleClicked and activated, then
// the item is expanded or collapsed, children or not. idle: the view is in no state. press is the
// view's mousePressEvent; edit(index, event) whether the double-click started editing or left the
// view in a state; layOut lays out the view's pending items; relayout runs after the toggle.
template <class View, class TreeD, class Press, class Edit, class LayOut, class Relayout>
TALVO_QT_PRIVATE_DATA_ACCESS void DoubleClick(View* view, TreeD* d, QMouseEvent* event, bool idle,
                                              Press press, Edit edit, LayOut layOut, Relayout relayout)
{
    if (!idle || !view->viewport()->rect().contains(event->pos()))
        return;
    layOut();
    if (ArrowAt(view, d, event->pos()) != -1)
        return;
    const int item = d->itemAtCoordinate(event->y());
    if (item == -1)
        return;
    const QPersistentModelIndex firstColumnIndex = d->modelIndex(item);
    const QPersistentModelIndex persistent = view->indexAt(event->pos());
    if (d->pressedIndex != persistent) {
        press(event);
        return;
    }
    // The slots may change the model or delete the view.
    const QPointer<View> guard(view);
    Q_EMIT view->doubleClicked(persistent);
    if (!guard || !persistent.isValid())
        return;
    if (edit(persistent, event))
        return;
    if (!view->style()->styleHint(QStyle::SH_ItemView_ActivateItemOnSingleClick, nullptr, view)) {
        Q_EMIT view->activated(persistent);
        if (!guard)
            return;
    }
    d->releaseFromDoubleClick = true;
    // The slots may have changed the model.
    layOut();
    if (!view->itemsExpandable() || !view->expandsOnDoubleClick() || d->viewIndex(firstColumnIndex) == -1)
        return;
    if (view->isExpanded(firstColumnIndex))
        view->collapse(firstColumnIndex);
    else
        view->expand(firstColumnIndex);
    if (guard)
        relayout();
}

} // namespace TreeArrows
} // namespace TalvoGUIToolkit

#endif // TALVOGUITOOLKIT_ITEMVIEWS_TREEARROWS_P_H
