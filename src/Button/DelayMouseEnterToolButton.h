#ifndef TALVOGUITOOLKIT_BUTTON_DELAYMOUSEENTERTOOLBUTTON_H
#define TALVOGUITOOLKIT_BUTTON_DELAYMOUSEENTERTOOLBUTTON_H

#include "TalvoGUIToolkitGlobal.h"
#include "Button/ToolButton.h"

namespace TalvoGUIToolkit {

// A tool button that reports the cursor entering only once it has stayed over the button 500 ms.
class TALVOGUITOOLKIT_EXPORT CDelayMouseEnterToolButton : public CToolButton
{
    Q_OBJECT

public:
    explicit CDelayMouseEnterToolButton(QWidget* parent = nullptr);
    ~CDelayMouseEnterToolButton() override;

    // Whether the cursor lies on the button, edges included.
    bool IsMouseIn();

Q_SIGNALS:
    // The cursor entered and is still over the button after the hover delay.
    void SignalMouseEnter();
    // The cursor left, whether or not SignalMouseEnter() came before.
    void SignalMouseLeave();

protected:
    void timerEvent(QTimerEvent* event) override;
    void enterEvent(QEvent* event) override;
    void leaveEvent(QEvent* event) override;

private:
    QBasicTimer m_hoverTimer;
    int m_nHoverDelay = 500;
};

} // namespace TalvoGUIToolkit

#endif // TALVOGUITOOLKIT_BUTTON_DELAYMOUSEENTERTOOLBUTTON_H
