/*
 * Keeps eight icons and puts the one that fits the current state on the button through setIcon.
 * The event override picks the icon before passing the event on, so the base class handles press,
 * hover and release with the new icon already set. A setter shows its icon at once, so after a
 * series of setters the last one stays until an event such as Show chooses again. An icon that was
 * not set is used as it is, empty, with no fallback to the normal one.
 */
#include "Button/IconStatusButton.h"

#include <QtCore/QEvent>

namespace TalvoGUIToolkit {

CIconStatusButton::CIconStatusButton(QWidget* parent)
    : CToolButton(parent)
{
}

CIconStatusButton::~CIconStatusButton() = default;

void CIconStatusButton::SetNormalIcon(const QIcon& icon)
{
    m_normalIcon = icon;
    setIcon(icon);
}

void CIconStatusButton::SetHoverIcon(const QIcon& icon)
{
    m_hoverIcon = icon;
    setIcon(icon);
}

void CIconStatusButton::SetPressedIcon(const QIcon& icon)
{
    m_pressedIcon = icon;
    setIcon(icon);
}

void CIconStatusButton::SetDisabledIcon(const QIcon& icon)
{
    m_disabledIcon = icon;
    setIcon(icon);
}

void CIconStatusButton::SetCheckedNormalIcon(const QIcon& icon)
{
    m_checkedNormalIcon = icon;
    setIcon(icon);
}

void CIconStatusButton::SetCheckedHoverIcon(const QIcon& icon)
{
    m_checkedHoverIcon = icon;
    setIcon(icon);
}

void CIconStatusButton::SetCheckedPressedIcon(const QIcon& icon)
{
    m_checkedPressedIcon = icon;
    setIcon(icon);
}

void CIconStatusButton::SetCheckedDisabledIcon(const QIcon& icon)
{
    m_checkedDisabledIcon = icon;
    setIcon(icon);
}

QIcon CIconStatusButton::NormalIcon() const
{
    return m_normalIcon;
}

QIcon CIconStatusButton::HoverIcon() const
{
    return m_hoverIcon;
}

QIcon CIconStatusButton::PressedIcon() const
{
    return m_pressedIcon;
}

QIcon CIconStatusButton::DisabledIcon() const
{
    return m_disabledIcon;
}

QIcon CIconStatusButton::CheckedNormalIcon() const
{
    return m_checkedNormalIcon;
}

QIcon CIconStatusButton::CheckedHoverIcon() const
{
    return m_checkedHoverIcon;
}

QIcon CIconStatusButton::CheckedPressedIcon() const
{
    return m_checkedPressedIcon;
}

QIcon CIconStatusButton::CheckedDisabledIcon() const
{
    return m_checkedDisabledIcon;
}
void CIconStatusButton::UpdateButtonIcon()
{
    // Disabled comes first, so a disabled button under the mouse does not look hovered. The
    // pressed icons are not among the choices, so a release ends the pressed look.
    if (!isEnabled())
        setIcon(isChecked() ? m_checkedDisabledIcon : m_disabledIcon);
    else if (underMouse())
        setIcon(isChecked() ? m_checkedHoverIcon : m_hoverIcon);
    else
        setIcon(isChecked() ? m_checkedNormalIcon : m_normalIcon);
}

bool CIconStatusButton::event(QEvent* event)
{
    // The states are those before Qt handles the event: after a click on a checkable button the
    // icon of the old checked state stays until the next event of this list.
    switch (event->type()) {
    // Any mouse button counts, not only the left one.
    case QEvent::MouseButtonPress:
        if (isEnabled())
            setIcon(isChecked() ? m_checkedPressedIcon : m_pressedIcon);
        break;
    case QEvent::HoverEnter:
        if (isEnabled())
            setIcon(isChecked() ? m_checkedHoverIcon : m_hoverIcon);
        break;
    case QEvent::MouseButtonRelease:
    case QEvent::Show:
    case QEvent::PaletteChange:
    case QEvent::FontChange:
    case QEvent::EnabledChange:
    case QEvent::HoverLeave:
        UpdateButtonIcon();
        break;
    // Handled here, the event never reaches the base class, which would show the tip.
    case QEvent::ToolTip:
        return true;
    default:
        break;
    }
    return CToolButton::event(event);
}

} // namespace TalvoGUIToolkit
