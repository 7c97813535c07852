#include "itemviews/MoreRightPixmapDelegate.h"

namespace TalvoGUIToolkit {

CMoreRightPixmapDelegate::CMoreRightPixmapDelegate(CAbstractItemView* view)
    : CTableDelegate(view)
{
}

CMoreRightPixmapDelegate::~CMoreRightPixmapDelegate() = default;

bool CMoreRightPixmapDelegate::helpEvent(QHelpEvent* event, QAbstractItemView* view,
                                         const QStyleOptionViewItem& option, const QModelIndex& index)
{
    return CTableDelegate::helpEvent(event, view, option, index);
}

void CMoreRightPixmapDelegate::DrawMoreRightPixmap(QPainter* painter, const QStyleOptionViewItem& option,
                                                   const QModelIndex& index, Qt::Alignment alignment) const
{
    CTableDelegate::DrawMoreRightPixmap(painter, option, index, alignment);
}

CItemDataRole CMoreRightPixmapDelegate::CheckMousePos(const QPoint& pos, const QStyleOptionViewItem& option,
                                                      const QModelIndex& index) const
{
    return CTableDelegate::CheckMousePos(pos, option, index);
}

QRect CMoreRightPixmapDelegate::GetItemPixmapRect(CItemDataRole role, const QStyleOptionViewItem& option,
                                                  const QModelIndex& index, Qt::Alignment alignment) const
{
    return CTableDelegate::GetItemPixmapRect(role, option, index, alignment);
}

} // namespace TalvoGUIToolkit
