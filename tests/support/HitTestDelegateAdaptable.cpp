/*
 * Two delegates that log mouse events and answer them with the role of the cell part hit. Both
 * pass their own pair of roles to Answer, which relies on HitTestDelegate::PartAt, so the strips
 * are the same as there.
 */
#include "HitTestDelegateAdaptable.h"

#include <QtGui/QMouseEvent>

using namespace TalvoGUIToolkit;

namespace {

CItemDataRole Answer(HitTestRecord& record, QMouseEvent* event, const QStyleOptionViewItem& option,
                     const QModelIndex& index, CItemDataRole first, CItemDataRole second)
{
    // Logged before the hit test, so an event that hits neither part is recorded too.
    record.mouseEvents << event->type();
    record.mouseOptions << option;
    // first and second sit at PartAt's numbers 1 and 2; 0, a miss or an invalid index, gives
    // NoneRole.
    const CItemDataRole roles[] = {NoneRole, first, second};
    return roles[HitTestDelegate::PartAt(event->pos(), index, option.rect)];
}

} // namespace

HitTestDelegateAdaptable::HitTestDelegateAdaptable(QObject* parent)
    : CAbstractItemViewDelegateAdaptable(parent)
{
}

void HitTestDelegateAdaptable::PaintOther(QPainter* painter, const CStyleOptionViewItemV5& option,
                                          const QModelIndex& index) const
{
    // The counter is mutable because this method is const; the call still goes on to the base
    // class.
    ++paintOtherCalls;
    CAbstractItemViewDelegateAdaptable::PaintOther(painter, option, index);
}

void HitTestDelegateAdaptable::OnHoverEvent(QHoverEvent*, QAbstractItemView*, const QStyleOptionViewItem&,
                                            const QModelIndex&)
{
    ++hoverCalls;
}

CItemDataRole HitTestDelegateAdaptable::OnMouseEvent(QMouseEvent* event, QAbstractItemView*,
                                                     const QStyleOptionViewItem& option, const QModelIndex& index)
{
    return Answer(*this, event, option, index, RightPixmap1Role, RightPixmap2Role);
}

PixmapHitTestDelegateAdaptable::PixmapHitTestDelegateAdaptable(CAbstractItemViewAdaptable* view)
    : CTableDelegateAdaptable(view)
{
}

CItemDataRole PixmapHitTestDelegateAdaptable::OnMouseEvent(QMouseEvent* event, QAbstractItemView*,
                                                           const QStyleOptionViewItem& option,
                                                           const QModelIndex& index)
{
    return Answer(*this, event, option, index, RightPixmap3Role, RightPixmap1Role);
}

QRect PixmapHitTestDelegateAdaptable::GetItemPixmapRect(CItemDataRole role, const QStyleOptionViewItem& option,
                                                        const QModelIndex& index, Qt::Alignment alignment) const
{
    // Keeps this pixmap's rectangle equal to the strip on which OnMouseEvent answers
    // RightPixmap3Role. Other roles, RightPixmap1Role included, keep the base layout.
    if (role == RightPixmap3Role)
        return HitTestDelegate::FirstPart(option.rect);
    return CTableDelegateAdaptable::GetItemPixmapRect(role, option, index, alignment);
}
