#ifndef TALVOGUITOOLKIT_ITEMVIEWS_TREEVIEWITEM_H
#define TALVOGUITOOLKIT_ITEMVIEWS_TREEVIEWITEM_H

#include "TalvoGUIToolkitGlobal.h"

#include <QtCore/QList>
#include <QtCore/QPair>
#include <QtCore/QVariant>
#include <QtCore/QVector>

class QBrush;
class QColor;
class QFont;
class QIcon;

namespace TalvoGUIToolkit {

// A node of CTreeViewModel: for each column a short list of (role, value) pairs, kept in the
// order the roles were first written, and the child nodes, which it owns. Qt::EditRole is the
// display role. Role 255 (Qt::UserRole - 1) holds the column's item flags; unset, they are
// selectable, drop-enabled, user-checkable and enabled (57).
class TALVOGUITOOLKIT_EXPORT CTreeViewItem
{
public:
    explicit CTreeViewItem(CTreeViewItem* parent = nullptr);
    // A copy holds copies of the columns and of the whole subtree, and no parent link.
    CTreeViewItem(const CTreeViewItem& other);
    // Replaces the columns and the children by copies of the other's; the parent link stays.
    CTreeViewItem& operator=(const CTreeViewItem& other);
    virtual ~CTreeViewItem();

    // Null when row is out of range.
    CTreeViewItem* Child(int row) const;
    int ChildCount() const;
    int ColumnCount() const;
    // The row within the parent; 0 without a parent, -1 when the parent does not hold this item.
    int ChildNumber() const;

    // Invalid for a missing column or role.
    QVariant data(int column, int role) const;
    // Grows the columns up to column (each added column starting with a grey foreground) and
    // stores the value; false only for a negative or too large column.
    bool SetData(int column, int role, const QVariant& value);

    // Inserts empty columns at position and drops every column from position + columns on, here
    // and in the subtree; false when columns < 1 or position is outside 0 .. ColumnCount().
    bool InsertColumns(int position, int columns);
    // Removes the columns here and in the subtree (a child removes those it has).
    bool RemoveColumns(int position, int columns);
    // Inserts count empty children; the third argument is not used.
    bool InsertChildren(int position, int count, int columns);
    // Takes ownership of the child. Refused for a null child, one another item holds, this item
    // or one of its ancestors.
    bool InsertChild(int position, CTreeViewItem* child);
    // Takes ownership of the items, kept in list order; refused as a whole when InsertChild would
    // refuse one of them or one occurs twice.
    bool InsertChilds(int position, const QList<CTreeViewItem*>& items);
    // Deletes the children with their subtrees.
    bool RemoveChildren(int position, int count);

    Qt::ItemFlags GetFlags(int column) const;
    void SetFlags(int column, Qt::ItemFlags flags);
    void SetEnabled(int column, bool enabled);

    void SetText(int column, const QString& text);
    void SetIcon(int column, const QIcon& icon);
    void SetToolTip(int column, const QString& toolTip);
    void SetStatusTip(int column, const QString& statusTip);
    void SetWhatsThis(int column, const QString& whatsThis);
    QFont font(int column) const;
    void SetTextAlignment(int column, int alignment);
    int TextAlignment(int column) const;
    void SetBackgroundColor(int column, const QColor& color);
    QColor BackgroundColor(int column) const;
    void SetBackground(int column, const QBrush& brush);
    QBrush Background(int column) const;
    void SetTextColor(int column, const QColor& color);
    QColor TextColor(int column) const;
    void SetForeground(int column, const QBrush& brush);
    QBrush Foreground(int column) const;
    void SetCheckBoxState(int column, Qt::CheckState state);
    // True stores Qt::Checked, false Qt::Unchecked.
    void SetCheckBoxState(int column, bool checked);
    Qt::CheckState checkState(int column) const;

protected:
    // Sets (on) or clears the flags of the column.
    void ChangeFlags(int column, bool on, Qt::ItemFlags flags);

private:
    friend class CTreeViewModel;

    // Columns are dense vectors in every item and rows are allocated one by one: bounds that keep
    // a wild count from exhausting memory.
    static constexpr int kMaxColumns = 1 << 16;
    static constexpr int kMaxChildren = 1 << 24;

    bool CanAdopt(int position, const QList<CTreeViewItem*>& items) const;
    void CopyFrom(const CTreeViewItem& other);

    QList<CTreeViewItem*> m_listChildren;
    CTreeViewItem* m_pParent = nullptr;
    QVector<QVector<QPair<int, QVariant>>> m_vecColumns;
};

} // namespace TalvoGUIToolkit

#endif // TALVOGUITOOLKIT_ITEMVIEWS_TREEVIEWITEM_H
