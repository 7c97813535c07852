/*
 * Gives item delegates neutral defaults to build on: painting over a row and tool tips go to
 * shared helpers, while the hover and mouse slots ignore their arguments and report no hit.
 */
#include "itemviews/AbstractItemViewDelegate.h"

#include "itemviews/DelegateBase_p.h"

#include <QtGui/QHelpEvent>

namespace TalvoGUIToolkit {

CAbstractItemViewDelegate::CAbstractItemViewDelegate(QObject* parent)
    : QStyledItemDelegate(parent)
{
}

CAbstractItemViewDelegate::~CAbstractItemViewDelegate() = default;

// Works from the option alone; the index is there for overrides that paint by the item's data.
void CAbstractItemViewDelegate::PaintOther(QPainter* painter, const CStyleOptionViewItemV5& option,
                                           const QModelIndex& index) const
{
    Q_UNUSED(index)
    DrawGridLine(painter, option);
}

void CAbstractItemViewDelegate::ReconstructMultiLineToolTip(QString& text, QFont font, int width)
{
    Q_UNUSED(text)
    Q_UNUSED(font)
    Q_UNUSED(width)
}

bool CAbstractItemViewDelegate::helpEvent(QHelpEvent* event, QAbstractItemView* view,
                                          const QStyleOptionViewItem& option, const QModelIndex& index)
{
    if (!event || !view)
        return false;
    // Other help events, such as What's This, get Qt's default treatment.
    if (event->type() != QEvent::ToolTip)
        return QAbstractItemDelegate::helpEvent(event, view, option, index);
    ShowIndexToolTip(view, option, index);
    // Reports the event as handled whether or not the index had any text to show.
    return true;
}

void CAbstractItemViewDelegate::OnHoverEvent(QHoverEvent* event, QAbstractItemView* view,
                                             const QStyleOptionViewItem& option, const QModelIndex& index)
{
    Q_UNUSED(event)
    Q_UNUSED(view)
    Q_UNUSED(option)
    Q_UNUSED(index)
}

CItemDataRole CAbstractItemViewDelegate::OnMouseEvent(QMouseEvent* event, QAbstractItemView* view,
                                                      const QStyleOptionViewItem& option,
                                                      const QModelIndex& index)
{
    // A derived delegate answers with a slot of its own, since this one is not virtual.
    Q_UNUSED(event)
    Q_UNUSED(view)
    Q_UNUSED(option)
    Q_UNUSED(index)
    return NoneRole;
}

} // namespace TalvoGUIToolkit
