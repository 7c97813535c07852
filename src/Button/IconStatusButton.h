#ifndef TALVOGUITOOLKIT_BUTTON_ICONSTATUSBUTTON_H
#define TALVOGUITOOLKIT_BUTTON_ICONSTATUSBUTTON_H

#include "TalvoGUIToolkitGlobal.h"
#include "Button/ToolButton.h"

#include <QtGui/QIcon>

namespace TalvoGUIToolkit {

// A tool button that switches its icon among eight state icons: normal, hovered, pressed and
// disabled, each unchecked and checked. It never shows a tool tip.
class TALVOGUITOOLKIT_EXPORT CIconStatusButton : public CToolButton
{
    Q_OBJECT
    Q_PROPERTY(QIcon m_normalIcon READ NormalIcon WRITE SetNormalIcon)
    Q_PROPERTY(QIcon m_hoverIcon READ HoverIcon WRITE SetHoverIcon)
    Q_PROPERTY(QIcon m_pressedIcon READ PressedIcon WRITE SetPressedIcon)
    Q_PROPERTY(QIcon m_disabledIcon READ DisabledIcon WRITE SetDisabledIcon)
    Q_PROPERTY(QIcon m_checkedNormalIcon READ CheckedNormalIcon WRITE SetCheckedNormalIcon)
    Q_PROPERTY(QIcon m_checkedHoverIcon READ CheckedHoverIcon WRITE SetCheckedHoverIcon)
    Q_PROPERTY(QIcon m_checkedPressedIcon READ CheckedPressedIcon WRITE SetCheckedPressedIcon)
    Q_PROPERTY(QIcon m_checkedDisabledIcon READ CheckedDisabledIcon WRITE SetCheckedDisabledIcon)

public:
    explicit CIconStatusButton(QWidget* parent = nullptr);
    ~CIconStatusButton() override;

    // Each setter stores the icon and shows it at once, whatever the state.
    void SetNormalIcon(const QIcon& icon);
    void SetHoverIcon(const QIcon& icon);
    void SetPressedIcon(const QIcon& icon);
    void SetDisabledIcon(const QIcon& icon);
    void SetCheckedNormalIcon(const QIcon& icon);
    void SetCheckedHoverIcon(const QIcon& icon);
    void SetCheckedPressedIcon(const QIcon& icon);
    void SetCheckedDisabledIcon(const QIcon& icon);

    QIcon NormalIcon() const;
    QIcon HoverIcon() const;
    QIcon PressedIcon() const;
    QIcon DisabledIcon() const;
    QIcon CheckedNormalIcon() const;
    QIcon CheckedHoverIcon() const;
    QIcon CheckedPressedIcon() const;
    QIcon CheckedDisabledIcon() const;

protected:
    // The icon of the enabled, checked and under-the-mouse state.
    void UpdateButtonIcon();
    bool event(QEvent* event) override;

private:
    QIcon m_normalIcon;
    QIcon m_hoverIcon;
    QIcon m_pressedIcon;
    QIcon m_disabledIcon;
    QIcon m_checkedNormalIcon;
    QIcon m_checkedHoverIcon;
    QIcon m_checkedPressedIcon;
    QIcon m_checkedDisabledIcon;
};

} // namespace TalvoGUIToolkit

#endif // TALVOGUITOOLKIT_BUTTON_ICONSTATUSBUTTON_H
