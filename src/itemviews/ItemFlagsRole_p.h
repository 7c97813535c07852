#ifndef TALVOGUITOOLKIT_ITEMVIEWS_ITEMFLAGSROLE_P_H
#define TALVOGUITOOLKIT_ITEMVIEWS_ITEMFLAGSROLE_P_H

// Internal to the library.

#include <QtCore/QEvent>
#include <QtCore/QModelIndex>
#include <QtGui/QMouseEvent>
#include <QtWidgets/QAbstractItemView>

namespace TalvoGUIToolkit {

// Where the tree model keeps a column's item flags (Qt::ItemFlags as an int). Qt::ItemIsEditable in
// them lets a single press open a table view's editor and shows the pointing hand over the cell.
constexpr int kItemFlagsRole = Qt::UserRole - 1;

// The trigger with which a table view edits: Qt's press handling asks with no trigger, and a left
// press on a cell whose item flags hold Qt::ItemIsEditable counts as a double click.
inline QAbstractItemView::EditTrigger TableEditTrigger(const QModelIndex& index,
                                                       QAbstractItemView::EditTrigger trigger, const QEvent* event)
{
    if (trigger == QAbstractItemView::NoEditTriggers && event && event->type() == QEvent::MouseButtonPress
        && static_cast<const QMouseEvent*>(event)->button() == Qt::LeftButton
        && (index.data(kItemFlagsRole).toInt() & Qt::ItemIsEditable)) {
        return QAbstractItemView::DoubleClicked;
    }
    return trigger;
}

} // namespace TalvoGUIToolkit

#endif // TALVOGUITOOLKIT_ITEMVIEWS_ITEMFLAGSROLE_P_H
