#include "itemviews/TreeViewLogic_p.h"

namespace TalvoGUIToolkit {

namespace TreeViewLogic {

namespace {

int CheckStateOf(const QModelIndex& index)
{
    return index.data(Qt::CheckStateRole).toInt();
}

bool SetCheckState(QAbstractItemModel& model, const QModelIndex& index, int state)
{
    return model.setData(index, state, Qt::CheckStateRole);
}

// Writes index's Checked or Unchecked state to its children in row order; when one of them
// refused, recomputes index from its children and answers true.
bool UpdateChildCheckState(QAbstractItemModel& model, const QModelIndex& index, int state)
{
    if (state != Qt::Unchecked && state != Qt::Checked)
        return false;
    bool refused = false;
    for (int row = 0; row < model.rowCount(index); ++row)
        refused = !SetCheckState(model, model.index(row, 0, index), state) || refused;
    if (refused)
        UpdateCheckStateFromChildren(model, index);
    return refused;
}

} // namespace

void UpdateCheckStateFromChildren(QAbstractItemModel& model, const QModelIndex& index)
{
    if (index.model() != &model || !index.data(Qt::CheckStateRole).isValid())
        return;
    const int rows = model.rowCount(index);
    int checked = 0;
    int marked = 0;
    for (int row = 0; row < rows; ++row) {
        const int state = CheckStateOf(model.index(row, 0, index));
        checked += state == Qt::Checked;
        marked += state != Qt::Unchecked;
    }
    // A PartiallyChecked child keeps its parent PartiallyChecked: reading it as unchecked would
    // uncheck the parent and with it the child's whole subtree.
    const int state = rows > 0 && checked == rows ? Qt::Checked : marked == 0 ? Qt::Unchecked : Qt::PartiallyChecked;
    SetCheckState(model, index, state);
}

void PropagateCheckState(QAbstractItemModel& model, const QModelIndex& index)
{
    if (index.model() != &model)
        return;
    const QVariant value = index.data(Qt::CheckStateRole);
    if (!value.isValid())
        return;
    // Read once: check-all passes here for every row.
    int state = value.toInt();
    if (UpdateChildCheckState(model, index, state))
        state = CheckStateOf(index);
    const QModelIndex parent = index.parent();
    const QVariant parentValue = parent.data(Qt::CheckStateRole);
    // A parent without a check box gets none.
    if (!parentValue.isValid())
        return;
    const int parentState = parentValue.toInt();
    switch (state) {
    case Qt::Checked:
        if (parentState == Qt::Unchecked || parentState == Qt::PartiallyChecked)
            UpdateCheckStateFromChildren(model, parent);
        break;
    case Qt::Unchecked:
        if (parentState == Qt::PartiallyChecked || parentState == Qt::Checked)
            UpdateCheckStateFromChildren(model, parent);
        break;
    case Qt::PartiallyChecked:
        SetCheckState(model, parent, Qt::PartiallyChecked);
        break;
    default:
        break;
    }
}

} // namespace TreeViewLogic

} // namespace TalvoGUIToolkit
