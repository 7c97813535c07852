/*
 * Gives the Adaptable item view the same check-box upkeep and subtree expansion as CTreeView,
 * through the same TreeViewLogic functions. Here the model's dataChanged signal is connected to
 * this class's own two-argument slot, so setModel has three connections to move instead of two.
 * The slot first spreads the check state, then calls the base's handling. The upkeep runs only
 * while m_bAutoChangeCheckbox is set and a model is present.
 */
#include "itemviews/TreeViewAdaptable.h"

#include "Widgets/ArbaricSetting.h"
#include "itemviews/MoreRightPixmapDelegateAdaptable.h"
#include "itemviews/TreeViewLogic_p.h"

#include <QtCore/QPointer>

namespace TalvoGUIToolkit {

CTreeViewAdaptable::CTreeViewAdaptable(QWidget* parent)
    : CAbstractItemViewAdaptable(parent)
    , m_bRightToLeft(ArbaricSetting::Instance().GetReadDirection() == ArbaricSetting::RightToLeft)
{
    ShowGridLine(false);
    setItemDelegate(new CMoreRightPixmapDelegateAdaptable(this));
}

CTreeViewAdaptable::~CTreeViewAdaptable() = default;

void CTreeViewAdaptable::setModel(QAbstractItemModel* model)
{
    // By signature, as a subclass may undo them. model() is null while the view has none.
    if (QAbstractItemModel* oldModel = this->model()) {
        // The signal's roles argument has a default, so Qt also knows it by this shorter
        // signature. The text must match the one in the connect below, or the old connection would
        // stay.
        disconnect(oldModel, SIGNAL(dataChanged(QModelIndex, QModelIndex)), this,
                   SLOT(dataChanged(QModelIndex, QModelIndex)));
        disconnect(oldModel, SIGNAL(rowsInserted(QModelIndex, int, int)), this, SLOT(OnUpdateCheckState(QModelIndex)));
        disconnect(oldModel, SIGNAL(rowsRemoved(QModelIndex, int, int)), this, SLOT(OnUpdateCheckState(QModelIndex)));
    }
    // The upkeep is already undone at this point. When the base keeps its model on nullptr,
    // model() below still returns that one and its connections are made again.
    CAbstractItemViewAdaptable::setModel(model);
    if (QAbstractItemModel* newModel = this->model()) {
        connect(newModel, SIGNAL(dataChanged(QModelIndex, QModelIndex)), this,
                SLOT(dataChanged(QModelIndex, QModelIndex)));
        connect(newModel, SIGNAL(rowsInserted(QModelIndex, int, int)), this, SLOT(OnUpdateCheckState(QModelIndex)));
        connect(newModel, SIGNAL(rowsRemoved(QModelIndex, int, int)), this, SLOT(OnUpdateCheckState(QModelIndex)));
    }
}

void CTreeViewAdaptable::SetAutoChangeCheckbox(bool autoChange)
{
    m_bAutoChangeCheckbox = autoChange;
}

bool CTreeViewAdaptable::GetRightToLeft()
{
    return m_bRightToLeft;
}

void CTreeViewAdaptable::SetRightToLeft(bool rightToLeft)
{
    m_bRightToLeft = rightToLeft;
}

void CTreeViewAdaptable::ExpandAll(const QModelIndex& index)
{
    TreeViewLogic::SetSubtreesExpanded(*this, index, true);
}

void CTreeViewAdaptable::CollapseAll(const QModelIndex& index)
{
    TreeViewLogic::SetSubtreesExpanded(*this, index, false);
}

bool CTreeViewAdaptable::GetExpandState(ExpandState& state, const QModelIndex& index) const
{
    return TreeViewLogic::GetExpandState(*this, state, index);
}

void CTreeViewAdaptable::dataChanged(const QModelIndex& topLeft, const QModelIndex& bottomRight)
{
    if (m_bAutoChangeCheckbox && model()) {
        // Each write reaches this view again through the model; a slot there may delete it.
        const QPointer<CTreeViewAdaptable> guard(this);
        TreeViewLogic::PropagateCheckState(*model(), topLeft);
        if (!guard)
            return;
    }
    // The slot receives no roles; the empty list tells the base that any role may have changed.
    CAbstractItemViewAdaptable::dataChanged(topLeft, bottomRight, QVector<int>());
}

// The index is the parent of the inserted or removed rows, and invalid when these are top-level
// rows.
void CTreeViewAdaptable::OnUpdateCheckState(const QModelIndex& index)
{
    if (m_bAutoChangeCheckbox && model())
        TreeViewLogic::UpdateCheckStateFromChildren(*model(), index);
}

} // namespace TalvoGUIToolkit
