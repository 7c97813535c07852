#ifndef TALVOGUITOOLKIT_ITEMVIEWS_TREEVIEWMODEL_H
#define TALVOGUITOOLKIT_ITEMVIEWS_TREEVIEWMODEL_H

#include "TalvoGUIToolkitGlobal.h"

#include <QtCore/QAbstractItemModel>

#include <memory>

namespace TalvoGUIToolkit {

class CTreeViewItem;

// A flat table over CTreeViewItem rows: the root item's children are the rows, its columns hold
// the horizontal header data and give the column count. Children of a row are kept but not
// shown. Header widths (CItemDataRole::HeaderWidthRole) are stored as doubles and header text is
// dark grey. The model does not sort.
class TALVOGUITOOLKIT_EXPORT CTreeViewModel : public QAbstractItemModel
{
    Q_OBJECT

public:
    explicit CTreeViewModel(QObject* parent = nullptr);
    ~CTreeViewModel() override;

    // Invalid under a valid parent; the column is not compared with the column count.
    QModelIndex index(int row, int column, const QModelIndex& parent = QModelIndex()) const override;
    QModelIndex parent(const QModelIndex& index) const override;
    // 0 under a valid parent.
    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    // Emits dataChanged for a cell within the column count.
    bool setData(const QModelIndex& index, const QVariant& value, int role = Qt::EditRole) override;
    // Left and vertically centred text in both orientations; no other vertical header data.
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;
    // Writes the root's column whatever the orientation; a section at or beyond the column count
    // first announces the new columns.
    bool setHeaderData(int section, Qt::Orientation orientation, const QVariant& value,
                       int role = Qt::EditRole) override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;

    // The index's row item, or the root for an invalid or foreign index.
    CTreeViewItem* GetItem(const QModelIndex& index) const;

    // Below the column count, the columns from position on are announced as removed, then the
    // empty columns as inserted: the model keeps position + columns columns. Columns belong to
    // the root, so they are announced under the invalid index whatever the parent.
    bool insertColumns(int position, int columns, const QModelIndex& parent = QModelIndex()) override;
    // Rows exist only under the invalid index: a valid parent is refused.
    bool insertRows(int position, int rows, const QModelIndex& parent = QModelIndex()) override;
    // Removing the last column also removes every row.
    bool removeColumns(int position, int columns, const QModelIndex& parent = QModelIndex()) override;
    bool removeRows(int position, int rows, const QModelIndex& parent = QModelIndex()) override;
    // The model takes ownership of the item once inserted; on failure the caller keeps it.
    bool insertRow(CTreeViewItem* item, int row, const QModelIndex& parent = QModelIndex());
    // The model takes ownership of the items once inserted; on failure the caller keeps them.
    bool insertRows(int position, const QList<CTreeViewItem*>& items, const QModelIndex& parent = QModelIndex());
    using QAbstractItemModel::insertRow;

    // Removes every row inside a model reset; the header columns stay.
    void Clear();

private:
    bool IsOwnIndex(const QModelIndex& index) const;

    const std::unique_ptr<CTreeViewItem> m_pRoot;
};

} // namespace TalvoGUIToolkit

#endif // TALVOGUITOOLKIT_ITEMVIEWS_TREEVIEWMODEL_H
