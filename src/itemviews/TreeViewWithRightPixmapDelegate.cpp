#include "itemviews/TreeViewWithRightPixmapDelegate.h"

namespace TalvoGUIToolkit {

CTreeViewWithRightPixmapDelegate::CTreeViewWithRightPixmapDelegate(CAbstractItemView* view)
    : CTableDelegate(view)
{
}

CTreeViewWithRightPixmapDelegate::~CTreeViewWithRightPixmapDelegate() = default;

Qt::Alignment CTreeViewWithRightPixmapDelegate::ItemPixmapAlignment(const QStyleOptionViewItem& option,
                                                                    const QModelIndex& index) const
{
    Q_UNUSED(index)
    return option.direction == Qt::RightToLeft ? Qt::AlignLeft : Qt::AlignRight;
}

QStyle::StateFlag CTreeViewWithRightPixmapDelegate::ItemPixmapShowStateFlag(const QModelIndex& index) const
{
    Q_UNUSED(index)
    return QStyle::State_MouseOver;
}

} // namespace TalvoGUIToolkit
