/*
 * Stores one node of an item tree: a list of role-and-value pairs for each column, and the child
 * items, which the node owns and deletes. The typed setters and getters, the flags included, go
 * through SetData and data, so a cell has one store for everything. Parent pointers and child
 * lists must agree; the insert and remove functions change both, and CanAdopt refuses items that
 * would break the tree. Items only hold data and tell no model or view about a change.
 */
#include "itemviews/TreeViewItem.h"

#include "itemviews/ItemFlagsRole_p.h"

#include <QtCore/QSet>
#include <QtGui/QBrush>
#include <QtGui/QColor>
#include <QtGui/QFont>
#include <QtGui/QIcon>

#include <utility>

namespace TalvoGUIToolkit {

namespace {

// Their values 1 + 8 + 16 + 32 make 57. Editing and dragging are off until SetFlags allows them.
constexpr Qt::ItemFlags kDefaultFlags =
    Qt::ItemIsSelectable | Qt::ItemIsDropEnabled | Qt::ItemIsUserCheckable | Qt::ItemIsEnabled;
// Cell text is grey unless a colour is set.
const QColor kCellForeground(102, 102, 102, 255);

// Edit and display text share one entry, so what is written under Qt::EditRole is read back under
// Qt::DisplayRole.
int StoredRole(int role)
{
    return role == Qt::EditRole ? int(Qt::DisplayRole) : role;
}

} // namespace

// Records the parent without entering its child list; the item becomes a real child through
// InsertChild, and ChildNumber gives -1 until then.
CTreeViewItem::CTreeViewItem(CTreeViewItem* parent)
    : m_pParent(parent)
{
}

CTreeViewItem::CTreeViewItem(const CTreeViewItem& other)
{
    CopyFrom(other);
}

CTreeViewItem& CTreeViewItem::operator=(const CTreeViewItem& other)
{
    if (this != &other) {
        // The other may live in this subtree: copy before the old children go.
        CTreeViewItem copy(other);
        qDeleteAll(m_listChildren);
        m_listChildren.clear();
        m_vecColumns = copy.m_vecColumns;
        // The swap leaves copy without children, so its destructor deletes none of those taken
        // over. Their parent pointers still name copy and are corrected next.
        m_listChildren.swap(copy.m_listChildren);
        for (CTreeViewItem* child : std::as_const(m_listChildren))
            child->m_pParent = this;
    }
    return *this;
}

CTreeViewItem::~CTreeViewItem()
{
    // The item does not leave its parent's list here; whoever deletes a child takes it out first,
    // as RemoveChildren does.
    qDeleteAll(m_listChildren);
}

void CTreeViewItem::CopyFrom(const CTreeViewItem& other)
{
    m_vecColumns = other.m_vecColumns;
    m_listChildren.reserve(other.m_listChildren.size());
    for (const CTreeViewItem* child : std::as_const(other.m_listChildren)) {
        // The copy constructor calls CopyFrom again, so the whole subtree is duplicated level by
        // level.
        auto* copy = new CTreeViewItem(*child);
        copy->m_pParent = this;
        m_listChildren.append(copy);
    }
}

CTreeViewItem* CTreeViewItem::Child(int row) const
{
    return row >= 0 && row < m_listChildren.size() ? m_listChildren.at(row) : nullptr;
}

int CTreeViewItem::ChildCount() const
{
    return m_listChildren.size();
}

int CTreeViewItem::ColumnCount() const
{
    return m_vecColumns.size();
}

// Searches the parent's list, so the cost grows with the number of siblings. An item without a
// parent gives 0.
int CTreeViewItem::ChildNumber() const
{
    return m_pParent ? m_pParent->m_listChildren.indexOf(const_cast<CTreeViewItem*>(this)) : 0;
}

// A missing column and a role that was never set both give an invalid QVariant.
QVariant CTreeViewItem::data(int column, int role) const
{
    if (column < 0 || column >= m_vecColumns.size())
        return QVariant();
    const int stored = StoredRole(role);
    for (const auto& pair : m_vecColumns.at(column)) {
        if (pair.first == stored)
            return pair.second;
    }
    return QVariant();
}

bool CTreeViewItem::SetData(int column, int role, const QVariant& value)
{
    if (column < 0 || column >= kMaxColumns)
        return false;
    if (column >= m_vecColumns.size()) {
        // Writing to column 3 of an item with one column adds columns 1 to 3, each holding just
        // the grey foreground.
        const QVector<QPair<int, QVariant>> added{qMakePair(int(Qt::ForegroundRole), QVariant(kCellForeground))};
        m_vecColumns.reserve(column + 1);
        while (m_vecColumns.size() <= column)
            m_vecColumns.append(added);
    }
    const int stored = StoredRole(role);
    auto& pairs = m_vecColumns[column];
    for (auto& pair : pairs) {
        if (pair.first == stored) {
            // An equal value also returns true: the result tells that the value is held, not that
            // it changed.
            if (pair.second != value)
                pair.second = value;
            return true;
        }
    }
    pairs.append(qMakePair(stored, value));
    return true;
}

bool CTreeViewItem::InsertColumns(int position, int columns)
{
    // The limit is tested by subtraction, as position + columns could overflow an int.
    if (columns < 1 || position < 0 || position > m_vecColumns.size() || columns > kMaxColumns - position)
        return false;
    m_vecColumns.resize(position);
    m_vecColumns.resize(position + columns);
    // A child with fewer than position columns refuses and stays as it is, together with its
    // subtree.
    for (CTreeViewItem* child : std::as_const(m_listChildren))
        child->InsertColumns(position, columns);
    return true;
}

bool CTreeViewItem::RemoveColumns(int position, int columns)
{
    if (position < 0 || columns < 1 || columns > m_vecColumns.size() - position)
        return false;
    m_vecColumns.remove(position, columns);
    for (CTreeViewItem* child : std::as_const(m_listChildren)) {
        // A child may hold fewer columns than this item. Removing 3 columns at position 2 takes 2
        // from a child that has 4, and none from a child that has 1.
        const int held = qMin(columns, child->ColumnCount() - position);
        if (held > 0)
            child->RemoveColumns(position, held);
    }
    return true;
}

bool CTreeViewItem::InsertChildren(int position, int count, int columns)
{
    // New items start without columns; SetData adds them on the first write.
    Q_UNUSED(columns)
    if (position < 0 || position > m_listChildren.size())
        return false;
    if (count < 1)
        return true;
    if (count > kMaxChildren - m_listChildren.size())
        return false;
    // The list is built aside and swapped in at the end: two new items at position 1 of A, B give
    // A, new, new, B.
    QList<CTreeViewItem*> children;
    children.reserve(m_listChildren.size() + count);
    children.append(m_listChildren.mid(0, position));
    for (int i = 0; i < count; ++i)
        children.append(new CTreeViewItem(this));
    children.append(m_listChildren.mid(position));
    m_listChildren.swap(children);
    return true;
}

bool CTreeViewItem::CanAdopt(int position, const QList<CTreeViewItem*>& items) const
{
    if (position < 0 || position > m_listChildren.size() || items.size() > kMaxChildren - m_listChildren.size())
        return false;
    // Adopting this item or one of its ancestors would close a loop in the tree, and deleting it
    // would never end properly.
    QSet<const CTreeViewItem*> forbidden;
    for (const CTreeViewItem* item = this; item; item = item->m_pParent)
        forbidden.insert(item);
    QSet<const CTreeViewItem*> ownChildren;
    for (const CTreeViewItem* item : items) {
        if (!item || forbidden.contains(item))
            return false;
        // A second occurrence of the same item in the list is now refused too, as it would be
        // deleted twice.
        forbidden.insert(item);
        const CTreeViewItem* holder = item->m_pParent;
        // Naming this item as parent is no obstacle by itself, since the constructor sets it
        // without listing the child. Only an item really found in the list is refused. The set is
        // built once, so that a long list of items does not scan the children for each one.
        if (holder == this) {
            if (ownChildren.isEmpty())
                ownChildren = QSet<const CTreeViewItem*>(m_listChildren.cbegin(), m_listChildren.cend());
            if (ownChildren.contains(item))
                return false;
        } else if (holder && holder->m_listChildren.contains(const_cast<CTreeViewItem*>(item))) {
            return false;
        }
    }
    return true;
}

bool CTreeViewItem::InsertChild(int position, CTreeViewItem* child)
{
    return InsertChilds(position, {child});
}

// All or nothing: on success this item owns the items, on false none of them is touched and they
// stay with the caller.
bool CTreeViewItem::InsertChilds(int position, const QList<CTreeViewItem*>& items)
{
    if (!CanAdopt(position, items))
        return false;
    if (items.isEmpty())
        return true;
    for (CTreeViewItem* item : items)
        item->m_pParent = this;
    QList<CTreeViewItem*> children;
    children.reserve(m_listChildren.size() + items.size());
    children.append(m_listChildren.mid(0, position));
    children.append(items);
    children.append(m_listChildren.mid(position));
    m_listChildren.swap(children);
    return true;
}

bool CTreeViewItem::RemoveChildren(int position, int count)
{
    // A position beyond the end fails even with a count of 0, because the difference is then
    // negative.
    if (position < 0 || count > m_listChildren.size() - position)
        return false;
    if (count < 1)
        return true;
    // The children leave the list before they are deleted, so it never names a destroyed item.
    const QList<CTreeViewItem*> removed = m_listChildren.mid(position, count);
    m_listChildren.erase(m_listChildren.begin() + position, m_listChildren.begin() + position + count);
    for (CTreeViewItem* child : removed) {
        // Its destructor need not look for itself in this list.
        child->m_pParent = nullptr;
        delete child;
    }
    return true;
}

Qt::ItemFlags CTreeViewItem::GetFlags(int column) const
{
    const QVariant flags = data(column, kItemFlagsRole);
    // Stored flags of 0 are still a valid value and do not fall back to the defaults.
    return flags.isValid() ? Qt::ItemFlags(flags.toInt()) : kDefaultFlags;
}

void CTreeViewItem::SetFlags(int column, Qt::ItemFlags flags)
{
    SetData(column, kItemFlagsRole, int(flags));
}

void CTreeViewItem::ChangeFlags(int column, bool on, Qt::ItemFlags flags)
{
    // A column without stored flags starts from the defaults, so disabling it stores 57 - 32 = 25.
    const Qt::ItemFlags current = GetFlags(column);
    SetFlags(column, on ? current | flags : current & ~flags);
}

void CTreeViewItem::SetEnabled(int column, bool enabled)
{
    ChangeFlags(column, enabled, Qt::ItemIsEnabled);
}

void CTreeViewItem::SetText(int column, const QString& text)
{
    SetData(column, Qt::DisplayRole, text);
}

void CTreeViewItem::SetIcon(int column, const QIcon& icon)
{
    SetData(column, Qt::DecorationRole, icon);
}

void CTreeViewItem::SetToolTip(int column, const QString& toolTip)
{
    SetData(column, Qt::ToolTipRole, toolTip);
}

void CTreeViewItem::SetStatusTip(int column, const QString& statusTip)
{
    SetData(column, Qt::StatusTipRole, statusTip);
}

void CTreeViewItem::SetWhatsThis(int column, const QString& whatsThis)
{
    SetData(column, Qt::WhatsThisRole, whatsThis);
}

// Without a stored font this is a default-constructed QFont.
QFont CTreeViewItem::font(int column) const
{
    return data(column, Qt::FontRole).value<QFont>();
}

void CTreeViewItem::SetTextAlignment(int column, int alignment)
{
    SetData(column, Qt::TextAlignmentRole, alignment);
}

int CTreeViewItem::TextAlignment(int column) const
{
    return data(column, Qt::TextAlignmentRole).toInt();
}

void CTreeViewItem::SetBackgroundColor(int column, const QColor& color)
{
    SetData(column, Qt::BackgroundRole, color);
}

// Shares its role with Background. QVariant converts a stored solid brush to its colour; with
// nothing stored the colour is invalid.
QColor CTreeViewItem::BackgroundColor(int column) const
{
    return data(column, Qt::BackgroundRole).value<QColor>();
}

void CTreeViewItem::SetBackground(int column, const QBrush& brush)
{
    SetData(column, Qt::BackgroundRole, brush);
}

QBrush CTreeViewItem::Background(int column) const
{
    return data(column, Qt::BackgroundRole).value<QBrush>();
}

void CTreeViewItem::SetTextColor(int column, const QColor& color)
{
    SetData(column, Qt::ForegroundRole, color);
}

QColor CTreeViewItem::TextColor(int column) const
{
    // Columns that SetData added answer with the grey default until a colour or brush replaces it.
    return data(column, Qt::ForegroundRole).value<QColor>();
}

void CTreeViewItem::SetForeground(int column, const QBrush& brush)
{
    SetData(column, Qt::ForegroundRole, brush);
}

QBrush CTreeViewItem::Foreground(int column) const
{
    return data(column, Qt::ForegroundRole).value<QBrush>();
}

void CTreeViewItem::SetCheckBoxState(int column, Qt::CheckState state)
{
    SetData(column, Qt::CheckStateRole, int(state));
}

void CTreeViewItem::SetCheckBoxState(int column, bool checked)
{
    // A bool stored directly would read back as 1, which is PartiallyChecked; Checked is 2.
    SetCheckBoxState(column, checked ? Qt::Checked : Qt::Unchecked);
}

Qt::CheckState CTreeViewItem::checkState(int column) const
{
    // A column without a stored state also reads as Unchecked; data() tells the two apart.
    return Qt::CheckState(data(column, Qt::CheckStateRole).toInt());
}

} // namespace TalvoGUIToolkit
