#ifndef TALVOGUITOOLKIT_ITEMVIEWS_DELEGATEHITTEST_P_H
#define TALVOGUITOOLKIT_ITEMVIEWS_DELEGATEHITTEST_P_H

// Internal to the library: how a view asks its delegate, by name, which painted part of a cell is
// under the mouse, and has it paint the grid line. A view asks only a delegate of its own family
// (Delegate); any other delegate, one without the slot, or a failed call answers NoneRole.

#include "itemviews/ItemDataRole.h"
#include "itemviews/StyleOptionViewItemV5.h"

#include <QtCore/QMetaObject>
#include <QtCore/QModelIndex>
#include <QtGui/QMouseEvent>
#include <QtWidgets/QAbstractItemView>
#include <QtWidgets/QStyle>
#include <QtWidgets/QStyleOptionViewItem>

namespace TalvoGUIToolkit {

// The option of a hit test from the view's default option: the cell's rectangle, at most maxWidth
// wide when maxWidth is not negative, the view as widget, and for mouse events the mouse-over and
// selected states.
inline QStyleOptionViewItem HitTestOption(QStyleOptionViewItem option, QAbstractItemView* view,
                                          const QModelIndex& index, bool mouse, bool selected,
                                          int maxWidth = -1)
{
    if (mouse) {
        if (index.isValid())
            option.state |= QStyle::State_MouseOver;
        if (selected)
            option.state |= QStyle::State_Selected;
    }
    option.rect = view->visualRect(index);
    if (maxWidth >= 0 && option.rect.width() > maxWidth)
        option.rect.setWidth(maxWidth);
    option.widget = view;
    return option;
}

template <class Delegate>
CItemDataRole CallOnMouseEvent(QMouseEvent* event, QAbstractItemView* view,
                               const QStyleOptionViewItem& option, const QModelIndex& index)
{
    CItemDataRole role = NoneRole;
    if (auto* delegate = qobject_cast<Delegate*>(view->itemDelegate(index))) {
        QMetaObject::invokeMethod(delegate, "OnMouseEvent", Qt::AutoConnection,
                                  Q_RETURN_ARG(TalvoGUIToolkit::CItemDataRole, role),
                                  Q_ARG(QMouseEvent*, event), Q_ARG(QAbstractItemView*, view),
                                  Q_ARG(QStyleOptionViewItem, option), Q_ARG(QModelIndex, index));
    }
    return role;
}

// The grid line under a painted row: PaintOther with the row's option, showGrid and gridColor.
template <class Delegate>
void CallPaintOther(const QAbstractItemView* view, QPainter* painter, const QStyleOptionViewItem& option,
                    const QModelIndex& index, bool showGrid, const QColor& gridColor)
{
    if (auto* delegate = qobject_cast<Delegate*>(view->itemDelegate(index))) {
        CStyleOptionViewItemV5 rowOption(option);
        rowOption.showGrid = showGrid;
        rowOption.gridColor = gridColor;
        delegate->PaintOther(painter, rowOption, index);
    }
}

template <class Delegate>
void CallOnHoverEvent(QHoverEvent* event, QAbstractItemView* view, const QStyleOptionViewItem& option,
                      const QModelIndex& index)
{
    if (auto* delegate = qobject_cast<Delegate*>(view->itemDelegate(index))) {
        QMetaObject::invokeMethod(delegate, "OnHoverEvent", Qt::AutoConnection,
                                  Q_ARG(QHoverEvent*, event), Q_ARG(QAbstractItemView*, view),
                                  Q_ARG(QStyleOptionViewItem, option), Q_ARG(QModelIndex, index));
    }
}

} // namespace TalvoGUIToolkit

#endif // TALVOGUITOOLKIT_ITEMVIEWS_DELEGATEHITTEST_P_H
