#ifndef TALVOGUITOOLKIT_TIMELINE_VOLUMEWIDGET_H
#define TALVOGUITOOLKIT_TIMELINE_VOLUMEWIDGET_H

#include "TalvoGUIToolkitGlobal.h"

#include <QtGui/QIcon>
#include <QtWidgets/QFrame>

#include <memory>

namespace TalvoGUIToolkit {

namespace Ui {
class CVolumeWidgetUi;
}

class CVolumeButton;

// The volume pop-up of CVolumeButton: a vertical slider (0 to 65535) above a sound on/off button.
// The slider is enabled only while sound is on; the sound button only asks for a change.
class TALVOGUITOOLKIT_EXPORT CVolumeWidget : public QFrame
{
    Q_OBJECT
    // The sound button's icons for sound on and off; writing either refreshes the button.
    Q_PROPERTY(QIcon m_iconOpen READ GetOpenSoundIcon WRITE SetOpenSoundIcon)
    Q_PROPERTY(QIcon m_iconClose READ GetCloseSoundIcon WRITE SetCloseSoundIcon)

public:
    explicit CVolumeWidget(QWidget* parent = nullptr);
    ~CVolumeWidget() override;

    QIcon GetOpenSoundIcon() const;
    void SetOpenSoundIcon(const QIcon& icon);
    QIcon GetCloseSoundIcon() const;
    void SetCloseSoundIcon(const QIcon& icon);

Q_SIGNALS:
    // The slider's value changed, by the user or by the volume button's SetVolumeValue; from the
    // user's input once the slider has handled it.
    void SignalVolumeValueChanged(int value);
    // The sound state changed to open (emitted by the volume button's OpenSound and CloseSound).
    void SignalSoundOpened(bool open);
    // The sound button was clicked; once the button has handled the click.
    void SignalSoundBtnClicked();

public Q_SLOTS:
    // Moves the slider without signalling.
    void OnVolumeValueChanged(int value);
    // A value clamped by the new range is signalled. A maximum more than INT_MAX above the minimum
    // is lowered to that.
    void OnVolumeRangeChanged(int min, int max);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    friend class CVolumeButton;
    // The sound button's icon and the slider's enabled state follow the sound state.
    void RefreshSoundState();

    const std::unique_ptr<Ui::CVolumeWidgetUi> m_pUi;
    bool m_bSoundOpen = false;
    QIcon m_iconOpen;
    QIcon m_iconClose;
};

} // namespace TalvoGUIToolkit

#endif // TALVOGUITOOLKIT_TIMELINE_VOLUMEWIDGET_H
