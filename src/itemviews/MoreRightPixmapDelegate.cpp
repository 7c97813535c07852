/*
 * Adds the further right-hand pixmaps to the table delegate by handing each job to the shared
 * TableDelegateParts functions. Tool tips, drawing and hit testing each wrap the option, index and
 * alignment in a Cell whose callback asks GetItemPixmapRect for a part's rectangle. All three
 * therefore take their places from one method, and an override of it moves what is drawn, tipped
 * and hit together.
 */
#include "itemviews/MoreRightPixmapDelegate.h"

#include "itemviews/TableDelegateParts_p.h"

namespace TalvoGUIToolkit {

CMoreRightPixmapDelegate::CMoreRightPixmapDelegate(CAbstractItemView* view)
    : CTableDelegate(view)
{
}

CMoreRightPixmapDelegate::~CMoreRightPixmapDelegate() = default;

bool CMoreRightPixmapDelegate::helpEvent(QHelpEvent* event, QAbstractItemView* view,
                                         const QStyleOptionViewItem& option, const QModelIndex& index)
{
    const Qt::Alignment alignment = ItemPixmapAlignment(option, index);
    // The callback captures the arguments and the local alignment by reference, so the cell must
    // not outlive this call.
    const TableDelegateParts::Cell cell{option, index, alignment, [&](CItemDataRole role) {
                                            return GetItemPixmapRect(role, option, index, alignment);
                                        }};
    // The further pixmaps get the first chance at the event; the base class sees it only when none
    // of them showed a tip.
    if (TableDelegateParts::ShowPixmapToolTip(TableDelegateParts::Rules(m_nPixmapMargin), event, view, cell,
                                              {MoreRightPixmap1Role, MoreRightPixmap2Role, MoreRightPixmap3Role},
                                              TableDelegateParts::TipGate::ToolTipRole))
        return true;
    return CTableDelegate::helpEvent(event, view, option, index);
}

void CMoreRightPixmapDelegate::DrawMoreRightPixmap(QPainter* painter, const QStyleOptionViewItem& option,
                                                   const QModelIndex& index, Qt::Alignment alignment) const
{
    // The alignment comes from the caller here, while the tool tip and the hit test work it out
    // with ItemPixmapAlignment.
    const TableDelegateParts::Cell cell{option, index, alignment, [&](CItemDataRole role) {
                                            return GetItemPixmapRect(role, option, index, alignment);
                                        }};
    TableDelegateParts::DrawMorePixmaps(TableDelegateParts::Rules(m_nPixmapMargin), painter, cell);
}

CItemDataRole CMoreRightPixmapDelegate::CheckMousePos(const QPoint& pos, const QStyleOptionViewItem& option,
                                                      const QModelIndex& index) const
{
    // The parts of the base class come first: a hit there is returned at once, and the further
    // pixmaps are tested only after NoneRole.
    const CItemDataRole hit = CTableDelegate::CheckMousePos(pos, option, index);
    if (hit != NoneRole)
        return hit;
    const Qt::Alignment alignment = ItemPixmapAlignment(option, index);
    const TableDelegateParts::Cell cell{option, index, alignment, [&](CItemDataRole role) {
                                            return GetItemPixmapRect(role, option, index, alignment);
                                        }};
    // The rectangle of the second further pixmap is also passed in from GetButtonRect, beside the
    // one the callback gives.
    return TableDelegateParts::HitTestMorePixmaps(TableDelegateParts::Rules(m_nPixmapMargin), pos, cell,
                                                  GetButtonRect(MoreRightPixmap2Role, option, index));
}

QRect CMoreRightPixmapDelegate::GetItemPixmapRect(CItemDataRole role, const QStyleOptionViewItem& option,
                                                  const QModelIndex& index, Qt::Alignment alignment) const
{
    // Every role goes through the shared function, with no call to the base class, and the rules
    // are built at each call from the current margin.
    return TableDelegateParts::MorePixmapRect(TableDelegateParts::Rules(m_nPixmapMargin), role, option, index,
                                              alignment);
}

} // namespace TalvoGUIToolkit
