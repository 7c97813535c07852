#include "itemviews/TableDelegateEditors_p.h"

#include <QtWidgets/QStyledItemDelegate>

namespace TalvoGUIToolkit {

namespace TableDelegateEditors {

QWidget* CreateEditor(const QStyledItemDelegate* delegate, QWidget* parent, const QStyleOptionViewItem& option,
                      const QModelIndex& index)
{
    return delegate->QStyledItemDelegate::createEditor(parent, option, index);
}

void SetEditorData(const QStyledItemDelegate* delegate, QWidget* editor, const QModelIndex& index)
{
    delegate->QStyledItemDelegate::setEditorData(editor, index);
}

Commit SetModelData(const QStyledItemDelegate* delegate, QWidget* editor, QAbstractItemModel* model,
                    const QModelIndex& index)
{
    delegate->QStyledItemDelegate::setModelData(editor, model, index);
    return Commit::EditingFinished;
}

void UpdateEditorGeometry(const QStyledItemDelegate* delegate, QWidget* editor, const QStyleOptionViewItem& option,
                          const QModelIndex& index)
{
    delegate->QStyledItemDelegate::updateEditorGeometry(editor, option, index);
}

} // namespace TableDelegateEditors

} // namespace TalvoGUIToolkit
