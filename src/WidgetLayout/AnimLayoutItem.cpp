/*
 * Lets a Qt layout manage a cell whose movement is left to an animator. The layout's size queries
 * are answered from the animator's widget, while the rectangle the layout assigns goes to the
 * animator as a target. Everything reaches the widget through InnerWidget, which gives null once
 * the animator is gone; isEmpty covers that case, and the size and geometry methods test it before
 * they use the widget.
 */
#include "WidgetLayout/AnimLayoutItem.h"

#include "WidgetLayout/GeometryAnimator.h"

#include <QtWidgets/QLayout>
#include <QtWidgets/QWidget>
#include <QtWidgets/private/qlayoutengine_p.h>

// The size rules are those of Qt's QWidgetItem; the minimum and maximum come from the same Qt
// helpers it uses.

namespace TalvoGUIToolkit {

CAnimLayoutItem::CAnimLayoutItem(QObject* parent, CGeometryAnimator* animator)
    : QLayoutItem()
    , QObject(parent)
    , m_pAnimator(animator)
{
}

CAnimLayoutItem::~CAnimLayoutItem() = default;

CGeometryAnimator* CAnimLayoutItem::GetAnimator() const
{
    return m_pAnimator.data();
}

QWidget* CAnimLayoutItem::InnerWidget() const
{
    // The animator is a child of the widget it moves, so a live animator has a live widget.
    return m_pAnimator ? m_pAnimator->m_pWidget : nullptr;
}

QSize CAnimLayoutItem::sizeHint() const
{
    if (isEmpty())
        return QSize(0, 0);
    const QWidget* widget = InnerWidget();
    QSize size = widget->sizeHint().expandedTo(widget->minimumSizeHint());
    // The maximum is applied before the minimum, so the minimum wins when they conflict: a hint of
    // 80 with a maximum of 60 and a minimum of 70 gives 70.
    size = size.boundedTo(widget->maximumSize()).expandedTo(widget->minimumSize());
    const QSizePolicy policy = widget->sizePolicy();
    // An ignored direction asks for no room of its own, whatever the widget hints.
    if (policy.horizontalPolicy() == QSizePolicy::Ignored)
        size.setWidth(0);
    if (policy.verticalPolicy() == QSizePolicy::Ignored)
        size.setHeight(0);
    return size;
}

QSize CAnimLayoutItem::minimumSize() const
{
    if (isEmpty())
        return QSize(0, 0);
    return qSmartMinSize(InnerWidget());
}

QSize CAnimLayoutItem::maximumSize() const
{
    if (isEmpty())
        return QSize(0, 0);
    return qSmartMaxSize(InnerWidget(), alignment());
}

Qt::Orientations CAnimLayoutItem::expandingDirections() const
{
    if (isEmpty())
        return {};
    const QWidget* widget = InnerWidget();
    const QSizePolicy policy = widget->sizePolicy();
    Qt::Orientations directions = policy.expandingDirections();
    // A widget also expands when its inner layout wants to, but only in directions where its own
    // policy lets it grow.
    if (const QLayout* layout = widget->layout()) {
        if ((policy.horizontalPolicy() & QSizePolicy::GrowFlag) && (layout->expandingDirections() & Qt::Horizontal))
            directions |= Qt::Horizontal;
        if ((policy.verticalPolicy() & QSizePolicy::GrowFlag) && (layout->expandingDirections() & Qt::Vertical))
            directions |= Qt::Vertical;
    }
    // An aligned item is not meant to fill its cell in that direction, so it does not compete for
    // extra space.
    if (alignment() & Qt::AlignHorizontal_Mask)
        directions &= ~Qt::Horizontal;
    if (alignment() & Qt::AlignVertical_Mask)
        directions &= ~Qt::Vertical;
    return directions;
}

void CAnimLayoutItem::setGeometry(const QRect& rect)
{
    if (isEmpty())
        return;
    m_pAnimator->SetGeometry(rect);
}

QRect CAnimLayoutItem::geometry() const
{
    if (isEmpty())
        return QRect();
    return InnerWidget()->geometry();
}

bool CAnimLayoutItem::isEmpty() const
{
    const QWidget* widget = InnerWidget();
    if (!widget)
        return true;
    // A hidden widget still takes room if its policy retains its size; a widget that has become a
    // window never does.
    return (widget->isHidden() && !widget->sizePolicy().retainSizeWhenHidden()) || widget->isWindow();
}

bool CAnimLayoutItem::hasHeightForWidth() const
{
    if (isEmpty())
        return false;
    return InnerWidget()->hasHeightForWidth();
}

int CAnimLayoutItem::heightForWidth(int width) const
{
    if (isEmpty())
        return 0;
    return InnerWidget()->heightForWidth(width);
}

QWidget* CAnimLayoutItem::widget()
{
    // Unlike the size queries this also answers for a hidden widget, so the layout can still find
    // it.
    return InnerWidget();
}

QSizePolicy::ControlTypes CAnimLayoutItem::controlTypes() const
{
    const QWidget* widget = InnerWidget();
    return widget ? widget->sizePolicy().controlType() : QSizePolicy::DefaultType;
}

} // namespace TalvoGUIToolkit
