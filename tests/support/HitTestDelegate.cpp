#include "HitTestDelegate.h"

#include <QtGui/QMouseEvent>

using namespace TalvoGUIToolkit;

HitTestDelegate::HitTestDelegate(QObject* parent)
    : CAbstractItemViewDelegate(parent)
{
}

QRect HitTestDelegate::FirstPart(const QRect& cell)
{
    return QRect(cell.right() - kPartWidth + 1, cell.top(), kPartWidth, cell.height());
}

QRect HitTestDelegate::SecondPart(const QRect& cell)
{
    return FirstPart(cell).translated(-kPartWidth, 0);
}

void HitTestDelegate::OnHoverEvent(QHoverEvent* event, QAbstractItemView* view,
                                   const QStyleOptionViewItem& option, const QModelIndex& index)
{
    Q_UNUSED(event)
    Q_UNUSED(view)
    Q_UNUSED(option)
    Q_UNUSED(index)
    ++hoverCalls;
}

CItemDataRole HitTestDelegate::OnMouseEvent(QMouseEvent* event, QAbstractItemView* view,
                                            const QStyleOptionViewItem& option, const QModelIndex& index)
{
    Q_UNUSED(view)
    mouseEvents << event->type();
    mouseOptions << option;
    if (!index.isValid())
        return NoneRole;
    if (FirstPart(option.rect).contains(event->pos()))
        return RightPixmap1Role;
    if (SecondPart(option.rect).contains(event->pos()))
        return RightPixmap2Role;
    return NoneRole;
}
