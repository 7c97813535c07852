#ifndef TALVOGUITOOLKIT_ITEMVIEWS_TREEVIEW_H
#define TALVOGUITOOLKIT_ITEMVIEWS_TREEVIEW_H

#include "TalvoGUIToolkitGlobal.h"
#include "itemviews/AbstractItemView.h"

namespace TalvoGUIToolkit {

// A tree on the item-view base whose tri-state check boxes stay consistent: checking or unchecking
// an item does the same to its whole subtree, and every parent shows Checked, PartiallyChecked or
// Unchecked as its children are (also after rows are inserted or removed under it). It expands or
// collapses whole subtrees and tells how far a subtree is expanded. No grid line.
class TALVOGUITOOLKIT_EXPORT CTreeView : public CAbstractItemView
{
    Q_OBJECT
    // For style sheets; true at construction when the reading direction is right to left.
    Q_PROPERTY(bool right_to_left READ GetRightToLeft WRITE SetRightToLeft)

public:
    enum ExpandState : int { Collapsed = 0, PartlyExpanded = 1, Expanded = 2 };
    Q_ENUM(ExpandState)

    explicit CTreeView(QWidget* parent = nullptr);
    ~CTreeView() override;

    // Moves the check-state upkeep after row insertions and removals to the new model.
    void setModel(QAbstractItemModel* model) override;
    // Whether check changes are carried down and up the tree (default true).
    void SetAutoChangeCheckbox(bool autoChange);
    bool GetRightToLeft();
    void SetRightToLeft(bool rightToLeft);
    // Expand (collapse) index and every subtree under it; the invalid index stands for the root,
    // which is not expanded itself.
    void ExpandAll(const QModelIndex& index);
    void CollapseAll(const QModelIndex& index);
    // How far the subtree under index is expanded. False, with state untouched, without a model or
    // when index has no rows. The root (invalid index) never answers Expanded.
    bool GetExpandState(ExpandState& state, const QModelIndex& index) const;

public Q_SLOTS:
    // Carries a check change of topLeft down to its children and up to its parent, then does the
    // base's handling. Only topLeft is looked at: a change reported for a range carries nothing
    // from the other items.
    void dataChanged(const QModelIndex& topLeft, const QModelIndex& bottomRight,
                     const QVector<int>& roles) override;
    void dataChanged(const QModelIndex& topLeft, const QModelIndex& bottomRight);

protected Q_SLOTS:
    // Recomputes index's check state from its children; reached by the model's row insertions and
    // removals with their parent.
    void OnUpdateCheckState(const QModelIndex& index);

private:
    bool m_bAutoChangeCheckbox = true;
    bool m_bRightToLeft;
};

} // namespace TalvoGUIToolkit

#endif // TALVOGUITOOLKIT_ITEMVIEWS_TREEVIEW_H
