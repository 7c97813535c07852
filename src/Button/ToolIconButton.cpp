/*
 * Chooses the shown icon from the enabled, checked and mouse state. Mouse and hover events pick an
 * icon directly in event(), before the base class handles them. Showing the button or changing its
 * enabled state goes through ChangeButtonState(), which knows only the normal and disabled icons.
 */
#include "Button/ToolIconButton.h"

#include <QtCore/QPointer>

#include <QtCore/QEvent>

namespace TalvoGUIToolkit {

CToolIconButton::CToolIconButton(QWidget* parent)
    : CPushButton(parent)
{
    // Queued, so the slot runs from the event loop and reads the state as it is then, not in the
    // middle of the change.
    connect(this, &CToolIconButton::SignalChangeButtonState, this, &CToolIconButton::OnChangeButtonState,
            Qt::QueuedConnection);
}

CToolIconButton::~CToolIconButton() = default;

// Like the other setters, this replaces the shown icon. After several calls the last icon set
// stays visible until an event picks one by state.
void CToolIconButton::SetNormalIcon(const QIcon& icon)
{
    m_normalIcon = icon;
    setIcon(icon);
}

void CToolIconButton::SetHoverIcon(const QIcon& icon)
{
    m_hoverIcon = icon;
    setIcon(icon);
}

void CToolIconButton::SetPressedIcon(const QIcon& icon)
{
    m_pressedIcon = icon;
    setIcon(icon);
}

void CToolIconButton::SetDisabledIcon(const QIcon& icon)
{
    m_disabledIcon = icon;
    setIcon(icon);
}

void CToolIconButton::SetCheckedNormalIcon(const QIcon& icon)
{
    m_checkedNormalIcon = icon;
    setIcon(icon);
}

void CToolIconButton::SetCheckedHoverIcon(const QIcon& icon)
{
    m_checkedHoverIcon = icon;
    setIcon(icon);
}

void CToolIconButton::SetCheckedPressedIcon(const QIcon& icon)
{
    m_checkedPressedIcon = icon;
    setIcon(icon);
}

void CToolIconButton::SetCheckedDisabledIcon(const QIcon& icon)
{
    m_checkedDisabledIcon = icon;
    setIcon(icon);
}

QIcon CToolIconButton::NormalIcon() const
{
    return m_normalIcon;
}

QIcon CToolIconButton::HoverIcon() const
{
    return m_hoverIcon;
}

QIcon CToolIconButton::PressedIcon() const
{
    return m_pressedIcon;
}

QIcon CToolIconButton::DisabledIcon() const
{
    return m_disabledIcon;
}

QIcon CToolIconButton::CheckedNormalIcon() const
{
    return m_checkedNormalIcon;
}

QIcon CToolIconButton::CheckedHoverIcon() const
{
    return m_checkedHoverIcon;
}

QIcon CToolIconButton::CheckedPressedIcon() const
{
    return m_checkedPressedIcon;
}

QIcon CToolIconButton::CheckedDisabledIcon() const
{
    return m_checkedDisabledIcon;
}

bool CToolIconButton::event(QEvent* event)
{
    // The states are those before the event is handled: a release shows the hover icon of the
    // checked state that the click is about to produce.
    const bool enabled = isEnabled();
    const bool checked = isChecked();
    // The mouse and hover cases do nothing on a disabled button, which therefore keeps its
    // disabled icon under the cursor.
    switch (event->type()) {
    case QEvent::MouseButtonPress:
        if (enabled)
            setIcon(checked ? m_checkedPressedIcon : m_pressedIcon);
        break;
    case QEvent::MouseButtonRelease:
        // The click toggles a checkable button only in the base handler below. An unchecked one
        // therefore gets the checked hover icon, a checked one the plain hover icon, and a button
        // that is not checkable stays with the plain one.
        if (enabled)
            setIcon(checked || !isCheckable() ? m_hoverIcon : m_checkedHoverIcon);
        break;
    case QEvent::HoverEnter:
        if (enabled)
            setIcon(checked ? m_checkedHoverIcon : m_hoverIcon);
        break;
    case QEvent::HoverLeave:
        if (enabled)
            setIcon(checked ? m_checkedNormalIcon : m_normalIcon);
        break;
    case QEvent::Show:
        // Replaces whatever icon the last setter left behind.
        ChangeButtonState();
        break;
    case QEvent::EnabledChange: {
        // Picked once the change is complete, through the queued connection.
        const QPointer<CToolIconButton> guard(this);
        // A directly connected slot may delete the button, so the guard is tested before the base
        // class is called.
        Q_EMIT SignalChangeButtonState();
        if (!guard)
            return true;
        break;
    }
    default:
        break;
    }
    // The base swallows the tool tip.
    return CPushButton::event(event);
}

void CToolIconButton::OnChangeButtonState()
{
    ChangeButtonState();
}

void CToolIconButton::ChangeButtonState()
{
    if (isEnabled())
        setIcon(isChecked() ? m_checkedNormalIcon : m_normalIcon);
    else
        setIcon(isChecked() ? m_checkedDisabledIcon : m_disabledIcon);
}

} // namespace TalvoGUIToolkit
