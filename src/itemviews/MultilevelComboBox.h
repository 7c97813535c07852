#ifndef TALVOGUITOOLKIT_ITEMVIEWS_MULTILEVELCOMBOBOX_H
#define TALVOGUITOOLKIT_ITEMVIEWS_MULTILEVELCOMBOBOX_H

#include "TalvoGUIToolkitGlobal.h"
#include "itemviews/LocationComboBox.h"

#include <memory>

namespace TalvoGUIToolkit {

class CPendingEmits;

// A location combo box over a tree model, not editable: its pop-up (a child Qt::Popup window with a
// search line) shows the tree, and the box shows the text of the node the user picked, as its only
// item. Nodes whose CItemDataRole::PopupSelectableRole is false are not pickable in hide mode 0.
class TALVOGUITOOLKIT_EXPORT CMultilevelComboBox : public CLocationComboBox
{
    Q_OBJECT

public:
    // 0: nodes with a false PopupSelectableRole keep the pop-up open; any other value: every node is pickable.
    using HidePopItemMode = int;

    explicit CMultilevelComboBox(QWidget* parent = nullptr);
    ~CMultilevelComboBox() override;

    // The tree's model (the box's own is not touched); expands the first top-level node. Null
    // empties the tree and the box.
    void SetModel(QAbstractItemModel* model);
    QModelIndex GetCurrentIndex();
    // Expands the ancestors of index and makes it the tree's current node; an invalid index empties
    // the box. An index of another model is ignored.
    void SetCurrentIndex(const QModelIndex& index);
    void SetHidePopItemMode(HidePopItemMode mode);

Q_SIGNALS:
    // The user picked a node (after the pop-up closed and the box took its text).
    void SignalPressed(const QModelIndex& index);
    // The tree's current node changed, by the user or SetCurrentIndex, to a pickable node or none;
    // after SignalCurrentChanged. Raised once the tree is done with the change (queued when the
    // user made it).
    void SignalCurrentIndexChanged(const QModelIndex& index);
    void SignalCurrentChanged(const QModelIndex& current, const QModelIndex& previous);

public Q_SLOTS:
    void OnPressed(const QModelIndex& index);
    // For the host to connect its model's dataChanged: the current node's new text goes to the box.
    void OnDataChanged(const QModelIndex& topLeft, const QModelIndex& bottomRight);
    void OnCurrentSelChanged(const QModelIndex& current, const QModelIndex& previous);

private:
    // False for a node whose PopupSelectableRole is false, in hide mode 0.
    bool IsPickable(const QModelIndex& index) const;
    // Makes text the box's only item unless it is the current text; false when a slot deleted the box.
    bool ShowNodeText(const QString& text);
    void WatchCurrent(bool watch);

    HidePopItemMode m_nHidePopItemMode = 0;
    const std::unique_ptr<CPendingEmits> m_pPendingEmits;
};

} // namespace TalvoGUIToolkit

#endif // TALVOGUITOOLKIT_ITEMVIEWS_MULTILEVELCOMBOBOX_H
