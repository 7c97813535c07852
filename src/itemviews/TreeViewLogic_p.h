#ifndef TALVOGUITOOLKIT_ITEMVIEWS_TREEVIEWLOGIC_P_H
#define TALVOGUITOOLKIT_ITEMVIEWS_TREEVIEWLOGIC_P_H

// Tri-state check boxes kept consistent down and up a tree, and whole subtrees expanded or
// measured, for the library's tree views on Qt's tree view and on the adapted one (which has the
// same isExpanded/expand/collapse but is no QTreeView). The children of an index are the column-0
// indexes of its rows.

#include <QtCore/QAbstractItemModel>
#include <QtCore/QPointer>

namespace TalvoGUIToolkit {

namespace TreeViewLogic {

// Writes index's state as its children make it: Checked when there is at least one child and all
// are Checked, Unchecked when none is Checked or PartiallyChecked, else PartiallyChecked. Written
// even when unchanged; nothing for an index of another model or without a check state.
void UpdateCheckStateFromChildren(QAbstractItemModel& model, const QModelIndex& index);

// Follows a change of index's check state: a Checked or Unchecked index passes its state down to
// its children in row order (and is recomputed from them when one refuses), then its parent is
// recomputed or made PartiallyChecked. Each write makes the model report a change, whose handling
// carries the propagation one level further.
void PropagateCheckState(QAbstractItemModel& model, const QModelIndex& index);

// Expands (collapses) index, then every subtree under it in row order. The invalid index stands for
// the root, which is not expanded itself. Nothing without a model or for an index of another model.
// The walk stops when a slot on expanded or collapsed deletes the view or changes its model.
template<typename View>
void SetSubtreesExpanded(View& view, const QModelIndex& index, bool expanded)
{
    const QAbstractItemModel* model = view.model();
    if (!model || (index.isValid() && index.model() != model))
        return;
    const QPointer<View> guard(&view);
    const QPointer<const QAbstractItemModel> modelGuard(model);
    const auto unchanged = [&] { return guard && modelGuard && view.model() == model; };
    if (index.isValid()) {
        if (expanded)
            view.expand(index);
        else
            view.collapse(index);
    }
    for (int row = 0; unchanged() && row < model->rowCount(index); ++row)
        SetSubtreesExpanded(view, model->index(row, 0, index), expanded);
}

// How far the subtree under index is expanded, as State::Collapsed, PartlyExpanded or Expanded.
// False, with state untouched, without a model or when index has no rows; children without rows do
// not count. The root is never expanded itself, so it never answers Expanded.
template<typename View, typename State>
bool GetExpandState(const View& view, State& state, const QModelIndex& index)
{
    const QAbstractItemModel* model = view.model();
    if (!model || (index.isValid() && index.model() != model) || model->rowCount(index) == 0)
        return false;
    bool allExpanded = view.isExpanded(index);
    bool allCollapsed = !allExpanded;
    for (int row = 0; row < model->rowCount(index); ++row) {
        State childState = State::Collapsed;
        if (!GetExpandState(view, childState, model->index(row, 0, index)))
            continue;
        if (childState == State::PartlyExpanded) {
            state = State::PartlyExpanded;
            return true;
        }
        if (childState == State::Collapsed)
            allExpanded = false;
        else if (childState == State::Expanded)
            allCollapsed = false;
        if (!allExpanded && !allCollapsed) {
            state = State::PartlyExpanded;
            return true;
        }
    }
    state = allCollapsed ? State::Collapsed : State::Expanded;
    return true;
}

} // namespace TreeViewLogic

} // namespace TalvoGUIToolkit

#endif // TALVOGUITOOLKIT_ITEMVIEWS_TREEVIEWLOGIC_P_H
