#ifndef TALVOGUITOOLKIT_ITEMVIEWS_TREEVIEWADAPTABLE_H
#define TALVOGUITOOLKIT_ITEMVIEWS_TREEVIEWADAPTABLE_H

#include "TalvoGUIToolkitGlobal.h"
#include "itemviews/AbstractItemViewAdaptable.h"

namespace TalvoGUIToolkit {

// The twin of CTreeView on the Adaptable base: tri-state check boxes kept consistent down and up
// the tree (also after rows are inserted or removed), whole subtrees expanded or collapsed, and how
// far a subtree is expanded. No grid line.
class TALVOGUITOOLKIT_EXPORT CTreeViewAdaptable : public CAbstractItemViewAdaptable
{
    Q_OBJECT
    // For style sheets; true at construction when the reading direction is right to left.
    Q_PROPERTY(bool right_to_left READ GetRightToLeft WRITE SetRightToLeft)

public:
    enum ExpandState : int { Collapsed = 0, PartlyExpanded = 1, Expanded = 2 };
    Q_ENUM(ExpandState)

    explicit CTreeViewAdaptable(QWidget* parent = nullptr);
    ~CTreeViewAdaptable() override;

    // Moves the check-state upkeep to the new model; nullptr keeps the model (and the upkeep).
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

protected Q_SLOTS:
    // Reached by the model's dataChanged: carries a check change of topLeft down to its children
    // and up to its parent, then does the base's handling once more. Only topLeft is looked at.
    virtual void dataChanged(const QModelIndex& topLeft, const QModelIndex& bottomRight);
    // Recomputes index's check state from its children; reached by the model's row insertions and
    // removals with their parent.
    void OnUpdateCheckState(const QModelIndex& index);

private:
    bool m_bAutoChangeCheckbox = true;
    bool m_bRightToLeft;
};

} // namespace TalvoGUIToolkit

#endif // TALVOGUITOOLKIT_ITEMVIEWS_TREEVIEWADAPTABLE_H
