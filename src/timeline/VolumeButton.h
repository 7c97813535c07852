#ifndef TALVOGUITOOLKIT_TIMELINE_VOLUMEBUTTON_H
#define TALVOGUITOOLKIT_TIMELINE_VOLUMEBUTTON_H

#include "TalvoGUIToolkitGlobal.h"

#include <QtCore/QPointer>
#include <QtGui/QIcon>
#include <QtWidgets/QToolButton>

namespace TalvoGUIToolkit {

class CVolumeWidget;

// A tool button for the sound volume: a press pops up a volume panel (CVolumeWidget) centred above
// it. The sound state changes only through OpenSound and CloseSound; the panel's sound button only
// asks the host for a change. This is a plain QToolButton, without the object name
// "ptr_volumn_btn_" or the property "is_sound_opend" that CPlayWndToolBar looks for on the host's
// own volume button.
class TALVOGUITOOLKIT_EXPORT CVolumeButton : public QToolButton
{
    Q_OBJECT
    // The button's icons while sound is on and off; a null icon shows the panel's sound-button icon.
    Q_PROPERTY(QIcon m_iconOpen READ GetOpenSoundIcon WRITE SetOpenSoundIcon)
    Q_PROPERTY(QIcon m_iconClose READ GetCloseSoundIcon WRITE SetCloseSoundIcon)

public:
    explicit CVolumeButton(QWidget* parent = nullptr);
    ~CVolumeButton() override;

    // The slider's value (0 to 65535); a change is signalled. Without a panel (a host deleted it),
    // nothing happens and the value is 0.
    void SetVolumeValue(int value);
    int GetVolumeValue() const;
    // Change the sound state and signal the new state; nothing when it is already so. Sound starts
    // off, with the panel's slider disabled until OpenSound.
    void OpenSound();
    void CloseSound();
    // False without a panel.
    bool IsSoundOpened() const;
    void SetOpenSoundIcon(const QIcon& icon);
    void SetCloseSoundIcon(const QIcon& icon);
    QIcon GetOpenSoundIcon() const;
    QIcon GetCloseSoundIcon() const;
    // Shows the panel centred above the button, kept on the button's screen.
    void PopupVolumeWidget();

Q_SIGNALS:
    // The slider's value changed, by the user or by SetVolumeValue; from the user's input once the
    // slider has handled it.
    void SignalVolumeValueChanged(int value);
    // After a click on the panel's sound button, once the button has handled it: the requested
    // state, nothing changed yet. After OpenSound or CloseSound: the new state.
    void SignalSoundOpened(bool open);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private Q_SLOTS:
    void OnSoundOpenedChanged(bool open);
    void OnSoundBtnClicked();

private:
    void SetSoundOpened(bool open);

    // Null once a host deleted it.
    QPointer<CVolumeWidget> m_pVolumeWidget;
    QIcon m_iconOpen;
    QIcon m_iconClose;
};

} // namespace TalvoGUIToolkit

#endif // TALVOGUITOOLKIT_TIMELINE_VOLUMEBUTTON_H
