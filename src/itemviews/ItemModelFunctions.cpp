#include "itemviews/ItemModelFunctions.h"

#include <QtCore/QPersistentModelIndex>
#include <QtCore/QPointer>
#include <QtCore/QVector>
#include <QtGui/QStandardItemModel>

#include <limits>

namespace TalvoGUIToolkit {

namespace {

constexpr unsigned int kAppend = std::numeric_limits<unsigned int>::max();

// Whether index is one of parent's rows or lies below one of them.
bool LiesInRowsOf(const QModelIndex& parent, const QModelIndex& index)
{
    for (QModelIndex ancestor = index; ancestor.isValid(); ancestor = ancestor.parent()) {
        if (ancestor.parent() == parent)
            return true;
    }
    return false;
}

// False once a slot of rowsInserted has deleted either model; the copies not inserted yet are
// deleted then.
bool CopyRows(const QPointer<QStandardItemModel>& source, const QModelIndex& sourceParent,
              const QPointer<QStandardItemModel>& target, const QPersistentModelIndex& targetParent, unsigned int row)
{
    if (source->rowCount(sourceParent) == 0)
        return true;
    const QStandardItem* sourceItem =
        sourceParent.isValid() ? source->itemFromIndex(sourceParent) : source->invisibleRootItem();
    // Every row is cloned and its column 0 followed before anything is inserted, since copies
    // into the same parent shift the rows still to copy.
    struct RowCopy
    {
        QList<QStandardItem*> items;
        QPersistentModelIndex children;
    };
    QVector<RowCopy> copies;
    for (int sourceRow = 0; sourceRow < sourceItem->rowCount(); ++sourceRow) {
        RowCopy copy{{}, source->index(sourceRow, 0, sourceParent)};
        for (int column = 0; column < sourceItem->columnCount(); ++column) {
            if (const QStandardItem* item = sourceItem->child(sourceRow, column))
                copy.items << item->clone();
        }
        copies << copy;
    }
    for (int i = 0; i < copies.size(); ++i) {
        const RowCopy& copy = copies.at(i);
        QStandardItem* targetItem =
            targetParent.isValid() ? target->itemFromIndex(targetParent) : target->invisibleRootItem();
        const int count = targetItem->rowCount();
        const int targetRow = row == kAppend ? count : int(qMin(row, unsigned(count)));
        if (row != kAppend)
            ++row;
        targetItem->insertRow(targetRow, copy.items);
        if (!source || !target
            || (copy.children.isValid()
                && !CopyRows(source, copy.children, target, target->index(targetRow, 0, targetParent), kAppend))) {
            for (int rest = i + 1; rest < copies.size(); ++rest)
                qDeleteAll(copies.at(rest).items);
            return false;
        }
    }
    return true;
}

} // namespace

int GetCheckCount(QAbstractItemModel* model, const QModelIndex& parent, int role, const QVariant& value)
{
    if (!model || (parent.isValid() && parent.model() != model))
        return 0;
    int count = 0;
    const int rows = model->rowCount(parent);
    for (int row = 0; row < rows; ++row) {
        const QModelIndex index = model->index(row, 0, parent);
        if (!index.data(Qt::CheckStateRole).toBool())
            continue;
        if (role == -1) {
            count += value.isValid() ? 0 : 1;
        } else {
            const QVariant data = index.data(role);
            count += data.isValid() && data == value ? 1 : 0;
        }
        if (model->hasChildren(index))
            count += GetCheckCount(model, index, role, value);
    }
    return count;
}

void CopyModelData(QStandardItemModel* source, const QModelIndex& sourceParent, QStandardItemModel* target,
                   const QModelIndex& targetParent, unsigned int row)
{
    if (!source || !target || (sourceParent.isValid() && sourceParent.model() != source)
        || (targetParent.isValid() && targetParent.model() != target))
        return;
    // A copy into one of the copied rows would copy its own copies without end.
    if (source == target && LiesInRowsOf(sourceParent, targetParent))
        return;
    CopyRows(source, sourceParent, target, targetParent, row);
}

} // namespace TalvoGUIToolkit
