/*
 * Keeps the check boxes of a tree in step with each other and opens or closes whole subtrees.
 * Changes come in by two ways: dataChanged passes the changed item to TreeViewLogic before the
 * base handles the change, and the row signals tied in setModel lead to OnUpdateCheckState. Both
 * ways do their check-state work only while m_bAutoChangeCheckbox is set and a model is present.
 * Walking the tree and the model is left to TreeViewLogic.
 */
#include "itemviews/TreeView.h"

#include "Widgets/ArbaricSetting.h"
#include "itemviews/MoreRightPixmapDelegate.h"
#include "itemviews/TreeViewLogic_p.h"

#include <QtCore/QPointer>

namespace TalvoGUIToolkit {

CTreeView::CTreeView(QWidget* parent)
    : CAbstractItemView(parent)
    , m_bRightToLeft(ArbaricSetting::Instance().GetReadDirection() == ArbaricSetting::RightToLeft)
{
    ShowGridLine(false);
    setItemDelegate(new CMoreRightPixmapDelegate(this));
}

CTreeView::~CTreeView() = default;

void CTreeView::setModel(QAbstractItemModel* model)
{
    // By signature, as a subclass may undo them. model() is null while the view has none.
    if (QAbstractItemModel* oldModel = this->model()) {
        // Without this the old model would still drive this view, and setting the same model again
        // would connect the slot twice.
        disconnect(oldModel, SIGNAL(rowsInserted(QModelIndex, int, int)), this, SLOT(OnUpdateCheckState(QModelIndex)));
        disconnect(oldModel, SIGNAL(rowsRemoved(QModelIndex, int, int)), this, SLOT(OnUpdateCheckState(QModelIndex)));
    }
    CAbstractItemView::setModel(model);
    // Asked again, because the base call settles which model the view now has.
    if (QAbstractItemModel* newModel = this->model()) {
        connect(newModel, SIGNAL(rowsInserted(QModelIndex, int, int)), this, SLOT(OnUpdateCheckState(QModelIndex)));
        connect(newModel, SIGNAL(rowsRemoved(QModelIndex, int, int)), this, SLOT(OnUpdateCheckState(QModelIndex)));
    }
}

void CTreeView::SetAutoChangeCheckbox(bool autoChange)
{
    m_bAutoChangeCheckbox = autoChange;
}

bool CTreeView::GetRightToLeft()
{
    return m_bRightToLeft;
}

void CTreeView::SetRightToLeft(bool rightToLeft)
{
    m_bRightToLeft = rightToLeft;
}

void CTreeView::ExpandAll(const QModelIndex& index)
{
    TreeViewLogic::SetSubtreesExpanded(*this, index, true);
}

void CTreeView::CollapseAll(const QModelIndex& index)
{
    TreeViewLogic::SetSubtreesExpanded(*this, index, false);
}

bool CTreeView::GetExpandState(ExpandState& state, const QModelIndex& index) const
{
    return TreeViewLogic::GetExpandState(*this, state, index);
}

void CTreeView::dataChanged(const QModelIndex& topLeft, const QModelIndex& bottomRight, const QVector<int>& roles)
{
    if (m_bAutoChangeCheckbox && model()) {
        // Each write reaches this view again through the model; a slot there may delete it.
        const QPointer<CTreeView> guard(this);
        TreeViewLogic::PropagateCheckState(*model(), topLeft);
        if (!guard)
            return;
    }
    CAbstractItemView::dataChanged(topLeft, bottomRight, roles);
}

void CTreeView::dataChanged(const QModelIndex& topLeft, const QModelIndex& bottomRight)
{
    // An empty role list means in Qt that any role may have changed.
    dataChanged(topLeft, bottomRight, QVector<int>());
}

// The row signals pass the parent first, and Qt drops their two row numbers for this shorter slot.
void CTreeView::OnUpdateCheckState(const QModelIndex& index)
{
    if (m_bAutoChangeCheckbox && model())
        TreeViewLogic::UpdateCheckStateFromChildren(*model(), index);
}

} // namespace TalvoGUIToolkit
