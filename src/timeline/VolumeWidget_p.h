#ifndef TALVOGUITOOLKIT_TIMELINE_VOLUMEWIDGET_P_H
#define TALVOGUITOOLKIT_TIMELINE_VOLUMEWIDGET_P_H

#include "Button/IconToolButton.h"
#include "controls/PendingEmits_p.h"
#include "controls/Slider.h"

#include <functional>
#include <utility>

namespace TalvoGUIToolkit {

// The volume panel's slider and sound button. Qt's slider and tool button go on with themselves after
// valueChanged and clicked, and a host may delete the volume button, and the panel with it, from the
// signals the panel makes of them: the panel emits those once the control has handled the event.
// Without a meta-object of their own, they stay a CSlider and a CIconToolButton to style sheets.
class CVolumeSlider : public CSlider
{
public:
    using CSlider::CSlider;
    using CSlider::EmitAfterEvent;
};

class CVolumeSoundButton : public CIconToolButton
{
public:
    using CIconToolButton::CIconToolButton;

    // Emits at once outside an event, else once the button has handled it.
    void EmitAfterEvent(std::function<void()> emitSignal) { m_pendingEmits.Emit(std::move(emitSignal)); }

protected:
    bool event(QEvent* event) override
    {
        return m_pendingEmits.Run(event, [this, event] { return CIconToolButton::event(event); });
    }

private:
    CPendingEmits m_pendingEmits{this};
};

} // namespace TalvoGUIToolkit

#endif // TALVOGUITOOLKIT_TIMELINE_VOLUMEWIDGET_P_H
