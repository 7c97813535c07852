/*
 * Serves a flat table to Qt views from one root item, whose children are the rows and whose own
 * columns are the header. An index carries its row's item pointer, which GetItem turns back into
 * the item, falling back to the root when the index is invalid or foreign. Structural changes
 * validate their arguments first, then announce the change, alter the root and close the
 * announcement. A refusal must come before the begin call, since views trust the announced range.
 */
#include "itemviews/TreeViewModel.h"

#include "itemviews/ModelHeaderData_p.h"
#include "itemviews/TreeViewItem.h"

#include <QtGui/QColor>

namespace TalvoGUIToolkit {

namespace {

const QColor kHeaderForeground(51, 51, 51, 255);
constexpr int kHeaderAlignment = Qt::AlignLeft | Qt::AlignVCenter;

} // namespace

CTreeViewModel::CTreeViewModel(QObject* parent)
    : QAbstractItemModel(parent)
    , m_pRoot(new CTreeViewItem(nullptr))
{
}

// Defined here, where CTreeViewItem is a complete type, because the header only forward-declares
// it and unique_ptr needs the full type to delete the root.
CTreeViewModel::~CTreeViewModel() = default;

bool CTreeViewModel::IsOwnIndex(const QModelIndex& index) const
{
    return index.isValid() && index.model() == this;
}

QModelIndex CTreeViewModel::index(int row, int column, const QModelIndex& parent) const
{
    if (parent.isValid())
        return QModelIndex();
    // Child answers null for a row out of range, so that case needs no separate check.
    CTreeViewItem* child = m_pRoot->Child(row);
    return child ? createIndex(row, column, child) : QModelIndex();
}

QModelIndex CTreeViewModel::parent(const QModelIndex& index) const
{
    // The invalid index resolves to the root, which has no parent, and a row's parent is the root;
    // both answer the invalid index.
    const CTreeViewItem* parentItem = GetItem(index)->m_pParent;
    if (!parentItem || parentItem == m_pRoot.get())
        return QModelIndex();
    return createIndex(parentItem->ChildNumber(), 0, const_cast<CTreeViewItem*>(parentItem));
}

int CTreeViewModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : m_pRoot->ChildCount();
}

int CTreeViewModel::columnCount(const QModelIndex& parent) const
{
    Q_UNUSED(parent)
    return m_pRoot->ColumnCount();
}

QVariant CTreeViewModel::data(const QModelIndex& index, int role) const
{
    // Without the ownership check, GetItem's fallback would make an invalid or foreign index read
    // the root, which holds the header data.
    return IsOwnIndex(index) ? GetItem(index)->data(index.column(), role) : QVariant();
}

bool CTreeViewModel::setData(const QModelIndex& index, const QVariant& value, int role)
{
    // Ownership is tested first, as GetItem would otherwise send the write to the root and so into
    // the header.
    if (!IsOwnIndex(index) || !GetItem(index)->SetData(index.column(), role, value))
        return false;
    // A cell beyond the column count is stored but no view has it.
    if (index.column() < columnCount())
        Q_EMIT dataChanged(index, index, {});
    return true;
}

QVariant CTreeViewModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    // Answered before the root is consulted, so an alignment stored through setHeaderData is not
    // returned here.
    if (role == Qt::TextAlignmentRole)
        return kHeaderAlignment;
    return orientation == Qt::Horizontal ? m_pRoot->data(section, role) : QVariant();
}

bool CTreeViewModel::setHeaderData(int section, Qt::Orientation orientation, const QVariant& value, int role)
{
    if (section < 0 || section >= CTreeViewItem::kMaxColumns)
        return false;
    const QVariant stored = StoredHeaderValue(orientation, role, value);
    const int count = columnCount();
    if (section >= count) {
        // SetData grows the root up to section, so the whole gap is announced: with 2 columns and
        // section 4, columns 2 to 4 are inserted.
        beginInsertColumns(QModelIndex(), count, section);
        m_pRoot->SetData(section, role, stored);
        endInsertColumns();
    } else {
        m_pRoot->SetData(section, role, stored);
    }
    m_pRoot->SetData(section, Qt::ForegroundRole, kHeaderForeground);
    // The vertical header has a section per row only.
    if (orientation == Qt::Horizontal || section < rowCount())
        Q_EMIT headerDataChanged(orientation, section, section);
    return true;
}

