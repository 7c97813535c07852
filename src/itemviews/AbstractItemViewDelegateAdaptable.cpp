/*
 * Supplies the delegate defaults for the adapted tree and adds a way to ask the style where a part
 * of a cell lies, so that a click can be compared with it.
 */
#include "itemviews/AbstractItemViewDelegateAdaptable.h"

#include "itemviews/DelegateBase_p.h"

#include <QtGui/QHelpEvent>
#include <QtWidgets/QApplication>

namespace TalvoGUIToolkit {

CAbstractItemViewDelegateAdaptable::CAbstractItemViewDelegateAdaptable(QObject* parent)
    : QStyledItemDelegate(parent)
{
}

CAbstractItemViewDelegateAdaptable::~CAbstractItemViewDelegateAdaptable() = default;

void CAbstractItemViewDelegateAdaptable::PaintOther(QPainter* painter, const CStyleOptionViewItemV5& option,
                                                    const QModelIndex& index) const
{
    Q_UNUSED(index)
    DrawGridLine(painter, option);
}

void CAbstractItemViewDelegateAdaptable::ReconstructMultiLineToolTip(QString& text, QFont font, int width)
{
    Q_UNUSED(text)
    Q_UNUSED(font)
    Q_UNUSED(width)
}

bool CAbstractItemViewDelegateAdaptable::helpEvent(QHelpEvent* event, QAbstractItemView* view,
                                                   const QStyleOptionViewItem& option, const QModelIndex& index)
{
    if (!event || !view)
        return false;
    // Only tool tips are answered here; the rest gets Qt's default treatment.
    if (event->type() != QEvent::ToolTip)
        return QAbstractItemDelegate::helpEvent(event, view, option, index);
    ShowIndexToolTip(view, option, index);
    return true;
}

void CAbstractItemViewDelegateAdaptable::OnHoverEvent(QHoverEvent* event, QAbstractItemView* view,
                                                      const QStyleOptionViewItem& option, const QModelIndex& index)
{
    Q_UNUSED(event)
    Q_UNUSED(view)
    Q_UNUSED(option)
    Q_UNUSED(index)
}

// The result is in the coordinates of option.rect, which is why IsCheckBoxRect can test a viewport
// position against it.
QRect CAbstractItemViewDelegateAdaptable::GetDecotRect(QStyle::SubElement element, const QStyleOptionViewItem& option,
                                                       const QModelIndex& index) const
{
    QStyleOptionViewItem filled = option;
    // Adds what the index holds, such as text, icon and check state. Without the check feature
    // this sets, a style has no indicator to place.
    initStyleOption(&filled, index);
    // Measuring with the widget's own style keeps the result in line with what that widget paints;
    // an option without a widget falls back to the application's style.
    const QStyle* style = option.widget ? option.widget->style() : QApplication::style();
    return style->subElementRect(element, &filled, option.widget);
}

CItemDataRole CAbstractItemViewDelegateAdaptable::OnMouseEvent(QMouseEvent* event, QAbstractItemView* view,
                                                               const QStyleOptionViewItem& option,
                                                               const QModelIndex& index)
{
    Q_UNUSED(event)
    Q_UNUSED(view)
    Q_UNUSED(option)
    Q_UNUSED(index)
    return NoneRole;
}

} // namespace TalvoGUIToolkit
