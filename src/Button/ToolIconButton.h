#ifndef TALVOGUITOOLKIT_BUTTON_TOOLICONBUTTON_H
#define TALVOGUITOOLKIT_BUTTON_TOOLICONBUTTON_H

#include "TalvoGUIToolkitGlobal.h"
#include "Button/PushButton.h"

#include <QtGui/QIcon>

namespace TalvoGUIToolkit {

// A push button that switches its icon among eight state icons: normal, hovered, pressed and
// disabled, each unchecked and checked.
class TALVOGUITOOLKIT_EXPORT CToolIconButton : public CPushButton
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
    explicit CToolIconButton(QWidget* parent = nullptr);
    ~CToolIconButton() override;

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

Q_SIGNALS:
    // Emitted on an enabled change; the queued slot picks the icon once the change is complete.
    void SignalChangeButtonState();

protected:
    bool event(QEvent* event) override;

private Q_SLOTS:
    void OnChangeButtonState();

private:
    void ChangeButtonState();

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

#endif // TALVOGUITOOLKIT_BUTTON_TOOLICONBUTTON_H
