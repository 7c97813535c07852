/*
 * Keeps the check states of a one-column combination by moving reads and writes of
 * Qt::CheckStateRole over to CItemDataRole::CheckStateExRole in the sources. The unchecking
 * methods go through data and setData and so follow that translation, while the two lists match on
 * the kept role directly. A write may run a slot that deletes the model, so the recursive
 * unchecking checks a guard after its writes.
 */
#include "itemviews/CheckableModel.h"

#include "itemviews/ItemDataRole.h"

#include <QtCore/QPointer>

namespace TalvoGUIToolkit {

CCheckableModel::CCheckableModel(QObject* parent)
    : CCombination_Model(parent)
{
    SetColumnCount(1);
}

CCheckableModel::~CCheckableModel()
{
    // Runs while the mappings still stand: the base destructor drops them only after this body.
    for (int row = 0; row < rowCount(); ++row)
        SetUnChecked(index(row, 0));
}

QVariant CCheckableModel::data(const QModelIndex& index, int role) const
{
    if (role != Qt::CheckStateRole)
        return CCombination_Model::data(index, role);
    // The kept state, read once; the source's own state while none is kept.
    const QVariant kept = CCombination_Model::data(index, CItemDataRole::CheckStateExRole);
    // An index that is invalid or of another model has no source cell to fall back on.
    if (kept.isValid() || index.model() != this)
        return kept;
    return CCombination_Model::data(index, role);
}

bool CCheckableModel::setData(const QModelIndex& index, const QVariant& value, int role)
{
    if (role == Qt::CheckStateRole)
        role = CItemDataRole::CheckStateExRole;
    return CCombination_Model::setData(index, value, role);
}

Qt::ItemFlags CCheckableModel::flags(const QModelIndex& index) const
{
    // The invalid index stands for no item: nothing to check there.
    const Qt::ItemFlags flags = CCombination_Model::flags(index);
    return index.isValid() ? flags | Qt::ItemIsUserCheckable : flags;
}

void CCheckableModel::SetSourceModel(QAbstractItemModel* model)
{
    AddModel(model);
}

QList<QModelIndex> CCheckableModel::GetCheckedIndexs() const
{
    return MatchKeptState(Qt::Checked);
}

QList<QModelIndex> CCheckableModel::GetUncheckedIndexs() const
{
    return MatchKeptState(Qt::Unchecked);
}

void CCheckableModel::SetUnChecked(const QModelIndex& index)
{
    // A slot of dataChanged may delete this model.
    const QPointer<CCheckableModel> guard(this);
    const int rows = rowCount(index);
    for (int row = 0; row < rows; ++row) {
        const QModelIndex child = this->index(row, 0, index);
        // A child with rows of its own is descended into before its own state is written here.
        if (this->index(0, 0, child).isValid())
            SetUnChecked(child);
        if (guard && HasCheckState(child))
            setData(child, Qt::Unchecked, Qt::CheckStateRole);
        if (!guard)
            return;
    }
    if (index.isValid() && HasCheckState(index))
        setData(index, Qt::Unchecked, Qt::CheckStateRole);
}

void CCheckableModel::SetAllUnChecked()
{
    const QModelIndex first = index(0, 0);
    if (first.isValid() && HasCheckState(first))
        setData(first, Qt::Unchecked, Qt::CheckStateRole);
}

QList<QModelIndex> CCheckableModel::MatchKeptState(Qt::CheckState state) const
{
    const QModelIndex first = index(0, 0);
    if (!first.isValid())
        return {};
    // -1 lifts the limit on hits; the search starts at the first row and goes down the levels.
    return match(first, CItemDataRole::CheckStateExRole, int(state), -1, Qt::MatchRecursive);
}

bool CCheckableModel::HasCheckState(const QModelIndex& index) const
{
    // Asks through data, so an item with only its source's own state counts too and gets a kept
    // one when unchecked.
    return data(index, Qt::CheckStateRole).isValid();
}

} // namespace TalvoGUIToolkit
