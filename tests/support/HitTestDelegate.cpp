/*
 * Splits the right end of a cell into two strips and tells which one a mouse event falls on.
 * PartAt builds the strips from the option's rectangle, OnMouseEvent logs the event and turns the
 * part number into a role, and hovers are only counted.
 */
#include "HitTestDelegate.h"

#include <QtGui/QMouseEvent>

using namespace TalvoGUIToolkit;

HitTestDelegate::HitTestDelegate(QObject* parent)
    : CAbstractItemViewDelegate(parent)
{
}

QRect HitTestDelegate::FirstPart(const QRect& cell)
{
    // right() is the last pixel inside, hence the + 1: a cell from x 0, 200 wide, gives 180 to 199
    // here and 160 to 179 for the second part.
    return QRect(cell.right() - kPartWidth + 1, cell.top(), kPartWidth, cell.height());
}

QRect HitTestDelegate::SecondPart(const QRect& cell)
{
    return FirstPart(cell).translated(-kPartWidth, 0);
}

int HitTestDelegate::PartAt(const QPoint& pos, const QModelIndex& index, const QRect& cell)
{
    if (!index.isValid())
        return 0;
    if (FirstPart(cell).contains(pos))
        return 1;
    return SecondPart(cell).contains(pos) ? 2 : 0;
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
    const CItemDataRole roles[] = {NoneRole, RightPixmap1Role, RightPixmap2Role};
    return roles[PartAt(event->pos(), index, option.rect)];
}
