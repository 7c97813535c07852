/*
 * Chooses the label's width from its unwrapped text, then leaves line counting, height and
 * painting to the base class.
 */
#include "controls/LabelTextAdaptiveWithMaxWidth.h"

#include "Widgets/GuiFunctions_p.h"

#include <QtGui/QFontMetrics>

namespace TalvoGUIToolkit {

CLabelTextAdaptiveWithMaxWidth::CLabelTextAdaptiveWithMaxWidth(QWidget* parent)
    : CLabelTextAdaptive(parent)
{
}

CLabelTextAdaptiveWithMaxWidth::~CLabelTextAdaptiveWithMaxWidth() = default;

void CLabelTextAdaptiveWithMaxWidth::SetMaxWidth(int width)
{
    m_maxWidth = BoundedLength(width);
}

void CLabelTextAdaptiveWithMaxWidth::SetText(QString text)
{
    // Measured in the font the text is painted in.
    const int needed = QFontMetrics(DisplayFont(), this).horizontalAdvance(text) + 2 * m_horizontalMargin;
    // With margins of 10 and a maximum of 200, a text 150 wide gives 170, and one 190 wide needs
    // 210 and gets 200.
    setFixedWidth(m_maxWidth > 0 && needed > m_maxWidth ? m_maxWidth : needed);
    // Must follow setFixedWidth, since the base counts wrapped lines at the current width.
    CLabelTextAdaptive::SetText(std::move(text));
}

void CLabelTextAdaptiveWithMaxWidth::paintEvent(QPaintEvent* event)
{
    CLabelTextAdaptive::paintEvent(event);
}

} // namespace TalvoGUIToolkit
