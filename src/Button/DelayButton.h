#ifndef TALVOGUITOOLKIT_BUTTON_DELAYBUTTON_H
#define TALVOGUITOOLKIT_BUTTON_DELAYBUTTON_H

#include "TalvoGUIToolkitGlobal.h"
#include "Button/PushButton.h"

#include <QtCore/QBasicTimer>

namespace TalvoGUIToolkit {

// A push button that reports a settled release: the response time after the last of a burst of
// releases, and not while the button stays checked.
class TALVOGUITOOLKIT_EXPORT CDelayButton : public CPushButton
{
    Q_OBJECT

public:
    explicit CDelayButton(QWidget* parent = nullptr);
    CDelayButton(const QString& text, QWidget* parent);
    CDelayButton(const QIcon& icon, const QString& text, QWidget* parent);
    ~CDelayButton() override;

    // Milliseconds from the last release to SignalDelayRelease() (2000); used at the next release.
    void SetResponseTime(int msec);

Q_SIGNALS:
    // The response time has passed since the last release and the button is not checked.
    void SignalDelayRelease();

protected:
    void timerEvent(QTimerEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    void InitButton();

    QBasicTimer m_timer;
    int m_nResponseTime; // set by InitButton()
};

} // namespace TalvoGUIToolkit

#endif // TALVOGUITOOLKIT_BUTTON_DELAYBUTTON_H