Qt::ItemFlags CTreeViewModel::flags(const QModelIndex& index) const
{
    // Drops on the empty area: of the defaults, the one flag Qt allows the invalid index.
    if (!IsOwnIndex(index))
        return Qt::ItemIsDropEnabled;
    return GetItem(index)->GetFlags(index.column());
}

CTreeViewItem* CTreeViewModel::GetItem(const QModelIndex& index) const
{
    if (IsOwnIndex(index) && index.internalPointer())
        return static_cast<CTreeViewItem*>(index.internalPointer());
    return m_pRoot.get();
}

bool CTreeViewModel::insertColumns(int position, int columns, const QModelIndex& parent)
{
    Q_UNUSED(parent)
    const int count = columnCount();
    // The limit is tested by subtraction because position + columns could overflow; position is
    // already known to be within 0 to count.
    if (columns < 1 || position < 0 || position > count || columns > CTreeViewItem::kMaxColumns - position)
        return false;
    // Every column from position on is dropped; the empty ones come after.
    if (position < count) {
        // The tail goes under its own announcement, so that InsertColumns then only appends. With
        // 5 columns, position 2 and columns 3, columns 2 to 4 are removed, then 2 to 4 inserted.
        beginRemoveColumns(QModelIndex(), position, count - 1);
        m_pRoot->RemoveColumns(position, count - position);
        endRemoveColumns();
    }
    beginInsertColumns(QModelIndex(), position, position + columns - 1);
    m_pRoot->InsertColumns(position, columns);
    endInsertColumns();
    return true;
}

bool CTreeViewModel::insertRows(int position, int rows, const QModelIndex& parent)
{
    const int count = rowCount();
    if (parent.isValid() || position < 0 || position > count)
        return false;
    // Inserting nothing succeeds without a signal, but only at a valid position.
    if (rows < 1)
        return true;
    if (rows > CTreeViewItem::kMaxChildren - count)
        return false;
    beginInsertRows(QModelIndex(), position, position + rows - 1);
    m_pRoot->InsertChildren(position, rows, columnCount());
    endInsertRows();
    return true;
}

bool CTreeViewModel::removeColumns(int position, int columns, const QModelIndex& parent)
{
    Q_UNUSED(parent)
    const int count = columnCount();
    // A position beyond count makes the right side zero or negative, so this test refuses it too.
    if (position < 0 || columns < 1 || columns > count - position)
        return false;
    beginRemoveColumns(QModelIndex(), position, position + columns - 1);
    m_pRoot->RemoveColumns(position, columns);
    endRemoveColumns();
    // Runs after endRemoveColumns so that the two announcements do not nest.
    if (columnCount() == 0)
        removeRows(0, rowCount());
    return true;
}

bool CTreeViewModel::removeRows(int position, int rows, const QModelIndex& parent)
{
    // A valid parent has a row count of 0, so any request under it is refused here.
    if (position < 0 || rows < 1 || rows > rowCount(parent) - position)
        return false;
    beginRemoveRows(QModelIndex(), position, position + rows - 1);
    // Deletes the items with their subtrees; pointers obtained from GetItem for these rows dangle
    // afterwards.
    const bool removed = m_pRoot->RemoveChildren(position, rows);
    endRemoveRows();
    return removed;
}

bool CTreeViewModel::insertRow(CTreeViewItem* item, int row, const QModelIndex& parent)
{
    return insertRows(row, QList<CTreeViewItem*>{item}, parent);
}

bool CTreeViewModel::insertRows(int position, const QList<CTreeViewItem*>& items, const QModelIndex& parent)
{
    // The whole list is vetted before anything is announced, which is why the result of
    // InsertChilds is not examined below.
    if (parent.isValid() || !m_pRoot->CanAdopt(position, items))
        return false;
    if (items.isEmpty())
        return true;
    beginInsertRows(QModelIndex(), position, position + items.size() - 1);
    m_pRoot->InsertChilds(position, items);
    endInsertRows();
    return true;
}

void CTreeViewModel::Clear()
{
    beginResetModel();
    // With no rows this call is refused and changes nothing, yet the reset is still signalled.
    removeRows(0, rowCount());
    endResetModel();
}

} // namespace TalvoGUIToolkit
