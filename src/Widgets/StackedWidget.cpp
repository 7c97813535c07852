/*
 * Switches both size hints between the pages' wishes and the widget's current size, using one
 * flag.
 */
#include "Widgets/StackedWidget.h"

namespace TalvoGUIToolkit {

CStackedWidget::CStackedWidget(QWidget* parent)
    : QStackedWidget(parent)
{
}

CStackedWidget::~CStackedWidget() = default;

void CStackedWidget::SetCustomSizeHint(bool custom)
{
    m_bCustomSizeHint = custom;
}

QSize CStackedWidget::sizeHint() const
{
    return m_bCustomSizeHint ? size() : QStackedWidget::sizeHint();
}

QSize CStackedWidget::minimumSizeHint() const
{
    // The minimum must follow too, or it could still force another size.
    return m_bCustomSizeHint ? size() : QStackedWidget::minimumSizeHint();
}

} // namespace TalvoGUIToolkit
