#ifndef TALVOGUITOOLKIT_BUTTON_BUTTONSEGMENTS_P_H
#define TALVOGUITOOLKIT_BUTTON_BUTTONSEGMENTS_P_H

#include <QtWidgets/QStyle>
#include <QtWidgets/QStyleOptionButton>

namespace TalvoGUIToolkit {
namespace ButtonSegments {

// Gap between two segments of a segmented button.
constexpr int kSegmentSpacing = 6;

// Every segment is drawn as a raised default button filled from the widget alone.
inline void InitSegmentOption(const QWidget* widget, QStyleOptionButton* option)
{
    if (!option)
        return;
    option->initFrom(widget);
    option->features = QStyleOptionButton::DefaultButton;
    option->state |= QStyle::State_Raised;
}

// A lit segment is drawn hovered and focused.
inline void SetSegmentHighlighted(QStyleOptionButton* option, bool highlighted)
{
    const QStyle::State lit = QStyle::State_MouseOver | QStyle::State_HasFocus;
    if (highlighted)
        option->state |= lit;
    else
        option->state &= ~lit;
}

} // namespace ButtonSegments
} // namespace TalvoGUIToolkit

#endif // TALVOGUITOOLKIT_BUTTON_BUTTONSEGMENTS_P_H
