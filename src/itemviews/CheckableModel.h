#ifndef TALVOGUITOOLKIT_ITEMVIEWS_CHECKABLEMODEL_H
#define TALVOGUITOOLKIT_ITEMVIEWS_CHECKABLEMODEL_H

#include "TalvoGUIToolkitGlobal.h"
#include "itemviews/Combination_Model.h"

#include <QtCore/QList>

namespace TalvoGUIToolkit {

// A one-column combination model whose items are all checkable. Check states are kept in the
// sources under CItemDataRole::CheckStateExRole, so the sources' own Qt::CheckStateRole stays
// untouched; an item shows its own check state until the kept one is set. Destroying the model
// unchecks, in that role, every item it shows.
class TALVOGUITOOLKIT_EXPORT CCheckableModel : public CCombination_Model
{
    Q_OBJECT

public:
    explicit CCheckableModel(QObject* parent = nullptr);
    ~CCheckableModel() override;

    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role = Qt::EditRole) override;
    // Every item is user-checkable.
    Qt::ItemFlags flags(const QModelIndex& index) const override;

    // Appends the model; earlier sources stay.
    void SetSourceModel(QAbstractItemModel* model);
    // The column-0 items of every level whose kept check state is Qt::Checked (Qt::Unchecked);
    // items without a kept state are in neither list.
    QList<QModelIndex> GetCheckedIndexs() const;
    QList<QModelIndex> GetUncheckedIndexs() const;
    // Unchecks every item below index, then index itself.
    void SetUnChecked(const QModelIndex& index);
    // Unchecks the first top-level item only.
    void SetAllUnChecked();

private:
    QList<QModelIndex> MatchKeptState(Qt::CheckState state) const;
    bool HasCheckState(const QModelIndex& index) const;
};

} // namespace TalvoGUIToolkit

#endif // TALVOGUITOOLKIT_ITEMVIEWS_CHECKABLEMODEL_H
