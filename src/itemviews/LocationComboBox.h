#ifndef TALVOGUITOOLKIT_ITEMVIEWS_LOCATIONCOMBOBOX_H
#define TALVOGUITOOLKIT_ITEMVIEWS_LOCATIONCOMBOBOX_H

#include "TalvoGUIToolkitGlobal.h"
#include "itemviews/ComboBox.h"

#include <QtCore/QPointer>

class QAbstractItemView;

namespace TalvoGUIToolkit {

class CFilterViewContainer;

// An editable combo box whose pop-up is a tree with a keyword search line (a CFilterViewContainer)
// placed under the box, or above it when there is more room there. With sync-model the tree's model
// is the box's own too, and a click in the pop-up makes that item the box's current one. The box
// deletes its container.
class TALVOGUITOOLKIT_EXPORT CLocationComboBox : public CComboBox
{
    Q_OBJECT

public:
    explicit CLocationComboBox(QWidget* parent = nullptr, bool syncModel = false);
    ~CLocationComboBox() override;

    // Replaces and deletes the previous container, and hides the new one; null is ignored.
    void SetViewContainer(CFilterViewContainer* container);
    // The pop-up's model; with sync-model also the box's (a null model then leaves the box's alone).
    void SetLocationModel(QAbstractItemModel* model);
    QAbstractItemModel* LocationModel();
    QAbstractItemView* LocationView();
    // The container takes the view as its child and deletes the previous one.
    void SetLocationView(QAbstractItemView* view);
    // The pop-up's size; a negative value (-1, the default) takes the box's width or the rows' height.
    void SetViewSize(int width, int height);
    void showPopup() override;
    void hidePopup() override;
    void ClearFilterText();
    void SetEditLabelVisible(bool visible);

public Q_SLOTS:
    // Makes the view's item current in the box's own model (below the top level through the root
    // index of its parent) and hides the pop-up.
    void OnSetCurrentIndex(const QModelIndex& index);
    // Makes the first item of the view whose text holds the box's text current, or none.
    void OnLocationViewItem();

protected:
    bool event(QEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    // The first item under parent, depth first, whose display text holds text (case-sensitive).
    QModelIndex ParseModel(QAbstractItemModel* model, const QModelIndex& parent, QString text);
    // Whether the cursor is over the box or its pop-up.
    bool IsAtValidRect();
    // Places and shows the pop-up; nothing without top-level rows in the view's model.
    void ShowCompletionList();

private:
    bool m_bSyncModel;
    QPointer<CFilterViewContainer> m_pContainer;
    int m_nPopupWidth = -1;
    int m_nPopupHeight = -1;
};

} // namespace TalvoGUIToolkit

#endif // TALVOGUITOOLKIT_ITEMVIEWS_LOCATIONCOMBOBOX_H
