// How CCombination_Model follows the changes of its source models and of its root model.

#include "itemviews/Combination_Model_p.h"

#include <algorithm>
#include <utility>

namespace TalvoGUIToolkit {

using Mapping = CCombination_ModelPrivate::Mapping;

// Resets nest by owner: the first entry in m_resetOwners opens the model reset and later ones just
// join it. If source A and then source B start resetting, views see one beginResetModel.
void CCombination_ModelPrivate::BeginReset(QObject* owner)
{
    m_resetOwners.append(owner);
    if (m_resetOwners.size() == 1)
        q->beginResetModel();
}

// The reset closes when the last owner leaves. With A and B listed, ending A leaves B, so
// endResetModel waits for B. An owner that is not listed changes nothing, so a stray call cannot
// close someone else's reset.
void CCombination_ModelPrivate::EndReset(QObject* owner)
{
    if (m_resetOwners.removeOne(owner) && m_resetOwners.isEmpty())
        q->endResetModel();
}

// Second half of a layout change: turns the stored source indexes back into proxy indexes through
// the rebuilt tables. The two stored lists run in parallel, so an entry that no longer maps must
// still append an invalid index to keep the pairs aligned.
void CCombination_ModelPrivate::FinishPendingLayout()
{
    QModelIndexList to;
    to.reserve(m_layoutSourceIndexes.size());
    for (const QPersistentModelIndex& source : qAsConst(m_layoutSourceIndexes))
        to.append(MapStoredIndex(source));
    // The pending state is emptied before any signal goes out, so a slot on layoutChanged that
    // triggers another source change finds no layout in progress.
    const QModelIndexList from = std::exchange(m_layoutProxyIndexes, {});
    m_layoutSourceIndexes.clear();
    m_pLayoutModel = nullptr;
    q->changePersistentIndexList(from, to);
    Q_EMIT q->layoutChanged();
}

// Finds where a stored source index now sits in the combination model. An invalid result makes
// changePersistentIndexList invalidate the persistent index paired with it.
QModelIndex CCombination_ModelPrivate::MapStoredIndex(const QPersistentModelIndex& sourceIndex)
{
    if (!sourceIndex.isValid())
        return QModelIndex();
    if (sourceIndex.model() == RootModel()) {
        // Of the root model, just top-level row 0 has a place here: (0, 2) maps to column 2 of the
        // root row, while (1, 0) or any child item gives an invalid index.
        const bool rootRow = sourceIndex.row() == 0 && !sourceIndex.parent().isValid() && HasRootRow();
        return rootRow ? RootRowIndex(sourceIndex.column()) : QModelIndex();
    }
    return IsLive(sourceIndex.model()) ? SourceToProxy(sourceIndex) : QModelIndex();
}

// Invalidates persistent indexes that lie below the top level of the given source; a mapping
// without a parentMapping is the source's top level and is left alone.
void CCombination_ModelPrivate::InvalidateNestedPersistentIndexes(const QAbstractItemModel* model)
{
    // The list is a copy, so changing persistent indexes inside the loop does not disturb the
    // iteration.
    const QModelIndexList indexes = q->persistentIndexList();
    for (const QModelIndex& index : indexes) {
        const Mapping* mapping = MappingOf(index);
        if (mapping && mapping->model == model && mapping->parentMapping)
            q->changePersistentIndex(index, QModelIndex());
    }
}

// Updates one parent's tables after the source has inserted rows or columns. toSource gives the
// source number for a proxy position, fromSource the reverse with -1 for an item that is not
// mapped. Existing entries are renumbered first; the new ones are added afterwards, for rows
// between beginInsertRows and endInsertRows.
void CCombination_ModelPrivate::ItemsInserted(QAbstractItemModel* model, const QModelIndex& parent, int start,
                                              int end, Qt::Orientation orientation)
{
    if (start < 0 || end < start)
        return;
    // A mapping made only now already holds the new items.
    Mapping* mapping = FindMapping(model, parent);
    if (!mapping) {
        mapping = CreateMapping(parent, model);
        if (mapping && start > (orientation == Qt::Vertical ? mapping->proxyRows : mapping->proxyColumns).size())
            qWarning("CCombinationModel: invalid inserted rows reported by source model");
        return;
    }
    const bool rows = orientation == Qt::Vertical;
    QVector<int>& toSource = rows ? mapping->sourceRows : mapping->sourceColumns;
    QVector<int>& fromSource = rows ? mapping->proxyRows : mapping->proxyColumns;
    if (start > fromSource.size()) {
        qWarning("CCombinationModel: invalid inserted rows reported by source model");
        // A model's top level stays, so its block keeps the rows already announced.
        if (mapping->parentMapping)
            DeleteMapping(mapping);
        return;
    }
    const int count = end - start + 1;
    // Example: toSource is [0, 1, 2] and items 1 to 2 are inserted, so count is 2. The old entries
    // become [0, 3, 4], and adding 1 and 2 at their own positions later gives [0, 1, 2, 3, 4].
    fromSource.insert(start, count, -1);
    for (int& source : toSource) {
        if (source >= start)
            source += count;
    }
    RebuildFromSource(toSource, fromSource);
    QVector<int>& otherToSource = rows ? mapping->sourceColumns : mapping->sourceRows;
    QVector<int>& otherFromSource = rows ? mapping->proxyColumns : mapping->proxyRows;
    const int total = rows ? model->rowCount(parent) : model->columnCount(parent);
    // The parent had no items in this direction before, and the other direction's table is empty
    // too. That table is filled from the source now, because no separate signal need come for it.
    if (total == count && otherFromSource.isEmpty()) {
        otherToSource = IdentityTable(rows ? model->columnCount(parent) : model->rowCount(parent));
        otherFromSource = otherToSource;
    }
    const QModelIndex proxyParent = SourceToProxy(parent);
    if (parent.isValid() && !proxyParent.isValid())
        return;
    // Column tables are completed without beginInsertColumns; views learn of the shift through
    // dataChanged from the first new column onwards.
    if (!rows) {
        for (int column = start; column <= end; ++column)
            toSource.insert(column, column);
        RebuildFromSource(toSource, fromSource);
        // The combination model's columns are the root model's: what moved is the data.
        EmitDataChanged(mapping, 0, mapping->sourceRows.size() - 1, start, {});
        return;
    }
    // During a reset or a pending layout change the tables are still updated, but row signals are
    // held back because they must not be nested inside those operations.
    const bool announce = m_resetOwners.isEmpty() && !m_pLayoutModel;
    // Slots run inside beginInsertRows and may cause mappings to be deleted. An unchanged counter
    // shows that mapping, toSource and fromSource still exist; otherwise the tables are left
    // untouched, yet endInsertRows still balances the begin call.
    const quint64 deleted = m_nDeletedMappings;
    if (announce)
        q->beginInsertRows(proxyParent, mapping->rowOffset + start, mapping->rowOffset + end);
    if (deleted == m_nDeletedMappings) {
        for (int row = start; row <= end; ++row)
            toSource.insert(row, row);
        RebuildFromSource(toSource, fromSource);
        // New top-level rows push down the blocks of the sources that follow; nested rows do not
        // affect those offsets.
        if (!parent.isValid())
            UpdateRowOffsets();
    }
    if (announce)
        q->endInsertRows();
}

// First half of a row removal, run while the source still has the rows. The whole begin/end pair
// is issued here, so views drop the rows before their source items vanish; ItemsRemoved renumbers
// the rest afterwards.
void CCombination_ModelPrivate::RowsAboutToBeRemoved(QAbstractItemModel* model, const QModelIndex& parent,
                                                     int start, int end)
{
    if (start < 0 || end < start)
        return;
    Mapping* mapping = CreateMapping(parent, model);
    if (!mapping || end >= mapping->proxyRows.size())
        return;
    const QModelIndex proxyParent = SourceToProxy(parent);
    if (parent.isValid() && !proxyParent.isValid())
        return;
    // A -1 here means the row is not mapped, so there is no proxy range to remove.
    const int first = mapping->proxyRows.at(start);
    const int last = mapping->proxyRows.at(end);
    if (first < 0 || last < first)
        return;
    const bool announce = m_resetOwners.isEmpty() && !m_pLayoutModel;
    const quint64 deleted = m_nDeletedMappings;
    if (announce)
        q->beginRemoveRows(proxyParent, mapping->rowOffset + first, mapping->rowOffset + last);
    // Until the source has removed them, the remaining entries still name its current rows.
    if (deleted == m_nDeletedMappings) {
        // Example: removing source rows 1 to 2 of 4 turns sourceRows [0, 1, 2, 3] into [0, 3]. The
        // 3 stays as it is for now, since that is still the row's number in the source.
        mapping->sourceRows.remove(first, last - first + 1);
        RebuildFromSource(mapping->sourceRows, mapping->proxyRows);
        if (!parent.isValid())
            UpdateRowOffsets();
    }
    if (announce)
        q->endRemoveRows();
}

// Second half of a removal, run once the source has dropped the items. It closes the gap in the
// source numbers and discards mappings of removed parents. For rows it sends no signal, as
// RowsAboutToBeRemoved has announced them; for columns it reports changed data.
void CCombination_ModelPrivate::ItemsRemoved(QAbstractItemModel* model, const QModelIndex& parent, int start,
                                             int end, Qt::Orientation orientation)
{
    if (start < 0 || end < start)
        return;
    Mapping* mapping = FindMapping(model, parent);
    if (!mapping)
        return;
    const bool rows = orientation == Qt::Vertical;
    QVector<int>& toSource = rows ? mapping->sourceRows : mapping->sourceColumns;
    QVector<int>& fromSource = rows ? mapping->proxyRows : mapping->proxyColumns;
    // Clamped to the table, so a range reaching past it removes what exists; when start is past
    // the table too, count is zero or less and the renumbering is skipped.
    end = qMin(end, fromSource.size() - 1);
    const int count = end - start + 1;
    if (count > 0) {
        // Rows taken out by RowsAboutToBeRemoved are gone already, so this matters for columns and
        // for rows that step had to pass over.
        toSource.erase(std::remove_if(toSource.begin(), toSource.end(),
                                      [start, end](int source) { return source >= start && source <= end; }),
                       toSource.end());
        fromSource.remove(start, count);
        // Continuing the example of rows 1 to 2 removed: sourceRows [0, 3] becomes [0, 1], because
        // 3 lies behind the gap and drops by 2.
        for (int& source : toSource) {
            if (source > end)
                source -= count;
        }
        RebuildFromSource(toSource, fromSource);
    }
    DeleteRemovedChildren(mapping);
    // A nested mapping with nothing left is deleted, while a source's top-level mapping stays even
    // when empty. toSource and fromSource refer into the mapping and must not be used after this
    // block.
    if (toSource.isEmpty() && mapping->parentMapping) {
        // hasChildren of the parent asks the source again.
        DeleteMapping(mapping);
        mapping = nullptr;
    }
    if (rows)
        UpdateRowOffsets();
    else if (mapping && count > 0)
        EmitDataChanged(mapping, 0, mapping->sourceRows.size() - 1, start, {});
}

// Run after the source's removal, when a child mapping whose parent item is gone has an invalid
// sourceParent.
void CCombination_ModelPrivate::DeleteRemovedChildren(Mapping* mapping)
{
    // Iterates over a copy, so that deleting a child may change mappedChildren without upsetting
    // the loop.
    const QVector<Mapping*> children = mapping->mappedChildren;
    for (Mapping* child : children) {
        if (!child->sourceParent.isValid())
            DeleteMapping(child);
    }
}

// Takes rows counted within the mapping, adds its rowOffset, and reports them from the given
// column to the last one. An empty range, such as last being -1 for a mapping without rows, is
// ignored, as is a change during a reset or layout change.
void CCombination_ModelPrivate::EmitDataChanged(Mapping* mapping, int first, int last, int column,
                                                const QVector<int>& roles)
{
    // This is the root model's column count, so a change in a source column beyond it is not
    // reported.
    const int lastColumn = q->columnCount() - 1;
    if (first < 0 || last < first || column > lastColumn || !m_resetOwners.isEmpty() || m_pLayoutModel)
        return;
    // Rows below a parent that the combination model does not show are not announced.
    if (mapping->parentMapping
        && !ProxyIndexIn(mapping->parentMapping, mapping->sourceParent.row(), mapping->sourceParent.column()).isValid())
        return;
    Q_EMIT q->dataChanged(q->createIndex(mapping->rowOffset + first, column, mapping),
                          q->createIndex(mapping->rowOffset + last, lastColumn, mapping), roles);
}

// Translates a changed source rectangle into proxy rows and columns. The bottom row must be
// mapped, or the change is dropped; unmapped rows at the top and columns at the left are skipped.
void CCombination_ModelPrivate::OnSourceDataChanged(const QModelIndex& topLeft, const QModelIndex& bottomRight,
                                                    const QVector<int>& roles)
{
    QAbstractItemModel* model = SenderModel();
    if (!model || !topLeft.isValid() || !bottomRight.isValid() || topLeft.model() != model
        || topLeft.parent() != bottomRight.parent())
        return;
    Mapping* mapping = CreateMapping(topLeft.parent(), model);
    if (!mapping)
        return;
    const int bottom = bottomRight.row();
    if (bottom >= mapping->proxyRows.size() || mapping->proxyRows.at(bottom) < 0)
        return;
    int top = topLeft.row();
    if (top > bottom)
        return;
    // Stops at bottom at the latest, which the check above has shown to be mapped, so the top row
    // used below is mapped too.
    while (top < bottom && mapping->proxyRows.at(top) < 0)
        ++top;
    int left = topLeft.column();
    const int right = qMin(bottomRight.column(), mapping->proxyColumns.size() - 1);
    while (left <= right && mapping->proxyColumns.at(left) < 0)
        ++left;
    if (left > right)
        return;
    // The change always reaches the last column of the combination model.
    EmitDataChanged(mapping, mapping->proxyRows.at(top), mapping->proxyRows.at(bottom),
                    mapping->proxyColumns.at(left), roles);
}

void CCombination_ModelPrivate::OnSourceDataChanged(const QModelIndex& topLeft, const QModelIndex& bottomRight)
{
    // An empty role list tells Qt views that any role may have changed.
    OnSourceDataChanged(topLeft, bottomRight, {});
}

// The source itself is the reset's owner, so its matching OnSourceReset ends this entry and not
// another model's.
void CCombination_ModelPrivate::OnSourceAboutToBeReset()
{
    if (QAbstractItemModel* model = SenderModel())
        BeginReset(model);
}

void CCombination_ModelPrivate::OnSourceReset()
{
    QAbstractItemModel* model = SenderModel();
    if (!model)
        return;
    // Covers a reset whose start was not recorded: it is opened here, so the rebuild below still
    // happens inside a begin/end pair.
    if (!m_resetOwners.contains(model))
        BeginReset(model);
    // Must come before EndReset, because views read the model again as soon as endResetModel
    // signals.
    RebuildModelMappings(model);
    EndReset(model);
}

// QObject emits destroyed from its own destructor, when the model part of the object is already
// gone. The pointer is therefore just compared with the list here, and the sender is not asked for
// anything.
void CCombination_ModelPrivate::OnSourceModelDestroyed(QObject* object)
{
    const auto it = std::find_if(m_models.cbegin(), m_models.cend(),
                                 [object](const QAbstractItemModel* model) { return model == object; });
    if (it == m_models.cend())
        return;
    m_pRemovingModel = *it;
    RemoveModel(m_pRemovingModel);
    qWarning("---CCombination_ModelPrivate::OnSourceModelDestroyed--");
    m_pRemovingModel = nullptr;
}

// First half of a layout change or move: records where the persistent indexes point in the
// sources. One source at a time can own it; while a reset or another layout change is open,
// nothing is recorded.
void CCombination_ModelPrivate::OnSourceLayoutAboutToBeChanged()
{
    QAbstractItemModel* model = SenderModel();
    if (!model || m_pLayoutModel || !m_resetOwners.isEmpty())
        return;
    m_pLayoutModel = model;
    // A slot may delete the combination model, or take the source out.
    const QPointer<CCombination_Model> guard(q);
    Q_EMIT q->layoutAboutToBeChanged();
    // If the combination model was deleted, the members may no longer be touched, so guard is
    // tested before m_pLayoutModel.
    if (!guard || m_pLayoutModel != model)
        return;
    // Taken after the signal, so the indexes that views made persistent in it are placed too.
    m_layoutProxyIndexes = q->persistentIndexList();
    m_layoutSourceIndexes.clear();
    m_layoutSourceIndexes.reserve(m_layoutProxyIndexes.size());
    // Kept as persistent source indexes, these are moved along by the source during its change.
    // FinishPendingLayout reads them back in this same order.
    for (const QModelIndex& index : qAsConst(m_layoutProxyIndexes))
        m_layoutSourceIndexes.append(ProxyToSource(index, false));
}

void CCombination_ModelPrivate::OnSourceLayoutChanged()
{
    QAbstractItemModel* model = SenderModel();
    if (!model)
        return;
    if (model != m_pLayoutModel) {
        // Changed while the combination model is in another reset or layout change, which places
        // the persistent indexes when it ends.
        if (m_pLayoutModel || !m_resetOwners.isEmpty())
            RebuildModelMappings(model);
        return;
    }
    // The tables must reflect the new order before FinishPendingLayout looks up the new positions.
    RebuildModelMappings(model);
    FinishPendingLayout();
}

// Makes the mapping while the source still has its old rows. ItemsInserted can then grow it and
// announce the new rows; a mapping made afterwards would already include them and it would return
// without a signal.
void CCombination_ModelPrivate::OnSourceRowsAboutToBeInserted(const QModelIndex& parent, int, int)
{
    if (QAbstractItemModel* model = SenderModel())
        CreateMapping(parent, model);
}

void CCombination_ModelPrivate::OnSourceRowsInserted(const QModelIndex& parent, int start, int end)
{
    if (QAbstractItemModel* model = SenderModel())
        ItemsInserted(model, parent, start, end, Qt::Vertical);
}

void CCombination_ModelPrivate::OnSourceRowsAboutToBeRemoved(const QModelIndex& parent, int start, int end)
{
    if (QAbstractItemModel* model = SenderModel())
        RowsAboutToBeRemoved(model, parent, start, end);
}

void CCombination_ModelPrivate::OnSourceRowsRemoved(const QModelIndex& parent, int start, int end)
{
    if (QAbstractItemModel* model = SenderModel())
        ItemsRemoved(model, parent, start, end, Qt::Vertical);
}

void CCombination_ModelPrivate::OnSourceColumnsAboutToBeInserted(const QModelIndex& parent, int, int)
{
    if (QAbstractItemModel* model = SenderModel())
        CreateMapping(parent, model);
}

void CCombination_ModelPrivate::OnSourceColumnsInserted(const QModelIndex& parent, int start, int end)
{
    if (QAbstractItemModel* model = SenderModel())
        ItemsInserted(model, parent, start, end, Qt::Horizontal);
}

// Without a mapping made at this point, ItemsRemoved would find none and return, and the shifted
// column data would go unreported.
void CCombination_ModelPrivate::OnSourceColumnsAboutToBeRemoved(const QModelIndex& parent, int, int)
{
    if (QAbstractItemModel* model = SenderModel())
        CreateMapping(parent, model);
}

void CCombination_ModelPrivate::OnSourceColumnsRemoved(const QModelIndex& parent, int start, int end)
{
    if (QAbstractItemModel* model = SenderModel())
        ItemsRemoved(model, parent, start, end, Qt::Horizontal);
}

// The combination model itself is the owner, so this reset can overlap one held by a source and
// closes along with it.
void CCombination_ModelPrivate::OnClearMapping()
{
    BeginReset(q);
    ClearMapping();
    EndReset(q);
}

void CCombination_ModelPrivate::OnRootDataChanged(const QModelIndex& topLeft, const QModelIndex& bottomRight)
{
    // Every column of the root row shows the root model's first item.
    if (!topLeft.isValid() || !bottomRight.isValid() || topLeft.parent().isValid() || topLeft.row() != 0
        || topLeft.column() != 0 || !HasRootRow() || !m_resetOwners.isEmpty() || q->columnCount() == 0)
        return;
    // The whole row is reported although one item changed; changes that do not start at item (0,
    // 0) were filtered out above.
    Q_EMIT q->dataChanged(RootRowIndex(0), RootRowIndex(q->columnCount() - 1), {});
}

void CCombination_ModelPrivate::OnRootHeaderDataChanged(Qt::Orientation orientation, int first, int last)
{
    // Sections the combination model does not have are not relayed.
    const int count = orientation == Qt::Horizontal ? q->columnCount() : q->rowCount();
    if (first < 0 || last < first || first >= count)
        return;
    // The end is clamped: with 5 columns, a change of sections 3 to 9 is passed on as 3 to 4.
    Q_EMIT q->headerDataChanged(orientation, first, qMin(last, count - 1));
}

void CCombination_ModelPrivate::OnRootRowsAboutToBeInserted(const QModelIndex& parent, int, int)
{
    // The first root row brings every source below it.
    if (!parent.isValid() && !HasRootRow())
        BeginReset(RootModel());
}

// An open reset owned by the root model means the root row has just come into being. Otherwise a
// new row at 0 replaces the item shown in the existing root row, which is a data change; rows
// inserted further down are not visible here.
void CCombination_ModelPrivate::OnRootRowsInserted(const QModelIndex& parent, int first, int)
{
    if (parent.isValid())
        return;
    QAbstractItemModel* root = RootModel();
    if (m_resetOwners.contains(root)) {
        RefreshRootMapping();
        EndReset(root);
    } else if (first == 0) {
        OnRootDataChanged(root->index(0, 0), root->index(0, 0));
    }
}

// This applies to any top-level row of the root model, not just the first. The reset stays open
// until OnRootRowsRemoved ends it.
void CCombination_ModelPrivate::OnRootRowsAboutToBeRemoved(const QModelIndex& parent, int, int)
{
    // Removing root rows drops every source (they are not deleted).
    if (parent.isValid() || !HasRootRow())
        return;
    BeginReset(RootModel());
    ClearMapping();
}

void CCombination_ModelPrivate::OnRootRowsRemoved(const QModelIndex& parent, int, int)
{
    if (parent.isValid())
        return;
    QAbstractItemModel* root = RootModel();
    RefreshRootMapping();
    // Does nothing when the step before the removal opened no reset for the root model.
    EndReset(root);
}

// Drops the destroyed root model inside a reset. The sources are cleared when it had supplied a
// root row, and are kept otherwise.
void CCombination_ModelPrivate::OnRootModelDestroyed(QObject* object)
{
    if (!object)
        return;
    qWarning("---CCombination_ModelPrivate::OnRootModelDestroyed---");
    // A reset that the root model held open ends with this one.
    const int owner = m_resetOwners.indexOf(object);
    // The entry is handed over to q because the destroyed model can no longer send the signal that
    // would end it; the EndReset(q) below does so instead.
    if (owner >= 0)
        m_resetOwners[owner] = q;
    else
        BeginReset(q);
    if (m_pRootMapping && !m_pRootMapping->sourceRows.isEmpty())
        ClearMapping();
    QObject::disconnect(object, nullptr, q, nullptr);
    // The pointer and its mapping are cleared before EndReset, since views query the model during
    // that call and must not reach the destroyed root model.
    m_pExternalRoot = nullptr;
    m_pRootMapping.reset();
    EndReset(q);
}

} // namespace TalvoGUIToolkit
