#include "itemviews/TreeViewWithRightPixmapDelegateAdaptable.h"

// Declarations only: the Adaptable delegates are being written.

namespace TalvoGUIToolkit {

CTreeViewWithRightPixmapDelegateAdaptable::CTreeViewWithRightPixmapDelegateAdaptable(CAbstractItemViewAdaptable* view)
    : CTableDelegateAdaptable(view)
{
}

CTreeViewWithRightPixmapDelegateAdaptable::~CTreeViewWithRightPixmapDelegateAdaptable() = default;

Qt::Alignment CTreeViewWithRightPixmapDelegateAdaptable::ItemPixmapAlignment(const QStyleOptionViewItem& option,
                                                                             const QModelIndex& index) const
{
    return CTableDelegateAdaptable::ItemPixmapAlignment(option, index);
}

QStyle::StateFlag CTreeViewWithRightPixmapDelegateAdaptable::ItemPixmapShowStateFlag(const QModelIndex& index) const
{
    return CTableDelegateAdaptable::ItemPixmapShowStateFlag(index);
}

} // namespace TalvoGUIToolkit
