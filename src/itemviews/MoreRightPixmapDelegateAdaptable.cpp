/*
 * Does for the Adaptable table delegate what a delegate with further right-hand pixmaps needs:
 * tool tips, drawing, hit testing and the rectangles behind them. The work is done by the shared
 * TableDelegateParts functions, under the rules made by Rules::Adaptable from the pixmap margin
 * and the hidden roles. Those rules are built anew at each call, so a change to either member
 * counts from the next call on. GetItemPixmapRect is the common source of places for the other
 * three methods.
 */
#include "itemviews/MoreRightPixmapDelegateAdaptable.h"

#include "itemviews/TableDelegateParts_p.h"

namespace TalvoGUIToolkit {

CMoreRightPixmapDelegateAdaptable::CMoreRightPixmapDelegateAdaptable(CAbstractItemViewAdaptable* view)
    : CTableDelegateAdaptable(view)
{
}

CMoreRightPixmapDelegateAdaptable::~CMoreRightPixmapDelegateAdaptable() = default;

bool CMoreRightPixmapDelegateAdaptable::helpEvent(QHelpEvent* event, QAbstractItemView* view,
                                                  const QStyleOptionViewItem& option, const QModelIndex& index)
{
    const Qt::Alignment alignment = ItemPixmapAlignment(option, index);
    // The callback makes a virtual call, so a subclass that overrides GetItemPixmapRect changes
    // the tip areas as well. It holds references to locals and is valid only during this call.
    const TableDelegateParts::Cell cell{option, index, alignment, [&](CItemDataRole role) {
                                            return GetItemPixmapRect(role, option, index, alignment);
                                        }};
    // Only two roles are offered here, and the gate is PixmapRole. When no tip is shown, the event
    // goes on to the base class.
    if (TableDelegateParts::ShowPixmapToolTip(TableDelegateParts::Rules::Adaptable(m_nPixmapMargin, m_hidePixmapRoles),
                                              event, view, cell, {MoreRightPixmap1Role, MoreRightPixmap2Role},
                                              TableDelegateParts::TipGate::PixmapRole))
        return true;
    return CTableDelegateAdaptable::helpEvent(event, view, option, index);
}

void CMoreRightPixmapDelegateAdaptable::DrawMoreRightPixmap(QPainter* painter, const QStyleOptionViewItem& option,
                                                            const QModelIndex& index, Qt::Alignment alignment) const
{
    // Uses the alignment handed in by the caller, so the pixmaps are placed for the same alignment
    // as the rest of that paint call.
    const TableDelegateParts::Cell cell{option, index, alignment, [&](CItemDataRole role) {
                                            return GetItemPixmapRect(role, option, index, alignment);
                                        }};
    TableDelegateParts::DrawMorePixmaps(TableDelegateParts::Rules::Adaptable(m_nPixmapMargin, m_hidePixmapRoles),
                                        painter, cell);
}

CItemDataRole CMoreRightPixmapDelegateAdaptable::CheckMousePos(const QPoint& pos, const QStyleOptionViewItem& option,
                                                               const QModelIndex& index) const
{
    // The base class decides first; only its NoneRole lets the further pixmaps be tested, so where
    // parts overlap the base class part wins.
    const CItemDataRole hit = CTableDelegateAdaptable::CheckMousePos(pos, option, index);
    if (hit != NoneRole)
        return hit;
    const Qt::Alignment alignment = ItemPixmapAlignment(option, index);
    const TableDelegateParts::Cell cell{option, index, alignment, [&](CItemDataRole role) {
                                            return GetItemPixmapRect(role, option, index, alignment);
                                        }};
    // Takes the same margin and hidden roles as the drawing, so both follow one set of rules.
    return TableDelegateParts::HitTestMorePixmaps(
        TableDelegateParts::Rules::Adaptable(m_nPixmapMargin, m_hidePixmapRoles), pos, cell,
        GetButtonRect(MoreRightPixmap2Role, option, index));
}

QRect CMoreRightPixmapDelegateAdaptable::GetItemPixmapRect(CItemDataRole role, const QStyleOptionViewItem& option,
                                                           const QModelIndex& index, Qt::Alignment alignment) const
{
    // Hidden roles are part of the rules here too, so they must be passed for the rectangles as
    // well as for painting.
    return TableDelegateParts::MorePixmapRect(TableDelegateParts::Rules::Adaptable(m_nPixmapMargin, m_hidePixmapRoles),
                                              role, option, index, alignment);
}

} // namespace TalvoGUIToolkit
