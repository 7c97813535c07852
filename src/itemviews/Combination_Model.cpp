/*
 * Shows the rows of several source models as one item model, block after block, either at the top
 * level or below a single row taken from a root model, which also supplies columns and headers.
 * Each index carries a pointer to the Mapping of its level, whose tables translate rows and
 * columns both ways; a null pointer marks the root row. index and rowCount find or create
 * mappings, and data, setData and flags go through ProxyToSource to the source. Row offsets place
 * the top-level blocks and must be recomputed whenever a block changes. Columns have to exist
 * before a source can be added.
 */
#include "itemviews/Combination_Model.h"

#include "itemviews/Combination_Model_p.h"
#include "itemviews/ItemDataRole.h"
#include "itemviews/ModelHeaderData_p.h"

#include <QtCore/QPointer>
#include <QtGui/QStandardItemModel>

#include <algorithm>
#include <numeric>

namespace TalvoGUIToolkit {

namespace {

using Mapping = CCombination_ModelPrivate::Mapping;
using MappingKey = QPair<const QAbstractItemModel*, QPersistentModelIndex>;

} // namespace

// A table in which each position maps to itself: 3 gives 0, 1, 2. A count below zero gives an
// empty table.
QVector<int> IdentityTable(int count)
{
    QVector<int> table(qMax(0, count));
    std::iota(table.begin(), table.end(), 0);
    return table;
}

// Inverts a table without resizing the target, which the caller has sized beforehand. Positions
// nothing points to become -1, the mark for not shown: {2, 0} into a table of three gives {1, -1,
// 0}.
void RebuildFromSource(const QVector<int>& toSource, QVector<int>& fromSource)
{
    std::fill(fromSource.begin(), fromSource.end(), -1);
    for (int i = 0; i < toSource.size(); ++i) {
        const int source = toSource.at(i);
        if (source >= 0 && source < fromSource.size())
            fromSource[source] = i;
    }
}

// Shows all given rows and columns in source order. Offsets are left alone, so a change to a
// top-level mapping needs UpdateRowOffsets afterwards.
void SetIdentity(Mapping& mapping, int rows, int columns)
{
    mapping.sourceRows = IdentityTable(rows);
    mapping.proxyRows = mapping.sourceRows;
    mapping.sourceColumns = IdentityTable(columns);
    mapping.proxyColumns = mapping.sourceColumns;
}

CCombination_ModelPrivate::CCombination_ModelPrivate(CCombination_Model* owner)
    : q(owner)
{
}

CCombination_ModelPrivate::~CCombination_ModelPrivate()
{
    qDeleteAll(m_mappings);
}

// Never returns null: an external root wins, and without one an empty internal model is created on
// first use as a child of the combination model.
QAbstractItemModel* CCombination_ModelPrivate::RootModel()
{
    if (m_pExternalRoot)
        return m_pExternalRoot;
    if (!m_pInternalRoot) {
        m_pInternalRoot = new QStandardItemModel(q);
        ConnectRoot(m_pInternalRoot);
    }
    return m_pInternalRoot;
}

// These connections are made by name, so a signature that matches no slot shows up only at run
// time.
void CCombination_ModelPrivate::ConnectRoot(QAbstractItemModel* root) const
{
    QObject::connect(root, SIGNAL(dataChanged(QModelIndex, QModelIndex)), q,
                     SLOT(OnRootDataChanged(QModelIndex, QModelIndex)));
    QObject::connect(root, SIGNAL(headerDataChanged(Qt::Orientation,int,int)), q,
                     SLOT(OnRootHeaderDataChanged(Qt::Orientation,int,int)));
    QObject::connect(root, SIGNAL(rowsAboutToBeInserted(QModelIndex, int, int)), q,
                     SLOT(OnRootRowsAboutToBeInserted(QModelIndex, int, int)));
    QObject::connect(root, SIGNAL(rowsInserted(QModelIndex, int, int)), q,
                     SLOT(OnRootRowsInserted(QModelIndex, int, int)));
    QObject::connect(root, SIGNAL(rowsAboutToBeRemoved(QModelIndex,int,int)), q,
                     SLOT(OnRootRowsAboutToBeRemoved(QModelIndex,int,int)));
    QObject::connect(root, SIGNAL(rowsRemoved(QModelIndex,int,int)), q,
                     SLOT(OnRootRowsRemoved(QModelIndex,int,int)));
    QObject::connect(root, SIGNAL(destroyed(QObject*)), q, SLOT(OnRootModelDestroyed(QObject*)));
}

// Adds a source at a place in the list and announces its rows as one inserted block. The steps are
// ordered so that slots of the first signal still see the old rows and slots of the second see the
// finished tables.
bool CCombination_ModelPrivate::InsertModel(int position, QAbstractItemModel* model)
{
    // Mappings are keyed by the model's address, so a model can be in the list once only. Without
    // columns the call fails, which is why SetColumnCount or a root model with columns comes
    // first.
    if (position < 0 || position > m_models.size() || !model || m_models.contains(model) || q->columnCount() == 0)
        return false;
    const Mapping* next = position < m_models.size() ? TopMapping(m_models.at(position)) : nullptr;
    // The block starts where the model now at that position starts, or after the last row. With
    // sources of 3 and 2 rows, position 1 gives row 3 and position 2 gives row 5.
    const int first = next ? next->rowOffset : TopRowCount();
    Mapping* top = CreateMapping(QModelIndex(), model);
    // Emptied for now, so that the new source adds nothing to the row count between entering the
    // list and having its tables filled.
    SetIdentity(*top, 0, 0);
    const int count = model->rowCount();
    // Inside a reset or a layout change of the combination model the rows are not announced.
    const bool announce = count > 0 && m_resetOwners.isEmpty() && !m_pLayoutModel;
    if (announce)
        q->beginInsertRows(TopProxyParent(), first, first + count - 1);
    // Entered only after the announcement, during which the row count must still be the old one.
    m_models.insert(position, model);
    QObject::connect(model, SIGNAL(dataChanged(QModelIndex, QModelIndex, QVector<int>)), q,
                     SLOT(OnSourceDataChanged(QModelIndex, QModelIndex, QVector<int>)));
    QObject::connect(model, SIGNAL(rowsAboutToBeInserted(QModelIndex,int,int)), q,
                     SLOT(OnSourceRowsAboutToBeInserted(QModelIndex,int,int)));
    QObject::connect(model, SIGNAL(rowsInserted(QModelIndex,int,int)), q,
                     SLOT(OnSourceRowsInserted(QModelIndex,int,int)));
    QObject::connect(model, SIGNAL(columnsAboutToBeInserted(QModelIndex,int,int)), q,
                     SLOT(OnSourceColumnsAboutToBeInserted(QModelIndex,int,int)));
    QObject::connect(model, SIGNAL(columnsInserted(QModelIndex,int,int)), q,
                     SLOT(OnSourceColumnsInserted(QModelIndex,int,int)));
    QObject::connect(model, SIGNAL(rowsAboutToBeRemoved(QModelIndex,int,int)), q,
                     SLOT(OnSourceRowsAboutToBeRemoved(QModelIndex,int,int)));
    QObject::connect(model, SIGNAL(rowsRemoved(QModelIndex,int,int)), q,
                     SLOT(OnSourceRowsRemoved(QModelIndex,int,int)));
    QObject::connect(model, SIGNAL(columnsAboutToBeRemoved(QModelIndex,int,int)), q,
                     SLOT(OnSourceColumnsAboutToBeRemoved(QModelIndex,int,int)));
    QObject::connect(model, SIGNAL(columnsRemoved(QModelIndex,int,int)), q,
                     SLOT(OnSourceColumnsRemoved(QModelIndex,int,int)));
    QObject::connect(model, SIGNAL(layoutAboutToBeChanged()), q, SLOT(OnSourceLayoutAboutToBeChanged()));
    QObject::connect(model, SIGNAL(layoutChanged()), q, SLOT(OnSourceLayoutChanged()));
    QObject::connect(model, SIGNAL(modelAboutToBeReset()), q, SLOT(OnSourceAboutToBeReset()));
    QObject::connect(model, SIGNAL(modelReset()), q, SLOT(OnSourceReset()));
    QObject::connect(model, SIGNAL(destroyed(QObject*)), q, SLOT(OnSourceModelDestroyed(QObject*)));
    // Moves rearrange what the mappings describe as a layout change does.
    QObject::connect(model, SIGNAL(rowsAboutToBeMoved(QModelIndex,int,int,QModelIndex,int)), q,
                     SLOT(OnSourceLayoutAboutToBeChanged()));
    QObject::connect(model, SIGNAL(rowsMoved(QModelIndex,int,int,QModelIndex,int)), q, SLOT(OnSourceLayoutChanged()));
    QObject::connect(model, SIGNAL(columnsAboutToBeMoved(QModelIndex,int,int,QModelIndex,int)), q,
                     SLOT(OnSourceLayoutAboutToBeChanged()));
    QObject::connect(model, SIGNAL(columnsMoved(QModelIndex,int,int,QModelIndex,int)), q,
                     SLOT(OnSourceLayoutChanged()));
    // Uses the count that was announced, so the tables and the inserted range agree.
    SetIdentity(*top, count, model->columnCount());
    // Moves the blocks after the new one down before anyone asks for their rows.
    UpdateRowOffsets();
    CreateTreeMappings(model, QModelIndex());
    if (announce)
        q->endInsertRows();
    return true;
}

// Takes a source out without deleting it. A source with rows goes in two stages: its block is
// emptied between the two removal signals, then its connections, mappings and list entry go.
// Returns false only for null or a model that is not in the list.
bool CCombination_ModelPrivate::RemoveModel(QAbstractItemModel* model)
{
    if (!model || !m_models.contains(model))
        return false;
    Mapping* top = TopMapping(model);
    // Inside a reset or a layout change of the combination model the rows just go.
    if (top && !top->sourceRows.isEmpty() && m_resetOwners.isEmpty() && !m_pLayoutModel) {
        InvalidateNestedPersistentIndexes(model);
        // Read before the signal, since a slot may change the offsets or delete the mapping.
        const int first = top->rowOffset;
        // A slot of rowsRemoved may delete the combination model.
        const QPointer<CCombination_Model> guard(q);
        q->beginRemoveRows(TopProxyParent(), first, first + top->sourceRows.size() - 1);
        // A slot of the signal may have taken the model out already.
        top = TopMapping(model);
        if (top) {
            // With no source rows left, the rebuilt reverse table holds only -1, so source indexes
            // of the top level no longer map to a row here.
            top->sourceRows.clear();
            RebuildFromSource(top->sourceRows, top->proxyRows);
            UpdateRowOffsets();
        }
        q->endRemoveRows();
        // If a slot has deleted the combination model or taken the source out itself, the
        // remaining steps are done or have nothing left to work on.
        if (!guard || !m_models.contains(model))
            return true;
    }
    QObject::disconnect(model, nullptr, q, nullptr);
    DeleteModelMappings(model);
    m_models.removeAll(model);
    UpdateRowOffsets();
    // The source is disconnected by now, so the end of a reset or layout change it had begun could
    // no longer arrive. Both are brought to an end here.
    EndReset(model);
    if (m_pLayoutModel == model)
        FinishPendingLayout();
    return true;
}

// The mapping of the level the index lies in, not of the rows below it; ChildMapping leads to
// those. Null for the root row as well as for an invalid or foreign index, so callers test
// IsRootRow to tell these apart.
Mapping* CCombination_ModelPrivate::MappingOf(const QModelIndex& index) const
{
    if (!index.isValid() || index.model() != q)
        return nullptr;
    return static_cast<Mapping*>(index.internalPointer());
}

bool CCombination_ModelPrivate::IsRootRow(const QModelIndex& index)
{
    return index.isValid() && index.model() == q && !index.internalPointer() && HasRootRow();
}

// Builds the root mapping on first use and then answers from it. After a change to the root
// model's rows it has to be refreshed or reset, or the old answer stays.
bool CCombination_ModelPrivate::HasRootRow()
{
    if (!m_pRootMapping)
        RefreshRootMapping();
    return !m_pRootMapping->sourceRows.isEmpty();
}

// The null pointer is what IsRootRow recognises; indexes of source rows carry their mapping
// instead.
QModelIndex CCombination_ModelPrivate::RootRowIndex(int column) const
{
    return q->createIndex(0, column, nullptr);
}

// The parent of the sources' top-level rows: the root row if there is one, else the invalid index.
QModelIndex CCombination_ModelPrivate::TopProxyParent()
{
    return HasRootRow() ? RootRowIndex() : QModelIndex();
}

int CCombination_ModelPrivate::TopRowCount() const
{
    int total = 0;
    for (const QAbstractItemModel* model : m_models) {
        if (const Mapping* top = TopMapping(model))
            total += top->sourceRows.size();
    }
    return total;
}

// The invalid source parent in the key stands for the source's top level.
Mapping* CCombination_ModelPrivate::TopMapping(const QAbstractItemModel* model) const
{
    return m_mappings.value(MappingKey(model, QPersistentModelIndex()));
}

// Finds the block holding a top-level row by binary search over the offsets, then steps back over
// empty blocks. With blocks of 3, 2 and 0 rows at offsets 0, 3 and 5, row 4 lands in the second,
// while row 5 passes the empty third, misses the second and gives null.
Mapping* CCombination_ModelPrivate::TopMappingAt(int row) const
{
    // The row offsets are running sums in list order: the last non-empty block starting at or
    // before row is the only one that can hold it.
    const auto after = std::upper_bound(m_models.cbegin(), m_models.cend(), row,
                                        [this](int value, const QAbstractItemModel* model) {
                                            const Mapping* top = TopMapping(model);
                                            return top && value < top->rowOffset;
                                        });
    for (auto it = after; it != m_models.cbegin();) {
        Mapping* top = TopMapping(*--it);
        if (!top)
            continue;
        if (row - top->rowOffset < top->sourceRows.size())
            return top;
        if (!top->sourceRows.isEmpty())
            return nullptr;
    }
    return nullptr;
}

// A lookup that creates nothing. The key holds a persistent index, so it follows the source parent
// when the source moves it.
Mapping* CCombination_ModelPrivate::FindMapping(const QAbstractItemModel* model, const QModelIndex& sourceParent) const
{
    return m_mappings.value(MappingKey(model, QPersistentModelIndex(sourceParent)));
}

// The mapping of the rows below one cell, created on demand. Null means that there is nothing
// below it: the cell is out of range, hidden, a leaf, or in a source that is being removed.
Mapping* CCombination_ModelPrivate::ChildMapping(Mapping* mapping, int proxyRow, int proxyColumn)
{
    // Takes the block's offset off: row 4 in a block at offset 3 is local row 1.
    const int local = proxyRow - mapping->rowOffset;
    if (local < 0 || local >= mapping->sourceRows.size() || proxyColumn < 0
        || proxyColumn >= mapping->sourceColumns.size() || !mapping->model || mapping->model == m_pRemovingModel)
        return nullptr;
    const int row = mapping->sourceRows.at(local);
    const int column = mapping->sourceColumns.at(proxyColumn);
    if (row < 0 || column < 0)
        return nullptr;
    // The remembered mapping is still the one below that source index when nothing was deleted
    // since and its source parent (which follows the source) still lies there.
    const ChildLookup& last = m_lastChild;
    // The deletion counter must be compared before last.child is read, since a deleted mapping
    // would leave that pointer dangling.
    if (last.mapping == mapping && last.sourceRow == row && last.sourceColumn == column
        && last.deletedMappings == m_nDeletedMappings && last.child->sourceParent.row() == row
        && last.child->sourceParent.column() == column)
        return last.child;
    QAbstractItemModel* model = mapping->model;
    const QModelIndex sourceParent = model->index(row, column, mapping->sourceParent);
    // Most rows are leaves: asking the source first spares a table lookup.
    if (!sourceParent.isValid() || !model->hasChildren(sourceParent))
        return nullptr;
    Mapping* child = CreateMapping(sourceParent, model);
    if (child)
        m_lastChild = {mapping, row, column, child, m_nDeletedMappings};
    return child;
}

// Returns the existing mapping for a source parent or makes one with identity tables. Null for a
// missing model, one being removed, or a parent index that belongs to another model.
Mapping* CCombination_ModelPrivate::CreateMapping(const QModelIndex& sourceParent, QAbstractItemModel* model)
{
    if (!model || model == m_pRemovingModel || (sourceParent.isValid() && sourceParent.model() != model))
        return nullptr;
    if (Mapping* found = FindMapping(model, sourceParent))
        return found;
    Mapping* parentMapping = nullptr;
    if (sourceParent.isValid()) {
        // Ancestors are made first, so the chain of parentMapping pointers that parent relies on
        // reaches the top level without gaps.
        parentMapping = CreateMapping(sourceParent.parent(), model);
        if (!parentMapping)
            return nullptr;
    }
    auto* mapping = new Mapping;
    mapping->model = model;
    mapping->parentMapping = parentMapping;
    mapping->sourceParent = sourceParent;
    SetIdentity(*mapping, model->rowCount(sourceParent), model->columnCount(sourceParent));
    m_mappings.insert(MappingKey(model, mapping->sourceParent), mapping);
    // A nested mapping is registered with its parent, which DeleteMapping needs to take the whole
    // branch down. A top-level one has no parent and affects the offsets instead.
    if (parentMapping)
        parentMapping->mappedChildren.append(mapping);
    else
        UpdateRowOffsets();
    return mapping;
}

// Creates the mappings below a source parent ahead of use, going down through column 0.
// SourceToProxy only looks mappings up, so without this a source index deep in a tree would have
// no counterpart until someone had browsed to it. Levels below other columns are mapped when
// ChildMapping first reaches them.
void CCombination_ModelPrivate::CreateTreeMappings(QAbstractItemModel* model, const QModelIndex& sourceParent)
{
    const int rows = model->rowCount(sourceParent);
    for (int row = 0; row < rows; ++row) {
        const QModelIndex child = model->index(row, 0, sourceParent);
        if (model->hasChildren(child) && CreateMapping(child, model))
            CreateTreeMappings(model, child);
    }
}

// Deletes a mapping with its whole branch. Indexes that still carry one of these pointers must not
// be used afterwards.
void CCombination_ModelPrivate::DeleteMapping(Mapping* mapping)
{
    for (Mapping* child : qAsConst(mapping->mappedChildren)) {
        // Cut first, so that the nested call does not remove the child from the list this loop is
        // walking.
        child->parentMapping = nullptr;
        DeleteMapping(child);
    }
    if (mapping->parentMapping)
        mapping->parentMapping->mappedChildren.removeOne(mapping);
    // The key is made from the mapping's own fields, so the entry has to go before the mapping
    // does.
    m_mappings.remove(MappingKey(mapping->model, mapping->sourceParent));
    // Makes ChildMapping's remembered result invalid.
    ++m_nDeletedMappings;
    delete mapping;
}

// Deletes a model's mappings straight from the table. Parent and child mappings belong to the same
// model and go together, so no links need untying. The model is compared by address and not
// called.
void CCombination_ModelPrivate::DeleteModelMappings(const QAbstractItemModel* model)
{
    for (auto it = m_mappings.begin(); it != m_mappings.end();) {
        if (it.key().first == model) {
            delete it.value();
            it = m_mappings.erase(it);
            ++m_nDeletedMappings;
        } else {
            ++it;
        }
    }
}

// Starts a source over with identity tables. Indexes handed out before point to deleted mappings,
// so this belongs inside a reset or a layout change.
void CCombination_ModelPrivate::RebuildModelMappings(QAbstractItemModel* model)
{
    DeleteModelMappings(model);
    CreateMapping(QModelIndex(), model);
    CreateTreeMappings(model, QModelIndex());
}

// Makes each block start where the one before it ends: 3, 0 and 2 rows give offsets 0, 3 and 3.
// Needed after each change to the list or to a top-level row table, since TopMappingAt searches
// these values.
void CCombination_ModelPrivate::UpdateRowOffsets()
{
    int total = 0;
    for (const QAbstractItemModel* model : qAsConst(m_models)) {
        if (Mapping* top = TopMapping(model)) {
            top->rowOffset = total;
            total += top->sourceRows.size();
        }
    }
}

// Translates an index into the source that supplies it. The root row leads to the root model's
// cell, or to an invalid index when skipRoot is set. Rows or columns outside the tables, hidden
// ones and sources being removed also give an invalid index.
QModelIndex CCombination_ModelPrivate::ProxyToSource(const QModelIndex& index, bool skipRoot) const
{
    if (!index.isValid())
        return QModelIndex();
    if (index.model() != q) {
        qWarning("CCombinationModel: index from wrong model passed to ProxyToSource");
        return QModelIndex();
    }
    const Mapping* mapping = MappingOf(index);
    if (!mapping) {
        // HasRootRow and RootModel may create their objects on first use, which a const method
        // cannot do directly.
        auto* self = const_cast<CCombination_ModelPrivate*>(this);
        if (skipRoot || !self->HasRootRow())
            return QModelIndex();
        QAbstractItemModel* root = self->RootModel();
        return root->index(index.row(), index.column());
    }
    const int local = index.row() - mapping->rowOffset;
    if (local < 0 || local >= mapping->sourceRows.size() || index.column() >= mapping->sourceColumns.size()
        || !mapping->model || mapping->model == m_pRemovingModel)
        return QModelIndex();
    const int row = mapping->sourceRows.at(local);
    const int column = mapping->sourceColumns.at(index.column());
    if (row < 0 || column < 0)
        return QModelIndex();
    return mapping->model->index(row, column, mapping->sourceParent);
}

// The way back from a source index. An invalid one stands for a source's top level and so gives
// the parent of the blocks. A level that has no mapping yet gives an invalid index, as none is
// created here.
QModelIndex CCombination_ModelPrivate::SourceToProxy(const QModelIndex& sourceIndex)
{
    if (!sourceIndex.isValid())
        return TopProxyParent();
    if (sourceIndex.model() == m_pRemovingModel)
        return QModelIndex();
    Mapping* mapping = FindMapping(sourceIndex.model(), sourceIndex.parent());
    return mapping ? ProxyIndexIn(mapping, sourceIndex.row(), sourceIndex.column()) : QModelIndex();
}

// Looks the source position up in the reverse tables and adds the block's offset: local row 1 at
// offset 3 becomes row 4. Positions beyond the tables or marked -1 have no index.
QModelIndex CCombination_ModelPrivate::ProxyIndexIn(Mapping* mapping, int sourceRow, int sourceColumn) const
{
    if (sourceRow < 0 || sourceRow >= mapping->proxyRows.size() || sourceColumn < 0
        || sourceColumn >= mapping->proxyColumns.size())
        return QModelIndex();
    const int row = mapping->proxyRows.at(sourceRow);
    const int column = mapping->proxyColumns.at(sourceColumn);
    if (row < 0 || column < 0)
        return QModelIndex();
    return q->createIndex(mapping->rowOffset + row, column, mapping);
}

// Forgets the sources and their mappings without announcing anything. The sources themselves are
// not deleted, and the root model's connections stay.
void CCombination_ModelPrivate::ClearMapping()
{
    // Disconnected first, so that no source signal arrives while the mappings it would need are
    // going.
    for (QAbstractItemModel* model : qAsConst(m_models))
        QObject::disconnect(model, nullptr, q, nullptr);
    qDeleteAll(m_mappings);
    m_mappings.clear();
    ++m_nDeletedMappings;
    m_models.clear();
    m_pRootMapping.reset();
    m_pLayoutModel = nullptr;
    m_layoutProxyIndexes.clear();
    m_layoutSourceIndexes.clear();
}

// Brings the row tables in line with the root model, creating the mapping if there is none.
void CCombination_ModelPrivate::RefreshRootMapping()
{
    if (!m_pRootMapping) {
        m_pRootMapping.reset(new Mapping);
        m_pRootMapping->model = RootModel();
    }
    // Only the root model's first row is shown.
    const int rows = RootModel()->hasChildren() ? 1 : 0;
    m_pRootMapping->sourceRows = IdentityTable(rows);
    m_pRootMapping->proxyRows = m_pRootMapping->sourceRows;
}

// Whether a pointer is a source in use. It is compared by address only, so the object need not be
// a complete model any more.
bool CCombination_ModelPrivate::IsLive(const QObject* model) const
{
    return model && model != m_pRemovingModel
        && std::find(m_models.cbegin(), m_models.cend(), model) != m_models.cend();
}

// The source whose signal is being handled, or null if it is no longer in use. Meaningful only
// inside a slot run by that signal, as sender is.
QAbstractItemModel* CCombination_ModelPrivate::SenderModel() const
{
    QAbstractItemModel* model = qobject_cast<QAbstractItemModel*>(q->sender());
    return IsLive(model) ? model : nullptr;
}

CCombination_Model::CCombination_Model(QObject* parent)
    : QAbstractItemModel(parent)
    , m_pPrivate(new CCombination_ModelPrivate(this))
{
}

// The roots are disconnected before the private data goes, so that no signal of theirs reaches
// this object without it. An external root and the sources are not deleted here.
CCombination_Model::~CCombination_Model()
{
    m_pPrivate->ClearMapping();
    for (QAbstractItemModel* root : {static_cast<QAbstractItemModel*>(m_pPrivate->m_pExternalRoot),
                                     static_cast<QAbstractItemModel*>(m_pPrivate->m_pInternalRoot)}) {
        if (root)
            QObject::disconnect(root, nullptr, this, nullptr);
    }
    delete m_pPrivate;
}

// Adds or removes columns at the right end: from 1 to 3 inserts two at column 1, from 3 to 1
// removes two from column 1. A negative or unchanged count does nothing.
void CCombination_Model::SetColumnCount(int count)
{
    const int current = columnCount();
    if (count > current)
        insertColumns(current, count - current);
    else if (count >= 0 && count < current)
        removeColumns(count, current - count);
}

// Works only while there are no sources and no external root; otherwise the call is ignored
// without a signal. A root model therefore has to be set first.
void CCombination_Model::SetRootModel(QAbstractItemModel* model)
{
    // An internal root model that nothing has filled yet (a view or tester asked for the column
    // count) gives way; it stays a child, since GetRootModel may have handed it out.
    QStandardItemModel* internalRoot = m_pPrivate->m_pInternalRoot;
    if (!model || !m_pPrivate->m_models.isEmpty() || m_pPrivate->m_pExternalRoot
        || (internalRoot && (internalRoot->rowCount() > 0 || internalRoot->columnCount() > 0)))
        return;
    beginResetModel();
    if (internalRoot) {
        QObject::disconnect(internalRoot, nullptr, this, nullptr);
        m_pPrivate->m_pInternalRoot = nullptr;
    }
    m_pPrivate->m_pExternalRoot = model;
    m_pPrivate->ConnectRoot(model);
    // Dropped so that HasRootRow asks the new root model the next time.
    m_pPrivate->m_pRootMapping.reset();
    endResetModel();
}

QAbstractItemModel* CCombination_Model::GetRootModel() const
{
    return m_pPrivate->RootModel();
}

bool CCombination_Model::AddModel(QAbstractItemModel* model)
{
    return InsertModel(GetModelCount(), model);
}

bool CCombination_Model::InsertModel(int position, QAbstractItemModel* model)
{
    return m_pPrivate->InsertModel(position, model);
}

bool CCombination_Model::RemoveModel(QAbstractItemModel* model)
{
    return m_pPrivate->RemoveModel(model);
}

// Removal comes first, so that the source is deleted only after its connections and mappings are
// gone. A model that is not in the list is left alone.
bool CCombination_Model::DeleteModel(QAbstractItemModel* model)
{
    if (!RemoveModel(model))
        return false;
    delete model;
    return true;
}

void CCombination_Model::RemoveAllModels()
{
    const QPointer<CCombination_Model> guard(this);
    // The count taken at the start bounds the loop, so a slot that keeps adding sources cannot
    // make it run on for ever.
    for (int count = GetModelCount(); count > 0 && GetModelCount() > 0; --count) {
        RemoveModel(GetModel(0));
        if (!guard)
            return;
    }
}

void CCombination_Model::DeleteAllModels()
{
    const QPointer<CCombination_Model> guard(this);
    for (int count = GetModelCount(); count > 0 && GetModelCount() > 0; --count) {
        DeleteModel(GetModel(0));
        if (!guard)
            return;
    }
}

// Null for a position outside the list.
QAbstractItemModel* CCombination_Model::GetModel(int i) const
{
    return m_pPrivate->m_models.value(i);
}

int CCombination_Model::GetModelCount() const
{
    return m_pPrivate->m_models.size();
}

void CCombination_Model::GetAllModels(QVector<QAbstractItemModel*>& out) const
{
    out = m_pPrivate->m_models;
}

QModelIndex CCombination_Model::MapToSource(const QModelIndex& index) const
{
    return m_pPrivate->ProxyToSource(index, false);
}

QModelIndex CCombination_Model::MapFromSource(const QModelIndex& index) const
{
    return m_pPrivate->SourceToProxy(index);
}

// Null for the root row, which belongs to no source, and for an index whose row no longer lies in
// its block.
QAbstractItemModel* CCombination_Model::GetModelByProxyIndex(const QModelIndex& index) const
{
    const CCombination_ModelPrivate::Mapping* mapping = m_pPrivate->MappingOf(index);
    if (!mapping)
        return nullptr;
    const int local = index.row() - mapping->rowOffset;
    return local >= 0 && local < mapping->sourceRows.size() ? mapping->model : nullptr;
}

// Finds the mapping that holds the asked row, by block at the top level and by ChildMapping below,
// and stores it in the index. With a root row, the invalid parent has that row alone and the
// sources hang below it.
QModelIndex CCombination_Model::index(int row, int column, const QModelIndex& parent) const
{
    if (row < 0 || column < 0 || (parent.isValid() && parent.model() != this))
        return QModelIndex();
    if (!parent.isValid() && m_pPrivate->HasRootRow())
        return row == 0 ? m_pPrivate->RootRowIndex(column) : QModelIndex();
    CCombination_ModelPrivate::Mapping* mapping = nullptr;
    if (!parent.isValid() || m_pPrivate->IsRootRow(parent)) {
        // The sources hang below the root row's first column only.
        if (parent.column() > 0)
            return QModelIndex();
        mapping = m_pPrivate->TopMappingAt(row);
    } else {
        mapping = m_pPrivate->ChildMapping(m_pPrivate->MappingOf(parent), parent.row(), parent.column());
    }
    if (!mapping)
        return QModelIndex();
    const int local = row - mapping->rowOffset;
    if (local < 0 || local >= mapping->sourceRows.size() || mapping->sourceRows.at(local) < 0)
        return QModelIndex();
    // The row keeps its offset. A column beyond the source's own still gets an index, since every
    // parent has the root model's column count; ProxyToSource turns it into an invalid one.
    return createIndex(row, column, mapping);
}

// The level's mapping knows its parent mapping and the source parent, which together give the
// parent's index without a search.
QModelIndex CCombination_Model::parent(const QModelIndex& index) const
{
    CCombination_ModelPrivate::Mapping* mapping = m_pPrivate->MappingOf(index);
    if (!mapping)
        return QModelIndex();
    if (!mapping->parentMapping)
        return m_pPrivate->TopProxyParent();
    // Any source parent maps back, however far down its row lies.
    return m_pPrivate->ProxyIndexIn(mapping->parentMapping, mapping->sourceParent.row(),
                                    mapping->sourceParent.column());
}

int CCombination_Model::rowCount(const QModelIndex& parent) const
{
    if (!parent.isValid() && m_pPrivate->HasRootRow())
        return 1;
    if (!parent.isValid() || m_pPrivate->IsRootRow(parent))
        return parent.column() > 0 ? 0 : m_pPrivate->TopRowCount();
    CCombination_ModelPrivate::Mapping* mapping = m_pPrivate->MappingOf(parent);
    if (!mapping)
        return 0;
    // May create the mapping of that level, so even counting rows can add to the table.
    const CCombination_ModelPrivate::Mapping* child = m_pPrivate->ChildMapping(mapping, parent.row(), parent.column());
    return child ? child->sourceRows.size() : 0;
}

// The same for every parent, however many columns a source has.
int CCombination_Model::columnCount(const QModelIndex&) const
{
    return m_pPrivate->RootModel()->columnCount();
}

// Rows alone decide here, whereas Qt's default also asks for a column.
bool CCombination_Model::hasChildren(const QModelIndex& parent) const
{
    if (!parent.isValid() && m_pPrivate->HasRootRow())
        return true;
    return rowCount(parent) > 0;
}

// Resolves a value in a fixed order: the cell and role may first be redirected, then a keyword
// highlight takes precedence for the foreground, and after that the root model or the source
// answers.
QVariant CCombination_Model::data(const QModelIndex& index, int role) const
{
    QModelIndex target = index;
    int targetColumn = 0;
    int targetRole = role;
    if (GetMapping(index.column(), role, targetColumn, targetRole))
        target = this->index(index.row(), targetColumn, index.parent());
    if (targetRole == Qt::ForegroundRole) {
        const QVariant highlight = KeywordHighlight(*this, target);
        if (highlight.isValid())
            return highlight;
    }
    if (m_pPrivate->IsRootRow(target)) {
        // The root row shows the root model's first cell in whichever column it is asked.
        QAbstractItemModel* root = m_pPrivate->RootModel();
        return root->data(root->index(0, 0), targetRole);
    }
    if (target.isValid() && target.model() != this) {
        // Called for its warning about the foreign index; the result is not needed.
        m_pPrivate->ProxyToSource(target, false);
        return QVariant();
    }
    const CCombination_ModelPrivate::Mapping* mapping = m_pPrivate->MappingOf(target);
    if (!mapping || !mapping->model || mapping->model == m_pPrivate->m_pRemovingModel)
        return QVariant();
    return mapping->model->data(m_pPrivate->ProxyToSource(target, false), targetRole);
}

// Writes to the cell and role as given, without the redirection that data applies.
bool CCombination_Model::setData(const QModelIndex& index, const QVariant& value, int role)
{
    if (m_pPrivate->IsRootRow(index)) {
        QAbstractItemModel* root = m_pPrivate->RootModel();
        return root->setData(root->index(0, 0), value, role);
    }
    const QModelIndex source = m_pPrivate->ProxyToSource(index, false);
    const CCombination_ModelPrivate::Mapping* mapping = m_pPrivate->MappingOf(index);
    // A valid source index also implies that the mapping still has a model, which the next call
    // relies on.
    if (!mapping || !source.isValid())
        return false;
    return mapping->model->setData(source, value, role);
}

QVariant CCombination_Model::headerData(int section, Qt::Orientation orientation, int role) const
{
    return m_pPrivate->RootModel()->headerData(section, orientation, role);
}

// The root model decides whether the call succeeds; the sources are then given the same stored
// value and their answers are not looked at.
bool CCombination_Model::setHeaderData(int section, Qt::Orientation orientation, const QVariant& value, int role)
{
    const QVariant stored = StoredHeaderValue(orientation, role, value);
    // A slot of headerDataChanged (relayed from the root model, or a source's own) may delete this
    // model; a source's slot may take sources out while they are written.
    const QPointer<CCombination_Model> guard(this);
    if (!m_pPrivate->RootModel()->setHeaderData(section, orientation, stored, role))
        return false;
    if (!guard)
        return true;
    // A copy, because slots may change the list during the loop. Sources taken out meanwhile are
    // skipped by the IsLive test.
    const QVector<QAbstractItemModel*> models = m_pPrivate->m_models;
    for (QAbstractItemModel* model : models) {
        if (m_pPrivate->IsLive(model))
            model->setHeaderData(section, orientation, stored, role);
        if (!guard)
            break;
    }
    return true;
}

bool CCombination_Model::insertRows(int row, int count, const QModelIndex& parent)
{
    // Qt's default inserts nothing and returns false: rows come in through the sources.
    return QAbstractItemModel::insertRows(row, count, parent);
}

// Inserts into the root model, whose columns every level shares. A column equal to the current
// count appends.
bool CCombination_Model::insertColumns(int column, int count, const QModelIndex&)
{
    QAbstractItemModel* root = m_pPrivate->RootModel();
    if (count <= 0 || column < 0 || column > root->columnCount())
        return false;
    // Every parent of the combination model has the root model's columns: a reset tells views.
    m_pPrivate->BeginReset(this);
    const bool inserted = root->insertColumns(column, count);
    // Done before the reset ends, so that views asking again find the current root row. The reset
    // is closed even when the root model refuses.
    m_pPrivate->RefreshRootMapping();
    m_pPrivate->EndReset(this);
    return inserted;
}

bool CCombination_Model::removeRows(int row, int count, const QModelIndex& parent)
{
    return QAbstractItemModel::removeRows(row, count, parent);
}

bool CCombination_Model::removeColumns(int column, int count, const QModelIndex&)
{
    QAbstractItemModel* root = m_pPrivate->RootModel();
    // Written as a subtraction because column + count could overflow.
    if (count <= 0 || column < 0 || count > root->columnCount() - column)
        return false;
    m_pPrivate->BeginReset(this);
    const bool removed = root->removeColumns(column, count);
    m_pPrivate->RefreshRootMapping();
    m_pPrivate->EndReset(this);
    return removed;
}

// The flags come from the source, after a possible redirection to another column under
// ItemFlagsRole. The root row takes those of the root model's first cell.
Qt::ItemFlags CCombination_Model::flags(const QModelIndex& index) const
{
    if (m_pPrivate->IsRootRow(index)) {
        QAbstractItemModel* root = m_pPrivate->RootModel();
        return root->flags(root->index(0, 0));
    }
    if (!m_pPrivate->MappingOf(index))
        return QAbstractItemModel::flags(index);
    QModelIndex target = index;
    int targetColumn = 0;
    int targetRole = 0;
    if (GetMapping(index.column(), CItemDataRole::ItemFlagsRole, targetColumn, targetRole))
        target = this->index(index.row(), targetColumn, index.parent());
    const CCombination_ModelPrivate::Mapping* mapping = m_pPrivate->MappingOf(target);
    // A redirection to a cell that does not exist leaves an invalid target without a mapping, for
    // which Qt's default answers.
    if (!mapping || !mapping->model || mapping->model == m_pPrivate->m_pRemovingModel)
        return QAbstractItemModel::flags(target);
    return mapping->model->flags(m_pPrivate->ProxyToSource(target, false));
}

} // namespace TalvoGUIToolkit

#include "moc_Combination_Model.cpp"
