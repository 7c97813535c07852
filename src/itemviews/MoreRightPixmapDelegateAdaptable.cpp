#include "itemviews/MoreRightPixmapDelegateAdaptable.h"

// Declarations only: the Adaptable delegates are being written.

namespace TalvoGUIToolkit {

CMoreRightPixmapDelegateAdaptable::CMoreRightPixmapDelegateAdaptable(CAbstractItemViewAdaptable* view)
    : CTableDelegateAdaptable(view)
{
}

CMoreRightPixmapDelegateAdaptable::~CMoreRightPixmapDelegateAdaptable() = default;

bool CMoreRightPixmapDelegateAdaptable::helpEvent(QHelpEvent* event, QAbstractItemView* view,
                                                  const QStyleOptionViewItem& option, const QModelIndex& index)
{
    return CTableDelegateAdaptable::helpEvent(event, view, option, index);
}

void CMoreRightPixmapDelegateAdaptable::DrawMoreRightPixmap(QPainter*, const QStyleOptionViewItem&,
                                                            const QModelIndex&, Qt::Alignment) const
{
}

CItemDataRole CMoreRightPixmapDelegateAdaptable::CheckMousePos(const QPoint& pos, const QStyleOptionViewItem& option,
                                                               const QModelIndex& index) const
{
    return CTableDelegateAdaptable::CheckMousePos(pos, option, index);
}

QRect CMoreRightPixmapDelegateAdaptable::GetItemPixmapRect(CItemDataRole role, const QStyleOptionViewItem& option,
                                                           const QModelIndex& index, Qt::Alignment alignment) const
{
    return CTableDelegateAdaptable::GetItemPixmapRect(role, option, index, alignment);
}

} // namespace TalvoGUIToolkit
