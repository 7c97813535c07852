#ifndef TALVOGUITOOLKIT_ITEMVIEWS_TABLEDELEGATEEDITORS_P_H
#define TALVOGUITOOLKIT_ITEMVIEWS_TABLEDELEGATEEDITORS_P_H

// Internal to the library: the in-cell editors of the table delegates, chosen by the cell's data
// (a combo box for a list of choices, a date-time or date field, else a line edit with an optional
// pattern and byte limit), filled from the model and committed back in several roles. Both delegate
// families use them; `delegate` is the one that serves the cell, whose Qt base handles the cells
// these functions leave to it.

#include <QtCore/QModelIndex>

class QAbstractItemModel;
class QObject;
class QStyledItemDelegate;
class QStyleOptionViewItem;
class QWidget;

namespace TalvoGUIToolkit {

namespace TableDelegateEditors {

// Forwards the delegate's commit signals to the view's signals of the same names (nothing without a
// view).
void ForwardCommitSignals(QObject* delegate, QObject* view);

QWidget* CreateEditor(const QStyledItemDelegate* delegate, QWidget* parent, const QStyleOptionViewItem& option,
                      const QModelIndex& index);
void SetEditorData(const QStyledItemDelegate* delegate, QWidget* editor, const QModelIndex& index);
// Writes the editor's result into the cell. Qt goes on with the editor and the view after the
// commit and a slot may delete them, so the delegate's signal SignalComboBoxTextChanged (after a
// combo box) or SignalEditingFinished (after a line edit) follows from the event loop, for the cell
// if it still exists; a date commit emits nothing.
void SetModelData(const QStyledItemDelegate* delegate, QWidget* editor, QAbstractItemModel* model,
                  const QModelIndex& index);
void UpdateEditorGeometry(const QStyledItemDelegate* delegate, QWidget* editor, const QStyleOptionViewItem& option,
                          const QModelIndex& index);

} // namespace TableDelegateEditors

} // namespace TalvoGUIToolkit

#endif // TALVOGUITOOLKIT_ITEMVIEWS_TABLEDELEGATEEDITORS_P_H
