/*
 * Places a layout item's widget around its parent's horizontal centre when centring is asked for,
 * and leaves other alignments and parentless widgets to QWidgetItem.
 */
#include "Widgets/WidgetItem.h"

#include <QtWidgets/QWidget>

#include <algorithm>

namespace TalvoGUIToolkit {

CWidgetItem::CWidgetItem(QWidget* widget, Qt::Alignment alignment)
    : QWidgetItem(widget)
    , m_alignment(alignment)
{
}

CWidgetItem::~CWidgetItem() = default;

void CWidgetItem::setGeometry(const QRect& rect)
{
    QWidget* widget = this->widget();
    if (!widget || isEmpty())
        return;
    QWidget* parent = widget->parentWidget();
    if (!m_alignment.testFlag(Qt::AlignHCenter) || !parent) {
        QWidgetItem::setGeometry(rect);
        return;
    }

    const QSize available = rect.size().boundedTo(maximumSize());
    // QWidgetItem reports 0 for a dimension whose policy is Ignored, which would collapse the
    // widget, so that dimension falls back to the widget's own hint.
    QSize preferred = sizeHint();
    const QSize ownHint = widget->sizeHint().expandedTo(widget->minimumSize());
    if (widget->sizePolicy().horizontalPolicy() == QSizePolicy::Ignored)
        preferred.setWidth(ownHint.width());
    if (widget->sizePolicy().verticalPolicy() == QSizePolicy::Ignored)
        preferred.setHeight(ownHint.height());

    const int width = std::min(available.width(), preferred.width());
    int height = available.height();
    if (m_alignment & Qt::AlignVertical_Mask)
        height = std::min(height, hasHeightForWidth() ? heightForWidth(width) : preferred.height());

    // Works in the parent's coordinates, as the rectangle does: a parent 400 wide has its centre
    // at 199, so a widget 100 wide starts at 149.
    int x = parent->rect().center().x() - width / 2;
    if (x < rect.left())
        x = rect.left();
    int y = rect.top() + (rect.height() - height) / 2;
    if (m_alignment.testFlag(Qt::AlignBottom))
        y = rect.top() + rect.height() - height;
    else if (m_alignment.testFlag(Qt::AlignTop))
        y = rect.top();
    widget->setGeometry(x, y, width, height);
}

} // namespace TalvoGUIToolkit
